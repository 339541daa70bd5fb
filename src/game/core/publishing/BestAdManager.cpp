/*
 * Decides when interstitials may appear and keeps the play time. Each interstitial has to pass
 * `CanShowFs`, which joins the protection of new players with the pause after a chapter-end video;
 * finished waves must also fill a counter. Play time runs from `playStartTime` and is moved into a
 * saved total by `BankPlaytime`. Rewarded videos are granted at once and count towards the
 * missions.
 */
#include "game/core/publishing/BestAdManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/RootManager.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/Saturating.h"
#include "game/core/progress/QuestManager.h"
#include "game/run/LevelManager.h"
#include "publisher/Publisher.h"

namespace {

constexpr std::string_view playtimeKey = "totalPlaytimeAmount";
constexpr float calmSecondsAfterVideo = 20;
constexpr int secondsPerMinute = 60;

}  // namespace

void BestAdManager::OnCreate() {
    RootManager::adManager = this;
    playStartTime = Time::Now();
}

void BestAdManager::OnQuit() {
    Service<Prefs>().SetInt(playtimeKey, BankPlaytime());
}

void BestAdManager::ShowRewardedVideo(const std::function<void(bool)>& onComplete, std::string_view) {
    // The reward is handed out before the mission advances, and an empty callback is allowed.
    if (onComplete) onComplete(true);
    RootManager::questManager->ActionPerformed(QuestType::WatchAd);
}

void BestAdManager::InGameChapterEndRvWatched() {
    canShowFs = false;
    CallAfter(*this, [this] { canShowFs = true; }, calmSecondsAfterVideo);
}

bool BestAdManager::CanShowFs() {
    // The limit itself is still protected: with 30 minutes configured, interstitials begin at 31.
    return GetTotalPlaytime() > RemoteConfigsLoader::AdConfig().fsFirstInstallProtectionMinutes && canShowFs;
}

void BestAdManager::IncrementWaveCompletionFsStatus(bool isFail) {
    // Waves that end while interstitials are barred are not counted.
    if (!CanShowFs()) return;
    // With an interval of 3, the third counted wave is due. The infinite-wave setting makes every
    // counted wave due.
    const bool isDue = ++nextFsWaveCounter >= RemoteConfigsLoader::AdConfig().fsWaveInterval;
    if (!isDue && !RemoteConfigsLoader::GameFlowConfig().isInfiniteWaveActive) return;

    // The count starts over even if the publisher's delay then prevents the interstitial, so the
    // next chance comes a full interval later.
    nextFsWaveCounter = 0;
    auto& publisher = Service<Publisher>();
    if (Time::UnscaledNow() > publisher.InterstitialDelaySeconds()) {
        publisher.ShowInterstitial(isFail ? "Wave_Failed" : "Wave_Completed");
    }
}

void BestAdManager::ShowInfiniteWaveFs() {
    if (CanShowFs()) Service<Publisher>().ShowInterstitial("Infinite_Wave_Mid_Game");
}

bool BestAdManager::CanShowDoubleResourcesAfterWaveCompletion() {
    const int firstChapter = RemoteConfigsLoader::GameplayConfig().doubleResourcesPopUpMinDisplayChapter;
    // Leaves before the counter is raised, so waves in earlier chapters do not bring the offer
    // closer.
    if (RootManager::levelManager->currentChapter < firstChapter) return false;
    if (++nextDoubleResourcesWaveCounter < RemoteConfigsLoader::AdConfig().doubleResourceWaveInterval) return false;
    nextDoubleResourcesWaveCounter = 0;
    return true;
}

int BestAdManager::GetCurrentPlaytime() const {
    return ToInt((Time::Now() - playStartTime) / secondsPerMinute);
}

int BestAdManager::GetTotalPlaytime() {
    const std::optional<std::int64_t> firstLaunch = Service<Publisher>().FirstLaunchUtc();
    // Without a first launch date the saved minutes stand in, and asking for them also banks the
    // current ones.
    if (!firstLaunch) return BankPlaytime();
    const TimeSpan sinceThen = DateTime::UtcNow() - DateTime::FromUnixMicroseconds(*firstLaunch);
    return ToInt(sinceThen.TotalSeconds() / secondsPerMinute);
}

int BestAdManager::BankPlaytime() {
    auto& prefs = Service<Prefs>();
    const int minutes = GetCurrentPlaytime();
    const int total = AddToAmount(prefs.GetInt(playtimeKey), minutes);
    // Under a minute the clock keeps running, so short stretches add up. Once minutes are banked
    // it must restart, or they would be counted again.
    if (minutes > 0) {
        prefs.SetInt(playtimeKey, total);
        playStartTime = Time::Now();
    }
    return total;
}
