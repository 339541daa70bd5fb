/*
 * Shows the progress toward the overall reward on a slider and its label, opens the missions on a
 * click, and hides the bar, premium and title parts outside the menu.
 */
#include "game/shop/missions/MissionsButtonController.h"

#include "game/ui/GUIManager.h"

void MissionsButtonController::SetBar(int currentValue, int maxValue) const {
    bar->SetMax(static_cast<float>(maxValue));
    bar->SetValue(static_cast<float>(currentValue));
    barTmp->SetText(fmt::format("{} / {}", currentValue, maxValue));
}

void MissionsButtonController::ButtonOnClick() const {
    Gui().OpenMissions();
}

void MissionsButtonController::SwitchView(bool isMenu) const {
    UiRect::Of(node()).SetPlace(isMenu ? menuPlace : inGamePlace);
    for (Node* part : {&bar->node(), &*premium, &*title}) part->SetActive(isMenu);
}
