#pragma once

#include <functional>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

/// The base of the popups that offer a resource or describe an offer: the backdrop fades in, then the panel is filled
/// and springs up, then its buttons answer. Nothing in it answers once it is closing. `GUIManager` makes each, and it
/// destroys itself.
class ShopPopUp : public Behaviour {
public:
    /// The backdrop, at the alpha to which it fades in.
    Ref<Image> bg;
    /// The panel.
    Ref<CanvasGroup> content;
    Ref<Button> closeButton;
    // Either may be absent.
    Ref<Button> backgroundButton, rewardedButton;

    void Close();

protected:
    enum class CloseButtonEntry { WithPanel, Late, LateAndGrowing };

    struct Pace {
        bool isRealTime = false;
        float panelDelay = 0.2f;
        float panelEntryScale = 0.65f;
        float buttonsDelay = 0.125f;
        CloseButtonEntry closeButtonEntry = CloseButtonEntry::LateAndGrowing;
        /// Times the usual length of closing.
        float closingFactor = 1;
    };

    explicit ShopPopUp(const Pace& pace) : pace(pace) {}

    void OnCreate() override;
    void OnFirstFrame() override { appearing = Start(Appear()); }

    /// The panel has just been shown. It may close the popup.
    virtual void Fill() {}
    /// Just before the popup is destroyed.
    virtual void OnClosed() {}

    /// Makes `rewardedButton` show a video, grant its reward if it was completed, and close the popup.
    void OfferVideo(std::string_view placement, std::function<void()> grant);

private:
    Routine Appear();
    Routine Vanish();
    void SetButtonsInteractable(bool isInteractable) const;
    Wait Pause(float seconds) const { return pace.isRealTime ? RealSeconds(seconds) : Seconds(seconds); }

    Pace pace;
    RoutineHandle appearing;
    bool isClosing = false;
};
