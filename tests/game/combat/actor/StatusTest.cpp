/*
 * Checks the burning, frost, poison, electric and explosion effects that bullets put on
 * characters: how long they last, what they cost, how they spread and what they leave behind. The
 * tests apply an effect directly or through a bullet, run the game for a measured time, and look
 * at hit points, the list of active effects, child objects and materials. Many waits are set just
 * before or after a deadline, so changing a duration or a pause means changing them too.
 */
#include "ActorFixture.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/UiSurvey.h"

using Statuses = ActorFixture;
using testing::ElementsAre;

TEST_F(Statuses, LastHalfAsLongOnThePlayer) {
    CharActor& zombie = Dummy({0, 0, 5});
    const std::pair<BulletEffect, double> durations[] = {
        {BulletEffect::Fire, 3}, {BulletEffect::Frost, 1}, {BulletEffect::Poison, 4}};
    for (const auto& [effect, seconds] : durations) {
        for (CharActor* actor : {&zombie, &Me()}) {
            actor->HitByBulletEffect(BulletOf({}, 0), effect);
            // Stops 0.1 s before the end and then runs to 0.1 s past it, so fire on the player is
            // checked at 1.4 s and 1.6 s.
            RunSeconds((actor == &zombie ? seconds : seconds / 2) - 0.1);
            EXPECT_TRUE(actor->HasEffect(effect));
            RunSeconds(0.2);
            EXPECT_FALSE(actor->HasEffect(effect));
        }
    }
}

TEST_F(Statuses, ASecondFireRestartsTheTimeAndItsEndLeavesNoTrace) {
    Me().AffectedByFire();
    Me().AffectedByFire();
    EXPECT_THAT(TextsOn(Me()), ElementsAre("Burning!"));
    RunSeconds(1);
    // Fire lasts 1.5 s on the player, so this one ends at 2.5 s. The check at 2.3 s would fail if
    // the end of the first, due at 1.5 s, still counted.
    Me().AffectedByFire();
    RunSeconds(1.3);
    EXPECT_THAT(Me().activeEffects, ElementsAre(BulletEffect::Fire));
    EXPECT_GT(Me().renderer[0]->material.burn, 0);
    EXPECT_TRUE(Me().node().FindChild("Burning"));

    RunSeconds(0.5);
    EXPECT_EQ(Me().renderer[0]->material.burn, 0);
    EXPECT_FALSE(Me().node().FindChild("Burning"));
}

TEST_F(Statuses, TicksTakeAShareOfTheMaximumByRank) {
    CharActor& boss = Dummy({-4, 0, 5}, 10000);
    CharActor& elite = Dummy({-2, 0, 5}, 1000);
    CharActor& tiny = Dummy({2, 0, 5}, 20);
    CharActor& both = Dummy({4, 0, 5}, 1000);
    boss.enemy->isSuperParagon = elite.enemy->isParagon = true;
    for (CharActor* actor : {&boss, &elite, &tiny, &both}) actor->AffectedByFire();
    both.AffectedByPoison();

    // Long enough for two ticks. Fire takes 2.5% of the maximum from a plain enemy, 1% from the
    // elite and 0.375% from the boss, and at least 1 point: 2.5% of 20 would be only 0.5. Poison
    // adds its own 2%, 20 of 1000.
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(HpOf(boss), 10000 - 2 * 37.5f);
    EXPECT_FLOAT_EQ(HpOf(elite), 1000 - 2 * 10);
    EXPECT_FLOAT_EQ(HpOf(tiny), 20 - 2);
    EXPECT_FLOAT_EQ(HpOf(both), 1000 - 2 * (25 + 20));
}

TEST_F(Statuses, AnEffectThatOutlivesItsActorLeavesItsPooledObjectToTheNext) {
    CharActor& first = Dummy({-2, 0, 5});
    CharActor& second = Dummy({2, 0, 5});
    first.AffectedByFrost();
    RunSeconds(0.5);
    first.GetHit(2000);
    second.AffectedByFrost();
    // Runs to 1.3 s, past the 1 s at which the first one's frost would have ended but before the
    // second one's ends at 1.5 s. That late end must not take away the object the second now
    // wears.
    RunSeconds(0.8);
    EXPECT_TRUE(second.node().FindChild("Frost"));
}

TEST_F(Statuses, TheDeadTakeNoNewOneAndGiveBackTheirObjectsAtOnce) {
    CharActor& zombie = Dummy({0, 0, 5});
    zombie.AffectedByFire();
    zombie.GetHit(5000);
    ASSERT_TRUE(zombie.isDead());
    EXPECT_FALSE(zombie.node().FindChild("Burning"));

    zombie.AffectedByFrost();
    zombie.AffectedByPoison();
    zombie.AffectedByElectric();
    RunFrames(1);
    // The fire stays listed after death although its object is already given back; what matters is
    // that nothing new joins it.
    EXPECT_THAT(zombie.activeEffects, ElementsAre(BulletEffect::Fire));
    EXPECT_FALSE(zombie.isJustZapped);
    EXPECT_FALSE(zombie.node().FindChild("Frost") || zombie.node().FindChild("Poisoned"));
}

// Death leaves them running: they end on their own while the revive is offered, and the soldier comes back clean.
TEST_F(Statuses, ThoseOfAPlayerWhoDiesRunOutBeforeTheRevive) {
    Me().AffectedByFire();
    Me().AffectedByFrost();
    Me().AffectedByPoison();
    RunSeconds(0.2);
    Me().GetHit(1000);
    ASSERT_EQ(Gameplay().gameState, GameState::DeadStage);
    EXPECT_FALSE(Me().node().FindChild("Burning") || Me().node().FindChild("Frost") ||
                 Me().node().FindChild("Poisoned"));

    // Poison is the longest of the three, 2 s on the player, so all have ended by now.
    RunSeconds(4);
    Gameplay().Revive();
    RunFrames(1);
    EXPECT_THAT(Me().activeEffects, testing::IsEmpty());
    EXPECT_EQ(Me().frostEffectSpeedMultiplier(), 1);
    const Material& skin = Me().renderer[0]->material;
    EXPECT_EQ(skin.burn, 0);
    EXPECT_EQ(skin.rimSize, 0);
}

TEST_F(Statuses, AZapHopsOnlyAsFarAsTenFromTheLastLink) {
    CharActor& middle = Dummy({0, 0, 6});
    CharActor& east = Dummy({8, 0, 6});
    CharActor& west = Dummy({-9, 0, 6});
    // Nearest first: east is 8 away and west 9, both within 10 of the middle. From east to west it
    // is 17, so the zap below stops at east.
    const CharActor::BounceChain chain = middle.GetNearbySortedEnemiesExceptSelf(true, 10);
    EXPECT_THAT(std::vector(chain.begin(), chain.end()), ElementsAre(east.enemy, west.enemy));

    middle.AffectedByElectric();
    // A second zap at once is ignored, so the middle loses 5% of 1000 only once. East is hit only
    // after a pause.
    middle.AffectedByElectric();
    EXPECT_EQ(HpOf(east), 1000);
    RunSeconds(0.3);
    EXPECT_EQ(HpOf(middle), 950);
    EXPECT_EQ(HpOf(east), 950);
    EXPECT_EQ(HpOf(west), 1000);
}

TEST_F(Statuses, AZappedPlayerTakesItsShareOnceAndPassesItToNobody) {
    CharActor& shooter = Dummy({0, 0, 3});
    Bullet& shot = BulletOf(shooter, 0);
    const float before = HpOf(Me());
    const float share = 0.05f * HeroBar().maxHp;
    Me().HitByBulletEffect(shot, BulletEffect::Electric);
    Me().HitByBulletEffect(shot, BulletEffect::Electric);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(HpOf(Me()), before - share);
    EXPECT_EQ(HpOf(shooter), 1000);

    // By now 0.6 s have passed since the first zap, enough for another to count, and its share is
    // taken without waiting for a frame.
    RunSeconds(0.3);
    Me().HitByBulletEffect(shot, BulletEffect::Electric);
    EXPECT_FLOAT_EQ(HpOf(Me()), before - 2 * share);
}

TEST_F(Statuses, AZapChainSkipsALinkThatIsGoneButKeepsItsPause) {
    CharActor& first = Dummy({0, 0, 6});
    CharActor& vanishing = Dummy({2, 0, 6});
    CharActor& last = Dummy({4, 0, 6});
    // The chain is settled here, before the second link is destroyed. Were the gone link skipped
    // without its pause, the last would be hit at 0.075 s and the check at 0.12 s would fail.
    first.AffectedByElectric();
    DestroyNow(vanishing.node());
    // Each link waits 0.075 s, the one that is gone too: the last is zapped at 0.15 s.
    RunSeconds(0.12);
    EXPECT_EQ(HpOf(last), 1000);
    RunSeconds(1);
    EXPECT_EQ(HpOf(last), 950);
}

TEST_F(Statuses, AnExplosionSparesTheStruckAndCannotRepeatAtOnce) {
    CharActor& struck = Dummy({0, 0, 6});
    CharActor& neighbor = Dummy({2, 0, 6});
    Bullet& bullet = BulletOf(Me(), 100);
    bullet.lastHit = struck;
    struck.HitByExplosiveBullet(bullet);
    // Comes in the same frame as the first, so the neighbor loses 20 and not 40.
    struck.HitByExplosiveBullet(bullet);
    EXPECT_EQ(HpOf(neighbor), 980);

    RunSeconds(0.2);
    bullet.specialBulletEffects = {SpecialBulletEffect::BigBazookaExplosion,
                                   SpecialBulletEffect::HM47Explosion_FireSetting};
    // With both effects the neighbor loses 100 instead of 20. The struck one still loses nothing
    // to the blast but is set on fire too.
    struck.HitByExplosiveBullet(bullet);
    EXPECT_EQ(HpOf(neighbor), 880);
    EXPECT_EQ(HpOf(struck), 1000);
    EXPECT_TRUE(struck.HasEffect(BulletEffect::Fire) && neighbor.HasEffect(BulletEffect::Fire));
}

// One hit can bring frost and poison together, and fire may already burn: each warning is read on a line of its own.
TEST_F(Statuses, WarningsThatBeginTogetherAreEachRead) {
    const std::string_view warnings[] = {"Burning!", "Freezing!", "Poisoned!"};
    Me().AffectedByFire();
    Me().AffectedByFrost();
    Me().AffectedByPoison();
    int seen = 0;
    for (int step = 0; step < 14; ++step) {
        RunSeconds(0.05);
        const UiSurvey survey = UiSurvey::Take();
        std::vector<Rect> shown;
        for (const std::string_view warning : warnings) {
            const auto label = std::ranges::find(survey.labels, warning, &UiSurvey::SeenLabel::text);
            if (label != survey.labels.end()) shown.push_back(label->rect);
        }
        // Overlap is judged only while all three are visible, which also keeps the indices of
        // shown and warnings matched. The count at the end keeps the test from passing when they
        // are hardly ever seen together.
        if (shown.size() < std::size(warnings)) continue;
        ++seen;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_TRUE(shown[i].Intersection(shown[j]).IsEmpty())
                    << warnings[i] << " and " << warnings[j] << " after " << step + 1 << " twentieths";
        }
    }
    EXPECT_GE(seen, 10);
}
