#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Transient.h"
#include "engine/tween/Tween.h"

enum class UIAnimationType { Scale, Position, Fade, Rotate, PunchScale, PunchRotation, PunchPosition };

/// One step of a `UIAnimation`.
struct AnimatedProperties {
    UIAnimationType type = UIAnimationType::Scale;
    /// A scale, a position, an alpha or Euler degrees, as the type says. The end of a punch is its strength.
    tween::Amount start = 0.0f;
    tween::Amount end = 1.0f;
    Ease EaseType = Ease::OutQuad;
    /// The loops of the last step are those of the whole list.
    int LoopCount = 1;
    Loop LoopType = Loop::Restart;
    /// A pause after this step.
    float LoopDelay = 0;
    bool useShortestRotation = false;
    tween::Punching punching;
};

/// Plays a list of steps on its node, one after another, each time the node is shown.
class UIAnimation : public Behaviour {
public:
    float Delay = 0;
    /// Of each step.
    float Duration = 1;
    bool IgnoreTimeScale = false;
    std::vector<AnimatedProperties> Animations;

    Event<> OnStart;
    /// After `Delay` and one `Duration` of game time, whatever the list holds.
    Event<> OnComplete;

    /// Stops where it is.
    void ForceDisable();

private:
    void OnEnable() override;
    void OnDisable() override { ForceDisable(); }

    Routine WaitAndTrigger();
    /// Also puts the node into the step's start state.
    Tween Begin(const AnimatedProperties& step) const;
    Tween BeginFade(const AnimatedProperties& step) const;

    Transient<Tween> sequence;
};
