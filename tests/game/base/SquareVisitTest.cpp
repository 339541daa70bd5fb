#include "BaseFixture.h"
#include "content/base/TurretSpot.h"
#include "game/base/InteractPopUpController.h"
#include "game/base/InteractZoneController.h"
#include "game/base/turrets/TurretInteractPopUpController.h"
#include "game/base/turrets/TurretSpawner.h"

namespace {

/// A tap of the stick, as a player makes who edges onto a square: about a third of a unit.
constexpr float shortPush = 0.062f;
/// More than a walk across any square takes.
constexpr int mostPushes = 40;
/// Where a walk starts, this far beyond a square's edge: clear of it, body and all.
constexpr float startOff = 1;

/// Walks onto the base's squares with the stick, as a player does. Zone 103 is still for sale, and there is nothing to
/// pay with, so that its pay square stays.
class SquareVisit : public BaseFixture {
protected:
    struct Square {
        const char* name;
        Vec3 middle;
        float halfSize;
        /// Its popup is open, or for a pay square, the player is paying into it.
        std::function<bool()> isOffered;
    };

    void SetUp() override {
        BaseFixture::SetUp();
        LaunchWith({101, 102}, 0);
    }

    static CharInteractor& Interactor() { return *Hero().interactor; }
    static float Speed() { return Hero().movement->moveSpeed; }

    static Square Offer(int uid) {
        InteractZoneController& zone = WithUid(Gameplay().interactZones, uid);
        return {"offer", zone.node().Position(), BaseLayout::squareSize / 2, [&zone] {
                    const Ref<InteractPopUpController>& popup = Interactor().currentPopupInteract;
                    return popup && popup->activeInteractZone == zone;
                }};
    }
    static Square Spot(int uid) {
        TurretSpawner& spot = WithUid(Gameplay().turretSpawners, uid);
        return {"turret spot", spot.node().Position(), turretSpotSize / 2, [&spot] {
                    const Ref<TurretInteractPopUpController>& popup = Interactor().currentTurretInteract;
                    return popup && popup->activeTurretSpawner == spot;
                }};
    }
    static Square PaySquare(int uid) {
        ExpandController& zone = Ground(uid);
        return {"pay square", zone.interactController->node().Position(), BaseLayout::paySquareSize / 2,
                [&zone] { return Interactor().inExpandZoneInteract && Interactor().currentExpandZone == zone; }};
    }

    /// Holds the stick toward `goal` for that long, and lets go.
    void Push(Vec3 goal, double seconds) {
        Fingers fingers(game);
        const Vec3 way = goal - Hero().node().Position();
        fingers.HoldStick(Normalized(Vec2(way.x, way.z)));
        RunSeconds(seconds);
        fingers.ReleaseStick();
        RunSeconds(0.1);
    }

    /// Within a short push of it, along the walk.
    static bool IsNear(Vec3 place) { return std::abs(Hero().node().Position().x - place.x) < shortPush * Speed(); }
    static bool IsOnIt(const Square& square) {
        return std::abs(Hero().node().Position().x - square.middle.x) < square.halfSize;
    }
};

TEST_F(SquareVisit, ASquareOffersItselfWhileThePlayerStandsOnItHoweverHeWalkedThereAndNoLongerOnceHeLeaves) {
    for (const Square& square : {Offer(11), Spot(3), PaySquare(103)}) {
        SCOPED_TRACE(square.name);
        // From the square's right, toward its middle.
        const Vec3 side{square.halfSize + startOff, 0, 0};
        const Vec3 start = Flat(square.middle) + side;
        const float length = square.halfSize + startOff;

        {
            SCOPED_TRACE("one push");
            StepOn(start);
            EXPECT_FALSE(square.isOffered());
            Push(square.middle, length / Speed());
            EXPECT_TRUE(IsOnIt(square));
            EXPECT_TRUE(square.isOffered());
        }
        {
            SCOPED_TRACE("short pushes");
            StepOn(start);
            int stepsOnIt = 0;
            for (int push = 0; push < mostPushes && !IsNear(square.middle); ++push) {
                Push(square.middle, shortPush);
                if (!IsOnIt(square)) continue;
                ++stepsOnIt;
                EXPECT_TRUE(square.isOffered()) << "at " << Hero().node().Position().x;
            }
            EXPECT_GE(stepsOnIt, 3);
            EXPECT_TRUE(IsNear(square.middle));
        }
        RunSeconds(1);
        EXPECT_TRUE(square.isOffered());
        Push(start, length / Speed());
        EXPECT_FALSE(square.isOffered());
    }
}

TEST_F(SquareVisit, OfTwoSquaresThatThePlayerTouchesAtOnceTheOneHeStandsOnIsOffered) {
    // The soldier's square and the armour's, side by side with a player's breadth between them.
    const Square soldier = Offer(11), armor = Offer(12);
    StepOn(Flat(soldier.middle));
    ASSERT_TRUE(soldier.isOffered());
    for (const auto& [from, to] : {std::pair{&soldier, &armor}, std::pair{&armor, &soldier}}) {
        for (int push = 0; push < mostPushes && !IsNear(to->middle); ++push) {
            Push(to->middle, shortPush);
            if (IsOnIt(*from)) EXPECT_TRUE(from->isOffered()) << "at " << Hero().node().Position().x;
            if (IsOnIt(*to)) EXPECT_TRUE(to->isOffered()) << "at " << Hero().node().Position().x;
        }
        EXPECT_TRUE(to->isOffered());
    }
}

TEST_F(SquareVisit, ASquareThatThePlayerStandsOnThroughAWaveOffersItselfAgainWhenTheWaveEnds) {
    // A built turret's spot stays through the wave; the others are hidden.
    WithUid(Gameplay().turretSpawners, 3).Bought(1, false);
    for (const Square& square : {Spot(3), Offer(11)}) {
        SCOPED_TRACE(square.name);
        StepOn({});
        StepOn(Flat(square.middle));
        ASSERT_TRUE(square.isOffered());
        Gameplay().OnWaveStart();
        RunSeconds(0.5);
        EXPECT_FALSE(square.isOffered());
        Waves().Start(Gameplay().OnWaveEnd());
        RunSeconds(0.5);
        EXPECT_TRUE(square.isOffered());
    }
}

}  // namespace
