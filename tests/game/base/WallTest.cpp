/*
 * Plays out the life of the base's walls, gates and corner posts in a running game, from damage
 * and repair to saved levels and bought ground. A test launches a run with a list of bought
 * grounds, acts on the world, lets game time pass and then reads the walls or the map. Whether the
 * base is closed is judged by path finding: the origin lies inside, and the question is whether it
 * is joined to a point beyond the walls. Effects take frames to show, so the waits between an act
 * and its check are part of each test.
 */
#include "BaseFixture.h"
#include "engine/nav/NavGrid.h"
#include "game/base/GateController.h"

class Fortification : public BaseFixture {
protected:
    static constexpr Vec3 outside{0, 0, 14};
    // This is z = 6.12, on the straight line from the origin to the outside point at z = 14.
    static constexpr Vec3 farGate{0, 0, 3 * 2.04f};

    static bool IsOpenToOutside() {
        const GridMap& map = Gameplay().grid->Map();
        return map.AreJoined(map.NodeAt({}), map.NodeAt(ToGround(outside)));
    }
    static bool IsAnyWallBroken() { return std::ranges::any_of(Walls(), &WallController::broken); }
    static GateController& FarGate() { return *Gameplay().world->FindInChildren<GateController>(); }
};

TEST_F(Fortification, AZombieBreaksThroughToThePlayerAndTheWallIsWholeAfterTheWave) {
    LaunchWith({101});
    Hero().attacker->SetEnabled(false);
    EXPECT_FALSE(IsOpenToOutside());

    const Ref<Enemy> zombie = SpawnEnemy("ZombieEnemy1", outside);
    ASSERT_TRUE(game.RunUntil(20, IsAnyWallBroken));
    // The gate counts no actor although a zombie has reached the player, so the way in was the
    // broken wall.
    EXPECT_EQ(FarGate().activeActor(), 0);
    EXPECT_TRUE(game.RunUntil(10, [] { return HeroBar().currentHp < HeroBar().maxHp; }));

    zombie->actor->HandleDeath({.isFromDeletion = true});
    // A blow to one more wall, so that the end of the wave has lost hit points to restore as well
    // as a fall.
    Walls().back()->GetHit(30);
    EndWave();
    RunSeconds(1.5);
    for (const Ref<WallController>& wall : Walls()) {
        EXPECT_FALSE(wall->broken);
        EXPECT_EQ(wall->hp, 140);
        EXPECT_LT(Angle(wall->animTransform->LocalRotation(), {}), 0.1f);
    }
    EXPECT_FALSE(IsOpenToOutside());
}

TEST_F(Fortification, AWallStandsUprightUnderAHailOfBlowsAndFallsAtItsLastHitPoint) {
    LaunchWith({101}, 0, 3);
    WallController& wall = *Walls().front();
    // Levels 0 and 6 lie just outside 1 to 5 and must change nothing: the wall keeps the 340 hit
    // points of level 3.
    for (const int impossible : {0, 6}) wall.SetLevel(impossible);
    ASSERT_EQ(wall.hp, 340);

    // 33 blows of 10 take 330 of the 340 hit points. The wall stands with 10 left, and the next
    // blow, the 34th, is the one that returns true.
    for (int blow = 0; blow < 33; ++blow) {
        EXPECT_FALSE(wall.GetHit(10));
        RunFrames(4);
    }
    RunSeconds(0.3);
    EXPECT_LT(Angle(wall.animTransform->LocalRotation(), {}), 0.1f);

    EXPECT_TRUE(wall.GetHit(10));
    RunSeconds(0.6);
    // A blow to a wall that is already down must not raise it or disturb its fall.
    wall.GetHit(10);
    RunSeconds(0.5);
    EXPECT_GT(Angle(wall.animTransform->LocalRotation(), {}), 89);
    EXPECT_TRUE(IsOpenToOutside());
}

TEST_F(Fortification, AGateIsOpenWhileThePlayerOrALivingFollowerIsInIt) {
    LaunchWith({101});
    Hero().attacker->SetEnabled(false);
    StepOn(farGate);
    RunSeconds(0.3);
    EXPECT_TRUE(IsOpenToOutside());

    Enemy& follower = SpawnEnemy("RangedEnemy", farGate + axis::right);
    follower.isPet = true;
    RunFrames(5);
    follower.StopBotEntirely();
    EXPECT_EQ(FarGate().activeActor(), 2);
    // The player leaves, so from here the follower alone holds the gate open.
    StepOn({});
    RunSeconds(0.3);
    EXPECT_TRUE(IsOpenToOutside());

    // The follower dies where it stands, without walking out, and the gate must still let go of
    // it.
    follower.actor->HandleDeath({});
    RunSeconds(0.5);
    EXPECT_FALSE(IsOpenToOutside());
}

TEST_F(Fortification, AFallenWallLeansOverByWholeDegreesBelowTheUpperBounds) {
    LaunchWith({101, 102, 103});
    const std::vector<Ref<WallController>> walls = Walls();
    ASSERT_GE(walls.size(), 20);
    for (const Ref<WallController>& wall : walls) wall->Break();
    RunSeconds(1);

    // Tilts from 90 to 98 degrees forward and from -5 to 3 to the sides; the wider search finds a tilt that overshoots.
    // Upright past 90 some tilts look alike, so a wall passes when any tilt that matches its pose is allowed.
    const auto isAllowed = [](Vec3 tilt) { return tilt.x <= 98 && tilt.y <= 3 && tilt.z <= 3; };
    for (const Ref<WallController>& wall : walls) {
        const Quat pose = wall->animTransform->LocalRotation();
        std::vector<Vec3> matches;
        for (int a = 89; a <= 100; ++a) {
            for (int b = -6; b <= 5; ++b) {
                for (int c = -6; c <= 5; ++c) {
                    const Vec3 tilt(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c));
                    if (Angle(pose, Euler(tilt)) < 0.05f) matches.push_back(tilt);
                }
            }
        }
        // No match means a tilt that is not in whole degrees or lies outside the search. Stopping
        // here also keeps front() below off an empty list.
        ASSERT_FALSE(matches.empty());
        EXPECT_TRUE(std::ranges::any_of(matches, isAllowed))
            << matches.front().x << " " << matches.front().y << " " << matches.front().z;
    }
}

// The eighth island's first ground shares its far corners with the ground beyond, which is bought later if at all.
TEST_F(Fortification, APostStandsAtEachCornerOfTheBoughtGroundAndNoneInItsMidst) {
    // Takes a corner in wall lengths and counts the active posts there over all zones, so two
    // zones that both put a post on a shared corner give 2 and fail.
    const auto postsAt = [](float x, float z) {
        const Vec2 corner = Vec2(x, z) * WallController::length;
        int count = 0;
        for (const Ref<ExpandController>& zone : Gameplay().expandZones) {
            for (const Ref<Node>& object : zone->zoneObjects) {
                const bool isHere = Distance(ToGround(object->Position()), corner) < 0.1f;
                if (object->HasTag(ExpandController::postTag) && object->IsActive() && isHere) ++count;
            }
        }
        return count;
    };
    PutProgress({.chapter = 8, .level = 2, .resource = plenty, .expandZones = NewSharedList<int>({101, 102})});
    LaunchIntoRun();
    for (const auto [x, z] : {std::pair(-2, -3), {2, -3}, {-2, 3}, {2, 3}, {2, -1}, {6, 3}}) {
        EXPECT_EQ(postsAt(x, z), 1) << x << ", " << z;
    }

    StepOn(Ground(104).interactController->node().Position());
    ASSERT_TRUE(game.RunUntil(10, [] { return Ground(104).wallsGenerated; }));
    // With ground 104 bought, the corner that had one post a moment ago lies inside the base.
    EXPECT_EQ(postsAt(2, 3), 0);
    for (const auto [x, z] : {std::pair(-2, 3), {-3, 3}, {3, 7}}) EXPECT_EQ(postsAt(x, z), 1) << x << ", " << z;
}

// A damaged save's base level is held to the walls' levels: the walls stand at it, and the base can still be upgraded
// from it, up to the last level.
TEST_F(Fortification, ASavedBaseLevelOutsideTheWallsLevelsIsTakenAsTheNearestOne) {
    const struct {
        int saved, level;
        float hp;
    } cases[] = {{0, 1, 140}, {9, 5, 540}};
    for (const auto& [saved, level, hp] : cases) {
        SCOPED_TRACE(saved);
        game.Quit();
        LaunchWith({101}, plenty, saved);
        EXPECT_EQ(Gameplay().wallLevel, level);
        EXPECT_EQ(Ground(101).level, level);
        for (const Ref<WallController>& wall : Walls()) EXPECT_EQ(wall->hp, hp);
    }
    // Goes on from the loop's last case, where 9 was taken as 5, so the order of the cases
    // matters: at the last level an upgrade changes nothing.
    Ground(101).LevelUp();
    EXPECT_EQ(Gameplay().wallLevel, 5);
    game.Quit();
    LaunchWith({101}, plenty, 0);
    Ground(101).LevelUp();
    EXPECT_EQ(Gameplay().wallLevel, 2);
    for (const Ref<WallController>& wall : Walls()) EXPECT_EQ(wall->hp, 240);
}
