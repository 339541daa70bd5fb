/*
 * Gathers the parts of a character once and answers the questions that damage, status and weapon
 * code asks about it. The player and the enemies share it: a null enemy is read as the player, so
 * the queries branch on that pointer. OnCreate must run before them, and OnFrame then drives
 * damage over time.
 */
#include "game/combat/CharActor.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/CharAnimator.h"
#include "game/combat/CharEquipment.h"
#include "game/combat/CharMovement.h"
#include "game/combat/ImmunityShieldController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"

namespace {

constexpr float bossLevelRangeFactor = 1.8f;

}  // namespace

void CharActor::OnCreate() {
    enemy = node().Find<Enemy>();
    rb = node().Find<RigidBody>();
    animator = node().Find<CharAnimator>();
    movement = node().Find<CharMovement>();
    equipment = node().Find<CharEquipment>();
}

void CharActor::OnFirstFrame() {
    // The first renderer's tint becomes the colour that hit flashes work with, unless a colour was
    // set from outside before.
    if (!isSkinColorSetExternally && !renderer.empty()) skinColor = renderer.front()->material.tint;
}

void CharActor::OnFrame() {
    if (!activeEffects.empty() && Gameplay().IsInGame() && !isDead()) TickDamageOverTime();
}

bool CharActor::isZombie() const {
    return enemy && enemy->isZombie();
}

bool CharActor::isInGameBoss() const {
    return enemy && enemy->isInGameBoss;
}

bool CharActor::isDead() const {
    // Without an enemy, death is a stage of the whole game.
    return enemy ? enemy->isDead() : Gameplay().gameState == GameState::DeadStage;
}

bool CharActor::IsBelongToPlayer() const {
    return !enemy || enemy->isOnPlayerSide();
}

bool CharActor::IsOutOfPlay() const {
    return enemy && (enemy->isStaticPet || enemy->isShowcase);
}

bool CharActor::IsShielded() const {
    return shield && shield->isShieldActive;
}

float CharActor::GetAttackRange() const {
    if (!equipment || !equipment->rightHandWeapon) return 0;
    // The stat is a fraction: a weapon range of 10 with a stat of 0.2 gives 12, and 21.6 on a boss
    // level.
    const float range = equipment->rightHandWeapon->range() * (1 + stats.GetStat(StatType::AttackRange));
    return RootManager::levelManager->isBossLevel() ? range * bossLevelRangeFactor : range;
}

void CharActor::GainImmunityShield(bool isManualHandled) {
    // A shield already waiting to be destroyed counts as gone; upgrading it would leave the actor
    // with none.
    if (shield && !shield->node().IsDestroyPending()) {
        shield->Upgrade();
        return;
    }
    shield = Instantiate<ImmunityShieldController>(Gameplay().prefabs["ImmunityShield"], {.parent = &node()});
    shield->isManualHandled = isManualHandled;
}
