#include <cmath>

#include "content/base/BaseLayout.h"
#include "engine/mesh/Model.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/island/Island.h"
#include "engine/render/sprites/RingRenderer.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/controls/Button.h"
#include "game/run/loot/CollectibleController.h"
#include "support/RunTest.h"
#include "support/ScreenExtent.h"

namespace {

/// The menu's camera looks at the island from the front right and low, over the heart's near side; the run's looks
/// straight down the island from high up, and sees over what stands before the heart.
constexpr Vec3 towardMenuCamera{14, 42, -57};
/// Where the heart floats.
constexpr float heartHeight = 1;
/// The ring that the heart turns in, and room about it.
constexpr float ringRadius = 2;
/// The ring drawn under the heart, and half a wall's thickness: the walls of a zone stand on the edge of its area.
constexpr float drawnRingRadius = 1.45f;
constexpr float wallHalfThickness = 0.25f;

/// The authored shape, the widest of phones and a tall one.
constexpr Vec2 screens[] = {{600, 1200}, {1080, 1920}, {390, 844}};
/// Canvas units between the heart and a control, so that the two never read as one.
constexpr float berth = 8;
/// A turn of the heart's hover.
constexpr float hoverSeconds = 1.8f;

/// What lies over the world at the bottom of the screen, in a break and in a wave, and the menu's buttons.
constexpr std::string_view runControls[] = {"StartWaveButton", "UltimateButton", "Base", "Ground", "Plate"};
constexpr std::string_view menuControls[] = {"BattleButton",    "MapButton",      "BossButton", "DailyBonusButton",
                                             "UltimatesButton", "MissionsButton", "Ground",     "Plate"};

/// The parameter is the chapter.
class HeartSight : public RunTest, public testing::WithParamInterface<int> {
protected:
    std::string LevelName() const { return "Chapter" + std::to_string(GetParam()); }

    std::vector<Vec2> Hearts() const {
        const AssetValue& level = *Islands().Source().Find(LevelName());
        if (!level.Has("props") || !level["props"].Has("HealthPickUp")) return {};
        return level["props"].GetList<Vec2>("HealthPickUp");
    }

    /// Around the heart and its ring through a turn of its hover, in pixels from the top left.
    Rect HeartOnScreen() {
        ScreenExtent extent;
        for (const auto& heart : Gameplay().world->FindAllInChildren<CollectibleController>()) {
            if (heart->type != CollectibleController::Type::Heal) continue;
            const Vec3 at = heart->node().Position();
            const float radius = heart->node().FindInChildren<RingRenderer>()->radius;
            float top = 0;
            for (float time = 0; time < hoverSeconds; time += 0.1f) {
                top = std::max(top, heart->node().FindInChildren<ModelRenderer>()->WorldBounds().max.y);
                RunSeconds(0.1);
            }
            for (int step = 0; step < 32; ++step) {
                const float angle = static_cast<float>(step) * 2 * pi / 32;
                const Vec3 rim = at + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
                extent.See(rim);
                extent.See(rim + Vec3(0, top - at.y, 0));
            }
        }
        return extent.Seen();
    }

    /// Fails where the heart is off the screen or near one of those controls.
    void ExpectClearOf(std::span<const std::string_view> controls, std::string_view when) {
        SCOPED_TRACE(when);
        const Vec2 screen = Service<Screen>().size;
        const Rect heart = HeartOnScreen();
        ASSERT_FALSE(heart.IsEmpty()) << "no heart in the world";
        EXPECT_EQ(Rect({0, 0}, screen).Intersection(heart), heart);
        const float margin = berth * screen.x / 600;
        const Rect near{heart.min - margin, heart.max + margin};
        for (const std::string_view control : controls) {
            for (const Rect& part : UiSurvey::LocateAll(control))
                EXPECT_TRUE(near.Intersection(part).IsEmpty()) << control;
        }
    }
};

TEST_P(HeartSight, NothingOnTheIslandStandsOnTheHeartOrHidesItFromTheMenusView) {
    const Vec2 front = Normalized(ToGround(towardMenuCamera));
    const float rise = towardMenuCamera.y / Length(ToGround(towardMenuCamera));
    const std::string name = LevelName();
    const IslandDefinition& island = *Islands().Find(name);
    const BaseLayout base = BaseLayout::Parse((*Islands().Source().Find(name))["base"], island);
    for (const Vec2& heart : Hearts()) {
        for (const IslandDefinition::Prop& prop : island.props) {
            const Vec2 offset = ToGround(prop.position) - heart;
            const float ahead = Dot(offset, front);
            const float aside = std::abs(offset.x * front.y - offset.y * front.x);
            const float top = Models().Find(prop.model)->mesh.bounds.max.y * prop.scale;
            const bool isInTheRing = Length(offset) < ringRadius;
            const bool isInTheWay = ahead > 0 && aside < ringRadius && top > heartHeight + rise * ahead;
            EXPECT_FALSE(isInTheRing || isInTheWay)
                << name << ": a " << prop.model << " at [" << prop.position.x << ", " << prop.position.z
                << "] hides the heart at [" << heart.x << ", " << heart.y << "]";
        }
        // Nor will a wall, once the base has grown.
        for (const BaseLayout::Zone& zone : base.zones) {
            const Vec2 nearest = glm::clamp(heart, zone.area.min, zone.area.max);
            EXPECT_GT(Distance(heart, nearest), drawnRingRadius + wallHalfThickness) << "zone " << zone.id;
        }
    }
}

// The player sees the heart beside the controls at the start point, not under or against them, on every shape of
// phone, and the menu shows it too.
TEST_P(HeartSight, TheHeartIsInViewAndClearOfTheControls) {
    ASSERT_EQ(Hearts().size(), 1u);
    for (const Vec2& screen : screens) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        LaunchIntoMenuOf(GetParam(), screen);
        ExpectClearOf(menuControls, "in the menu");

        LaunchIntoRun();
        RunSeconds(2);
        ExpectClearOf(runControls, "before the first wave");
        Waves().StartWave();
        RunSeconds(1);
        ExpectClearOf(runControls, "in a wave");
        EndTheWaveAndTakeAnUpgrade();
        // From chapter 2 on, the offer to double the wave's wood comes first.
        RunSeconds(4);
        for (const UiSurvey::SeenButton& seen : UiSurvey::TakeButtonsOnly().buttons) {
            if (seen.node->name == "CloseButton") seen.node->Get<Button>().Click();
        }
        ASSERT_TRUE(game.RunUntil(5, [] { return Gui().IsFooterShown(); }));
        // Chapter 1 then shows the next zone before the camera comes back.
        RunSeconds(6);
        ExpectClearOf(runControls, "in a break");
    }
}

INSTANTIATE_TEST_SUITE_P(Chapter, HeartSight, testing::Range(1, LevelManager::numChapters + 1),
                         testing::PrintToStringParamName());

}  // namespace
