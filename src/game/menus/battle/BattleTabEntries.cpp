/*
 * Decides which entry buttons of the battle tab are shown and which carry a badge: boss fights,
 * ultimates, daily bonus and missions. The answers come from saved preferences and the managers
 * and are worked out anew on each call, so a method has to be called again after its data changes.
 * Opening the boss fights has two sides: `ShowBossButton` refreshes the button, while
 * `UnlockBossButtonIfCan` queues the announcement and remembers that it did.
 */
#include "engine/prefs/Prefs.h"
#include "engine/scene/Engine.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/progress/QuestManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/BattleTab.h"
#include "game/menus/FeatureManager.h"
#include "game/run/BossLevelRecord.h"
#include "game/run/LevelManager.h"
#include "game/shop/missions/MissionsButtonController.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr std::string_view bossUnlockedKey = "is_boss_unlocked";
constexpr float bossIconScale = 0.8f;
/// Counted from 0.
constexpr int lastLoginRewardDay = 6;

// Levels come first: below the level cap of its rank only the gold price counts, even if a rank-up
// could be paid. At the cap gold no longer helps and the premium price of the next rank decides;
// at the highest rank with the level at its cap the answer is false.
bool CanImprove(const UltimateSkill& skill) {
    const CurrencyManager& purse = *RootManager::currencyManager;
    if (skill.currentLevel < ContentManager::GetMaxUltimateLevelFor(skill.currentRank)) {
        return purse.CanAfford(CurrencyType::Gold, ContentManager::GetUltimateLevelUpPriceFor(skill.currentLevel));
    }
    return skill.currentRank < ContentManager::ULTIMATE_MAX_RANK &&
           purse.CanAfford(CurrencyType::Premium, ContentManager::GetUltimateRankUpPriceFor(skill.currentRank));
}

}  // namespace

bool BattleTab::IsBossUnlocked() {
    return Service<Prefs>().GetInt(bossUnlockedKey, 0) == 1;
}

void BattleTab::ShowBossButton() const {
    // Starts at full health, so an empty list shows 100%. Shares of 1, 0.5 and 0.75 show 50%, the
    // boss closest to defeat.
    float lowestShare = 1;
    bool isAnyPlayable = false;
    for (const BossLevel& boss : Gui().bossLevels) {
        lowestShare = std::min(lowestShare, BossLevelRecord::GetBossHpPercentage(boss.bossLevel));
        isAnyPlayable |= BossLevelRecord::IsBossPlayable(boss);
    }
    lastBossHp->SetText(fmt::format("{}%", ToInt(lowestShare * 100)));
    bossButton->node().SetActive(true);
    // The chapter is checked as well because the button is revealed by a different threshold,
    // `bossButtonRevealChapter`, and may be on screen before the fights are open.
    bossButtonNotification->SetActive(isAnyPlayable &&
                                      LevelManager::GetMaxPlayableChapter() >= bossButtonUnlockChapter);
}

void BattleTab::UnlockBossButtonIfCan() const {
    if (IsBossUnlocked() || LevelManager::GetMaxPlayableChapter() < bossButtonUnlockChapter) return;
    // `OnMainMenu` comes here on each return to the menu; the saved flag makes the later calls
    // leave at the check above, so the announcement is queued once.
    Service<Prefs>().SetInt(bossUnlockedKey, 1);
    RootManager::featureManager->AddFeatureUnlockAnimation(
        {.unlockedFeatureIcon = bossButtonIcon->GetSprite(),
         .unlockedFeatureTitle = "Boss",
         .unlockedFeatureDesc = "Defeat bosses and earn powerful rewards.",
         .animationDestination = bossButton->node(),
         .iconScale = bossIconScale,
         .subText = "Epic boss fights are unlocked!"});
}

void BattleTab::UpdateUltimateNotificationBadge() const {
    const std::optional<UltimateSkill> equipped = PlayerPreferences::Instance().GetEquippedUltimateSkill();
    // Without an equipped skill the badge is lit too, since there is a choice to make.
    ultimatesButtonNotification->SetActive(!equipped || CanImprove(*equipped));
}

bool BattleTab::HasDailyBonusLeft() {
    // Days 0 to 6 give seven gifts; once the claiming day is 7, none is left.
    return PlayerPreferences::Instance().GetLoginRewardsClaimingDay() <= lastLoginRewardDay;
}

bool BattleTab::IsTodayDailyLoginRewardClaimed() {
    // Both sides are days of the year in UTC, so a new gift comes at midnight UTC and not at the
    // player's own midnight.
    return DateTime::UtcNow().DayOfYear() == PlayerPreferences::Instance().GetLoginRewardsLastDay();
}

void BattleTab::DailyBonusButtonSetUp() {
    HideDailyBonusIfNecessary();
    // Opens the popup unasked while today's gift is unclaimed. After the last gift nothing opens,
    // because `DailyBonusButtonOnClick` checks that for itself.
    if (!IsTodayDailyLoginRewardClaimed() && RootManager::levelManager->numSessions > 0) DailyBonusButtonOnClick();
    UpdateDailyBonusButton();
}

void BattleTab::UpdateDailyBonusButton() const {
    dailyBonusButtonNotification->SetActive(!IsTodayDailyLoginRewardClaimed());
}

void BattleTab::HideDailyBonusIfNecessary() const {
    // Only ever hides; `OnMainMenu` is what turns the button on again.
    if (!HasDailyBonusLeft()) dailyBonusButton->node().SetActive(false);
}

void BattleTab::DailyBonusButtonOnClick() {
    if (HasDailyBonusLeft()) dailyLoginBonusUi = Instantiate(Gui().dailyLoginPrefab, {.parent = &Gui().node()});
}

void BattleTab::ShowMissionsButton(bool isInGame) const {
    UpdateMissionsButton();
    isInGame ? missionsButton->InGameView() : missionsButton->MainMenuView();
    missionsButton->node().SetActive(true);
}

void BattleTab::UpdateMissionsButton() const {
    const QuestManager& quests = *RootManager::questManager;
    // One badge stands for both lists: a single reward ready in either lights it.
    missionsButton->RedBadge(QuestManager::IsThereAnyRewardReadyQuestIn(quests.questData->dailyQuests) ||
                             QuestManager::IsThereAnyRewardReadyQuestIn(quests.questData->weeklyQuests));
    missionsButton->SetBar(quests.currentOverallRewardQuestCount, QuestManager::OVERALL_REWARD_QUEST_AMOUNT);
}
