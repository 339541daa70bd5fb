#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Json.h"

/// Runs `step` `warmUps` times unwatched, then `samples` times against the clock. Gives the keys that every benchmark
/// reports: "mean_ms", "median_ms", "p99_ms" and "peak_rss_mb", and "cpu_median_ms" and "cpu_p99_ms", which count
/// only the time that the thread ran, and so leave out its waits for a processor on a busy machine.
Json TimeSteps(int warmUps, int samples, const std::function<void()>& step);

/// How long one piece of work took.
struct Sample {
    double milliseconds = 0;
    /// While its thread ran.
    double cpuMilliseconds = 0;
};

Sample Measure(const std::function<void()>& work);

/// The keys of `TimeSteps` from samples taken otherwise. There must be at least one.
Json Summary(const std::vector<Sample>& samples);

/// The most memory that the process has held so far, in megabytes.
double PeakMemoryMegabytes();

/// To three decimals, so that a report reads well.
double Rounded(double figure);
