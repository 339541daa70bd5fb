/*
 * Shows one boss level as a card and passes its tap on. Fill stores the record and the controller,
 * which EnterButtonOnClick needs, so it has to come before a tap.
 */
#include "game/menus/bosses/BossContainer.h"

#include <fmt/core.h>

#include "game/core/TolmoExtensions.h"
#include "game/menus/bosses/BossSelectionController.h"
#include "game/run/BossLevelRecord.h"
#include "game/run/LevelManager.h"

void BossContainer::Fill(BossSelectionController& controller, const BossLevel& record) {
    selectionController = controller;
    bossLevel = record;
    bossName->SetText(record.bossName);
    SetHp(BossLevelRecord::GetBossHpPercentage(record.bossLevel));
    lockedReq->SetText(fmt::format("Unlock at Chapter {}", record.unlockChapter));
    // With an unlock at chapter 5, the cover stays while the highest playable chapter is 4 and
    // goes at 5.
    locked->SetActive(LevelManager::GetMaxPlayableChapter() < record.unlockChapter);
}

void BossContainer::SetHp(float remainingHealthPercent) const {
    hpText->SetText(fmt::format("HP: {}%", ToInt(remainingHealthPercent * 100)));
    hpBar->SetFillAmount(remainingHealthPercent);
}

void BossContainer::SetTimeRemaining(std::optional<int> seconds) const {
    // A value of 0 still counts as a wait; an empty optional is what enables the button.
    buttonText->SetText(seconds ? "ENTER in " + TolmoExtensions::FormatTime(*seconds) : "ENTER");
    enterBossButton->SetInteractable(!seconds);
    enterBossButton->node().Get<Image>().SetGrayscale(seconds ? 1 : 0);
}

void BossContainer::EnterButtonOnClick() {
    selectionController->StartBoss(bossLevel.bossLevel);
}
