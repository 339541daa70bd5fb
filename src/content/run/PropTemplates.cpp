/*
 * Assembles the props of a level: crates and barrels that can be broken, things to step on, and
 * the supply drop. Breakables are built as combatants that neither move nor turn, while the others
 * get a trigger and a ring on the ground. One table ties each name that a level entry may use to
 * its builder, and it serves three ends: registering prefabs, placing props while a level is
 * built, and counting the breakables among them. The resource crate and the supply drop are
 * registered outside that table, so a level entry cannot place them.
 */
#include "content/run/PropTemplates.h"

#include "content/combat/Walker.h"
#include "content/run/PickupTemplates.h"
#include "engine/assets/AssetValue.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/RingRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/tween/LoopingTween.h"
#include "game/combat/CharActor.h"
#include "game/run/PrefabData.h"
#include "game/run/loot/CollectibleController.h"
#include "game/run/loot/GroundInteractableController.h"
#include "game/run/loot/SupplyDropController.h"
#include "game/run/props/ExplosiveBarrel.h"
#include "game/run/props/LootCrate.h"
#include "game/run/props/ResourceCrateController.h"

namespace {

/// Models face +z, and the camera looks that way.
constexpr Vec3 towardCamera{0, 165, 0};

// `Kind` must be a component with the enemy fields set below. `AddCombatant` has to run first: the
// body and the "Model" child that are fetched next come from it.
template <class Kind>
Kind& AddBreakable(Node& root, std::string_view model, float radius) {
    AddCombatant(root, {.model = model, .radius = radius, .height = 3, .centerHeight = 1});
    // A kinematic body is not pushed by forces or collisions, so the prop stays where the level
    // put it.
    root.Get<RigidBody>().SetKinematic(true);
    root.FindChild("Model")->SetLocalEuler(towardCamera);
    auto& breakable = root.Add<Kind>();
    breakable.enemySkin = EnemySkin::Ignored;
    // Breakables count as enemies, and without this they would go after the player or turn to face
    // them.
    breakable.canFollowPlayer = breakable.canLookAtPlayer = false;
    return breakable;
}

void BuildLootCrate(Node& root) {
    auto& crate = AddBreakable<LootCrate>(root, "LootCrate", 0.95f);
    crate.collider = root.Get<Collider>();
    crate.hitVfx = root.AddChild("Splinters", {0, 1.5f, 0}).Add<ParticleEffect>("CrateSplinters", false);
    // The broken model is made together with the whole one and kept inactive, so that breaking the
    // crate only has to swap the two.
    crate.explodedCrateModel = root.AddChild("Broken");
    AddModel(*crate.explodedCrateModel, "LootCrateBroken");
    crate.explodedCrateModel->SetActive(false);
}

void BuildResourceCrate(Node& root) {
    auto& crate = AddBreakable<ResourceCrateController>(root, "ResourceCrate", 0.95f);
    crate.crate = root.FindChild("Model");
    // The scale goes on the model's node and not on the root, so the collider keeps its size when
    // the crate's model is scaled.
    crate.crate->SetLocalScale(ResourceCrateController::restScale);
    crate.renderer = crate.crate->Get<ModelRenderer>();
    crate.poof = root.AddChild("Poof").Add<ParticleEffect>("Poof", false);
}

void BuildBarrel(Node& root) {
    AddBreakable<ExplosiveBarrel>(root, "ExplosiveBarrel", 0.75f);
}

/// Returns the first child, which holds all that is seen.
Node& AddStepOn(Node& root, std::string_view tag, Color ringColor) {
    root.SetTag(tag);
    root.SetLayer(Layer::Zone);
    // The middle is 1 above the ground, so at ground level the trigger is narrower than its
    // radius: the root of 1.3² - 1², about 0.83.
    root.Add<Collider>(ColliderShape::Sphere(1.3f, {0, 1, 0}), Collider::Trigger);
    Node& visual = root.AddChild("Visual");
    AddGroundRing(visual, "Ring", 1.45f, 0.13f, ringColor).innerAlpha = 0.3f;
    return visual;
}

Node& AddFacingModel(Node& parent, std::string_view model, Vec3 position = {}) {
    Node& node = parent.AddChild(std::string(model), position);
    node.SetLocalEuler(towardCamera);
    AddModel(node, model);
    return node;
}

void BuildResourcePile(Node& root) {
    root.Add<CollectibleController>().type = CollectibleController::Type::ChapterResource;
    AddFacingModel(AddStepOn(root, "GroundCollectible", Color::Hex(0xFFF4DC)), "ResourcePile");
}

void BuildHealthPickUp(Node& root) {
    root.Add<CollectibleController>().type = CollectibleController::Type::Heal;
    // The heart is a child of the visual beside the ring, so the ring stays on the ground while
    // the heart bobs between 1 and 1.3.
    Node& heart = AddStepOn(root, "GroundCollectible", Color::Hex(0xFFD9DC)).AddChild("Heart", {0, 1, 0});
    AddTurningModel(heart, "HealthPickUp", 1.6f);
    heart.Add<LoopingTween>(Hover);
}

void BuildChest(Node& root) {
    root.Add<GroundInteractableController>().type = GroundInteractableType::Chest;
    AddFacingModel(AddStepOn(root, "GroundInteractable", Color::Hex(0xFFE24D)), "ChestRare");
}

Tween Swing(Node& pivot) {
    constexpr float degrees = 9;
    // Goes from -9 to 9 degrees in 1.1 seconds and back again, so a full swing takes 2.2. It
    // begins at one end, not upright.
    return tween::Value(pivot, -degrees, degrees, 1.1f, [&pivot](float angle) { pivot.SetLocalEuler({0, 0, angle}); })
        .Eased(Ease::InOutSine)
        .Loops(tween::endless, Loop::Yoyo);
}

void BuildSupplyDrop(Node& root) {
    constexpr float liftOfTarget = 0.4f;
    // Where the ground lies as seen from the root, which rests above it. The height is divided by
    // the drop's size because a child's offset is scaled along with its parent. With a rest height
    // of 2 and a size of 2, for example, it would be -1.2.
    constexpr Vec3 ground{0, -(SupplyDropController::restHeight + liftOfTarget) / SupplyDropController::size, 0};

    auto& drop = root.Add<SupplyDropController>();
    root.SetLayer(Layer::Zone);
    drop.coll = root.Add<Collider>(ColliderShape::Sphere(1.2f, ground + axis::up), Collider::Trigger);
    // Disabled for now, like the arrow below, so that the drop cannot be collected before its
    // controller allows it.
    drop.coll->SetEnabled(false);
    drop.fallVfx = root.AddChild("Dust", ground).Add<ParticleEffect>("Poof", false);

    // The pivot stays at the root's origin while the chest hangs below it, so the swing carries
    // the chest sideways like a pendulum. Trigger, dust and arrow are children of the root and do
    // not sway.
    drop.pivot = root.AddChild("Pivot");
    drop.pivot->Add<LoopingTween>(Swing);
    drop.chest = AddFacingModel(*drop.pivot, "ChestEpic", ground);
    drop.parachute = AddFacingModel(*drop.pivot, "Parachute", ground + Vec3(0, 1.5f, 0));

    Node& arrow = root.AddChild("Arrow", ground + Vec3(0, 3.6f, 0));
    arrow.Add<LoopingTween>(Hover);
    drop.arrow = arrow.Add<SpriteRenderer>();
    drop.arrow->sprite = Sprite("drop-arrow");
    drop.arrow->facesCamera = true;
    arrow.SetActive(false);
}

// `isBreakable` must be true for each prop in the table that is built with `AddBreakable`, or
// `CountBreakables` misses it.
struct Prop {
    std::string_view name;
    void (*build)(Node&);
    bool isBreakable = false;
};

constexpr auto levelProps = std::to_array<Prop>({
    {"LootCrate", BuildLootCrate, true},
    {"ExplosiveBarrel", BuildBarrel, true},
    {"ResourcePile", BuildResourcePile},
    {"HealthPickUp", BuildHealthPickUp},
    {"ChestDrop", BuildChest},
});

}  // namespace

void AddPropTemplates(PrefabData& data) {
    for (const Prop& prop : levelProps) data.Prefabs.emplace_back(std::string(prop.name), prop.build);
    data.Prefabs.emplace_back("ResourceCrate", BuildResourceCrate);
    data.Prefabs.emplace_back("SupplyDrop", BuildSupplyDrop);
}

void AddProps(Node& level, const AssetValue& props) {
    for (const auto& [name, places] : props.Members()) {
        const auto prop = std::ranges::find(levelProps, name, &Prop::name);
        // This has to come before the loop, which dereferences `prop`.
        if (prop == levelProps.end()) places.Fail("is not a prop");
        // The builder is called directly on a new child of the level, without going through the
        // registered prefab.
        for (const AssetValue& place : places.Items()) prop->build(level.AddChild(name, FromGround(place.As<Vec2>())));
    }
}

int CountBreakables(const AssetValue& props) {
    int count = 0;
    for (const auto& [name, places] : props.Members()) {
        const auto prop = std::ranges::find(levelProps, name, &Prop::name);
        // Two barrels and one resource pile give 2. An unknown name is passed over here, and the
        // end iterator is tested before it is dereferenced.
        if (prop != levelProps.end() && prop->isBreakable) count += static_cast<int>(places.Items().size());
    }
    return count;
}
