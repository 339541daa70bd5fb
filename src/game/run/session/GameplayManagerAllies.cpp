/*
 * Brings the saved pets back around the player and steers the guided rockets. In each physics step
 * of a running game, rockets that are gone are dropped first; then each remaining one gets a
 * target if it needs one and is turned, so it steers by the target chosen in that same step.
 */
#include "engine/math/Enum.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Engine.h"
#include "game/base/PetController.h"
#include "game/base/turrets/LauncherTypeTurret.h"
#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float petScatter = 2;
constexpr float rocketSpeed = 12;
/// Degrees in a physics step.
constexpr float rocketRotateSpeed = 10;

/// Without a living enemy to go for, the rocket keeps its course.
void Retarget(Bullet& rocket) {
    auto* launcher = dynamic_cast<LauncherTypeTurret*>(rocket.ownerTurret.Get());
    const Enemy* current = rocket.enemyTarget();
    // A living target is kept, so a rocket does not swing between enemies. One not owned by a
    // launcher keeps whatever guide it has.
    if (!launcher || (current && !current->actor->isDead())) return;
    const Ref<Enemy> next = launcher->GetRandomTargetFromFronts();
    // Null here makes Steer fly straight on.
    rocket.guidedTarget = next && !next->actor->isDead() ? next->actor->centerPosition : nullptr;
}

void Steer(const Bullet& rocket) {
    Node& body = rocket.node();
    // Set before the turn, so a new heading shows in the velocity one step later. At 10 degrees a
    // step, a target at a right angle takes nine steps to face.
    rocket.rigidbody->SetVelocity(body.Forward() * rocketSpeed);
    if (!rocket.guidedTarget) return;
    const Quat goal = LookRotation(rocket.guidedTarget->Position() - body.Position());
    body.SetRotation(RotateTowards(body.Rotation(), goal, rocketRotateSpeed));
}

}  // namespace

void GameplayManager::CreateSavedPets() {
    if (isInfiniteWaveActive()) return;
    for (const Pet& saved : PlayerPreferences::Instance().playerData.pets) {
        const Vec3 offset{Rng().Range(-petScatter, petScatter), 0, Rng().Range(-petScatter, petScatter)};
        // The enum's name doubles as the template's name, so the two must match.
        auto& pet = Spawn(EnumName(saved.petType), player->node().Position() + offset).Get<PetController>();
        pet.petType = saved.petType;
        pet.level = saved.level;
        pet.bulletEffects = saved.bulletEffects;
        pet.Bought();
        petControllers.emplace_back(pet);
    }
}

void GameplayManager::OnPhysicsStep() {
    if (IsInGame()) HandleRockets();
}

void GameplayManager::HandleRockets() {
    std::erase_if(guidedBullets, [](const Ref<Bullet>& rocket) { return !rocket; });
    for (const Ref<Bullet>& rocket : guidedBullets) {
        Retarget(*rocket);
        Steer(*rocket);
    }
}
