/*
 * Checks how enemies pick, hit and get past the walls between them and the player. A ring of walls
 * is built and scanned into the path grid before each test, and enemies are spawned outside it or
 * the ring is altered. Walls live in two places, as nodes in the world and as references in the
 * zone's list, and a change to the ring takes effect on paths through a new scan. Simulated time
 * then runs until a state is reached, and the enemy's chosen wall, position and damage are read.
 */
#include "ArenaTest.h"
#include "engine/physics/Collider.h"
#include "game/base/ExpandController.h"
#include "game/base/WallController.h"
#include "game/enemies/bosses/Boss.h"

namespace {

/// The player stands within a square of walls, five to a side.
class WallAttackTest : public ArenaTest {
protected:
    // Must exceed three blows of the strongest enemy below: 3 * 40 = 120 leaves 20, so the wall
    // still stands when its hp is read.
    static constexpr float wallHp = 140;

    void SetUp() override {
        ArenaTest::SetUp();
        zone = Gameplay().expandZones.front();
        zone->wallsGenerated = true;
        for (const float side : {-5.f, 5.f}) {
            for (const float along : {-4.f, -2.f, 0.f, 2.f, 4.f}) {
                AddWall({along, 0, side}, 0);
                AddWall({side, 0, along}, 90);
            }
        }
        Gameplay().grid->Scan();
    }

    // Leaves the grid unscanned so that many walls can share one scan; a caller must scan
    // afterwards. The new wall goes to the back of the zone's list.
    void AddWall(Vec3 position, float heading) {
        const Placement place{Gameplay().world.Get(), position, Euler(0, heading, 0)};
        auto& wall = Instantiate<WallController>(Gameplay().prefabs["Wall"], place);
        wall.SetLevel(1);
        zone->walls.emplace_back(wall);
    }

    // The match is exact, so pass the same coordinates the wall was placed with. The position is
    // taken by value and so outlasts the wall it was read from.
    void RemoveWallAt(Vec3 position) {
        for (const Ref<WallController>& wall : zone->walls) {
            if (wall->node().Position() == position) DestroyNow(wall->node());
        }
        Gameplay().grid->Scan();
    }

    Ref<ExpandController> zone;
};

TEST_F(WallAttackTest, EachKindHitsAtItsOwnStrengthTwiceASecond) {
    for (const auto& [name, position, damage] : {std::tuple{"ZombieEnemy1", Vec3(0, 0, 12), 10},
                                                 {"MeleeEnemy", Vec3(12, 0, 0), 20},
                                                 {"Behemoth", Vec3(-14, 0, 0), 40}}) {
        SCOPED_TRACE(name);
        Enemy& enemy = SpawnEnemy(name, position);
        // Without its special attacks a boss deals the wall nothing but its plain blows.
        if (Boss* boss = enemy.AsInGameBoss()) boss->specialAttackSettings.clear();
        SecondsUntil([&] { return enemy.isAttackingToDestructible; });
        const WallController& wall = *enemy.activeDestructible;
        // At one blow each half second, three fit into 1.25 s when the first falls within the
        // opening quarter second.
        RunSeconds(1.25);
        EXPECT_EQ(wall.hp, wallHp - 3 * damage);
        enemy.actor->HandleDeath();
        EXPECT_FALSE(wall.takenEnemy);
    }
}

TEST_F(WallAttackTest, EnemiesShareAWallOnlyWhenNoneIsFree) {
    Enemy& first = SpawnEnemy("ZombieEnemy1", {0, 0, 15});
    Enemy& second = SpawnEnemy("ZombieEnemy1", {0.5f, 0, 18});
    RunFrames(2);
    EXPECT_EQ(first.activeDestructible->node().Position(), Vec3(0, 0, 5));
    // The wall at x 0 is slightly nearer to it (13.01 m against 13.09 m) but is already taken, so
    // it gets the next nearest.
    EXPECT_EQ(second.activeDestructible->node().Position(), Vec3(2, 0, 5));

    // With a single wall left in the list, and that one taken, choosing anew has to end in
    // sharing.
    zone->walls = {first.activeDestructible};
    second.ResetDestructibleSelection();
    RunFrames(1);
    EXPECT_EQ(second.activeDestructible, first.activeDestructible);
}

TEST_F(WallAttackTest, AZombieComesThroughItsBreach) {
    Enemy& zombie = SpawnEnemy("ZombieEnemy1", {0, 0, 12});
    SecondsUntil([&] { return zombie.isAttackingToDestructible; });
    const WallController& wall = *zombie.activeDestructible;
    SecondsUntil([&] { return wall.broken; });
    EXPECT_EQ(HpLost(), 0);

    RemoveWallAt(wall.node().Position());
    EXPECT_GT(NextDamage(3), 0);
}

TEST_F(WallAttackTest, TheLargestFitThroughABreach) {
    RemoveWallAt({0, 0, 5});
    for (const char* name : {"Spider1", "Behemoth", "Chimera", "DemonLord", "Plaguebringer", "Thornvine"}) {
        SCOPED_TRACE(name);
        Enemy& giant = SpawnEnemy(name, {3, 0, 12});
        giant.isSuperParagon = true;
        if (Boss* boss = giant.AsInGameBoss()) boss->specialAttackSettings.clear();
        // The walls stand at z 5, so below 4 the giant is through the gap and not merely in it.
        SecondsUntil([&] { return giant.node().Position().z < 4; });
        giant.actor->HandleDeath();
    }
}

TEST_F(WallAttackTest, AWallBehindATurretIsPassedOver) {
    Node& turret = Gameplay().world->AddChild("Turret", {0, 0.75f, 6.6f});
    turret.SetLayer(Layer::Obstacle);
    turret.Add<Collider>(ColliderShape::Box({2, 1.5f, 2}));
    Gameplay().grid->Scan();
    Enemy& zombie = SpawnEnemy("ZombieEnemy1", {0, 0, 12});
    SecondsUntil([&] { return zombie.isAttackingToDestructible; });
    EXPECT_NE(zombie.activeDestructible->node().Position().x, 0);
}

TEST_F(WallAttackTest, AnOpeningIsTakenOnlyWhenTheDetourIsShort) {
    RemoveWallAt({0, 0, 5});
    Enemy& near = SpawnEnemy("ZombieEnemy1", {3, 0, 12});
    Enemy& behind = SpawnEnemy("ZombieEnemy1", {0, 0, -9});
    RunSeconds(3);
    EXPECT_TRUE(near.canReachPlayerDirectly);
    EXPECT_LT(DistanceToHero(near), 4);
    EXPECT_TRUE(behind.isAttackingToDestructible);
}

// The crowd may hold an enemy back from the wall that it chose: one that has not come 0.2 m nearer in 2.5 s drops
// the wall and chooses again, here a nearer one that was raised meanwhile, while one that walks on keeps its wall
// until it hits it.
TEST_F(WallAttackTest, AnEnemyHeldBackFromItsWallChoosesAgainAndOneThatWalksOnKeepsIt) {
    Enemy& held = SpawnEnemy("ZombieEnemy1", {0, 0, 14});
    Enemy& walking = SpawnEnemy("ZombieEnemy1", {14, 0, 0});
    SecondsUntil([&] { return held.activeDestructible && walking.activeDestructible; });
    // Stands in for the crowd: the enemy keeps its choice but gains no ground.
    held.movement->moveSpeed = 0;
    const Ref<WallController> chosen = walking.activeDestructible;
    // This is 5 m from the held enemy, whose first choice is 9 m away, but farther from the
    // walking one than its own wall.
    AddWall({0, 0, 9}, 0);
    Gameplay().grid->Scan();
    const Ref<WallController> nearer = zone->walls.back();

    bool isWallKept = true;
    const float seconds = SecondsUntil([&] {
        // Checked on every poll, so even a brief change of wall is remembered.
        isWallKept = isWallKept && (walking.activeDestructible == chosen);
        return held.activeDestructible == nearer;
    });
    EXPECT_NEAR(seconds, 2.5f, 0.1f);
    SecondsUntil([&] {
        isWallKept = isWallKept && (walking.activeDestructible == chosen);
        return walking.isAttackingToDestructible;
    });
    EXPECT_TRUE(isWallKept);
}

// A bandit at its wall does not wind up against the player close behind it, though its weapon could reach him.
TEST_F(WallAttackTest, ABanditAtItsWallDoesNotWindUpAtThePlayerBehindIt) {
    Enemy& bandit = SpawnEnemy("MeleeEnemy", {0, 0, 9});
    SecondsUntil([&] { return bandit.isAttackingToDestructible; });
    MoveHero({0, 0, 4.5f});
    // Rules out a weapon that is not ready as the reason for no wind-up.
    ASSERT_TRUE(bandit.Weapon()->CanAttack());
    bool isWoundUp = false;
    game.RunUntil(2, [&] {
        isWoundUp = isWoundUp || bandit.state == EnemyState::PreShoot;
        // Never ends the wait early, so the full two seconds are watched.
        return false;
    });
    EXPECT_FALSE(isWoundUp);
    EXPECT_TRUE(Warnings().empty());
}

}  // namespace
