/*
 * Builds the walking enemies and what some of them leave behind, and registers each as a template
 * in PrefabData. Zombies are made from the rows of a table and carry body, skin and behaviour on
 * one root. Bandits are split: one template holds the body and behaviour, and separate ones hold
 * the skins with their weapon holders. Both kinds get their body from AddChaser, which adds
 * steering, equipment and physics limits to a walker.
 */
#include "content/enemies/EnemyTemplates.h"

#include "content/kit/Palette.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/EasedTurn.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/nav/NavAgent.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/LineRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/render/sprites/TrailRenderer.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAnimator.h"
#include "game/combat/CharEquipment.h"
#include "game/enemies/MeleeEnemy.h"
#include "game/enemies/RangedEnemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/Level.h"
#include "game/run/PrefabData.h"
#include "game/run/loot/GroundInteractableController.h"

namespace {

constexpr float usualRadius = 0.7f;

Template ZombieTemplate(const std::string& name, const AssetValue& row) {
    row.AllowOnly({"radius", "center", "mass"});
    const float radius = row.Get("radius", usualRadius);
    const float center = row.Get("center", CombatantShape().centerHeight);
    const float mass = row.Get("mass", 1.0f);
    // Captures by value, since the table file is closed and the row gone by the time a zombie is
    // built from this template.
    return {name, [=](Node& root) {
                const Ref<Level>& level = Gameplay().levelSettings;
                // A running level may dress the zombie in another model; without a level the
                // zombie's own name is the model's name.
                const std::string_view model = level ? level->DressOf(name) : name;
                CharActor& actor = AddChaser(root, {.model = model, .radius = radius, .centerHeight = center}, mass);
                // Needs the model that AddChaser has just been given: front() on an empty renderer
                // list is undefined, and AddChaser itself allows for an empty one.
                actor.renderer.front()->node().Add<ClipPlayer>();
                auto& skin = root.Add<EnemySkinController>();
                skin.centerPosition = actor.centerPosition;
                skin.renderer = actor.renderer;
                root.Add<MeleeEnemy>().enemySkin = EnemySkin::Zombie;
            }};
}

/// The skin has the model of its name.
void BuildBanditSkin(Node& root) {
    auto& skin = root.Add<EnemySkinController>();
    skin.renderer = {AddModel(root, root.name)};
    root.Add<Animator>();
    // Nothing here adds a rig by name; it is expected on the root once the model is there, so this
    // must stay below AddModel.
    auto& rig = root.Get<Rig>();
    skin.centerPosition = root.AddChild("Center", {0, CombatantShape().centerHeight, 0});
    // The holders hang on nodes that follow the grips, so a weapon put into them moves with the
    // hands.
    skin.weaponParent = rig.Follow("gripR").AddChild("WeaponHolder");
    skin.leftHandWeaponParent = rig.Follow("gripL").AddChild("WeaponHolder");
}

/// A soldier hired to the player's side.
void BuildHiredSkin(Node& root) {
    BuildBanditSkin(root);
    // The one difference from the enemy's skin. It must come after BuildBanditSkin, which fills
    // the renderer list read here.
    root.Get<EnemySkinController>().renderer.front()->material.keepsOwnColors = ownSideColorsKept;
}

template <class Kind>
Kind& AddBandit(Node& root) {
    // The shape names no model, because the looks come from a skin template. The mass stays at
    // AddChaser's default of 1.
    AddChaser(root, {.radius = usualRadius, .height = 3.1f});
    root.Add<CharAnimator>();
    return root.Add<Kind>();
}

void BuildMeleeBandit(Node& root) {
    AddBandit<MeleeEnemy>(root).startingWeapon = WeaponType::Bat;
}

void BuildRangedBandit(Node& root) {
    AddBandit<RangedEnemy>(root).startingWeapon = WeaponType::AK;
    auto& aimLine = root.Add<LineRenderer>();
    aimLine.sprite = Sprite("fx-beam");
    aimLine.color = palette::danger;
    aimLine.startWidth = aimLine.endWidth = 0.24f;
}

void BuildZombieTrail(Node& root) {
    auto& trail = root.Add<TrailRenderer>();
    // Starts switched off, so the trail's user has to set isEmitting before a streak appears.
    trail.isEmitting = false;
    trail.seconds = 0.3f;
    trail.startWidth = 1.3f;
    trail.startColor = colors::white.WithAlpha(0.75f);
    trail.endColor = colors::white.WithAlpha(0);
}

/// Fully grown, the strip is as long as the longest rush.
void BuildRushStrip(Node& root) {
    constexpr Vec2 size{2, 6.15f};
    const auto addLayer = [&](std::string name, Color color, int order) -> SpriteRenderer& {
        // Moved forward by half the length, so that the strip begins at the root and runs from z 0
        // to 6.15. Scaling the root along z then makes it grow away from its start instead of both
        // ways.
        Node& node = root.AddChild(std::move(name), {0, 0, size.y / 2});
        node.SetLocalEuler({90, 0, 0});
        auto& layer = node.Add<SpriteRenderer>();
        layer.depth = WorldDepth::Ground;
        layer.size = size;
        layer.color = color;
        layer.order = order;
        return layer;
    };
    addLayer("Band", palette::danger.WithAlpha(0.75f), 0);
    SpriteRenderer& arrows = addLayer("Arrows", colors::white.WithAlpha(0.85f), 1);
    arrows.sprite = Sprite("fx-chevron");
    // Five arrows along 6.15 make each 1.23 long and 2 wide.
    arrows.tiles = {1, 5};
}

/// The splash reaches half as far as the root's scale, and the field is laid at half this size.
void BuildPoisonField(Node& root) {
    root.SetLocalScale(2);
    root.SetTag("GroundInteractable");
    root.SetLayer(Layer::Hazard);
    root.Add<Collider>(ColliderShape::Sphere(1, {0, 0.4f, 0}), Collider::Trigger);
    root.Add<GroundInteractableController>().type = GroundInteractableType::PoisonField;
    Node& puddle = root.AddChild("Puddle");
    // Multiplies with the root's scale: at a root scale of 2 the effect stands at 1.2, and it
    // shrinks along with the root.
    puddle.SetLocalScale(0.6f);
    puddle.Add<ParticleEffect>("PoisonField");
}

}  // namespace

CharActor& AddChaser(Node& root, const CombatantShape& shape, float mass) {
    root.SetTag("Enemy");
    CharActor& actor = AddWalker(root, shape);
    // The turn goes on the model's node, not on the root, so only the drawn figure lags behind. A
    // bandit's body has no model at this point and skips it.
    if (!actor.renderer.empty()) actor.renderer.front()->node().Add<EasedTurn>();
    auto& body = root.Get<RigidBody>();
    // Keeps collisions from tipping the body over; its heading is left to code.
    body.SetConstraints(Freeze::Rotation);
    body.mass = mass;
    root.Add<NavAgent>();
    root.Add<CharEquipment>();
    return actor;
}

void AddEnemyTemplates(PrefabData& data) {
    const AssetFile walkers(AssetPath("tables/walkers.json"));
    for (const auto& [name, row] : walkers.Root().Members()) data.EnemyPrefabs.push_back(ZombieTemplate(name, row));

    for (const EnemySkin skin : EnumValues<EnemySkin>()) {
        // Zombies set their skin in their own template, and the other two values have no model to
        // build. Each remaining value gets two templates, one for the enemy and one for the hired
        // soldier, so a new skin added to the enumeration is registered here without further
        // change.
        if (skin == EnemySkin::Indexed || skin == EnemySkin::Ignored || skin == EnemySkin::Zombie) continue;
        data.Prefabs.emplace_back(std::string(EnumName(skin)), BuildBanditSkin);
        data.Prefabs.emplace_back(HiredSkinName(skin), BuildHiredSkin);
    }
    data.Prefabs.emplace_back("MeleeEnemy", BuildMeleeBandit);
    data.Prefabs.emplace_back("RangedEnemy", BuildRangedBandit);
    data.Prefabs.emplace_back("ZombieTrail", BuildZombieTrail);
    data.Prefabs.emplace_back("DangerIndicatorRect", BuildRushStrip);
    data.Prefabs.emplace_back("PoisonField", BuildPoisonField);
}
