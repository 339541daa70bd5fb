#pragma once

#include <cmath>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Node.h"

class CharActor;
class HpGauge;
class WorldText;

/// One combatant's hit points and armor, and the bar above it that shows them. Made by `GameplayManager::AddHpBar`; it
/// lives under the world, and its first child is the visible part.
class HPBarController : public Behaviour {
public:
    /// For `Heal`.
    static constexpr float toFull = -1;

    Ref<HpGauge> gauge;
    Ref<WorldText> hpText;

    Ref<CharActor> owner;
    Ref<Node> snapToTransform;
    /// The height above the followed node.
    float posOffset = 0;
    // Call `UpdateHPBar` after writing any of these three.
    float currentHp = 0;
    float maxHp = 0;
    float currentArmorHp = 0;
    /// Hidden until the first hit.
    bool isInvisibleAtStart = false;
    /// Of `hpText`, while its number fits the bar.
    float numberSize = 0;

    /// Without an offset the bar stays hidden.
    HPBarController& SetUpHpBar(CharActor& actor, float hitPoints, Color color, std::optional<float> offsetY,
                                Node& followed, bool hideText, bool invisibleAtStart);

    /// True when it killed, which takes going below 0: any other hit leaves at least 1.
    bool GetHit(float damage);
    void Heal(float amount);
    void HealBy(float fraction) { Heal(maxHp * fraction); }
    void AddArmor(float amount);
    /// Ignored when the maximum would become negative.
    void AddToMaxHp(float amount, bool alsoAddToHp);
    /// Also fills the bar.
    void SetMaxHp(float amount);
    /// What taking armor off could not take without killing.
    float OwedHp() const { return owedHp; }
    /// The maximum as a save keeps it. A half rounds up rather than to even, so that a whole change of the maximum
    /// changes this by as much.
    int WholeMaxHp() const { return ToInt(std::round(maxHp)); }
    /// The hit points and owed ones as saved under another whole maximum, moved by the difference, as armor put on or
    /// taken off since would have moved them.
    void RestoreHp(float hp, float owed, float savedMaxHp);

    bool CanBeHealed() const { return currentHp < maxHp; }
    float UniformHp() const { return ShareOf(currentHp); }

    /// Shows the current values at once.
    void UpdateHPBar();
    void SetVisibility(bool visible);
    void UpdateScale(float factor);

private:
    void OnLateFrame() override { Follow(); }

    void Follow();
    float ShareOf(float points) const { return maxHp > 0 ? points / maxHp : 0; }
    /// What is left of hit points given with a raised maximum once the owed ones are paid from them.
    float Repay(float given);
    /// Below 1 after taking armor off, the soldier keeps 1 and owes the rest.
    void OweBelowOne();
    bool IsOfBoss() const;
    void ShowNumbers();
    /// A number too long for the bar is drawn smaller, never wider than the bar.
    void FitNumber();
    void ShowHealing(float amount) const;

    /// What a lowered maximum could not take without killing. Raising the maximum again gives that much less, so that
    /// armor taken off and put back on heals nobody; a full heal forgives it.
    float owedHp = 0;
};
