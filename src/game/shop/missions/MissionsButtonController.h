#pragma once

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Label.h"

/// The battle tab's way to the missions: wide in the menu, with the progress toward the overall reward, and compact
/// between waves.
class MissionsButtonController : public Behaviour {
public:
    Ref<Slider> bar;
    Ref<Label> barTmp;
    Ref<Node> redBadge, premium, title;
    Place menuPlace, inGamePlace;

    void RedBadge(bool active) const { redBadge->SetActive(active); }
    void SetBar(int currentValue, int maxValue) const;
    void MainMenuView() const { SwitchView(true); }
    void InGameView() const { SwitchView(false); }
    void ButtonOnClick() const;

private:
    void SwitchView(bool isMenu) const;
};
