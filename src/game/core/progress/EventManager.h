#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/core/AnalyticsHelper.h"
#include "game/core/economy/CurrencyType.h"

/// A member's name is part of its counter's saved key.
enum class TolmoEventType {
    Currency,
    WeaponLevelUp,
    WeaponRankUp,
    CraftPerformed,
    AutoCraftPerformed,
    WeaponSalvage,
    MissionCompleted,
    BossStarted,
    BossKilled,
    ChestUnlocked,
};

/// Keeps lifetime counters of what the player did and gained, and reports a run's milestones to analytics. One of the
/// managers.
class EventManager : public Behaviour {
public:
    void EventPerformed(TolmoEventType eventType);
    void CurrencyEventPerformed(CurrencyType currencyType, int count);
    int GetValueFor(TolmoEventType eventType) const;
    int GetValueFor(CurrencyType currencyType) const;

    static void TrackTransaction(CurrencyType currencyType, int count, AnalyticsHelper::CurrencyTransactionType source);
    /// A custom event with that parameter and the current chapter.
    void FireEvent(const std::string& eventName, const std::string& paramName, int value) const;

    // These report only a chapter's first play-through.
    void OnWaveStart() const;
    void OnWaveEnd() const;
    void ChapterCompleted() const;

private:
    void OnCreate() override;
};
