/*
 * Puts together the parts that fighting figures have in common, in steps that each call the one
 * before: something that can be hit, then movement, then hands for weapons. The rings on the
 * ground are made here too. Later steps fetch components that earlier ones added, so the order
 * matters.
 */
#include "content/combat/Walker.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/RingRenderer.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAnimator.h"
#include "game/combat/CharEquipment.h"
#include "game/combat/CharInteractor.h"
#include "game/combat/CharMovement.h"

CharActor& AddCombatant(Node& root, const CombatantShape& shape) {
    auto& actor = root.Add<CharActor>();
    // Without a model, `renderer` and `centerPosition` stay unset for the caller to fill. Such a
    // shape can't go through `AddArmedWalker`, which takes the first renderer.
    if (!shape.model.empty()) {
        actor.renderer = {AddModel(root.AddChild("Model"), shape.model)};
        actor.centerPosition = root.AddChild("Center", {0, shape.centerHeight, 0});
    }

    root.SetLayer(shape.layer);
    // Leaves the body free to slide along x and z, but not to rise, sink or tip over when pushed.
    root.Add<RigidBody>().SetConstraints(Freeze::HeightAndRotation);
    root.Add<Collider>(ColliderShape::Standing(shape.radius, shape.height));
    root.Add<CharInteractor>();
    return actor;
}

CharActor& AddWalker(Node& root, const CombatantShape& shape) {
    CharActor& actor = AddCombatant(root, shape);
    root.Add<CharMovement>();
    return actor;
}

CharActor& AddArmedWalker(Node& root, const CombatantShape& shape) {
    CharActor& actor = AddWalker(root, shape);
    AddHands(root, actor.renderer.front()->node());
    return actor;
}

// The rig must have the joints "gripR" and "gripL". Each holder is a child of its grip, so a
// weapon put there follows the hand through the animation.
void AddHands(Node& root, Node& model) {
    root.Add<CharAnimator>().animator = model.Add<Animator>();
    auto& rig = model.Get<Rig>();
    auto& equipment = root.Add<CharEquipment>();
    equipment.weaponParent = rig.Follow("gripR").AddChild("WeaponHolder");
    equipment.leftHandWeaponParent = rig.Follow("gripL").AddChild("WeaponHolder");
}

RingRenderer& AddGroundRing(Node& parent, std::string name, float radius, float thickness, Color color) {
    Node& node = parent.AddChild(std::move(name));
    // A quarter turn about x lays the ring flat on the ground.
    node.SetLocalEuler({90, 0, 0});
    auto& ring = node.Add<RingRenderer>();
    ring.depth = WorldDepth::Ground;
    ring.radius = radius;
    ring.thickness = thickness;
    ring.color = color;
    return ring;
}

// The root must already have `CharMovement`. Both rings hang from one node, so that the movement
// handles them as one.
Node& AddUnderCircle(Node& root, Color color, float radius) {
    Node& circle = root.AddChild("UnderCircle");
    AddGroundRing(circle, "Fill", radius, RingRenderer::filled, Lerp(color, colors::white, 0.3f).WithAlpha(0.7f))
        .order = 1;
    AddGroundRing(circle, "Rim", radius, 0.17f, Lerp(color, colors::white, 0.85f)).order = 2;
    root.Get<CharMovement>().underCircle = circle;
    return circle;
}
