/*
 * Leads a run from the main menu through its waves. StartGame opens the chapter, then OnWaveStart
 * and OnWaveEnd mirror each other around a numbered wave: they flip isWaveActive, the start
 * button, the range area and the objects shown between waves. The infinite wave has a shorter
 * ending, without level success or repairs. Listeners hear of a wave's start or end last, when the
 * manager's own state is already up to date.
 */
#include "engine/math/Format.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/PlayerParts.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/SubscriptionsManager.h"
#include "game/core/progress/EventManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/GameplayManager.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/run/waves/WaveController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PopupWait.h"
#include "game/ui/hud/TopPanelController.h"

namespace {

constexpr float badgeRefreshDelay = 1;

void AnnounceBossLevel() {
    const auto show = [](const char* text, float offsetY) {
        RootManager::uiManager->UIFloatingText(text, colors::white,
                                               {.fontSize = 50, .duration = 6, .yOffset = offsetY});
    };
    show("Kill the Boss, or die!", -90);
    show("You have 01:00!", -160);
}

void NoteStartInCrashLog(WeaponType weapon) {
    const LevelManager& levels = *RootManager::levelManager;
    Service<Publisher>().AppendToCrashLog(
        fmt::format("GameStarted_{}_{}_{}_{}", levels.currentChapter, levels.currentLevel,
                    FormatBool(GameplayManager::isInfiniteWaveActive()), EnumName(weapon)));
}

}  // namespace

void GameplayManager::StartGame() {
    GUIManager& ui = *RootManager::uiManager;
    // A second call finds the state changed and does nothing, so the chapter cannot be started
    // twice.
    if (gameState != GameState::MainMenu) return;
    LevelManager& levels = *RootManager::levelManager;
    gameState = GameState::InGame;
    levels.OnChapterStart();

    SettlePlayerMaxHp();
    player->rigidbody->SetKinematic(false);
    player->actor->hpBarController->SetVisibility(true);
    player->movement->underCircle->SetActive(true);
    ui.StartButton(true);
    ui.StartButtonTutorial(true);
    CheckTutorial();
    levelSettings->LevelStarted();
    OnChapterStartEvent.Raise();

    // The timer belongs to the infinite wave. In the very first game neither branch applies, so
    // the wave is not started here.
    if (!isInfiniteWaveActive() || levels.isBossLevel()) {
        ui.topPanelController->ShowTimer(false);
    } else if (!levels.isFirstGame) {
        ui.topPanelController->ShowTimer(true);
        waveController->StartInfiniteWave();
    }
    if (levels.isBossLevel()) {
        AnnounceBossLevel();
    } else {
        GrantFreeUpgrades();
    }
    OpenBase();
    NoteStartInCrashLog(player->equipment->rightHandWeapon->weaponType());
}

void GameplayManager::GrantFreeUpgrades() {
    // Only a new run. Armor and healing are left out of the saved upgrades, so what they leave behind, the armor and
    // the level that was earned with them, tells of a run that is going on, which must not get them again: it is
    // offered only the picks that it still owed when it was saved.
    const ChapterProgress& saved = PlayerPreferences::Instance().chapterProgress;
    // One of the three signs is enough: a run saved at level 2 without upgrades or armor still
    // counts as going on.
    if (!saved.upgrades->empty() || saved.armor > 0 || saved.playerLevel > 1) return ShowUpgradeMenuIfNecessary();
    const int owed = RootManager::subscriptionManager->freeChapterUpgrade +
                     (RootManager::talentManager->isSkillAtStartUnlocked ? 1 : 0);
    if (owed < 1) return;
    // With freeChapterUpgrade at 2 and the talent unlocked, 3 picks are owed. Nothing is added to
    // an older count, as a new run has none.
    upgradesEarned = owed;
    ShowUpgradeMenuIfNecessary();
}

void GameplayManager::OnWaveStart() {
    // Reset at the start rather than at the end, so the counts of a finished wave can be read
    // until the next one begins.
    numResourcesCollectedInWave = 0;
    enemiesDiedInWave = 0;
    isWaveActive = true;
    // Gives the player a new chance to revive in this wave.
    isReviveUsed = false;
    RootManager::levelManager->OnLevelStart();
    RootManager::uiManager->StartButton(false);
    player->rangeArea->OnWaveStart();
    ShowBetweenWaveObjects(false);
    RootManager::eventManager->OnWaveStart();
    OnWaveStartEvent.Raise();
}

Routine GameplayManager::OnWaveEnd() {
    GUIManager& ui = *RootManager::uiManager;
    BestAdManager& ads = *RootManager::adManager;
    // The routine waits here until the popup is closed. Until then isWaveActive stays true and
    // none of the steps below have run.
    if (ads.CanShowDoubleResourcesAfterWaveCompletion()) co_await UntilClosed(ui.OpenDoubleResourcesPopUp());
    ads.IncrementWaveCompletionFsStatus(false);

    isWaveActive = false;
    RootManager::levelManager->OnLevelSuccess();
    ui.StartButton(true);
    player->rangeArea->OnWaveEnd();
    CheckTutorial();
    ShowBetweenWaveObjects(true);
    KeepUpBase();
    RefreshBadgesSoon();
    RootManager::eventManager->OnWaveEnd();
    OnWaveEndEvent.Raise();
}

void GameplayManager::OnInfiniteWaveEnd() {
    isWaveActive = false;
    RootManager::uiManager->HideUltimateButton();
    player->rangeArea->OnWaveEnd();
    RefreshBadgesSoon();
    OnWaveEndEvent.Raise();
}

void GameplayManager::ShowBetweenWaveObjects(bool show) {
    // The infinite wave has no pause between waves, so its squares stay as they are.
    if (isInfiniteWaveActive()) return;
    CharInteractor& interactor = *player->interactor;
    // Popups close first, as the squares they belong to may be about to vanish.
    if (!show) interactor.CloseAllPopups();
    // Walks a copy, so the list itself may change while nodes are switched.
    for (const Ref<Node>& object : std::vector(disableWhenWaveStarts)) {
        if (object) object->SetActive(show);
    }
    // A square that is hidden under the player does not tell him so. One that stays, a built turret's spot, has
    // nothing more to tell him when the wave ends.
    show ? interactor.OfferSquareUnderfoot() : interactor.ForgetTrigger();
}

void GameplayManager::RefreshBadgesSoon() {
    CallAfter(*this, [] { RootManager::uiManager->UpdateFooterBadges(); }, badgeRefreshDelay);
}
