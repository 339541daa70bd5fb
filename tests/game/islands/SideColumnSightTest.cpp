#include "engine/ui/UiSurvey.h"
#include "game/base/ExpandController.h"
#include "game/base/ExpandZoneInteractController.h"
#include "game/base/SignFader.h"
#include "game/menus/MenuTest.h"
#include "game/run/waves/WaveController.h"

namespace {

/// A short phone, a tall one and one of 9:20.
constexpr Vec2 screens[] = {{390, 844}, {320, 568}, {1440, 3200}};
/// The buttons that the infinite wave adds at the right edge of the screen, over the world.
constexpr std::string_view column[] = {"PiggyBankButton", "AutoLootButton"};
/// Where the player goes about his base, and how long the camera takes to glide after him.
constexpr Rect walked{{-16, -9}, {16, 14}};
constexpr float gridMeters = 2;
constexpr int glideFrames = 36;
constexpr int framesBetweenLooks = 6;

/// The parameter is the chapter.
class SideColumnSight : public MenuTest, public testing::WithParamInterface<int> {
protected:
    /// In the infinite wave, with the piggy bank and the magnet shown at once, and half the base bought, so that
    /// squares on sale and the names of those bought stand all about it.
    void LaunchIntoTheWave(Vec2 screen) {
        PutPlayerWhoHasReached(GetParam(), screen);
        Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true, "piggyBankShowAfterSeconds": 0,
                                         "autoLootShowAfterSeconds": 0, "isAutoLootActive": false},
                      "GameplayConfig": {"isPiggyBankActive": true},
                      "AdConfig": {"fsFirstInstallProtectionMinutes": -1}})");
        PutProgress({.chapter = GetParam()});
        LaunchIntoRun();
        ChapterProgress progress{.chapter = GetParam()};
        bool isBought = false;
        for (const auto& zone : Gameplay().expandZones) {
            if (std::exchange(isBought, !isBought)) progress.expandZones->push_back(zone->uid);
        }
        PutPlayerWhoHasReached(GetParam(), screen);
        PutProgress(progress);
        LaunchIntoRun();
        SeeAnnouncements();
        Gui().ClosePopups();
        PlayerPreferences::Instance().InGameTutorialSeen();
        Gameplay().playerLevel = Gameplay().maxPlayerLevel();
        Hero().attacker->SetEnabled(false);
        HeroBar().SetMaxHp(1e9f);
        if (!Gameplay().isWaveActive) Press("StartWaveButton");
        RunSeconds(2);
    }

    /// The names and prices on the ground that are in sight.
    static std::vector<UiSurvey::SeenLabel> GroundTexts() {
        std::vector<const Node*> nodes;
        for (const auto& fader : Gameplay().world->FindAllInChildren<SignFader>()) {
            if (fader->node().IsActive() && fader->sign->Alpha() > 0) nodes.push_back(&fader->sign->node());
        }
        for (const auto& square : Gameplay().world->FindAllInChildren<ExpandZoneInteractController>()) {
            if (square->node().IsActive()) nodes.push_back(&square->text->node());
        }
        std::vector<UiSurvey::SeenLabel> seen;
        for (const UiSurvey::SeenLabel& label : UiSurvey::Take().labels) {
            if (std::ranges::find(nodes, label.node.Get()) != nodes.end()) seen.push_back(label);
        }
        return seen;
    }
};

// Wherever the player goes about his base in the infinite wave, and while the camera glides after him, the piggy bank
// and the magnet at the screen's right edge cover no name or price on the ground.
TEST_P(SideColumnSight, TheButtonsAtTheRightEdgeCoverNoNameOrPriceOnTheGround) {
    for (const Vec2& screen : screens) {
        LaunchIntoTheWave(screen);
        std::vector<Rect> buttons;
        for (const std::string_view name : column) {
            const std::optional<Rect> button = UiSurvey::Locate(name);
            ASSERT_TRUE(button) << name << " is not shown";
            buttons.push_back(*button);
        }
        int looks = 0;
        for (float x = walked.min.x; x <= walked.max.x; x += gridMeters) {
            for (float z = walked.min.y; z <= walked.max.y; z += gridMeters) {
                Hero().node().SetPosition({x, 0, z});
                for (int glided = framesBetweenLooks; glided <= glideFrames; glided += framesBetweenLooks) {
                    RunFrames(framesBetweenLooks);
                    for (const UiSurvey::SeenLabel& text : GroundTexts()) {
                        ++looks;
                        for (std::size_t i = 0; i < buttons.size(); ++i) {
                            EXPECT_TRUE(text.rect.Intersection(buttons[i]).IsEmpty())
                                << fmt::format("{}x{}: \"{}\" under {} with the player at [{}, {}] in frame {}",
                                               screen.x, screen.y, text.text, column[i], x, z, glided);
                        }
                    }
                }
            }
        }
        EXPECT_GT(looks, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Chapter, SideColumnSight, testing::Values(1, 3), testing::PrintToStringParamName());

}  // namespace
