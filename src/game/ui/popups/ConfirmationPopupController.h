#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/popups/Confirmation.h"

/// Asks one question and removes itself. Opened by `GUIManager::ConfirmationPopUp`.
class ConfirmationPopupController : public Behaviour {
public:
    Ref<Button> bgTrigger, confirmButton, cancelButton, closeButton;
    Ref<Label> windowTitle, windowMessage, confirmButtonText, cancelButtonText;
    Ref<Node> dialogueBox;

    void SetConfirmationPopUp(Confirmation question);

    void ConfirmButtonOnClick();
    void CancelButtonOnClick();
    /// Runs neither action: to cancel may spend energy or discard a run.
    void Dismiss();

private:
    void Close(const std::function<void()>& action, float clickPitch);

    std::function<void()> actionOnConfirmation;
    std::function<void()> actionOnCancel;
};
