/*
 * Charges the ultimate ability by kills and casts it on a click. `SetUp` must come before the
 * first kill, as it works out what a kill is worth. Every change of the charge goes through
 * `UpdateStatus`, which keeps the bar, text, icon and effects in step with it, and a cast empties
 * the charge and locks it for a while.
 */
#include "game/ui/hud/UltimateButtonInGameController.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/Player.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/GameplayManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float lockSeconds = 6;
constexpr float slideSeconds = 0.25f;

bool CanCast() {
    const GameplayManager& run = Gameplay();
    // The run is tested first, so the player is looked at only during a game.
    return run.IsInGame() && !run.player->actor->isDead() && !GameplayManager::isGamePaused() &&
           !run.upgradeUi->isActive;
}

}  // namespace

void UltimateButtonInGameController::OnCreate() {
    button->Bind(*this, &UltimateButtonInGameController::UltimateAbilityOnClick);
}

void UltimateButtonInGameController::SetUp() {
    ultimateAbility = PlayerPreferences::Instance().GetEquippedUltimateSkill().value();
    const UltimateAbility& ultimateData = RootManager::contentManager->GetUltimateData(ultimateAbility.ultimateType);
    icon->SetSprite(ultimateData.abilityIcon);
    // The cast keeps this from being an integer division, which would give 0 for any count above
    // 1. With 40 enemies a kill adds 0.025.
    progressPerEnemy = 1 / static_cast<float>(RemoteConfigsLoader::UltiConfig().fillEnemyCount);
    if (ultimateData.levelEffectType == UltimateAbilityUpgradableEffectType::CooldownDown) {
        // A level below 1 counts as level 1. A bonus of 0.25 turns 0.025 into 0.03125, so 32 kills
        // fill the bar instead of 40.
        progressPerEnemy *= 1 + ultimateData.ChargeBonusAt(std::max(1, ultimateAbility.currentLevel));
    }
}

void UltimateButtonInGameController::EnemyDead() {
    if (!RemoteConfigsLoader::UltiConfig().enabled || isUltiProgressDelayActive) return;
    // Charge beyond full is cut off and does not count towards the next cast.
    UpdateStatus(Clamp01(progress + progressPerEnemy));
}

void UltimateButtonInGameController::UpdateStatus(float newProgress) {
    // Stored before the test below, because `IsReady` reads it.
    progress = newProgress;
    IsReady() ? ShowReady() : ShowCharging();
    // Kills can follow each other faster than the slide ends, so the old one is stopped before the
    // bar gets a new goal.
    tween::Kill(progressSlider);
    tween::Slide(progressSlider, progress, slideSeconds);
}

void UltimateButtonInGameController::ShowReady() const {
    filledVfx->node().SetActive(true);
    filledVfx->ClearAndRestart();
    starsVfx->ClearAndRestart();
    countText->SetText("Ready!");
    icon->SetGrayscale(0);

    PlayerPreferences& save = PlayerPreferences::Instance();
    if (save.IsUltimateTutorialDone()) return;
    // Marked as done when the finger appears, not when the player casts, so it is shown for one
    // charge only. `ShowCharging` hides it again.
    save.UltimateTutorialDone();
    tutorialFinger->SetActive(true);
}

void UltimateButtonInGameController::ShowCharging() const {
    starsVfx->Stop();
    filledVfx->node().SetActive(false);
    tutorialFinger->SetActive(false);
    countText->SetText(fmt::format("{}%", ToInt(progress * 100)));
    icon->SetGrayscale(1);
}

void UltimateButtonInGameController::UltimateAbilityOnClick() {
    if (!CanCast()) return;
    if (!IsReady()) {
        Gui().BubbleNotification("Not Ready!", node(), {}, true);
        return;
    }
    // The charge is emptied and the lock set before the cast, so that kills made at once by the
    // ability already find the lock in place.
    UpdateStatus(0);
    isUltiProgressDelayActive = true;
    CallAfter(*this, [this] { isUltiProgressDelayActive = false; }, lockSeconds);
    Gameplay().player->attacker->ApplyPlayerUlti(ultimateAbility.ultimateType);
}
