#pragma once

#include "engine/scene/Node.h"

class Image;

/// The shared way in which a popup appears and leaves, in real time. It sits on the popup's root.
class PopUpAnimator : public Behaviour {
public:
    /// The backdrop, at the alpha to which it fades in.
    Ref<Image> bg;
    /// The panel.
    Ref<Node> container;

    void AnimateIn();
    /// Ends by destroying the popup, whose controls answer no more taps meanwhile. Does nothing without a backdrop and
    /// a panel.
    void AnimateOut();

private:
    void OnFirstFrame() override;

    Routine PopUpPanel();
};
