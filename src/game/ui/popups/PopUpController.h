#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/run/GameState.h"
#include "game/ui/UIState.h"

class CoinPositioner;

/// A titled offer with a price and two buttons. The game is in its level menu for as long as it is open.
class PopUpController : public Behaviour {
public:
    struct Offer {
        std::string upperTitle;
        std::string header;
        std::string infoText;
        int price = 0;
        /// The popup stays open after it.
        std::function<void()> onPositive;
        std::function<void()> onNegative;
        std::string positiveButtonText;
        std::string negativeButtonText;
        std::string positiveButtonSound;
    };

    /// Scales in, and flashes when the offer is taken.
    Ref<Image> panel;
    Ref<Label> upperTitle, header, infoText, priceText, positiveButtonText, negativeButtonText;
    Ref<CoinPositioner> myCoinIcon;
    Ref<Button> positiveButton, negativeButton;

    void UpdatePopUp(const Offer& offer);
    void ClosePopUp();

private:
    void OnFirstFrame() override;

    void Celebrate() const;

    UIState previousUiState = UIState::MainMenu;
    GameState previousGameState = GameState::MainMenu;
    Color defaultBgColor;
    bool isOpen = false;
};
