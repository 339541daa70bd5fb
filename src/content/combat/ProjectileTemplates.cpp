/*
 * Builds bullets from a table of looks, and the homing arrow and holy spear from looks written in
 * the code. All of them are drawn by the same steps: two trails, one inside the other, with either
 * round heads or a model. A bullet's builder finds its entry by the root's name, which is why
 * bullets are registered under the names in the table. Bullets also get a body and a trigger here;
 * the arrow and the spear get just their controllers.
 */
#include "content/combat/ProjectileTemplates.h"

#include "engine/anim/CatchUp.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/render/sprites/TrailRenderer.h"
#include "engine/tween/LoopingTween.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/combat/projectiles/HolySpearController.h"
#include "game/combat/projectiles/HomingArrowController.h"
#include "game/run/PrefabData.h"

namespace {

// Applies to width and length alike: a sheath 0.5 wide and 10 long holds a core 0.25 wide and 5
// long.
constexpr float coreShare = 0.5f;
// For one full turn, so a model turns four times a second.
constexpr float spinSeconds = 0.25f;

/// An entry of assets/tables/bullets.
struct BulletLook {
    Color color;
    Color core;
    float width = 0;
    float length = 0;
    // Of the trigger, not of anything drawn. The arrow and the spear leave it at 0, as they add no
    // collider from it.
    float radius = 0;
    bool hasModel = false;
    bool spins = false;
    std::string effect;
};

// Color, width and length have no fallback here, while the other keys do. A new key must be added
// to `AllowOnly` as well as read below.
BulletLook ParseLook(const std::string& /*name*/, const AssetValue& entry) {
    entry.AllowOnly({"color", "core", "width", "length", "radius", "model", "spins", "effect"});
    return {.color = entry.Get<Color>("color"),
            .core = entry.Get("core", Color::Hex(0xFFF6CF)),
            .width = entry.Get<float>("width"),
            .length = entry.Get<float>("length"),
            .radius = entry.Get("radius", 0.25f),
            .hasModel = entry.Get("model", false),
            .spins = entry.Get("spins", false),
            .effect = entry.Get("effect", std::string())};
}

// The table is loaded on the first call and then kept until the program ends, so references to its
// entries may be held.
const AssetLibrary<BulletLook>& Looks() {
    static const AssetLibrary<BulletLook> library("bullet", AssetPath("tables/bullets"), ParseLook);
    return library;
}

// Linear easing keeps the speed even where one loop meets the next; any other would make the spin
// pulse.
Tween Spin(Node& node) {
    return tween::LocalRotate(node, {0, 360, 0}, spinSeconds).Relative().Eased(Ease::Linear).Loops(tween::endless);
}

// A trail is measured in seconds, so the length is divided by the speed: at a speed of 50, a
// length of 10 would last 0.2 seconds. For the arrow and the spear the length holds only as far as
// they fly at `Bullet::SPEED` too.
void AddTracerLayer(Node& root, Color color, float width, float length, bool hasHead, int order) {
    AddTrail(root, color, width, length / Bullet::SPEED).order = order;
    if (!hasHead) return;
    auto& head = root.Add<SpriteRenderer>();
    head.sprite = Sprite("fx-disc");
    head.size = Vec2(width);
    head.color = color;
    head.facesCamera = true;
    head.order = order;
}

/// A bright core in a colored sheath. Where there is no model, both have a round head, else the model `name`.
void AddLook(Node& root, const BulletLook& look, std::string_view name) {
    AddTracerLayer(root, look.color, look.width, look.length, !look.hasModel, 1);
    AddTracerLayer(root, look.core, look.width * coreShare, look.length * coreShare, !look.hasModel, 2);
    if (!look.effect.empty()) root.Add<ParticleEffect>(look.effect);
    if (!look.hasModel) return;
    // On a child, so that the spin turns only the model and not the node that carries the trails.
    Node& model = root.AddChild("Model");
    AddModel(model, name).material.castsShadow = false;
    if (look.spins) model.Add<LoopingTween>(Spin);
}

/// Drawn on a child, which a shot from a figure still swinging round sends off from the muzzle as it is drawn.
void BuildBullet(Node& root) {
    // The root must be named after an entry of the table, as the result is dereferenced at once.
    const BulletLook& look = *Looks().Find(root.name);
    Node& drawn = root.AddChild("Look");
    AddLook(drawn, look, root.name);
    root.SetLayer(Layer::Projectile);
    root.Add<RigidBody>();
    root.Add<Collider>(ColliderShape::Sphere(look.radius), Collider::Trigger);
    root.Add<Bullet>().look = drawn.Add<CatchUp>();
}

void BuildHomingArrow(Node& root) {
    AddLook(root, {.color = Color::Hex(0x2F9BFF), .core = colors::white, .width = 0.5f, .length = 10, .hasModel = true},
            root.name);
    root.Add<HomingArrowController>();
}

void BuildHolySpear(Node& root) {
    AddLook(root, {.color = Color::Hex(0xFFC52E), .core = colors::white, .width = 0.3f, .length = 5, .hasModel = true},
            root.name);
    root.Add<HolySpearController>();
}

}  // namespace

// The same rule as for `BuildBullet`: the node's name must be in the table. Everything is drawn on
// the node itself, without a "Look" child.
void AddBulletLook(Node& root) {
    AddLook(root, *Looks().Find(root.name), root.name);
}

TrailRenderer& AddTrail(Node& node, Color color, float width, float seconds) {
    auto& trail = node.Add<TrailRenderer>();
    trail.color = color;
    trail.startWidth = width;
    trail.seconds = seconds;
    return trail;
}

void AddProjectileTemplates(PrefabData& data) {
    for (const std::string& name : Looks().Names()) data.Prefabs.emplace_back(name, BuildBullet);
    data.Prefabs.emplace_back("HomingArrow", BuildHomingArrow);
    data.Prefabs.emplace_back("HolySpear", BuildHolySpear);
}
