#pragma once

#include <optional>
#include <string_view>

#include "publisher/Publisher.h"

/// The game's analytics events, enriched with the player's balances and progress and handed to the publisher.
class AnalyticsHelper {
public:
    /// Why a balance changed.
    enum class CurrencyTransactionType {
        Gameplay = 0,
        RV = 1,
        Subscription = 2,
        Plinko = 3,
        Salvage = 4,
        Daily = 5,
        Missions = 6,
        Ignore = 7,
        Sell = 8,
        Chest = 9,
        Other = 10,
    };

    enum class PlacementEnum { Default, Chest, CardUpgrade, WinMenu, Shop, ChestInfoPopup, Victory };

    /// What was gained or spent, by the publisher's numbers.
    enum class ItemKind { SoftCurrency = 0, HardCurrency = 1, Energy = 2, Consumable = 3, WeaponEssence = 7 };

    /// Game events are sent only in the first play-through of a chapter.
    static void OnGameStarted(std::string_view level, EventParameters parameters = {});
    /// With parameters it reports the end of a chapter; without, the end of the wave just played.
    static void OnGameFinished(bool win, int score, std::optional<EventParameters> parameters = std::nullopt);

    static void TrackCustomEvent(std::string_view eventName, const EventParameters& eventProperties);

    static void TrackCurrencyTransaction(int currencyAmount, std::string_view placement,
                                         CurrencyTransactionType currencyTransactionType, ItemKind currencyEnum);
    static void TrackCurrencyTransaction(int currencyAmount, PlacementEnum placement,
                                         CurrencyTransactionType currencyTransactionType, ItemKind currencyEnum);

    static EventParameters& AddResources(EventParameters& data);
    static EventParameters& AddGeneralInfo(EventParameters& parameters);
    static EventParameters& AddEquipment(EventParameters& data);
};
