#include "bench/Launch.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "bench/Timing.h"
#include "drive/HeadlessGame.h"

namespace {

/// Quitting, which saves, is no part of a launch.
double LaunchMilliseconds() {
    std::optional<HeadlessGame> game;
    return Milliseconds([&] { game.emplace().FinishLoading(); });
}

}  // namespace

Json RunLaunchBenchmark(int size) {
    const double first = LaunchMilliseconds();
    std::vector<double> milliseconds(size);
    for (double& sample : milliseconds) sample = LaunchMilliseconds();
    Json report = Summary(std::move(milliseconds));
    report["first_ms"] = Rounded(first);
    return report;
}
