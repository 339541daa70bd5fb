#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

/// A second kind of navigation button, for a row whose chosen button widens and whose locks open by the day. A
/// template binds its operations; the footer uses `NavigationTabButton`.
class NavigationButtonController : public Behaviour {
public:
    Ref<Image> icon, arrow, arrowBar;
    Ref<Label> text;
    Color navBarSelectedColor, navBarUnSelectedColor;
    /// The room that the chosen button claims in its row.
    Ref<UiRect> layoutElement;
    Ref<Node> screen;

    bool isCenterButton = false;
    // Of the center button.
    Ref<Image> backgroundColor;
    Ref<Label> textSecondary;
    Ref<Behaviour> mask;
    Ref<Node> sweep;
    // Of the others.
    Ref<Image> backgroundTint, selectedLight;

    Ref<Image> locked;
    Sprite lockedIcon, actualIcon;
    std::string actualText;
    int unlockDay = 0;
    bool isLocked = true;

    void Selected(float animDur) const { ShowSelection(true, animDur); }
    void UnSelected(float animDur) const { ShowSelection(false, animDur); }
    void SetLocked() { ShowLock(true); }
    void SetUnLocked() { ShowLock(false); }

private:
    void ShowSelection(bool isSelected, float seconds) const;
    void ShowLock(bool isNowLocked);
};
