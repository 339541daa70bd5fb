/*
 * Picks a benchmark by its name on the command line, runs it at the given size and prints its
 * report as a single line of JSON. The exit code also tells whether errors were logged meanwhile.
 */
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "bench/Battle.h"
#include "bench/Crowd.h"
#include "bench/Inventory.h"
#include "bench/Launch.h"
#include "bench/Levels.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
    const std::map<std::string, Json (*)(int size)> benchmarks{{"crowd", RunCrowdBenchmark},
                                                               {"battle", RunBattleBenchmark},
                                                               {"inventory", RunInventoryBenchmark},
                                                               {"launch", RunLaunchBenchmark},
                                                               {"levels", RunLevelsBenchmark}};
    constexpr int largestSize = 100000;

    std::string name;
    int size = 0;
    CLI::App options("Times a benchmark and prints one line of JSON.", "islehold-bench");
    // Checks the name against the map's keys, so the lookup below finds an entry.
    options.add_option("NAME", name, "The benchmark")->required()->check(CLI::IsMember(benchmarks));
    options.add_option("N", size, "How many enemies, items, launches or builds of each level")
        ->required()
        ->check(CLI::Range(1, largestSize));

    return RunProgram(options, argc, argv, [&] {
        bool hasFailed = false;
        // Listens while the benchmark runs. An error doesn't stop it: the report is still printed,
        // but the program returns 1.
        const Log::Listener errors([&](LogLevel level, std::string_view) { hasFailed |= level == LogLevel::Error; });
        fmt::print("{}\n", benchmarks.at(name)(size).dump());
        return hasFailed ? 1 : 0;
    });
}
