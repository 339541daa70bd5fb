#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Behaviour.h"

/// The shop's gifts that a video pays for. The names are part of saved keys.
enum class DailyRvType { Chest, Gold, PremiumCurrency, Energy, WeaponEssence, SaleItem, SaleCurrency };

/// The game's side of advertising: rewarded videos ("Rv"), the pacing of interstitials ("Fs"), the play time that
/// shields new players from those, and the day's gifts and sale. One of the managers.
class BestAdManager : public Behaviour {
public:
    static constexpr int MAX_DAILY_RV_COUNT = 5;
    /// A `ShopItem` record.
    static constexpr std::string_view saleItemKey = "dailyRvGift_saleItemJson";
    /// A `CurrencyType`'s number, a comma and the amount.
    static constexpr std::string_view saleCurrencyKey = "dailyRvGift_saleCurrencyString";

    /// No video is shown: `onComplete(true)` runs before this returns.
    void ShowRewardedVideo(const std::function<void(bool)>& onComplete, std::string_view rewardedType);
    /// Holds interstitials back for a while.
    void InGameChapterEndRvWatched();

    bool CanShowFs();
    /// Counts a wave that was won or lost, and shows an interstitial when one is due.
    void IncrementWaveCompletionFsStatus(bool isFail);
    void ShowInfiniteWaveFs();
    /// Counts the wave, too.
    bool CanShowDoubleResourcesAfterWaveCompletion();

    /// Whole minutes of game time that are not in the saved total yet.
    int GetCurrentPlaytime() const;
    /// Whole minutes since the first launch; where that date is not known, the minutes played.
    int GetTotalPlaytime();

    int GetDailyRvLeftAmount(DailyRvType dailyRvType) const;
    void DailyRvUsed(DailyRvType dailyRvType);
    /// Once for each UTC day. A day that begins while the game runs counts from the next launch.
    void ResetDailyRvGiftsIfCan();
    void SetDailySaleItems();

private:
    void OnCreate() override;
    void OnFirstFrame() override { ResetDailyRvGiftsIfCan(); }
    void OnQuit() override;

    /// Returns the saved total.
    int BankPlaytime();

    float playStartTime = 0;
    int nextFsWaveCounter = 0;
    int nextDoubleResourcesWaveCounter = 0;
    bool canShowFs = true;
};
