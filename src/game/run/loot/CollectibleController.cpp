/*
 * Turns an actor's walk over a collectible into currency or healing, then hides the thing until it
 * is refreshed. `isUsed` is the state shared by both steps.
 */
#include "game/run/loot/CollectibleController.h"

#include "engine/scene/Engine.h"
#include "game/combat/CharActor.h"
#include "game/combat/HPBarController.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr int leastResource = 75;
constexpr int mostResource = 149;
constexpr float showSeconds = 2;
constexpr Color gainColor{0.5f, 1, 0.5f};

}  // namespace

void CollectibleController::PickedUpBy(CharActor& actor) {
    if (isUsed) return;
    if (type == Type::ChapterResource) {
        GiveResource(actor);
    } else {
        // Returns before `SetUsed`, so the heal stays visible and can be tried again once the
        // actor has lost hit points.
        if (!actor.hpBarController || !actor.hpBarController->CanBeHealed()) return;
        actor.hpBarController->HealBy(maxHpMultiplier);
    }
    SetUsed(true);
}

void CollectibleController::GiveResource(CharActor& actor) const {
    const int amount = Rng().Range(leastResource, mostResource);
    RootManager::currencyManager->GainCurrencyInGame(CurrencyType::ChapterResource, amount);
    Gameplay().FloatText(node().Position(), "+ " + std::to_string(amount),
                         {.duration = showSeconds, .color = gainColor, .attachToParent = &actor.node()});
    Gameplay().SpawnVfx("CoinBlastMoney", node().Position(), showSeconds, {.usePooling = true});
}

void CollectibleController::SetUsed(bool used) {
    isUsed = used;
    // Hides the visible child alone. The node stays active, so it is `isUsed` that stops a second
    // pickup.
    node().Child(0).SetActive(!used);
}
