#include "bench/Timing.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "platform/Clock.h"

namespace {

double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

Json TimeSteps(int warmUps, int samples, const std::function<void()>& step) {
    for (int i = 0; i < warmUps; ++i) step();

    std::vector<double> milliseconds(samples);
    for (double& sample : milliseconds) sample = Milliseconds(step);
    return Summary(std::move(milliseconds));
}

double Milliseconds(const std::function<void()>& work) {
    const SystemClock clock;
    const double start = clock.Seconds();
    work();
    return (clock.Seconds() - start) * 1000;
}

Json Summary(std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    const auto samples = std::ssize(milliseconds);
    return {{"mean_ms", Rounded(std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / samples)},
            {"median_ms", Rounded(milliseconds[samples / 2])},
            {"p99_ms", Rounded(milliseconds[samples * 99 / 100])},
            {"peak_rss_mb", Rounded(PeakMemoryMegabytes())}};
}

double Rounded(double figure) {
    return std::round(figure * 1000) / 1000;
}
