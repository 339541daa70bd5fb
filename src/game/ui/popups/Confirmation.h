#pragma once

#include <functional>
#include <string>

enum class ConfirmationPopupType { SingleButton, DoubleButton };

/// A question for the player. Either action may be empty; closing the popup without answering runs neither.
struct Confirmation {
    std::string title;
    std::string message;
    ConfirmationPopupType type = ConfirmationPopupType::DoubleButton;
    std::string confirmText = "Yes";
    std::string cancelText = "No";
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
    /// A tap on the backdrop does nothing.
    bool cantCloseWithoutButton = false;
};
