/*
 * Runs the tests with logged errors counted as failures.
 */
#include <gtest/gtest.h>

#include "support/LoggedErrors.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    FailTestsOnLoggedErrors();
    return RUN_ALL_TESTS();
}
