/*
 * Fills the boss cards when the screen is enabled, refreshes their cooldowns once a second, and
 * starts the chosen level. UpdateUI comes first because the refresh reads the level that Fill
 * stores in the card.
 */
#include "game/menus/bosses/BossSelectionController.h"

#include "game/core/RootManager.h"
#include "game/menus/bosses/BossContainer.h"
#include "game/run/BossLevelRecord.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"

void BossSelectionController::OnEnable() {
    UpdateUI();
    Start(UpdateUnlockTimeStatus());
}

void BossSelectionController::UpdateUI() {
    for (std::size_t i = 0; i < containers.size(); ++i) containers[i]->Fill(*this, Gui().bossLevels.at(i));
}

Routine BossSelectionController::UpdateUnlockTimeStatus() {
    while (true) {
        for (const Ref<BossContainer>& card : containers) {
            card->SetTimeRemaining(BossLevelRecord::GetCooldownSeconds(card->bossLevel));
        }
        co_await Seconds(1);
    }
}

void BossSelectionController::StartBoss(int bossLevel) {
    // Destroy leaves the node pending, so a second tap before it goes must not start the level
    // again.
    if (node().IsDestroyPending() || !BossLevelRecord::IsBossPlayable(Gui().GetBossLevel(bossLevel))) return;
    Destroy(node());
    RootManager::levelManager->StartBossLevel(bossLevel);
    BossLevelRecord::NoteStart(bossLevel);
}
