#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Json.h"

/// Runs `step` `warmUps` times unwatched, then `samples` times against the clock. Gives the keys that every benchmark
/// reports: "mean_ms", "median_ms", "p99_ms" and "peak_rss_mb".
Json TimeSteps(int warmUps, int samples, const std::function<void()>& step);

/// How long `work` takes, by the wall clock.
double Milliseconds(const std::function<void()>& work);

/// The keys of `TimeSteps` from samples taken otherwise. There must be at least one.
Json Summary(std::vector<double> milliseconds);

/// To three decimals, so that a report reads well.
double Rounded(double figure);
