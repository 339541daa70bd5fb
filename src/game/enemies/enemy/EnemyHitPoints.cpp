/*
 * Works out the hit points an enemy starts with and sets up its bar. A boss level's boss takes
 * them from the level's data and the player's side from the player's own maximum, while the rest
 * multiply a base by factors for chapter, wave, elite rank and kind. SetUpHp has to add the bar
 * before it adjusts it, since the actor's bar controller is used right after.
 */
#include "game/combat/CharActor.h"
#include "game/combat/HPBarController.h"
#include "game/combat/Player.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/Enemy.h"
#include "game/run/BossLevelRecord.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float leastPetHp = 100;
constexpr float infiniteWavePetFactor = 2.5f;
constexpr int firstStrongEliteWave = 10;
constexpr float numberedWaveBossFactor = 0.8f;
constexpr Color friendlyBar{1, 0.92156863f, 0.015686275f, 1};
constexpr Color hostileBar{1, 0, 0, 1};

bool IsFirstChapter() {
    return RootManager::levelManager->currentChapter <= 1;
}

// Needs the player's bar to exist. A player with 80 gives 100, or 250 in infinite waves; one with
// 200 gives 200 or 500.
float PetHp() {
    const float hp = std::max(leastPetHp, Gameplay().player->actor->hpBarController->maxHp);
    return GameplayManager::isInfiniteWaveActive() ? hp * infiniteWavePetFactor : hp;
}

/// Enemies toughen slowly in a chapter's first waves and fast in its last.
float GrownThroughChapter(float hp) {
    const LevelManager& levels = *RootManager::levelManager;
    const auto& balance = RemoteConfigsLoader::BalanceConfig();
    const float rate = IsFirstChapter() ? balance.EasyHardnessGrowthRate : balance.HardHardnessGrowthRate;
    // The casts keep the fraction: wave 5 of 10 gives 0.5, where whole numbers would divide to 0.
    const float progress = static_cast<float>(levels.currentLevel) / static_cast<float>(levels.currentMaxWaveCount());
    // The sine curve turns a progress of 0.5 into about 0.29. At a rate of 2 that makes 1.59 times
    // the health halfway and 3 times at the end, before the balance multipliers.
    hp = (rate * TolmoExtensions::EaseInSine(progress) + 1) * hp * balance.HealthMultiplier;
    return IsFirstChapter() ? hp : hp * balance.NonTutorialChapterHealthMultiplier;
}

float EliteFactor() {
    const bool isStrong = RootManager::levelManager->currentLevel >= firstStrongEliteWave;
    return isStrong ? CharActor::PARAGON_HP_MULTIPLIER : CharActor::PARAGON_WEAK_HP_MULTIPLIER;
}

/// How many plain zombies it is worth.
float KindFactor(const Enemy& enemy) {
    // The first match wins, so a super elite that also explodes counts as 7 or 12 and not as 5.
    if (enemy.isMinion) return 3;
    if (enemy.isInGameBoss) {
        // With a config multiplier of 1, a boss of a numbered wave is worth 56 in the first
        // chapter and 80 later, against 70 and 100 in infinite waves.
        const float factor = (IsFirstChapter() ? 70 : 100) * RemoteConfigsLoader::GameplayConfig().bossHpMultiplier;
        return GameplayManager::isInfiniteWaveActive() ? factor : factor * numberedWaveBossFactor;
    }
    if (enemy.isSuperParagon) return IsFirstChapter() ? 7 : 12;
    switch (enemy.attackType) {
        case ZombieAttackType::Explode: return 5;
        case ZombieAttackType::Rush:
        case ZombieAttackType::Jump: return 4.5f;
        case ZombieAttackType::Ranged: return 4;
        case ZombieAttackType::None: break;
    }
    return enemy.isZombie() ? 1 : 5;
}

}  // namespace

float Enemy::StartingHp() const {
    if (isBoss) return static_cast<float>(Gui().GetBossLevel(RootManager::levelManager->bossLevel).hp);
    if (isOnPlayerSide()) return PetHp();

    float hp = CharActor::BASE_ENEMY_HP * Gameplay().EnemyChapterHpMultiplier();
    // Crates and barrels skip the growth and its balance multipliers, but the chapter and kind
    // factors still apply to them.
    if (!IsNonEnemyHittable()) hp = GrownThroughChapter(hp);
    // Comes on top of the kind: an elite that rushes gets both the elite factor and 4.5.
    if (isParagon) hp *= EliteFactor();
    return hp * KindFactor(*this);
}

float Enemy::HpBarScale() const {
    if (isMinion) return 1.5f;
    if (isInGameBoss) return 2;
    return !isZombie() || isParagon ? 1.25f : 1;
}

void Enemy::SetUpHp() {
    chapterStrAdder = RootManager::levelManager->currentChapterHardness();
    maxHp = StartingHp();
    // A boss level's boss has its bar on the top panel; no hit is to bring up a second one at its feet. Crates and
    // barrels keep theirs hidden too.
    const bool showsAtFirstHit = !isBoss && !IsNonEnemyHittable();
    Gameplay().AddHpBar(maxHp, isOnPlayerSide() ? friendlyBar : hostileBar, *actor, HpBarOffset(), showsAtFirstHit);

    HPBarController& bar = *actor->hpBarController;
    if (isBoss) {
        // The record is used as a fraction, not as a number out of a hundred: 0.4 of 5000 leaves
        // 2000. As the value is written straight into the bar, the bar has to be refreshed after
        // it.
        bar.currentHp = BossLevelRecord::GetBossHpPercentage(RootManager::levelManager->bossLevel) * maxHp;
        bar.UpdateHPBar();
    }
    if (IsNonEnemyHittable()) bar.SetVisibility(false);
    bar.UpdateScale(HpBarScale());
}
