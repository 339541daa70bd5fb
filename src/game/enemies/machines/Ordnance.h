#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/tween/TweenHandle.h"

class CharActor;

/// The rockets and shells of the machine bosses. They belong to the world, and so work on when their boss is gone.
namespace Ordnance {

/// It hurts the player's side only.
struct Blast {
    Ref<CharActor> owner;
    float radius = 0;
    /// A share of each victim's maximum hit points.
    float damagePercentage = 0;
    std::string_view effect = "ExplosionMiniRocket";

    void At(Vec3 spot) const;
};

/// At rest on the launcher.
Node& SpawnRocket(const Node& launcher);
/// Keeps the rocket's nose along `flight`, a tween that moves it, and leaves only its smoke at the end.
void Fly(Node& rocket, Tween flight, std::function<void()> onArrival);

}  // namespace Ordnance
