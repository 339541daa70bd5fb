/*
 * Fills one row of the missions panel and puts it into one of three states. `SetMission` must come
 * before `UpdateMission`, which reads the mission through the stored pointer.
 * `UpdateOverallMission` needs no mission and takes its count from the quest manager. Both updates
 * end in `SetState`, which also moves the row within its list.
 */
#include "game/shop/missions/MissionContainerController.h"

#include <fmt/core.h>

#include "game/core/RootManager.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/progress/QuestManager.h"

namespace {

constexpr Color claimedFill{0.5f, 0.5f, 0.5f};
constexpr Color claimedRow{0, 1, 0};
constexpr float completedScale = 0.75f;

}  // namespace

void MissionContainerController::SetMission(const GameQuest& quest) {
    mission = &quest;
    desc->SetText(QuestManager::GetQuestDescription(quest));
    // Written once here and not by `UpdateMission`, so the "Completed" text of a claimed row
    // survives later updates.
    ShowReward(quest.rewardType, quest.rewardAmount);
    UpdateMission();
}

void MissionContainerController::UpdateMission() {
    using enum MissionContainerState;
    ShowProgress(mission->progress, mission->amount);
    SetState(!mission->IsCompleted() ? InProgress : mission->isRewardCollected ? Claimed : Claimable);
}

void MissionContainerController::UpdateOverallMission() {
    using enum MissionContainerState;
    const int count = RootManager::questManager->currentOverallRewardQuestCount;
    desc->SetText("Missions");
    ShowReward(CurrencyType::Premium, QuestManager::OVERALL_QUEST_REWARD_AMOUNT);
    ShowProgress(count, QuestManager::OVERALL_REWARD_QUEST_AMOUNT);
    // The overall row has no claimed state: once its count is reset, it goes back to being in
    // progress.
    SetState(count >= QuestManager::OVERALL_REWARD_QUEST_AMOUNT ? Claimable : InProgress);
}

void MissionContainerController::ShowProgress(int progress, int amount) const {
    progressBar->SetMax(static_cast<float>(amount));
    progressBar->SetValue(static_cast<float>(progress));
    progressTmp->SetText(fmt::format("{} / {}", progress, amount));
}

void MissionContainerController::ShowReward(CurrencyType type, int amount) const {
    const CurrencyManager::Currency* currency = RootManager::currencyManager->GetCurrencyData(type);
    // A currency without data shows its amount with no icon.
    reward->SetText(fmt::format("{} {}", currency ? currency->InlineIcon() : "", amount));
}

void MissionContainerController::SetState(MissionContainerState state) const {
    const bool isClaimable = state == MissionContainerState::Claimable;
    progressBar->node().SetActive(!isClaimable);
    claimButton->node().SetActive(isClaimable);
    // Each claimable row moves to the front in turn, so if A and then B are updated, B ends up
    // above A.
    if (isClaimable) node().SetAsFirstSibling();
    // The look set below is not undone for the other states, so a claimed row has to stay claimed.
    if (state != MissionContainerState::Claimed) return;

    node().SetAsLastSibling();
    progressBar->Fill()->node().Get<Image>().SetColor(claimedFill);
    bg->SetColor(claimedRow);
    reward->SetText("Completed");
    reward->node().SetLocalScale(completedScale);
}
