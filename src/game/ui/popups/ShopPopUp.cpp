/*
 * Runs a popup's life as two routines: Appear fades in the backdrop, shows and fills the panel,
 * then enables the buttons; Vanish shrinks and fades it all, calls OnClosed and destroys the node.
 * Close switches from one to the other, once. The pace given by the derived class sets the delays
 * and the clock.
 */
#include "game/ui/popups/ShopPopUp.h"

#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "game/core/RootManager.h"
#include "game/core/publishing/BestAdManager.h"
#include "publisher/Publisher.h"

namespace {

constexpr float entrySeconds = 0.35f;
constexpr float closeButtonEntryScale = 0.8f;
constexpr float shrinkSeconds = 0.2f;
constexpr float fadeOutSeconds = 0.5f;
constexpr float closingSeconds = 0.4f;

}  // namespace

void ShopPopUp::OnCreate() {
    // Tweens must follow the same clock as Pause, or they would stand still in a paused run.
    if (pace.isRealTime) node().Add<UnscaledTweens>();
    for (const Ref<Button>& button : {closeButton, backgroundButton}) {
        if (button) button->onClick.Subscribe(*this, &ShopPopUp::Close);
    }
    SetButtonsInteractable(false);
    content->node().SetActive(false);
    closeButton->node().SetActive(pace.closeButtonEntry == CloseButtonEntry::WithPanel);
}

Routine ShopPopUp::Appear() {
    // The current alpha is read as the target before the fade sets it to 0.
    tween::Fade(bg, bg->Alpha(), entrySeconds).From(0);
    co_await Pause(pace.panelDelay);

    content->node().SetActive(true);
    tween::Scale(content->node(), 1, entrySeconds).From(pace.panelEntryScale).Eased(Ease::OutBack);
    Fill();
    if (pace.buttonsDelay > 0) co_await Pause(pace.buttonsDelay);

    SetButtonsInteractable(true);
    closeButton->node().SetActive(true);
    if (pace.closeButtonEntry == CloseButtonEntry::LateAndGrowing) {
        tween::Scale(closeButton->node(), 1, entrySeconds).From(closeButtonEntryScale).Eased(Ease::OutBack);
    }
}

void ShopPopUp::Close() {
    if (std::exchange(isClosing, true)) return;
    // A routine still waiting would otherwise turn the buttons on again during the closing.
    appearing.Stop();
    SetButtonsInteractable(false);
    content->isInteractable = false;
    Start(Vanish());
}

Routine ShopPopUp::Vanish() {
    for (Node* part : {&content->node(), &closeButton->node()}) {
        // The entry may still be scaling the part up, against the shrinking.
        tween::Kill(part);
        tween::Scale(part, 0, shrinkSeconds * pace.closingFactor).Eased(Ease::InBack);
    }
    tween::Fade(bg, 0, fadeOutSeconds * pace.closingFactor);
    // At factor 1 the parts are gone after 0.2 s and the popup after 0.4 s, shortly before the 0.5
    // s fade would end; a factor of 0.5 halves all three.
    co_await Pause(closingSeconds * pace.closingFactor);
    OnClosed();
    Destroy(node());
}

void ShopPopUp::SetButtonsInteractable(bool isInteractable) const {
    for (const Ref<Button>& button : {closeButton, backgroundButton, rewardedButton}) {
        if (button) button->SetInteractable(isInteractable);
    }
}

void ShopPopUp::OfferVideo(std::string_view placement, std::function<void()> grant) {
    Service<Publisher>().ReportRewardedButtonShown(placement);
    const auto onVideo = [this, grant = std::move(grant)](bool isCompleted) {
        if (isCompleted) grant();
        // Closes after an unfinished video too, only without the reward.
        Close();
    };
    rewardedButton->onClick.Subscribe(*this, [onVideo, placement = std::string(placement)] {
        RootManager::adManager->ShowRewardedVideo(onVideo, placement);
    });
}
