/*
 * Pins down how guns turn time, ammunition and distance into damage. Hold equips a weapon anew, so
 * talents and tuning are set before it is called. Then a test either lets the hero fire on his own
 * and watches ammunition and state, or holds fire and calls FireTo, to look at the bullets before
 * a frame moves them. The expected damage follows from the rate: a magazine of n shots has n - 1
 * pauses and one reload, and the damage due in that time is shared among the n shots.
 */
#include "engine/render/ModelRenderer.h"
#include "game/combat/weapons/RangeTest.h"
#include "game/combat/weapons/VolleyPattern.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/progress/TalentManager.h"

namespace {

using testing::ElementsAre;
using enum WeaponType;

using Gun = RangeTest;

TEST(VolleyPattern, BarrelsLieSideBySideAndSideBulletsFanOutInPairs) {
    const auto laidOut = [](VolleyPattern pattern) {
        std::vector<std::pair<int, float>> bullets;
        for (int i = 0; i < pattern.Total(); ++i) bullets.emplace_back(pattern.BarrelOf(i), pattern.TurnOf(i));
        return bullets;
    };
    using Bullets = std::vector<std::pair<int, float>>;
    EXPECT_EQ(laidOut({2, 0}), (Bullets{{-1, 0}, {1, 0}}));
    EXPECT_EQ(laidOut({3, 0}), (Bullets{{0, 0}, {1, 0}, {-1, 0}}));
    // The side bullets come after the barrels and leave from the middle, each pair 15 degrees
    // wider than the last. The sign follows the index in the whole volley: here indexes 4 and 5
    // give 15 and -15, below 1 and 2 give -15 and 15.
    EXPECT_EQ(laidOut({4, 2}), (Bullets{{-1, 0}, {1, 0}, {-2, 0}, {2, 0}, {0, 15}, {0, -15}}));
    EXPECT_EQ(laidOut({1, 4}), (Bullets{{0, 0}, {0, -15}, {0, 15}, {0, -30}, {0, 30}}));
}

TEST_F(Gun, AMagazineAndItsReloadDeliverTheKindsDps) {
    const RangedWeapon& gun = Hold(Revolver);
    const CharActor& dummy = Dummy({0, 0, 5});
    ASSERT_TRUE(game.RunUntil(4, [&] { return gun.state == RangedWeaponState::Reload; }));
    EXPECT_EQ(gun.currentAmmo, 0);
    const float start = Time::Now();
    // Both readings of the loss are taken a second after a reload began, when the shots in flight
    // have landed, so the difference holds one magazine. The cycle, too, runs from one reload's
    // start to the next.
    RunSeconds(1);
    const float before = Loss(dummy);
    ASSERT_TRUE(game.RunUntil(1, [&] { return gun.state != RangedWeaponState::Reload; }));
    ASSERT_TRUE(game.RunUntil(4, [&] { return gun.state == RangedWeaponState::Reload; }));
    const float cycle = Time::Now() - start;
    RunSeconds(1);
    EXPECT_NEAR((Loss(dummy) - before) / cycle, 100 * RemoteConfigsLoader::GamePaceConfig().playerAttackSpeedMultiplier,
                5);
}

TEST_F(Gun, IsToppedUpAfterAPauseUnlessATargetComesFirst) {
    const RangedWeapon& gun = Hold(Scorpion);
    CharActor& first = Dummy({0, 0, 5});
    ASSERT_TRUE(RunUntilHurt(first));
    first.HandleDeath({.isFromDeletion = true});
    RunSeconds(0.9);
    EXPECT_EQ(gun.state, RangedWeaponState::Shoot);
    RunSeconds(0.3);
    EXPECT_EQ(gun.state, RangedWeaponState::Reload);

    CharActor& second = Dummy({0, 0, 5});
    ASSERT_TRUE(RunUntilHurt(second, 0.6));
    RunSeconds(1.5);
    EXPECT_LT(gun.currentAmmo, 17);
    second.HandleDeath({.isFromDeletion = true});
    RunSeconds(2.7);
    EXPECT_EQ(gun.currentAmmo, 20);
}

TEST_F(Gun, TheAmmoTalentAddsAtLeastOneShotAndKeepsTheDps) {
    RootManager::talentManager->ammoBonus = 0.1f;
    const RangedWeapon& gun = Hold(Bazooka);
    // A tenth of 4 shots is less than one, so the bonus is raised to a whole shot: 4 + 1.
    EXPECT_EQ(gun.currentAmmo, 5);
    // Five shots: 4 * 1.5 s between them and 2 s of reload make 8 s at 200 a second, so 320 each.
    // The four without the talent do (3 * 1.5 + 2) * 200 / 4 = 325.
    EXPECT_FLOAT_EQ(gun.GetAdjustedDamage(), (1.5f * 4 + 2) * 200 / 5);
    RootManager::talentManager->ammoBonus = 0.5f;
    EXPECT_EQ(Hold(AK).currentAmmo, 45);
}

// A thrown weapon leaves the hand at each throw and is back once its cooldown is over, and it never runs out.
TEST_F(Gun, AThrownWeaponIsHiddenUntilItsCooldownEndsAndNeverReloads) {
    const RangedWeapon& knife = Hold(Knife);
    const ModelRenderer& mesh = *knife.node().FindInChildren<ModelRenderer>();
    Dummy({0, 0, 5});
    const float cooldown = 0.4f / RemoteConfigsLoader::GamePaceConfig().playerAttackSpeedMultiplier;

    std::vector<float> hidden, shown;
    bool wasShown = mesh.IsEnabled();
    int leastAmmo = knife.currentAmmo;
    bool hasReloaded = false;
    // The condition returns false to the end, so this runs for the full 3 s and serves as a probe
    // of each frame.
    game.RunUntil(3, [&] {
        leastAmmo = std::min(leastAmmo, knife.currentAmmo);
        hasReloaded |= knife.state == RangedWeaponState::Reload;
        // The pairing below needs the knife to start in the hand: then hidden[i] is the throw
        // after which shown[i] brings it back.
        if (wasShown != mesh.IsEnabled()) (wasShown ? hidden : shown).push_back(Time::Now());
        wasShown = mesh.IsEnabled();
        return false;
    });
    EXPECT_EQ(leastAmmo, 1);
    EXPECT_FALSE(hasReloaded);
    ASSERT_GE(shown.size(), 3u);
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i] - hidden[i], cooldown, 0.04f) << i;
}

// The bazooka's two side shells come only with a shot fired standing still.
TEST_F(Gun, TheStandingBonusIsFiredOnlyWhileThePlayerStands) {
    HoldFire();
    RangedWeapon& gun = Hold(Bazooka, ItemQuality::Epic);
    CharActor& target = Dummy({0, 0, 8});
    const auto shellsOfAShotWhile = [&](bool isMoving) {
        Hero().actor->movement->isMoving = isMoving;
        gun.FireTo(target, false);
        // Counted before a frame passes, so no shell has hit yet. The 2.5 s after it clear the
        // world for the next count.
        const std::size_t shells = InWorld().size();
        RunSeconds(2.5);
        return shells;
    };
    EXPECT_EQ(shellsOfAShotWhile(false), 3u);
    EXPECT_EQ(shellsOfAShotWhile(true), 1u);
}

TEST_F(Gun, APiercingBulletWeakensWithEachHitAndComesBackFromThePoolAsNew) {
    HoldFire();
    RangedWeapon& gun = Hold(Hunting);
    Upgrade(UpgradeType::Penetration, 2);
    Hero().node().SetEulerAngles({});
    RunSeconds(0.5);
    // The bullet flies from the muzzle, so the dummies are lined up on its x and not on the
    // hero's.
    const float x = gun.muzzleVfx->node().Position().x;
    std::vector<CharActor*> line;
    for (const float z : {4.0f, 6.0f, 8.0f, 10.0f}) line.push_back(&Dummy({x, 0, z}));

    gun.FireTo(*line[3], false);
    const Ref<Bullet> bullet = InWorld().at(0);
    RunSeconds(0.5);
    // Two levels let the bullet go through two enemies and end in the third. Each hit leaves 0.8
    // of the damage: 103, 82.4, 65.92, and nothing for the fourth.
    const float expected[] = {103, 103 * 0.8f, 103 * 0.64f, 0};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Loss(*line[i]), expected[i], 0.01f) << i;

    gun.FireTo(*line[3], false);
    EXPECT_THAT(InWorld(), ElementsAre(bullet));
    RunSeconds(0.5);
    // A second full 103: the reused bullet has its damage back and no memory of having hit this
    // dummy.
    EXPECT_NEAR(Loss(*line[0]), 2 * 103, 0.01f);
}

TEST_F(Gun, ARicochetWeakensByHitAndByBounce) {
    HoldFire();
    RangedWeapon& gun = Hold(Hunting);
    Upgrade(UpgradeType::Ricochet);
    CharActor& first = Dummy({0, 0, 5});
    const CharActor& second = Dummy({4, 0, 6});
    const CharActor& third = Dummy({5, 0, 11});
    gun.FireTo(first, false);
    RunSeconds(1);
    // 0.56 is 0.8 for the hit times 0.7 for the bounce, and both apply again at the next: 57.68,
    // then about 32.3.
    EXPECT_NEAR(Loss(second), 103 * 0.56f, 0.01f);
    EXPECT_NEAR(Loss(third), 103 * 0.56f * 0.56f, 0.01f);
    EXPECT_THAT(InWorld(), testing::IsEmpty());
}

TEST_F(Gun, SplitBulletsHitOthersButNotTheOneTheyCameFrom) {
    HoldFire();
    RangedWeapon& gun = Hold(Hunting);
    CharActor& first = Dummy({0, 0, 5});
    gun.FireTo(first, false);
    InWorld().at(0)->circularEjectingBulletCount = 4;
    ASSERT_TRUE(RunUntilHurt(first));
    const auto splits = InWorld();
    ASSERT_EQ(splits.size(), 4u);
    // Put in the way of a split bullet only after the split, so the first bullet cannot have hurt
    // it.
    const CharActor& beside = Dummy(Flat(splits[1]->node().Position()) + axis::right * 6.0f);
    RunSeconds(2.1);
    EXPECT_NEAR(Loss(first), 103, 0.01f);
    EXPECT_NEAR(Loss(beside), 103 * 0.8f, 0.01f);
    EXPECT_THAT(InWorld(), testing::IsEmpty());
}

// Level shots go on to whoever stands behind, however tall or short the target; a barrel is shot where it is.
TEST_F(Gun, ThePlayersShotsFlyLevelWithTheMuzzleButDipToABarrel) {
    HoldFire();
    RangedWeapon& gun = Hold(Hunting);
    const auto shotAt = [&](CharActor& target) {
        gun.FireTo(target, false);
        return InWorld().back()->node().Forward();
    };
    CharActor& zombie = Dummy({0, 0, 5}, "ZombieEnemy1");
    const float muzzleHeight = gun.muzzleVfx->node().Position().y;
    // Without this gap a shot aimed at the center would look level as well.
    ASSERT_GT(std::abs(zombie.centerPosition->Position().y - muzzleHeight), 0.3f);
    EXPECT_NEAR(shotAt(zombie).y, 0, 0.001f);

    CharActor& barrel = Gameplay().Spawn("ExplosiveBarrel", {1, 0, 6}).Get<CharActor>();
    RunFrames(2);
    const Vec3 toCenter = Normalized(barrel.centerPosition->Position() - gun.muzzleVfx->node().Position());
    ASSERT_LT(toCenter.y, -0.1f);
    EXPECT_NEAR(shotAt(barrel).y, toCenter.y, 0.001f);
}

TEST_F(Gun, SpecialEffectsComeWithTheirShotAndAtMostOnceASecond) {
    const RangedWeapon& gun = Hold(HM47, ItemQuality::Legendary);
    Dummy({0, 0, 8});
    std::vector<std::pair<int, SpecialBulletEffect>> specials;
    for (int shot = 1; shot <= 10; ++shot) {
        ASSERT_TRUE(game.RunUntil(1, [&] { return gun.currentAmmo == 20 - shot; }));
        // The newest bullet is last, and it belongs to the shot just counted. An ordinary shot has
        // an empty list and leaves no entry.
        for (const auto effect : InWorld().back()->specialBulletEffects) specials.emplace_back(shot, effect);
    }
    EXPECT_THAT(specials, ElementsAre(std::pair(5, SpecialBulletEffect::HM47Explosion_FireSetting),
                                      std::pair(10, SpecialBulletEffect::HM47Explosion)));
}

TEST_F(Gun, TheLastShotOfAMagazineBringsTheBigShellOrTheCrossfire) {
    HoldFire();
    Dummy({0, 0, 8});
    // Dummy runs a frame, so the hero is let loose only after it; the shot that matters is then
    // the one set up with a single round.
    HoldFire(false);
    const auto lastShotOf = [&](WeaponType type, ItemQuality quality) {
        RangedWeapon& gun = Hold(type, quality);
        gun.currentAmmo = 1;
        gun.currentTarget = Gameplay().enemies.at(0);
        EXPECT_TRUE(game.RunUntil(2, [&] { return gun.currentAmmo == 0; }));
        return InWorld();
    };

    const auto shells = lastShotOf(Bazooka, ItemQuality::Rare);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_NEAR(Length(shells[0]->rigidbody->Velocity()), 9, 0.01f);
    RunSeconds(1);

    // One bolt and two for standing still, then the seven of the first burst.
    const auto bolts = lastShotOf(XBow, ItemQuality::Unique);
    ASSERT_EQ(bolts.size(), 10u);
    EXPECT_EQ(bolts.front()->hp, 1);
    EXPECT_EQ(bolts.back()->hp, 11);
    EXPECT_NEAR(bolts[2]->damage, 271.25f / 3, 0.01f);
}

// Buckshot is strongest close up and weakest far off, within its bounds; its first pellet flies true, the rest stray.
TEST_F(Gun, AShotgunsPelletsWeakenWithDistanceWithinBounds) {
    // 3 over the distance, held between 0.4 and 1.2.
    const auto powerAt = [](float distance) { return std::clamp(3 / distance, 0.4f, 1.2f); };
    constexpr float shotgunDamage = (1 * 3 + 1.25f) * 100 / 4;
    HoldFire();
    RangedWeapon& gun = Hold(Shotgun);
    // Off to the side and behind, out of the line of fire: targetAttackPos decides where the shots
    // go.
    CharActor& target = Dummy({5, 0, -5});
    Hero().node().SetEulerAngles({});
    RunSeconds(0.5);
    for (const float distance : {1.0f, 6.0f, 10.0f}) {
        SCOPED_TRACE(fmt::format("at {}", distance));
        const Vec3 muzzle = gun.muzzleVfx->node().Position();
        const Vec3 from = gun.node().Position();
        // The player's shots fly level with the muzzle, and the distance is the gun's own.
        gun.targetAttackPos = WithY(from + axis::forward * distance, muzzle.y);
        // About 1.2 at 1, where 3 is cut down, 0.5 at 6, and 0.4 at 10, where 0.3 is raised.
        const float power = powerAt(Distance(from, *gun.targetAttackPos));
        gun.FireTo(target, false);

        const auto pellets = InWorld();
        ASSERT_EQ(pellets.size(), 6u);
        EXPECT_NEAR(pellets[0]->damage, shotgunDamage * power, 0.01f);
        EXPECT_LT(Angle(pellets[0]->node().Forward(), *gun.targetAttackPos - muzzle), 0.1f);
        for (const Ref<Bullet>& pellet : pellets) {
            EXPECT_NEAR(pellet->knockbackMultiplier, std::min(0.5f, power / 2.5f), 0.001f);
            EXPECT_LE(Angle(pellet->node().Forward(), pellets[0]->node().Forward()), 20.01f);
        }
        for (std::size_t i = 1; i < pellets.size(); ++i)
            EXPECT_NEAR(pellets[i]->damage, shotgunDamage * power * 0.2f, 0.01f) << i;
        gun.targetAttackPos.reset();
        RunSeconds(2.5);
    }
}

// The tuning is set apart from 1 to show which of its values a hired soldier's shot follows.
class TunedGun : public RangeTest {
protected:
    void SetUp() override {
        // The base launches into the run, so the tuning has to be in place before it.
        Configure(R"({"BalanceConfig": {"HealthMultiplier": 2, "NonTutorialChapterHealthMultiplier": 1.5,
                                        "playerSoldierStrengthMultiplier": 1.25},
                      "GamePaceConfig": {"playerSoldierStrengthMultiplier": 0.8}})");
        RangeTest::SetUp();
    }
};

// A bandit's shot grows with its chapter's strength; a hired soldier's grows more, and also with the enemies' hit
// points in the wave, the tuning of soldiers and, after the first chapter, that of health there.
TEST_F(TunedGun, ASoldiersShotKeepsUpWithTheEnemiesThatABanditsDoesNot) {
    constexpr float chapterStrAdder = 2;
    // 17 shots, 16 pauses of 0.25 s and 1.5 s of reload: 5.5 s * 100 / 17 is about 32.35.
    constexpr float glockShot = (0.25f * 16 + 1.5f) * 100 / 17;
    constexpr float strength = chapterStrAdder * 0.15f;
    const auto shotOf = [&](CharActor& owner) {
        owner.enemy->chapterStrAdder = chapterStrAdder;
        owner.equipment->EquipItem(Glock);
        auto& gun = owner.equipment->rightHandWeapon->node().Get<RangedWeapon>();
        gun.qualityAndLevelDmgMultiplier = 1;
        return gun.GetAdjustedDamage();
    };
    CharActor& bandit = Dummy({-3, 0, 7}, "RangedEnemy");
    CharActor& soldier = Dummy({3, 0, 7}, "RangedEnemy");
    soldier.enemy->isPet = true;
    Waves().enemyProgressHpMultiplier = 1.5f;
    // The wave's growth and its share, and the soldiers' tuning in both records.
    constexpr float soldierGrowth = 1.5f * 0.8f * 0.8f * 1.25f;

    ASSERT_EQ(Levels().currentChapter, 1);
    // strength is 2 * 0.15 = 0.3, so the factor is 0.7 * 0.3 + 0.2 = 0.41 and the shot about
    // 13.26. The soldier's factor is 0.47, times the growth of 1.2 and the health tuning of 2,
    // which makes about 36.49, and in the second chapter 1.5 times that, about 54.74.
    EXPECT_NEAR(shotOf(bandit), glockShot * (0.7f * strength + 0.2f), 0.001f);
    EXPECT_NEAR(shotOf(soldier), glockShot * (0.9f * strength + 0.2f) * soldierGrowth * 2, 0.001f);
    Levels().currentChapter = 2;
    EXPECT_NEAR(shotOf(bandit), glockShot * (0.7f * strength + 0.2f), 0.001f);
    EXPECT_NEAR(shotOf(soldier), glockShot * (0.9f * strength + 0.2f) * soldierGrowth * 2 * 1.5f, 0.001f);
}

// Out of play, under a popup or while its owner lies dead, the gun neither fires nor starts a reload, but a reload
// that was under way still runs out.
TEST_F(Gun, OutOfPlayItHoldsMidBurstButAReloadUnderWayRunsOut) {
    const RangedWeapon& gun = Hold(Revolver);
    const CharActor& dummy = Dummy({0, 0, 5});
    ASSERT_TRUE(RunUntilHurt(dummy));
    const int left = gun.currentAmmo;
    Gameplay().gameState = GameState::LevelMenu;
    RunSeconds(3);
    EXPECT_EQ(gun.currentAmmo, left);
    EXPECT_EQ(gun.state, RangedWeaponState::Shoot);
    Gameplay().gameState = GameState::InGame;

    ASSERT_TRUE(game.RunUntil(4, [&] { return gun.state == RangedWeaponState::Reload; }));
    // Death comes just as the reload has started; it still ends in a full magazine of 6, while the
    // game is in DeadStage.
    Hero().actor->HandleDeath();
    EXPECT_TRUE(game.RunUntil(3, [&] { return gun.state == RangedWeaponState::Idle; }));
    EXPECT_EQ(gun.currentAmmo, 6);
    EXPECT_EQ(Gameplay().gameState, GameState::DeadStage);
    Gameplay().Revive();
    EXPECT_TRUE(RunUntilHurt(dummy, 1));
}

}  // namespace
