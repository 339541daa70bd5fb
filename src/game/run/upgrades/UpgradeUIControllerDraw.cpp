/*
 * Decides which upgrades are offered. The bonus pick and the first game draw from a short pool of
 * their own; the general pool joins in when that gives fewer than three, and `Dmg` fills what is
 * still empty. All draws gather in `possibleUpgrades`, which is then shuffled.
 */
#include "game/combat/CharActor.h"
#include "game/combat/HPBarController.h"
#include "game/combat/Player.h"
#include "game/core/TolmoExtensions.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/upgrades/UpgradeUIController.h"

namespace {

/// The pool of the bonus pick.
constexpr std::array vipUpgrades{UpgradeType::Ricochet,       UpgradeType::ElectricBullet, UpgradeType::ExtraBarrel,
                                 UpgradeType::HomingArrow,    UpgradeType::MagicalSword,   UpgradeType::Dmg,
                                 UpgradeType::DiagonalBullets};
constexpr std::array disabledUpgrades{UpgradeType::EnemySlowdown};

bool Holds(std::span<const UpgradeType> types, UpgradeType type) {
    return std::ranges::find(types, type) != types.end();
}

}  // namespace

const std::vector<SkillSetting>& UpgradeUIController::PickUpgrades(bool isUpgradesRv, int fillMax,
                                                                   bool internalRequest) {
    waitBeforeClick = true;
    possibleUpgrades.clear();
    if (isUpgradesRv) {
        DrawFrom(vipUpgrades);
    } else if (RootManager::levelManager->isFirstGame) {
        DrawFrom(biasedUpgrades);
    }
    // When a special pool yields three or more, this is skipped, and with it healing, the shield
    // and the chapter locks, which are applied only there.
    if (std::ssize(possibleUpgrades) < cardsShown) DrawFromGeneralPool();
    while (std::ssize(possibleUpgrades) < fillMax) possibleUpgrades.push_back(SettingOf(UpgradeType::Dmg));

    // `DrawFrom` appends in the table's order and only the first three are shown, so the shuffle
    // also decides which candidates are seen.
    TolmoExtensions::Shuffle(possibleUpgrades);
    if (internalRequest) ShowDrawnCards(isUpgradesRv);
    return possibleUpgrades;
}

bool UpgradeUIController::IsEligible(const SkillSetting& skill) const {
    const UpgradeType type = skill.skillType;
    // These two depend on the player's state, so `DrawFromGeneralPool` adds them itself.
    const bool isOfferedOnNeed = type == UpgradeType::Heal || type == UpgradeType::Shield;
    return !isOfferedOnNeed && !Holds(disabledUpgrades, type) && skill.CanRiseFrom(upgradeLevels[type]);
}

void UpgradeUIController::DrawFrom(std::span<const UpgradeType> pool) {
    for (const SkillSetting& skill : skillSettings) {
        // Keeps the general pool from repeating what a special pool has already given.
        const bool isDrawn = std::ranges::count(possibleUpgrades, skill.skillType, &SkillSetting::skillType) > 0;
        if (!isDrawn && Holds(pool, skill.skillType) && IsEligible(skill)) possibleUpgrades.push_back(skill);
    }
}

void UpgradeUIController::DrawFromGeneralPool() {
    DrawFrom(EnumValues<UpgradeType>());
    const CharActor& player = *Gameplay().player->actor;
    if (player.hpBarController->CanBeHealed()) possibleUpgrades.push_back(SettingOf(UpgradeType::Heal));
    if (!player.shield) possibleUpgrades.push_back(SettingOf(UpgradeType::Shield));

    const int chapter = RootManager::levelManager->currentChapter;
    // Comes last so that it covers everything gathered so far: a skill with unlock level 3 is
    // dropped in chapter 2 and kept in chapter 3.
    std::erase_if(possibleUpgrades, [&](const SkillSetting& skill) { return chapter < unlockLevels[skill.skillType]; });
}
