/*
 * Builds the node trees of the wave bosses, a smaller minion and two shots, and enters each
 * builder under its name in the prefab data. A boss builder hands a shape to AddBoss, which adds
 * the body, the animator and the controller, and then hangs effects, shadows or a breath lane on
 * the result. Sockets are looked up in the model's rig, so steps that use them must follow
 * AddBoss. The root's name picks the model, and for a shot the trail too, so names and assets have
 * to agree.
 */
#include "content/enemies/WaveBossTemplates.h"

#include "content/enemies/EnemyTemplates.h"
#include "content/kit/Palette.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/FallShadow.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/combat/ActorDetector.h"
#include "game/combat/CharActor.h"
#include "game/combat/projectiles/EnemyProjectile.h"
#include "game/enemies/bosses/BehemothBossController.h"
#include "game/enemies/bosses/ChimeraController.h"
#include "game/enemies/bosses/DemonLordBossController.h"
#include "game/enemies/bosses/PlaguebringerBossController.h"
#include "game/enemies/bosses/ThornvineBossController.h"
#include "game/run/PrefabData.h"

namespace {

/// The models are a little under this high, so that one risen beside the wave's plate stays wholly in sight.
struct BossShape {
    float height = 6;
    float centerHeight = 2;
    float radius = Enemy::widestRadius;
    float mass = 20;
};

/// An arc starts above the center, and must not pass over the player's head.
constexpr float lowCenter = 1.2f;

/// It has the model of the template's name.
template <class Kind>
Kind& AddBoss(Node& root, const BossShape& shape) {
    // This comes first because it fills the renderer list that the next line takes its front from;
    // an empty list there would be undefined behaviour.
    CharActor& actor = AddChaser(
        root, {.model = root.name, .radius = shape.radius, .height = shape.height, .centerHeight = shape.centerHeight},
        shape.mass);
    actor.renderer.front()->node().Add<Animator>();
    auto& boss = root.Add<Kind>();
    boss.enemySkin = EnemySkin::Ignored;
    boss.isInGameBoss = true;
    // The bar floats one unit above the body whatever its height: at 7 for the usual 6, and at 4.4
    // for the minion's 3.4.
    boss.hpBarOffset = shape.height + 1;
    return boss;
}

// The rig is used without a check, so one must already lie beneath the root. The builders here
// call this only once AddBoss has run.
Node& SocketOf(Node& root, std::string_view name) {
    return root.FindInChildren<Rig>()->Follow(name);
}

// The name serves twice, for the node and for the effect it plays, so it is not moved into the
// first use. The scale goes on the node and therefore reaches whatever hangs below it.
Node& AddEffect(Node& parent, std::string name, float scale) {
    Node& effect = parent.AddChild(name);
    effect.SetLocalScale(scale);
    effect.Add<ParticleEffect>(name);
    return effect;
}

void BuildBehemoth(Node& root) {
    Node& spawnEffect = AddEffect(root, "BehemothSummonEffect", 2.5f);
    // It starts switched off, and the controller gets the reference on the next line, so that it
    // need not look the node up.
    spawnEffect.SetActive(false);
    AddBoss<BehemothBossController>(root, {}).spawnEffect = spawnEffect;
}

/// Under a boss that drops in from that high, on the ground where it will land.
void AddDropShadow(Node& root, float highest) {
    constexpr float size = 5.5f;
    constexpr float opacity = 0.85f;
    Node& shadow = root.AddChild("DropShadow");
    // Turned a quarter about x, the sprite lies flat instead of standing upright.
    shadow.SetLocalEuler({90, 0, 0});
    auto& sprite = shadow.Add<SpriteRenderer>();
    sprite.sprite = Sprite("fx-glow");
    sprite.size = {size, size};
    sprite.color = palette::ink.WithAlpha(opacity);
    sprite.depth = WorldDepth::Ground;
    auto& fall = shadow.Add<FallShadow>();
    fall.part = SocketOf(root, "footing");
    fall.highest = highest;
}

void BuildChimera(Node& root) {
    constexpr float dropHeight = 4;
    // Only the center is lowered; height, radius and mass keep the defaults of BossShape.
    auto& boss = AddBoss<ChimeraController>(root, {.centerHeight = lowCenter});
    boss.goatHead = SocketOf(root, "goatMouth");
    AddDropShadow(root, dropHeight);
}

void BuildDemonLord(Node& root) {
    AddBoss<DemonLordBossController>(root, {.centerHeight = lowCenter});
    // Unlike the Behemoth's summon effect, this stays switched on as added, and the controller is
    // given no reference to it here.
    AddEffect(root, "HellGate", 1);
}

void BuildThornvine(Node& root) {
    auto& boss = AddBoss<ThornvineBossController>(root, {.centerHeight = 1.7f});
    boss.bulletSpawnPoint = SocketOf(root, "mouth");
    AddEffect(root, "GroundHitVfx", 2.5f);
}

/// Where the flame leaves the beak, at the lane's scale.
constexpr Vec3 beak{0, 2.6f, 3.2f};
/// The minion's beak is shorter.
constexpr Vec3 minionBeak{0, 2.6f, 2.4f};

/// The marking, the trigger and the flame cover the same lane.
void AddBreath(PlaguebringerBossController& boss, float scale, Vec3 flameStart) {
    constexpr Vec3 laneSize{3.6f, 4, 10};
    constexpr Vec3 laneCenter{0, 0, 5.8f};

    Node& breath = boss.node().AddChild("Breath");
    // The scale sits on the common parent, so trigger, flame and marking shrink together. The lane
    // is 10 long around 5.8 and so runs from 0.8 to 10.8 ahead of the boss; at the minion's 0.48
    // that becomes about 0.38 to 5.18, and the width of 3.6 becomes about 1.73.
    breath.SetLocalScale(scale);

    Node& flame = breath.AddChild("Flame");
    flame.SetLayer(Layer::Hazard);
    // The box is raised by half its height, so it stands on the ground from 0 to 4 rather than
    // reaching below it.
    flame.Add<Collider>(ColliderShape::Box(laneSize, WithY(laneCenter, laneSize.y / 2)), Collider::Trigger);
    flame.Add<ActorDetector>();
    AddEffect(flame, "PlagueFlame", 1).SetLocalPosition(flameStart);
    // The controller gets the one node that carries the trigger, the detector and the visible
    // flame, so the three can be handled as a unit.
    boss.FlameEffect = flame;

    Node& lane = breath.AddChild("Lane", laneCenter);
    lane.SetLocalEuler({90, 0, 0});
    auto& marking = lane.Add<SpriteRenderer>();
    marking.sprite = Sprite("warning-lane");
    // The sprite lies flat, so its height runs along z and takes the lane's length.
    marking.size = {laneSize.x, laneSize.z};
    marking.color = palette::danger;
    marking.depth = WorldDepth::Ground;
    marking.order = 4;
    boss.flameEffectDamageIndictor = marking;

    // The charge hangs on the mouth socket, outside the breath node, and so has to be given the
    // scale itself.
    boss.FlameChargeEffect = AddEffect(SocketOf(boss.node(), "mouth"), "PlagueCharge", scale);
}

void BuildPlaguebringer(Node& root) {
    // AddBoss is evaluated as an argument, so the rig is there before AddBreath asks for the mouth
    // socket.
    AddBreath(AddBoss<PlaguebringerBossController>(root, {}), 1, beak);
    AddEffect(root, "PlagueBringerSummonEffect", 2.5f);
}

void BuildPlaguebringerMinion(Node& root) {
    auto& minion =
        AddBoss<PlaguebringerBossController>(root, {.height = 3.4f, .centerHeight = 1.4f, .radius = 0.75f, .mass = 3});
    // The minion shares the big one's controller; this flag, the smaller shape and the scaled
    // breath set it apart here.
    minion.isMinion = true;
    AddBreath(minion, 0.48f, minionBeak);
}

/// It has the model and the trail of the template's name.
void BuildShot(Node& root) {
    root.SetLayer(Layer::Hazard);
    root.Add<Collider>(ColliderShape::Sphere(0.4f), Collider::Trigger);
    root.Add<EnemyProjectile>();
    AddModel(root.AddChild("Model"), root.name);
    root.Add<ParticleEffect>(root.name);
}

}  // namespace

// Every call appends, so a second call on the same data would enter each name twice.
void AddWaveBossTemplates(PrefabData& data) {
    data.Prefabs.emplace_back("Behemoth", BuildBehemoth);
    data.Prefabs.emplace_back("Chimera", BuildChimera);
    data.Prefabs.emplace_back("DemonLord", BuildDemonLord);
    data.Prefabs.emplace_back("Plaguebringer", BuildPlaguebringer);
    data.Prefabs.emplace_back("PlaguebringerMinion", BuildPlaguebringerMinion);
    data.Prefabs.emplace_back("Thornvine", BuildThornvine);
    // One builder serves both shots, because model and trail come from the root's name. Renaming
    // an entry therefore also changes which assets are looked up.
    data.VFX.emplace_back("DemonLordProjectile", BuildShot);
    data.VFX.emplace_back("ThornVineProjectile", BuildShot);
}
