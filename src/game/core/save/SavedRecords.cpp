#include "engine/math/Enum.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/save/ChapterProgress.h"
#include "game/core/save/Plausible.h"
#include "game/core/save/PlayerData.h"
#include "game/core/save/UltimateSkillsData.h"

// A record that is not sound is set aside whole, so these tests must pass whatever the game itself can write.

namespace {

template <class E>
bool AreEnumMembers(const std::vector<E>& values) {
    return std::ranges::all_of(values, IsEnumMember<E>);
}

}  // namespace

PlayerData::PlayerData() : currencyEnergy(CurrencyManager::FIRST_INSTALL_ENERGY) {
    items = {std::make_shared<ShopItem>(ShopItem{.uuid = std::string(starterWeaponUuid), .uid = starterWeaponUid})};
    equippedItems = items;
}

bool PlayerData::IsSound() const {
    const int lowestAmount = std::min({talentXp, currencyGold, currencyPremium, currencyEnergy, currencyWeaponEssence});
    return IsPlausibleLevel(talentLevel) && lowestAmount >= 0 && !chapterStatuses.empty();
}

bool ChapterStatus::IsSound() const {
    return IsPlausibleLevel(difficulty);
}

bool Pet::IsSound() const {
    return IsEnumMember(petType) && IsPlausibleLevel(level, 0) && AreEnumMembers(bulletEffects);
}

bool PlayerTalent::IsSound() const {
    return IsEnumMember(talentType) && IsEnumMember(statType) && IsPlausibleLevel(ToInt(value), 0);
}

bool TurretProgress::IsSound() const {
    return IsPlausibleLevel(turretLevel, 0);
}

bool ZonePayment::IsSound() const {
    return paid >= 0;
}

bool ChapterProgress::IsSound() const {
    // A chapter or wave out of range is clamped and an unknown upgrade skipped, which loses less.
    // No amount of play is below 0, and coins found below it would be taken from the balance by a lost run's reward.
    const int lowestAmount = std::min({armor, resource, collectedGold, collectedPremium, collectedWeaponEssence});
    return IsPlausibleLevel(playerLevel, 0) && IsPlausibleLevel(baseLevel, 0) && IsPlausibleLevel(upgradesOwed, 0) &&
           lowestAmount >= 0;
}

bool UltimateSkill::IsSound() const {
    return IsEnumMember(ultimateType) && IsPlausibleLevel(currentRank, 0) && IsPlausibleLevel(currentLevel);
}
