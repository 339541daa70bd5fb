#include "game/run/loot/CoinMagnetController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/sprites/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/PoolController.h"
#include "game/run/GameplayManager.h"
#include "game/run/loot/CurrencyPickups.h"
#include "game/run/loot/LootController.h"

namespace {

/// The name is the only mark of an object that is on its way.
constexpr std::string_view absorbed = "Absorbed";
constexpr float liftHeight = 3;
constexpr float liftSeconds = 0.25f;
constexpr float shareOfFlightToArrive = 0.95f;
constexpr Vec3 islandWideSize{100, 5, 100};

Vec3 PlayerCenter() {
    return Gameplay().player->actor->centerPosition->Position();
}

void EmitTrail(const Node& item, bool isOn) {
    if (auto* trail = item.FindInChildren<TrailRenderer>()) trail->isEmitting = isOn;
}

/// `pickup` is null for a dropped item.
void Credit(Node& item, const CurrencyPickup* pickup) {
    item.SetTag(LootTagOf(pickup));
    if (pickup) {
        RootManager::currencyManager->GainCurrencyInGame(pickup->currency, pickup->worth);
        EmitTrail(item, false);
        Gameplay().poolController->JunkObject(pickup->prefabName, item);
    } else {
        Gameplay().LootItem(item, false);
        Destroy(item);
    }
}

// The callbacks hold no more than std::function keeps in place, so that looting allocates nothing.

void AbsorbItem(Node& item) {
    if (item.name != absorbed || !item.IsActive() || !Gameplay().player) return;
    // Until now its tag has been the one that it was looted with.
    const CurrencyPickup* pickup = PickupTagged(item.Tag());
    item.SetTag(Node::untagged);
    const Tween flight = tween::Move(item, PlayerCenter(), Rng().Range(0.2f, 0.35f)).Eased(Ease::Linear);
    flight.OnComplete([&item, pickup] { Credit(item, pickup); }).OnStep([flight] {
        if (!Gameplay().player || flight.Progress() > shareOfFlightToArrive) {
            flight.Complete();
        } else {
            flight.SetEnd(PlayerCenter());
        }
    });
}

}  // namespace

void CoinMagnetController::Loot(Node& itemObject) {
    if (itemObject.name == absorbed) return;
    itemObject.name = absorbed;
    // With its body it would drop through the ground while it waits in the air. It gets it back when thrown again.
    if (auto* body = itemObject.Find<RigidBody>()) body->SetEnabled(false);
    itemObject.Get<Collider>().SetTrigger(true);
    EmitTrail(itemObject, true);
    if (!itemObject.Find<LootController>()) tween::LookAt(itemObject, PlayerCenter(), liftSeconds);

    tween::Move(itemObject, tween::Axis::Y, liftHeight, liftSeconds).OnComplete([magnet = Handle(), &itemObject] {
        if (!magnet.IsAlive()) return;
        CallAfter(itemObject, [&itemObject] { AbsorbItem(itemObject); }, Rng().Range(0.1f, 0.4f),
                  {.tag = PoolController::JunkTag(itemObject)});
    });
}

void CoinMagnetController::IncreaseSize(float duration) {
    if (enlargements++ == 0) authoredSize = node().Get<Collider>().Shape().size;
    SetSize(islandWideSize);
    CallAfter(*this, [this] { EndEnlargement(); }, duration);
}

void CoinMagnetController::EndEnlargement() {
    if (--enlargements == 0) SetSize(authoredSize);
}

void CoinMagnetController::SetSize(Vec3 size) const {
    auto& box = node().Get<Collider>();
    box.SetShape(ColliderShape::Box(size, box.Shape().center));
}
