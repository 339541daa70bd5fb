/*
 * Takes damage off the hit points and, once none are left, destroys the node and requests a grid
 * scan.
 */
#include "game/base/DestructibleBehaviour.h"

#include "game/base/BaseRules.h"

bool DestructibleBehaviour::GetHit(float damage) {
    hp -= damage;
    if (hp <= 0) Destruct();
    return hp <= 0;
}

void DestructibleBehaviour::Destruct() {
    Destroy(node());
    RequestGridScan();
}
