/*
 * Checks the ultimates from their arithmetic up to whole casts in a running arena. The plain test
 * works out counts from a rank and an effect value with no scene. The fixture's Cast clears the
 * field, equips an ultimate, charges the button, sets up a ring of still dummies and taps, in that
 * order. Its callers then let the clock run and read what changed: hit points lost, places, speeds
 * or what is left in the world. Most of them do so for both ends of the ranks. The last tests
 * cover the button's charge and the sounds of the shows.
 */
#include "content/ultimates/Show.h"
#include "drive/Aiming.h"
#include "drive/Fingers.h"
#include "engine/ui/graphics/Label.h"
#include "game/combat/ultimates/UltimateCast.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/services/AudioManager.h"
#include "game/enemies/ArenaTest.h"
#include "game/menus/BattleTab.h"
#include "game/ui/hud/UltimateButtonInGameController.h"
#include "game/ui/widgets/BubbleNotification.h"

namespace {

using enum PlayerUltiType;

struct Standing {
    int rank, level;
};
// Where a test steps through these by index, the same index picks the column of its expected
// values.
constexpr std::array<Standing, 2> lowestAndHighest{{{0, 1}, {3, 100}}};

TEST(UltimateCast, CountsTheRanksEffectTruncatedAndAnEndlessOneAsNone) {
    struct Case {
        float rankEffectValue;
        int rank, count;
        // Of the ion strike, of the saucer's seats, and of the hammers on the outer and the inner circle.
        int doubled, eightfold;
        UltimateCast::HammerRings hammers;
    };
    // What a product beyond the range of int, or an endless one, counts as. It must stay the same
    // when doubled or taken eightfold.
    constexpr int least = std::numeric_limits<int>::min();
    // The value is multiplied by the rank plus one and cut to a whole number before it is doubled:
    // 4.5 at rank 2 gives 13.5, so 13, and twice that is 26, not 27. In these cases the outer
    // circle takes at most 6 hammers, and the inner one is filled at rank 3 alone, with no fewer
    // than 2: a count of 9 gives 6 and 3, a count of 5 gives 5 and 2.
    const Case cases[] = {
        {1.5f, 0, 1, 2, 8, {1, 0}},
        {1.5f, 1, 3, 6, 24, {3, 0}},
        {0.4f, 1, 0, 0, 0, {0, 0}},
        {-1.5f, 0, -1, -2, -8, {-1, 0}},
        {2.25f, 3, 9, 18, 72, {6, 3}},
        {1.25f, 3, 5, 10, 40, {5, 2}},
        {4.5f, 2, 13, 26, 104, {6, 0}},
        {infinity, 3, least, least, least, {least, 2}},
        {3e9f, 0, least, least, least, {least, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} at rank {}", c.rankEffectValue, c.rank));
        UltimateAbility ability;
        ability.rankEffectValue = c.rankEffectValue;
        // The counts must come from the ability and the rank alone, as there is nothing behind the
        // first argument.
        const UltimateCast cast{nullptr, ability, c.rank};
        EXPECT_EQ(cast.Count(), c.count);
        EXPECT_EQ(cast.Count(2), c.doubled);
        EXPECT_EQ(cast.Count(8), c.eightfold);
        EXPECT_EQ(cast.Hammers().outer, c.hammers.outer);
        EXPECT_EQ(cast.Hammers().inner, c.hammers.inner);
    }
}

/// Zombies that stand where they are put, around a player in the middle of the island.
class Ultimates : public ArenaTest {
protected:
    static constexpr Vec3 center{0, 0, 14};
    // Has to exceed the damage of a whole cast, or a dummy would run out and show too small a
    // loss.
    static constexpr float dummyHp = 50000;

    void SetUp() override {
        Configure(R"({"UltiConfig": {"enabled": true}})");
        ArenaTest::SetUp();
        MoveHero(center);
        // Or the kills would open the choice of an upgrade.
        Gameplay().nextExp = infinity;
    }

    static UltimateButtonInGameController& CastButton() { return *Gui().BattleTab_->inGameUltimateButton; }
    static std::string Charge() { return CastButton().countText->Text(); }
    void TapButton() { Fingers(game).Tap(TapPointOfNode("UltimateButton")); }

    static void Equip(PlayerUltiType type, Standing standing = lowestAndHighest[0]) {
        PlayerPreferences::Instance().AddOrUpdateUltimateSkill({type, standing.rank, standing.level});
        PlayerPreferences::Instance().EquipUltimateSkill(type);
        Gui().BattleTab_->UpdateInGameUltimateButton(true, false);
    }

    // Adds `count` kills' worth of charge with one real death: all but the last are given straight
    // to the button. The zombie stands 22 from the centre, well outside the rings of dummies.
    void Kill(int count) {
        Enemy& zombie = SpawnEnemy("ZombieEnemy1", {0, 0, 36});
        RunFrames(2);
        for (int i = 1; i < count; ++i) Gui().ChargeUltimate();
        zombie.actor->HandleDeath();
    }

    /// Clears the field, puts up a ring of dummies, charges the button and taps it.
    void Cast(PlayerUltiType type, Standing standing, int dummyCount, float ringRadius) {
        // The list is emptied before its enemies are destroyed, so nothing can change it while it
        // is walked. An entry may already be gone.
        for (const Ref<CharActor>& old : std::exchange(Gameplay().enemies, {})) {
            if (old) Destroy(old->node());
        }
        dummies.clear();
        Equip(type, standing);
        // Enough for a full charge at the slowest rate, where 55 kills give 99%.
        Kill(56);
        for (int i = 0; i < dummyCount; ++i) {
            // Eight dummies stand 45 degrees apart, which at a radius of 11 leaves 8.4 between
            // neighbours. With none the loop, and so the division, is never reached.
            const float heading = 90 + 360.0f * static_cast<float>(i) / static_cast<float>(dummyCount);
            dummies.emplace_back(SpawnEnemy("ZombieEnemy1", center + HeadingDirection(heading) * ringRadius));
        }
        RunFrames(1);
        for (const Ref<Enemy>& dummy : dummies) {
            // The dummies get their first frame before they are stopped, then hold their places in
            // the ring.
            dummy->SetEnabled(false);
            dummy->StopBotEntirely();
            // Burns and shocks take shares of the maximum, which so stay out of the sums.
            dummy->actor->hpBarController->maxHp = 0.01f;
            dummy->actor->hpBarController->currentHp = dummyHp;
        }
        TapButton();
        // A tap that cast nothing would leave the charge standing, and the checks that follow
        // would mean little.
        ASSERT_EQ(Charge(), "0%");
    }

    static float LossOf(const Ref<Enemy>& dummy) { return dummyHp - dummy->actor->hpBarController->currentHp; }

    std::vector<Ref<Enemy>> dummies;
};

TEST_F(Ultimates, EachAttackHitsItsZonesOnTimeForItsDamage) {
    struct Case {
        PlayerUltiType type;
        // In seconds after the tap.
        float firstHit;
        // At the lowest and at the highest rank.
        std::array<float, 2> ringRadius;
        std::array<int, 2> victims;
        BulletEffect effect = BulletEffect::None;
        /// Of the cast's damage, for each victim.
        float share = 1;
        int dummyCount = 8;
    };
    const Case cases[] = {
        {DivineJudgment, 0.1f, {11, 11}, {1, 4}},
        // The widest volley reaches the two neighbors, 8.4 away.
        {CallOfElves, 0.2f, {11, 11}, {1, 3}},
        {RocketBarrage, 1.3f, {11, 11}, {1, 4}},
        {MeteorStrike, 1, {11, 11}, {2, 8}, BulletEffect::Fire},
        {MagicMissiles, 1.5f, {11, 11}, {1, 4}},
        {IonStrike, 3, {11, 11}, {2, 8}, BulletEffect::Frost},
        {LaserCannon, 2, {11, 11}, {1, 4}},
        {SpiritBomb, 4.5f, {6.5f, 9.8f}, {8, 8}},
        {StarRays, 1, {11, 11}, {1, 4}},
        {StormCall, 1.3f, {11, 11}, {1, 4}},
        {HammerStrike, 1.3f, {9.5f, 9.5f}, {2, 6}, {}, 1, 6},
        // Fourteen beats fit into its six seconds.
        {StormBeacon, 0.4f, {5.3f, 5.3f}, {8, 8}, {}, 14.0f / 17},
        // The first pulse throws them out of its reach.
        {PulseGrenade, 0.75f, {3.8f, 3.8f}, {8, 8}, {}, 1.0f / 6},
    };
    for (const Case& c : cases) {
        for (const int high : {0, 1}) {
            SCOPED_TRACE(fmt::format("{} at rank {}", EnumName(c.type), lowestAndHighest[high].rank));
            Cast(c.type, lowestAndHighest[high], c.dummyCount, c.ringRadius[high]);
            // Read after Cast, which has by then equipped the rank and level that the damage
            // depends on.
            const float damage = c.share * RootManager::contentManager->GetUltimateTotalDamage(c.type);
            // Low enough to notice the first of many small hits: one of the storm beacon's
            // fourteen beats is a fourteenth of this damage.
            const auto isHit = [damage](const Ref<Enemy>& dummy) { return LossOf(dummy) > damage / 30; };

            EXPECT_NEAR(SecondsUntil([&] { return std::ranges::any_of(dummies, isHit); }), c.firstHit, 0.1f);
            if (c.effect != BulletEffect::None)
                EXPECT_TRUE((*std::ranges::find_if(dummies, isHit))->actor->HasEffect(c.effect));
            // Brings each case to about 6.4 seconds after the tap, so that the late hits are in
            // the sums too.
            RunSeconds(6.4 - c.firstHit);

            int victims = 0;
            for (const Ref<Enemy>& dummy : dummies) {
                // Less than half the damage is no full hit and does not make a victim. Those that
                // count must be within 2 % of the sum, so a zone that struck twice would fail.
                if (LossOf(dummy) < damage / 2) continue;
                ++victims;
                EXPECT_NEAR(LossOf(dummy), damage, damage * 0.02f);
            }
            EXPECT_EQ(victims, c.victims[high]);
            EXPECT_EQ(HpLost(), 0);
        }
    }
}

TEST_F(Ultimates, ThePlasmaBarrierThrowsEnemiesOutAndEnds) {
    for (const Standing standing : lowestAndHighest) {
        Cast(PlasmaBarrier, standing, 4, 2);
        RunSeconds(0.7);
        // The ring began 2 from the hero, so each dummy has been pushed out by 3.
        for (const Ref<Enemy>& dummy : dummies) EXPECT_NEAR(DistanceToHero(*dummy), 5, 0.2f);
        // With the 0.7 seconds already run, the barrier lasts about 6.3 in all.
        EXPECT_NEAR(SecondsUntil([] { return !Gameplay().world->FindChild("PlasmaBarrier"); }), 5.6f, 0.15f);
    }
}

TEST_F(Ultimates, TheSealHealsThePlayersSideAlone) {
    for (const Standing standing : lowestAndHighest) {
        Cast(HealingSeal, standing, 1, 3);
        HPBarController& enemyBar = *dummies[0]->actor->hpBarController;
        // Leaves the enemy room above its hit points, so that a heal given to it by mistake would
        // show.
        enemyBar.maxHp = 2 * dummyHp;
        HeroBar().currentHp = 1;
        SecondsUntil([] { return HeroBar().currentHp > 1; }, 0.4);
        // The first heal is 20 at the lowest rank and 80 at the highest, on top of the single
        // point left.
        EXPECT_NEAR(HeroBar().currentHp, standing.rank == 0 ? 21 : 81, 0.01f);
        RunSeconds(6);
        // Set back to 1 once the seal has ended: a further second must bring no more healing.
        HeroBar().currentHp = 1;
        RunSeconds(1);
        EXPECT_EQ(HeroBar().currentHp, 1);
        EXPECT_EQ(enemyBar.currentHp, dummyHp);
    }
}

TEST_F(Ultimates, TheTimeBarrierSlowsWhoeverIsInsideUntilItEnds) {
    for (const Standing standing : lowestAndHighest) {
        Cast(TimeBarrier, standing, 2, 5);
        Enemy& champion = SpawnEnemy("ZombieEnemy1", center + Vec3(0, 0, 5));
        // Such an enemy is slowed less, to 0.7 where the others drop to 0.2.
        champion.isSuperParagon = true;
        RunSeconds(0.2);
        EXPECT_EQ(dummies[0]->speedMultiplier, 0.2f);
        EXPECT_EQ(champion.speedMultiplier, 0.7f);
        champion.actor->HandleDeath();
        // At 9 from the centre the dummy is outside, and must get its speed back while the barrier
        // still stands.
        dummies[1]->node().SetPosition(center + Vec3(0, 0, 9));
        RunSeconds(0.2);
        EXPECT_EQ(dummies[1]->speedMultiplier, 1);
        // Together with the two waits of 0.2 seconds, the barrier holds for about 11.
        EXPECT_NEAR(SecondsUntil([this] { return dummies[0]->speedMultiplier == 1; }, 12), 10.6f, 0.15f);
    }
}

TEST_F(Ultimates, TheSaucerTakesAsManyAsItHoldsAndNoneWhoAreImmune) {
    for (const Standing standing : lowestAndHighest) {
        Cast(UfoCall, standing, 12, 3.5f);
        // The immune one, which has to be left behind even at the rank with room for the rest.
        dummies[0]->isSuperParagon = true;
        const auto isTaken = [](const Ref<Enemy>& dummy) { return !dummy || dummy->isDead(); };
        RunSeconds(1);
        EXPECT_EQ(std::ranges::count_if(dummies, isTaken), 0);

        // A taken enemy is lifted whole to the craft, 6 above the field, and dies there.
        const Ref<Enemy> watched = dummies[1];
        const Vec3 size = watched->node().LocalScale();
        Vec3 lastPlace, lastSize;
        const float lift = SecondsUntil([&] {
            if (isTaken(watched)) return true;
            // Noted at each step while the enemy lives, since its place cannot be asked for once
            // it has been taken.
            lastPlace = watched->node().Position();
            lastSize = watched->node().LocalScale();
            return false;
        });
        EXPECT_NEAR(Distance(lastPlace, center + axis::up * 6.05f), 0, 0.01f);
        EXPECT_EQ(lastSize, size);
        RunSeconds(5.2 - lift);
        // The lowest rank stops at 9 of the 12. The highest takes all but the immune one, 11. Both
        // are counted 6.2 seconds after the tap.
        EXPECT_EQ(std::ranges::count_if(dummies, isTaken), standing.rank == 0 ? 9 : 11);
        EXPECT_FALSE(isTaken(dummies[0]));
    }
}

TEST_F(Ultimates, BerserkerLastsLongerWithTheRank) {
    for (const Standing standing : lowestAndHighest) {
        Cast(Berserker, standing, 0, 0);
        EXPECT_EQ(Hero().attacker->berserkerSpeed, 0.25f);
        // A value of 1 is the attacker's usual state, so its return marks the end.
        EXPECT_NEAR(SecondsUntil([] { return Hero().attacker->berserkerSpeed == 1; }, 12), standing.rank == 0 ? 5 : 11,
                    0.1f);
        // The aura may outlast the effect a little, but by now it must be gone.
        RunSeconds(1.1);
        EXPECT_FALSE(Hero().node().FindChild("AuraRed"));
    }
}

TEST_F(Ultimates, TheButtonChargesCastsAndRests) {
    Equip(RocketBarrage);
    // Each kill is worth about 1.8 %, so this is the last count that falls short of full.
    Kill(55);
    EXPECT_EQ(Charge(), "99%");
    // A tap too early keeps the charge and puts up a notice instead.
    TapButton();
    EXPECT_EQ(Charge(), "99%");
    EXPECT_TRUE(Gui().node().FindInChildren<BubbleNotification>());

    RunSeconds(3);
    Kill(1);
    EXPECT_EQ(Charge(), "Ready!");
    EXPECT_TRUE(CastButton().tutorialFinger->IsActive());
    GameplayManager::PauseGame(true);
    // A ready button must not cast, or lose its charge, while the game is paused.
    TapButton();
    EXPECT_EQ(Charge(), "Ready!");
    GameplayManager::PauseGame(false);

    TapButton();
    // Kills in the first 5.7 seconds after a cast add nothing. At 6.1 they count again, and one
    // shows as 1 %, its fraction cut off.
    RunSeconds(5.7);
    Kill(10);
    EXPECT_EQ(Charge(), "0%");
    RunSeconds(0.4);
    Kill(1);
    EXPECT_EQ(Charge(), "1%");

    // 1 + 2 x 0.6 times as fast, so that a kill is 4 %.
    CastButton().UpdateStatus(0);
    Equip(PlasmaBarrier, {3, 100});
    // 24 kills make about 95 %, and two more pass 100.
    Kill(24);
    EXPECT_FALSE(CastButton().IsReady());
    Kill(2);
    EXPECT_TRUE(CastButton().IsReady());
    // The finger pointed at the first ready cast; after one has been made it does not come back.
    EXPECT_FALSE(CastButton().tutorialFinger->IsActive());
}

TEST_F(Ultimates, EverySoundOfAShowIsKnown) {
    for (const std::string& name : Show::Library().Names()) {
        for (const Cue& cue : Show::Library().Find(name)->cues) {
            // A cue without a sound is allowed, so only named ones are looked up.
            if (!cue.sound.empty())
                EXPECT_TRUE(RootManager::audioManager->tables.sfxClips.contains(cue.sound)) << cue.sound;
        }
    }
}

}  // namespace
