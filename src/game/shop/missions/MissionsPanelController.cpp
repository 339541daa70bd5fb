/*
 * Runs the missions panel from its entrance to its removal. `Open` builds a row for each saved
 * mission, refreshes them and pops the parts in, and only then allows closing. A claim goes
 * through `Pay`, then changes the quest data, and ends in `ShowClaim`, which redraws the panel and
 * the battle tab's button. `UpdateMissions` redraws everything from the quest data, and also runs
 * whenever a currency changes or a tab is chosen.
 */
#include "game/shop/missions/MissionsPanelController.h"

#include <fmt/core.h>

#include "engine/math/DateTime.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/progress/EventManager.h"
#include "game/core/progress/QuestManager.h"
#include "game/menus/BattleTab.h"
#include "game/ui/GUIManager.h"
#include "game/ui/widgets/PopIn.h"

namespace {

constexpr float popStart = 0.8f;
constexpr float popSeconds = 0.35f;
constexpr float popGap = 0.125f;
constexpr float shrinkSeconds = 0.2f;
constexpr float tabSeconds = 0.3f;
constexpr int daysPerWeek = 7;

QuestManager& Quests() {
    return *RootManager::questManager;
}

void Shrink(Node& part) {
    tween::Scale(part, 0, shrinkSeconds).Eased(Ease::InBack);
}

void Restyle(const Button& tabButton, Color color, float scale) {
    tween::Tint(tabButton.node().Get<Image>(), color, tabSeconds);
    tween::Scale(tabButton.node(), scale, tabSeconds).Eased(Ease::OutBack);
}

}  // namespace

void MissionsPanelController::OnCreate() {
    daily.button->onClick.Subscribe(*this, [this] { SelectTab(daily, weekly); });
    weekly.button->onClick.Subscribe(*this, [this] { SelectTab(weekly, daily); });
    overallMissionContainer->claimButton->Bind(*this, &MissionsPanelController::OverallClaimButtonOnClick);
    for (const Ref<Button>& button : {closeButton, backgroundButton}) {
        button->onClick.Subscribe(*this, [this] { Start(Close()); });
    }
    // Both ways to close stay locked until `Open` has brought in the content, so that `Close` does
    // not run against the entrance tweens.
    AllowClosing(false);
    for (Node* part : {&*overall, &*content, &closeButton->node()}) part->SetActive(false);
}

void MissionsPanelController::OnEnable() {
    RootManager::currencyManager->OnCurrencyChange.Subscribe(*this, [this](CurrencyType) { UpdateMissions(); });
}

void MissionsPanelController::OnDisable() {
    // The manager can already be gone when the panel is disabled, hence the check.
    if (RootManager::currencyManager) RootManager::currencyManager->OnCurrencyChange.Unsubscribe(*this);
}

Routine MissionsPanelController::Open() {
    FillMissions(daily, Quests().questData->dailyQuests);
    FillMissions(weekly, Quests().questData->weeklyQuests);
    UpdateMissions();
    // The backdrop's own alpha is read as the goal before the fade starts from 0, so its look is
    // set by the layout and not here.
    tween::Fade(bg, bg->Alpha(), popSeconds).From(0);
    co_await Seconds(popSeconds);
    PopIn(*overall, popStart, popSeconds);
    co_await Seconds(popGap);
    PopIn(*content, popStart, popSeconds);
    co_await Seconds(popGap);
    AllowClosing(true);
    PopIn(closeButton->node(), popStart, popSeconds);
}

Routine MissionsPanelController::Close() {
    // Keeps a second tap from starting another `Close` while this one plays.
    AllowClosing(false);
    Shrink(*overall);
    co_await Seconds(0.1f);
    Shrink(*content);
    Shrink(closeButton->node());
    tween::Fade(bg, 0, 0.5f);
    co_await Seconds(0.4f);
    Destroy(node());
}

void MissionsPanelController::AllowClosing(bool isAllowed) const {
    closeButton->SetInteractable(isAllowed);
    backgroundButton->SetInteractable(isAllowed);
}

void MissionsPanelController::SelectTab(const Tab& chosen, const Tab& other) {
    // The active page tells which tab is chosen, so a tap on the current tab does nothing.
    if (chosen.page->IsActiveSelf()) return;
    chosen.button->node().SetAsLastSibling();
    Restyle(*chosen.button, colors::white, 1);
    Restyle(*other.button, idleTabColor, idleTabScale);
    other.page->SetActive(false);
    PopIn(*chosen.page, 1.05f, 0.4f);
    UpdateMissions();
}

// The rows and their click handlers refer to the elements of this vector and do not copy them. It
// must not grow, shrink or be replaced while the panel is open.
void MissionsPanelController::FillMissions(const Tab& tab, std::vector<GameQuest>& missions) {
    for (GameQuest& mission : missions) {
        auto& row = Instantiate<MissionContainerController>(missionContainerPrefab, {.parent = &*tab.missionContainer});
        row.SetMission(mission);
        row.claimButton->onClick.Subscribe(*this, [this, &row, &mission] { ClaimButtonOnClick(row, mission); });
        rows.push_back(row);
    }
}

void MissionsPanelController::UpdateMissions() const {
    for (const auto& row : rows) row->UpdateMission();
    overallMissionContainer->UpdateOverallMission();
    UpdateTimeLeft();
    daily.badge->SetActive(QuestManager::IsThereAnyRewardReadyQuestIn(Quests().questData->dailyQuests));
    weekly.badge->SetActive(QuestManager::IsThereAnyRewardReadyQuestIn(Quests().questData->weeklyQuests));
}

void MissionsPanelController::UpdateTimeLeft() const {
    const DateTime now = DateTime::UtcNow();
    // Time to the next UTC midnight: at 21:30 it shows "2h 30m".
    const TimeSpan day = now.Date() + TimeSpan::FromDays(1) - now;
    daily.timeLeft->SetText(fmt::format("{}h {}m", day.Hours(), day.Minutes()));

    // Counts days from Monday, with Sunday as day 0: Monday gives (1 + 6) % 7 = 0 and Sunday gives
    // 6. On Wednesday at noon it is 2, so the week ends 5 days after that day's midnight, shown as
    // "4d 12h 0m".
    const int daysSinceMonday = (now.DayOfWeek() + daysPerWeek - 1) % daysPerWeek;
    const TimeSpan week = now.Date() + TimeSpan::FromDays(daysPerWeek - daysSinceMonday) - now;
    weekly.timeLeft->SetText(fmt::format("{}d {}h {}m", week.Days(), week.Hours(), week.Minutes()));
}

void MissionsPanelController::ClaimButtonOnClick(const MissionContainerController& row, GameQuest& mission) const {
    if (!mission.IsCompleted() || mission.isRewardCollected) return;
    // Paying comes before the mission is marked, so a reward that has no counter stays unclaimed.
    // `ShowClaim` comes last because the row and the badge are drawn from the mark.
    if (!Pay(row, mission.rewardType, mission.rewardAmount)) return;
    mission.isRewardCollected = true;
    Quests().QuestCompleted();
    RootManager::eventManager->EventPerformed(TolmoEventType::MissionCompleted);
    ShowClaim();
}

void MissionsPanelController::OverallClaimButtonOnClick() const {
    if (Quests().currentOverallRewardQuestCount < QuestManager::OVERALL_REWARD_QUEST_AMOUNT) return;
    if (!Pay(*overallMissionContainer, CurrencyType::Premium, QuestManager::OVERALL_QUEST_REWARD_AMOUNT)) return;
    // Reset only after a successful payment; otherwise the player would lose the count without the
    // reward.
    Quests().ResetOverallQuestReward();
    ShowClaim();
}

bool MissionsPanelController::Pay(const MissionContainerController& row, CurrencyType type, int amount) const {
    const auto found = std::ranges::find(currencyContainers, type, [](const auto& each) { return each->type; });
    // The counter is looked up before anything is paid, so a false result means that nothing has
    // changed.
    if (found == currencyContainers.end()) return false;
    const CurrencyContainer& counter = **found;
    Gui().CurrencyEffect(counter.flyingIcon, row.claimButton->node().Position(), counter.icon->node().Position());
    RootManager::currencyManager->AddCurrency(type, amount, AnalyticsHelper::CurrencyTransactionType::Missions);
    // Has to follow `AddCurrency` to show the new amount.
    counter.UpdateAmountText();
    return true;
}

void MissionsPanelController::ShowClaim() const {
    UpdateMissions();
    Gui().BattleTab_->UpdateMissionsButton();
}
