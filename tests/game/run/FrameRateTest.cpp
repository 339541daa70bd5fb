#include "../base/TurretFixture.h"
#include "game/combat/weapons/RangedWeapon.h"

namespace {

/// Of game time.
constexpr double countedSeconds = 6;

/// A gun's shots, counted off its magazine as it empties and refills.
class ShotCounter {
public:
    explicit ShotCounter(RangedWeapon& gun) : gun(gun), last(gun.currentAmmo) {}

    void Note() {
        const int ammo = gun->currentAmmo;
        // After a refill: the shots since.
        shots += ammo <= last ? last - ammo : gun->GetAmmoCount() - ammo;
        last = ammo;
    }
    int Shots() const { return shots; }

private:
    Ref<RangedWeapon> gun;
    int last;
    int shots = 0;
};

class FrameRate : public TurretFixture {
protected:
    struct Shots {
        int player = 0;
        int turret = 0;
        float playerCooldown = 0;
        float turretsLongestWait = 0;
    };

    /// In the first wave, the player and a turret each at a standing enemy of its own, at that frame rate.
    Shots Play(double frameRate) {
        RestartIntoRun();
        HeroBar().SetMaxHp(1e9f);
        Turret& turret = Build(TurretType::Bullet, 1);
        const Enemy& turretsEnemy = Dummy({4.2f, 0, 0});
        Dummy(Vec3(0, 0, 4) - site);
        Waves().StartWave();

        auto& gun = Hero().equipment->rightHandWeapon->node().Get<RangedWeapon>();
        ShotCounter player(gun);
        const float lostBefore = Lost(turretsEnemy);
        const double start = Time::Now();
        game.frameRate = frameRate;
        while (Time::Now() - start < countedSeconds - FrameTime::tolerance) {
            RunFrames(1);
            player.Note();
        }
        game.frameRate = HeadlessGame::framesPerSecond;
        // What is in the air still lands.
        turret.SetEnabled(false);
        RunSeconds(1);
        return {.player = player.Shots(),
                .turret = RoundToInt((Lost(turretsEnemy) - lostBefore) / turret.GetDamage()),
                .playerCooldown = gun.GetAdjustedAttackCd(),
                .turretsLongestWait = turret.Kind().fireDelayRange.y * turret.levelSpeedMultiplier()};
    }
};

}  // namespace

TEST_F(FrameRate, GunsFireAsOftenInSlowFramesAsInFastOnes) {
    LaunchIntoRun();
    const Shots fast = Play(HeadlessGame::framesPerSecond);
    // Its magazine outlasts the count. The turret takes up to a second to swing round.
    EXPECT_NEAR(fast.player, countedSeconds / fast.playerCooldown, 1);
    EXPECT_GE(fast.turret, (countedSeconds - 1) / fast.turretsLongestWait);
    // A third of a second is longer than the longest frame: the game slows down, and the guns with it.
    for (const double frameRate : {5.0, 3.0}) {
        SCOPED_TRACE(frameRate);
        const Shots slow = Play(frameRate);
        EXPECT_NEAR(slow.player, fast.player, 1);
        EXPECT_NEAR(slow.turret, fast.turret, 1);
    }
}
