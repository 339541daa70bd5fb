#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/graphics/Label.h"
#include "game/base/ExpandController.h"
#include "game/base/ExpandZoneInteractController.h"
#include "game/base/SignFader.h"
#include "game/base/turrets/TurretSpawner.h"
#include "support/RunTest.h"

namespace {

/// The authored shape and a tall phone's.
constexpr Vec2 screens[] = {{600, 1200}, {390, 844}};
/// Where the player goes in the first base, from the start point: against each of its sides and its corners.
constexpr Vec3 walks[] = {{-5, 0, 0}, {5, 0, 0}, {0, 0, 3}, {-5, 0, 3}, {5, 0, -3}, {0, 0, -3}};
/// Just after he arrives, while the camera is still on its way after him, and once it has caught up.
constexpr float settleSeconds[] = {0.25f, 2};
/// The screen may leave a pixel less of a caption than it draws.
constexpr float pixelSlack = 1;

/// The parameter is the chapter.
class CaptionSight : public RunTest, public testing::WithParamInterface<int> {
protected:
    /// Fails for each caption of the base that is partly off the screen, or partly under the button that starts the
    /// wave.
    static void ExpectEveryCaptionWhole() {
        const UiSurvey survey = UiSurvey::Take();
        const std::optional<Rect> startWave = UiSurvey::Locate("StartWaveButton");
        const View view = Camera::Main()->GetView();
        for (const auto& fader : Gameplay().world->FindAllInChildren<SignFader>()) {
            WorldText& caption = *fader->sign;
            const auto seen =
                std::ranges::find(survey.labels, &caption.node(), [](const auto& label) { return label.node.Get(); });
            if (seen == survey.labels.end()) continue;
            const Vec2 drawn =
                ScreenMapping(view.viewProjection, caption.ShownPose(view)).ToScreen(caption.Extent()).Size();
            EXPECT_GE(seen->rect.Size().x, drawn.x - pixelSlack) << seen->text << " is cut by the screen's side";
            EXPECT_GE(seen->rect.Size().y, drawn.y - pixelSlack) << seen->text << " is cut by the screen's top or foot";
            if (startWave)
                EXPECT_TRUE(seen->rect.Intersection(*startWave).IsEmpty()) << seen->text << " is under START WAVE";
        }
    }
};

// Wherever the player goes in his first base, he reads the names of its squares whole, also while the camera is still
// catching up with him.
TEST_P(CaptionSight, TheNamesOfTheSquaresReadWholeWhereverThePlayerStandsInTheFirstBase) {
    for (const Vec2& screen : screens) {
        PutPlayerWhoHasReached(GetParam(), screen);
        PutProgress({.chapter = GetParam()});
        LaunchIntoRun();
        RunSeconds(2);
        const Vec3 start = Hero().node().Position();
        for (const Vec3& walk : walks) {
            for (const float seconds : settleSeconds) {
                SCOPED_TRACE(
                    fmt::format("{}x{}, the player at [{}, {}] for {} s", screen.x, screen.y, walk.x, walk.z, seconds));
                Hero().node().SetPosition(start);
                RunSeconds(2);
                Hero().node().SetPosition(start + walk);
                RunSeconds(seconds);
                ExpectEveryCaptionWhole();
            }
        }
    }
}

// With the whole base bought and some of its turrets built, captions pulled in at a side of the screen or above START
// WAVE come to the same lines. Wherever the player stands, and in every frame while the camera glides after him
// there, no two that are drawn lie over each other or run into one, not even while one of them gives way to the other;
// and once the camera is there, none is hidden unless it would run into one that is shown.
TEST_P(CaptionSight, NoTwoCaptionsOfTheWholeBaseAreDrawnOverEachOther) {
    constexpr Vec2 screen = screens[0];
    constexpr float hidden = 0.05f;
    constexpr float gridMeters = 1;
    constexpr Rect walked{{-16, -9}, {16, 14}};
    constexpr int glideFrames = 36;
    // Of a caption's height, how near beside another it reads as one with it.
    constexpr float besideAsOne = 0.5f;
    // Pixels between two captions on a line, without which they read as one.
    constexpr float space = 4;
    PutPlayerWhoHasReached(GetParam(), screen);
    PutProgress({.chapter = GetParam()});
    LaunchIntoRun();
    ChapterProgress progress{.chapter = GetParam()};
    for (const auto& zone : Gameplay().expandZones) progress.expandZones->push_back(zone->uid);
    // Built spots show UPGRADE, the others their names.
    for (const auto& spot : Gameplay().turretSpawners) {
        if (spot->uid % 2 == 0) progress.turretZones->push_back({spot->uid, 1});
    }
    PutPlayerWhoHasReached(GetParam(), screen);
    PutProgress(progress);
    LaunchIntoRun();
    const std::vector<Ref<SignFader>> faders = Gameplay().world->FindAllInChildren<SignFader>();
    for (float x = walked.min.x; x <= walked.max.x; x += gridMeters) {
        for (float z = walked.min.y; z <= walked.max.y; z += gridMeters) {
            Hero().node().SetPosition({x, 0, z});
            for (int glided = 1; glided <= glideFrames; ++glided) {
                RunFrames(1);
                const UiSurvey survey = UiSurvey::Take();
                std::vector<UiSurvey::SeenLabel> seen;
                for (const auto& fader : faders) {
                    if (!fader || !fader->node().IsActive()) continue;
                    const auto label = std::ranges::find(survey.labels, &fader->sign->node(),
                                                         [](const auto& label) { return label.node.Get(); });
                    if (label != survey.labels.end() && fader->sign->Alpha() > 0) seen.push_back(*label);
                }
                for (auto one = seen.begin(); one != seen.end(); ++one) {
                    const Rect spaced{one->rect.min - Vec2(space, 0), one->rect.max + Vec2(space, 0)};
                    for (auto other = std::next(one); other != seen.end(); ++other)
                        EXPECT_TRUE(spaced.Intersection(other->rect).IsEmpty())
                            << one->text << " over " << other->text << " with the player at [" << x << ", " << z
                            << "] in frame " << glided;
                }
            }
            const View view = Camera::Main()->GetView();
            std::vector<std::pair<const WorldText*, Rect>> drawn;
            for (const auto& fader : Gameplay().world->FindAllInChildren<SignFader>()) {
                WorldText& caption = *fader->sign;
                if (!caption.Text().empty())
                    drawn.emplace_back(
                        &caption,
                        ScreenMapping(view.viewProjection, caption.ShownPose(view)).ToScreen(caption.Extent()));
            }
            const Rect wholeScreen{Vec2(0), screen};
            for (const auto& [caption, rect] : drawn) {
                if (caption->Alpha() > hidden || rect.Intersection(wholeScreen).Size() != rect.Size()) continue;
                const Vec2 beside{rect.Size().y * besideAsOne, 0};
                const Rect near{rect.min - beside, rect.max + beside};
                EXPECT_TRUE(std::ranges::any_of(drawn,
                                                [&](const auto& other) {
                                                    return other.first != caption && other.first->Alpha() > hidden &&
                                                           !near.Intersection(other.second).IsEmpty();
                                                }))
                    << caption->Text() << " is hidden in the open with the player at [" << x << ", " << z << "]";
            }
        }
    }
}

class PriceSight : public RunTest {};

// A zone's price at the screen's side slides in to be read whole, and may come to a square's name there, which is drawn
// over it: the name then fades, as it does over the player, and the price is read. On the second island at 412x915
// the price of the square east of the first base comes to "Minigun Turret" with the player a step west of the start.
TEST_F(PriceSight, ANameFadesWhileAPriceThatSlidOntoTheScreenLiesUnderIt) {
    PutPlayerWhoHasReached(2, {412, 915});
    PutProgress({.chapter = 2, .level = 2});
    LaunchIntoRun();
    RunSeconds(2);
    Hero().node().SetPosition(Hero().node().Position() + Vec3(-1.24f, 0, -0.68f));
    RunSeconds(2);
    const UiSurvey survey = UiSurvey::Take();
    const auto seen = [&](const Node& node) {
        return std::ranges::find(survey.labels, &node, [](const auto& label) { return label.node.Get(); });
    };
    int prices = 0;
    for (const auto& zone : Gameplay().expandZones) {
        if (!zone->interactController || !zone->interactController->text) continue;
        const auto price = seen(zone->interactController->text->node());
        if (price == survey.labels.end()) continue;
        ++prices;
        for (const auto& fader : Gameplay().world->FindAllInChildren<SignFader>()) {
            const auto name = seen(fader->sign->node());
            if (name == survey.labels.end() || fader->sign->Alpha() < 0.5f) continue;
            EXPECT_TRUE(name->rect.Intersection(price->rect).IsEmpty()) << name->text << " over " << price->text;
        }
    }
    EXPECT_GT(prices, 0);
}

INSTANTIATE_TEST_SUITE_P(Chapter, CaptionSight, testing::Range(2, LevelManager::numChapters + 1),
                         testing::PrintToStringParamName());

}  // namespace
