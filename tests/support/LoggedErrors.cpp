/*
 * Collects the text of each logged error in one shared list, and turns what a test leaves there
 * into failures of that test.
 */
#include "support/LoggedErrors.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/Log.h"

namespace {

std::vector<std::string> errors;

class ErrorWatch : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : TakeLoggedErrors()) ADD_FAILURE() << "logged error: " << error;
    }
};

}  // namespace

std::vector<std::string> TakeLoggedErrors() {
    return std::exchange(errors, {});
}

bool IsLongRun() {
    return std::getenv("ISLEHOLD_LONG_TESTS") != nullptr;
}

void FailTestsOnLoggedErrors() {
    // Static, so that it goes on listening after this call returns.
    static const Log::Listener listener([](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    testing::UnitTest::GetInstance()->listeners().Append(new ErrorWatch);
}
