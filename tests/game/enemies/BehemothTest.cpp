/*
 * Pins down how the Behemoth fights: the damage, timing and reach of its basic blow and its
 * special attacks, how it chooses between them, and what death or an interruption does to it. Each
 * test spawns it with the list of special attacks it may use, and an empty list leaves only the
 * basic blow. The tests then wait for warnings, for damage or for an attack's start and end, and
 * compare the player's lost hit points with shares of heroHp.
 */
#include "BossTest.h"
#include "engine/render/ModelRenderer.h"

namespace {

class BehemothTest : public BossTest {
protected:
    // The values are the boss's own attack indices, passed to SpawnBoss and compared with
    // latestSpecialAttackIndex, so their order matters.
    enum Attack { Smash, Summon, Stomp };
    // 225 of 1000 hit points, against 250 for the basic blow, which lets a test tell the two apart
    // by damage.
    static constexpr float specialDamage = 0.9f * 0.25f * heroHp;

    static Boss& SpawnWith(std::vector<int> attacks, Vec3 position) { return SpawnBoss("Behemoth", attacks, position); }
};

TEST_F(BehemothTest, ItsBlowTakesAQuarterOncePerCooldown) {
    Boss& boss = SpawnWith({}, {0, 0, 10});
    boss.canFollowPlayer = true;
    EXPECT_NEAR(NextDamage(), 0.25f * heroHp, 0.01f);
    // One blow takes 250 and two take 500, so passing 300 marks the second blow.
    EXPECT_NEAR(SecondsUntil([] { return HpLost() > 0.3f * heroHp; }), 1.25f, 0.05f);
}

// A boss under fire is hit in almost every frame: it still flashes, but faintly enough to keep its colours.
TEST_F(BehemothTest, UnderSteadyFireItsFlashStaysFaint) {
    Boss& boss = SpawnWith({}, {0, 0, 10});
    float strongest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        boss.actor->GetHit(1);
        RunFrames(1);
        for (const Ref<ModelRenderer>& piece : boss.actor->renderer) {
            strongest = std::max(strongest, piece->material.flash.a);
        }
    }
    // The lower bound keeps the flash from vanishing altogether under constant hits.
    EXPECT_GT(strongest, 0.1f);
    EXPECT_LE(strongest, 0.2f);
}

TEST_F(BehemothTest, ASmashLandsAheadWhenItsWarningEnds) {
    SpawnWith({Smash}, {0, 0, 5.5f});
    SecondsUntil([] { return !Warnings().empty(); });
    // The centre lies 4.5 m ahead of the boss, at 5.5 - 4.5 = 1, and the radius is 4.5 too, so the
    // circle begins at the boss's feet.
    EXPECT_NEAR(Distance(Flat(Warnings()[0]->node().Position()), {0, 0, 1}), 0, 0.01f);
    EXPECT_FLOAT_EQ(RadiusOf(*Warnings()[0]), 4.5f);
    EXPECT_NEAR(SecondsUntil([] { return HpLost() > 0; }), 1, 0.1f);
    EXPECT_NEAR(HpLost(), specialDamage, 0.01f);
}

TEST_F(BehemothTest, ThreeStompsEachReachFarther) {
    const Boss& boss = SpawnWith({Stomp}, {0, 0, 5});
    // The radii are one, two and three times 3.375. At 5 m the player is outside the first and
    // inside the other two, so the running total is 0, 225, then 450.
    for (const auto [radius, hits] : {std::pair{3.375f, 0}, {6.75f, 1}, {10.125f, 2}}) {
        SecondsUntil([] { return !Warnings().empty(); });
        EXPECT_NEAR(RadiusOf(*Warnings()[0]), radius, 0.001f);
        SecondsUntil([] { return Warnings().empty(); });
        RunSeconds(0.1);
        EXPECT_NEAR(HpLost(), hits * specialDamage, 0.01f);
    }
    AwaitEnd(boss);
    EXPECT_TRUE(Warnings().empty());
    EXPECT_FALSE(boss.rigidbody->IsKinematic());
}

TEST_F(BehemothTest, ItSummonsSixAtATimeAndOnlyFiveTimes) {
    SpawnWith({Summon}, {0, 0, 9});
    // Enough hit points to outlast fifty seconds among up to thirty foes.
    HeroBar().SetMaxHp(1e6f);
    RunSeconds(50);
    // The boss itself is the one added to the five groups of six.
    EXPECT_EQ(Gameplay().enemies.size(), 1u + 5 * 6);
}

TEST_F(BehemothTest, ItNeverRepeatsAnAttackWhileItHasAChoice) {
    const Boss& boss = SpawnWith({Smash, Stomp}, {0, 0, 5});
    for (int turn = 0, last = -1; turn < 6; ++turn) {
        AwaitStart(boss);
        // The exchange stores this turn's index and hands back the previous one. The initial -1
        // matches no attack, so the first turn passes.
        EXPECT_NE(boss.latestSpecialAttackIndex, std::exchange(last, boss.latestSpecialAttackIndex));
        AwaitEnd(boss);
        HeroBar().SetMaxHp(heroHp);
    }
}

// Both reaches are strict: a player exactly at one is out of it, and a step nearer brings him in.
TEST_F(BehemothTest, APlayerExactlyAtAReachIsOutOfIt) {
    struct Reach {
        std::vector<int> attacks;
        float distance;
    };
    // The smash's greatest distance, and the reach of the basic blow.
    for (const auto& [attacks, distance] : {Reach{{Smash}, 6}, Reach{{}, 3.5f}}) {
        SCOPED_TRACE(distance);
        const Ref boss = SpawnWith(attacks, {0, 0, distance});
        // Where it has settled.
        RunFrames(3);
        // Measured from where the boss really stands after settling, since a small drift would
        // spoil a test of the exact limit.
        const Vec3 atReach = boss->node().Position() + axis::back * distance;
        MoveHero(atReach);
        RunSeconds(6);
        EXPECT_EQ(boss->latestSpecialAttackIndex, -1);
        EXPECT_FALSE(boss->isInAttackDelay);

        MoveHero(atReach + axis::forward * 0.01f);
        RunFrames(2);
        // A special attack shows in the index, which is -1 until one is chosen. The basic blow
        // leaves the index alone and shows as an attack delay instead.
        EXPECT_EQ(boss->latestSpecialAttackIndex, attacks.empty() ? -1 : Smash);
        EXPECT_EQ(boss->isInAttackDelay, attacks.empty());
        boss->actor->HandleDeath({.isFromDeletion = true});
        RunFrames(2);
    }
}

TEST_F(BehemothTest, KilledInAnyAttackItFallsAndDoesNoMore) {
    for (const Attack attack : {Smash, Summon, Stomp}) {
        SCOPED_TRACE(attack);
        const Ref boss = SpawnWith({attack}, {0, 0, 4});
        AwaitStart(*boss);
        RunSeconds(0.3);
        boss->actor->HandleDeath();
        // Long enough for a smash to have landed, as its warning stands for about a second.
        RunSeconds(2.3);
        EXPECT_EQ(boss->node().FindInChildren<Animator>()->CurrentState(), "Death");
        EXPECT_EQ(HpLost(), 0);
        EXPECT_TRUE(Gameplay().enemies.empty());
    }
}

TEST_F(BehemothTest, NeitherAMenuDuringItsSpawnNorACancelledAttackFreezesIt) {
    // This near, the basic attack replaces the smash in the frame in which that is chosen.
    const Boss& boss = SpawnWith({Smash}, {0, 0, 3});
    RunFrames(5);
    Gameplay().gameState = GameState::LevelMenu;
    RunFrames(5);
    Gameplay().gameState = GameState::InGame;
    // A loss of 250 rather than 225 shows that the basic blow landed, although the smash was the
    // attack chosen.
    EXPECT_NEAR(NextDamage(), 0.25f * heroHp, 0.01f);
    EXPECT_EQ(boss.latestSpecialAttackIndex, Smash);
    // A second blow shows that the boss is not stuck after the cancelled smash.
    EXPECT_NEAR(NextDamage(2), 0.25f * heroHp, 0.01f);
}

}  // namespace
