/*
 * Checks when the ad manager shows interstitials, offers and daily gifts. Several clocks decide
 * this and the tests move them apart: the UTC clock for a player's age and for new days, the
 * running time for the publisher's delay, and the scaled game time for the pause after a video and
 * for minutes played. Counters of waves and gifts live in the manager or the save, so the order of
 * calls and restarts matters.
 */
#include "content/core/Banners.h"
#include "engine/prefs/Record.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/items/ShopItem.h"
#include "game/core/progress/QuestManager.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/core/publishing/ShortAdController.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public GameTest {
protected:
    static constexpr int minute = 60;
    static constexpr int day = 24 * 60 * minute;

    /// Past the new player's protection and the publisher's delay.
    void LaunchAsVeteran() {
        // The shift passes the ten minutes in which a new player sees no interstitials, and the
        // seconds pass the delay that the publisher starts at each launch.
        Launch();
        game.clock.ShiftUtc(11 * minute);
        RunSeconds(31);
    }

    std::vector<std::string> Interstitials() const {
        std::vector<std::string> placements;
        for (const Json& report : Reports("interstitial")) placements.push_back(report["placement"]);
        return placements;
    }

    std::vector<int> GiftsLeft() const {
        std::vector<int> counts;
        // The counts come in the order of the enum, which the expected lists below rely on.
        for (const DailyRvType type : EnumValues<DailyRvType>()) counts.push_back(ads->GetDailyRvLeftAmount(type));
        return counts;
    }

    // Refers to the static handle itself and not to a copy, so after a Restart it leads to the new
    // manager.
    const Ref<BestAdManager>& ads = RootManager::adManager;
};

TEST_F(Ads, ARewardedVideoSucceedsAtOnceAndCountsForTheMissions) {
    Launch();
    const auto missions = [] { return ToJson(*RootManager::questManager->questData); };
    const std::string before = missions();
    std::vector<bool> results;
    ads->ShowRewardedVideo([&](bool isWatched) { results.push_back(isWatched); }, "Revive");
    // Nothing runs between the call and this check, so the callback must have been called once,
    // before ShowRewardedVideo returned.
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_NE(missions(), before);
}

TEST_F(Ads, WavesAreNotEvenCountedInTheFirstTenMinutes) {
    Launch();
    RunSeconds(31);
    // Gets the publisher's delay out of the way but stays within the protection, so only the
    // protection can hold the ads back.
    game.clock.ShiftUtc(10 * minute);
    for (int wave = 0; wave < 3; ++wave) ads->IncrementWaveCompletionFsStatus(false);
    ads->ShowInfiniteWaveFs();

    game.clock.ShiftUtc(minute);
    // Had the three earlier wins counted, the first win here would be the fourth and bring a
    // Wave_Completed before the Wave_Failed.
    for (const bool isFail : {false, true, true, false, false}) ads->IncrementWaveCompletionFsStatus(isFail);
    EXPECT_THAT(Interstitials(), ElementsAre("Wave_Failed", "Wave_Completed"));
}

TEST_F(Ads, ATurnThatFallsInThePublishersDelayIsUsedUp) {
    Launch();
    // A day later the player is no longer new, but the relaunch starts the publisher's delay
    // again.
    Restart(day);
    ads->IncrementWaveCompletionFsStatus(false);
    // Every second win is due for an ad. This one falls in the delay and is lost, not postponed:
    // the third win shows nothing and the fourth does.
    ads->IncrementWaveCompletionFsStatus(false);
    RunSeconds(31);
    ads->IncrementWaveCompletionFsStatus(false);
    EXPECT_THAT(Interstitials(), IsEmpty());
    ads->IncrementWaveCompletionFsStatus(false);
    EXPECT_THAT(Interstitials(), ElementsAre("Wave_Completed"));
}

TEST_F(Ads, AVideoBuysTwentySecondsOfGameTimeEvenInTheInfiniteWave) {
    Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true}})");
    LaunchAsVeteran();
    ads->InGameChapterEndRvWatched();
    RunSeconds(19.5);
    // Stops the game time at 19.5 seconds while 5 more real ones pass. The win that follows still
    // shows nothing, so the twenty seconds are not counted in real time.
    Time::SetScale(0);
    RunSeconds(5);
    ads->IncrementWaveCompletionFsStatus(false);
    Time::SetScale(1);
    RunSeconds(1);
    ads->IncrementWaveCompletionFsStatus(true);
    EXPECT_THAT(Interstitials(), ElementsAre("Wave_Failed"));
}

TEST_F(Ads, DoubleResourcesAreOfferedEveryThirdWaveFromChapterTwo) {
    Configure(R"({"AdConfig": {"doubleResourceWaveInterval": 3}})");
    Launch();
    std::string offers;
    for (const int chapter : {1, 1, 1, 1, 2, 2, 2, 2, 2, 2}) {
        RootManager::levelManager->currentChapter = chapter;
        // Asking also counts the wave, so equal calls give different answers. The four waves of
        // chapter 1 do not count: otherwise the second wave of chapter 2, the sixth in all, would
        // already bring an offer.
        offers += ads->CanShowDoubleResourcesAfterWaveCompletion() ? 'x' : '.';
    }
    EXPECT_EQ(offers, "......x..x");
}

TEST_F(Ads, WithoutAFirstLaunchDateTheMinutesPlayedAreCountedAndSavedOnQuit) {
    // An empty record has no date of a first launch, so the manager must fall back on the minutes
    // it counts itself.
    files::Write(game.settings.dataFolder / LocalPublisher::launchesFile, "{}");
    Put("totalPlaytimeAmount", 3);
    Launch();
    game.clock.ShiftUtc(day);
    // At this scale one second of running is a minute of play: 75.5 seconds add 75 whole minutes
    // to the 3 saved ones. The day added to the clock does not count.
    Time::SetScale(minute);
    RunSeconds(75.5);
    EXPECT_EQ(ads->GetTotalPlaytime(), 78);
    // Asked twice, because reading the total must not add the minutes again.
    EXPECT_EQ(ads->GetTotalPlaytime(), 78);

    RunSeconds(2.1);
    game.Quit();
    EXPECT_EQ(Saved<int>("totalPlaytimeAmount"), 80);
}

TEST_F(Ads, GiftsRunOutAndComeBackWithTheFirstLaunchOfANewDay) {
    Launch();
    const auto sale = Saved<std::string>(BestAdManager::saleItemKey);
    // One more than the five there are, so the count must stop at 0 and not go below.
    for (int i = 0; i < 6; ++i) ads->DailyRvUsed(DailyRvType::Gold);
    ads->DailyRvUsed(DailyRvType::SaleItem);
    // The launch after 11 hours is still on the same day; midnight passes only in the next two
    // hours, while the game runs. The gifts must stay used up until another launch.
    Restart(11 * 60 * minute);
    game.clock.ShiftUtc(2 * 60 * minute);
    RunSeconds(1);
    EXPECT_THAT(GiftsLeft(), ElementsAre(5, 0, 5, 5, 5, 0, 1));
    EXPECT_EQ(Saved<int>("dailyRvGift_Gold"), 0);
    EXPECT_EQ(Saved<std::string>(BestAdManager::saleItemKey), sale);

    Restart();
    EXPECT_THAT(GiftsLeft(), ElementsAre(5, 5, 5, 5, 5, 1, 1));
    EXPECT_EQ(Saved<int>("dailyRvGiftResetDay"), 2);
    EXPECT_NE(Saved<std::string>(BestAdManager::saleItemKey), sale);
}

TEST_F(Ads, TheDailySaleKeepsItsOdds) {
    Launch();
    constexpr int days = 2000;
    std::map<std::string, double> share;
    for (int i = 0; i < days; ++i) {
        ads->SetDailySaleItems();
        const ShopItem item = LoadRecord<ShopItem>(BestAdManager::saleItemKey).value();
        // The sale picks a piece by its uid, and the stored item type must agree with that piece.
        ASSERT_EQ(RootManager::uiManager->GetArmorPresentableFrom(item.uid)->ItemType(), item.itemType);
        // Qualities and prices share one map, and the shares of each group add up to 1.
        share[EnumName(item.quality)] += 1.0 / days;
        share[Saved<std::string>(BestAdManager::saleCurrencyKey)] += 1.0 / days;
    }
    // The margins are a little over three standard deviations for 2000 draws: for 0.04 one
    // deviation is about 0.0044. Fewer days would need wider ones.
    EXPECT_NEAR(share["Legendary"], 0.04, 0.015);
    EXPECT_NEAR(share["Epic"], 0.36, 0.035);
    EXPECT_NEAR(share["Rare"], 0.6, 0.035);
    EXPECT_NEAR(share["2,100"], 0.4, 0.035);
    EXPECT_NEAR(share["4,20"], 0.6, 0.035);
}

TEST_F(Ads, TheBannerCountsDownOnceAndThenTheInterstitialFollows) {
    LaunchAsVeteran();
    Node& canvas = Canvas::AddTo(CreateNode("Canvas")).node();
    auto& banner = Instantiate<ShortAdController>(Template("ShortAd", BuildShortAdBanner), {.parent = &canvas});
    banner.ShowAdInc(5);
    EXPECT_EQ(banner.text->Text(), "A very short ad in 5...");
    for (int left = 4; left > 0; --left) {
        RunSeconds(1);
        // The infinite wave may ask again while the banner counts; the 9 must not restart the
        // countdown.
        banner.ShowAdInc(9);
        EXPECT_EQ(banner.text->Text(), fmt::format("A very short ad in {}...", left));
    }
    EXPECT_NEAR(banner.rect->AnchoredPosition().x, -32.5f, 0.01f);
    EXPECT_THAT(Interstitials(), IsEmpty());

    // The interstitial comes when the last second is over and not with the banner, which goes away
    // a moment later.
    RunSeconds(1.1);
    EXPECT_THAT(Interstitials(), ElementsAre("Infinite_Wave_Mid_Game"));
    RunSeconds(1);
    EXPECT_FALSE(banner.node().IsActive());
}
