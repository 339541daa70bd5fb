#include "content/ui/Messages.h"
#include "engine/anim/AimConstraint.h"
#include "game/combat/weapons/RangeTest.h"
#include "game/ui/GUIManager.h"
#include "game/ui/popups/PopUpController.h"

namespace {

using enum WeaponType;

struct Attack {
    WeaponType weapon;
    /// Of one attack, with all of its bullets and both hands.
    float damage;
    float distance = 5;
};

/// At close range, where every pellet hits.
constexpr float Buckshot(float damage, int pellets) {
    return damage * 1.2f * (1 + 0.2f * static_cast<float>(pellets - 1));
}

constexpr Attack attacks[] = {
    {M4, 17.7f},
    {Glock, 32.353f},
    {Bat, 100, 1.4f},
    {Axe, 100, 1.4f},
    // A knife takes its damage from the upgrade that throws it, so a held one does the least that a hit can.
    {Knife, 1},
    {Molotov, 150},
    {Grenade, 150},
    {AK, 19.333f},
    {Crossbow, 138.333f},
    {Hunting, 103},
    {M1, 83},
    {M19, 40.294f},
    {MP5, 13},
    {R87, Buckshot(59.375f, 5), 3},
    {Revolver, 54.167f},
    {Shotgun, Buckshot(106.25f, 6), 3},
    {Famas, 16.12f},
    {GoldenAK, 16.167f},
    {GoldenEagle, 45},
    {ZombieHand, 20, 1.4f},
    {Scorpion, 50.25f},
    {HM47, 48.9f},
    {Awp, 300, 10},
    {DualSmg, 44.107f},
    {Bazooka, 325},
    {ShotgunNew, Buckshot(129.375f, 5), 3},
    {DualVolt, 43.333f},
    {ShatterStrike, Buckshot(197.5f, 6), 3},
    {XBow, 271.25f},
    {DualBlaster, 74.219f},
    {DragonBreath, 97.125f},
    {Sawtooth, 182 * 1.5f},
    {Oblivion, 537.5f},
};
static_assert(std::size(attacks) == enumCount<WeaponType>);

class Arsenal : public RangeTest, public testing::WithParamInterface<Attack> {};

TEST_P(Arsenal, HitsWithItsDamageAndKills) {
    const Attack attack = GetParam();
    Hold<Weapon>(attack.weapon);
    const Ref<CharActor> dummy = Dummy(HeadingDirection(70) * attack.distance);
    dummy->burnDamagePercentage = 0;

    ASSERT_TRUE(RunUntilHurt(*dummy));
    RunFrames(3);
    EXPECT_NEAR(Loss(*dummy), attack.damage, 0.02f);

    // Nobody lives on less than one hit point, and a hit of one never takes the last.
    dummy->hpBarController->currentHp = std::max(1.0f, attack.damage * 0.9f);
    EXPECT_EQ(game.RunUntil(4, [&] { return dummy->isDead(); }), attack.weapon != Knife);
}

INSTANTIATE_TEST_SUITE_P(EveryWeapon, Arsenal, testing::ValuesIn(attacks),
                         [](const auto& info) { return EnumName(info.param.weapon); });

using Aiming = RangeTest;

TEST_F(Aiming, TheGunPointsWhereItShoots) {
    for (const WeaponType type : {Scorpion, Glock, DualSmg}) {
        for (const float heading : {0.0f, 100.0f, 215.0f}) {
            SCOPED_TRACE(fmt::format("{} at {}", EnumName(type), heading));
            const RangedWeapon& gun = Hold(type);
            Hero().node().SetEulerAngles({0, heading + 50, 0});
            CharActor& dummy = Dummy(HeadingDirection(heading) * 7.0f);
            for (int shot = 0; shot < 2; ++shot) {
                const int ammo = gun.currentAmmo;
                ASSERT_TRUE(game.RunUntil(2, [&] { return gun.currentAmmo < ammo; }));
                const Node& muzzle = gun.muzzleVfx->node();
                EXPECT_LT(Angle(muzzle.Forward(), InWorld().back()->node().Forward()), 12) << "shot " << shot;
                EXPECT_NEAR(muzzle.Position().y, 1.9f, 0.4f);
            }
            dummy.HandleDeath({.isFromDeletion = true});
            RunSeconds(2.5);
        }
    }
}

TEST_F(Aiming, AnEnemyNearerThanTheMuzzleIsHitFromEverySide) {
    for (const WeaponType type : {Scorpion, Awp, DualSmg, DragonBreath}) {
        for (const float heading : {0.0f, 120.0f}) {
            Hold(type);
            CharActor& dummy = Dummy(HeadingDirection(heading) * 0.9f);
            EXPECT_TRUE(RunUntilHurt(dummy, 2.5)) << EnumName(type) << " at " << heading;
            dummy.HandleDeath({.isFromDeletion = true});
        }
    }
}

TEST_F(Aiming, TwoGunsTakeAnEnemyEachWithoutCrossing) {
    Hold(DualSmg);
    Hero().node().SetEulerAngles({});
    CharActor& left = Dummy({-2, 0, 5});
    CharActor& right = Dummy({3, 0, 6});
    RunSeconds(2);
    EXPECT_EQ(Hero().aimController->GetTargetFor(Hand::Left).Get(), &left);
    EXPECT_EQ(Hero().aimController->GetTargetFor(Hand::Right).Get(), &right);
    EXPECT_GT(Loss(left), 0);
    EXPECT_GT(Loss(right), 0);
}

TEST_F(Aiming, AHandFiresOnlyOnceItsArmIsUpAndTheShoulderRisesLeast) {
    Hold(DualSmg);
    HoldFire();
    CharActor& dummy = Dummy({0, 0, 6});
    const AimController& aim = *Hero().aimController;
    const auto canShoot = [&] { return aim.CanShoot(Hand::Right) || aim.CanShoot(Hand::Left); };

    // Both hands take the one enemy. Each arm closes in on its weight at 10 a second, so 0.3 s is not enough.
    RunSeconds(0.3);
    EXPECT_FALSE(canShoot());
    RunSeconds(0.3);
    EXPECT_TRUE(aim.CanShoot(Hand::Right) && aim.CanShoot(Hand::Left));
    // The waist follows at 4 a second, to a fifth of the two arms' weights.
    RunSeconds(1.5);
    for (const auto* chain : {&aim.rightHandIKs, &aim.leftHandIKs}) {
        EXPECT_NEAR(chain->at(0)->weight, 0.35f, 0.001f);
        EXPECT_GT(chain->at(1)->weight, 0.99f);
    }
    EXPECT_NEAR(aim.waistIK->weight, 0.4f, 0.01f);

    dummy.HandleDeath({.isFromDeletion = true});
    RunFrames(2);
    EXPECT_FALSE(canShoot());
    EXPECT_LT(aim.rightHandIKs[0]->weight, 0.35f);

    Hold(Scorpion);
    EXPECT_EQ(aim.rightHandIKs[1]->weight, 0);
    EXPECT_EQ(aim.waistIK->weight, 0);
}

// A hand without a target rests one step ahead and one to its side, with its arm down. Walking without the ability to
// shoot on the move takes both arms down, so neither gun fires; with it, they come up again as the player walks on.
TEST_F(Aiming, AnArmRestsWithoutATargetAndFallsOnTheMoveUnlessThePlayerMayShootThere) {
    Hold(DualSmg);
    Hero().node().SetEulerAngles({});
    const AimController& aim = *Hero().aimController;
    const auto eitherReady = [&] { return aim.CanShoot(Hand::Right) || aim.CanShoot(Hand::Left); };
    const auto bothReady = [&] { return aim.CanShoot(Hand::Right) && aim.CanShoot(Hand::Left); };
    RunSeconds(1);
    const Vec3 me = Hero().node().Position();
    EXPECT_NEAR(Distance(aim.rightTargeter->Position(), me + Vec3(1, 0, 1)), 0, 0.01f);
    EXPECT_NEAR(Distance(aim.leftTargeter->Position(), me + Vec3(-1, 0, 1)), 0, 0.01f);
    EXPECT_FALSE(eitherReady());

    Dummy({0, 0, 6});
    RunSeconds(1);
    ASSERT_TRUE(bothReady());

    ActorStats& stats = Hero().actor->stats;
    stats.RemoveActorAbility(ActorAbilityType::AttackWhileMove);
    game.Send(StickEvent{1, 0});
    RunSeconds(0.5);
    ASSERT_TRUE(Hero().movement->isMoving);
    EXPECT_FALSE(eitherReady());
    for (const auto* chain : {&aim.rightHandIKs, &aim.leftHandIKs}) EXPECT_LT(chain->at(1)->weight, 0.01f);

    stats.AddActorAbility(ActorAbilityType::AttackWhileMove);
    game.Send(StickEvent{-1, 0});
    RunSeconds(0.5);
    ASSERT_TRUE(Hero().movement->isMoving);
    EXPECT_TRUE(bothReady());
}

// An offer holds the run while it is open. The hands let go of their targets, but their arms stay up, so that both
// guns fire again on the frame after it closes rather than a few tenths of a second later.
TEST_F(Aiming, TwoGunsFireAgainAtOnceAfterAPopupHeldTheRun) {
    Hold(DualSmg);
    HoldFire();
    Dummy({0, 0, 6});
    const AimController& aim = *Hero().aimController;
    const auto bothReady = [&] { return aim.CanShoot(Hand::Right) && aim.CanShoot(Hand::Left); };
    RunSeconds(1);
    ASSERT_TRUE(bothReady());

    const Ref offer = Gui().Open(Template("Offer", BuildOfferPopup))->Get<PopUpController>();
    RunSeconds(0.5);
    ASSERT_EQ(Gameplay().gameState, GameState::LevelMenu);
    EXPECT_FALSE(aim.GetTargetFor(Hand::Right) || aim.GetTargetFor(Hand::Left));
    EXPECT_TRUE(bothReady());

    offer->ClosePopUp();
    RunFrames(1);
    EXPECT_EQ(Gameplay().gameState, GameState::InGame);
    EXPECT_TRUE(bothReady());
    EXPECT_TRUE(aim.GetTargetFor(Hand::Right) && aim.GetTargetFor(Hand::Left));
}

}  // namespace
