#include <malloc.h>

#include "app/abuse/Abuse.h"
#include "drive/bot/Bot.h"
#include "engine/anim/ClipSet.h"
#include "engine/mesh/Model.h"
#include "engine/particles/Effect.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/LevelManager.h"
#include "support/GameTest.h"

namespace {

#if __has_feature(address_sanitizer)
constexpr bool isHeapSeen = false;  // The sanitizer brings its own allocator, which the C library's figures miss.
#else
constexpr bool isHeapSeen = true;
#endif

struct Footprint {
    double nodes = 0;
    double heapBytes = 0;
};

/// A library keeps each definition from its first use on, and a few runs meet only some of them.
template <class T>
void MakeAll(const AssetLibrary<T>& library) {
    for (const std::string& name : library.Names()) library.Find(name);
}

class ManyRuns : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// The least that is held in the menu after any of that many runs, which leaves out what merely lingers.
    Footprint PlayRuns(int count) {
        Footprint least{.nodes = INFINITY, .heapBytes = INFINITY};
        for (int run = 0; run < count; ++run) {
            EXPECT_TRUE(StartChapter(game, random));
            Bot(game, fingers).Play(IsLongRun() ? 90 : 15, Bot::Goal::Run);
            EXPECT_TRUE(ReturnToMenu(game, random));
            // The menu shows the saved base, which would grow from run to run.
            PlayerPreferences::Instance().UpdateChapterProgress({.chapter = RootManager::levelManager->currentChapter});
            RootManager::levelManager->OnChapterEnd(false);
            RunSeconds(5);
            const struct mallinfo2 heap = mallinfo2();
            least.nodes = std::min<double>(least.nodes, Engine::Current().NodeCount());
            least.heapBytes = std::min<double>(least.heapBytes, heap.uordblks + heap.hblkhd);
        }
        return least;
    }

    Fingers fingers{game};
    Random random{1};
};

TEST_P(ManyRuns, InOneLaunchLeaveNodesAndMemoryFlat) {
    game.settings.config = ShippedConfig(GetParam());
    InstallSave(game, Career::Middle, random);
    Launch();
    MakeAll(Models());
    MakeAll(Effect::Library());
    MakeAll(ClipSets());
    const int runsPerThird = IsLongRun() ? 10 : 3;
    PlayRuns(runsPerThird);  // Fills the pools and the caches.
    const Footprint earlier = PlayRuns(runsPerThird);
    const Footprint later = PlayRuns(runsPerThird);
    EXPECT_LE(later.nodes, earlier.nodes * 1.02);
    if (isHeapSeen) EXPECT_GT(earlier.heapBytes, 0) << "the heap was not measured";
    // What is left is the loot that the runs add to the save.
    EXPECT_LE(later.heapBytes, earlier.heapBytes * 1.005);
}

INSTANTIATE_TEST_SUITE_P(Under, ManyRuns, testing::Values("standard", "infinite"),
                         [](const auto& info) { return info.param; });

}  // namespace
