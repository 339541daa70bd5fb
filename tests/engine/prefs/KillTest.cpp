/*
 * Kills a process that is saving, again and again at random moments, and checks that the save
 * always holds one whole frame. A forked child writes three matching keys in each frame and
 * announces the frame's number through shared memory. The parent waits for some progress, kills
 * the child, loads the save and compares the keys with one another and with the number announced.
 */
#include <atomic>
#include <csignal>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteStore.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace {

std::string GoodsOf(int frame) {
    // Neighbouring frames get different letters, so goods left from the frame before would show.
    return std::string(20'000, static_cast<char>('a' + frame % 26));
}

/// Writes three keys a frame for ever, and announces each frame once its writes have been made.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder, std::atomic<int>& announced) noexcept {
    SqliteStore store(folder);
    VirtualClock clock;
    Engine engine(clock, 1);
    Prefs& prefs = engine.Provide<Prefs>(store);
    // Counting goes on from the saved frame, so the numbers keep growing over all the kills.
    for (int frame = prefs.GetInt("frame") + 1;; ++frame) {
        prefs.SetInt("frame", frame);
        prefs.SetString("goods", GoodsOf(frame));
        prefs.SetInt("paid", -frame);
        // This has to come before the frame that saves. The disk then holds either this number or
        // the one before, and never a later one.
        announced = frame;
        engine.Frame();
    }
}

TEST(Kill, AtAnyMomentLeavesAWholeFrameAtMostOneOld) {
    const files::TemporaryFolder folder;
    // `MAP_SHARED` lets the parent see the child's counter, and the last value remains after the
    // kill.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& announced = *new (shared) std::atomic<int>(0);
    Random random(7);

    for (int kills = IsLongRun() ? 200 : 8; kills > 0; --kills) {
        const int enoughFrames = announced + random.Range(2, 300);
        const pid_t writer = fork();
        // The child must not return into this loop. It writes for ever, and `noexcept` ends the
        // process if anything throws.
        if (writer == 0) WriteUntilKilled(folder.Path(), announced);
        while (announced < enoughFrames) ASSERT_EQ(waitpid(writer, nullptr, WNOHANG), 0) << "the writer died by itself";
        usleep(random.Range(0, 500));
        kill(writer, SIGKILL);
        // The store admits one copy at a time, so the writer has to be gone before the save is
        // opened.
        waitpid(writer, nullptr, 0);

        const PrefValues saved = SqliteStore(folder.Path()).Load();
        const int frame = std::get<int>(saved.at("frame"));
        ASSERT_THAT(announced - frame, testing::AnyOf(0, 1));
        ASSERT_EQ(std::get<int>(saved.at("paid")), -frame);
        ASSERT_TRUE(std::get<std::string>(saved.at("goods")) == GoodsOf(frame));
    }
    munmap(shared, sizeof(std::atomic<int>));
}

}  // namespace
