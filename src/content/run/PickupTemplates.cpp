/*
 * Builds the prefabs of what can be picked up, and the ghost shown at a level-up. Each builder
 * only assembles nodes and sets the fields of their controllers, which do the rest at run time.
 * `Hover`, `AddTurningModel` and `AddLootDisplay` are public, so that other templates can reuse
 * the look without the collider that makes it a pickup. The prefabs' names double as model names
 * for currencies and armour, so the two must agree.
 */
#include "content/run/PickupTemplates.h"

#include "content/combat/Walker.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ClipSet.h"
#include "engine/math/Enum.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/RingRenderer.h"
#include "engine/render/sprites/TrailRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/tween/LoopingTween.h"
#include "game/run/PrefabData.h"
#include "game/run/loot/CurrencyPickups.h"
#include "game/run/loot/LootController.h"
#include "game/run/scenery/LevelUpEffectController.h"
#include "game/run/scenery/SmallMotions.h"

namespace {

constexpr float pickupScale = 1.15f;
constexpr float itemScale = 1.4f;
constexpr float itemHeight = 1.5f;

// Currencies without a case of their own share the last colour, so a new one needs no entry here.
Color TrailColorOf(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Premium: return Color::Hex(0x8FEAFF);
        case CurrencyType::WeaponEssence: return Color::Hex(0xE07CFF);
        case CurrencyType::ChapterResource: return Color::Hex(0xFFDCA0);
        default: return Color::Hex(0xFFE24D);
    }
}

/// The root tumbles as it is thrown, while the model stays turned to the camera, where it is known at a glance. The
/// collider is a box so that it does not roll away.
void BuildCurrencyPickup(Node& root, const CurrencyPickup& kind) {
    root.SetLayer(Layer::Pickup);
    root.Add<Collider>(ColliderShape::Box(Vec3(pickupScale)));

    auto& trail = root.Add<TrailRenderer>();
    // Off at first: a pickup that lies still from the start draws no trail until something
    // switches it on.
    trail.isEmitting = false;
    trail.seconds = 0.12f;
    trail.startWidth = 0.55f;
    trail.color = TrailColorOf(kind.currency).WithAlpha(0.8f);

    // The model hangs on a child of its own, since the root's rotation belongs to the tumbling
    // body.
    AddTurningModel(root.AddChild("Facing"), kind.prefabName, pickupScale);
}

void BuildLoot(Node& root) {
    root.SetLayer(Layer::Pickup);
    // A radius of 1 around a point 1 above the root makes the trigger touch the ground and reach
    // up to 2. Being a trigger, it blocks nobody.
    root.Add<Collider>(ColliderShape::Sphere(1, {0, 1, 0}), Collider::Trigger);
    AddLootDisplay(root);
}

void BuildLevelUpEffect(Node& root) {
    auto& effect = root.Add<LevelUpEffectController>();
    effect.ps = root.AddChild("Sparks").Add<ParticleEffect>("LevelUpSparks", false);
    effect.soldier = root.AddChild("Soldier");
    // The material is reached through the renderer, which the controller keeps in order to fade
    // the ghost in.
    effect.fadeInMaterial = AddModel(*effect.soldier, "Soldier");
    Material& ghost = effect.fadeInMaterial->material;
    ghost.flash = Color::Hex(0xBFF0FF).WithAlpha(0.45f);
    ghost.emission = Color::Hex(0x3A78C8);
    ghost.rimSize = 0.4f;
    // Four times full white, so the rim outshines the rest of the ghost.
    ghost.rim = Color{4, 4, 4};
    // A glow: its parts' edges in its own pale colour, not the dark lines of the solid soldier.
    ghost.outline = Color::Hex(0xBFF0FF);
}

}  // namespace

// Relative to where the node stands, so it suits any height: a loot item at 1.5 rises to 1.8 in
// 0.9 seconds and sinks back in another 0.9.
Tween Hover(Node& node) {
    return tween::LocalMove(node, tween::Axis::Y, 0.3f, 0.9f)
        .Relative()
        .Eased(Ease::InOutSine)
        .Loops(tween::endless, Loop::Yoyo);
}

// Two nodes share the work: the holder's rotation is taken up by facing the camera, so scale, tilt
// and the spinning clip go on the child. A caller may still move the holder, as `Hover` does.
void AddTurningModel(Node& holder, std::string_view modelName, float scale) {
    holder.Add<FaceCamera>();
    Node& model = holder.AddChild("Model");
    model.SetLocalScale(scale);
    model.SetLocalEuler({-20, 0, 0});
    AddModel(model, modelName);
    model.Add<ParticleEffect>("PickupGlint");
    model.Add<ClipPlayer>().clips = ClipSets().Find("Pickup");
    model.Add<CoinAnimationController>();
}

LootController& AddLootDisplay(Node& root) {
    auto& loot = root.Add<LootController>();
    loot.marble = AddGroundRing(root, "Marble", 0.9f, RingRenderer::filled, colors::white.WithAlpha(0.35f)).node();
    loot.vfxCarrier = root.AddChild("Glow");

    // `Hover` changes only the local height, so the tilt and scale set here stay as they are.
    Node& item = root.AddChild("Item", {0, itemHeight, 0});
    item.SetLocalScale(itemScale);
    item.SetLocalEuler({-15, 140, 0});
    item.Add<GlobalSmoothRotation>();
    item.Add<LoopingTween>(Hover);
    loot.itemCarrier = item;

    loot.lootText = root.AddChild("Label", {0, 4, 0}).Add<WorldText>();
    loot.lootText->SetFontSize(22);
    loot.lootText->outline = 0.85f;
    loot.lootText->staysOnScreen = true;
    loot.lootText->keepsApart = true;
    return loot;
}

void AddPickupTemplates(PrefabData& data) {
    for (const CurrencyPickup& kind : currencyPickups) {
        // The builder keeps a reference into `currencyPickups`, so that table has to outlive the
        // prefabs. Iterating over a copy would leave it dangling.
        data.Prefabs.emplace_back(std::string(kind.prefabName),
                                  [&kind](Node& root) { BuildCurrencyPickup(root, kind); });
    }
    for (const ArmorType piece : EnumValues<ArmorType>()) {
        // The piece's enum name is both the prefab's and the model's, so a new `ArmorType` needs a
        // model of that name.
        data.Prefabs.emplace_back(EnumName(piece), [piece](Node& root) { AddModel(root, EnumName(piece)); });
    }
    data.Prefabs.emplace_back("Loot", BuildLoot);
    data.Prefabs.emplace_back("LevelUpEffectNew", BuildLevelUpEffect);
}
