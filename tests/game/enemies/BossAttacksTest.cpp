#include "BossTest.h"
#include "engine/anim/EasedTurn.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/combat/CharAttacker.h"
#include "game/enemies/bosses/PlaguebringerBossController.h"
#include "game/enemies/bosses/ShootingBoss.h"

namespace {

/// One attack on a player who stands still, `distance` ahead of the boss.
struct AttackCase {
    const char* name;
    const char* boss;
    int attack;
    float distance;
    /// Of the player's hit points.
    float sharePerHit;
    int fewestHits, mostHits;
    std::size_t shots = 0;
    std::size_t summons = 0;
};

const AttackCase attackCases[] = {
    {"BehemothSmash", "Behemoth", 0, 5, 0.225f, 1, 1},
    {"BehemothSummon", "Behemoth", 1, 9, 0, 0, 0, 0, 6},
    {"BehemothStomps", "Behemoth", 2, 5, 0.225f, 2, 2},
    {"ChimeraArc", "Chimera", 0, 8, 0.25f, 1, 1, 10},
    {"ChimeraSpits", "Chimera", 1, 10, 0.25f, 3, 3, 3},
    {"ChimeraPounds", "Chimera", 2, 4, 0.25f, 2, 2},
    {"DemonLordLine", "DemonLord", 0, 12.5f, 0.25f, 2, 2},
    {"DemonLordSummon", "DemonLord", 1, 15, 0, 0, 0, 0, 6},
    {"DemonLordArc", "DemonLord", 2, 8, 0.25f, 1, 1, 20},
    {"PlaguebringerLeaps", "Plaguebringer", 0, 8, 0, 0, 0},
    // 1.2 seconds of flame, and a hit every 0.1 plus a frame.
    {"PlaguebringerBreath", "Plaguebringer", 1, 9.5f, 0.025f, 10, 12},
    {"PlaguebringerSummon", "Plaguebringer", 2, 9, 0, 0, 0, 0, 3},
    {"MinionBreath", "PlaguebringerMinion", 1, 3.5f, 0.01f, 10, 12},
    {"ThornvineAimedShots", "Thornvine", 0, 9, 0.25f, 3, 3, 3},
    {"ThornvineArc", "Thornvine", 1, 8, 0.25f, 1, 1, 20},
    // Straight ahead is 90 degrees from its right, where only the second ring has a thorn.
    {"ThornvineRings", "Thornvine", 2, 8, 0.25f, 1, 1, 54},
};

class BossAttackTest : public BossTest, public testing::WithParamInterface<AttackCase> {
protected:
    Boss& StartAttack() {
        Boss& boss = SpawnBoss(GetParam().boss, {GetParam().attack}, {0, 0, GetParam().distance});
        AwaitStart(boss);
        return boss;
    }

    /// It must be free to follow the player.
    void ExpectChase(Boss& boss) {
        boss.specialAttackSettings.clear();
        boss.canFollowPlayer = true;
        MoveHero(boss.node().Position() + axis::right * 12.0f);
        SecondsUntil([&] { return DistanceToHero(boss) < 8; }, 6);
        EXPECT_EQ(boss.currentAnim, BossAnim::Walk);
        EXPECT_EQ(boss.node().FindInChildren<Animator>()->speed, 1);
    }
};

TEST_P(BossAttackTest, DoesItsDamageAndLeavesTheBossFree) {
    const AttackCase& expected = GetParam();
    Boss& boss = StartAttack();
    // No other attack follows, special or basic.
    boss.specialAttackSettings.clear();
    boss.isInAttackDelay = true;

    std::vector<Ref<EnemyProjectile>> shots;
    std::size_t summons = 0;
    SecondsUntil(
        [&] {
            for (const Ref<EnemyProjectile>& shot : Shots()) {
                if (std::ranges::count(shots, shot) == 0) shots.push_back(shot);
            }
            summons += Gameplay().enemies.size() - 1;
            KillAllBut(&boss);
            return !boss.isSpecialAttackAnimActive && Shots().empty() && Warnings().empty();
        },
        12);

    EXPECT_EQ(shots.size(), expected.shots);
    EXPECT_EQ(summons, expected.summons);
    EXPECT_GE(HpLost(), expected.fewestHits * expected.sharePerHit * heroHp - 0.01f);
    EXPECT_LE(HpLost(), expected.mostHits * expected.sharePerHit * heroHp + 0.01f);
    boss.isInAttackDelay = false;
    ExpectChase(boss);
}

TEST_P(BossAttackTest, KilledInTheMiddleItFallsAndLeavesNothing) {
    for (const double seconds : {0.1, 1.15}) {
        SCOPED_TRACE(seconds);
        const Ref boss = StartAttack();
        RunSeconds(seconds);
        boss->actor->HandleDeath();
        RunFrames(2);
        KillAllBut(nullptr);
        const float lost = HpLost();
        const bool hadShots = !Shots().empty();

        RunSeconds(1.5);
        Animator& animator = *boss->node().FindInChildren<Animator>();
        EXPECT_EQ(animator.CurrentState(), "Death");
        EXPECT_EQ(animator.speed, 1);
        EXPECT_TRUE(Warnings().empty());
        SecondsUntil([&] { return !boss && Shots().empty(); });
        EXPECT_TRUE(Gameplay().enemies.empty());
        if (!hadShots) EXPECT_EQ(HpLost(), lost);
    }
}

TEST_P(BossAttackTest, ItFightsOnAfterThePlayerDiedAndRevivedInTheMiddle) {
    Boss& boss = StartAttack();
    RunSeconds(0.3);
    Hero().actor->HandleDeath();
    RunSeconds(2.5);
    Gameplay().Revive();
    AwaitEnd(boss);
    KillAllBut(&boss);

    MoveHero(boss.node().Position() + boss.node().Forward() * GetParam().distance);
    AwaitStart(boss);
    EXPECT_EQ(boss.specialAttackSettings.at(0).ocurrances, 2);
    HeroBar().SetMaxHp(heroHp);
    AwaitEnd(boss);
    KillAllBut(&boss);
    ExpectChase(boss);
}

// A popup's pause holds the attack where it is: nothing lands, appears or comes up until it is over, and then the
// attack does all its damage and ends.
TEST_P(BossAttackTest, APauseInTheMiddleHoldsItAndItGoesOnAfter) {
    const AttackCase& expected = GetParam();
    Boss& boss = StartAttack();
    boss.specialAttackSettings.clear();
    boss.isInAttackDelay = true;
    RunSeconds(0.3);
    const float lost = HpLost();
    const std::size_t shots = Shots().size(), warnings = Warnings().size(), enemies = Gameplay().enemies.size();

    GameplayManager::PauseGame(true);
    Gameplay().gameState = GameState::LevelMenu;
    RunSeconds(3);
    EXPECT_EQ(HpLost(), lost);
    EXPECT_EQ(Shots().size(), shots);
    EXPECT_EQ(Warnings().size(), warnings);
    EXPECT_EQ(Gameplay().enemies.size(), enemies);
    EXPECT_TRUE(boss.isSpecialAttackAnimActive);

    GameplayManager::PauseGame(false);
    Gameplay().gameState = GameState::InGame;
    SecondsUntil(
        [&] {
            KillAllBut(&boss);
            return !boss.isSpecialAttackAnimActive && Shots().empty() && Warnings().empty();
        },
        12);
    EXPECT_GE(HpLost(), expected.fewestHits * expected.sharePerHit * heroHp - 0.01f);
    EXPECT_LE(HpLost(), expected.mostHits * expected.sharePerHit * heroHp + 0.01f);
}

// Leaving the run in the middle of an attack takes all of it away at once, and nothing of it hurts the player of the
// next run.
TEST_P(BossAttackTest, LeavingTheRunInTheMiddleTakesAllOfItAway) {
    for (const double seconds : {0.3, 0.9, 1.6}) {
        SCOPED_TRACE(seconds);
        StartAttack();
        RunSeconds(seconds);
        LeaveTheRun();
        EXPECT_TRUE(Anywhere<EnemyProjectile>().empty());
        ExpectNothingOfTheRunLeft();
    }
}

INSTANTIATE_TEST_SUITE_P(Each, BossAttackTest, testing::ValuesIn(attackCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(BossTest, EachWalksUpAndLandsItsBlow) {
    for (const auto& [name, damage] : {std::pair{"Chimera", bossDamage},
                                       {"DemonLord", bossDamage},
                                       {"Plaguebringer", bossDamage},
                                       {"PlaguebringerMinion", 0.1f * heroHp},
                                       {"Thornvine", bossDamage}}) {
        SCOPED_TRACE(name);
        HeroBar().SetMaxHp(heroHp);
        Boss& boss = SpawnBoss(name, {}, {0, 0, 8});
        boss.canFollowPlayer = true;
        EXPECT_NEAR(NextDamage(), damage, 0.01f);
        boss.actor->HandleDeath({.isFromDeletion = true});
    }
}

// A boss walks up until its blow can reach the player and no nearer, so that it meets him rather than stands over him,
// and it goes on striking from there. The reach is 3.5 m, the Chimera's and the Demon Lord's 3, a minion's 2.
TEST_F(BossTest, EachStopsWithinTheReachOfItsBlowAndStrikesFromThere) {
    constexpr float watchedSeconds = 6;
    for (const auto& [name, reach] : {std::pair{"Behemoth", 3.5f},
                                      {"Chimera", 3.0f},
                                      {"DemonLord", 3.0f},
                                      {"Plaguebringer", 3.5f},
                                      {"PlaguebringerMinion", 2.0f},
                                      {"Thornvine", 3.5f}}) {
        SCOPED_TRACE(name);
        Boss& boss = SpawnBoss(name, {}, {0, 0, 9});
        boss.canFollowPlayer = true;
        float nearest = infinity;
        const float start = Time::Now();
        SecondsUntil([&] {
            HeroBar().SetMaxHp(heroHp);
            nearest = std::min(nearest, DistanceToHero(boss));
            return Time::Now() - start >= watchedSeconds;
        });
        EXPECT_LT(DistanceToHero(boss), reach);
        EXPECT_GT(nearest, reach - 0.5f);
        EXPECT_GT(NextDamage(2), 0);
        boss.actor->HandleDeath({.isFromDeletion = true});
    }
}

/// Where the corners of what is drawn of a body fall in the world, in its pose of the moment; of those joints alone
/// that `isKept` keeps.
std::vector<Vec3> DrawnPoints(const Node& body, const std::function<bool(std::string_view)>& isKept) {
    std::vector<Vec3> points;
    for (const Ref<ModelRenderer>& renderer : body.FindAllInChildren<ModelRenderer>()) {
        Rig& rig = *renderer->GetRig();
        const std::span<const Mat4> joints = rig.JointMatrices();
        const Mat4 place = renderer->node().DrawMatrix();
        for (const MeshVertex& vertex : rig.GetModel()->mesh.vertices) {
            if (isKept(rig.GetModel()->joints[vertex.joint].name))
                points.emplace_back(place * joints[vertex.joint] * Vec4(vertex.position, 1));
        }
    }
    return points;
}

/// How far a figure is drawn into the soldier's body, without the arms and the gun that he holds out: for each of its
/// points, how much nearer his feet it lies than his body reaches at that height and that way round.
float DrawnIntoSoldier(const std::vector<Vec3>& figure, const Node& soldier) {
    constexpr float heightBand = 0.1f;
    constexpr int heights = 60;
    constexpr int ways = 24;
    const Vec3 feet = soldier.Position();
    const auto slot = [&](Vec3 point) -> std::optional<std::size_t> {
        const auto height = static_cast<int>(std::floor((point.y - feet.y) / heightBand));
        if (height < 0 || height >= heights) return std::nullopt;
        const auto way = static_cast<int>(HeadingOf(Flat(point - feet)) / 360 * ways) % ways;
        return static_cast<std::size_t>(height * ways + way);
    };
    const auto isBody = [](std::string_view joint) {
        return joint == "hips" || joint == "spine" || joint == "head" || joint.starts_with("leg") ||
               joint.starts_with("foot");
    };
    std::vector<float> reach(heights * ways, -infinity);
    for (const Vec3& point : DrawnPoints(soldier, isBody)) {
        if (const auto at = slot(point)) reach[*at] = std::max(reach[*at], Length(Flat(point - feet)));
    }
    float deepest = -infinity;
    for (const Vec3& point : figure) {
        if (const auto at = slot(point)) deepest = std::max(deepest, reach[*at] - Length(Flat(point - feet)));
    }
    return deepest;
}

// A minion walks up until its blow can reach the soldier, and strikes from there. Its beak, far ahead of its body,
// meets his figure in the blow but is not drawn into it.
TEST_F(BossTest, AMinionStrikingTheSoldierIsNotDrawnIntoHim) {
    constexpr float watchedSeconds = 3;
    constexpr float meets = 0.3f;
    Hero().attacker->SetEnabled(false);
    Boss& minion = SpawnBoss("PlaguebringerMinion", {}, {0, 0, 6});
    minion.canFollowPlayer = true;
    SecondsUntil([&] { return minion.currentAnim == BossAnim::BasicAttack; }, 6);
    float deepest = -infinity;
    const float start = Time::Now();
    SecondsUntil([&] {
        HeroBar().SetMaxHp(heroHp);
        deepest = std::max(deepest, DrawnIntoSoldier(DrawnPoints(minion.node(), [](std::string_view) { return true; }),
                                                     Hero().node()));
        return Time::Now() - start >= watchedSeconds;
    });
    EXPECT_LT(DistanceToHero(minion), 2) << "within the reach of its blow";
    EXPECT_LE(deepest, 0);
    EXPECT_GT(deepest, -meets) << "its blow meets him";
    EXPECT_GT(NextDamage(2), 0);
}

TEST_F(BossTest, LeftToItselfEachUsesAllItsAttacksOnAPlayerWhoKeepsHisDistance) {
    for (const char* name : {"Behemoth", "Chimera", "DemonLord", "Plaguebringer", "Thornvine"}) {
        SCOPED_TRACE(name);
        Waves().SpawnInGameBoss(name);
        RunFrames(2);
        const Boss& boss = *Gameplay().enemies.at(0)->enemy->AsInGameBoss();
        const auto hasUsedAll = [&] {
            HeroBar().SetMaxHp(heroHp);
            const Vec3 position = boss.node().Position();
            if (DistanceToHero(boss) < 4.5f) MoveHero(position - Normalized(Flat(position)) * 5.5f);
            return std::ranges::count(boss.specialAttackSettings, 0, &BossSpecialAttackSettings::ocurrances) == 0;
        };
        SecondsUntil(hasUsedAll, 90);
        KillAllBut(nullptr);
    }
}

// The Chimera drops in from above. From its first frame a shadow lies where it is to land and spreads and darkens as it
// comes down; as it lands, dust rises where it stands and the shadow is gone.
TEST_F(BossTest, TheChimeraDropsOntoItsShadowAndLandsInDust) {
    constexpr Vec3 spot{0, 0, 10};
    constexpr int longestFall = 60;
    const auto dust = [] { return std::ranges::count(Gameplay().world->Children(), "GroundHitVfx", &Node::name); };
    const Boss& boss = SpawnBoss("Chimera", {}, spot);
    RunFrames(1);
    const Node* found = boss.node().FindChild("DropShadow");
    ASSERT_TRUE(found);
    const Node& shadow = *found;
    const auto& sprite = shadow.Get<SpriteRenderer>();
    const float firstSize = shadow.WorldScale().x, firstOpacity = sprite.color.a;
    float size = firstSize, opacity = firstOpacity;
    int frames = 0;
    for (; sprite.IsEnabled() && frames < longestFall; ++frames) {
        EXPECT_LT(Distance(Flat(shadow.Position()), Flat(spot)), 0.5f);
        EXPECT_GE(shadow.WorldScale().x, size);
        EXPECT_GE(sprite.color.a, opacity);
        EXPECT_EQ(dust(), 0);
        size = shadow.WorldScale().x;
        opacity = sprite.color.a;
        RunFrames(1);
    }
    EXPECT_GT(frames, 10);
    EXPECT_LT(frames, longestFall);
    EXPECT_GT(size, 1.5f * firstSize);
    EXPECT_GT(opacity, 1.5f * firstOpacity);
    SecondsUntil([&] { return dust() > 0; }, 0.1);
    EXPECT_TRUE(boss.isInSpawnAnim);
    SecondsUntil([&] { return !boss.isInSpawnAnim; });
    EXPECT_FALSE(sprite.IsEnabled());
}

// The Thornvine keeps facing a player who circles it while it aims, and what is drawn of it swings round a little
// behind. Its aimed shot starts where the rules have its mouth all the same: as it would were it drawn turning at once.
TEST_F(BossTest, AnAimedShotStartsFromTheMouthWhereTheRulesFaceIt) {
    constexpr Vec3 spot{0, 0, 8};
    constexpr float circle = 6, degreesPerFrame = 2;
    std::vector<Vec3> starts;
    for (const bool isDrawnAtOnce : {true, false}) {
        MoveHero(spot + axis::back * circle);
        Boss& boss = SpawnBoss("Thornvine", {0}, spot);
        RunFrames(1);
        if (isDrawnAtOnce) boss.actor->renderer.front()->node().Get<EasedTurn>().seconds = 0;
        AwaitStart(boss);
        float degrees = 0;
        for (int frame = 0; Shots().empty() && frame < 120; ++frame) {
            degrees += degreesPerFrame;
            MoveHero(spot + AngleAxis(degrees, axis::up) * axis::back * circle);
            RunFrames(1);
        }
        ASSERT_EQ(Shots().size(), 1);
        starts.push_back(Shots().front()->node().Position());
        boss.shouldDestroyInstantly = true;
        KillAllBut(nullptr);
        for (const Ref<EnemyProjectile>& shot : Shots()) DestroyNow(shot->node());
        RunFrames(2);
    }
    EXPECT_THAT(starts[1], IsNear(starts[0], 0.005f));
}

TEST_F(BossTest, ALeapOntoThePlayerOnlyShovesHimAside) {
    Hero().rigidbody->SetKinematic(false);
    const Boss& boss = SpawnBoss("Plaguebringer", {0}, {0, 0, 8});
    AwaitStart(boss);
    AwaitEnd(boss);
    RunSeconds(0.4);
    EXPECT_GT(DistanceToHero(boss), Enemy::widestRadius);
    EXPECT_LT(DistanceToHero(boss), 3);
    EXPECT_NEAR(Hero().node().Position().y, 0, 0.01f);
}

TEST_F(BossTest, AnArcSweepsFromTheRightThroughTheFrontInARhythmThatWasNotUsedLately) {
    auto& boss = dynamic_cast<ShootingBoss&>(SpawnBoss("Chimera", {0}, {0, 0, 12}));
    SecondsUntil([] { return Shots().size() == 10; });
    // It faces -z, so its right is -x.
    for (int i = 0; const Ref<EnemyProjectile>& shot : Shots()) {
        const Vec3 way = Normalized(Flat(shot->node().Position() - boss.node().Position()));
        EXPECT_THAT(way, IsNear(HeadingDirection(270.0f - 18.0f * i++), 0.01f));
    }

    std::vector<int> patterns = boss.lastTwoPatterns;
    for (int arc = 1; arc < 4; ++arc) {
        HeroBar().SetMaxHp(heroHp);
        SecondsUntil([&] { return boss.lastTwoPatterns.back() != patterns.back(); });
        patterns.push_back(boss.lastTwoPatterns.back());
        if (arc > 1) EXPECT_NE(patterns[arc], patterns[arc - 2]);
    }
    AwaitEnd(boss);
    EXPECT_FALSE(game.RunUntil(8, [&] { return boss.isSpecialAttackAnimActive; }));
}

// A boss that stands against a wall calls up its foes on its own side of it, where they can find their way, and no
// farther off than in the open: none lands in the wall or beyond it, where one could be shut in.
TEST_F(BossTest, ThoseSummonedAgainstAWallLandOnTheBossesSide) {
    constexpr float wallFace = 7.75f;
    AddObstacle({0, 0, wallFace - 0.25f}, {30, 2, 0.5f});
    for (const auto& [name, attack, count] :
         {std::tuple{"Behemoth", 1, 6}, {"DemonLord", 1, 6}, {"Plaguebringer", 2, 3}}) {
        SCOPED_TRACE(name);
        Boss& boss = SpawnBoss(name, {attack}, {0, 0, 9});
        std::vector<Ref<CharActor>> summoned;
        std::vector<Vec2> landings;
        SecondsUntil([&] {
            for (const Ref<CharActor>& actor : Gameplay().enemies) {
                if (actor->enemy.Get() == &boss || std::ranges::count(summoned, actor)) continue;
                summoned.push_back(actor);
                landings.push_back(ToGround(actor->node().Position()));
            }
            return std::ssize(summoned) == count;
        });
        for (const Vec2& landing : landings) {
            EXPECT_GT(landing.y, wallFace);
            EXPECT_LE(Distance(landing, ToGround(boss.node().Position())), 4.001f);
        }
        KillAllBut(nullptr);
        RunFrames(2);
    }
}

// A boss that has no way to the player still uses its blows on the ground, and each lands where its warning stands,
// across a wall between them: a player who stays in it is hit, and one who steps out as it shows is spared.
TEST_F(BossTest, AWarnedBlowLandsWhereItWasShownEvenAcrossAWall) {
    struct Case {
        const char* boss;
        int attack;
        float distance;
        int hits;
        float sharePerHit;
    };
    for (const auto& [name, attack, distance, hits, share] : {Case{"Behemoth", 0, 5, 1, 0.225f},
                                                              {"Chimera", 1, 10, 3, 0.25f},
                                                              {"Chimera", 2, 4, 2, 0.25f},
                                                              {"DemonLord", 0, 12.5f, 2, 0.25f}}) {
        for (const bool staysPut : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {} {}", name, attack, staysPut ? "stays put" : "steps out"));
            HeroBar().SetMaxHp(heroHp);
            MoveHero({});
            Node& wall = AddObstacle({0, 0, distance * 0.75f}, {12, 2, 0.5f});
            Boss& boss = SpawnBoss(name, {attack}, {0, 0, distance});
            boss.canReachPlayerDirectly = false;
            SecondsUntil([] { return !Warnings().empty(); });
            boss.specialAttackSettings.clear();
            if (!staysPut) MoveHero(axis::right * 12.0f);
            SecondsUntil([&] { return !boss.isSpecialAttackAnimActive && Shots().empty() && Warnings().empty(); });
            EXPECT_NEAR(HpLost(), staysPut ? static_cast<float>(hits) * share * heroHp : 0, 0.01f);

            boss.actor->HandleDeath({.isFromDeletion = true});
            DestroyNow(wall);
            Gameplay().grid->Scan();
            RunFrames(2);
        }
    }
}

// The Chimera's spits that are in the air as it dies land and vanish without a hit, while an arc that it has begun is
// launched in full; the Demon Lord's arc ends with its death.
TEST_F(BossTest, ABossKilledInAVolleyLeavesItsShotsAsTheyAre) {
    const auto killAtFirstShot = [&](const char* name, int attack, float distance) {
        const Ref boss = SpawnBoss(name, {attack}, {0, 0, distance});
        SecondsUntil([] { return !Shots().empty(); });
        boss->actor->HandleDeath();
        std::vector<Ref<EnemyProjectile>> seen;
        SecondsUntil([&] {
            for (const Ref<EnemyProjectile>& shot : Shots()) {
                if (std::ranges::count(seen, shot) == 0) seen.push_back(shot);
            }
            return Shots().empty();
        });
        SecondsUntil([&] { return !boss; });
        return seen.size();
    };
    EXPECT_EQ(killAtFirstShot("Chimera", 1, 10), 3);
    EXPECT_EQ(HpLost(), 0);
    EXPECT_EQ(killAtFirstShot("Chimera", 0, 8), 10);
    EXPECT_LT(killAtFirstShot("DemonLord", 2, 8), 20);
}

// A shot takes a quarter of the player's greatest hit points as they are when it lands, as an upgrade picked while it
// flies leaves them, and it does so with its boss gone.
TEST_F(BossTest, AShotTakesItsShareOfHitPointsAsTheyAreWhenItLandsEvenWithItsBossGone) {
    const Ref boss = SpawnBoss("Thornvine", {0}, {0, 0, 12});
    SecondsUntil([] { return !Shots().empty(); });
    boss->shouldDestroyInstantly = true;
    boss->actor->HandleDeath({.isFromDeletion = true});
    HeroBar().SetMaxHp(2 * heroHp);
    EXPECT_NEAR(NextDamage(), 2 * bossDamage, 0.01f);
    EXPECT_FALSE(boss);
}

TEST_F(BossTest, EachLeapAimsAnewAndNoneFollowsDeath) {
    const Ref boss = SpawnBoss("Plaguebringer", {0}, {0, 0, 8});
    for (const Vec3& spot : {Vec3(0, 0, 0), Vec3(6, 0, 0)}) {
        SecondsUntil([] { return !Warnings().empty(); });
        MoveHero(spot + axis::right * 6.0f);
        SecondsUntil([&] { return boss->currentAnim == BossAnim::Idle; });
        EXPECT_THAT(boss->node().Position(), IsNear(spot, 0.01f));
        RunFrames(3);
    }
    boss->actor->HandleDeath();
    RunSeconds(1.5);
    EXPECT_THAT(boss->node().Position(), IsNear(Vec3(6, 0, 0), 0.01f));
}

TEST_F(BossTest, TheBreathHoldsItsAimSparesEnemiesAndCanBeSidestepped) {
    const auto& boss = dynamic_cast<PlaguebringerBossController&>(SpawnBoss("Plaguebringer", {1}, {0, 0, 8}));
    AwaitStart(boss);
    RunSeconds(0.6);
    MoveHero({3, 0, 0});
    Enemy& bystander = SpawnEnemy("ZombieEnemy1", {0, 0, 4});
    bystander.canFollowPlayer = false;
    SecondsUntil([&] { return boss.FlameEffect->IsActive(); });
    AwaitEnd(boss);
    EXPECT_FALSE(boss.FlameEffect->IsActive());
    EXPECT_EQ(HpLost(), 0);
    EXPECT_EQ(bystander.actor->hpBarController->currentHp, bystander.maxHp);
}

// The Thornvine's rings: three full circles of eighteen thorns, 20 degrees apart and one a frame, each half a second
// after the last and turned 10 degrees further, so the third flies where the first did. It chases all the while and
// comes within the reach of its blow, which waits for the rings to end.
TEST_F(BossTest, ThreeRingsTurnAgainstEachOtherWhileTheVineChases) {
    constexpr int rings = 3, ringShots = 18;
    constexpr float shotTurn = 20, ringTurn = 10, ringPause = 0.5f;
    Boss& boss = SpawnBoss("Thornvine", {2}, {0, 0, 8});
    AwaitStart(boss);
    boss.canFollowPlayer = true;
    boss.specialAttackSettings.clear();
    std::vector<Ref<EnemyProjectile>> seen;
    std::vector<float> headings, times;
    SecondsUntil([&] {
        if (boss.isSpecialAttackAnimActive) EXPECT_EQ(boss.currentAnim, BossAnim::Attack03);
        for (const Ref<EnemyProjectile>& shot : Shots()) {
            if (std::ranges::count(seen, shot)) continue;
            seen.push_back(shot);
            headings.push_back(HeadingOf(Flat(shot->node().Forward())));
            times.push_back(Time::Now());
        }
        return !boss.isSpecialAttackAnimActive;
    });
    EXPECT_LT(DistanceToHero(boss), boss.AttackRange());
    ASSERT_EQ(seen.size(), std::size_t{rings * ringShots});
    // It faces -z, so its right is -x.
    for (int i = 0; i < rings * ringShots; ++i) {
        const auto [ring, shot] = std::div(i, ringShots);
        const float heading = 270 - shotTurn * static_cast<float>(shot) - ringTurn * static_cast<float>(ring);
        EXPECT_THAT(HeadingDirection(headings[i]), IsNear(HeadingDirection(heading), 0.01f)) << i;
        const float gap = shot == 0 ? ringPause : 0;
        if (i > 0) EXPECT_NEAR(times[i] - times[i - 1], gap + 1.0f / 60, 0.002f) << i;
    }
}

}  // namespace
