#include "ActorFixture.h"
#include "game/combat/widgets/HpGauge.h"

using HpBar = ActorFixture;
using testing::ElementsAre;

TEST_F(HpBar, ArmorGoesFirstAndOnlyGoingBelowZeroKills) {
    const struct {
        float hp, armor, damage, hpLeft, armorLeft;
        const char* text;
    } cases[] = {
        {50, 10, 4, 50, 6, "56"}, {50, 10, 10, 50, 0, "50"}, {50, 10, 15, 45, 0, "45"},
        {5, 0, 5, 1, 0, "1"},     {1, 0, 1, 1, 0, "1"},      {5, 0, 5.5f, 0, 0, "0"},
    };
    HPBarController& bar = HeroBar();
    for (const auto& hit : cases) {
        SCOPED_TRACE(fmt::format("{} on {} + {}", hit.damage, hit.hp, hit.armor));
        bar.currentHp = hit.hp;
        bar.currentArmorHp = hit.armor;
        EXPECT_EQ(bar.GetHit(hit.damage), hit.hpLeft == 0);
        EXPECT_EQ(bar.currentHp, hit.hpLeft);
        EXPECT_EQ(bar.currentArmorHp, hit.armorLeft);
        EXPECT_EQ(bar.hpText->Text(), hit.text);
    }
}

TEST_F(HpBar, ChangingTheMaximumNeverKills) {
    const struct {
        float hp, change;
        bool alsoHp;
        float hpAfter, maxAfter;
    } cases[] = {{80, -50, false, 50, 50},
                 {100, -99.5f, true, 1, 0.5f},
                 {10, -40, true, 1, 60},
                 {80, -200, true, 80, 100},
                 {70, 20, true, 90, 120}};
    for (const auto& change : cases) {
        HeroBar().SetMaxHp(100);
        HeroBar().currentHp = change.hp;
        HeroBar().AddToMaxHp(change.change, change.alsoHp);
        EXPECT_EQ(HeroBar().currentHp, change.hpAfter) << change.change;
        EXPECT_EQ(HeroBar().maxHp, change.maxAfter) << change.change;
    }
}

TEST_F(HpBar, HealingShowsWhatWasAskedForAndOutlastsTheSlideOfAHit) {
    HeroBar().HealBy(0.4f);
    HeroBar().GetHit(70);
    HeroBar().Heal(HPBarController::toFull);
    HeroBar().GetHit(10);
    HeroBar().HealBy(0.4f);
    EXPECT_THAT(TextsOn(Me()), ElementsAre("+ 70", "+ 40"));

    RunSeconds(1);
    EXPECT_EQ(HeroBar().currentHp, 100);
    EXPECT_EQ(HeroBar().gauge->hpBarActual.fill, 1);
}

TEST_F(HpBar, AnEnemysAppearsAtItsFirstHitAndTrailsTheLoss) {
    CharActor& zombie = Dummy({0, 0, 5}, 100);
    const HpGauge& gauge = *zombie.hpBarController->gauge;
    EXPECT_FALSE(gauge.IsLive());

    zombie.GetHit(25);
    RunSeconds(0.2);
    EXPECT_TRUE(gauge.IsLive());
    EXPECT_FLOAT_EQ(gauge.hpBarActual.fill, 0.75f);
    EXPECT_EQ(gauge.hpBarHitEffect.fill, 1);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(gauge.hpBarHitEffect.fill, 0.75f);
}
