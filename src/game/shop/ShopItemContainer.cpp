/*
 * Runs one shop offer from the press to the reward. A press reads the saved counter anew, turns
 * away offers that are resting, too dear or used up, then takes a free attempt, a video or a
 * payment and grants the reward. The offer's type and reward decide which daily counter applies,
 * and attemptsLeft is only a local copy of it, renewed by ReadAttempts. After a video the tile
 * rests until refreshEndTime, which is checked on each frame.
 */
#include "game/shop/ShopItemContainer.h"

#include <fmt/core.h>

#include "game/core/TolmoExtensions.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/HeaderController.h"
#include "game/ui/GUIManager.h"

namespace {

std::optional<DailyRvType> GiftCounterOf(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Gold: return DailyRvType::Gold;
        case CurrencyType::Premium: return DailyRvType::PremiumCurrency;
        case CurrencyType::Energy: return DailyRvType::Energy;
        case CurrencyType::WeaponEssence: return DailyRvType::WeaponEssence;
        // A currency without a counter of its own makes its gift unlimited, through ReadAttempts.
        default: return std::nullopt;
    }
}

}  // namespace

void ShopItemContainer::OnCreate() {
    HideAll();
    // Kept before any press can shrink the tile, so that AnimateClick has the resting scale to
    // return to.
    scaleCache = node().LocalScale();
    button->onClick.Subscribe(*this, &ShopItemContainer::ButtonOnClick);
}

void ShopItemContainer::OnEnable() {
    // An unfilled tile has no offer to count. A filled one reads its counter again, since another
    // tile may have used it while this one was hidden.
    if (type == ContainerType::None) return;
    ReadAttempts();
    HandleRefreshTimer();
}

void ShopItemContainer::SetRewarded(const Look& look, const ContainerReward& reward, bool isFirstFree) {
    // This hides the optional parts and stores the reward, so it must come before anything is
    // shown. The type must then be set before ReadAttempts, as both DailyCounter and ShowAttempts
    // branch on it.
    SetDefaults(look, reward);
    type = ContainerType::Rewarded;
    isFirstAttemptFree = isFirstFree;
    rewardedVisuals->SetActive(true);
    notification->SetActive(true);
    // Sets the slider's maximum before ReadAttempts sets its value.
    DivideAttemptsBar();
    ReadAttempts();
}

void ShopItemContainer::SetCurrencySpender(const Look& look, const ContainerReward& reward, CurrencyAmount price) {
    SetDefaults(look, reward);
    type = ContainerType::CurrencySpender;
    cost = price;
    // The price is shown before the attempts are read, because ShowAttempts hides it again when a
    // sale is sold out.
    ShowCost();
    ReadAttempts();
}

void ShopItemContainer::SetUpContainsButton(ChestContents contents) const {
    if (!containsButton) return;
    containsButton->node().SetActive(true);
    // A tile may be filled more than once, and without this each press would also open the earlier
    // contents.
    containsButton->onClick.Clear();
    containsButton->onClick.Subscribe([contents = std::move(contents)] { Gui().ChestContainsPopUp(contents); });
}

void ShopItemContainer::ButtonOnClick() {
    AnimateClick();
    if (type == ContainerType::None) return;
    // The counter may have moved since it was last shown, so the decisions below need a fresh
    // number.
    ReadAttempts();
    if (state == ContainerState::Refreshing) return Explain(RefreshText());
    if (type == ContainerType::CurrencySpender && !RootManager::currencyManager->CanAfford(cost.type, cost.amount)) {
        if (cost.type == CurrencyType::Gold) Explain("Not enough gold.");
        return;
    }
    // Offers without a counter hold -1 here, not 0, and so pass.
    if (attemptsLeft == 0) return Explain("You've reached the max number of attempts today.");
    type == ContainerType::Rewarded ? RewardedOnClick() : CurrencySpenderOnClick();
}

void ShopItemContainer::Explain(std::string_view text) const {
    Gui().BubbleNotification(text, node(), {}, true);
}

void ShopItemContainer::RewardedOnClick() {
    if (IsNextAttemptFree()) {
        // Cleared before ConsumeAttempt, which redraws the icon according to IsNextAttemptFree. A
        // free attempt starts no rest, unlike a video.
        isFirstAttemptFree = false;
        ConsumeAttempt();
        return Reward();
    }
    const auto onVideo = [this](bool isCompleted) {
        if (!isCompleted) return;
        // The attempt is booked before the reward is granted, since crediting may refill this tile
        // and DailyCounter would then answer for another reward. A video that was broken off costs
        // no attempt.
        ConsumeAttempt();
        StartRefreshing(rewardedRefreshDuration);
        Reward();
    };
    RootManager::adManager->ShowRewardedVideo(onVideo, "Free_" + EnumName(containerReward.containerRewardType));
}

void ShopItemContainer::CurrencySpenderOnClick() {
    // The balance and the stock have been checked by ButtonOnClick, so this must not be called by
    // another path without those checks.
    RootManager::currencyManager->ConsumeCurrency(cost.type, cost.amount);
    ConsumeAttempt();
    Reward();
}

bool ShopItemContainer::IsNextAttemptFree() const {
    // The flag alone is not enough, because SetRewarded sets it again whenever the tile is filled.
    // The full counter shows that no attempt has been used yet.
    return isFirstAttemptFree && attemptsLeft == BestAdManager::MAX_DAILY_RV_COUNT;
}

std::optional<DailyRvType> ShopItemContainer::DailyCounter() const {
    const ContainerRewardType kind = containerReward.containerRewardType;
    // This test comes first because a daily sale is paid for in currency, and the next test would
    // otherwise leave it without a counter and so without limit.
    if (containerReward.isDailySale) {
        return kind == ContainerRewardType::Item ? DailyRvType::SaleItem : DailyRvType::SaleCurrency;
    }
    if (type != ContainerType::Rewarded) return std::nullopt;
    return kind == ContainerRewardType::Chest ? DailyRvType::Chest : GiftCounterOf(containerReward.currencyType);
}

void ShopItemContainer::ReadAttempts() {
    const std::optional<DailyRvType> counter = DailyCounter();
    attemptsLeft = counter ? RootManager::adManager->GetDailyRvLeftAmount(*counter) : unlimited;
    ShowAttempts();
}

void ShopItemContainer::ConsumeAttempt() {
    if (const std::optional<DailyRvType> counter = DailyCounter()) RootManager::adManager->DailyRvUsed(*counter);
    // Read back from the manager instead of being counted down here, so the tile shows what is
    // stored.
    ReadAttempts();
}

void ShopItemContainer::Reward() const {
    // A listener to the balance may fill this tile anew while it is being credited.
    const ContainerReward reward = containerReward;
    switch (reward.containerRewardType) {
        case ContainerRewardType::Item:
            Gui().ShowObtainedPanel({}, {reward.itemReward});
            PlayerPreferences::Instance().AddNewItem(ShopItem::Create(*reward.itemReward));
            break;
        case ContainerRewardType::Chest: Gui().OpenChest(reward.chestReward, true, reward.rewardAmount); break;
        case ContainerRewardType::Currency:
            Gui().ShowObtainedPanel({{reward.currencyType, reward.currencyCount}});
            RootManager::currencyManager->AddCurrency(reward.currencyType, reward.currencyCount,
                                                      AnalyticsHelper::CurrencyTransactionType::RV);
            FlyToHeader(reward.currencyType);
            break;
    }
}

void ShopItemContainer::FlyToHeader(CurrencyType currency) const {
    const auto& counters = Gui().header->currencies;
    const auto counter = std::ranges::find_if(counters, [&](const auto& each) { return each->type == currency; });
    // A currency that the header does not show is credited without the flying icon.
    if (counter == counters.end()) return;
    const Image& goal = *(*counter)->icon;
    Gui().CurrencyEffect(flyingIcon(std::string(goal.GetSprite().Name())), icon->node().Position(),
                         goal.node().Position(), {.isScreenSpaceCamera = true});
}

void ShopItemContainer::StartRefreshing(float duration) {
    Notification(false);
    // An end time is kept and not a countdown. A rest begun at 100 ends at 115, and at 103 the
    // text is given 12 seconds.
    refreshEndTime = Time::Now() + duration;
    state = ContainerState::Refreshing;
    refreshCover->SetActive(true);
}

void ShopItemContainer::HandleRefreshTimer() {
    if (state != ContainerState::Refreshing) return;
    // OnEnable calls this too, so a tile whose rest ran out while it was hidden is released as
    // soon as it is shown.
    if (Time::Now() >= refreshEndTime) return RefreshComplete();
    refreshing->SetText(RefreshText());
}

void ShopItemContainer::RefreshComplete() {
    // The badge comes back only if attempts are left.
    Notification(true);
    refreshCover->SetActive(false);
    state = ContainerState::None;
}

std::string ShopItemContainer::RefreshText() const {
    const int seconds = ToInt(refreshEndTime - Time::Now());
    return fmt::format("Refreshes in:\n<size=35>{}</size>", TolmoExtensions::FormatTimeAsTimer(seconds));
}
