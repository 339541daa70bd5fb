/*
 * Works out an enemy's figures from its kind and state: speed, health bar height, damage and how
 * long its corpse stays. Damage comes from the weapon if there is one, and otherwise from a share
 * of the player's maximum hit points. HoldFlag is the timer behind the enemy's cooldown flags.
 */
#include "engine/render/ModelRenderer.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharMovement.h"
#include "game/combat/HPBarController.h"
#include "game/combat/Player.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/bosses/Boss.h"
#include "game/run/GameplayManager.h"
#include "game/run/upgrades/UpgradeUIController.h"

namespace {

constexpr float corpseSeconds = 2.5f;
constexpr float slowestSpeedMultiplier = 0.4f;
constexpr float minionBarHeight = 3;
constexpr float barHeadroom = 0.75f;
// Of the player's maximum hit points.
constexpr float bossDamageShare = 0.25f;
constexpr float minionDamageShare = 0.1f;

}  // namespace

Boss* Enemy::AsInGameBoss() {
    return isInGameBoss ? dynamic_cast<Boss*>(this) : nullptr;
}

float Enemy::DestroyDurationOnDead() const {
    return shouldDestroyInstantly ? 0 : corpseSeconds;
}

float Enemy::SpeedMultiplier() const {
    if (movement && !movement->canMove) return 0;
    const float upgrades = Gameplay().upgradeUi->enemySpeedMultiplier();
    // The floor applies to the whole product: 0.5 * 0.8 * 0.75 is 0.3, which becomes 0.4. A full
    // stop comes from canMove above.
    return std::max(slowestSpeedMultiplier, actor->frostEffectSpeedMultiplier() * speedMultiplier * upgrades);
}

std::optional<float> Enemy::HpBarOffset() const {
    // Tested before isBoss, so a minion that is also a boss still gets an offset.
    if (isMinion) return minionBarHeight;
    if (isBoss) return std::nullopt;
    float height = 0;
    for (const Ref<ModelRenderer>& renderer : actor->renderer) {
        if (renderer) height = std::max(height, renderer->WorldBounds().Size().y);
    }
    return height + barHeadroom;
}

float Enemy::Damage() const {
    if (const ::Weapon* weapon = Weapon()) return weapon->GetAdjustedDamage();
    return OfPlayersHp(UnarmedShare());
}

float Enemy::UnarmedShare() const {
    if (!isInGameBoss) return 0;
    return isMinion ? minionDamageShare : bossDamageShare;
}

float Enemy::OfPlayersHp(float share) {
    // A share of 0 returns before the player is looked up. With 200 maximum hit points, a share of
    // 0.25 gives 50.
    return share == 0 ? 0 : Gameplay().player->actor->hpBarController->maxHp * share;
}

void Enemy::HoldFlag(bool& flag, float seconds) {
    flag = true;
    // The callback writes through the reference later, so the flag must outlive the delay: pass a
    // member, not a local.
    CallAfter(*this, [&flag] { flag = false; }, seconds);
}
