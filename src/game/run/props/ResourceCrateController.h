#pragma once

#include "game/run/props/Breakable.h"

class ModelRenderer;
class ParticleEffect;

/// The crate that the `WorldController` drops near the base during a wave. It breaks after about a second of the
/// player's fire, from close by, and spills currency.
class ResourceCrateController : public Breakable {
public:
    /// Of `crate`.
    static constexpr float restScale = 2.25f;

    Ref<ModelRenderer> renderer;
    Ref<Node> crate;
    Ref<ParticleEffect> poof;
    /// Once it has landed.
    bool isTargetable = false;

    void Spawned(Vec3 targetPosition);

    bool IsTargetable() const override { return isTargetable; }
    float DestroyDurationOnDead() const override { return 1.5f; }
    std::optional<float> CustomTargetableDistance() const override { return 5; }
    void HitTaken(bool) override { Rattle(); }

private:
    void Started() override;
    void Broken() override;

    void Squash() const;
};
