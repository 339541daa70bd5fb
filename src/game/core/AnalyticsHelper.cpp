/*
 * Gathers balances, progress and equipment into event parameters and hands events to the
 * publisher. Game start and finish events pass through the first-play-through check and are
 * enriched by AddResources and AddGeneralInfo; custom events go out as given. The Add methods
 * write into the parameters they receive and return them, so calls can be nested. Currency
 * transactions named by text are resolved to a placement and forwarded to the overload that
 * reports them.
 */
#include "game/core/AnalyticsHelper.h"

#include "engine/math/Enum.h"
#include "game/core/RootManager.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/publishing/DataManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "platform/Log.h"

namespace {

// Reaching this count is already logged: 31 parameters pass, 32 do not.
constexpr std::size_t tooManyParameters = 32;

bool IsFirstPlayThrough() {
    return RootManager::levelManager->currentDifficulty <= 1;
}

}  // namespace

void AnalyticsHelper::OnGameStarted(std::string_view level, EventParameters parameters) {
    if (!IsFirstPlayThrough()) return;
    // The parameters came by value, so the additions don't reach the caller's own set.
    Service<Publisher>().TrackGameStarted(level, AddGeneralInfo(AddResources(parameters)));
}

void AnalyticsHelper::OnGameFinished(bool win, int score, std::optional<EventParameters> parameters) {
    if (!IsFirstPlayThrough()) return;
    const bool isChapterEnd = parameters.has_value();
    // Once a wave has ended the index has moved on to the next; a run lost in a wave names the wave it was lost in.
    const bool hasIndexMovedOn = !isChapterEnd && !RootManager::gameplayManager->isWaveActive;
    // With the event level at 12, a wave that has just ended reports 11, a loss during the wave
    // 12, and a chapter end 12.
    const int level = RootManager::levelManager->GetEventLevelOfCurrentLevel() - (hasIndexMovedOn ? 1 : 0);

    EventParameters all = std::move(parameters).value_or(EventParameters());
    all["Chapter_Finish"] = isChapterEnd;
    // Added last, so these entries replace any of the same name from the caller.
    AddGeneralInfo(AddResources(all));
    // Counted after the additions; the event is still sent.
    if (all.size() >= tooManyParameters) Log::Error("Too much parameters in GameFinished event !");
    Service<Publisher>().TrackGameFinished(win, score, std::to_string(level), all);
}

void AnalyticsHelper::TrackCustomEvent(std::string_view eventName, const EventParameters& eventProperties) {
    Service<Publisher>().TrackCustomEvent(eventName, eventProperties, "custom");
}

void AnalyticsHelper::TrackCurrencyTransaction(int currencyAmount, std::string_view placement,
                                               CurrencyTransactionType currencyTransactionType, ItemKind currencyEnum) {
    const auto known = ParseEnum<PlacementEnum>(placement, LetterCase::Ignored);
    if (!known) Log::Error("string {} doesn't exist in Placement list", placement);
    // An unknown name is logged, yet the transaction still goes out under Default.
    TrackCurrencyTransaction(currencyAmount, known.value_or(PlacementEnum::Default), currencyTransactionType,
                             currencyEnum);
}

void AnalyticsHelper::TrackCurrencyTransaction(int currencyAmount, PlacementEnum placement,
                                               CurrencyTransactionType currencyTransactionType, ItemKind currencyEnum) {
    auto& data = Service<DataManager>();
    const int itemKind = static_cast<int>(currencyEnum);
    // The publisher's reports take kind 2 for the hard currency, whatever the game sends under that number.
    constexpr int kindWithHardBalance = 2;
    Service<Publisher>().TrackCurrencyTransaction({
        .amount = currencyAmount,
        .placement = EnumName(placement),
        .type = EnumName(currencyTransactionType),
        .itemKind = itemKind,
        .balance = itemKind == kindWithHardBalance ? data.Hard() : data.Soft(),
        .level = data.PlayerLevel.ToString(),
    });
}

EventParameters& AnalyticsHelper::AddResources(EventParameters& data) {
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        // None stands for no currency, so it gets no entry.
        if (type != CurrencyType::None) data[EnumName(type)] = RootManager::currencyManager->GetCurrency(type);
    }
    return data;
}

EventParameters& AnalyticsHelper::AddGeneralInfo(EventParameters& parameters) {
    const auto& save = PlayerPreferences::Instance();
    parameters["Talent_Level"] = save.playerData.talentLevel;
    parameters["Current_Chapter"] = save.chapterProgress.chapter;
    // Counts the chapters that have a saved status.
    parameters["Unlocked_Chapters"] = static_cast<int>(save.playerData.chapterStatuses.size());
    return parameters;
}

EventParameters& AnalyticsHelper::AddEquipment(EventParameters& data) {
    for (const ItemType type : EnumValues<ItemType>()) {
        const ShopItemPtr item = PlayerPreferences::Instance().GetEquippedItemFor(type);
        // An empty slot is sent as "None", so that each item type has its entry.
        data[EnumName(type)] = item ? item->uuid : "None";
    }
    return data;
}
