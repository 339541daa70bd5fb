/*
 * Moves bodies out of the way at once: PushAllEnemies throws nearby enemies back from the player,
 * and PushPlayerToSafeCornerOf sets him beside an interactable.
 */
#include "engine/physics/Physics.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAttacker.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/world/WorldController.h"

namespace {

constexpr float pushRadius = 8;
constexpr int mostPushed = 100;
constexpr float novaHeight = 1.5f;
constexpr float novaSeconds = 2;

constexpr float cornerDistance = 1.5f;
constexpr Vec2 corners[] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}};

}  // namespace

void CharAttacker::PushAllEnemies() {
    const Vec3 position = node().Position();
    Gameplay().SpawnVfx("UpgradeNova", position + axis::up * novaHeight, novaSeconds);
    for (const Ref<Enemy>& enemy :
         WorldController::EnemiesAround(actor->centerPosition->Position(), pushRadius, mostPushed)) {
        if (enemy->isBoss) continue;
        const Vec3 away = enemy->node().Position() - position;
        // The push weakens with distance: 5 at 3 units, 0 from 8 on. The search is centred on
        // centerPosition but this distance is taken from the node, so it can exceed the radius;
        // the clamp keeps the push from turning negative.
        enemy->Jump(Flat(Normalized(away)), std::max(0.0f, pushRadius - Length(away)));
    }
}

void CharAttacker::PushPlayerToSafeCornerOf(Vec3 interactableCenter) {
    const Vec3 position = node().Position();
    // Stays as it is if no corner passes the test, and the player is not moved.
    Vec3 nearest = position;
    float least = infinity;
    for (const Vec2& direction : corners) {
        const Vec3 corner = Flat(interactableCenter) + FromGround(direction * cornerDistance);
        // One obstacle may be the interactable itself.
        const bool isSafe = Physics::OverlapSphere(corner, cornerDistance, Layer::Obstacle).size() <= 1;
        // Strictly nearer, so of two equally near corners the one listed first wins.
        if (isSafe && Distance(corner, position) < least) {
            least = Distance(corner, position);
            nearest = corner;
        }
    }
    node().SetPosition(WithY(nearest, position.y));
}
