/*
 * Takes a rocket from its launcher to its blast. SpawnRocket makes it, Fly turns it along a tween
 * supplied by the caller and runs the caller's action on arrival, and Blast::At deals the area
 * damage, also for bosses that fire no rocket.
 */
#include "game/enemies/machines/Ordnance.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/combat/CharActor.h"
#include "game/run/GameplayManager.h"
#include "game/run/world/WorldController.h"

namespace Ordnance {
namespace {

constexpr float smokeSeconds = 3;

void LeaveSmoke(Node& rocket) {
    for (Node* model : rocket.Children()) Destroy(model);
    StopEffects(rocket);
    Destroy(rocket, smokeSeconds);
}

}  // namespace

void Blast::At(Vec3 spot) const {
    WorldController::ExplodeArea(spot, {.radius = radius,
                                        .damage = damagePercentage,
                                        .canHitPlayer = true,
                                        .explosionOwner = owner,
                                        .explosionPrefabName = effect});
}

Node& SpawnRocket(const Node& launcher) {
    Node& rocket = Gameplay().Spawn("Rocket", launcher.Position());
    rocket.SetRotation(launcher.Rotation());
    // With its collider off the rocket meets nothing on the way; the end of its tween is what sets
    // it off.
    rocket.Get<Collider>().SetEnabled(false);
    return rocket;
}

void Fly(Node& rocket, Tween flight, std::function<void()> onArrival) {
    flight.OnStep([&rocket, last = rocket.Position()]() mutable {
        const Vec3 position = rocket.Position();
        // Looks one step ahead: after moving from z 0 to z 2 it faces z 4.
        rocket.LookAt(position + (position - std::exchange(last, position)));
    });
    flight.OnComplete([&rocket, onArrival = std::move(onArrival)] {
        if (!rocket.IsDestroyPending()) onArrival();
        LeaveSmoke(rocket);
    });
}

}  // namespace Ordnance
