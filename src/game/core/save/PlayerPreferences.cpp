/*
 * Loads the player's records once, keeps them in one shared block, and writes each back under its
 * own key. The public references point into that block, so a change made through them is seen at
 * once everywhere but reaches the preferences only through a save. Counters, flags and dates
 * bypass the records and go straight to `Prefs`.
 */
#include "game/core/save/PlayerPreferences.h"

#include "engine/prefs/Record.h"
#include "game/core/economy/Saturating.h"

/// Shared with the writes that are still to be made.
struct PlayerPreferences::Records {
    template <class T>
    static T Load(std::string_view key) {
        // When no record can be loaded, a default one takes its place, which is a new game for the
        // player.
        return LoadRecord<T>(key).value_or(T());
    }

    PlayerData player = Load<PlayerData>(PLAYER_PROGRESS);
    ChapterProgress chapter = Load<ChapterProgress>(CHAPTER_PROGRESS);
    DynamicHardness hardness = Load<DynamicHardness>(DYNAMIC_HARDNESS);
    UltimateSkillsData ultimates = Load<UltimateSkillsData>(ULTIMATE_SKILLS_PROGRESS);
};

PlayerPreferences& PlayerPreferences::Instance() {
    return Service<PlayerPreferences>();
}

// `records` is declared before the references, so it is built before they are bound to its
// members. It must never be pointed at another block, or they would still refer to the old one.
PlayerPreferences::PlayerPreferences()
    : records(std::make_shared<Records>()),
      playerData(records->player),
      chapterProgress(records->chapter),
      dynamicHardness(records->hardness),
      ultimateSkillsData(records->ultimates),
      prefs(Service<Prefs>()) {}

void PlayerPreferences::SavePlayerData() {
    // The pointer addresses the player record but shares ownership of the whole block, so a write
    // that is still waiting keeps the data alive even if this service is destroyed first.
    SaveRecord(PLAYER_PROGRESS, std::shared_ptr<PlayerData>(records, &playerData));
}

void PlayerPreferences::SaveChapterProgress() {
    SaveRecord(CHAPTER_PROGRESS, std::shared_ptr<ChapterProgress>(records, &chapterProgress));
}

void PlayerPreferences::SaveUltimateSkillsData() {
    SaveRecord(ULTIMATE_SKILLS_PROGRESS, ultimateSkillsData);
}

bool PlayerPreferences::IsThereSavedProgress() const {
    // Asks the stored text, since the record in memory exists even when nothing was saved.
    return !prefs.GetString(CHAPTER_PROGRESS).empty();
}

void PlayerPreferences::UpdateChapterProgress(const ChapterProgress& progress) {
    // The lists are shared pointers, so the stored record and `progress` have the same ones
    // afterwards: an element added through either shows in both.
    chapterProgress = progress;
    SaveChapterProgress();
}

void PlayerPreferences::UpdateChapterStatuses(const std::vector<ChapterStatus>& chapters) {
    playerData.chapterStatuses = chapters;
    SavePlayerData();
}

void PlayerPreferences::SavePets(const std::vector<Pet>& pets) {
    playerData.pets = pets;
    SavePlayerData();
}

bool PlayerPreferences::IsFirstGame() {
    const bool isFirst = prefs.GetInt(IS_FIRST_GAME) == 0;
    // The query itself uses up the answer, so a caller that needs it twice must keep it.
    prefs.SetInt(IS_FIRST_GAME, 1);
    return isFirst;
}

int PlayerPreferences::GetLoginRewardsClaimingDay() const {
    // A negative saved count reads as 0.
    return std::max(0, prefs.GetInt(LOGIN_REWARDS_CLAIMING_DAY));
}

void PlayerPreferences::SetLoginRewardClaimingDay(int day) {
    prefs.SetInt(LOGIN_REWARDS_CLAIMING_DAY, day);
}

int PlayerPreferences::GetLoginRewardsLastDay() const {
    return prefs.GetInt(LOGIN_REWARDS_LAST_DAY, -1);
}

void PlayerPreferences::SetLoginRewardLastDay(int day) {
    prefs.SetInt(LOGIN_REWARDS_LAST_DAY, day);
}

void PlayerPreferences::SetLoginRewardsStartDate() {
    prefs.SetDate(LOGIN_REWARDS_START_DAY, DateTime::UtcNow());
}

void PlayerPreferences::SetLastEnergyTimerStartTime() {
    prefs.SetDate(LAST_ENERGY_TIMER_START_TIME, DateTime::UtcNow());
}

DateTime PlayerPreferences::GetLastEnergyTimerStartTime() {
    if (const auto start = prefs.GetDate(LAST_ENERGY_TIMER_START_TIME)) return *start;
    // Saved as well as returned, so that later calls measure from the same start instead of from a
    // new now each time.
    SetLastEnergyTimerStartTime();
    return DateTime::UtcNow();
}

bool PlayerPreferences::IsAnyInGameTutorialSeen() const {
    return prefs.GetInt(TUTORIAL_STATUS) == 1;
}

void PlayerPreferences::InGameTutorialSeen() {
    prefs.SetInt(TUTORIAL_STATUS, 1);
}

bool PlayerPreferences::IsUltimateTutorialDone() const {
    return prefs.GetInt(IS_ULTIMATE_TUTORIAL_DONE) == 1;
}

void PlayerPreferences::UltimateTutorialDone() {
    prefs.SetInt(IS_ULTIMATE_TUTORIAL_DONE, 1);
}

int PlayerPreferences::GetNumberOfPlayerDeaths() const {
    return prefs.GetInt(NUMBER_OF_DEATHS);
}

void PlayerPreferences::PlayerDead() {
    prefs.SetInt(NUMBER_OF_DEATHS, AddToAmount(GetNumberOfPlayerDeaths(), 1));
}

void PlayerPreferences::AddOrUpdateUltimateSkill(UltimateSkill ultimateSkill) {
    auto& skills = ultimateSkillsData.ultimateSkills;
    // Matched by type alone: a known skill is overwritten where it stands, and a new one goes to
    // the end, so this never adds a second entry of one type.
    const auto saved = std::ranges::find(skills, ultimateSkill.ultimateType, &UltimateSkill::ultimateType);
    if (saved == skills.end()) {
        skills.push_back(ultimateSkill);
    } else {
        *saved = ultimateSkill;
    }
    SaveUltimateSkillsData();
}

std::optional<UltimateSkill> PlayerPreferences::GetSavedUltimateSkill(PlayerUltiType ultimateType) const {
    for (const UltimateSkill& skill : ultimateSkillsData.ultimateSkills) {
        if (skill.ultimateType == ultimateType) return skill;
    }
    return std::nullopt;
}

// Stores only the type, under a key of its own, and does not check that the skill is owned.
void PlayerPreferences::EquipUltimateSkill(PlayerUltiType ultimateType) {
    prefs.SetInt(ULTIMATE_SKILL_EQUIP, static_cast<int>(ultimateType));
}

std::optional<UltimateSkill> PlayerPreferences::GetEquippedUltimateSkill() const {
    // Until a choice is saved, the starter counts as equipped. A saved number that matches no
    // owned skill ends in an empty result, so callers must handle that.
    const int equipped = prefs.GetInt(ULTIMATE_SKILL_EQUIP, static_cast<int>(UltimateSkillsData::starter));
    return GetSavedUltimateSkill(static_cast<PlayerUltiType>(equipped));
}
