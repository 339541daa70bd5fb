#include "InterfaceTest.h"
#include "game/core/progress/TalentManager.h"
#include "game/menus/FeatureDisplay.h"

namespace {

class LevelUpInRun : public InterfaceTest {
protected:
    /// Ends the wave in play with that much experience collected, and returns as soon as the next can be started.
    void EndTheWaveWith(int xp) {
        RootManager::talentManager->collectedXp = xp;
        EndTheWaveAndTakeAnUpgrade();
        ASSERT_TRUE(game.RunUntil(10, [] { return Gui().startWaveButton->IsActive(); }));
    }

    static bool IsCardShown() { return FindInScene<FeatureDisplay>() != nullptr; }
};

// The wave's experience is credited as the break begins, and its level-up card follows a moment later. A player who
// starts the next wave at once must not fight it under a card that covers the island and takes every touch: the card
// waits for the break after that wave.
TEST_F(LevelUpInRun, ACardThatWouldCoverAWaveWaitsForTheNextBreak) {
    // No bonus pick after a wave, so that each break follows one pick.
    Configure(R"({"GameFlowConfig": {"bonusRvChance": 0}})");
    Put("player_progress", R"({"talentXp":1990})");
    LaunchIntoRun();
    TapNode("StartWaveButton");
    // The first break shows the way to the first zone.
    EndTheWaveWith(0);
    RunSeconds(5);
    TapNode("StartWaveButton");
    RunSeconds(1);

    EndTheWaveWith(100);
    ASSERT_FALSE(IsCardShown());
    TapNode("StartWaveButton");
    ASSERT_TRUE(Gameplay().isWaveActive);
    RunSeconds(2);
    EXPECT_FALSE(IsCardShown());
    EXPECT_EQ(RootManager::talentManager->GetTalentLevel(), 2);

    EndTheWaveWith(0);
    RunSeconds(1);
    ASSERT_TRUE(IsCardShown());
    EXPECT_EQ(FindInScene<FeatureDisplay>()->unlocked->Text(), "You are now level 2.");
}

}  // namespace
