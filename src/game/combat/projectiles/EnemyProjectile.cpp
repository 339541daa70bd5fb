#include "game/combat/projectiles/EnemyProjectile.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"

void EnemyProjectile::OnTriggerEnter(Collider& other) {
    auto* actor = other.node().Find<CharActor>();
    if (!hitActor || !actor || !actor->IsBelongToPlayer()) return;
    // It lasts until the end of the frame, and must not hit again meanwhile.
    std::exchange(hitActor, nullptr)(*actor, node());
    tween::Kill(node());
    Destroy(node());
}
