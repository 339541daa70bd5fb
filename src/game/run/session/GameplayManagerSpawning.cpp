/*
 * Puts prefabs, effects, hit point bars and danger zones into the run's world. Plain instances are
 * made under the world's node, so the world has to be there first. An effect lives for its given
 * duration and is then destroyed, or goes back to the pool if it came from there.
 */
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/combat/CharActor.h"
#include "game/combat/DangerZoneController.h"
#include "game/combat/HPBarController.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/PoolController.h"
#include "game/run/GameplayManager.h"

namespace {

// A zone asked for at height 0 is raised to 0.05, while one at height 2 stays there.
constexpr float lowestDangerZone = 0.05f;

}  // namespace

Node& GameplayManager::Spawn(std::string_view prefabName, Vec3 position) const {
    return Instantiate(prefabs[prefabName], {world.Get(), position, Quat()});
}

Node& GameplayManager::SpawnVfx(std::string_view vfxKey, Vec3 pos, float duration, const VfxOptions& options) {
    const Template& source = vfxs[vfxKey];
    Node& effect = options.usePooling ? poolController->Get(vfxKey, pos, true, options.parent == nullptr)
                                      : Instantiate(source, {world.Get(), pos});
    if (options.parent) effect.SetParent(options.parent);
    // The rotation comes from the template and is set after the parent, so what an earlier use
    // left on a pooled effect does not stay.
    effect.SetRotation(source.Prototype().LocalRotation());
    effect.SetLocalScale(effect.LocalScale() * options.scale);
    // A pooled effect would keep the clock of its last use. One of the interface always goes on, as it does there.
    if (auto* particles = effect.Find<ParticleEffect>())
        particles->isUnscaled = options.isUnscaled || effect.Find<UiParticles>() != nullptr;

    if (options.usePooling) {
        CallAfter(effect, [&effect, &source] { Gameplay().poolController->JunkObject(source.Name(), effect); },
                  duration, {.tag = PoolController::JunkTag(effect)});
    } else {
        CallAfter(effect, [&effect] { Destroy(effect); }, duration);
    }
    return effect;
}

void GameplayManager::AddHpBar(float maxHp, Color barColor, CharActor& actor, std::optional<float> offsetY,
                               bool isInvisibleAtStart) {
    auto& bar = Instantiate<HPBarController>(prefabs["HpBar"], {.parent = &actor.node()});
    actor.hpBarController = bar;
    bar.SetUpHpBar(actor, maxHp, barColor, offsetY, actor.node(), !actor.isPlayer(), isInvisibleAtStart);
    // The bar is set up under its actor first, then moved to the world with its local values kept,
    // so it is no longer the actor's child.
    bar.node().SetParent(world.Get(), Keep::Local);
}

DangerZoneController& GameplayManager::SpawnDangerZone(Vec3 spawnPos, float duration, float radius, Node* parent) {
    auto& zone =
        Spawn("DamageZone", WithY(spawnPos, std::max(spawnPos.y, lowestDangerZone))).Get<DangerZoneController>();
    // The scale is the width across: a radius of 1.5 gives 3.
    zone.node().SetLocalScale(2 * radius);
    zone.duration = duration;
    if (parent) zone.node().SetParent(parent);
    return zone;
}
