/*
 * Turns whatever the parsing or the program's body throws into an exit status, so that main()
 * needs no catch of its own.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

constexpr int failedStatus = 1;
constexpr int badUsageStatus = 2;

void Complain(const CLI::App& options, std::string problem) {
    // Keeps a message of several lines on one.
    std::ranges::replace(problem, '\n', ' ');
    fmt::print(stderr, "{}: {}\n", options.get_name(), problem);
}

}  // namespace

int RunProgram(CLI::App& options, int argc, char** argv, const std::function<int()>& run) {
    try {
        options.parse(argc, argv);
        return run();
    } catch (const CLI::Success& request) {
        // A call for help lands here. `Success` is itself a `ParseError`, so it has to be caught
        // first.
        return options.exit(request);
    } catch (const CLI::ParseError& error) {
        Complain(options, fmt::format("{} (see --help)", error.what()));
        return badUsageStatus;
    } catch (const std::exception& error) {
        Complain(options, error.what());
        return failedStatus;
    }
}
