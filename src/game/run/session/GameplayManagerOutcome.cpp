/*
 * Ends a run as won or lost and brings a dead player back. Win and Lose act only in a running game
 * and change the state first, so whichever comes first shuts out the other and repeated calls do
 * nothing. Both play their effects at once and leave the next screen to a delayed call. Lose
 * either offers a revive or fails the run, and Revive has to undo what Lose did to the body,
 * animation, camera, widgets and enemies.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/combat/HPBarController.h"
#include "game/combat/ImmunityShieldController.h"
#include "game/combat/PlayerParts.h"
#include "game/combat/widgets/AmmoDisplayController.h"
#include "game/core/AnalyticsHelper.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/core/services/AudioManager.h"
#include "game/core/services/HapticManager.h"
#include "game/enemies/Enemy.h"
#include "game/run/CameraManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/run/waves/WaveController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PopupWait.h"

namespace {

constexpr float effectSeconds = 2;
constexpr float confettiSpread = 1.75f;
constexpr float resultDelay = 2;
constexpr float successScreenDelay = 0.3f;
constexpr float reviveOfferDelay = 1;

constexpr float slowMotionDelay = 0.1f;
constexpr float slowMotionScale = 0.15f;
constexpr float slowMotionSeconds = 1.15f;

constexpr float skinTintSeconds = 0.5f;
constexpr Color revivedSkin{0.839f, 0.839f, 0.839f};
constexpr float reviveShieldSeconds = 3;
constexpr float reviveMagnetSeconds = 1;

void SetStateOfAll(const std::vector<Ref<CharActor>>& actors, EnemyState state) {
    for (const Ref<CharActor>& actor : actors) {
        // References to actors that are gone are skipped.
        if (actor) actor->enemy->state = state;
    }
}

}  // namespace

void GameplayManager::HaltPlayer() {
    player->interactor->CloseAllPopups();
    player->rigidbody->Stop();
}

void GameplayManager::ShowPlayerWidgets(bool shown) {
    player->actor->hpBarController->SetVisibility(shown);
    player->ammoDisplay->Active(shown);
}

void GameplayManager::Win() {
    if (!IsInGame()) return;
    gameState = GameState::WinStage;
    SettleResult(true);
    SetStateOfAll(enemies, EnemyState::Win);

    Node& body = player->node();
    for (float side : {-confettiSpread, confettiSpread}) {
        SpawnVfx("ConfettiBlast", body.Position() + axis::right * side, effectSeconds);
    }
    HaltPlayer();
    ShowPlayerWidgets(false);
    CameraManager& cameras = *RootManager::cameraManager;
    // Aims at the camera's position taken at the player's own height, so he turns to face it
    // without leaning back.
    body.LookAt(WithY(cameras.mainCam->node().Position(), body.Position().y));
    player->animator->SetAnimation(AnimationType::Win);

    RootManager::hapticManager->Haptic(HapticPattern::Success);
    cameras.SwitchCameraTo(CameraState::Win);
    RootManager::audioManager->PlaySfx("LevelSuccess");
    // The result sequence starts after 2 seconds, which leave time for the confetti and the
    // animation.
    CallAfter(world, [this] { levelSettings->Start(OnChapterEnd()); }, resultDelay);
}

Routine GameplayManager::OnChapterEnd() {
    GUIManager& ui = *RootManager::uiManager;
    // The bonus, if active, holds the success screen back until it is closed.
    if (RemoteConfigsLoader::GameplayConfig().isPlinkoActive) co_await UntilClosed(ui.OpenPlinkoBonus());
    // Real time, so a paused or slowed game cannot delay the screen.
    co_await RealSeconds(successScreenDelay);
    ui.SetUIState(UIState::SuccessLevel);
}

void GameplayManager::Lose(bool isFromExplosion, bool isFromRetry) {
    if (!IsInGame()) return;
    gameState = GameState::DeadStage;
    HaltPlayer();
    ShowPlayerWidgets(false);
    // Keeps the body where it fell. Revive must loosen this again, or the player could not move.
    player->rigidbody->SetConstraints(Freeze::All);
    SetStateOfAll(enemies, EnemyState::Win);

    player->animator->SetAnimation(isFromExplosion ? AnimationType::DieByExplosion : AnimationType::DiePlayerStandard);
    TolmoExtensions::AnimateSkinColorFrom(player->actor->renderer, colors::gray, colors::white, skinTintSeconds);
    // Game time slows to 0.15 for 1.15 real seconds, in which only about 0.17 game seconds pass.
    // Delays counted in game time stretch with it: the revive offer, due after 1 second, comes
    // after about 2 real ones.
    CallAfter(world, [this] { AlterTime(slowMotionScale, slowMotionSeconds); }, slowMotionDelay);

    waveController->EndSpawning();
    waveController->StopLastTen();
    RootManager::hapticManager->Haptic(HapticPattern::Failure);
    AudioManager& audio = *RootManager::audioManager;
    audio.StopMusic();
    audio.PlaySfx("LevelFail");
    audio.PlaySfx("Death");
    // The default camera lets go of the player here, which is why Revive sets its follow target
    // anew.
    RootManager::cameraManager->UnBindCamera(CameraState::Default);
    RootManager::cameraManager->SwitchCameraTo(CameraState::Lose);
    GUIManager& ui = *RootManager::uiManager;
    ui.StartButton(false);
    ui.AutoLootRvButtonEnabled(false);

    RootManager::levelManager->OnDeath();
    // A revive is offered once until the next wave start clears isReviveUsed, and not at all when
    // the loss comes from a retry or the config turns revives off.
    if (isReviveUsed || isFromRetry || !RemoteConfigsLoader::GameplayConfig().isReviveActive) {
        FailRunSoon();
    } else {
        CallAfter(world, [&ui] { ui.SetUIState(UIState::Revive); }, reviveOfferDelay);
    }
}

void GameplayManager::FailRunSoon() {
    // The death is noted at once, not with the result screen 2 seconds later.
    PlayerPreferences::Instance().PlayerDead();
    const auto showResult = [] {
        // The infinite wave's loss is counted when the result screen is left.
        if (!isInfiniteWaveActive() && !RemoteConfigsLoader::GameplayConfig().isDoubleCoinsAtChapterFailActive) {
            RootManager::adManager->IncrementWaveCompletionFsStatus(true);
        }
        RootManager::uiManager->SetUIState(UIState::FailLevel);
    };
    CallAfter(world, showResult, resultDelay);
    if (RootManager::levelManager->currentDifficulty <= 1) AnalyticsHelper::OnGameFinished(false, 0);
}

void GameplayManager::Revive() {
    // Ends DeadStage, so an upgrade choice that OpenOwedUpgradeChoice was holding back can open on
    // its next try.
    gameState = GameState::InGame;
    // A further death before the next wave start goes straight to FailRunSoon.
    isReviveUsed = true;
    LevelManager& levels = *RootManager::levelManager;
    levels.OnRevive();
    player->actor->hpBarController->Heal(HPBarController::toFull);
    levels.UpdateCurrentProgress();
    if (isInfiniteWaveActive()) player->attacker->PushAllEnemies();
    ShieldRevivedPlayer();
    ShowPlayerWidgets(true);

    // Height and rotation stay frozen, but the player can move across the ground again.
    player->rigidbody->SetConstraints(Freeze::HeightAndRotation);
    TolmoExtensions::AnimateSkinColorFrom(player->actor->renderer, revivedSkin, colors::white, skinTintSeconds);
    player->animator->CancelAllStates();
    player->equipment->UpdateWeaponAnimationState();
    player->movement->SwitchCharState(CharState::Idle, true);
    if (player->coinMagnet->shouldAbsorbEverywhere) player->coinMagnet->IncreaseSize(reviveMagnetSeconds);
    // Takes the enemies out of the Win state that Lose gave them.
    SetStateOfAll(enemies, EnemyState::Idle);

    if (!RemoteConfigsLoader::GameFlowConfig().isAutoLootActive) {
        RootManager::uiManager->AutoLootRvButtonEnabled(true);
    }
    SpawnVfx("Revive", player->node().Position(), effectSeconds);
    RootManager::hapticManager->Haptic(HapticPattern::Success);
    RootManager::cameraManager->defaultCamera->follow = player->node();
    RootManager::cameraManager->SwitchCameraTo(CameraState::Default);
    FloatTextOnPlayer("Revived!", {.duration = 1, .fontSize = 6});
    // Last, because it may win the chapter.
    if (!levels.isBossLevel()) ResumeWaveAfterRevive();
}

void GameplayManager::ShieldRevivedPlayer() {
    CharActor& actor = *player->actor;
    // Also after the passing shield, since the upgrade may be picked while that one is up.
    const auto renewUpgradeShield = [this, &actor] {
        // Removed at once rather than later, so that the old shield is gone before the new levels
        // are added.
        if (actor.shield) DestroyNow(actor.shield->node());
        // Upgrade level 2 gives two calls. At level 0 there are none, and the player is left
        // without a shield.
        for (int i = 0; i < upgradeUi->upgradeLevels[UpgradeType::Shield]; ++i) actor.GainImmunityShield(false);
    };
    // A player who still has a shield gets it renewed from his upgrade right away, without the
    // passing one.
    if (actor.shield) return renewUpgradeShield();
    actor.GainImmunityShield(true);
    actor.shield->StartShield();
    // After 3 seconds the passing shield gives way to what the upgrade grants, read at that time.
    CallAfter(actor.shield, renewUpgradeShield, reviveShieldSeconds);
}

void GameplayManager::ResumeWaveAfterRevive() {
    // Two flags of the same name are compared. With both down, the game is between waves and the
    // start button returns. With just the controller's down, OnWaveEnd has yet to clear the
    // manager's own and shows the button itself.
    if (!waveController->isWaveActive) {
        if (!isWaveActive) RootManager::uiManager->StartButton(true);
    } else if (!isInfiniteWaveActive() && waveController->killCount >= waveController->reqSpawnCount) {
        // Kills may have reached the goal while the player lay dead: with 40 of 40 the wave ends
        // here, with 39 it goes on spawning. The infinite wave does not end by kills here.
        waveController->EndWave();
    } else {
        waveController->KeepSpawning();
    }
}
