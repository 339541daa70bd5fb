/*
 * Plays special weapons in a running game and judges them mostly by what the targets lose: bat
 * swings, enemy blows, a flame, a void that swallows, and thrown weapons. SpecialWeapons is
 * another name for the RangeTest fixture, so these tests form a suite of their own, and EnemyBlows
 * adds a configuration to it. A test arms someone, places dummies, runs the game for a stretch and
 * reads the losses. Losses add up during a test, so later checks expect totals or subtract an
 * earlier reading. Timings are pinned by one check shortly before the expected moment and one
 * shortly after.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/sprites/TrailRenderer.h"
#include "game/combat/ActorDetector.h"
#include "game/combat/DangerZoneController.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangeTest.h"
#include "game/combat/weapons/WeaponDragonBreath.h"
#include "game/run/loot/GroundInteractableController.h"
#include "game/ui/GUIManager.h"

namespace {

using testing::IsEmpty;

using SpecialWeapons = RangeTest;

TEST_F(SpecialWeapons, ASwingLandsAfterHalfASecondOnTheTargetAndOnOneMorePerPenetration) {
    const auto& bat = Hold<MeleeWeapon>(WeaponType::Bat);
    const CharActor& target = Dummy({0, 0, 1.2f});
    const CharActor& other = Dummy({0.3f, 0, 2.2f});
    // The clock of this test starts here, at the beginning of the swing, because the time until
    // the bat first swings is not what is measured.
    ASSERT_TRUE(game.RunUntil(1, [&] { return bat.state == MeleeWeaponState::Hit; }));
    RunSeconds(0.4);
    EXPECT_EQ(Loss(target), 0);
    // The checks at 0.4 s and 0.6 s enclose the blow at half a second. The other dummy is unhurt,
    // since without the upgrade a swing hits one target.
    RunSeconds(0.2);
    EXPECT_EQ(Loss(target), 100);
    EXPECT_EQ(Loss(other), 0);

    Upgrade(UpgradeType::Penetration);
    // This reaches 1.65 s after the first swing began. Exactly one more blow must have landed by
    // then: the target's total goes from 100 to 200, and the other dummy, now reached by the
    // penetration, loses its first 100.
    RunSeconds(1.05);
    EXPECT_EQ(Loss(target), 200);
    EXPECT_EQ(Loss(other), 100);
}

// A faster swing lands sooner but is re-armed no sooner than half a second after it began; frost slows the re-arming
// and not the swing.
TEST_F(SpecialWeapons, ASwingIsReArmedAfterItsCooldownButNoSoonerThanHalfASecond) {
    const auto& bat = Hold<MeleeWeapon>(WeaponType::Bat);
    Hero().actor->stats.AddStat(StatType::AttackSpeed, 0.8f);
    const CharActor& target = Dummy({0, 0, 1.2f});
    ASSERT_TRUE(game.RunUntil(1, [&] { return bat.state == MeleeWeaponState::Hit; }));
    // The cooldown's factor stops at 0.25: the first blow lands at 0.25 s, the second at 0.75 s.
    RunSeconds(0.2);
    EXPECT_EQ(Loss(target), 0);
    RunSeconds(0.1);
    EXPECT_EQ(Loss(target), 100);
    // At 0.7 s the total must still be one blow. If re-arming were as fast as the swing, the
    // second blow would have landed at 0.25 + 0.25 = 0.5 s.
    RunSeconds(0.4);
    EXPECT_EQ(Loss(target), 100);
    RunSeconds(0.1);
    EXPECT_EQ(Loss(target), 200);

    HoldFire();
    // The hero is the one being hit from here on, and takes several blows, so his health is raised
    // to that of a dummy.
    HeroBar().SetMaxHp(dummyHp);
    CharActor& zombie = Dummy({0, 0, -1.2f}, "ZombieEnemy1");
    // The frost has to last through the rest of the test, which takes at most 1.5 + 0.6 + 1.9 +
    // 0.2 = 4.2 s.
    zombie.frostTime = 10;
    zombie.AffectedByFrost();
    // Past the swing that it may have begun as it came.
    RunSeconds(1.5);
    // The zombie may already have struck during the wait, so the blows below are counted from this
    // reading and not from zero.
    const float before = Loss(*Hero().actor);
    Weapon& hand = *zombie.enemy->Weapon();
    hand.currentTarget = Hero().actor;
    hand.SetEnabled(true);
    // Its cooldown of 1 s at half speed re-arms it after 2 s; each blow lands half a second after its start.
    ASSERT_TRUE(RunUntilHurt(*Hero().actor, 0.6));
    const float blow = Loss(*Hero().actor) - before;
    // Counted from the first blow, the second is still to come at 1.9 s and has landed at 2.1 s,
    // which encloses the 2 s of the slowed re-arming.
    RunSeconds(1.9);
    EXPECT_EQ(Loss(*Hero().actor) - before, blow);
    RunSeconds(0.2);
    EXPECT_EQ(Loss(*Hero().actor) - before, 2 * blow);
}

// The balance's damage factor is set apart from 1 to show whom it concerns.
class EnemyBlows : public RangeTest {
protected:
    void SetUp() override {
        // The configuration comes before the base set-up, so that the factor is in place by the
        // time that runs.
        Configure(R"({"BalanceConfig": {"DamageMultiplier": 2}})");
        RangeTest::SetUp();
    }
};

TEST_F(EnemyBlows, GrowWithTheChapterAndTheBalanceAndDoubleForABoss) {
    struct Case {
        std::string_view name;
        bool isInGameBoss;
        // The expected loss from one blow. The rows come to 20 x 1.05 x 2 = 42 for the zombie,
        // twice that, 84, for it as a boss, and 100 x 0.5 x 0.5 = 25 for the armed enemy, whose
        // row leaves out the balance's factor of 2.
        float damage;
    };
    // A chapter strength of 2 adds 2 x 0.15 to the base of a bare hand (0.75) or of a weapon (0.2, on half the blow).
    const Case cases[] = {
        {"ZombieEnemy1", false, 20 * (0.3f + 0.75f) * 2},
        {"ZombieEnemy1", true, 20 * 2 * (0.3f + 0.75f) * 2},
        {"MeleeEnemy", false, 100 * 0.5f * (0.3f + 0.2f)},
    };
    HoldFire();
    HeroBar().SetMaxHp(dummyHp);
    for (const Case& one : cases) {
        SCOPED_TRACE(std::string(one.name) + (one.isInGameBoss ? " as a boss" : ""));
        CharActor& foe = Dummy({0, 0, 1.2f}, one.name);
        foe.enemy->chapterStrAdder = 2;
        foe.enemy->isInGameBoss = one.isInGameBoss;
        Weapon& weapon = *foe.enemy->Weapon();
        // A multiplier of 1 keeps the weapon's quality and level out of the expected figure.
        weapon.qualityAndLevelDmgMultiplier = 1;
        weapon.currentTarget = Hero().actor;
        weapon.SetEnabled(true);

        const float before = Loss(*Hero().actor);
        // The run stops at the first loss, so the difference below is a single blow.
        ASSERT_TRUE(RunUntilHurt(*Hero().actor, 1));
        EXPECT_NEAR(Loss(*Hero().actor) - before, one.damage, 0.01f);
        // The foe has to be gone before the next case, or its further blows would be added to
        // those of the next one.
        foe.HandleDeath({.isFromDeletion = true});
        RunFrames(2);
    }
}

TEST_F(SpecialWeapons, TheFlameBurnsEveryoneInFrontAndNobodyElse) {
    Hold(WeaponType::DragonBreath);
    const CharActor& near = Dummy({0, 0, 3});
    // This dummy stands almost straight behind the near one, so its loss shows that the flame does
    // not end at the first body it meets.
    const CharActor& far = Dummy({0.3f, 0, 5.5f});
    const CharActor& behind = Dummy({0, 0, -4});
    RunSeconds(1);
    EXPECT_TRUE(near.HasEffect(BulletEffect::Fire));
    EXPECT_GT(Loss(far), 97);
    EXPECT_EQ(Loss(behind), 0);
    EXPECT_EQ(Loss(*Hero().actor), 0);
}

// A longer reach, from the upgrade or on a boss level, where every weapon reaches 1.8 times as far, also lengthens the
// flame, which would otherwise roar at a target that it cannot touch.
TEST_F(SpecialWeapons, TheFlameBurnsAsFarAsItsWielderAims) {
    Hold(WeaponType::DragonBreath);
    Hero().actor->stats.AddStat(StatType::AttackRange, 0.5f);
    // The dummy stands 3 units farther off than the far one in the test above, and must lose as
    // much within the same second.
    const CharActor& far = Dummy({0, 0, 8.5f});
    RunSeconds(1);
    EXPECT_GT(Loss(far), 97);
}

TEST_F(SpecialWeapons, TheFlameIsOutInAPauseDuringAReloadAndAfterADeath) {
    auto& gun = Hold<WeaponDragonBreath>(WeaponType::DragonBreath);
    Dummy({0, 0, 3});
    // Two frames pass before the sound is read, so that the gun can react to what the test has
    // just changed. As a condition for RunUntil it therefore moves the game on as well.
    const auto roars = [&] {
        RunFrames(2);
        return gun.audioSource->IsPlaying();
    };
    ASSERT_TRUE(game.RunUntil(1, roars));
    GameplayManager::PauseGame(true);
    EXPECT_FALSE(roars());
    GameplayManager::PauseGame(false);
    EXPECT_TRUE(roars());

    // An empty magazine forces a reload: the roar must stop at once and return by itself within 2
    // s.
    gun.currentAmmo = 0;
    EXPECT_FALSE(roars());
    ASSERT_TRUE(game.RunUntil(2, roars));

    Hero().actor->HandleDeath();
    EXPECT_FALSE(roars());
}

TEST_F(SpecialWeapons, AFlameLitWhileSoundsAreOffStaysSilentUntilItIsLitAgain) {
    auto& gun = Hold<WeaponDragonBreath>(WeaponType::DragonBreath);
    const CharActor& target = Dummy({0, 0, 3});
    RootManager::uiManager->options.sfxOn = false;
    // The target's loss proves that the flame is burning, so the silence checked next comes from
    // the option and not from a gun that has yet to fire.
    ASSERT_TRUE(RunUntilHurt(target, 1));
    EXPECT_FALSE(gun.audioSource->IsPlaying());

    RootManager::uiManager->options.sfxOn = true;
    RunSeconds(0.5);
    // The gun is still shooting, so the sound stays off although the flame is lit and sounds are
    // allowed again.
    EXPECT_EQ(gun.state, RangedWeaponState::Shoot);
    EXPECT_FALSE(gun.audioSource->IsPlaying());

    // The reload puts the flame out. When it is lit again, the option is on and the sound must
    // start.
    gun.currentAmmo = 0;
    EXPECT_TRUE(game.RunUntil(3, [&] { return gun.audioSource->IsPlaying(); }));
}

TEST_F(SpecialWeapons, AVoidOfTheSecondLevelSwallowsThree) {
    HoldFire();
    RangedWeapon& gun = Hold(WeaponType::Oblivion, ItemQuality::Legendary);
    // The references are tested before use, because a swallowed actor may be destroyed while the
    // test still holds its entry.
    std::vector<Ref<CharActor>> crowd;
    for (const float x : {0.0f, -1.0f, 1.0f, -2.0f, 2.0f}) crowd.emplace_back(Dummy({x, 0, 7}));
    for (const auto& actor : crowd) actor->enemy->pathfinder->SetEnabled(true);
    // With four rounds left, the next shot is the one that opens the void.
    gun.currentAmmo = 4;
    gun.FireTo(*crowd[0], false);
    const auto living = [&] { return std::ranges::count_if(crowd, [](auto& it) { return it && !it->isDead(); }); };
    RunSeconds(1.2);
    // At 1.2 s all five are still alive; by 3.7 s three have been swallowed and the void itself
    // has left the world.
    EXPECT_EQ(living(), 5);
    RunSeconds(2.5);
    EXPECT_EQ(living(), 2);
    EXPECT_THAT(InWorld<ActorDetector>(), IsEmpty());
}

// The void opens on the one in the middle; the four beside it show whether it pulls and swallows.
TEST_F(SpecialWeapons, AVoidOfTheFirstLevelOnlyPullsAndNoVoidTouchesBossesOrActsUnderAPopup) {
    struct Case {
        std::string_view name;
        ItemQuality quality;
        bool areBosses;
        bool isHeld;
        bool pulls;
        // How many of the five die. Beside bosses it is 1, because the one in the middle is an
        // ordinary foe.
        int swallowed;
    };
    const Case cases[] = {
        {"a first-level void", ItemQuality::Epic, false, false, true, 0},
        {"bosses beside it", ItemQuality::Legendary, true, false, false, 1},
        {"a popup open", ItemQuality::Legendary, false, true, false, 0},
    };
    HoldFire();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        RangedWeapon& gun = Hold(WeaponType::Oblivion, one.quality);
        constexpr float spots[] = {0, -1, 1, -2, 2};
        std::vector<Ref<CharActor>> crowd;
        for (const float x : spots) crowd.emplace_back(Dummy({x, 0, 7}));
        for (const auto& actor : crowd) actor->enemy->pathfinder->SetEnabled(true);
        if (one.areBosses) {
            // Each of the three boss flags appears on its own on some neighbour, so each must be
            // enough to keep the void off.
            crowd[1]->enemy->isBoss = crowd[2]->enemy->isInGameBoss = true;
            crowd[3]->enemy->isSuperParagon = crowd[4]->enemy->isBoss = true;
        }
        gun.currentAmmo = 4;
        gun.FireTo(*crowd[0], false);
        // The popup must meet a void that is already open, not a shot still in flight.
        ASSERT_TRUE(game.RunUntil(0.5, [] { return !InWorld<ActorDetector>().empty(); }));
        if (one.isHeld) Gameplay().gameState = GameState::LevelMenu;
        RunSeconds(1.5);
        // Play resumes so that a void held by the popup can run its course before the next case.
        Gameplay().gameState = GameState::InGame;

        const auto swallowed = std::ranges::count_if(crowd, [](auto& actor) { return actor->isDead(); });
        EXPECT_EQ(swallowed, one.swallowed);
        for (int i = 1; i < 5; ++i) {
            // How much nearer the actor has come to the middle: from x = -2 to -1.2 is a gain of
            // 0.8, which counts as pulled, being over 0.5.
            const float gain = std::abs(spots[i]) - std::abs(crowd[i]->node().Position().x);
            EXPECT_EQ(gain > 0.5f, one.pulls) << i;
        }
        // A void left over from this case would satisfy the wait for the next one at once.
        ASSERT_TRUE(game.RunUntil(3, [] { return InWorld<ActorDetector>().empty(); }));
        for (const auto& actor : crowd) Destroy(actor->node());
        RunFrames(2);
    }
}

TEST_F(SpecialWeapons, ABanditsBottleIsAnnouncedAndHurtsOnlyThePlayerEvenWhenTheBanditIsGone) {
    HoldFire();
    CharActor& bandit = Dummy({0, 0, 7}, "RangedEnemy");
    const CharActor& zombie = Dummy({2.6f, 0, 0});
    bandit.enemy->chapterStrAdder = 2;
    bandit.equipment->EquipItem(WeaponType::Molotov);
    bandit.equipment->rightHandWeapon->node().Get<RangedWeapon>().ThrowTo(*Hero().actor);
    // The thrower disappears while the bottle is in the air, so its damage must not depend on him
    // still being there.
    Destroy(bandit.node());
    RunSeconds(1);
    EXPECT_EQ(InWorld<DangerZoneController>().size(), 1u);

    // The bottle lands between 1 s and 1.2 s after the throw. The loss is 150 x (0.7 x 2 x 0.15 +
    // 0.2) = 150 x 0.41 = 61.5, where the 2 is the chapter strength set above.
    ASSERT_TRUE(RunUntilHurt(*Hero().actor, 0.2));
    EXPECT_NEAR(Loss(*Hero().actor), 150 * (0.7f * 2 * 0.15f + 0.2f), 0.01f);
    RunFrames(5);
    EXPECT_TRUE(Hero().actor->HasEffect(BulletEffect::Fire));
    EXPECT_THAT(InWorld<DangerZoneController>(), IsEmpty());
    RunSeconds(2.4);
    EXPECT_EQ(Loss(zombie), 0);
    EXPECT_THAT(InWorld<GroundInteractableController>(), IsEmpty());
}

// Only a weapon thrown along an arc draws a trail, red from an enemy's hand; a knife flies straight without one.
TEST_F(SpecialWeapons, OnlyAnArcedThrowLeavesATrailAndAnEnemysIsRed) {
    HoldFire();
    CharActor& bandit = Dummy({0, 0, 7}, "RangedEnemy");
    // Throws a weapon of this type and returns the trail of the thrown one, which may be null if
    // it has none.
    const auto thrownTrail = [&](WeaponType type) -> const TrailRenderer* {
        bandit.equipment->EquipItem(type);
        bandit.equipment->rightHandWeapon->node().Get<RangedWeapon>().ThrowTo(*Hero().actor);
        for (const Ref<RangedWeapon>& weapon : InWorld<RangedWeapon>()) {
            // A thrown weapon hangs directly under the world, unlike one in a hand. The type tells
            // the bottle from a knife thrown earlier.
            if (weapon->node().Parent() == Gameplay().world.Get() && weapon->weaponType() == type)
                return weapon->trailRenderer.Get();
        }
        throw std::runtime_error("nothing was thrown");
    };

    const TrailRenderer* knife = thrownTrail(WeaponType::Knife);
    EXPECT_TRUE(!knife || !knife->isEmitting);
    const TrailRenderer& bottle = *thrownTrail(WeaponType::Molotov);
    EXPECT_TRUE(bottle.isEmitting);
    EXPECT_EQ(bottle.startColor, colors::red);
    EXPECT_EQ(bottle.endColor, colors::red.WithAlpha(0.25f));
}

}  // namespace
