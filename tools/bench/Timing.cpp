/*
 * Measures work by two clocks, the wall's and the calling thread's own processor time, and
 * condenses the samples into a JSON report. Both the repeated steps and samples gathered elsewhere
 * end in the same summary, so their keys agree.
 */
#include "bench/Timing.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <time.h>

#include "platform/Clock.h"

namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Sorts them.
Json Spread(std::vector<double>& milliseconds, std::string_view prefix) {
    std::ranges::sort(milliseconds);
    const auto count = std::ssize(milliseconds);
    // Both are picked by index from the sorted samples: of 1800, numbers 900 and 1782, counted
    // from 0. With 100 samples or fewer, the p99 is simply the slowest one.
    return {{fmt::format("{}median_ms", prefix), Rounded(milliseconds[count / 2])},
            {fmt::format("{}p99_ms", prefix), Rounded(milliseconds[count * 99 / 100])}};
}

}  // namespace

double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes.
    return Rounded(static_cast<double>(usage.ru_maxrss) / 1024);
}

Json TimeSteps(int warmUps, int samples, const std::function<void()>& step) {
    for (int i = 0; i < warmUps; ++i) step();

    std::vector<Sample> taken(samples);
    for (Sample& sample : taken) sample = Measure(step);
    return Summary(taken);
}

Sample Measure(const std::function<void()>& work) {
    const SystemClock clock;
    // Processor time covers the calling thread alone, so work handed to other threads shows only
    // in the wall time.
    const double start = clock.Seconds(), cpuStart = ThreadSeconds();
    work();
    return {(clock.Seconds() - start) * 1000, (ThreadSeconds() - cpuStart) * 1000};
}

Json Summary(const std::vector<Sample>& samples) {
    std::vector<double> wall, cpu;
    for (const Sample& sample : samples) {
        wall.push_back(sample.milliseconds);
        cpu.push_back(sample.cpuMilliseconds);
    }
    Json report{{"mean_ms", Rounded(std::accumulate(wall.begin(), wall.end(), 0.0) / std::ssize(wall))}};
    report.update(Spread(wall, ""));
    report["peak_rss_mb"] = PeakMemoryMegabytes();
    report.update(Spread(cpu, "cpu_"));
    return report;
}

double Rounded(double figure) {
    // 1.23456 becomes 1234.56, then 1235, then 1.235.
    return std::round(figure * 1000) / 1000;
}
