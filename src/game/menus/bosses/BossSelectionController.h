#pragma once

#include <vector>

#include "game/menus/battle/SubScreen.h"

class BossContainer;

/// The list of boss levels, which the battle tab opens and owns.
class BossSelectionController : public SubScreen {
public:
    /// One for each of `GUIManager::bossLevels`, in that order.
    std::vector<Ref<BossContainer>> containers;

    /// Does nothing for a boss that is locked or cooling down.
    void StartBoss(int bossLevel);

private:
    void OnEnable() override;

    void UpdateUI();
    Routine UpdateUnlockTimeStatus();
};
