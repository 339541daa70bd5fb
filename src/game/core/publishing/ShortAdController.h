#pragma once

#include "engine/scene/Behaviour.h"

class Label;
class UiRect;

/// The banner that counts down to an interstitial in the middle of an infinite wave. Part of the in-run interface,
/// and hidden until it is used.
class ShortAdController : public Behaviour {
public:
    static constexpr float hiddenX = -310;
    static constexpr float shownX = -32.5f;

    Ref<UiRect> rect;
    Ref<Label> text;

    /// Does nothing while the banner is shown.
    void ShowAdInc(int timer);

private:
    static constexpr float slideSeconds = 1;

    void OnCountEnded();
};
