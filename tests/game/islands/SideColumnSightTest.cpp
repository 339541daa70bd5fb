#include "engine/ui/UiSurvey.h"
#include "game/base/ExpandController.h"
#include "game/base/ExpandZoneInteractController.h"
#include "game/base/SignFader.h"
#include "game/menus/MenuTest.h"
#include "game/run/waves/WaveController.h"

namespace {

/// A short phone, a tall one and one of 9:20.
constexpr Vec2 screens[] = {{390, 844}, {320, 568}, {1440, 3200}};
/// The buttons that stand over the world in the infinite wave: those it adds at the right edge of the screen, and the
/// one that casts the ultimate ability.
const std::vector<std::string_view> inTheWave = {"PiggyBankButton", "AutoLootButton", "UltimateButton"};
/// Those that stand over the world between the waves of a numbered chapter.
const std::vector<std::string_view> betweenWaves = {"MissionsButton", "UltimatesButton"};
/// Where the player goes about his base, and how long the camera takes to glide after him.
constexpr Rect walked{{-16, -9}, {16, 14}};
constexpr float gridMeters = 2;
constexpr int glideFrames = 36;
constexpr int framesBetweenLooks = 6;

/// The parameter is the chapter.
class SideColumnSight : public MenuTest, public testing::WithParamInterface<int> {
protected:
    /// In the infinite wave, with the piggy bank, the magnet and the ultimate ability's button shown at once.
    void LaunchIntoTheWave(Vec2 screen) {
        Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true, "piggyBankShowAfterSeconds": 0,
                                         "autoLootShowAfterSeconds": 0, "isAutoLootActive": false},
                      "GameplayConfig": {"isPiggyBankActive": true}, "UltiConfig": {"enabled": true},
                      "AdConfig": {"fsFirstInstallProtectionMinutes": -1}})");
        LaunchAmongHalfABase(screen);
    }

    /// In a numbered chapter, once its first wave is over.
    void LaunchBetweenWaves(Vec2 screen) {
        Configure(R"({"UltiConfig": {"enabled": true}, "AdConfig": {"fsFirstInstallProtectionMinutes": -1}})");
        LaunchAmongHalfABase(screen);
        EndTheWaveAndTakeAnUpgrade();
        RunSeconds(3);
        Gui().ClosePopups();
        RunSeconds(1);
    }

    /// Into the chapter's wave, with an ultimate ability at hand and half the base bought, so that squares on sale and
    /// the names of those bought stand all about it.
    void LaunchAmongHalfABase(Vec2 screen) {
        PutPlayerWhoHasReached(GetParam(), screen);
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
        PlayerPreferences::Instance().AddOrUpdateUltimateSkill({PlayerUltiType::MeteorStrike, 0, 1});
        PlayerPreferences::Instance().EquipUltimateSkill(PlayerUltiType::MeteorStrike);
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

    /// The buttons of these names that are shown, and the texts that hang from them, such as their titles, by what
    /// they are.
    static std::vector<std::pair<std::string, Rect>> Drawn(const std::vector<std::string_view>& names) {
        std::vector<std::pair<std::string, Rect>> drawn;
        const std::vector<UiSurvey::SeenLabel> labels = UiSurvey::Take().labels;
        for (const std::string_view name : names) {
            const std::optional<Rect> button = UiSurvey::Locate(name);
            if (!button) continue;
            drawn.emplace_back(name, *button);
            for (const UiSurvey::SeenLabel& label : labels) {
                for (const Node* above = label.node->Parent(); above; above = above->Parent()) {
                    if (above->name != name) continue;
                    drawn.emplace_back(fmt::format("{}'s \"{}\"", name, label.text), label.rect);
                    break;
                }
            }
        }
        return drawn;
    }

    /// Wherever the player goes about his base, and while the camera glides after him from that many frames on, none of
    /// these buttons, nor a text that hangs from one, covers a name or price on the ground.
    void ExpectNoneCoveredWalkingAbout(Vec2 screen, const std::vector<std::string_view>& names,
                                       int firstLook = framesBetweenLooks) {
        for (const std::string_view name : names) ASSERT_TRUE(UiSurvey::Locate(name)) << name << " is not shown";
        int looks = 0;
        for (float x = walked.min.x; x <= walked.max.x; x += gridMeters) {
            for (float z = walked.min.y; z <= walked.max.y; z += gridMeters) {
                Hero().node().SetPosition({x, 0, z});
                RunFrames(firstLook - framesBetweenLooks);
                for (int glided = firstLook; glided <= glideFrames; glided += framesBetweenLooks) {
                    RunFrames(framesBetweenLooks);
                    const std::vector<std::pair<std::string, Rect>> drawn = Drawn(names);
                    for (const UiSurvey::SeenLabel& text : GroundTexts()) {
                        ++looks;
                        for (const auto& [what, rect] : drawn) {
                            EXPECT_TRUE(text.rect.Intersection(rect).IsEmpty())
                                << fmt::format("{}x{}: \"{}\" under {} with the player at [{}, {}] in frame {}",
                                               screen.x, screen.y, text.text, what, x, z, glided);
                        }
                    }
                }
            }
        }
        EXPECT_GT(looks, 0);
    }
};

// In the infinite wave, the piggy bank and the magnet at the screen's right edge, and the ultimate ability's button at
// its lower right, cover no name or price on the ground.
TEST_P(SideColumnSight, TheButtonsAtTheRightEdgeCoverNoNameOrPriceOnTheGround) {
    for (const Vec2& screen : screens) {
        LaunchIntoTheWave(screen);
        ExpectNoneCoveredWalkingAbout(screen, inTheWave);
    }
}

// In the infinite wave the joystick rests in the screen's lower left corner, and the names and prices on the ground
// keep beside its ring as they do beside the ultimate ability's button in the other corner. Once the camera has come
// after the player: just after he is set down elsewhere, a price can still graze a cover for a frame.
TEST_P(SideColumnSight, TheJoystickAtRestCoversNoNameOrPriceOnTheGround) {
    for (const Vec2& screen : screens) {
        LaunchIntoTheWave(screen);
        ExpectNoneCoveredWalkingAbout(screen, {"JoystickBase"}, glideFrames);
    }
}

// Between the waves of a numbered chapter, the missions button and the way to the ultimate abilities, which stand at
// the top of the screen in the menu as well, cover no name or price on the ground.
TEST_P(SideColumnSight, TheEntriesBetweenWavesCoverNoNameOrPriceOnTheGround) {
    for (const Vec2& screen : screens) {
        LaunchBetweenWaves(screen);
        ExpectNoneCoveredWalkingAbout(screen, betweenWaves);
    }
}

INSTANTIATE_TEST_SUITE_P(Chapter, SideColumnSight, testing::Values(1, 3), testing::PrintToStringParamName());

}  // namespace
