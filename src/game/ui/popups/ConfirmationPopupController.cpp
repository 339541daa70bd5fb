/*
 * Fills a dialogue from a question, keeps its two actions, and runs at most one of them when the
 * player answers. Both answers and the dismissal end in Close, which lets only the first through.
 */
#include "game/ui/popups/ConfirmationPopupController.h"

#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/RootManager.h"
#include "game/core/services/AudioManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/widgets/ClickPitch.h"

namespace {

constexpr float entryScale = 0.75f;
constexpr float entrySeconds = 0.25f;

}  // namespace

void ConfirmationPopupController::SetConfirmationPopUp(Confirmation question) {
    // Unscaled, so that the box still grows in while game time stands still.
    tween::Scale(dialogueBox, 1, entrySeconds).From(entryScale).Eased(Ease::OutSine).Unscaled();
    const bool hasChoice = question.type == ConfirmationPopupType::DoubleButton;
    // A question with a single button loses the close button too, which leaves the confirm button
    // and, unless it is barred, the backdrop.
    closeButton->node().SetActive(hasChoice);
    cancelButton->node().SetActive(hasChoice);
    bgTrigger->SetInteractable(!question.cantCloseWithoutButton);

    windowTitle->SetText(question.title);
    windowMessage->SetText(question.message);
    confirmButtonText->SetText(question.confirmText);
    cancelButtonText->SetText(question.cancelText);
    confirmButton->node().Get<Image>().SetSprite(Gui().GetButtonSpriteFor(question.confirmLook));
    cancelButton->node().Get<Image>().SetSprite(Gui().GetButtonSpriteFor(question.cancelLook));
    actionOnConfirmation = std::move(question.onConfirm);
    actionOnCancel = std::move(question.onCancel);
}

void ConfirmationPopupController::ConfirmButtonOnClick() {
    Close(actionOnConfirmation, click_pitch::confirm);
}

void ConfirmationPopupController::CancelButtonOnClick() {
    Close(actionOnCancel, click_pitch::cancel);
}

void ConfirmationPopupController::Dismiss() {
    Close({}, click_pitch::cancel);
}

void ConfirmationPopupController::Close(const std::function<void()>& action, float clickPitch) {
    // Two fingers may answer in one frame.
    if (node().IsDestroyPending()) return;
    // Marked before the action runs, so that an action which leads back here is stopped by the
    // check above.
    Destroy(node());
    RootManager::audioManager->PlaySfx("Button", clickPitch);
    // Empty after a dismissal, or where the question gave no action for that answer.
    if (action) action();
}
