#pragma once

#include "engine/tween/TweenHandle.h"
#include "game/base/DestructibleBehaviour.h"

class Collider;
class ModelRenderer;
class RigidBody;

/// One segment of the base's wall, owned by its expansion zone. A broken one stays in place until it is repaired.
class WallController : public DestructibleBehaviour {
public:
    static constexpr int MAX_LEVEL = 5;
    static constexpr float BASE_HP = 140;
    static constexpr float HP_PER_LEVEL = 100;
    /// What one blow of a zombie takes from it.
    static constexpr float DAMAGE = 10;
    /// Along its x axis.
    static constexpr float length = 2.04f;

    Ref<Node> wallModelContainer;
    /// The part that shakes, topples and drops in.
    Ref<Node> animTransform;
    Ref<RigidBody> rb;
    Ref<Collider> collider;
    /// 0 until it has a model.
    int level = 0;
    Ref<ModelRenderer> renderer;
    bool broken = false;
    float maxHp = 0;

    static float HpFrom(int level) { return BASE_HP + HP_PER_LEVEL * static_cast<float>(level - 1); }

    void SetHp() { hp = maxHp = HpFrom(level); }
    /// Heals it too. Its first model stays hidden until the zone shows it.
    void SetLevel(int newLevel);
    bool GetHit(float damage) override;
    void Break();
    void Repair();

private:
    void Started() override { SetHp(); }

    void GotHit();
    void SetBroken(bool isBroken);
    void TiltTo(Vec3 degrees);

    /// Kept apart from the node, whose angles read back differently past 90 degrees.
    Vec3 tilt;
    Tween tilting;
    Tween shaking;
};
