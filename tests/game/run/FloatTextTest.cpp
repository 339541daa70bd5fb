#include "game/combat/CharEquipment.h"
#include "game/combat/actor/ActorFixture.h"
#include "game/combat/weapons/Weapon.h"
#include "game/run/FloatingText.h"

namespace {

class FloatTextTest : public ActorFixture {
protected:
    /// Makes the player's attack range that long.
    static void SetRange(float range) {
        const float weaponRange = Me().equipment->rightHandWeapon->range();
        Me().stats.AddStat(StatType::AttackRange, range / weaponRange - 1 - Me().stats.GetStat(StatType::AttackRange));
        ASSERT_FLOAT_EQ(Me().GetAttackRange(), range);
    }
};

}  // namespace

// A text grows with an attack range beyond 9, as the camera backs away. It fades in and out in real time, so that it
// can be read over a pause, while its pop and its return to the pool wait for the game.
TEST_F(FloatTextTest, ATextGrowsWithTheRangeAndFadesOnRealTime) {
    const struct {
        float range, fontSize, shownSize;
    } sizes[] = {{12, 6, 8}, {6, 6, 6}, {18, 5, 10}};
    for (const auto& [range, fontSize, shownSize] : sizes) {
        SetRange(range);
        Gameplay().FloatText({0, 2, 4}, "Hello", {.duration = 3, .fontSize = fontSize});
        const FloatingText& text = *Gameplay().textsShown.back();
        EXPECT_FLOAT_EQ(text.label->FontSize(), shownSize * text.unitsPerPoint) << range;
        RunSeconds(1);
    }

    Gameplay().FloatText({0, 2, 4}, "Held", {.duration = 3});
    const FloatingText& text = *Gameplay().textsShown.back();
    GameplayManager::PauseGame(true);
    // In: a quarter of the duration. Held: a third. Out: a quarter.
    RunSeconds(0.8);
    EXPECT_FLOAT_EQ(text.Alpha(), 1);
    EXPECT_FLOAT_EQ(text.node().LocalScale().y, 2) << "the pop waits";
    RunSeconds(1.1);
    EXPECT_GT(text.Alpha(), 0);
    EXPECT_LT(text.Alpha(), 1);
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(text.Alpha(), 0);
    EXPECT_TRUE(text.node().IsActive()) << "still in use: its 0.8 s are game time";

    GameplayManager::PauseGame(false);
    RunSeconds(0.7);
    EXPECT_TRUE(text.node().IsActive());
    RunSeconds(0.2);
    EXPECT_FALSE(text.node().IsActive());
}
