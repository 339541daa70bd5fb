#include "ActorFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "game/combat/widgets/HpGauge.h"

using HpBar = ActorFixture;
using testing::ElementsAre;

TEST_F(HpBar, ArmorGoesFirstAndOnlyGoingBelowZeroKills) {
    const struct {
        float hp, armor, damage, hpLeft, armorLeft;
        const char* text;
    } cases[] = {
        {50, 10, 4, 50, 6, "56"}, {50, 10, 10, 50, 0, "50"}, {50, 10, 15, 45, 0, "45"}, {5, 0, 5, 1, 0, "1"},
        {1, 0, 1, 1, 0, "1"},     {5, 0, 5.5f, 0, 0, "0"},   {0.4f, 0, 0, 1, 0, "1"},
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

// Saved hit points come back as armour changed since the save would have moved them; armour of 30 is put on after the
// restore.
TEST_F(HpBar, RestoredHitPointsFollowTheMaximumAsArmourWould) {
    const struct {
        float maxHp, hp, owed, savedMaxHp, hpAfter, hpWithArmourPutOn;
    } cases[] = {
        {100, 60, 0, 100, 60, 90},        // the same maximum
        {100, 41, 16, 100, 41, 55},       // the same maximum, with points owed
        {137.5f, 137, 0, 138, 137, 167},  // the same maximum, saved as a whole number
        {100, 30, 0, 75, 55, 85},         // armour put on since
        {100, 1, 16, 75, 10, 40},         // armour put on since, paying what was owed first
        {100, 10, 0, 125, 1, 15},         // armour taken off since, more than was left
        {100, 2e9f, 0, 100, 100, 130},    // damaged hit points
        {100, 2e9f, 0, 2e9f, 100, 130},   // damaged hit points and maximum
    };
    HPBarController& bar = HeroBar();
    for (const auto& saved : cases) {
        SCOPED_TRACE(fmt::format("{} owing {} of {}", saved.hp, saved.owed, saved.savedMaxHp));
        bar.SetMaxHp(saved.maxHp);
        bar.RestoreHp(saved.hp, saved.owed, saved.savedMaxHp);
        EXPECT_EQ(bar.currentHp, saved.hpAfter);
        EXPECT_EQ(bar.maxHp, saved.maxHp);
        bar.AddToMaxHp(30, true);
        EXPECT_EQ(bar.currentHp, saved.hpWithArmourPutOn);
    }
}

// A quarter of an odd maximum, as a pick of more hit points adds, leaves a half; armour put on over it must still move
// the saved whole maximum by its own hit points, however the half falls.
TEST_F(HpBar, ArmourOverAFractionalMaximumMovesTheRestoredHitPointsByItsOwn) {
    constexpr float vestHp = 25;
    HPBarController& bar = HeroBar();
    for (const float savedMaxHp : {137.5f, 187.5f, 156.25f, 156.75f}) {
        SCOPED_TRACE(savedMaxHp);
        bar.SetMaxHp(savedMaxHp);
        const auto saved = static_cast<float>(bar.WholeMaxHp());
        bar.SetMaxHp(savedMaxHp + vestHp);
        bar.RestoreHp(100, 0, saved);
        EXPECT_EQ(bar.currentHp, 100 + vestHp);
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

// Each dark part is the bar's own colour taken so far toward opaque black.
TEST_F(HpBar, ItsStrokeShadowAndNumberOutlineAreItsColourDarkened) {
    const auto darkened = [](Color color, float share) {
        return Vec4(color.r * (1 - share), color.g * (1 - share), color.b * (1 - share),
                    color.a + (1 - color.a) * share);
    };
    CharActor& zombie = Dummy({0, 0, 5});
    for (const HPBarController* bar : {&HeroBar(), zombie.hpBarController.Get()}) {
        const Color color = bar->gauge->hpBarActual.color;
        SCOPED_TRACE(fmt::format("{} {} {} {}", color.r, color.g, color.b, color.a));
        EXPECT_THAT(bar->hpText->outlineColor.ToVec4(), IsNear(darkened(color, 0.98f)));
        EXPECT_THAT(bar->gauge->hpBarBehindStroke.ToVec4(), IsNear(darkened(color, 0.86f)));
        EXPECT_THAT(bar->gauge->hpBarBehindShadow.ToVec4(), IsNear(darkened(color, 0.72f)));
    }
}

// A late player's armour gives him numbers of five digits and more; each is read whole within the bar, and one that
// fits keeps the size of the others.
TEST_F(HpBar, TheSoldiersNumberStaysWithinHisBarHoweverLong) {
    HPBarController& bar = HeroBar();
    const auto seen = [&] {
        const auto labels = UiSurvey::Take().labels;
        const auto number =
            std::ranges::find(labels, &bar.hpText->node(), [](const auto& label) { return label.node.Get(); });
        return number == labels.end() ? std::optional<UiSurvey::SeenLabel>() : *number;
    };
    const View view = Camera::Main()->GetView();
    const Vec2 half = bar.gauge->size / 2.0f;
    const Rect gauge = ScreenMapping(view.viewProjection, bar.gauge->PoseIn(view)).ToScreen({-half, half});
    // Where the fills' round ends begin.
    const float caps = gauge.Size().y / 2;
    const float usualHeight = seen().value().rect.Size().y;

    const struct {
        float armor;
        const char* text;
        bool fits;
    } cases[] = {{1162, "1262", true}, {30000, "30100", false}, {88788, "88888", false}, {999899, "999999", false}};
    for (const auto& [armor, text, fits] : cases) {
        bar.currentArmorHp = armor;
        bar.UpdateHPBar();
        RunFrames(1);
        const auto number = seen();
        ASSERT_TRUE(number) << text;
        EXPECT_EQ(number->text, text);
        const Rect& letters = number->rect;
        EXPECT_GT(letters.min.x, gauge.min.x + caps) << text;
        EXPECT_LT(letters.max.x, gauge.max.x - caps) << text;
        if (fits) EXPECT_FLOAT_EQ(letters.Size().y, usualHeight) << text;
        EXPECT_GT(letters.Size().y, usualHeight * 0.6f) << text << " is still read";
    }
    bar.currentArmorHp = 0;
    bar.UpdateHPBar();
    RunFrames(1);
    EXPECT_FLOAT_EQ(seen().value().rect.Size().y, usualHeight) << "back to its size";
}
