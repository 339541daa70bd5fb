#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

/// One button of the footer, which switches it between its looks.
class NavigationTabButton : public Behaviour {
public:
    /// The selected one grows by this much about its lower edge.
    static constexpr float selectedScale = 1.25f;

    Ref<Button> button;
    Ref<Label> title;
    Ref<Image> icon, bg;
    Sprite selected, notSelected, locked;
    Ref<Node> redBadge, upgradeArrow;
    bool ignoreIconScale = false;

    bool IsLocked() const { return state == State::Locked; }
    void SetSelected(bool skipAnimation) { Enter(State::Selected, skipAnimation); }
    void SetNotSelected(bool skipAnimation) { Enter(State::NotSelected, skipAnimation); }
    void SetLocked() { Enter(State::Locked, true); }

    void RedBadgeActive(bool active) const { redBadge->SetActive(active); }
    void UpgradeArrowActive(bool active) const { upgradeArrow->SetActive(active); }

private:
    enum class State { NotInitialized, Selected, NotSelected, Locked };

    void Enter(State next, bool skipAnimation);

    State state = State::NotInitialized;
};
