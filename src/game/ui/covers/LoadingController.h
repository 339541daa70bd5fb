#pragma once

#include <functional>
#include <vector>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Slider.h"

/// A cover with a quick progress bar, behind which a screen can change its content. `GUIManager` owns it and keeps it
/// hidden while it is idle.
class LoadingController : public Behaviour {
public:
    using Action = std::function<void()>;

    /// The cover and all that is on it.
    Ref<CanvasGroup> bg;
    Ref<Slider> slider;
    bool isLoading = false;

    /// `doOnStart` runs once the cover is opaque, and `doWhenComplete` once the bar is full. Either may be empty.
    void Loading(Action doWhenComplete, Action doOnStart);

private:
    void LoadingActionPlay(Action action);
    void LoadingFadeOut(const Action& action);
};
