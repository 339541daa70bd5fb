/*
 * Drops a crate from above, lets it be shot once it has landed and spills currency when it breaks.
 * `Spawned` starts the fall and two timers, one for `Squash` and one for `isTargetable`. The
 * contents are rolled in `Broken`, not before.
 */
#include "game/run/props/ResourceCrateController.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/render/ModelRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/HPBarController.h"
#include "game/combat/Player.h"
#include "game/core/TolmoExtensions.h"
#include "game/run/GameplayManager.h"

using tween::Axis;

namespace {

constexpr float dropHeight = 2.5f;
constexpr float secondsUntilImpact = 0.38f;
constexpr float secondsUntilTargetable = 1.5f;

/// The amount is a number of pickups.
CurrencyAmount RollContents() {
    const int percentile = Rng().Range(1, 100);
    // Tested from the rarest down, so each branch takes what those above left: 95 fails this test,
    // passes the next and gives `Premium`.
    if (percentile > 98) return {CurrencyType::WeaponEssence, Rng().Range(1, 2)};
    if (percentile > 90) return {CurrencyType::Premium, Rng().Range(2, 4)};
    if (percentile > 50) return {CurrencyType::Gold, Rng().Range(3, 6)};
    return {CurrencyType::ChapterResource,
            GameplayManager::isInfiniteWaveActive() ? Rng().Range(3, 6) : Rng().Range(2, 4)};
}

}  // namespace

void ResourceCrateController::Spawned(Vec3 targetPosition) {
    tween::Scale(crate, restScale, 0.4f).From(0).Eased(Ease::OutBack);
    node().SetPosition(targetPosition + axis::up * dropHeight);
    tween::Move(node(), targetPosition, 0.4f).Delay(0.15f).Eased(Ease::OutBack).OnStart([this] {
        tween::Scale(crate, Axis::Y, 5, 0.15f);
    });
    // The move lasts until 0.55 seconds, but `OutBack` runs past its goal and comes back, so the
    // crate meets the ground earlier and the squash is timed inside the move.
    CallAfter(*this, [this] { Squash(); }, secondsUntilImpact);
    CallAfter(*this, [this] { isTargetable = true; }, secondsUntilTargetable);
}

void ResourceCrateController::Squash() const {
    // Flattens and widens the crate for 0.25 seconds, then takes 0.5 to restore it. Begun at 0.38,
    // that ends at 1.13, before the crate can be targeted at 1.5.
    tween::Sequence(crate)
        .Append(tween::Scale(crate, Axis::Y, 1.25f, 0.24f).Eased(Ease::OutBounce))
        .Join(tween::Scale(crate, Axis::X, 3.5f, 0.15f))
        .Join(tween::Scale(crate, Axis::Z, 3.5f, 0.25f).Eased(Ease::OutSine))
        .Append(tween::Scale(crate, restScale, 0.5f).Eased(Ease::OutBack));
    poof->Play();
}

void ResourceCrateController::Started() {
    if (Gameplay().player) actor->hpBarController->SetMaxHp(Gameplay().player->WeaponDps());
}

void ResourceCrateController::Broken() {
    poof->Play();
    // Hides the crate but not its node, which lives on for 1.5 seconds while the poof plays.
    renderer->SetEnabled(false);
    const CurrencyAmount contents = RollContents();
    Gameplay().SpawnCurrency(contents.type, node().Position(), contents.amount);
    PlayCrash();
}
