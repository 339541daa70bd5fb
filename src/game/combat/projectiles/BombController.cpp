/*
 * Counts a bomb down in blinks and then sets off an area explosion. Arming it stores the callback
 * and turns the time into a number of intervals; Blink then reschedules itself until the counter
 * reaches that number and calls Explode. ExplodeNow takes the same path with the number set to 0.
 */
#include "game/combat/projectiles/BombController.h"

#include "engine/render/ModelRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/RootManager.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AudioManager.h"
#include "game/run/world/WorldController.h"

namespace {

constexpr Color dark{0.35f, 0, 0, 1};
constexpr Color light = colors::red;

Tween TintTo(Ref<ModelRenderer> renderer, Color color, float seconds) {
    return tween::Property(
        renderer, [](ModelRenderer& it) { return it.material.tint; },
        [](ModelRenderer& it, Color tint) { it.material.tint = tint; }, color, seconds);
}

}  // namespace

void BombController::EnableBombWithExplosionTime(float explosionTime, std::function<void()> onExplode) {
    doOnExplode = std::move(onExplode);
    // One second at an interval of 0.2 gives 5, so the bomb blinks six times, at 0 to 1.0 seconds,
    // and explodes with the last.
    bombExplodeCount = ToInt(explosionTime / bombInterval);
    Blink();
}

void BombController::ExplodeNow() {
    bombExplodeCount = 0;
    Blink();
}

void BombController::Blink() {
    // A scheduled blink may still arrive after ExplodeNow, and must not explode the bomb twice.
    if (isExploded) return;
    RootManager::audioManager->PlaySfx("Bip");
    for (const Ref<ModelRenderer>& renderer : renderers) {
        // Each half takes half the interval, so the tint is dark again when the next blink begins.
        tween::Sequence(renderer)
            .Append(TintTo(renderer, light, bombInterval / 2))
            .Append(TintTo(renderer, dark, bombInterval / 2));
    }
    if (bombCounter >= bombExplodeCount) {
        Explode();
        return;
    }
    ++bombCounter;
    CallAfter(*this, [this] { Blink(); }, bombInterval);
}

void BombController::Explode() {
    isExploded = true;
    WorldController::ExplodeArea(
        node().Position(),
        {.radius = RANGE_RADIUS, .damage = DAMAGE_PERCENTAGE, .canHitPlayer = true, .explodingObject = node()});
    // The callback runs before the node is given up for destruction.
    if (doOnExplode) doOnExplode();
    Destroy(node());
}
