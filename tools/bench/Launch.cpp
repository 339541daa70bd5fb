/*
 * Times the loading of one new headless game after another. The first is kept out of the summary,
 * so its one-off work doesn't distort the mean and the spread.
 */
#include "bench/Launch.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "bench/Timing.h"
#include "drive/HeadlessGame.h"

namespace {

/// Quitting, which saves, is no part of a launch.
Sample MeasureLaunch() {
    // Lives outside the timed work, so that it is destroyed only after the clock has been read.
    std::optional<HeadlessGame> game;
    return Measure([&] { game.emplace().FinishLoading(); });
}

}  // namespace

Json RunLaunchBenchmark(int size) {
    const Sample first = MeasureLaunch();
    std::vector<Sample> samples(size);
    for (Sample& sample : samples) sample = MeasureLaunch();
    Json report = Summary(samples);
    report["first_ms"] = Rounded(first.milliseconds);
    return report;
}
