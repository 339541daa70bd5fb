#include "ArenaTest.h"
#include "engine/audio/Audio.h"
#include "engine/render/ModelRenderer.h"

namespace {

using SpecialAttackTest = ArenaTest;
using enum ZombieAttackType;

TEST_F(SpecialAttackTest, ARusherShowsItsPathThenDashesPastItsMark) {
    Enemy& rusher = SpawnSpecial(Rush, {0, 0, 10});
    SecondsUntil([&] { return rusher.isCustomAttackInProgress; });
    EXPECT_NEAR(DistanceToHero(rusher), 6, 0.2f);
    EXPECT_TRUE(rusher.dangerIndicator->IsActive());

    MoveHero({8, 0, 0});
    EXPECT_NEAR(SecondsUntil([&] { return !rusher.isCustomAttackInProgress; }), 0.75f + 0.4f, 0.05f);
    EXPECT_NEAR(rusher.node().Position().z, -2, 0.1f);
    EXPECT_FALSE(rusher.dangerIndicator->IsActive());
    EXPECT_EQ(HpLost(), 0);
    EXPECT_NEAR(SecondsUntil([&] { return !rusher.isCustomAttackOnCd; }), 4, 0.05f);
}

TEST_F(SpecialAttackTest, TheStripShowsTheReachWhateverTheRushersSize) {
    for (const bool isSuperElite : {false, true}) {
        Enemy& rusher = SpawnSpecial(Rush, {0, 0, 10});
        rusher.isSuperParagon = isSuperElite;
        SecondsUntil([&] { return rusher.isCustomAttackInProgress; });
        Node& strip = *rusher.dangerIndicator;
        SecondsUntil([&] { return !strip.IsActive(); });
        EXPECT_NEAR(2 * Distance(strip.Position(), strip.Child(0).Position()), 6 + 2, 0.1f);
        rusher.Die(false);
    }
}

// The rules turn a rusher to its mark at once and its figure is drawn swinging round after them. Its strip is drawn
// with the figure, so the two are seen to point the same way, while the rush goes where the rules aimed it.
TEST_F(SpecialAttackTest, TheRushersStripSwingsRoundWithItsBody) {
    constexpr float startsWithin = 6, aside = 5, beyondMark = 2;
    const auto heading = [](const Node& node) { return HeadingOf(node.Forward()); };
    Enemy& rusher = SpawnSpecial(Rush, {0, 0, 10});
    SecondsUntil([&] { return DistanceToHero(rusher) < startsWithin + 1; });
    const Vec3 mark = rusher.node().Position() + rusher.node().Right() * aside;
    MoveHero(mark);
    RunFrames(1);
    ASSERT_TRUE(rusher.isCustomAttackInProgress);
    const Vec3 facing = rusher.node().Forward();
    const Node& strip = *rusher.dangerIndicator;
    const Node& figure = rusher.actor->renderer.front()->node();
    ASSERT_GT(std::abs(DeltaAngle(heading(rusher.node()), heading(figure))), 30) << "drawn well behind";
    MoveHero(mark - facing * (2 * aside));

    float widest = 0;
    for (; strip.IsActive(); RunFrames(1))
        widest = std::max(widest, std::abs(DeltaAngle(heading(figure), heading(strip))));
    EXPECT_LT(widest, 0.5f);
    SecondsUntil([&] { return !rusher.isCustomAttackInProgress; });
    EXPECT_THAT(Flat(rusher.node().Position()), IsNear(Flat(mark + facing * beyondMark), 0.1f));
}

TEST_F(SpecialAttackTest, ARushHurtsWhoeverStaysInItsPath) {
    Enemy& rusher = SpawnSpecial(Rush, {0, 0, 10});
    const float damage = NextDamage();
    EXPECT_TRUE(rusher.isCustomAttackInProgress);
    EXPECT_NEAR(damage, 0.75f * rusher.Damage(), 0.01f);
}

// The way round a short piece of wall is short enough for the rusher to count the player in reach, but its rush goes
// straight and ends at the wall.
TEST_F(SpecialAttackTest, ARushStopsAtAWallInItsWay) {
    constexpr float wallFace = 5.25f;
    AddObstacle({0, 0, 5}, {2, 1.5f, 0.5f});
    MoveHero({-0.5f, 0, 3.5f});
    Enemy& rusher = SpawnSpecial(Rush, {0, 0, 8.5f});
    SecondsUntil([&] { return rusher.isCustomAttackOnCd; });
    const float start = rusher.node().Position().z;
    SecondsUntil([&] { return !rusher.isCustomAttackInProgress; });
    EXPECT_TRUE(rusher.canReachPlayerDirectly);
    EXPECT_LT(rusher.node().Position().z, start - 1) << "it rushed";
    RunSeconds(0.5);
    EXPECT_GT(rusher.node().Position().z, wallFace) << "and stayed on its side";
    EXPECT_EQ(HpLost(), 0);
}

TEST_F(SpecialAttackTest, ARusherThrownInItsWindUpRushesBackDownToTheGround) {
    Enemy& rusher = SpawnSpecial(Rush, {0, 0, 10});
    SecondsUntil([&] { return rusher.isCustomAttackInProgress; });
    RunSeconds(0.5);
    rusher.Jump(axis::right, 4);
    SecondsUntil([&] { return rusher.isCustomAttackOnCd; });
    EXPECT_GT(rusher.node().Position().y, 0.5f) << "sets out in the air";
    SecondsUntil([&] { return !rusher.isCustomAttackInProgress; });
    RunSeconds(1);
    EXPECT_NEAR(rusher.node().Position().y, 0, 0.01f);
}

// Thrown just before it sets out, it is still in the air when its rush is over: the rush has taken it over, and no
// throw carries it off afterwards.
TEST_F(SpecialAttackTest, ARusherThrownJustBeforeItsRushEndsItWhereItRushed) {
    constexpr float throwDistance = 4, longestStep = 1, windUpLeft = 0.05f;
    Enemy& rusher = SpawnSpecial(Rush, {0, 0, 10});
    SecondsUntil([&] { return rusher.isCustomAttackInProgress; });
    RunSeconds(0.75f - windUpLeft);
    rusher.Jump(axis::right, throwDistance);
    SecondsUntil([&] { return rusher.isCustomAttackOnCd; });

    float widest = 0;
    const float end = Time::Now() + 1;
    for (Vec3 last = rusher.node().Position(); Time::Now() < end; RunFrames(1)) {
        widest = std::max(widest, Distance(last, rusher.node().Position()));
        last = rusher.node().Position();
    }
    EXPECT_LT(widest, longestStep) << "seen to go all the way";
    EXPECT_NEAR(rusher.node().Position().y, 0, 0.01f);
    EXPECT_LT(rusher.node().Position().z, 0) << "past its mark";
}

TEST_F(SpecialAttackTest, AJumperLandsOnItsWarningAcrossAWall) {
    AddObstacle({0, 0, 4}, {6, 1.5f, 0.5f});
    Enemy& jumper = SpawnSpecial(Jump, {0, 0, 7.5f});
    SecondsUntil([] { return !Warnings().empty(); });
    EXPECT_FLOAT_EQ(RadiusOf(*Warnings()[0]), 1.75f);

    MoveHero({1.6f, 0, 0});
    EXPECT_NEAR(SecondsUntil([&] { return !jumper.isCustomAttackInProgress; }), 1.45f, 0.05f);
    EXPECT_LT(Length(jumper.node().Position()), 0.01f);
    EXPECT_NEAR(HpLost(), jumper.Damage(), 0.01f);
}

TEST_F(SpecialAttackTest, APushThrowsAJumperOutOfItsLeap) {
    constexpr float throwDistance = 6, longestStep = 0.5f;
    Enemy& jumper = SpawnSpecial(Jump, {0, 0, 7.5f});
    SecondsUntil([&] { return jumper.isCustomAttackOnCd; });
    RunSeconds(0.1);
    jumper.Jump(axis::right, throwDistance);
    RunFrames(1);
    EXPECT_TRUE(Warnings().empty());

    // Past the end of both the throw and the leap.
    const float end = Time::Now() + 0.7f;
    float widest = 0;
    for (Vec3 last = jumper.node().Position(); Time::Now() < end; RunFrames(1)) {
        widest = std::max(widest, Distance(last, jumper.node().Position()));
        last = jumper.node().Position();
    }
    EXPECT_LT(widest, longestStep) << "seen to go all the way";
    EXPECT_GT(jumper.node().Position().x, throwDistance - 1);
    EXPECT_FALSE(jumper.isCustomAttackInProgress);
    EXPECT_EQ(HpLost(), 0);
}

TEST_F(SpecialAttackTest, SpitLandsAndPoisonsEvenWhenTheSpitterIsGone) {
    Enemy& spitter = SpawnSpecial(Ranged, {0, 0, 7.5f});
    SecondsUntil([&] { return spitter.isCustomAttackOnCd; });
    const float damage = spitter.Damage();
    spitter.shouldDestroyInstantly = true;
    spitter.actor->HandleDeath();

    RunSeconds(1.3);
    EXPECT_EQ(Warnings().size(), 1u);
    EXPECT_NEAR(NextDamage(0.3), damage, 0.01f);
    SecondsUntil([] { return Hero().actor->HasEffect(BulletEffect::Poison); }, 0.1);
    RunSeconds(2.5);
    EXPECT_FALSE(Gameplay().world->FindChild("PoisonField"));
    EXPECT_FALSE(Gameplay().world->FindChild("PoisonSpit"));
}

TEST_F(SpecialAttackTest, AnExploderTakesTwoFifthsAndCountsAsAKill) {
    std::vector<float> bipPitches;
    Service<Audio>().onPlay.Subscribe([&](const Sound& sound, float) {
        if (sound.name == "Bip") bipPitches.push_back(sound.pitch / Sounds().Find("Bip")->pitch);
    });
    const Ref exploder = SpawnSpecial(Explode, {0, 0, 6});
    SecondsUntil([] { return !Warnings().empty(); });
    EXPECT_FLOAT_EQ(RadiusOf(*Warnings()[0]), 3);
    // Its fuse beeps once, at the beep's own pitch.
    EXPECT_THAT(bipPitches, testing::ElementsAre(testing::FloatEq(1)));
    EXPECT_NEAR(SecondsUntil([&] { return !exploder; }), 1.5f, 0.05f);
    EXPECT_NEAR(HpLost(), 0.4f * heroHp, 0.01f);
    EXPECT_EQ(Gameplay().enemiesDiedInWave, 1);
}

// Through its fuse the exploder's own colour swings between its green and full red, and nothing covers it.
TEST_F(SpecialAttackTest, AnExplodersColourBlinksBetweenItsGreenAndRed) {
    constexpr Color green{0.35f, 1, 0.35f, 1}, red{1, 0, 0, 1};
    // A frame misses the turn of the blink by half a frame at most.
    constexpr float tolerance = 0.15f;
    const auto apart = [](Color a, Color b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    };
    Enemy& exploder = SpawnSpecial(Explode, {0, 0, 6});
    SecondsUntil([&] { return exploder.isCustomAttackInProgress; });
    const Material& material = exploder.actor->renderer.front()->material;
    float nearestRed = 1, nearestGreen = 1, strongestCover = 0;
    for (int frame = 0; frame < 60; ++frame, RunFrames(1)) {
        nearestRed = std::min(nearestRed, apart(material.tint, red));
        nearestGreen = std::min(nearestGreen, apart(material.tint, green));
        strongestCover = std::max(strongestCover, material.flash.a);
    }
    EXPECT_LT(nearestRed, tolerance);
    EXPECT_LT(nearestGreen, tolerance);
    EXPECT_EQ(strongestCover, 0);

    // Killed before its fuse ends, it stops blinking and darkens as any body does.
    exploder.actor->HandleDeath();
    RunSeconds(0.5);
    EXPECT_LT(apart(material.tint, Lerp(green, colors::black, 0.5f)), 0.01f);
}

TEST_F(SpecialAttackTest, DeathDuringTheWindUpEndsTheAttackAndItsWarning) {
    for (const ZombieAttackType type : {Rush, Jump, Ranged, Explode}) {
        SCOPED_TRACE(EnumName(type));
        Enemy& zombie = SpawnSpecial(type, {0, 0, 9});
        SecondsUntil([&] { return zombie.isCustomAttackInProgress; });
        RunFrames(5);
        const Vec3 spot = zombie.node().Position();
        zombie.actor->HandleDeath();
        RunFrames(1);
        EXPECT_FALSE(zombie.dangerIndicator);
        RunSeconds(1.9);
        EXPECT_EQ(zombie.node().Position(), spot);
        EXPECT_EQ(HpLost(), 0);
    }
}

// A push that meets a rusher in mid-dash, or a jumper just before it sets out, throws it out of its attack: it goes
// where it is thrown, one way at a time, and its blow and its warning are lost.
TEST_F(SpecialAttackTest, APushThrowsARusherOutOfItsDashAndAJumperOutOfItsSetOut) {
    // A throw alone moves it about a quarter of a metre a frame at most; a tug of two moves more than half a metre.
    constexpr float throwDistance = 6, throwSeconds = 0.5f, longestStep = 0.35f;
    for (const auto& [type, windUpPassed] : {std::pair{Rush, 0.75f + 0.1f}, std::pair{Jump, 0.75f - 0.2f}}) {
        SCOPED_TRACE(EnumName(type));
        Enemy& zombie = SpawnSpecial(type, {0, 0, 9});
        SecondsUntil([&] { return zombie.isCustomAttackInProgress; });
        RunSeconds(windUpPassed);
        const float thrownTo = zombie.node().Position().x + throwDistance;
        zombie.Jump(axis::right, throwDistance);

        // Until it lands from the throw, and no longer: then it walks on.
        float widest = 0;
        const float end = Time::Now() + throwSeconds;
        for (Vec3 last = zombie.node().Position(); Time::Now() < end; RunFrames(1)) {
            widest = std::max(widest, Distance(last, zombie.node().Position()));
            last = zombie.node().Position();
        }
        EXPECT_LT(widest, longestStep) << "seen to go all the way";
        EXPECT_NEAR(zombie.node().Position().x, thrownTo, 0.5f);
        EXPECT_NEAR(zombie.node().Position().y, 0, 0.01f);
        RunSeconds(1);
        EXPECT_FALSE(zombie.isCustomAttackInProgress);
        EXPECT_TRUE(Warnings().empty());
        EXPECT_EQ(HpLost(), 0);
        zombie.Die(false);
    }
}

}  // namespace
