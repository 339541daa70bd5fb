/*
 * Checks what the local publisher keeps on disk between launches: the launch count with the first
 * launch date, and the journal. A launch is imitated by building a new object on the same
 * temporary folder, so only what reached the files carries over.
 */
#include <csignal>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "platform/Files.h"
#include "publisher/LocalPublisher.h"

TEST(LocalPublisher, CountsLaunchesAndNeverInventsALostFirstDate) {
    const files::TemporaryFolder folder;
    VirtualClock clock;
    const std::optional firstUtc = clock.UtcMicroseconds();
    const auto launch = [&] {
        LocalPublisher publisher(clock, {folder.Path()});
        publisher.Init();
        // Time passes between launches, so a publisher that took the current time as the first
        // date would be noticed.
        clock.Advance(100);
        return std::pair(publisher.LaunchCount(), publisher.FirstLaunchUtc());
    };
    EXPECT_EQ(launch(), std::pair(1, firstUtc));
    EXPECT_EQ(launch(), std::pair(2, firstUtc));

    // The last text is valid JSON, but its count does not fit 32 bits and its date is no number.
    // Counting restarts at 1, while the date stays unknown on later launches too.
    for (const char* damaged : {"", "[3]", R"({"count": 99999999999, "firstUtc": "then"})"}) {
        files::Write(folder.Path() / LocalPublisher::launchesFile, damaged);
        EXPECT_EQ(launch(), std::pair(1, std::optional<std::int64_t>())) << damaged;
        EXPECT_EQ(launch(), std::pair(2, std::optional<std::int64_t>())) << damaged;
    }
}

// A limit on the size of files stands in for a full disk, or for a kill in the middle of the write.
TEST(LocalPublisher, KeepsItsCountWhenALaunchCannotFinishWritingIt) {
    const files::TemporaryFolder folder;
    VirtualClock clock;
    const auto launch = [&](rlim_t largestFile) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // A soft limit above the hard one would be refused, so it is capped.
        const rlimit tight{.rlim_cur = std::min(largestFile, usual.rlim_max), .rlim_max = usual.rlim_max};
        // By default this signal ends the process; ignored, it lets the write fail with an error
        // instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        LocalPublisher publisher(clock, {folder.Path()});
        publisher.Init();
        // The limit holds for the whole process, so it is lifted before anything else writes.
        setrlimit(RLIMIT_FSIZE, &usual);
        return publisher.LaunchCount();
    };
    launch(RLIM_INFINITY);
    launch(RLIM_INFINITY);
    // The launch counts itself as the third but cannot save that. The next one finds the intact 2
    // and arrives at 3 again.
    EXPECT_EQ(launch(8), 3);
    EXPECT_EQ(launch(RLIM_INFINITY), 3);
}

TEST(Journal, StaysWithinItsLimitAcrossLaunchesAndKeepsTheNewestWholeLines) {
    const files::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "journal";
    constexpr std::size_t limit = 300;
    int written = 0;
    for (int launch = 0; launch < 5; ++launch) {
        Journal journal(file, limit);
        for (int i = 0; i < 40; ++i) {
            journal.Append({{"number", ++written}});
            // Checked after each append, so the file may not outgrow the limit even between trims.
            ASSERT_LE(file_size(file), limit);
        }
    }

    std::vector<int> numbers;
    std::ifstream lines(file);
    // A line cut in half by trimming would make the parser throw.
    for (std::string line; std::getline(lines, line);) numbers.push_back(Json::parse(line)["number"]);
    ASSERT_GE(numbers.size(), 9u);
    EXPECT_EQ(numbers.back(), written);
    // Numbers without a gap: nine lines ending at 200 must begin at 192.
    EXPECT_EQ(numbers.front() + std::ssize(numbers) - 1, written);
}
