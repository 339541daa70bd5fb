/*
 * Loads, applies and saves the player's options, and pauses or restarts the looping UI animations
 * to suit the quality and the frame rate. `SetQuality` changes the stored value and the animations
 * at once, but the screen quality and the saved record follow only with `OptionsUpdated`.
 */
#include "engine/prefs/Record.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/tween/LoopingTween.h"
#include "game/combat/Player.h"
#include "game/combat/widgets/AmmoDisplayController.h"
#include "game/combat/widgets/RangeArea.h"
#include "game/core/services/HapticManager.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr std::string_view optionsKey = "Game_Options";
/// What a saved record holds where it leaves a field out.
constexpr GUIManager::Options blankOptions{false, false, false, false, false, 0};

constexpr float frameRateCheckSeconds = 10;
constexpr float leastFrameRate = 20;

// Brings a value from outside into range: -1 becomes 0, and one above `High` becomes `High`.
int ValidQuality(int quality) {
    return std::clamp(quality, 0, static_cast<int>(GraphicsQuality::High));
}

void ApplyQuality(int quality) {
    Service<Screen>().quality = static_cast<GraphicsQuality>(quality);
}

}  // namespace

void GUIManager::LoadOptions() {
    // Two sets of defaults are at work: a field left out of a saved record comes from
    // `blankOptions`, while a missing record gives the defaults of `Options`.
    const std::optional<Options> saved = LoadRecord(optionsKey, blankOptions);
    options = saved.value_or(Options());
    options.quality = ValidQuality(options.quality);
    if (!saved) SaveOptions();
    ApplyQuality(options.quality);
}

void GUIManager::SaveOptions() const {
    SaveRecord(optionsKey, options);
}

void GUIManager::SetQuality(int quality) {
    options.quality = ValidQuality(quality);
    UpdateUIAnimations(options.quality > 0);
}

void GUIManager::OptionsUpdated() {
    ApplyQuality(options.quality);
    RootManager::hapticManager->UpdateState();
    if (const Ref<Player> player = Gameplay().player) {
        player->rangeArea->Active(options.inGameAttackRangeEnabled);
        player->ammoDisplay->Active(options.inGameAmmoDisplayEnabled);
    }
    SaveOptions();
}

void GUIManager::RegisterUIAnimation(Ref<LoopingTween> anim) {
    uiAnimations.push_back(anim);
    // An animation that registers late has to match the state the others are already in.
    if (options.quality == 0 || isUIAnimationsActive == false) anim->Pause();
}

void GUIManager::UnRegisterUIAnimation(Ref<LoopingTween> anim) {
    std::erase(uiAnimations, anim);
}

void GUIManager::UpdateUIAnimations(bool shouldBeActive) {
    std::erase(uiAnimations, nullptr);
    for (const Ref<LoopingTween>& anim : uiAnimations) shouldBeActive ? anim->Restart() : anim->Pause();
    isUIAnimationsActive = shouldBeActive;
}

void GUIManager::WatchFrameRate() {
    if (options.quality == 0 || Time::Now() - uiAnimationsLastCheckTime <= frameRateCheckSeconds) return;
    uiAnimationsLastCheckTime = Time::Now();
    // One frame is the sample: 0.04 s gives 25 and passes, 0.0625 s gives 16 and pauses the
    // animations.
    const bool isFastEnough = 1 / Time::UnscaledFrameDelta() >= leastFrameRate;
    // The first sample decides either way: a device that is slow from the start is relieved too.
    if (isUIAnimationsActive != isFastEnough) UpdateUIAnimations(isFastEnough);
}
