#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/graphics/Label.h"

/// A banner for the way to the next island: zooms in over the screen, runs an action, zooms out and removes itself.
class UITransition : public Behaviour {
public:
    Ref<Label> headerText, middleText;

    /// An empty text is replaced by the usual one.
    void TransitionStart(Node& canvas, float duration, std::function<void()> callAfter,
                         std::string_view setHeaderText = {}, std::string_view setMiddleText = {});

private:
    /// Only the first zoom-in to end closes the banner, however often it was started.
    void TransitionDone(float transDur, float transDelay);

    bool isCalledOnce = false;
};
