#pragma once

#include <optional>
#include <string_view>

#include "engine/math/DateTime.h"
#include "game/core/save/ChapterProgress.h"
#include "game/core/save/PlayerData.h"
#include "game/core/save/UltimateSkillsData.h"

class Prefs;
struct WeaponPresentable;

/// The save system: the player's records in memory, and a few counters and dates. A service, loaded on first use.
/// Its own operations save what they change; whoever changes a record's fields saves it afterwards. Saving is cheap,
/// since a record is encoded only once, when the frame ends.
class PlayerPreferences {
    struct Records;
    std::shared_ptr<Records> records;

public:
    static constexpr std::string_view PLAYER_PROGRESS = "player_progress";
    static constexpr std::string_view CHAPTER_PROGRESS = "chapter_progress";
    static constexpr std::string_view DYNAMIC_HARDNESS = "dynamic_hardness";
    static constexpr std::string_view ULTIMATE_SKILLS_PROGRESS = "ultimate_skills_progress";
    static constexpr std::string_view IS_FIRST_GAME = "is_first_game";
    static constexpr std::string_view LOGIN_REWARDS_CLAIMING_DAY = "login_rewards_claimed_day";
    static constexpr std::string_view LOGIN_REWARDS_LAST_DAY = "login_rewards_last_day";
    static constexpr std::string_view LOGIN_REWARDS_START_DAY = "login_rewards_start_day";
    static constexpr std::string_view LAST_ENERGY_TIMER_START_TIME = "last_energy_timer_start_time";
    static constexpr std::string_view TUTORIAL_STATUS = "is_any_tutorial_seen";
    static constexpr std::string_view ULTIMATE_SKILL_EQUIP = "ultimate_skills_equipped_uid";
    static constexpr std::string_view NUMBER_OF_DEATHS = "number_of_deaths";
    static constexpr std::string_view IS_ULTIMATE_TUTORIAL_DONE = "is_ultimate_tutorial_done";

    static PlayerPreferences& Instance();
    PlayerPreferences();
    PlayerPreferences(const PlayerPreferences&) = delete;

    PlayerData& playerData;
    ChapterProgress& chapterProgress;
    DynamicHardness& dynamicHardness;
    UltimateSkillsData& ultimateSkillsData;

    // Records

    void SavePlayerData();
    void SaveChapterProgress();
    void SaveUltimateSkillsData();
    bool IsThereSavedProgress() const;
    void UpdateChapterProgress(const ChapterProgress& progress);
    void UpdateChapterStatuses(const std::vector<ChapterStatus>& chapters);
    void SavePets(const std::vector<Pet>& pets);

    // Items. An instance is known by its `uuid`, a row of the catalogue by its `uid`.

    void AddNewWeapon(const WeaponPresentable& presentable);
    /// A weapon of a row that is owned already is ignored.
    void AddNewItem(ShopItemPtr item);
    /// Whether anything was removed. The starter weapon never is.
    bool RemoveItem(const ShopItem& item, bool alsoFromEquipment = true);
    void UnEquipItem(const ShopItem& item);
    /// Puts it in the place of the owned and the equipped entry with its `uuid`.
    void UpdateItem(ShopItemPtr item);
    /// Wears it in place of what is worn of its type. A weapon that is not owned is ignored.
    void UpdateEquippedItem(ShopItemPtr item);

    bool IsEquipped(const ShopItem& item) const;
    bool IsBought(const ShopItem& item) const { return IsBought(item.uid); }
    bool IsBought(int uid) const { return GetItemFor(uid) != nullptr; }
    // Null when there is none.
    ShopItemPtr GetItemFor(int uid) const;
    ShopItemPtr GetDefaultWeapon() const;
    ShopItemPtr GetEquippedItemFor(ItemType itemType) const;

    // Counters, flags and dates

    /// True only for the first call after installation.
    bool IsFirstGame();
    /// How many days of the login strip were claimed.
    int GetLoginRewardsClaimingDay() const;
    void SetLoginRewardClaimingDay(int day);
    /// The UTC day of the year of the last claim, or -1.
    int GetLoginRewardsLastDay() const;
    void SetLoginRewardLastDay(int day);
    void SetLoginRewardsStartDate();
    void SetLastEnergyTimerStartTime();
    /// Starts the timer now when no valid time is saved.
    DateTime GetLastEnergyTimerStartTime();
    bool IsAnyInGameTutorialSeen() const;
    void InGameTutorialSeen();
    bool IsUltimateTutorialDone() const;
    void UltimateTutorialDone();
    int GetNumberOfPlayerDeaths() const;
    void PlayerDead();

    // Ultimate abilities. The skills returned are copies: hand a changed one to `AddOrUpdateUltimateSkill`.

    void AddOrUpdateUltimateSkill(UltimateSkill ultimateSkill);
    std::optional<UltimateSkill> GetSavedUltimateSkill(PlayerUltiType ultimateType) const;
    void EquipUltimateSkill(PlayerUltiType ultimateType);
    std::optional<UltimateSkill> GetEquippedUltimateSkill() const;

private:
    Prefs& prefs;
};
