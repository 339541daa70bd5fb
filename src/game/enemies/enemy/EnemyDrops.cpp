/*
 * Decides what a dead enemy leaves behind: explosions, currencies and loot. `DropRewards` first
 * handles the drops that do not depend on rank, then picks one branch by the enemy's rank, where
 * the boss of a challenge also sets off the win. Most chances are multiplied by `Luck` and by
 * factors from the remote configuration.
 */
#include "game/combat/CharActor.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/SubscriptionsManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/upgrades/UpgradeConstants.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/run/waves/WaveController.h"
#include "game/run/world/WorldController.h"
#include "game/ui/GUIManager.h"

namespace {

// Both bounds default to 1, so a drop that names only its type is a single piece.
struct Drop {
    CurrencyType type;
    int least = 1;
    int most = 1;
};

constexpr Drop resource{CurrencyType::ChapterResource};
constexpr Drop luckyGold{CurrencyType::Gold, 2, 4};
constexpr Drop luckyDiamonds{CurrencyType::Premium, 1, 2};
constexpr Drop luckyEssence{CurrencyType::WeaponEssence};
constexpr Drop championDiamonds{CurrencyType::Premium, 2, 7};
constexpr Drop bossEssence{CurrencyType::WeaponEssence, 3, 9};
constexpr Drop challengeDiamonds{CurrencyType::Premium, 10, 19};
constexpr int leastChallengeItems = 2;
constexpr int mostChallengeItems = 3;
constexpr float challengeWinDelay = 4;

constexpr float bulletBodyExplosionChance = 0.2f;
constexpr int clusterLevel = 2;
constexpr int clusterCount = 3;
constexpr float nearestClusterOffset = 2;
constexpr float farthestClusterOffset = 3;

// A factor on chances: without a bonus it is 1 and changes nothing, and a bonus of 0.2 makes it
// 1.2.
float Luck() {
    return 1 + RootManager::talentManager->dropChanceBonus;
}

void Scatter(const Drop& drop, Vec3 position) {
    Gameplay().SpawnCurrency(drop.type, position, Rng().Range(drop.least, drop.most));
}

// Gives 2 to 3 in either direction, never less than 2. Used on both axes, it puts an explosion
// about 2.8 to 4.2 away from the body.
float ClusterOffset() {
    const float distance = Rng().Range(nearestClusterOffset, farthestClusterOffset);
    return Rng().Chance(0.5f) ? distance : -distance;
}

void ExplodeBody(CharActor& owner, Vec3 position) {
    WorldController::ExplodeArea(position, {.radius = UpgradeConstants::UPGRADE_EXPLOSIVE_DEAD_DAMAGE_RADIUS,
                                            .damage = UpgradeConstants::UPGRADE_EXPLOSIVE_DEAD_DAMAGE_PERCENTAGE,
                                            .canHitEnemy = true,
                                            .explosionOwner = owner,
                                            .explodingObject = owner.node(),
                                            .shakeCamera = false});
}

}  // namespace

void Enemy::ExplodeDeathBodyIfNecessary() {
    // Either chance is enough, and the second is drawn only if the first fails. With an upgrade
    // chance of 0.1 and a level above 0, the body explodes in 0.1 + 0.9 * 0.2 = 28% of cases.
    const bool explodes = Rng().Chance(Gameplay().upgradeUi->enemyExplodeChance()) ||
                          (explosionTriggeringDeathLevel > 0 && Rng().Chance(bulletBodyExplosionChance));
    if (!explodes) return;
    ExplodeBody(*actor, node().Position());
    // The level counts here even if the upgrade's chance set off the explosion. From level 2 up,
    // three more follow around the body.
    if (explosionTriggeringDeathLevel < clusterLevel) return;
    for (int i = 0; i < clusterCount; ++i) {
        ExplodeBody(*actor, node().Position() + Vec3{ClusterOffset(), 0, ClusterOffset()});
    }
}

void Enemy::DropRewards() {
    const Vec3 position = node().Position();
    // The resource is kept with the chapter in play, which a boss level leaves alone.
    if (!isOnPlayerSide() && !isBoss) Scatter(resource, position);
    if (isZombie()) Gameplay().worldController->TrySpawnResourceCrate();
    DropCurrencies();

    // The order matters, since only the first match applies. A boss's minion matches none of the
    // special ranks by being a minion, so it can get down to the ordinary loot chance.
    if (isBoss) {
        DropChallengeRewards();
    } else if (isSuperParagon) {
        Scatter(championDiamonds, position);
    } else if (isInGameBoss && !isMinion) {
        Scatter(bossEssence, position);
        Scatter(championDiamonds, position);
        // A minion does not enter this branch, so its death leaves the flag as it is.
        Gameplay().waveController->isBossEnemyPauseStarted = false;
    } else if (Rng().Chance(Luck() * lootChance * RemoteConfigsLoader::EconomyConfig().lootDropChanceMultiplier)) {
        Gameplay().SpawnLoot(position, GameplayManager::GetRandomLootItemType());
    }
}

// The three draws are independent, so one enemy can drop all of these currencies or none.
void Enemy::DropCurrencies() const {
    const auto& economy = RemoteConfigsLoader::EconomyConfig();
    const auto draw = [this](const Drop& drop, float chance) {
        // A chance of 0.1 with a luck of 1.2 and a currency multiplier of 2 becomes 0.24.
        if (Rng().Chance(Luck() * chance * RootManager::subscriptionManager->currencyMultiplier)) {
            Scatter(drop, node().Position());
        }
    };
    draw(luckyGold, goldChance * economy.goldDropChanceMultiplier);
    draw(luckyDiamonds, diamondChance * economy.premiumCurrencyDropChanceMultiplier);
    draw(luckyEssence, weaponEssenceChance * economy.weaponEssenceDropChanceMultiplier);
}

void Enemy::DropChallengeRewards() const {
    GameplayManager& gameplay = Gameplay();
    const Vec3 position = node().Position();
    // Set at once, while the win itself follows 4 seconds later.
    gameplay.isBossDead = true;
    Scatter(challengeDiamonds, position);
    Scatter(bossEssence, position);
    // The number of items is drawn once, before the loop, and then counted down.
    for (int left = Rng().Range(leastChallengeItems, mostChallengeItems); left > 0; --left) {
        gameplay.SpawnLoot(position, GameplayManager::GetRandomLootItemType(), false,
                           {ItemQuality::Rare, ItemQuality::Epic, ItemQuality::Legendary});
    }
    gameplay.waveController->StopLastTen();
    Gui().UIFloatingText("Challenge Completed!", Color{0, 1, 0, 1},
                         {.fontSize = 55, .fade = 0.3f, .duration = 3, .yOffset = -150});
    // Bound to the world, so that leaving in the meantime does not win the next run.
    CallAfter(gameplay.world, [] { Gameplay().Win(); }, challengeWinDelay);
}
