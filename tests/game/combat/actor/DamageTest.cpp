#include "ActorFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiSurvey.h"
#include "game/base/PetController.h"
#include "game/base/Turret.h"
#include "game/combat/ImmunityShieldController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/progress/TalentManager.h"
#include "game/enemies/machines/MachineBoss.h"
#include "game/run/FloatingText.h"
#include "support/ScreenExtent.h"

using Damage = ActorFixture;
using testing::ElementsAre;

namespace {

/// The damage numbers on the screen now, as drawn.
std::vector<UiSurvey::SeenLabel> NumbersSeen() {
    std::vector<UiSurvey::SeenLabel> numbers;
    for (const auto& label : UiSurvey::Take().labels) {
        if (label.node->Parent() && label.node->Parent()->Find<FloatingText>()) numbers.push_back(label);
    }
    return numbers;
}

/// Expects no two of them to touch, which would read as one ("19" beside "9" as "199"): on one line a gap of a third of
/// the taller's height keeps two apart, at whatever size they are drawn. Returns how many pairs it compared.
int ExpectEachPairApart(const std::vector<UiSurvey::SeenLabel>& numbers, const std::string& when) {
    int compared = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j, ++compared) {
            const Rect &one = numbers[i].rect, &other = numbers[j].rect;
            const Vec2 gap{std::max(one.Size().y, other.Size().y) / 6, 0};
            EXPECT_TRUE(Rect(one.min - gap, one.max + gap).Intersection(other).IsEmpty())
                << when << ": " << numbers[i].text << " and " << numbers[j].text;
        }
    }
    return compared;
}

}  // namespace

TEST_F(Damage, IsDroppedInAPauseBehindAShieldAndBeforeAnEnemysFirstFrame) {
    Time::SetScale(0);
    Me().GetHit(10);
    Time::SetScale(1);
    Me().GainImmunityShield(true);
    Me().shield->StartShield();
    Me().GetHit(10);
    EXPECT_EQ(HpOf(Me()), 100);

    Enemy& newborn = SpawnEnemy("ZombieEnemy1", {0, 0, 9});
    newborn.actor->GetHit(1);
    EXPECT_FALSE(newborn.isDead());
}

TEST_F(Damage, CanBeEvaded) {
    Me().stats.AddStat(StatType::Evasion, 2);
    Me().GetHit(10);
    EXPECT_EQ(HpOf(Me()), 100);
    EXPECT_THAT(TextsOn(Me()), ElementsAre("EVADED!"));
}

TEST_F(Damage, IsCriticalOnlyByBulletAndDoubledByTheTalent) {
    CharActor& zombie = Dummy({0, 0, 5});
    Me().stats.AddStat(StatType::Critical, 2);
    zombie.GetHit(100, {.hitOwner = Me()});
    EXPECT_EQ(HpOf(zombie), 900);
    zombie.GetHit(100, ShotByMe());
    EXPECT_EQ(HpOf(zombie), 750);
    RootManager::talentManager->isTalentedCriticalUnlocked = true;
    zombie.GetHit(100, ShotByMe());
    EXPECT_EQ(HpOf(zombie), 550);
}

TEST_F(Damage, AHeadshotKillsOnlyUnhurtOrdinaryEnemiesAndTheKillStealsLife) {
    CharActor& hurt = Dummy({-3, 0, 5});
    CharActor& immune = Dummy({3, 0, 5});
    CharActor& fresh = Dummy({0, 0, 5});
    hurt.GetHit(1);
    immune.enemy->isSuperParagon = true;
    Me().GetHit(50);
    Me().stats.AddStat(StatType::Headshot, 2);
    Me().stats.AddStat(StatType::LifeSteal, 2);

    for (CharActor* target : {&hurt, &immune, &fresh, &fresh}) target->GetHit(10, ShotByMe());
    EXPECT_EQ(HpOf(hurt), 989);
    EXPECT_EQ(HpOf(immune), 990);
    EXPECT_TRUE(fresh.isDead());
    EXPECT_THAT(TextsOn(fresh), ElementsAre("HEADSHOT!"));
    EXPECT_EQ(HpOf(Me()), 52);
}

TEST_F(Damage, ThePlayerDiesFacingWhatKilledIt) {
    Me().GetHit(101, {.hittingObject = CreateNode("Rock", {5, 3, 0})});
    EXPECT_EQ(Gameplay().gameState, GameState::DeadStage);
    RunFrames(5);
    EXPECT_NEAR(Distance(Me().node().Forward(), axis::right), 0, 0.001f);
}

// The splash is taken from the pool as it stands: a reused one waits among the pool's objects while it shows.
TEST_F(Damage, OnlyAZombiesDeathSpillsBloodAndTheSplashTakesTheZombiesSize) {
    Enemy& gunman = SpawnEnemy("RangedEnemy", {0, 0, 9});
    RunFrames(1);
    gunman.actor->GetHit(1e6f);
    ASSERT_TRUE(gunman.isDead());
    EXPECT_EQ(Gameplay().world->FindChild("Blood"), nullptr);

    CharActor& small = Dummy({-3, 0, 5}, 1);
    small.node().SetLocalScale(1);
    small.GetHit(10);
    const Ref<Node> splash = Gameplay().world->FindChild("Blood");
    ASSERT_TRUE(splash);
    const Vec3 templateScale = splash->LocalScale();
    RunSeconds(2.1f);
    EXPECT_FALSE(splash->IsActiveSelf());

    CharActor& big = Dummy({3, 0, 5}, 1);
    big.node().SetLocalScale(2);
    big.GetHit(10);
    EXPECT_TRUE(splash->IsActive());
    EXPECT_EQ(splash->Parent()->name, "TolmoPool");
    EXPECT_THAT(splash->LocalScale(), IsNear(templateScale * 2.0f));
}

TEST_F(Damage, APiercingBulletLosesAFifthAtEachHitAndPassesItsOwnSide) {
    CharActor& pet = Dummy({0, 0, 3.5f});
    pet.enemy->isPet = true;
    std::vector<CharActor*> row;
    for (const float z : {5, 7, 9, 11}) row.push_back(&Dummy({0, 0, z}));

    Bullet& bullet = BulletOf(Me(), 100);
    bullet.hp = 3;
    bullet.Launch();
    RunSeconds(0.4);
    EXPECT_EQ(HpOf(pet), 1000);
    EXPECT_FLOAT_EQ(HpOf(*row[0]), 900);
    EXPECT_FLOAT_EQ(HpOf(*row[1]), 920);
    EXPECT_FLOAT_EQ(HpOf(*row[2]), 936);
    EXPECT_EQ(HpOf(*row[3]), 1000);
}

TEST_F(Damage, AnAreaBulletWeakensWithEachEnemyItSplashes) {
    CharActor& struck = Dummy({0, 0, 6});
    std::vector<CharActor*> around;
    for (const float x : {1.0f, -1.5f, 2.0f, -2.5f, 3.0f, -5.0f}) around.push_back(&Dummy({x, 0, 6}));

    Bullet& bullet = BulletOf(Me(), 100);
    bullet.aoeDamageRadius = 3;
    bullet.Launch();
    RunSeconds(0.3);
    EXPECT_EQ(HpOf(struck), 900);
    const float expected[] = {920, 940, 960, 980, 980, 1000};
    for (std::size_t i = 0; i < around.size(); ++i) EXPECT_NEAR(HpOf(*around[i]), expected[i], 0.01f) << i;
}

// In a crowd the numbers of neighbouring enemies come at once: none may touch another, which would read as one ("19"
// beside "9" as "199") or hide it, nor the soldier's own hit points.
TEST_F(Damage, TheNumbersOfACrowdStandApartFromEachOtherAndFromTheSoldiers) {
    const Node& hp = HeroBar().hpText->node();
    const struct {
        const char* scene;
        std::vector<Vec3> zombies;
        std::vector<float> damage;
        int volleys;
    } scenes[] = {{"two neighbours", {{0, 0, 6}, {0.9f, 0, 6}}, {19, 9}, 1},
                  {"three in one spot", {{0, 0, 6}, {0, 0, 6}, {0, 0, 6}}, {19, 19, 9}, 1},
                  {"a row", {{-2, 0, 7}, {-1, 0, 7}, {0, 0, 7}, {1, 0, 7}, {2, 0, 7}}, {19, 9, 23, 7, 19}, 2},
                  {"beside the soldier", {{0.6f, 0, 1}, {-0.6f, 0, 1.5f}}, {1978, 53}, 2}};
    for (const auto& [scene, places, damage, volleys] : scenes) {
        std::vector<CharActor*> zombies;
        for (const Vec3& place : places) zombies.push_back(&Dummy(place, 1e6f));
        int compared = 0;
        for (int volley = 0; volley < volleys; ++volley) {
            for (std::size_t i = 0; i < zombies.size(); ++i) zombies[i]->GetHit(damage[i]);
            // Once they have popped in, while they are still seen.
            RunSeconds(0.3);
            for (int step = 0; step < 4; ++step) {
                RunFrames(3);
                Rect ownHp;
                for (const auto& label : UiSurvey::Take().labels) {
                    if (label.node.Get() == &hp) ownHp = label.rect;
                }
                const std::vector<UiSurvey::SeenLabel> numbers = NumbersSeen();
                for (const auto& number : numbers)
                    EXPECT_TRUE(number.rect.Intersection(ownHp).IsEmpty()) << scene << ": " << number.text;
                compared += ExpectEachPairApart(numbers, fmt::format("{}, volley {}", scene, volley));
            }
        }
        EXPECT_GT(compared, 0) << scene;
        RunSeconds(1);
        for (CharActor* zombie : zombies) Destroy(zombie->node());
    }
}

// A flame burns the soldier ten times a second, each time for the same damage. While they are seen, none of its numbers
// touches another, as they would in one column over his bar, where they rise through each other.
TEST_F(Damage, TheNumbersOfAStreamOfHitsOnTheSoldierStandApart) {
    constexpr int hits = 12;
    constexpr float seenAlpha = 0.05f;
    HeroBar().SetMaxHp(1e6f);
    const Camera& camera = *Camera::Main();
    int compared = 0;
    for (int hit = 0; hit < hits; ++hit) {
        Me().GetHit(25);
        for (int frame = 0; frame < 7; ++frame) {
            RunFrames(1);
            std::vector<Rect> seen;
            for (const Ref<FloatingText>& number : Gameplay().textsShown) {
                if (number && number->IsShowing() && number->Alpha() > seenAlpha)
                    seen.push_back(number->RestingRect(camera.GetView()));
            }
            for (std::size_t i = 0; i < seen.size(); ++i) {
                for (std::size_t j = i + 1; j < seen.size(); ++j, ++compared)
                    EXPECT_TRUE(seen[i].Intersection(seen[j]).IsEmpty()) << "hit " << hit << ", frame " << frame;
            }
        }
    }
    EXPECT_GT(compared, hits);
}

// The pool hands the same text back for the next hit; with nothing else about, each number stands at its enemy rather
// than a line over where it stood before.
TEST_F(Damage, ALoneEnemysNumberStandsAtItsPlaceAtEachHit) {
    CharActor& zombie = Dummy({0, 0, 7}, 1e6f);
    std::vector<const FloatingText*> numbers;
    for (int hit = 0; hit < 3; ++hit) {
        zombie.GetHit(19);
        RunSeconds(0.3);
        for (const auto& label : UiSurvey::Take().labels) {
            const FloatingText* number = label.node->Parent() ? label.node->Parent()->Find<FloatingText>() : nullptr;
            if (!number) continue;
            numbers.push_back(number);
            EXPECT_FLOAT_EQ(number->label->node().LocalPosition().y, number->restHeight) << "hit " << hit;
        }
        RunSeconds(1);
    }
    EXPECT_EQ(numbers.size(), 3u);
}

// A number rises as the game runs, once it has popped in, but fades out as real time passes. In a slowed game it has
// faded before it rises far, so one shown just over it keeps its own place; at the usual pace its rise would meet that
// one, which stands a line higher.
TEST_F(Damage, ANumberMakesRoomForTheRiseOfOneBelowOnlyIfItRisesWhileSeen) {
    const Camera& camera = *Camera::Main();
    const Vec3 below = Me().node().Position() + Vec3(0, 2, 7);
    const auto show = [](Vec3 place, const char* number) -> FloatingText& {
        Gameplay().FloatText(place, number, {.duration = 0.6f});
        return *Gameplay().textsShown.back();
    };
    const struct {
        float pace;
        bool isRaised;
    } cases[] = {{1, true}, {0.25f, false}, {0, false}};
    for (const auto& [pace, isRaised] : cases) {
        FloatingText& first = show(below, "19");
        RunSeconds(0.3);
        Time::SetScale(pace);
        const Vec3 anchor = first.label->node().Position();
        const float perMeter = camera.WorldToScreen(anchor + axis::up).y - camera.WorldToScreen(anchor).y;
        const float line = first.RestingRect(camera.GetView()).Size().y / perMeter;
        // Clear of the first as it stands, with room for the gap kept between numbers, and within the first's rise.
        const FloatingText& second = show(below + axis::up * (line * 1.2f + 0.3f), "9");
        EXPECT_EQ(second.label->node().LocalPosition().y > second.restHeight, isRaised) << "at a pace of " << pace;
        Time::SetScale(1);
        RunSeconds(1);
    }
}

// Zombies stand at either flank of a boss, where their numbers would lie over its body. They are put a number's width
// aside, or higher, so that the boss and the blows it winds up stay in sight.
TEST_F(Damage, TheNumbersOfACrowdAboutABossLeaveItInSight) {
    Enemy& boss = SpawnEnemy("Behemoth", {0, 0, 11});
    boss.StopBotEntirely();
    RunFrames(1);
    boss.SetEnabled(false);
    const Bounds body = boss.actor->renderer.front()->WorldBounds();
    CharActor& left = Dummy({body.min.x, 0, body.Center().z}, 1e6f);
    CharActor& right = Dummy({body.max.x, 0, body.Center().z}, 1e6f);
    ScreenExtent seen;
    seen.See(body);
    for (const float damage : {19.0f, 523.0f, 1374.0f}) {
        left.GetHit(damage);
        right.GetHit(damage);
        // Once they have popped in, while they are still seen.
        RunSeconds(0.3);
        int numbers = 0;
        for (const auto& label : UiSurvey::Take().labels) {
            if (!label.node->Parent() || !label.node->Parent()->Find<FloatingText>()) continue;
            ++numbers;
            EXPECT_TRUE(label.rect.Intersection(seen.Seen()).IsEmpty()) << label.text << " lies over the boss";
        }
        EXPECT_EQ(numbers, 2);
        RunSeconds(1);
    }
}

// On each boss level the boss fills much of the screen. Its own number stands where it was hit, over its bar, and the
// soldier's over his, no higher than the line over his own hit points: neither is sent off to keep clear of the boss.
TEST_F(Damage, TheNumbersOfTheBossAndOfTheSoldierStayAtThem) {
    constexpr float soldierBeforeBoss = 5, soldierAway = 12;
    for (const int level : {1, 2, 3}) {
        SCOPED_TRACE(fmt::format("boss level {}", level));
        Levels().StartBossLevel(level);
        // Past the boss's introduction.
        RunSeconds(8);
        ASSERT_TRUE(Gameplay().IsInGame());
        // Nobody else hits, so that no other number stands near.
        Hero().attacker->SetEnabled(false);
        for (const Ref<Weapon>& weapon : Hero().node().FindAllInChildren<Weapon>()) weapon->SetEnabled(false);
        for (const Ref<Turret>& turret : Gameplay().world->FindAllInChildren<Turret>()) turret->SetEnabled(false);
        for (const Ref<PetController>& pet : Gameplay().world->FindAllInChildren<PetController>())
            pet->SetEnabled(false);
        Enemy& boss = *Gameplay().world->FindInChildren<MachineBoss>();
        boss.SetEnabled(false);
        boss.actor->hpBarController->SetMaxHp(1e6f);
        Me().hpBarController->SetMaxHp(1e6f);
        // Beyond the reach of his own numbers, which a number near him keeps clear of.
        Hero().node().SetPosition(Flat(boss.node().Position()) - axis::forward * soldierAway);
        RunSeconds(2);

        boss.actor->GetHit(5);
        const FloatingText& own = *Gameplay().textsShown.back();
        EXPECT_EQ(own.label->node().LocalPosition(), Vec3(0, own.restHeight, 0)) << "the boss's number";
        RunSeconds(1);

        // Just before it, where the boss lies behind his number on the screen.
        // Shielded until then, so that the boss's own shots leave no number near.
        Me().GainImmunityShield(true);
        Me().shield->StartShield();
        Hero().node().SetPosition(Flat(boss.node().Position()) - axis::forward * soldierBeforeBoss);
        RunSeconds(1);
        Me().shield->StopShield();
        Me().GetHit(5);
        FloatingText& mine = *Gameplay().textsShown.back();
        const Camera& camera = *Camera::Main();
        const Vec3 anchor = mine.label->node().Position();
        const float perMeter = camera.WorldToScreen(anchor + axis::up).y - camera.WorldToScreen(anchor).y;
        // A line, the gap kept between lines, and room for the perspective.
        const float line = mine.RestingRect(camera.GetView()).Size().y / perMeter * 1.5f;
        EXPECT_LE(mine.label->node().LocalPosition().y, mine.restHeight + line) << "the soldier's number";

        Levels().OnChapterEnd(false);
        RunSeconds(2);
    }
}

// A number pops in at twice its size, and is seen long before it has shrunk to it. Two that are hit together, or one
// just after the other, beside each other, must not run into one while they pop: "654" beside "458" read as "654458".
TEST_F(Damage, TheNumbersOfACrowdStandApartWhileTheyPopIn) {
    constexpr float popSeconds = 0.3f;
    const struct {
        const char* scene;
        std::vector<Vec3> zombies;
        std::vector<float> damage;
        float betweenHits;
    } scenes[] = {
        {"a row hit together", {{-2.4f, 0, 8}, {-1.2f, 0, 8}, {0, 0, 8}, {1.2f, 0, 8}}, {654, 458, 523, 309}, 0},
        {"a row hit one after the other",
         {{-2.4f, 0, 8}, {-1.2f, 0, 8}, {0, 0, 8}, {1.2f, 0, 8}},
         {654, 458, 523, 309},
         0.05f}};
    for (const auto& [scene, places, damage, betweenHits] : scenes) {
        std::vector<CharActor*> zombies;
        for (const Vec3& place : places) zombies.push_back(&Dummy(place, 1e6f));
        int compared = 0;
        for (std::size_t i = 0; i < zombies.size(); ++i) {
            zombies[i]->GetHit(damage[i]);
            if (betweenHits > 0) RunSeconds(betweenHits);
        }
        const float hitAt = Time::Now();
        while (Time::Now() - hitAt < popSeconds) {
            RunFrames(1);
            compared += ExpectEachPairApart(NumbersSeen(), fmt::format("{}, {} s", scene, Time::Now() - hitAt));
        }
        EXPECT_GT(compared, 0) << scene;
        RunSeconds(1);
        for (CharActor* zombie : zombies) Destroy(zombie->node());
    }
}
