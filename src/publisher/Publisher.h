#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/Event.h"
#include "publisher/RemoteConfig.h"

using EventParameters = std::map<std::string, std::variant<int, bool, std::string>>;

struct CurrencyTransaction {
    int amount = 0;
    std::string placement;
    std::string type;
    int itemKind = 0;
    int balance = 0;
    std::string level;
};

/// Everything the game asks of its publisher: configuration, ads, analytics, rating and privacy. The application
/// provides it before the first scene; the game reaches it as `Service<Publisher>()`. Every call returns at once, and
/// no failure reaches the game.
class Publisher {
public:
    virtual ~Publisher() = default;

    /// Calls `callback` once, when the provider is ready or has given up: at once if that has happened.
    void SubscribeToInitFinished(const Object& owner, std::function<void()> callback);
    void UnsubscribeFromInitFinished(const Object& owner) { initFinished.Unsubscribe(owner); }
    bool IsInitFinished() const { return isInitFinished; }

    virtual RemoteConfig FetchConfig() const = 0;

    /// 1 during the first launch.
    virtual int LaunchCount() const = 0;
    /// In the units of `Clock::UtcMicroseconds`.
    virtual std::optional<std::int64_t> FirstLaunchUtc() const = 0;

    /// No interstitial is shown before the game has run this long.
    virtual float InterstitialDelaySeconds() const = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;
    virtual void ReportRewardedButtonShown(std::string_view placement) = 0;

    virtual void TrackGameStarted(std::string_view level, const EventParameters& parameters) = 0;
    virtual void TrackGameFinished(bool win, int score, std::string_view level, const EventParameters& parameters) = 0;
    virtual void TrackCustomEvent(std::string_view name, const EventParameters& properties, std::string_view type) = 0;
    virtual void TrackCurrencyTransaction(const CurrencyTransaction& transaction) = 0;
    virtual void AppendToCrashLog(std::string_view line) = 0;

    /// Runs `play` once play may start.
    virtual void CheckOfflineBeforePlay(std::function<void()> play) = 0;
    virtual void ShowRatingPrompt() = 0;
    virtual void ShowPrivacySettings() = 0;
    virtual bool IsDebuggerEnabled() const = 0;

protected:
    void FinishInit();

private:
    Event<> initFinished;
    bool isInitFinished = false;
};
