#pragma once

#include "drive/Aiming.h"
#include "drive/Fingers.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/ui/popups/ConfirmationPopupController.h"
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

    /// Whether the open question draws its confirming and its cancelling answer in these looks.
    static ::testing::AssertionResult AnswersLook(ButtonAppearances confirm, ButtonAppearances cancel) {
        const auto* question = FindInScene<ConfirmationPopupController>();
        if (!question) return ::testing::AssertionFailure() << "no question is open";
        const auto drawnAs = [](const Ref<Button>& answer, ButtonAppearances look) {
            return answer->node().Get<Image>().GetSprite() == Gui().GetButtonSpriteFor(look);
        };
        if (!drawnAs(question->confirmButton, confirm)) return ::testing::AssertionFailure() << "the confirming answer";
        if (!drawnAs(question->cancelButton, cancel)) return ::testing::AssertionFailure() << "the cancelling answer";
        return ::testing::AssertionSuccess();
    }

    /// Builds something on the overlay, as a template would.
    static Node& Show(Template::Builder build) { return *Gui().Open(Template("Sample", std::move(build))); }

    Fingers fingers{game};
};
