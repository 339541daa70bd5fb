#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

class ModelRenderer;

/// A bomb that, once armed, blinks until it explodes and hurts the player's side. It destroys its own node.
class BombController : public Behaviour {
public:
    static constexpr float RANGE_RADIUS = 3;
    /// A share of the maximum hit points.
    static constexpr float DAMAGE_PERCENTAGE = 0.35f;

    std::vector<Ref<ModelRenderer>> renderers;
    float bombInterval = 0.2f;

    void EnableBombWithExplosionTime(float explosionTime, std::function<void()> onExplode);
    void ExplodeNow();

private:
    void Blink();
    void Explode();

    std::function<void()> doOnExplode;
    int bombCounter = 0;
    int bombExplodeCount = 0;
    bool isExploded = false;
};
