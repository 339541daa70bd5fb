/*
 * Plays a run with a drone, either saved beforehand or spawned by hand. A saved drone needs a
 * launch, then the save, then a restart, because the run takes its drones from what was saved
 * before it began. The tests then check whom it follows, when it takes a target and what its
 * bullets carry.
 */
#include "TurretFixture.h"
#include "game/base/PetController.h"

namespace {

class Drone : public TurretFixture {
protected:
    void RestartWithSavedDrone() {
        Launch();
        PlayerPreferences::Instance().SavePets({{.level = 2, .bulletEffects = {BulletEffect::Fire}}});
        RestartIntoRun();
    }
};

TEST_F(Drone, ASavedOneFollowsThePlayerAndKeepsFiringItsEffect) {
    RestartWithSavedDrone();
    ASSERT_EQ(Gameplay().petControllers.size(), 1u);
    PetController& drone = *Gameplay().petControllers.front();
    // With the hero's own weapon off, the burning below can only come from the drone.
    Hero().attacker->SetEnabled(false);
    Hero().node().SetPosition(site);
    RunSeconds(4);
    EXPECT_LT(Distance(drone.node().Position(), site + Vec3(2, 5, -2)), 0.1f);

    // 11.2 and 10.3 from the drone.
    Enemy& enemy = Dummy({12, 0, -2});
    RunSeconds(1);
    EXPECT_FALSE(drone.target);
    // Moves the enemy from just outside the drone's reach to just inside it, so its range lies
    // between 10.3 and 11.2.
    enemy.node().SetPosition(site + Vec3(11, 0, -2));
    RunSeconds(2);
    EXPECT_TRUE(enemy.actor->HasEffect(BulletEffect::Fire));

    const Bullet* shot = nullptr;
    // Bullets are short-lived, so the run stops at the first frame that has one.
    ASSERT_TRUE(game.RunUntil(1, [&] { return (shot = Gameplay().world->FindInChildren<Bullet>()) != nullptr; }));
    EXPECT_FLOAT_EQ(shot->damage, Hero().WeaponDps() * 0.15f * 0.16f);
    EXPECT_EQ(shot->bulletEffects, std::vector{BulletEffect::Fire});
    EXPECT_TRUE(shot->node().FindChild("FireBulletEnhance"));

    // Back at 11.2, the drone must let go of a target it already had.
    enemy.node().SetPosition(site + Vec3(12, 0, -2));
    RunFrames(2);
    EXPECT_FALSE(drone.target);
}

// Spawned straight into the world, not loaded from the save, it must stay idle even with an enemy
// four units from its place.
TEST_F(Drone, AShowcaseNeitherMovesNorShoots) {
    LaunchIntoRun();
    const Node& drone = Gameplay().Spawn("Drone", site);
    const Enemy& enemy = Dummy({0, 0, 4});
    RunSeconds(2);
    EXPECT_EQ(drone.Position(), site);
    EXPECT_EQ(Lost(enemy), 0);
}

TEST_F(Drone, TheInfiniteWaveIsPlayedWithoutTheSavedOne) {
    Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true}})");
    RestartWithSavedDrone();
    EXPECT_TRUE(Gameplay().petControllers.empty());
}

}  // namespace
