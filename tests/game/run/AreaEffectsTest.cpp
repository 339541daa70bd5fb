/*
 * Checks what areas of effect do in a running game: blasts, strikes, weapon abilities and forking
 * lightning, along with the crates, barrels and ground warnings that belong to them. The fixture
 * starts a run with a hero who cannot attack, and the damage tests set out motionless zombies of
 * 1000 hit points, trigger effects and compare what is left. Frames or seconds run between the
 * steps, because portions of damage, removals and fills take game time.
 */
#include "game/combat/DangerZoneController.h"
#include "game/combat/HPBarController.h"
#include "game/combat/widgets/HpGauge.h"
#include "game/run/loot/LootController.h"
#include "game/run/props/ExplosiveBarrel.h"
#include "game/run/props/LootCrate.h"
#include "game/run/props/ResourceCrateController.h"
#include "game/run/world/WorldController.h"
#include "support/RunTest.h"

using testing::ElementsAre;

namespace {

class AreaEffectsTest : public RunTest {
protected:
    void SetUp() override {
        LaunchIntoRun();
        // The hero's own shots would otherwise take hit points from the dummies, and the exact
        // totals below would not hold.
        Hero().attacker->SetEnabled(false);
    }

    /// A zombie with 1000 hit points that stays where it is.
    Enemy& Dummy(Vec3 position) {
        // The zombie is live for two frames before its bot is stopped, so it is put back at its
        // position afterwards in case it has moved.
        Enemy& zombie = SpawnEnemy("ZombieEnemy1", position);
        RunFrames(2);
        zombie.StopBotEntirely();
        zombie.SetEnabled(false);
        zombie.node().SetPosition(position);
        zombie.actor->hpBarController->SetMaxHp(1000);
        return zombie;
    }

    // Kind must be a component of what is spawned under that name. The reference does not keep the
    // prop alive, so a test that destroys one holds it in a Ref instead.
    template <class Kind>
    Kind& Place(std::string_view name, Vec3 position) {
        auto& prop = Gameplay().Spawn(name, position).Get<Kind>();
        RunFrames(2);
        return prop;
    }

    static float Hp(const Enemy& enemy) { return enemy.actor->hpBarController->currentHp; }

    static int CountInWorld(std::string_view name) {
        return static_cast<int>(std::ranges::count(Gameplay().world->Children(), name, &Node::name));
    }
};

}  // namespace

TEST_F(AreaEffectsTest, BarrelsSetEachOtherOffOnceAndHurtBothSides) {
    const Ref first = Place<ExplosiveBarrel>("ExplosiveBarrel", {0, 0, 2});
    const Ref second = Place<ExplosiveBarrel>("ExplosiveBarrel", {0, 0, 4.5f});
    const Ref apart = Place<ExplosiveBarrel>("ExplosiveBarrel", {0, 0, 12});
    Enemy& between = Dummy({2, 0, 3});
    Enemy& immune = Dummy({-2, 0, 3});
    immune.isSuperParagon = true;

    first->actor->GetHit(1);
    EXPECT_TRUE(first->activeDangerZone);
    // Both barrels go off within this call, before another frame runs. The zombie between them is
    // about 2.2 and 2.5 away and loses 350 to each, 35% of its full 1000 both times, which leaves
    // 300. The hero loses about 35% once, as from a single blast.
    first->actor->GetHit(1000);
    EXPECT_EQ(CountInWorld("Explosion17"), 2);
    EXPECT_FLOAT_EQ(Hp(between), 300);
    EXPECT_FLOAT_EQ(Hp(immune), 1000);
    EXPECT_NEAR(HeroBar().UniformHp(), 0.65f, 0.02f);
    EXPECT_EQ(Waves().killCount, 0);
    // The barrels are removed only as frames run, and a Ref turns false once its object is gone.
    // The third, 7.5 beyond the second, stays.
    RunFrames(2);
    EXPECT_FALSE(first || second);
    EXPECT_TRUE(apart);
}

TEST_F(AreaEffectsTest, AnExplosionCanSpareASideAndDealFlatDamage) {
    Enemy& zombie = Dummy({0, 0, 2});
    // Without the percentage, 30 means 30 hit points: 1000 becomes 970. Only the enemy side is
    // named as a target, so the hero keeps a full bar.
    WorldController::ExplodeArea({}, {.radius = 4, .damage = 30, .canHitEnemy = true, .isDamagePercentage = false});
    EXPECT_FLOAT_EQ(Hp(zombie), 970);
    EXPECT_FLOAT_EQ(HeroBar().UniformHp(), 1);
}

TEST_F(AreaEffectsTest, AStrikeDealsItsDamageInPortionsToWhoeverIsThere) {
    Enemy& inside = Dummy({0, 0, 15});
    Enemy& outside = Dummy({0, 0, 22});
    // Four portions of 100 / 4 = 25 fall at 1, 1.5, 2 and 2.5 seconds. After 1.7 seconds two have
    // landed, leaving 950, and later all four, leaving 900. The inner zombie is 3 from the centre
    // and is hit, the outer one is 10 away.
    WorldController::EffectStrikeOn("Poof", {0, 0, 12},
                                    {.radius = 2,
                                     .totalDamage = 100,
                                     .dmgDelay = 1,
                                     .dmgInterval = 0.5f,
                                     .dmgCount = 4,
                                     .scale = 2,
                                     .bulletEffect = BulletEffect::Frost});
    RunSeconds(1.7);
    EXPECT_FLOAT_EQ(Hp(inside), 950);
    EXPECT_TRUE(inside.actor->HasEffect(BulletEffect::Frost));
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Hp(inside), 900);
    EXPECT_FLOAT_EQ(Hp(outside), 1000);
}

TEST_F(AreaEffectsTest, EachAreaHasItsOwnReachAndSparesCrates) {
    Enemy& near = Dummy({0, 0, 5});
    Enemy& beside = Dummy({0, 0, 7.5f});
    Enemy& far = Dummy({0, 0, 11});
    const auto& crate = Place<LootCrate>("LootCrate", {2, 0, 5});
    CharActor& hero = *Hero().actor;

    // Each damage is double the one before, so a total tells which effects landed. The near zombie
    // loses 10 + 20 + 40 = 70, the one beside it 10 + 20 = 30 and the far one only the ice's 20. A
    // lightning hit would show as 80 more.
    WorldController::SwordRaiseAround(hero, 10);
    WorldController::IceBlastOn(*far.actor, hero, 20);
    WorldController::FireNovaFrom(hero, 0.5f, 40);
    // The starter weapon has neither ability.
    WorldController::LightningStrikeOn(*near.actor, hero, 80);
    WorldController::CreateVoidOn(*near.actor, hero);
    EXPECT_THAT((std::array{Hp(near), Hp(beside), Hp(far)}), ElementsAre(930, 970, 980));
    EXPECT_THAT(near.actor->activeEffects, ElementsAre(BulletEffect::Frost, BulletEffect::Fire));
    EXPECT_FALSE(crate.actor->hpBarController->CanBeHealed());
    EXPECT_EQ(CountInWorld("VoidZone"), 0);
}

TEST_F(AreaEffectsTest, TargetPointsKeepApartAndPutTheStrongestFirst) {
    const auto points = [] { return WorldController::NonOverlappingEnemyPositionsAroundPlayer(15, 3, 5); };
    EXPECT_THAT(points(), ElementsAre(IsNear(Hero().node().Position())));
    // The zombie at 7 is only 2 from the chosen point at 5 and is dropped, the one at 9 is 4 away
    // and kept, and the one at 20 lies beyond the reach of 15.
    for (const float z : {5.0f, 7.0f, 9.0f, 20.0f}) Dummy({0, 0, z});
    EXPECT_THAT(points(), ElementsAre(IsNear(Vec3(0, 0, 5)), IsNear(Vec3(0, 0, 9))));
    Dummy({6, 0, 6}).isSuperParagon = true;
    EXPECT_THAT(points(), ElementsAre(IsNear(Vec3(6, 0, 6)), IsNear(Vec3(0, 0, 9))));
}

// Nothing they are to show: not even the first shot brings it up, as it does an enemy's.
TEST_F(AreaEffectsTest, CratesAndBarrelsKeepTheirBarsHiddenWhenShot) {
    const Enemy* props[] = {&Place<LootCrate>("LootCrate", {-4, 0, 15}),
                            &Place<ExplosiveBarrel>("ExplosiveBarrel", {0, 0, 15}),
                            &Place<ResourceCrateController>("ResourceCrate", {4, 0, 15})};
    for (const Enemy* prop : props) {
        SCOPED_TRACE(prop->node().name);
        prop->actor->GetHit(1);
        RunFrames(2);
        // A dead prop might show no bar for that reason alone, so the next check counts only while
        // the prop lives.
        ASSERT_FALSE(prop->isDead());
        EXPECT_FALSE(prop->actor->hpBarController->gauge->IsLive());
    }
}

TEST_F(AreaEffectsTest, ALootCrateDropsItsItemOnce) {
    auto& crate = Place<LootCrate>("LootCrate", {0, 0, 15});
    // With a uid of 0, the comparison at the end could match a drop whose uid was never set.
    ASSERT_NE(crate.uid, 0);
    crate.actor->GetHit(1000);
    // No frame has run since the lethal hit, so the crate still exists and a second death can be
    // tried on it.
    crate.Die(false);
    ASSERT_EQ(CountInWorld("Loot"), 1);
    const LootController& loot = *Gameplay().world->FindInChildren<LootController>();
    EXPECT_EQ(std::tuple(loot.uid, loot.itemType, loot.quality),
              std::tuple(crate.uid, crate.itemType, crate.lootQuality));
}

TEST_F(AreaEffectsTest, ResourceCratesComeFromTheSecondChapterOnAndKeepTheirDistanceInTime) {
    const auto killMany = [] {
        for (int i = 0; i < 200; ++i) Gameplay().worldController->TrySpawnResourceCrate();
        return CountInWorld("ResourceCrate");
    };
    EXPECT_EQ(killMany(), 0);
    Levels().currentChapter = 2;
    // All 200 tries fall in the same moment and yield one crate, so it is the time since the last
    // crate that holds back the rest. The second is still refused after 1.4 + 38 = 39.4 seconds
    // and has come by 59.4.
    ASSERT_EQ(killMany(), 1);
    auto& crate = *Gameplay().world->FindInChildren<ResourceCrateController>();
    RunSeconds(1.4);
    EXPECT_FALSE(crate.IsTargetable());
    RunSeconds(38);
    EXPECT_EQ(killMany(), 1);
    RunSeconds(20);
    EXPECT_EQ(killMany(), 2);

    EXPECT_TRUE(crate.IsTargetable());
    EXPECT_FLOAT_EQ(Hp(crate), Hero().WeaponDps());
    crate.actor->GetHit(1e6f);
    EXPECT_GT(CountInWorld("SomeResource"), 0);
}

TEST_F(AreaEffectsTest, LightningForksToTheNearestFromItsSecondLevel) {
    std::vector<Ref<Enemy>> row;
    for (const float z : {12.0f, 13.5f, 15.0f, 16.5f, 18.0f}) row.emplace_back(Dummy({0, 0, z}));
    // The target is struck at both qualities and ends at 800. The fourth zombie is hit in only one
    // of the strikes, and the fifth, the farthest, in neither.
    for (const ItemQuality quality : {ItemQuality::Rare, ItemQuality::Epic}) {
        Hero().equipment->EquipItem(WeaponType::DualVolt, quality, 0);
        RunFrames(2);
        WorldController::LightningStrikeOn(*row[0]->actor, Hero().actor, 100);
    }
    EXPECT_THAT((std::array{Hp(*row[0]), Hp(*row[3]), Hp(*row[4])}), ElementsAre(800, 900, 1000));
}

TEST_F(AreaEffectsTest, AWarningLiesOnTheGroundAtItsSizeAndFillsOnceUnlessItStays) {
    Node& carrier = Gameplay().world->AddChild("Carrier");
    carrier.SetPosition({3, 0, 3});
    const Ref<DangerZoneController> filling = Gameplay().SpawnDangerZone({2, -1, 4}, 1.5f, 1.25f, &carrier);
    const Ref<DangerZoneController> staying =
        Gameplay().SpawnDangerZone({-2, 0.5f, 0}, DangerZoneController::permanent, 0.5f);
    EXPECT_EQ(filling->node().Parent(), &carrier);
    // The place is given in world space even under a carrier, which stands at (3, 0, 3) here. A
    // height below the ground is raised to 0.05, while 0.5 is kept. The scale is twice the size
    // passed in: 2 * 1.25 = 2.5.
    EXPECT_THAT(filling->node().Position(), IsNear(Vec3(2, 0.05f, 4)));
    EXPECT_THAT(filling->node().WorldScale(), IsNear(Vec3(2.5f)));
    EXPECT_THAT(staying->node().Position(), IsNear(Vec3(-2, 0.5f, 0)));

    RunFrames(1);
    for (const Ref<DangerZoneController>& warning : {filling, staying}) {
        EXPECT_THAT(warning->groundCyl->LocalScale(), IsNear(Vec3(1, 1, 0.5f)));
    }
    EXPECT_LT(filling->groundCircle->LocalScale().x, 0.3f);
    EXPECT_THAT(staying->groundCircle->LocalScale(), IsNear(Vec3(1)));

    RunSeconds(1.7f);
    EXPECT_FALSE(filling);
    ASSERT_TRUE(staying);
    EXPECT_THAT(staying->groundCircle->LocalScale(), IsNear(Vec3(1)));
}
