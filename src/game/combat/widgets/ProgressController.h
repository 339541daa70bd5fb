#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/tween/TweenHandle.h"

class RingRenderer;

/// The ring that runs beside the player while an interaction is being confirmed. It comes with the player and then
/// lives under the world.
class ProgressController : public Behaviour {
public:
    Ref<RingRenderer> ring;
    bool isProgressActive = false;

    /// Runs the arc between two sizes in degrees. Ignored while one is running.
    void StartProgress(float duration, float from, float to, std::function<void()> doWhenAllFinish,
                       std::function<void()> doWhenEveryRepeatFinish = {}, int repeatTimes = 1);
    /// Cancels: `doWhenAllFinish` never runs.
    void EndProgress();

private:
    void OnFirstFrame() override;
    void Hide();

    Tween arcAnimation;
};
