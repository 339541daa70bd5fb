#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Outline.h"
#include "game/core/economy/UltimateData.h"

class UltimateAbilityShopController;

/// One tile in the grid of the ultimate abilities' screen, which makes it.
class UltimateAbilityDisplay : public Behaviour {
public:
    Ref<Button> button;
    Ref<Image> background, activeSkillIcon;
    /// Grays all of the tile.
    Ref<CanvasGroup> group;
    Ref<Label> activeSkillLevel;
    Ref<Slider> activeSkillXpBar;
    Ref<Outline> selectionOutline;
    Ref<Node> equipped;
    /// It holds a label.
    Ref<Node> lockedByChapter;

    PlayerUltiType bindedUltimateAbility = PlayerUltiType::None;
    /// The scale at which it rests.
    float localScaleAdjuster = 1;

    /// Without a screen, its taps go where they went before.
    void SetAbility(const UltimateAbility& ability, Ref<UltimateAbilityShopController> ultimateUI = {});
    bool IsOwned() const;
    void Select();
    void UnSelect();
    void SetEquipped(bool isEquipped) const { equipped->SetActive(isEquipped); }

private:
    void DisplayGrayscale(bool isGray) const;
    void SetVisualsLockedByChapter(bool isLocked, int chapter);
    void KillTweens();
    void TweenOutline(float distance, float alpha, float seconds) const;
};
