#include "game/menus/HeaderController.h"

#include "engine/ui/UiTweens.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/FooterController.h"
#include "game/run/GameplayManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float switchSeconds = 0.5f;
constexpr float countSeconds = 1;

const PlayerData& SavedPlayer() {
    return PlayerPreferences::Instance().playerData;
}

}  // namespace

void HeaderController::UpdateHeader() const {
    const TalentManager& talents = *RootManager::talentManager;
    // A level-up that is held back shows with its card; until then the bar stands full at the level before.
    const int shownLevel = talents.GetAnnouncedLevel();
    const bool isLevelUpHeld = shownLevel < SavedPlayer().talentLevel;
    playerTitle->SetText(TalentManager::TitleFor(shownLevel));
    level->SetText(std::to_string(shownLevel));

    tween::Kill(expBar);
    const int required = isLevelUpHeld ? TalentManager::CalculateXpAmountFor(shownLevel) : talents.reqXp;
    expBar->SetMax(static_cast<float>(required));
    expBar->SetValue(static_cast<float>(isLevelUpHeld ? required : SavedPlayer().talentXp));
    exp->SetText(GetTalentBarText());

    for (const Ref<CurrencyContainer>& display : currencies) display->UpdateAmountText();
    for (const Ref<CurrencyContainer>& display : inGameCurrencies) display->UpdateAmountText();
}

/// Against the bar's maximum: what the next level takes, or the level before's while a level-up waits for its card.
std::string HeaderController::GetTalentBarText() const {
    return GUIManager::NumberToShortText(RoundToInt(expBar->Value())) + " / " +
           GUIManager::NumberToShortText(RoundToInt(expBar->Max()));
}

void HeaderController::XpGained(int count) const {
    tween::Slide(expBar, static_cast<float>(SavedPlayer().talentXp) + count, countSeconds).OnStep([this] {
        exp->SetText(GetTalentBarText());
    });
}

void HeaderController::InGame() const {
    SwitchView(false);
}

void HeaderController::MainMenu() const {
    SwitchView(true);
}

void HeaderController::SwitchView(bool isMenu) const {
    UiRect& rect = UiRect::Of(node());
    tween::Resize(rect, {rect.SizeDelta().x, isMenu ? menuHeight : inGameHeight}, switchSeconds);
    tween::Fade(background, isMenu ? 1 : 0, switchSeconds);
    // In a run, a finger anywhere takes the joystick.
    background->blocksTaps = isMenu;
    mainMenuView->SetActive(isMenu);
    inGameView->SetActive(!isMenu);
}

void HeaderController::SettingsButtonOnClick() const {
    Gui().OpenOptions();
}

void HeaderController::PauseButtonOnClick() const {
    // The screens that end a run would stand still over the options, with no way out; and the upgrade choice, which
    // holds the game itself, ends its pause as it goes, under the options.
    const GameplayManager& run = Gameplay();
    const bool isChoosing = run.upgradeUi && run.upgradeUi->isActive;
    if (run.gameState == GameState::DeadStage || run.gameState == GameState::WinStage || isChoosing) return;
    GameplayManager::PauseGame(true);
    Gui().OpenOptions();
}

void HeaderController::RedirectToShop() const {
    Gui().footer->RedirectToShop();
}

void HeaderController::RedirectToShopDailyDeals() const {
    Gui().footer->RedirectToShopDailyDeals();
}

void HeaderController::RedirectToShopGolds() const {
    Gui().footer->RedirectToShopGolds();
}

void HeaderController::EnergyDisplayOnClick() const {
    Gui().OpenEnergyStatusPopUp();
}
