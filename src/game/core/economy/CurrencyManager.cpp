/*
 * Reads and changes the balances in place in the saved records, then tells the rest of the game.
 * Gains and spending both go through `ChangeBalance`, which clamps and saves, and end in
 * `Announce`, so listeners find the new balance already stored. A pickup enters at
 * `GainCurrencyInGame`, which applies the run's bonuses and updates its counters before it joins
 * the common path of `AddCurrency`. The chapter resource belongs to a run or chapter rather than
 * to the player, so it has its own place, its own save call and none of the lifetime bookkeeping.
 */
#include "game/core/economy/CurrencyManager.h"

#include "game/core/RemoteConfigsLoader.h"
#include "game/core/RootManager.h"
#include "game/core/economy/Saturating.h"
#include "game/core/progress/EventManager.h"
#include "game/core/progress/QuestManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/core/services/AudioManager.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

using enum CurrencyType;
using Source = AnalyticsHelper::CurrencyTransactionType;

constexpr float piggyBankShare = 0.7f;

/// Once a win has saved the next chapter's progress, the won run's world stays until it is left, with what it
/// gathered: that is kept with its result.
int& ChapterResourceInPlay() {
    const Ref<GameplayManager>& run = RootManager::gameplayManager;
    if (run && run->runResult) return run->runResult->resource;
    return PlayerPreferences::Instance().chapterProgress.resource;
}

/// Null for what is no currency.
int* BalanceOf(CurrencyType type) {
    auto& save = PlayerPreferences::Instance();
    switch (type) {
        case Gold: return &save.playerData.currencyGold;
        case Premium: return &save.playerData.currencyPremium;
        case Energy: return &save.playerData.currencyEnergy;
        case WeaponEssence: return &save.playerData.currencyWeaponEssence;
        case ChapterResource: return &ChapterResourceInPlay();
        default: return nullptr;
    }
}

void ChangeBalance(CurrencyType type, double change) {
    // The sum is made in double, where two integers cannot overflow, and clamped afterwards: 30
    // with a change of -50 becomes 0. A type without a balance is skipped here.
    if (int* balance = BalanceOf(type)) *balance = AddToAmount(*balance, change);
    auto& save = PlayerPreferences::Instance();
    type == ChapterResource ? save.SaveChapterProgress() : save.SavePlayerData();
}

/// The badges tell what is affordable; working that out is left until the wave is over.
void RefreshBadgesFor(CurrencyType type) {
    const bool buysUpgrades = type == Gold || type == Premium || type == WeaponEssence;
    if (buysUpgrades && !RootManager::gameplayManager->isWaveActive) RootManager::uiManager->UpdateFooterBadges();
}

// Takes both amounts because they feed different things: `credited`, with the bonuses, goes to the
// wave's counter and the piggy bank, while `count` alone gives experience, so income bonuses do
// not speed up levelling.
void CountResourcePickup(GameplayManager& run, int count, int credited) {
    run.numResourcesCollectedInWave = AddToAmount(run.numResourcesCollectedInWave, credited);
    if (RemoteConfigsLoader::GameplayConfig().isPiggyBankActive) {
        // The share is counted on top and not taken from the balance: 15 credited adds 10 here,
        // and the balance still gets all 15.
        const int share = ToInt(static_cast<float>(credited) * piggyBankShare);
        run.numResourcesCollectedForPiggyBank = AddToAmount(run.numResourcesCollectedForPiggyBank, share);
        RootManager::uiManager->UpdatePiggyBankStatus();
    }
    if (GameplayManager::isInfiniteWaveActive()) run.GainExp(count);
}

// Energy has no counter in a run and falls through to the default.
void CountPickup(GameplayManager& run, CurrencyType type, int count, int credited) {
    switch (type) {
        case Gold: run.collectedCoins = AddToAmount(run.collectedCoins, credited); break;
        case Premium: run.collectedPremiumCoins = AddToAmount(run.collectedPremiumCoins, credited); break;
        case WeaponEssence: run.collectedWeaponEssence = AddToAmount(run.collectedWeaponEssence, credited); break;
        case ChapterResource: CountResourcePickup(run, count, credited); break;
        default: break;
    }
}

}  // namespace

void CurrencyManager::OnCreate() {
    RootManager::currencyManager = this;
}

// What is no currency counts as 0, so `CanAfford` refuses any positive price in it.
int CurrencyManager::GetCurrency(CurrencyType type) const {
    const int* balance = BalanceOf(type);
    return balance ? *balance : 0;
}

// The pointer leads into `Currencies`, so it holds only until that list is changed.
const CurrencyManager::Currency* CurrencyManager::GetCurrencyData(CurrencyType type) const {
    const auto found = std::ranges::find(Currencies, type, &Currency::currencyType);
    return found == Currencies.end() ? nullptr : &*found;
}

void CurrencyManager::AddCurrency(CurrencyType type, int count, Source source, bool playSfx) {
    // Comes before everything below, since the badges, the event and the header work from the new
    // balance.
    ChangeBalance(type, count);
    if (type != ChapterResource) {
        // Pickups are too many to report singly; `EventManager::ChapterCompleted` sends totals
        // under the `Gameplay` source instead.
        if (source != Source::Gameplay) EventManager::TrackTransaction(type, count, source);
        if (playSfx) RootManager::audioManager->PlaySfx("CollectMoney");
        RefreshBadgesFor(type);
        RootManager::eventManager->CurrencyEventPerformed(type, count);
    }
    Announce(type);
}

void CurrencyManager::ConsumeCurrency(CurrencyType type, int count) {
    // Widened before the sign is turned, because the lowest integer has no positive counterpart.
    // Spending leaves the lifetime counters alone, as they total gains only.
    ChangeBalance(type, -static_cast<double>(count));
    RefreshBadgesFor(type);
    Announce(type);
}

void CurrencyManager::GainCurrencyInGame(CurrencyType type, int count) {
    GameplayManager& run = *RootManager::gameplayManager;
    // A resource that arrives outside play is dropped whole: no text, no counter and no balance
    // change.
    if (type == ChapterResource && run.gameState != GameState::InGame) return;

    // The talent bonus is a fraction on top of 1 and applies to the chapter resource alone. With a
    // bonus of 0.2, an income multiplier of 1.5 and a count of 11, the product is 19.8 and 19 is
    // credited, while the floating text says +11.
    const float fromTalents = type == ChapterResource ? 1 + RootManager::talentManager->resourceGainBonus : 1;
    const int credited = CreditOf(fromTalents * run.IncomeMultiplier() * static_cast<float>(count));
    ShowPickupText(type, count);
    CountPickup(run, type, count, credited);
    // Missions count pickups only while a wave is active; the balance gets them either way.
    if (run.isWaveActive) RootManager::questManager->CurrencyCollected(type, count);
    AddCurrency(type, credited, Source::Gameplay);
    // The first zone is shown once it can be paid for, and so with this pickup in the balance.
    if (type == ChapterResource && GameplayManager::isInfiniteWaveActive()) run.CheckTutorial();
}

void CurrencyManager::ShowPickupText(CurrencyType type, int count) const {
    const Currency* currency = GetCurrencyData(type);
    if (!currency || !currency->showFloatTextOnPickUp) return;
    // Written in place, since pickups come by the dozen.
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "+{} ", count);
    fmt::format_to(std::back_inserter(text), Currency::inlineIconMarkup, currency->currencyTag);
    RootManager::gameplayManager->FloatTextOnPlayer(
        {text.data(), text.size()},
        {.duration = 1, .fontSize = 5, .isRandomOffset = true, .color = currency->currencyColor, .isFrequent = true});
}

void CurrencyManager::Announce(CurrencyType type) const {
    // Handlers run before the header is redrawn, so it also shows what they add or spend in turn.
    OnCurrencyChange.Raise(type);
    RootManager::uiManager->UpdateHeader();
}
