#pragma once

#include <functional>
#include <string>

#include "game/ui/catalogue/ItemLooks.h"

enum class ConfirmationPopupType { SingleButton, DoubleButton };

/// A question for the player. Either action may be empty; closing the popup without answering runs neither.
struct Confirmation {
    std::string title;
    std::string message;
    ConfirmationPopupType type = ConfirmationPopupType::DoubleButton;
    std::string confirmText = "Yes";
    std::string cancelText = "No";
    /// The colours of the two answers. Where to confirm ends something that a player may regret, it is the red one.
    ButtonAppearances confirmLook = ButtonAppearances::Green;
    ButtonAppearances cancelLook = ButtonAppearances::Red;
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
    /// A tap on the backdrop does nothing.
    bool cantCloseWithoutButton = false;
};
