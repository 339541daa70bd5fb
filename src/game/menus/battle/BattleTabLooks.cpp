/*
 * Switches the battle tab between its menu look and its look in a run. `OnCreate` subscribes to
 * the menu, chapter and wave events, and each handler sets the parts that its moment changes. The
 * start controls belong to the menu; missions and ultimates go away when a chapter starts and
 * return in the lulls between waves, while the in-game ultimate button is there during a wave. The
 * side bars follow on their own, as `OnFrame` hides one when it has nothing to show.
 */
#include "engine/ui/canvas/CoversWorldTexts.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/menus/BattleTab.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/shop/missions/MissionsButtonController.h"
#include "game/shop/offers/PiggyBankController.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr int startCost = CurrencyManager::ENERGY_COST_PER_PLAY;

void HideIfEmpty(Node& bar) {
    // Asks for each child's own flag, which a hidden bar leaves alone; otherwise a bar once hidden
    // could never come back. A bar without children is hidden as well.
    bar.SetActive(std::ranges::any_of(bar.Children(), &Node::IsActiveSelf));
}

}  // namespace

// It listens while hidden too: a run can end under another tab.
void BattleTab::OnCreate() {
    Gui().BattleTab_ = this;
    Gui().OnMainMenu.Subscribe(*this, &BattleTab::OnMainMenu);
    Gameplay().OnChapterStartEvent.Subscribe(*this, &BattleTab::OnChapterStart);
    Gameplay().OnWaveStartEvent.Subscribe(*this, &BattleTab::OnWaveStart);
    Gameplay().OnWaveEndEvent.Subscribe(*this, &BattleTab::OnWaveEnd);
    RootManager::currencyManager->OnCurrencyChange.Subscribe(*this, [this](CurrencyType type) {
        if (type == CurrencyType::Energy) UpdateEnergyCostText();
    });
    energyCost->SetText(fmt::format("<sprite name=\"Icon_Energy_Green\"> x {}", startCost));
    // The event above reports only later changes, so the first colour is set here.
    UpdateEnergyCostText();
}

void BattleTab::OnFirstFrame() {
    ChapterChanged();
    DailyBonusButtonSetUp();
    // Last, because the first visit can fall within a run: the look of a run then goes over what
    // the menu set-up has just shown.
    if (Gameplay().IsInGame()) OnChapterStart();
}

void BattleTab::OnFrame() {
    // Checked each frame, as many methods switch single entries on and off and none of them looks
    // after the bar.
    HideIfEmpty(*leftBar);
    HideIfEmpty(*rightBar);
}

void BattleTab::StartGame() const {
    if (!inTransition) Gui().OnChapterStartButtonClick(false, false);
}

void BattleTab::ChapterChanged() const {
    const int chapter = RootManager::levelManager->currentChapter;
    // Chapters count from 1 and the names from 0: chapter 3 takes the name at index 2.
    chapterName->SetText(LevelManager::chapterNames.at(chapter - 1));
    chapterText->SetText(fmt::format("Chapter {}", chapter));
}

void BattleTab::UpdateEnergyCostText() const {
    const bool canStart = RootManager::currencyManager->CanAfford(CurrencyType::Energy, startCost);
    // Only a hint: `StartGame` hands the tap on whatever the balance is.
    energyCost->SetColor(canStart ? colors::white : colors::red);
}

void BattleTab::ShowStart(bool show) const {
    for (Node* part : {&startButton->node(), &mapButton->node(), &*chapterHeading}) part->SetActive(show);
}

void BattleTab::CoverWorldTexts(bool isInRun) const {
    for (const Ref<CoversWorldTexts>& cover : entryCovers) cover->SetEnabled(isInRun);
}

void BattleTab::OnMainMenu() {
    ChapterChanged();
    CoverWorldTexts(false);
    // Hides the button but keeps its status, which is reset at the start of a fresh run.
    UpdateInGameUltimateButton(false, false);
    piggyBank->node().SetActive(false);
    ShowStart(true);
    ultimatesButton->node().SetActive(RemoteConfigsLoader::UltiConfig().enabled);
    dailyBonusButton->node().SetActive(HasDailyBonusLeft());
    // A run or a wait may have taken the player into the next day, whose gift is to be claimed.
    UpdateDailyBonusButton();
    ShowMissionsButton(false);
    if (LevelManager::GetMaxPlayableChapter() >= bossButtonRevealChapter) ShowBossButton();
    UnlockBossButtonIfCan();
}

void BattleTab::OnChapterStart() {
    ShowStart(false);
    CoverWorldTexts(true);
    for (const Ref<Button>& entry : {dailyBonusButton, bossButton, ultimatesButton}) entry->node().SetActive(false);
    // A chapter can also start in the middle of a run, and then the ultimate's status must be
    // kept. Outside the infinite mode level 1 is fresh, and level 4, say, is not; in the infinite
    // mode a run is fresh as long as no revive has been used.
    const bool isFreshRun = GameplayManager::isInfiniteWaveActive() ? !Gameplay().isReviveUsed
                                                                    : RootManager::levelManager->currentLevel == 1;
    UpdateInGameUltimateButton(false, isFreshRun);
    missionsButton->node().SetActive(false);
    UpdatePiggyBankStatus();
}

void BattleTab::OnWaveStart() {
    // Takes away what `OnWaveEnd` may have brought out for the lull.
    missionsButton->node().SetActive(false);
    ultimatesButton->node().SetActive(false);
    UpdateInGameUltimateButton(true, false);
}

void BattleTab::OnWaveEnd() {
    UpdateInGameUltimateButton(false, false);
    // After a wave that leads into no lull the entries stay hidden.
    if (!GameplayManager::isWaveEndALull()) return;
    ShowMissionsButton(true);
    ultimatesButton->node().SetActive(RemoteConfigsLoader::UltiConfig().enabled);
}
