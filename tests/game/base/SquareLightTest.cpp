#include "BaseFixture.h"
#include "content/base/TurretSpot.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "game/base/BaseRules.h"
#include "game/base/InteractZoneController.h"
#include "game/base/turrets/TurretSpawner.h"

namespace {

class SquareLight : public BaseFixture {
protected:
    /// The player's body, and a little more, lies beyond a square's edge.
    static constexpr float justOff = 0.4f + 0.2f;
};

TEST_F(SquareLight, EverySquareIsGreenWhileThePlayerStandsOnItAndWhiteWhenHeIsJustOffIt) {
    // Nothing to pay with, so that the pay square stays.
    LaunchWith({101, 103}, 0);
    const SpriteRenderer& spot = *WithUid(Gameplay().turretSpawners, 4).bg;
    const SpriteRenderer& upgrade = *WithUid(Gameplay().interactZones, 13).bg;
    const Image& pay = *Ground(102).interactController->border;
    // In front of a square, the player's figure covers it in the picture; an offer has the base's wall in front.
    const struct {
        const char* name;
        Vec3 middle;
        Vec3 off;
        std::function<Color()> color;
    } cases[] = {
        {"turret spot", spot.node().Position(), {0, 0, -turretSpotSize / 2 - justOff}, [&] { return spot.GetColor(); }},
        {"offer",
         upgrade.node().Position(),
         {0, 0, BaseLayout::squareSize / 2 + justOff},
         [&] { return upgrade.GetColor(); }},
        {"pay square",
         Ground(102).interactController->node().Position(),
         {0, 0, -BaseLayout::paySquareSize / 2 - justOff},
         [&] { return pay.GetColor(); }},
    };
    for (const auto& [name, middle, off, color] : cases) {
        SCOPED_TRACE(name);
        StepOn({});
        StepOn(Flat(middle) + off);
        RunSeconds(0.5);
        EXPECT_EQ(color(), colors::white);
        StepOn(Flat(middle));
        RunSeconds(0.5);
        EXPECT_EQ(color(), colors::green);
        StepOn(Flat(middle) + off);
        RunSeconds(0.5);
        EXPECT_EQ(color(), colors::white);
    }
}

TEST_F(SquareLight, InTheInfiniteWaveASquareThatThePlayerCannotPayStaysDimmedWhileHeVisitsItAndAfter) {
    Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true}})");
    LaunchIntoRun();
    ChapterProgress& progress = PlayerPreferences::Instance().chapterProgress;
    progress.resource = plenty;
    Ground(101).ZoneBought();
    RunSeconds(1);
    Ground(103).ZoneBought();
    RunSeconds(2);
    progress.resource = 100;
    Gameplay().UpdateZonesAffordableStatus();

    const SpriteRenderer& spot = *WithUid(Gameplay().turretSpawners, 1).bg;
    const SpriteRenderer& upgrade = *WithUid(Gameplay().interactZones, 13).bg;
    for (const SpriteRenderer* square : {&spot, &upgrade}) {
        SCOPED_TRACE(square == &spot ? "turret spot" : "offer");
        // The popup opens once the ring has filled, and holds the game until it is closed.
        StepOn(square->node().Position());
        RunSeconds(1);
        EXPECT_EQ(square->GetColor(), colors::green.WithAlpha(unaffordableAlpha));
        Tap("CloseButton");
        RunSeconds(0.5);
        StepOn({});
        RunSeconds(0.5);
        EXPECT_EQ(square->GetColor(), colors::white.WithAlpha(unaffordableAlpha));
    }
}

}  // namespace
