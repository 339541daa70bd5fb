#pragma once

#include <filesystem>

#include "engine/scene/Template.h"
#include "platform/Clock.h"
#include "publisher/Journal.h"
#include "publisher/Publisher.h"

/// The publisher without a network: it hands out the configuration it was given, shows no ads, and writes what it is
/// told to a journal beside the save. Nothing leaves the device.
class LocalPublisher : public Publisher {
public:
    static constexpr std::string_view journalFile = "events.jsonl";
    static constexpr std::string_view launchesFile = "launches.json";

    struct Settings {
        std::filesystem::path dataFolder;
        RemoteConfig config;
        bool isDebuggerEnabled = false;
        /// A canvas of its own that removes itself.
        Template privacyScreen;
    };

    LocalPublisher(const Clock& clock, Settings settings);

    /// Counts this launch and reports that the provider is ready.
    void Init();

    RemoteConfig FetchConfig() const override { return settings.config; }
    int LaunchCount() const override { return launchCount; }
    std::optional<std::int64_t> FirstLaunchUtc() const override { return firstLaunchUtc; }

    float InterstitialDelaySeconds() const override { return interstitialDelaySeconds; }
    void ShowInterstitial(std::string_view placement) override;
    void ReportRewardedButtonShown(std::string_view placement) override;

    void TrackGameStarted(std::string_view level, const EventParameters& parameters) override;
    void TrackGameFinished(bool win, int score, std::string_view level, const EventParameters& parameters) override;
    void TrackCustomEvent(std::string_view name, const EventParameters& properties, std::string_view type) override;
    void TrackCurrencyTransaction(const CurrencyTransaction& transaction) override;
    void AppendToCrashLog(std::string_view line) override;

    void CheckOfflineBeforePlay(std::function<void()> play) override { play(); }
    void ShowRatingPrompt() override;
    void ShowPrivacySettings() override;
    bool IsDebuggerEnabled() const override { return settings.isDebuggerEnabled; }

private:
    static constexpr float interstitialDelaySeconds = 30;
    static constexpr std::size_t journalByteLimit = std::size_t{512} * 1024;

    void ReadLaunches(std::string_view text);
    void Record(std::string_view event, const Json& details);

    const Clock& clock;
    Settings settings;
    Journal journal;
    int launchCount = 1;
    std::optional<std::int64_t> firstLaunchUtc;
};
