/*
 * Keeps a combatant's hit points and armor and draws them. A hit slides the fills to their new
 * values, with a second fill trailing behind, while healing, added armor and a changed maximum go
 * through `UpdateHPBar`, which stops such slides and jumps. Both ways end in `ShowNumbers`, which
 * also feeds the boss panel. `owedHp` links the changes of the maximum: lowering it can leave a
 * debt, and raising it pays that debt first.
 */
#include "game/combat/HPBarController.h"

#include "engine/render/text/WorldText.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/widgets/HpGauge.h"
#include "game/core/services/AudioManager.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/TopPanelController.h"

namespace {

constexpr float textOutlineDarkness = 0.98f;
constexpr float strokeDarkness = 0.86f;
constexpr float shadowDarkness = 0.72f;
/// A bar without a number can be slimmer, which keeps a crowd readable.
constexpr Vec2 plainBarShare{0.88f, 0.76f};
constexpr float fillSeconds = 0.1f;
constexpr float trailDelay = 0.25f;
constexpr float trailSeconds = 0.5f;
constexpr float healingSeconds = 2;
/// A number keeps this much of the bar's height clear at either end, a little more than the fills' round caps.
constexpr float numberEndClearance = 0.7f;

// Binding the tween to the gauge lets `UpdateHPBar` stop it. `layer` is captured by reference, so
// it must be one of this gauge's own.
Tween Slide(HpGauge& gauge, HpGauge::Layer& layer, float to, float seconds) {
    return tween::Property(
        gauge, [&layer](HpGauge&) { return layer.fill; }, [&layer](HpGauge&, float fill) { layer.fill = fill; }, to,
        seconds);
}

}  // namespace

HPBarController& HPBarController::SetUpHpBar(CharActor& actor, float hitPoints, Color color,
                                             std::optional<float> offsetY, Node& followed, bool hideText,
                                             bool invisibleAtStart) {
    owner = actor;
    snapToTransform = followed;
    posOffset = offsetY.value_or(0);
    isInvisibleAtStart = invisibleAtStart;
    gauge->hpBarActual.color = color;
    hpText->outlineColor = Lerp(color, colors::black, textOutlineDarkness);
    gauge->hpBarBehindStroke = Lerp(color, colors::black, strokeDarkness);
    gauge->hpBarBehindShadow = Lerp(color, colors::black, shadowDarkness);
    hpText->SetEnabled(!hideText);
    // Taken before `SetMaxHp`, which fits the number starting from this size.
    numberSize = hpText->FontSize();
    if (hideText) gauge->size *= plainBarShare;
    // A crowd's bars must not hide the one that matters most.
    if (actor.isPlayer()) ++gauge->order;

    if (IsOfBoss()) RootManager::uiManager->topPanelController->ActivateBossState(ToInt(hitPoints));
    SetMaxHp(hitPoints);
    SetVisibility(offsetY && !invisibleAtStart);
    Follow();
    return *this;
}

void HPBarController::Follow() {
    if (snapToTransform) node().SetPosition(snapToTransform->DrawPosition() + axis::up * posOffset);
}

bool HPBarController::GetHit(float damage) {
    if (std::exchange(isInvisibleAtStart, false)) SetVisibility(true);

    if (currentArmorHp > 0) {
        // Damage beyond the armor carries over: with 10 armor and 50 hit points, a hit of 30 makes
        // this -20, so armor ends at 0 and hit points at 30.
        const float armorLeft = currentArmorHp - damage;
        currentArmorHp = std::max(0.0f, armorLeft);
        currentHp += std::min(0.0f, armorLeft);
        Slide(*gauge, gauge->hpBarArmor, ShareOf(currentArmorHp), fillSeconds);
    } else {
        currentHp -= damage;
    }
    // A hit of 20 on 20 hit points gives exactly 0, which is no kill, and leaves 1.
    const bool killed = currentHp < 0;
    currentHp = killed ? 0 : std::max(1.0f, currentHp);

    Slide(*gauge, gauge->hpBarActual, UniformHp(), fillSeconds);
    Slide(*gauge, gauge->hpBarHitEffect, UniformHp(), trailSeconds).Delay(trailDelay);
    ShowNumbers();
    return killed;
}

void HPBarController::Heal(float amount) {
    if (!CanBeHealed()) return;
    const bool isFull = amount == toFull;
    // Comes before `currentHp` changes, since a full heal shows what was missing.
    ShowHealing(isFull ? maxHp - currentHp : amount);
    currentHp = isFull ? maxHp : std::min(maxHp, currentHp + amount);
    if (!CanBeHealed()) owedHp = 0;
    UpdateHPBar();
}

void HPBarController::ShowHealing(float amount) const {
    if (!owner) return;
    Node& anchor = *owner->centerPosition;
    if (owner->isPlayer()) {
        RootManager::audioManager->PlaySfx("Heal");
        Gameplay().FloatText(anchor.Position(), fmt::format("+ {}", ToInt(amount)),
                             {.duration = healingSeconds, .color = colors::green, .attachToParent = &anchor});
    }
    Gameplay().SpawnVfx("HealVfx", anchor.Position(), healingSeconds, {.parent = &anchor, .usePooling = true});
}

void HPBarController::AddArmor(float amount) {
    currentArmorHp += amount;
    UpdateHPBar();
}

void HPBarController::AddToMaxHp(float amount, bool alsoAddToHp) {
    if (maxHp + amount < 0) return;
    maxHp += amount;
    const float added = alsoAddToHp ? amount : 0;
    // With 30 of 100, taking off 50 gives -20: the soldier keeps 1 and owes 21. Adding 50 again
    // pays the 21 and gives 29, which brings back the 30.
    currentHp = std::min(maxHp, currentHp + (added > 0 ? Repay(added) : added));
    // Taking armor off never kills.
    if (amount < 0) {
        if (alsoAddToHp) OweBelowOne();
        currentHp = std::max(1.0f, currentHp);
    }
    UpdateHPBar();
}

float HPBarController::Repay(float given) {
    const float repaid = std::min(owedHp, given);
    owedHp -= repaid;
    return given - repaid;
}

void HPBarController::OweBelowOne() {
    owedHp += std::max(0.0f, 1 - currentHp);
    currentHp = std::max(1.0f, currentHp);
}

void HPBarController::SetMaxHp(float amount) {
    currentHp = maxHp = amount;
    owedHp = 0;
    UpdateHPBar();
}

// Needs the current maximum in place, and no `SetMaxHp` afterwards, which would refill the bar and
// drop the debt. With 40 saved under 100, 20 owed and a maximum now of 150, the 50 gained pay the
// 20 and the soldier gets 70.
void HPBarController::RestoreHp(float hp, float owed, float savedMaxHp) {
    owedHp = std::max(0.0f, owed);
    // In double: a damaged save may hold numbers so far beyond any maximum that a float would lose the difference.
    const double moved = static_cast<double>(WholeMaxHp()) - savedMaxHp;
    const double given = moved > 0 ? Repay(static_cast<float>(moved)) : moved;
    currentHp = static_cast<float>(std::min<double>(maxHp, hp + given));
    if (moved < 0) OweBelowOne();
    // The run goes on, so the soldier lives, whatever a damaged save holds.
    currentHp = std::max(1.0f, currentHp);
    UpdateHPBar();
}

void HPBarController::UpdateHPBar() {
    // What is still sliding from the last hit would end on a stale value.
    tween::Kill(gauge);
    gauge->hpBarActual.fill = gauge->hpBarHitEffect.fill = UniformHp();
    gauge->hpBarArmor.fill = ShareOf(currentArmorHp);
    ShowNumbers();
}

void HPBarController::ShowNumbers() {
    // Armor counts into this number but not into the boss panel's, and without hit points it is 0
    // whatever armor is left.
    hpText->SetText(std::to_string(currentHp > 0 ? ToInt(currentHp + currentArmorHp) : 0));
    FitNumber();
    if (IsOfBoss()) RootManager::uiManager->topPanelController->SetBossCurrentHp(ToInt(currentHp));
}

void HPBarController::FitNumber() {
    if (!hpText->IsEnabled()) return;
    // Measuring at full size lets a number that has become shorter grow back. On a bar of 2 by 0.4
    // the room is 1.44, so a number 1.8 wide is drawn at 0.8 of its size.
    hpText->SetFontSize(numberSize);
    // The two share a node, and so a scale.
    const float room = gauge->size.x - 2 * numberEndClearance * gauge->size.y;
    const float width = hpText->Extent().Size().x;
    if (width > room) hpText->SetFontSize(numberSize * room / width);
}

bool HPBarController::IsOfBoss() const {
    return owner && owner->enemy && owner->enemy->isBoss;
}

void HPBarController::SetVisibility(bool visible) {
    node().Child(0).SetActive(visible);
}

void HPBarController::UpdateScale(float factor) {
    Node& visible = node().Child(0);
    // Factors compound: 2 and then 0.5 bring back the first scale.
    visible.SetLocalScale(visible.LocalScale() * factor);
}
