#include <ranges>
#include <set>

#include "ArenaTest.h"
#include "engine/anim/CatchUp.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/LineRenderer.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/progress/QuestManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/enemies/RangedEnemy.h"
#include "game/enemies/bosses/Boss.h"
#include "game/menus/BattleTab.h"
#include "game/run/loot/CoinMagnetController.h"
#include "game/ui/hud/UltimateButtonInGameController.h"

namespace {

using EnemyTest = ArenaTest;

int CountInWorld(std::string_view name) {
    return std::ranges::count(Gameplay().world->Children(), name, &Node::name);
}

/// How many of what lies in the world carry each tag.
std::map<std::string, int> CountTags() {
    std::map<std::string, int> counts;
    for (const Node* child : Gameplay().world->Children()) ++counts[child->Tag()];
    return counts;
}

TEST_F(EnemyTest, RoleDecidesHitPointsSpeedAndSize) {
    struct Case {
        std::string name;
        std::function<void(Enemy&)> role;
        float hpFactor, speed, scale;
    };
    const auto special = [](ZombieAttackType type) { return [=](Enemy& enemy) { enemy.attackType = type; }; };
    const auto elite = [](Enemy& enemy) { enemy.isParagon = true; };
    const auto plain = [](Enemy&) {};
    const Case cases[] = {
        {"ZombieEnemy1", plain, 1, 3.6f, 1},
        {"Wolf1", elite, 1.2f, 5.4f, 1},
        {"Wolf1", [](Enemy& enemy) { enemy.isParagon = enemy.isSuperParagon = true; }, 1.2f * 7, 5.4f, 2},
        {"ZombieEnemy1", special(ZombieAttackType::Rush), 4.5f, 5.5f, 1.25f},
        {"ZombieEnemy1", special(ZombieAttackType::Ranged), 4, 3.6f, 1.25f},
        {"ZombieEnemy1", special(ZombieAttackType::Explode), 5, 3.6f, 1.5f},
        {"MeleeEnemy", plain, 5, 5.4f, 1},
        {"RangedEnemy", elite, 1.2f * 5, 5.5f, 1},
        {"Behemoth", plain, 70 * 0.8f, 4.8f, 1},
        {"Behemoth", [](Enemy& enemy) { enemy.isMinion = true; }, 3, 4.8f, 1},
    };
    Levels().currentLevel = 5;
    // Halfway through the first chapter: 1 + 5 x (1 - cos 45 degrees).
    const float zombieHp = 60 * Gameplay().EnemyChapterHpMultiplier() * 2.46447f;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name + " x " + std::to_string(one.hpFactor));
        Enemy& enemy = SpawnEnemy(one.name, {0, 0, 20});
        one.role(enemy);
        RunFrames(1);
        EXPECT_NEAR(enemy.actor->hpBarController->currentHp, zombieHp * one.hpFactor, 0.1f);
        EXPECT_FLOAT_EQ(enemy.movement->moveSpeed, one.speed);
        EXPECT_FLOAT_EQ(enemy.node().LocalScale().x, one.scale);
    }
}

TEST_F(EnemyTest, AnEliteToughensFromTheTenthWaveAndASoldierHasAtLeastAHundred) {
    for (const auto [level, eliteFactor] : {std::pair{9, 1.2f}, {10, 1.35f}}) {
        SCOPED_TRACE(level);
        Levels().currentLevel = level;
        Enemy& plain = SpawnEnemy("ZombieEnemy1", {-3, 0, 20});
        Enemy& elite = SpawnEnemy("ZombieEnemy1", {3, 0, 20});
        elite.isParagon = true;
        RunFrames(1);
        EXPECT_NEAR(elite.maxHp / plain.maxHp, eliteFactor, 1e-4f);
    }

    HeroBar().SetMaxHp(80);
    Enemy& soldier = SpawnEnemy("RangedEnemy", {0, 0, -20});
    soldier.isPet = true;
    RunFrames(1);
    EXPECT_EQ(soldier.maxHp, 100);
}

TEST_F(EnemyTest, EveryWalkerComesStrikesAndLeavesNothingBehind) {
    std::vector<std::string> names{"MeleeEnemy", "RangedEnemy"};
    for (const auto& [name, source] : Gameplay().enemyPrefabs) names.push_back(name);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Ref enemy = SpawnEnemy(name, {2, 0, 11});
        EXPECT_GT(NextDamage(), 0);
        enemy->actor->HandleDeath();
        EXPECT_TRUE(Gameplay().enemies.empty());
        RunSeconds(2.6);
        EXPECT_FALSE(enemy);
        EXPECT_TRUE(Warnings().empty());
        HeroBar().SetMaxHp(heroHp);
    }
}

TEST_F(EnemyTest, BanditsTakeTheirSkinsInTurn) {
    Levels().currentLevel = 3;
    for (const char* skin : {"Phoenix", "Guerilla", "Arctic", "Lee", "Sas"}) {
        EXPECT_EQ(SpawnEnemy("MeleeEnemy", {0, 0, 20}).skinController->node().name, skin);
        RunFrames(1);
    }
}

TEST_F(EnemyTest, OnlyABanditWarnsOfItsBlow) {
    Enemy& zombie = SpawnEnemy("ZombieEnemy1", {0, 0, 5});
    SecondsUntil([&] { return zombie.state == EnemyState::PreShoot; });
    EXPECT_TRUE(Warnings().empty());
    zombie.actor->HandleDeath();

    SpawnEnemy("MeleeEnemy", {0, 0, -6});
    SecondsUntil([] { return !Warnings().empty(); });
    EXPECT_LT(Length(Flat(Warnings()[0]->node().Position())), RadiusOf(*Warnings()[0]));
    EXPECT_EQ(HpLost(), 0);
    EXPECT_NEAR(SecondsUntil([] { return HpLost() > 0; }), 0.5f, 0.1f);
}

TEST_F(EnemyTest, AGunmanShowsHisAimAndFiresWhereHeAimed) {
    Enemy& gunman = SpawnEnemy("RangedEnemy", {0, 0, 14});
    const auto& line = gunman.node().Get<LineRenderer>();
    SecondsUntil([&] { return gunman.state == EnemyState::PreShoot; });
    EXPECT_NEAR(DistanceToHero(gunman), 9, 0.3f);
    ASSERT_TRUE(line.IsEnabled());
    EXPECT_NEAR(line.points.back().z, -10, 0.1f);

    MoveHero({3, 0, 1});
    EXPECT_NEAR(SecondsUntil([&] { return gunman.state == EnemyState::Shoot; }), 0.49f, 0.1f);
    EXPECT_FALSE(line.IsEnabled());
    SecondsUntil([&] { return gunman.state == EnemyState::HitReady; });
    EXPECT_EQ(HpLost(), 0);
    EXPECT_GT(NextDamage(3), 0);
}

TEST_F(EnemyTest, AGunmanCaughtInHisBurstByARevivalStopsFiring) {
    Enemy& gunman = SpawnEnemy("RangedEnemy", {0, 0, 8});
    SecondsUntil([&] { return gunman.Weapon() && gunman.Weapon()->isAttackingByInput; });
    Gameplay().Lose(false, false);
    RunFrames(5);
    Gameplay().Revive();
    RunFrames(2);
    EXPECT_EQ(gunman.state, EnemyState::Idle);
    EXPECT_FALSE(gunman.Weapon()->isAttackingByInput);
}

TEST_F(EnemyTest, AFoeCaughtMidAttackByARevivalRestsAWholeCooldownAfterIt) {
    struct Case {
        const char* name;
        Vec3 position;
        std::function<bool(const Enemy&)> isAttacking;
        /// The shortest cooldown, less what the attack had counted when it was caught.
        float leastRest;
    };
    // A bandit's wind-up lasts at most 0.05 s and his cooldown at least 0.5 s; a gunman is caught in the first frame of
    // his burst, and his cooldown lasts at least 1 s.
    const Case cases[] = {
        {"MeleeEnemy", {0, 0, 3}, [](const Enemy& enemy) { return enemy.state == EnemyState::PreShoot; }, 0.45f},
        {"RangedEnemy", {0, 0, 8}, [](const Enemy& enemy) { return enemy.Weapon()->isAttackingByInput; }, 0.95f}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        Enemy& enemy = SpawnEnemy(one.name, one.position);
        RunFrames(1);
        SecondsUntil([&] { return one.isAttacking(enemy); });
        Gameplay().Lose(false, false);
        RunFrames(5);
        Gameplay().Revive();
        EXPECT_GE(SecondsUntil([&] { return enemy.state == EnemyState::HitReady; }), one.leastRest);
        enemy.actor->HandleDeath({.isFromDeletion = true});
        RunFrames(1);
    }
}

TEST_F(EnemyTest, CoverCancelsAShotAndIsWalkedAround) {
    Enemy& gunman = SpawnEnemy("RangedEnemy", {0, 0, 8});
    SecondsUntil([&] { return gunman.state == EnemyState::Aim; });
    AddObstacle({0, 0, 4}, {4, 3, 1});
    RunFrames(3);
    EXPECT_EQ(gunman.state, EnemyState::HitReady);
    EXPECT_FALSE(gunman.node().Get<LineRenderer>().IsEnabled());
    SecondsUntil([&] { return gunman.state == EnemyState::Aim; });
    EXPECT_GT(std::abs(gunman.node().Position().x), 2);
}

// Sight lost for a single frame sends a gunman back to his readiness and straight on to aiming again: he draws a new
// aim time, but what he had already aimed still counts, so he fires sooner than a whole new aim would allow.
TEST_F(EnemyTest, AGunmanWhoLosesSightForAMomentKeepsWhatHeHadAimed) {
    constexpr int framesAimed = 14;
    constexpr float shortestAim = 0.25f, longestAim = 0.4f;
    static_assert(framesAimed / 60.0f < shortestAim);
    Enemy& gunman = SpawnEnemy("RangedEnemy", {0, 0, 8});
    SecondsUntil([&] { return gunman.state == EnemyState::Aim; });
    RunFrames(framesAimed);
    ASSERT_EQ(gunman.state, EnemyState::Aim);

    // Far off in the same direction: out of his sight, but he does not turn.
    MoveHero({0, 0, -100});
    RunFrames(1);
    EXPECT_EQ(gunman.state, EnemyState::HitReady);
    MoveHero({});
    RunFrames(1);
    ASSERT_EQ(gunman.state, EnemyState::Aim);
    const float rest = SecondsUntil([&] { return gunman.state == EnemyState::PreShoot; });
    EXPECT_LT(rest, longestAim - framesAimed / 60.0f + 2 / 60.0f);
}

TEST_F(EnemyTest, PetsFollowInALineAndDrawTheEnemyThatTheyShoot) {
    // Soldiers hit as hard as the wave is tough, and none has begun.
    Waves().enemyProgressHpMultiplier = 1;
    Enemy& first = SpawnEnemy("RangedEnemy", {-10, 0, 0});
    Enemy& second = SpawnEnemy("RangedEnemy", {10, 0, 0});
    first.isPet = second.isPet = true;
    RunSeconds(3);
    EXPECT_NEAR(DistanceToHero(first), 2.5f, 0.2f);
    EXPECT_NEAR(DistanceToHero(second), 4, 0.2f);
    EXPECT_EQ(first.maxHp, heroHp);
    EXPECT_TRUE(Gameplay().enemies.empty());

    const Ref zombie = SpawnEnemy("ZombieEnemy1", {16, 0, 0});
    RunFrames(2);
    EXPECT_EQ(zombie->target, second.actor);
    SecondsUntil([&] { return zombie->isDead(); });
    EXPECT_EQ(HpLost(), 0);
}

// A foe goes for the nearer of the player and the nearest soldier that it can see, 18 m away at most for a zombie; the
// player counts at any distance.
TEST_F(EnemyTest, AFoeTakesTheNearerOfThePlayerAndASoldierInSight) {
    struct Case {
        float soldierAt, heroAt;
        bool isSoldierTaken;
    };
    constexpr float zombieAt = 25;
    const Case cases[] = {{17, 0, true}, {5, -15, false}, {33, 18, false}};
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.soldierAt << " " << one.heroAt);
        MoveHero({0, 0, one.heroAt});
        Enemy& soldier = SpawnEnemy("RangedEnemy", {0, 0, one.soldierAt});
        soldier.isPet = true;
        RunFrames(1);
        Enemy& zombie = SpawnEnemy("ZombieEnemy1", {0, 0, zombieAt});
        zombie.canFollowPlayer = false;
        RunFrames(2);
        EXPECT_EQ(zombie.target, one.isSoldierTaken ? soldier.actor : Hero().actor);
        for (Enemy* enemy : {&soldier, &zombie}) enemy->actor->HandleDeath({.isFromDeletion = true});
        RunFrames(1);
    }
}

// The rules turn a foe that stands to its target at once. What is drawn of it swings round after them in a short turn
// and is soon in line again; a new foe is drawn facing the way that the rules face it from its first frame.
TEST_F(EnemyTest, AFoeThatTheRulesTurnAtOnceIsSeenToSwingRound) {
    constexpr Vec3 spot{0, 0, 8};
    constexpr float facingHero = 180, facingAside = 90;
    /// In one frame the rules turn it almost the whole way, and a drawn turn covers a fraction of it.
    constexpr float ruledStep = 80, drawnStep = 20;
    constexpr int framesToCatchUp = 24;
    const auto heading = [](const Node& node) { return HeadingOf(node.Forward()); };
    for (const char* name : {"ZombieEnemy1", "MeleeEnemy", "RangedEnemy", "Behemoth"}) {
        SCOPED_TRACE(name);
        MoveHero({});
        Enemy& enemy = SpawnEnemy(name, spot);
        enemy.canFollowPlayer = false;
        if (Boss* boss = enemy.AsInGameBoss()) boss->specialAttackSettings.clear();
        RunFrames(1);
        const Ref<Node> drawn = enemy.actor->renderer.front()->node();
        EXPECT_NEAR(DeltaAngle(facingHero, heading(enemy.node())), 0, 0.5f);
        EXPECT_NEAR(DeltaAngle(facingHero, heading(*drawn)), 0, 0.5f);
        SecondsUntil([&] { return !enemy.isInSpawnAnim; });
        RunSeconds(0.5);
        // A gunman turns to his target between bursts, not while he holds his aim to fire.
        if (enemy.CanAttackFromFarAway()) SecondsUntil([&] { return enemy.state == EnemyState::Idle; });

        MoveHero(spot + Vec3(8, 0, 0));
        std::vector<float> ruled{heading(enemy.node())}, seen{heading(*drawn)};
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            ruled.push_back(heading(enemy.node()));
            seen.push_back(heading(*drawn));
        }
        std::size_t turn = 1;
        for (std::size_t frame = 1; frame < ruled.size(); ++frame) {
            const float step = std::abs(DeltaAngle(ruled[frame - 1], ruled[frame]));
            EXPECT_LT(std::abs(DeltaAngle(seen[frame - 1], seen[frame])), drawnStep) << "frame " << frame;
            if (step > std::abs(DeltaAngle(ruled[turn - 1], ruled[turn]))) turn = frame;
        }
        EXPECT_GT(std::abs(DeltaAngle(ruled[turn - 1], ruled[turn])), ruledStep);
        EXPECT_NEAR(DeltaAngle(facingAside, ruled[turn]), 0, 0.5f);
        ASSERT_LT(turn + framesToCatchUp, seen.size());
        EXPECT_NEAR(DeltaAngle(facingAside, seen[turn + framesToCatchUp]), 0, 1);
        enemy.actor->HandleDeath({.isFromDeletion = true});
        RunSeconds(0.1);
    }
}

// The rules turn a gunman at once and his figure is drawn swinging round after them. What he fires leaves from where
// the rules hold his gun all the same: bullets from the muzzle of the figure turned to his facing, the barrels side by
// side across that facing, and a bottle from his hand. Bullets are drawn leaving from the gun as it is drawn.
TEST_F(EnemyTest, AGunmanDrawnMidTurnShootsFromWhereTheRulesHoldHisGun) {
    constexpr Vec3 spot{0, 0, 8};
    constexpr float facingAside = 90;
    for (const WeaponType weaponType : {WeaponType::AK, WeaponType::Molotov}) {
        SCOPED_TRACE(EnumName(weaponType));
        MoveHero({});
        auto& gunman = SpawnEnemy("RangedEnemy", spot).node().Get<RangedEnemy>();
        gunman.startingWeapon = weaponType;
        gunman.canFollowPlayer = false;
        RunFrames(1);
        RangedWeapon& weapon = *gunman.weapon;
        SecondsUntil([&] { return gunman.state == EnemyState::Idle; });
        for (const Ref<Bullet>& bullet : Gameplay().world->FindAllInChildren<Bullet>()) bullet->DestroyBullet();

        MoveHero(spot + Vec3(8, 0, 0));
        const Node& body = gunman.node();
        SecondsUntil([&] { return std::abs(DeltaAngle(facingAside, HeadingOf(body.Forward()))) < 0.5f; });
        const Node& figure = gunman.skinController->node();
        const auto ruled = [&](const Node& part) {
            const Vec3 pivot = figure.Position();
            return pivot + body.Rotation() * Inverse(figure.Rotation()) * (part.Position() - pivot);
        };
        const Node& start = weapon.muzzleVfx ? weapon.muzzleVfx->node() : weapon.node();
        ASSERT_GT(Distance(start.Position(), ruled(start)), 0.2f) << "drawn well behind";

        if (weapon.weaponFamilyType() == WeaponFamilyType::Throwable) {
            const auto inWorld = [] { return Gameplay().world->FindAllInChildren<RangedWeapon>(); };
            const std::vector<Ref<RangedWeapon>> before = inWorld();
            weapon.ThrowTo(*Hero().actor);
            std::vector<Ref<RangedWeapon>> thrown = inWorld();
            std::erase_if(thrown,
                          [&](const Ref<RangedWeapon>& it) { return std::ranges::find(before, it) != before.end(); });
            ASSERT_EQ(thrown.size(), 1);
            EXPECT_THAT(thrown[0]->node().Position(), IsNear(ruled(start), 0.005f));
        } else {
            gunman.actor->stats.frontBarrelCount = 2;
            weapon.FireTo(*Hero().actor, false);
            const std::vector<Ref<Bullet>> bullets = Gameplay().world->FindAllInChildren<Bullet>();
            ASSERT_EQ(bullets.size(), 2);
            const Vec3 first = bullets[0]->node().Position(), second = bullets[1]->node().Position();
            EXPECT_THAT((first + second) / 2.0f, IsNear(ruled(start), 0.005f));
            EXPECT_NEAR(std::abs(Dot(Normalized(second - first), body.Right())), 1, 0.001f);
            // The flash shows at the drawn gun, and the bullets are seen to leave from it, then close in on their way.
            const auto drawn = [](const Bullet& bullet) { return bullet.look->node().Position(); };
            EXPECT_THAT((drawn(*bullets[0]) + drawn(*bullets[1])) / 2.0f, IsNear(start.Position(), 0.005f));
            RunSeconds(0.08);
            for (const Ref<Bullet>& bullet : bullets)
                EXPECT_THAT(drawn(*bullet), IsNear(bullet->node().Position(), 0.001f)) << "on their way";
        }
        gunman.actor->HandleDeath({.isFromDeletion = true});
        RunSeconds(0.1);
    }
}

TEST_F(EnemyTest, KnockBackShovesZombiesOnlyAndWaitsOutAPause) {
    Enemy& zombie = SpawnEnemy("ZombieEnemy1", {-5, 0, 10});
    Enemy& slowed = SpawnEnemy("ZombieEnemy1", {0, 0, 10});
    Enemy& bandit = SpawnEnemy("MeleeEnemy", {5, 0, 10});
    slowed.speedMultiplier = 0.2f;
    for (Enemy* enemy : {&zombie, &slowed, &bandit}) enemy->canFollowPlayer = false;
    RunFrames(2);
    for (Enemy* enemy : {&zombie, &slowed, &bandit}) enemy->KnockBack(2, 1, axis::forward);

    Time::SetScale(0);
    RunFrames(30);
    EXPECT_NEAR(zombie.node().Position().z, 10, 0.01f);
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_NEAR(zombie.node().Position().z, 10 + 12 * 0.2f, 0.21f);
    EXPECT_NEAR(slowed.node().Position().z, 10, 0.01f);
    EXPECT_NEAR(bandit.node().Position().z, 10, 0.01f);
}

// A zombie that bumps into the player hurts him by half of its weapon's damage, by three quarters while it rushes and
// by a quarter while it leaps. A bandit's bump does not hurt.
TEST_F(EnemyTest, ABumpHurtsByHalfABlowAndMoreInARushAndLessInALeap) {
    struct Case {
        const char* name;
        ZombieAttackType attackType;
        bool isAttacking;
        float share;
    };
    const Case cases[] = {{"ZombieEnemy1", ZombieAttackType::None, false, 0.5f},
                          {"ZombieEnemy1", ZombieAttackType::Rush, true, 0.75f},
                          {"ZombieEnemy1", ZombieAttackType::Jump, true, 0.25f},
                          {"ZombieEnemy1", ZombieAttackType::Rush, false, 0.5f},
                          {"MeleeEnemy", ZombieAttackType::None, false, 0}};
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.name << " " << EnumName(one.attackType) << " " << one.isAttacking);
        // Beyond the reach of its own attack, which would have begun by now.
        const Vec3 start{0, 0, 12};
        Enemy& enemy = one.attackType == ZombieAttackType::None ? SpawnEnemy(one.name, start)
                                                                : SpawnSpecial(one.attackType, start);
        RunFrames(2);
        // Holding still and not striking, so that only the bump hurts.
        enemy.state = EnemyState::Win;
        enemy.Weapon()->isAttackingByInput = false;
        enemy.isCustomAttackInProgress = one.isAttacking;
        const float before = HpLost();
        enemy.node().SetPosition({0, 0, 0.5f});
        RunFrames(3);
        EXPECT_NEAR(HpLost() - before, one.share * enemy.Weapon()->GetAdjustedDamage(), 0.01f);
        enemy.actor->HandleDeath({.isFromDeletion = true});
        RunFrames(1);
    }
}

TEST_F(EnemyTest, OneThrownOutToSeaLandsOnTheIslandAndWalksOn) {
    Enemy& zombie = SpawnEnemy("ZombieEnemy1", {10, 0, 10});
    RunFrames(2);
    zombie.Jump(axis::right, 40);
    RunSeconds(0.55);
    EXPECT_NEAR(zombie.node().Position().x, 23, 2);
    EXPECT_GT(NextDamage(), 0);
}

TEST_F(EnemyTest, AKillPaysOnceAndAStuckEnemyIsRemovedForNothing) {
    const int& xp = RootManager::talentManager->collectedXp;
    AddObstacle({0, 0, 25}, {3, 3, 3});
    const Ref stuck = SpawnEnemy("ZombieEnemy1", {0, 3, 25});
    stuck->canFollowPlayer = false;
    EXPECT_NEAR(SecondsUntil([&] { return !stuck; }), 3, 0.1f);
    EXPECT_EQ(Gameplay().enemiesDiedInWave, 1);
    EXPECT_EQ(xp, 0);
    EXPECT_EQ(CountInWorld("SomeResource"), 0);

    Enemy& zombie = SpawnEnemy("ZombieEnemy1", {0, 0, 15});
    RunFrames(1);
    zombie.Die(false);
    zombie.Die(false);
    EXPECT_EQ(Gameplay().enemiesDiedInWave, 2);
    EXPECT_EQ(xp, static_cast<int>(zombie.maxHp / 10));
    EXPECT_GT(CountInWorld("SomeResource"), 0);
}

// Every death is counted as a kill of the missions, but only a foe's counts towards the wave and charges the ultimate.
// A soldier of the player's leaves the list of pets and is no death of the wave; a crate leaves the list of foes and
// is one. Neither drops the chapter's resource.
TEST_F(EnemyTest, OnlyAFoesDeathCountsTowardsTheWaveAndChargesTheUltimate) {
    game.Quit();
    Configure(R"({"UltiConfig": {"enabled": true}})");
    ArenaTest::SetUp();
    Gameplay().nextExp = infinity;
    Hero().coinMagnet->shouldAbsorbEverywhere = false;
    Waves().reqSpawnCount = 10;
    PlayerPreferences::Instance().EquipUltimateSkill(UltimateSkillsData::starter);
    Gui().BattleTab_->UpdateInGameUltimateButton(true, false);
    const UltimateButtonInGameController& ultimate = *Gui().BattleTab_->inGameUltimateButton;
    const GameQuest& kills = *std::ranges::find(RootManager::questManager->questData->weeklyQuests,
                                                QuestType::KillEnemy, &GameQuest::questType);
    const struct {
        std::string_view name;
        bool isPet;
        int diedInWave, waveKills;
        bool charges;
        int resource;
    } cases[] = {
        {"ZombieEnemy1", false, 1, 1, true, 1},
        {"RangedEnemy", true, 0, 0, false, 0},
        {"LootCrate", false, 1, 0, false, 0},
    };
    for (const auto& [name, isPet, diedInWave, waveKills, charges, resource] : cases) {
        SCOPED_TRACE(name);
        Enemy& dying = SpawnEnemy(name, {0, 0, 15});
        dying.isPet = isPet;
        dying.canFollowPlayer = false;
        RunFrames(2);
        const std::vector<Ref<CharActor>>& list = isPet ? Gameplay().playerPets : Gameplay().enemies;
        ASSERT_EQ(std::ranges::count(list, dying.actor), 1);
        const int diedBefore = Gameplay().enemiesDiedInWave, killsBefore = Waves().killCount,
                  missionBefore = kills.progress;
        const float chargeBefore = ultimate.progressSlider->Value();
        std::map<std::string, int> dropped = CountTags();
        for (auto& [tag, count] : dropped) count = -count;

        dying.actor->HandleDeath({});
        RunSeconds(1.2);
        for (const auto& [tag, count] : CountTags()) dropped[tag] += count;
        EXPECT_EQ(std::ranges::count(list, dying.actor), 0);
        EXPECT_EQ(Gameplay().enemiesDiedInWave - diedBefore, diedInWave);
        EXPECT_EQ(Waves().killCount - killsBefore, waveKills);
        EXPECT_EQ(ultimate.progressSlider->Value() > chargeBefore, charges);
        EXPECT_EQ(kills.progress - missionBefore, 1);
        EXPECT_EQ(dropped["ChapterResource"], resource);
        RunSeconds(2);
    }
}

// A body that the killing bullet marked for it blows up on one death in five; from the second mark three more blasts
// go off with it, each 2 to 3 m away along both axes. An unmarked body does not blow up.
TEST_F(EnemyTest, AMarkedBodyBlowsUpOnOneDeathInFiveAndThriceMoreFromTheSecondMark) {
    constexpr int deaths = 100;
    // The odds of fewer or more in a hundred deaths are below one in a thousand.
    constexpr int fewestBlasts = 8, mostBlasts = 35;
    for (const auto [mark, blastsEach] : {std::pair{0, 0}, {1, 1}, {2, 4}}) {
        SCOPED_TRACE(mark);
        std::set<const Node*> seen;
        int bodiesBlown = 0;
        for (int death = 0; death < deaths; ++death) {
            Enemy& zombie = SpawnEnemy("ZombieEnemy1", {0, 0, 25});
            RunFrames(1);
            zombie.explosionTriggeringDeathLevel = mark;
            const Vec3 body = zombie.node().Position();
            zombie.Die(false);
            std::vector<Vec3> blasts;
            for (const Node* child : Gameplay().world->Children()) {
                if (child->name == "Explosion17" && seen.insert(child).second) blasts.push_back(child->Position());
            }
            if (blasts.empty()) continue;
            ++bodiesBlown;
            ASSERT_EQ(blasts.size(), blastsEach);
            EXPECT_THAT(blasts[0], IsNear(body, 0.001f));
            for (const Vec3& blast : blasts | std::views::drop(1)) {
                for (const float offset : {blast.x - body.x, blast.z - body.z}) {
                    EXPECT_THAT(std::abs(offset), testing::AllOf(testing::Ge(2), testing::Le(3)));
                }
            }
        }
        if (mark == 0) {
            EXPECT_EQ(bodiesBlown, 0);
        } else {
            EXPECT_THAT(bodiesBlown, testing::AllOf(testing::Ge(fewestBlasts), testing::Le(mostBlasts)));
        }
        // Until the blasts are gone, and with them what `seen` points to.
        RunSeconds(6);
    }
}

// A wave's boss pays weapon essence and diamonds and lifts the pause that it put on the wave; its minion dies as any
// other foe does, into the ordinary draw for loot.
TEST_F(EnemyTest, AWaveBossPaysEssenceAndDiamondsWhereItsMinionDrawsForLoot) {
    Hero().coinMagnet->shouldAbsorbEverywhere = false;
    for (const bool isMinion : {false, true}) {
        SCOPED_TRACE(isMinion ? "minion" : "boss");
        Enemy& boss = SpawnEnemy("Behemoth", {0, 0, 15});
        boss.isMinion = isMinion;
        boss.canFollowPlayer = false;
        RunFrames(2);
        boss.goldChance = boss.diamondChance = boss.weaponEssenceChance = 0;
        boss.lootChance = 1e9f;
        Waves().isBossEnemyPauseStarted = true;
        std::map<std::string, int> dropped = CountTags();
        for (auto& [tag, count] : dropped) count = -count;
        boss.Die(false);
        RunSeconds(1.2);
        for (const auto& [tag, count] : CountTags()) dropped[tag] += count;

        EXPECT_EQ(dropped["ChapterResource"], 1);
        if (isMinion) {
            EXPECT_EQ(dropped["Loot"], 1);
            EXPECT_EQ(dropped["PremiumCoin"], 0);
            EXPECT_EQ(dropped["WeaponEssence"], 0);
            EXPECT_TRUE(Waves().isBossEnemyPauseStarted);
        } else {
            EXPECT_EQ(dropped["Loot"], 0);
            EXPECT_THAT(dropped["PremiumCoin"], testing::AllOf(testing::Ge(2), testing::Le(7)));
            EXPECT_THAT(dropped["WeaponEssence"], testing::AllOf(testing::Ge(3), testing::Le(9)));
            EXPECT_FALSE(Waves().isBossEnemyPauseStarted);
        }
        RunSeconds(2);
    }
}

// The debug clear of a wave reports the deaths of bandits and gunmen to the run, but not that of a boss, which passes
// the clear on.
TEST_F(EnemyTest, ADebugClearCountsTheDeathsOfBanditsAndGunmenButNotOfABoss) {
    for (const auto& [name, x] : {std::pair{"MeleeEnemy", -4.0f}, {"RangedEnemy", 0.0f}, {"Behemoth", 4.0f}}) {
        SpawnEnemy(name, {x, 0, 20}).canFollowPlayer = false;
    }
    RunFrames(2);
    Waves().ForceEndWave();
    EXPECT_TRUE(Gameplay().enemies.empty());
    EXPECT_EQ(Gameplay().enemiesDiedInWave, 2);
}

}  // namespace
