#pragma once

#include <string>
#include <vector>

/// Any error that is logged during a test fails it, unless the test takes it from here and so owns up to it.
std::vector<std::string> TakeLoggedErrors();

/// True in `./check --long`: random tests then run their full length.
bool IsLongRun();

/// Called once by the test programs' main().
void FailTestsOnLoggedErrors();
