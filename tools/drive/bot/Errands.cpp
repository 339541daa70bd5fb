/*
 * Picks the bot's next errand in the base, finds the way there and reads the popup that opens on
 * arrival. The caller asks for an errand, walks by `DirectionToward` and taps what `BuyButtonOver`
 * returns. Nothing is kept between calls: target and path are worked out afresh from the world, so
 * a sold square or an opened gate counts at once.
 */
#include "drive/bot/Errands.h"

#include "engine/nav/NavGrid.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "game/base/BaseRules.h"
#include "game/base/ExpandController.h"
#include "game/base/ExpandZoneInteractController.h"
#include "game/base/GateController.h"
#include "game/base/InteractPopUpController.h"
#include "game/base/InteractZoneController.h"
#include "game/base/turrets/TurretInteractPopUpController.h"
#include "game/combat/PlayerParts.h"
#include "game/run/GameplayManager.h"
#include "game/run/loot/CollectibleController.h"

namespace {

constexpr float arrivalDistance = 0.75f;
// Path points nearer than this count as passed.
constexpr float cornerDistance = 0.35f;
/// A turret may stand in the middle of its square, so any side of the goal will do.
constexpr Vec2 approaches[] = {{0, 0}, {0, -1.5f}, {-1.5f, 0}, {1.5f, 0}, {0, 1.5f}};
/// From a gate's middle to where he waits for it to open.
constexpr float doorstep = 1.1f;

bool IsOnOffer(const InteractZoneController& zone) {
    if (zone.zoneType == InteractZoneType::UpgradeBase) return Gameplay().wallLevel < zone.MaxBaseUpgradeLevel();
    return zone.IsSoldOnce() && !zone.isBought;
}

Path PathTo(Vec2 goal) {
    Path path;
    Gameplay().grid->FindPath(Gameplay().player->node().Position(), FromGround(goal), path);
    return path;
}

// A path may be empty or stop short of the goal, so its last point decides.
bool Arrives(const Path& path, Vec2 goal) {
    return !path.points.empty() && Distance(ToGround(path.points.back()), goal) < arrivalDistance;
}

Path PathToNearestGate() {
    Path best;
    for (const Ref<GateController>& gate : Gameplay().world->FindAllInChildren<GateController>()) {
        // Both sides of the gate are tried, as he may be inside or outside; a side he cannot reach
        // drops out.
        for (const float side : {-doorstep, doorstep}) {
            const Vec2 step = ToGround(gate->node().Position() + gate->node().Forward() * side);
            const Path path = PathTo(step);
            if (Arrives(path, step) && (best.points.empty() || path.Length() < best.Length())) best = path;
        }
    }
    return best;
}

Path RouteTo(Vec2 goal) {
    for (const Vec2& side : approaches) {
        Path path = PathTo(goal + side);
        if (!Arrives(path, goal + side)) continue;
        // The path may end 1.5 beside the goal, so the goal itself is added and he walks the last
        // stretch straight onto the square.
        path.points.push_back(FromGround(goal));
        return path;
    }
    return PathToNearestGate();
}

const Node* CheapestSquare() {
    const Node* best = nullptr;
    int bestPrice = 0;
    const auto consider = [&](const Node& square, int price) {
        // On equal prices the first one seen stays, so expansions go before turrets and turrets
        // before other zones.
        if (!square.IsActive() || !CanPay(price) || (best && price >= bestPrice)) return;
        best = &square;
        bestPrice = price;
    };
    const GameplayManager& run = Gameplay();
    for (const Ref<ExpandController>& zone : run.expandZones) {
        // What is already paid counts: a zone of 100 with 40 paid is weighed as 60.
        if (!zone->wallsGenerated) consider(zone->interactController->node(), zone->zoneUnlockCost - zone->currentPaid);
    }
    for (const Ref<TurretSpawner>& spot : run.turretSpawners) {
        if (!spot->turret || spot->turret->turretLevel < Turret::MAX_LEVEL) consider(spot->node(), spot->Price());
    }
    for (const Ref<InteractZoneController>& zone : run.interactZones) {
        if (IsOnOffer(*zone)) consider(zone->node(), zone->Price());
    }
    return best;
}

const Node* UsefulCollectible() {
    const bool isHurt = Gameplay().player->actor->hpBarController->CanBeHealed();
    // Takes the first one among the world's children, not the nearest.
    for (const Node* object : Gameplay().world->Children()) {
        const auto* pickup = object->Find<CollectibleController>();
        if (pickup && !pickup->isUsed && (isHurt || pickup->type != CollectibleController::Type::Heal)) return object;
    }
    return nullptr;
}

}  // namespace

const Node* ChooseErrand() {
    const Node* pickup = UsefulCollectible();
    return pickup ? pickup : CheapestSquare();
}

const Node* BuyButtonOver(const Node& square) {
    const CharInteractor& hands = *Gameplay().player->interactor;
    const auto& turretPopup = hands.currentTurretInteract;
    // Nodes are compared by address, which works because `CheapestSquare` hands out these same
    // nodes.
    if (turretPopup && &turretPopup->activeTurretSpawner->node() == &square) return &turretPopup->button->node();
    const bool isOnZone =
        hands.currentPopupInteract && hands.currentZoneInteract && &hands.currentZoneInteract->node() == &square;
    return isOnZone ? &hands.currentPopupInteract->button->node() : nullptr;
}

const OfferPopUp* OpenOffer() {
    const CharInteractor& hands = *Gameplay().player->interactor;
    if (hands.currentTurretInteract) return hands.currentTurretInteract.Get();
    return hands.currentPopupInteract.Get();
}

bool IsWorthBuying(const OfferPopUp& offer) {
    // The label must be active before its text is read, as `std::stoi` throws on text that is no
    // number.
    return offer.price->node().IsActive() && CanPay(std::stoi(offer.price->Text()));
}

Vec2 DirectionToward(Vec2 goal) {
    const Vec2 position = ToGround(Gameplay().player->node().Position());
    if (Distance(position, goal) < arrivalDistance) return {};
    const Path path = RouteTo(goal);
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        const Vec2 way = ToGround(path.points[i]) - position;
        // The first point beyond `cornerDistance` sets the course, so he turns to the next one
        // shortly before a corner. With no such point left, as on a gate's doorstep, the result is
        // zero and he waits.
        if (Length(way) > cornerDistance) return Normalized(way);
    }
    return {};
}
