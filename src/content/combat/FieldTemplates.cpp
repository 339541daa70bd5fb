/*
 * Builds the fire field, the void zone, the immunity shield and the warning circle, and registers
 * them by name. The two fields share a scaled effect and a trigger sphere and differ in the
 * component that is added last. The warning circle is only drawn: it has no collider, and its
 * controller is handed the nodes of the rim, the fill and the sign.
 */
#include "content/combat/FieldTemplates.h"

#include "content/combat/Walker.h"
#include "content/kit/Palette.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/sprites/RingRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/combat/ActorDetector.h"
#include "game/combat/DangerZoneController.h"
#include "game/combat/ImmunityShieldController.h"
#include "game/run/PrefabData.h"
#include "game/run/loot/GroundInteractableController.h"

namespace {

/// The effect of the template's name, and a trigger for whoever stands in it.
void AddField(Node& root, float radius) {
    // The radius that the effects have at scale 1. A fire field of 2.5 is scaled by 1.25, a void
    // zone of 3 by 1.5.
    constexpr float effectRadius = 2;
    Node& look = root.AddChild("Effect");
    look.SetLocalScale(radius / effectRadius);
    look.Add<ParticleEffect>(root.name);
    root.SetLayer(Layer::Hazard);
    root.Add<Collider>(ColliderShape::Sphere(radius, axis::up * 0.5f), Collider::Trigger);
}

void BuildFireField(Node& root) {
    AddField(root, 2.5f);
    root.SetTag("GroundInteractable");
    root.Add<GroundInteractableController>().type = GroundInteractableType::FireField;
}

// Registered under `VFX`, not under `Prefabs` like the others here.
void BuildVoidZone(Node& root) {
    AddField(root, 3);
    root.Add<ActorDetector>();
}

// The effect is created idle, and the controller gets the reference to play it.
void BuildImmunityShield(Node& root) {
    root.Add<ImmunityShieldController>().shieldVfx = root.Add<ParticleEffect>("ImmunityShield", false);
}

/// One across.
void BuildDamageZone(Node& root) {
    constexpr float radius = 0.5f;
    constexpr float rimWidth = 0.04f;
    auto& zone = root.Add<DangerZoneController>();
    RingRenderer& rim = AddGroundRing(root, "Rim", radius, rimWidth, palette::danger);
    rim.innerAlpha = 0.42f;
    rim.order = 4;
    // The controller gets this ring but not "Edge" below, which must therefore keep the same
    // radius and width to coincide with it.
    zone.groundCyl = rim.node();
    // The same edge once more over the figures, so that a crowd standing on the warning does not hide where it ends.
    // Under the bars and numbers.
    RingRenderer& edge = AddGroundRing(root, "Edge", radius, rimWidth, palette::danger);
    edge.depth = WorldDepth::OnTop;
    edge.order = -1;
    RingRenderer& fill = AddGroundRing(root, "Fill", radius, RingRenderer::filled, palette::danger.WithAlpha(0.65f));
    // Rim, fill and sign all lie at ground depth, so their orders 4, 5 and 6 settle which covers
    // which.
    fill.order = 5;
    zone.groundCircle = fill.node();

    zone.warningSign = root.AddChild("WarningSign");
    zone.warningSign->SetLocalEuler({90, 0, 0});
    auto& sign = zone.warningSign->Add<SpriteRenderer>();
    sign.sprite = Sprite("warning-sign");
    sign.size = Vec2(0.36f);
    sign.depth = WorldDepth::Ground;
    sign.order = 6;
}

}  // namespace

void AddFieldTemplates(PrefabData& data) {
    data.Prefabs.emplace_back("FireField", BuildFireField);
    data.Prefabs.emplace_back("ImmunityShield", BuildImmunityShield);
    data.Prefabs.emplace_back("DamageZone", BuildDamageZone);
    data.VFX.emplace_back("VoidZone", BuildVoidZone);
}
