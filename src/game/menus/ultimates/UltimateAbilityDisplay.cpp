/*
 * Shows one ultimate ability as a tile and animates its selection. SetAbility reads ownership,
 * level and chapter lock from the saved state and may be called again to refresh the tile. It also
 * sets the resting scale, which Select and UnSelect use as their base.
 */
#include "game/menus/ultimates/UltimateAbilityDisplay.h"

#include <fmt/core.h>

#include "engine/tween/Tween.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/ultimates/UltimateAbilityShopController.h"
#include "game/run/LevelManager.h"

namespace {

constexpr Color ownedColor{0.2f, 0.4f, 0.55f, 1};
constexpr Color unownedColor{0.27f, 0.27f, 0.27f, 1};
constexpr float lockedScale = 0.85f;

constexpr float selectedScale = 1.125f;
constexpr float selectedIconScale = 1.1f;
constexpr float outlineDistance = 2.25f;
constexpr float selectSeconds = 0.4f;
constexpr float unselectSeconds = 0.2f;

}  // namespace

void UltimateAbilityDisplay::SetAbility(const UltimateAbility& ability, Ref<UltimateAbilityShopController> ultimateUI) {
    // The type is stored before IsOwned is asked, because IsOwned looks up the stored type.
    const PlayerUltiType type = bindedUltimateAbility = ability.abilityType;
    const bool isOwned = IsOwned();
    activeSkillIcon->SetSprite(ability.abilityIcon);
    DisplayGrayscale(!isOwned);
    activeSkillLevel->SetText(isOwned ? std::to_string(ContentManager::GetPlayerUltimateSkill(type).currentLevel)
                                      : "-");
    activeSkillXpBar->SetValue(isOwned ? ContentManager::GetUltimateLevelBarRatioFor(type) : 0);
    // An owned ability doesn't show the chapter lock, even if its chapter hasn't been reached.
    SetVisualsLockedByChapter(!isOwned && LevelManager::GetMaxPlayableChapter() < ability.unlockChapterNo,
                              ability.unlockChapterNo);

    if (!ultimateUI) return;
    // One handler at a time: with two, a single tap would select the tile and at once unselect it
    // again.
    button->onClick.Clear();
    button->onClick.Subscribe(*ultimateUI, [this, ultimateUI] { ultimateUI->UltimateAbilityOnClick(*this); });
}

bool UltimateAbilityDisplay::IsOwned() const {
    return PlayerPreferences::Instance().GetSavedUltimateSkill(bindedUltimateAbility).has_value();
}

void UltimateAbilityDisplay::DisplayGrayscale(bool isGray) const {
    background->SetColor(isGray ? unownedColor : ownedColor);
    group->SetGrayscale(isGray ? 1 : 0);
}

// Only stores the new resting scale. The node takes it on when the screen unfolds the tile, or at
// the next Select or UnSelect.
void UltimateAbilityDisplay::SetVisualsLockedByChapter(bool isLocked, int chapter) {
    localScaleAdjuster = isLocked ? lockedScale : 1;
    lockedByChapter->SetActive(isLocked);
    if (isLocked) lockedByChapter->FindInChildren<Label>()->SetText(fmt::format("Chapter {}", chapter));
}

// Grows from the resting scale, so a chapter-locked tile stays smaller than the others: 0.85 *
// 1.125 is about 0.96, against 1.125.
void UltimateAbilityDisplay::Select() {
    KillTweens();
    tween::Scale(node(), localScaleAdjuster * selectedScale, selectSeconds).Eased(Ease::OutBack);
    tween::Scale(activeSkillIcon->node(), selectedIconScale, selectSeconds).Eased(Ease::OutBack);
    TweenOutline(outlineDistance, 1, selectSeconds);
}

void UltimateAbilityDisplay::UnSelect() {
    // Growing takes longer than shrinking, and would have the last word after a quick second tap.
    KillTweens();
    tween::Scale(node(), localScaleAdjuster, unselectSeconds).Eased(Ease::OutBack);
    tween::Scale(activeSkillIcon->node(), 1, unselectSeconds).Eased(Ease::OutSine);
    TweenOutline(0, 0, unselectSeconds);
}

// Covers the three targets that Select and UnSelect animate. A tween added there on another target
// has to be stopped here too.
void UltimateAbilityDisplay::KillTweens() {
    tween::Kill(node());
    tween::Kill(activeSkillIcon->node());
    tween::Kill(selectionOutline);
}

// Distance and alpha run for the same time, so the outline spreads as it appears and draws in as
// it fades.
void UltimateAbilityDisplay::TweenOutline(float distance, float alpha, float seconds) const {
    tween::Property(selectionOutline, &Outline::Distance, &Outline::SetDistance, distance, seconds);
    tween::Fade(selectionOutline, alpha, seconds);
}
