#pragma once

#include "engine/tween/LoopingTween.h"

/// Marks the `LoopingTween` on its node as decoration, which `GUIManager` holds on a slow device.
class TweenAttacher : public Behaviour {
private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Ref<LoopingTween> tween;
};
