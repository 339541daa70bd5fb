/*
 * Measures what an upgrade changes by staging the same fight three times in one test: before it is
 * taken, after it is taken, and after a restart. A table pairs upgrades with the trial that should
 * show them, and the parameterised test calls that trial through a member pointer. Measure clears
 * the field between trials, but hit points and gold carry over, so trials that depend on them set
 * or subtract their own starting value. The figures rest on dummies that stand still and have far
 * more hit points than a trial can take.
 */
#include "game/core/economy/CurrencyManager.h"
#include "support/RunTest.h"

namespace {

using enum UpgradeType;

/// Each public function stages a small fight with the starter weapon and returns a figure that an upgrade should raise.
class Trials : public RunTest {
public:
    // The span has to take in reloads as well as shots, because ShorterReload is judged by this
    // figure too.
    float Damage() { return DamageTo(0, {ahead}, 20); }
    float DamageOfAHit() { return LargestHit(); }
    float DamageOfAHitNearDeath() {
        // Set before the fight in the runs with and without the upgrade alike, so the ratio shows
        // only what the upgrade adds at low hit points.
        HeroBar().currentHp = 10;
        return LargestHit();
    }
    // Counting starts at index 1, which leaves out the dummy in front: only what reaches the one
    // two units behind it adds to the figure.
    float DamageBehindTheTarget() { return DamageTo(1, {ahead, {0, 0, 7}}, 4); }
    // The second dummy stands about 1.6 from the first, off the line of fire, so a plain shot at
    // the first should add nothing.
    float DamageBesideTheTarget() { return DamageTo(1, {ahead, {1.6f, 0, 5.2f}}, 10); }
    // The figure is the sum over the two outer dummies, which stand 1.7 to either side of the
    // target and 1 beyond it.
    float DamageAtAnAngle() { return DamageTo(1, {{0, 0, 7.5f}, {1.7f, 0, 8.5f}, {-1.7f, 0, 8.5f}}, 4); }
    float DamageOutOfRange() { return DamageTo(0, {{0, 0, 10.5f}}, 3); }

    template <BulletEffect effect>
    float FramesUnder() {
        const Ref<CharActor> target = Dummy(ahead);
        return Count(10, [&] { return target->HasEffect(effect); });
    }

    float Pushed() {
        const Ref<CharActor> target = Dummy(ahead);
        RunSeconds(3);
        // Dummies do not follow the player, so the distance from the starting point is what the
        // hits have pushed.
        return Length(target->node().Position() - ahead);
    }

    float SecondsForAZombieToArrive() {
        const Ref<CharActor> zombie = Dummy({0, 0, 12});
        zombie->enemy->canFollowPlayer = true;
        float seconds = 0;
        // The limit of 30 seconds ends the loop for a zombie that never arrives. The result is
        // exact to a step of 0.1.
        for (; zombie->node().Position().z > 4 && seconds < 30; seconds += 0.1f) RunSeconds(0.1);
        return seconds;
    }

    /// Only an unhurt enemy can be shot in the head.
    float InstantKills() {
        Ref<CharActor> target = Dummy(ahead);
        return Count(30, [&] {
            // The answer is kept before the target is replaced, or a kill would be read from the
            // fresh dummy. Hit points are then renewed in each frame, so ordinary hits neither add
            // up to a kill nor leave the target hurt for the next shot.
            const bool isKilled = target->isDead();
            if (isKilled) target = Dummy(ahead);
            target->hpBarController->SetMaxHp(toughHp);
            return isKilled;
        });
    }

    float HpRegainedByKills() {
        HeroBar().currentHp = 10;
        KillWeaklings();
        return HeroBar().currentHp - 10;
    }

    float DamageBesideKills() {
        const Ref<CharActor> bystander = Dummy({2, 0, 6});
        KillWeaklings();
        // A bystander that is dead or gone counts as having lost all ten tenths.
        if (!bystander || bystander->isDead()) return 10;
        // It is shot at between two kills, which is nothing beside a share of its hit points.
        return std::floor(10 * (1 - bystander->hpBarController->UniformHp()));
    }

    float BlowsAvoided() {
        return Count(20, [] {
            // Restored ahead of each blow, so that one that landed earlier does not count against
            // the next. There is one blow a frame for twenty seconds, enough to even out a chance.
            HeroBar().currentHp = 50;
            Hero().actor->GetHit(1);
            return HeroBar().currentHp == 50;
        });
    }

    float HitPoints() { return HeroBar().currentHp + HeroBar().currentArmorHp; }

    float GoldFromAPickup() {
        CurrencyManager& wallet = *RootManager::currencyManager;
        // Gold from earlier trials stays in the wallet, so only the difference counts.
        const int before = wallet.GetCurrency(CurrencyType::Gold);
        wallet.GainCurrencyInGame(CurrencyType::Gold, 100);
        return wallet.GetCurrency(CurrencyType::Gold) - before;
    }

protected:
    /// From the same start each time: no enemies, and a full magazine.
    float Measure(float (Trials::*trial)()) {
        const float figure = (this->*trial)();
        // The loop walks a copy, since deaths take actors out of the list itself.
        for (const Ref<CharActor>& enemy : std::vector(Gameplay().enemies)) {
            if (enemy && !enemy->enemy->IsNonEnemyHittable()) enemy->HandleDeath({.isFromDeletion = true});
        }
        RunSeconds(4);
        // Refilled after the pause, so the next trial starts full whatever became of the magazine
        // in the meantime.
        Hero().RefillMagazines();
        return figure;
    }

private:
    static constexpr Vec3 ahead{0, 0, 5};
    static constexpr float toughHp = 100'000;

    CharActor& Dummy(Vec3 position, float hp = toughHp) {
        // Out of reach until it has its hit points.
        Enemy& zombie = SpawnEnemy("ZombieEnemy1", {0, 0, 20});
        // Switched off before the first frame runs, so the zombie never sets out. Moving it into
        // place comes last, once its hit points are those the caller asked for.
        zombie.canFollowPlayer = false;
        RunFrames(1);
        zombie.actor->hpBarController->SetMaxHp(hp);
        zombie.node().SetPosition(position);
        return *zombie.actor;
    }

    /// The frames in which that holds.
    float Count(float seconds, const std::function<bool()>& holds) {
        int count = 0;
        for (int frame = 0; frame < seconds * HeadlessGame::framesPerSecond; ++frame) {
            RunFrames(1);
            // The frame runs first, then the question is asked. It may also do work of its own, as
            // in LargestHit, where the count is ignored.
            count += holds();
        }
        return count;
    }

    /// To the dummies from that index on.
    float DamageTo(std::size_t first, const std::vector<Vec3>& positions, float seconds) {
        std::vector<Ref<HPBarController>> bars;
        // Each dummy takes a frame to set up, so the first may be shot at while the others are
        // still being placed; that damage counts as well.
        for (Vec3 position : positions) bars.push_back(Dummy(position).hpBarController);
        RunSeconds(seconds);
        float damage = 0;
        // A bar that stands at 99,940 adds 60. Dummies before the given index are there only to be
        // aimed at.
        for (const auto& bar : std::span(bars).subspan(first)) damage += toughHp - bar->currentHp;
        return damage;
    }

    float LargestHit() {
        const Ref<HPBarController> bar = Dummy(ahead).hpBarController;
        float largest = 0;
        Count(12, [&] {
            // Reading the bar also refills it, so each frame's loss stands alone: 99,970 is read
            // as a hit of 30. Hits that land in the same frame count as one.
            largest = std::max(largest, toughHp - std::exchange(bar->currentHp, toughHp));
            return false;
        });
        return largest;
    }

    void KillWeaklings() {
        for (int i = 0; i < 10; ++i) {
            const Ref<CharActor> weakling = Dummy(ahead, 1);
            // The next weakling comes only after this one is dead, so there are ten separate
            // kills.
            EXPECT_TRUE(game.RunUntil(5, [&] { return weakling->isDead(); }));
        }
    }
};

struct Case {
    UpgradeType upgrade;
    int levels;
    float (Trials::*trial)();
    /// Where the rules give the figure exactly: its factor on that without the upgrade.
    std::optional<float> factor;
};

// The player is at 50 of 100 hit points.
const Case cases[] = {
    {MaxHp, 2, &Trials::HitPoints, 2},
    {Dmg, 2, &Trials::DamageOfAHit, 1.6f},
    {Armor, 1, &Trials::HitPoints, 2},
    {Shield, 1, &Trials::BlowsAvoided},
    {CriticalChance, 4, &Trials::DamageOfAHit, 1.5f},
    {EnemySlowdown, 2, &Trials::SecondsForAZombieToArrive},
    {Penetration, 1, &Trials::DamageBehindTheTarget},
    {Heal, 1, &Trials::HitPoints, 1.8f},
    {Knockback, 2, &Trials::Pushed},
    {FireRate, 3, &Trials::Damage},
    {Income, 2, &Trials::GoldFromAPickup, 1.7f},
    {FireBullet, 1, &Trials::FramesUnder<BulletEffect::Fire>},
    {FrostBullet, 1, &Trials::FramesUnder<BulletEffect::Frost>},
    {ExplosiveBullet, 1, &Trials::DamageBesideTheTarget},
    {ElectricBullet, 1, &Trials::DamageBesideTheTarget},
    {PoisonBullet, 1, &Trials::FramesUnder<BulletEffect::Poison>},
    {ShorterReload, 3, &Trials::Damage},
    {ExtraBarrel, 1, &Trials::Damage},
    {AttackRange, 2, &Trials::DamageOutOfRange},
    {Headshot, 3, &Trials::InstantKills},
    {Bloodthirst, 3, &Trials::HpRegainedByKills},
    {ThrowGrenade, 1, &Trials::DamageBesideTheTarget},
    {ThrowMolotov, 1, &Trials::FramesUnder<BulletEffect::Fire>},
    {ThrowKnife, 1, &Trials::DamageOfAHit},
    {Ricochet, 1, &Trials::DamageBesideTheTarget},
    {ExplodingEnemies, 5, &Trials::DamageBesideKills},
    {DiagonalBullets, 1, &Trials::DamageAtAnAngle},
    {Rage, 1, &Trials::DamageOfAHitNearDeath, 1.15f},
    {Evasion, 2, &Trials::BlowsAvoided},
    {HomingArrow, 4, &Trials::DamageOfAHit},
    {MagicalSword, 3, &Trials::DamageOfAHit},
};
// Adding an upgrade without a row for it stops the build here.
static_assert(std::size(cases) == enumCount<UpgradeType>);

class UpgradeEffects : public Trials, public testing::WithParamInterface<Case> {};

TEST_P(UpgradeEffects, ShowInAFightAndAgainAfterARestart) {
    const auto& [upgrade, levels, trial, factor] = GetParam();
    // Half the hit points are missing, which leaves Heal room to show: its factor of 1.8 means 50
    // grows to 90.
    PutProgress({.level = 2, .hp = 50});
    LaunchIntoRun();
    const float without = Measure(trial);
    const auto expectEffect = [&](const char* when) {
        const float with = Measure(trial);
        if (factor) {
            EXPECT_NEAR(with / without, *factor, 0.01f) << when;
        } else {
            // The added 0.5 matters where the figure is zero without the upgrade: then more than
            // 0.5 is needed, while 100 has to become more than 110.5.
            EXPECT_GT(with, without * 1.1f + 0.5f) << when;
        }
    };

    for (int i = 0; i < levels; ++i) Gameplay().upgradeUi->UpgradeLevelUp(upgrade);
    // Comes after the last level is taken, so that the restart has the upgrades to read back.
    Levels().UpdateCurrentProgress();
    expectEffect("when taken");
    RestartIntoRun();
    expectEffect("after a restart");
}

// Test names must be unique, so a second row for the same upgrade is refused when the tests are
// registered.
INSTANTIATE_TEST_SUITE_P(All, UpgradeEffects, testing::ValuesIn(cases),
                         [](const auto& info) { return EnumName(info.param.upgrade); });

}  // namespace
