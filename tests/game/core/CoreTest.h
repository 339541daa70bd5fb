/*
 * Gives the core tests one fixture over the launched game: accessors reach the managers through
 * RootManager's static pointers, and helpers read saved data and the texts shown over the player.
 * The accessors dereference those pointers directly, so a test launches the game before it uses
 * them. TextsOverPlayer also needs the player to exist, which WaitForPlayer waits for.
 */
#pragma once

#include "engine/math/Enum.h"
#include "game/combat/Player.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/progress/EventManager.h"
#include "game/core/progress/QuestManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/FloatingText.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"
#include "support/GameTest.h"

/// The real game, with short names for the core services.
class CoreTest : public GameTest {
protected:
    using Source = AnalyticsHelper::CurrencyTransactionType;

    static constexpr int largestInt = std::numeric_limits<int>::max();
    static constexpr double secondsPerDay = 86'400;

    static PlayerPreferences& Save() { return PlayerPreferences::Instance(); }
    static CurrencyManager& Wallet() { return *RootManager::currencyManager; }
    static ContentManager& Content() { return *RootManager::contentManager; }
    static TalentManager& Talents() { return *RootManager::talentManager; }
    static QuestManager& Quests() { return *RootManager::questManager; }
    static EventManager& Events() { return *RootManager::eventManager; }
    static GameplayManager& Gameplay() { return *RootManager::gameplayManager; }
    static GUIManager& Ui() { return *RootManager::uiManager; }

    // The stored value is a string that itself holds JSON, so it is read as text first and parsed
    // afterwards.
    Json SavedJson(std::string_view key) { return Json::parse(Saved<std::string>(key)); }

    static std::vector<std::string> TextsOverPlayer() {
        std::vector<std::string> texts;
        for (const auto& text : Gameplay().player->node().FindAllInChildren<FloatingText>()) {
            texts.push_back(text->label->Text());
        }
        return texts;
    }

    // A failed ASSERT_TRUE returns from this helper only; the calling test carries on after it.
    void WaitForPlayer() {
        ASSERT_TRUE(game.RunUntil(1, [] { return bool(Gameplay().player); }));
    }
};
