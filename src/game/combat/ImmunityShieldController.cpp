/*
 * Runs the shield as a chain of timers. `StartShield` sets one for the blinking and one for
 * `StopShield`, which in turn sets the next start after the recovery time. A manually handled
 * shield sets none of these and waits for its owner's calls. `isShieldActive` is the state they
 * share, and the effect merely follows it.
 */
#include "game/combat/ImmunityShieldController.h"

#include "engine/particles/ParticleEffect.h"
#include "game/core/TolmoExtensions.h"
#include "game/run/GameplayManager.h"

namespace {

// Both are shares of the shield's duration.
constexpr float blinkStart = 2.0f / 3;
constexpr float blinkInterval = 0.1f;

constexpr int blinkCount = 6;

}  // namespace

void ImmunityShieldController::OnFirstFrame() {
    if (!isManualHandled) StartShield();
    // The template's duration serves the first period alone; upgrades that came before it still count.
    shieldDuration = SHIELD_DUR_PER_LEVEL * static_cast<float>(1 + upgradeCount);
}

void ImmunityShieldController::StartShield() {
    // A repeated start must not set a second pair of timers.
    if (std::exchange(isShieldActive, true)) return;
    ShowIfActive();
    if (isManualHandled) return;
    CallAfter(*this, [this] { StartBlinking(); }, shieldDuration * blinkStart);
    CallAfter(*this, [this] { StopShield(); }, shieldDuration);
}

void ImmunityShieldController::StopShield() {
    if (!std::exchange(isShieldActive, false)) return;
    shieldVfx->StopAndClear();
    if (!isManualHandled) CallAfter(*this, [this] { StartShield(); }, SHIELD_RECOVER_DUR);
}

void ImmunityShieldController::StartBlinking() {
    const float interval = shieldDuration * blinkInterval;
    for (int blink = 1; blink <= blinkCount; ++blink) {
        // With a duration of 3 the blinking starts at 2 and blinks fall at 2.3, 2.6 and 2.9; later
        // ones find the shield inactive and do nothing.
        CallAfter(*this, [this, interval] { BlinkShield(interval); }, interval * static_cast<float>(blink));
    }
}

void ImmunityShieldController::BlinkShield(float dur) {
    if (!isShieldActive) return;
    shieldVfx->StopAndClear();
    CallAfter(*this, [this] { ShowIfActive(); }, dur / 2);
}

void ImmunityShieldController::ShowIfActive() {
    if (isShieldActive && Gameplay().IsInGame()) shieldVfx->Play();
}
