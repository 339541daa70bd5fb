#pragma once

#include "drive/Aiming.h"
#include "drive/Fingers.h"
#include "game/core/economy/CurrencyManager.h"
#include "support/RunTest.h"

/// The real game, used through its screen.
class InterfaceTest : public RunTest {
protected:
    /// As a player who has played before, with the cover gone.
    void LaunchIntoMenu() {
        Put(PlayerPreferences::IS_FIRST_GAME, 1);
        Launch();
        RunSeconds(1);
        ASSERT_EQ(Gameplay().gameState, GameState::MainMenu);
    }

    void Tap(std::string_view text) { fingers.Tap(TapPointOfText(text)); }
    void TapNode(std::string_view name) { fingers.Tap(TapPointOfNode(name)); }

    static int Balance(CurrencyType type) { return RootManager::currencyManager->GetCurrency(type); }
    static void SetBalance(CurrencyType type, int balance) {
        CurrencyManager& wallet = *RootManager::currencyManager;
        wallet.ConsumeCurrency(type, Balance(type));
        wallet.AddCurrency(type, balance, AnalyticsHelper::CurrencyTransactionType::Gameplay);
    }

    /// Builds something on the overlay, as a template would.
    static Node& Show(Template::Builder build) { return *Gui().Open(Template("Sample", std::move(build))); }

    Fingers fingers{game};
};
