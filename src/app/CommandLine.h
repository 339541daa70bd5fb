#pragma once

#include <functional>

namespace CLI {
class App;
}

/// The frame of a program's main(): parses the arguments into `options`, then returns what `run` does. A bad option or
/// an exception ends as one line on stderr and a status other than 0.
int RunProgram(CLI::App& options, int argc, char** argv, const std::function<int()>& run);
