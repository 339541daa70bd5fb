#include "engine/audio/AudioSource.h"
#include "game/combat/ActorDetector.h"
#include "game/combat/DangerZoneController.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangeTest.h"
#include "game/combat/weapons/WeaponDragonBreath.h"
#include "game/run/loot/GroundInteractableController.h"

namespace {

using testing::IsEmpty;

using SpecialWeapons = RangeTest;

TEST_F(SpecialWeapons, ASwingLandsAfterHalfASecondOnTheTargetAndOnOneMorePerPenetration) {
    const auto& bat = Hold<MeleeWeapon>(WeaponType::Bat);
    const CharActor& target = Dummy({0, 0, 1.2f});
    const CharActor& other = Dummy({0.3f, 0, 2.2f});
    ASSERT_TRUE(game.RunUntil(1, [&] { return bat.state == MeleeWeaponState::Hit; }));
    RunSeconds(0.4);
    EXPECT_EQ(Loss(target), 0);
    RunSeconds(0.2);
    EXPECT_EQ(Loss(target), 100);
    EXPECT_EQ(Loss(other), 0);

    Upgrade(UpgradeType::Penetration);
    RunSeconds(1.05);
    EXPECT_EQ(Loss(target), 200);
    EXPECT_EQ(Loss(other), 100);
}

TEST_F(SpecialWeapons, TheFlameBurnsEveryoneInFrontAndNobodyElse) {
    Hold(WeaponType::DragonBreath);
    const CharActor& near = Dummy({0, 0, 3});
    const CharActor& far = Dummy({0.3f, 0, 5.5f});
    const CharActor& behind = Dummy({0, 0, -4});
    RunSeconds(1);
    EXPECT_TRUE(near.HasEffect(BulletEffect::Fire));
    EXPECT_GT(Loss(far), 97);
    EXPECT_EQ(Loss(behind), 0);
    EXPECT_EQ(Loss(*Hero().actor), 0);
}

TEST_F(SpecialWeapons, TheFlameIsOutInAPauseDuringAReloadAndAfterADeath) {
    auto& gun = Hold<WeaponDragonBreath>(WeaponType::DragonBreath);
    Dummy({0, 0, 3});
    const auto roars = [&] {
        RunFrames(2);
        return gun.audioSource->IsPlaying();
    };
    ASSERT_TRUE(game.RunUntil(1, roars));
    GameplayManager::PauseGame(true);
    EXPECT_FALSE(roars());
    GameplayManager::PauseGame(false);
    EXPECT_TRUE(roars());

    gun.currentAmmo = 0;
    EXPECT_FALSE(roars());
    ASSERT_TRUE(game.RunUntil(2, roars));

    Hero().actor->HandleDeath();
    EXPECT_FALSE(roars());
}

TEST_F(SpecialWeapons, AVoidOfTheSecondLevelSwallowsThree) {
    HoldFire();
    RangedWeapon& gun = Hold(WeaponType::Oblivion, ItemQuality::Legendary);
    std::vector<Ref<CharActor>> crowd;
    for (const float x : {0.0f, -1.0f, 1.0f, -2.0f, 2.0f}) crowd.emplace_back(Dummy({x, 0, 7}));
    for (const auto& actor : crowd) actor->enemy->pathfinder->SetEnabled(true);
    gun.currentAmmo = 4;
    gun.FireTo(*crowd[0], false);
    const auto living = [&] { return std::ranges::count_if(crowd, [](auto& it) { return it && !it->isDead(); }); };
    RunSeconds(1.2);
    EXPECT_EQ(living(), 5);
    RunSeconds(2.5);
    EXPECT_EQ(living(), 2);
    EXPECT_THAT(InWorld<ActorDetector>(), IsEmpty());
}

TEST_F(SpecialWeapons, ABanditsBottleIsAnnouncedAndHurtsOnlyThePlayerEvenWhenTheBanditIsGone) {
    HoldFire();
    CharActor& bandit = Dummy({0, 0, 7}, "RangedEnemy");
    const CharActor& zombie = Dummy({2.6f, 0, 0});
    bandit.enemy->chapterStrAdder = 2;
    bandit.equipment->EquipItem(WeaponType::Molotov);
    bandit.equipment->rightHandWeapon->node().Get<RangedWeapon>().ThrowTo(*Hero().actor);
    Destroy(bandit.node());
    RunSeconds(1);
    EXPECT_EQ(InWorld<DangerZoneController>().size(), 1u);

    ASSERT_TRUE(RunUntilHurt(*Hero().actor, 0.2));
    EXPECT_NEAR(Loss(*Hero().actor), 150 * (0.7f * 2 * 0.15f + 0.2f), 0.01f);
    RunFrames(5);
    EXPECT_TRUE(Hero().actor->HasEffect(BulletEffect::Fire));
    EXPECT_THAT(InWorld<DangerZoneController>(), IsEmpty());
    RunSeconds(2.4);
    EXPECT_EQ(Loss(zombie), 0);
    EXPECT_THAT(InWorld<GroundInteractableController>(), IsEmpty());
}

}  // namespace
