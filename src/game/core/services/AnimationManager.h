#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/services/CallTag.h"

/// The scheduler behind `CallAfter`, `StopCall` and `IsCallActive`. A manager.
///
/// Calls that are due in one frame run in the order they were scheduled. A tag is active from its latest scheduling
/// until it is cancelled or any call under it has come due, and a call whose tag is not active is dropped. So of two
/// calls under one tag only the first that is due runs, and a call cannot schedule its own tag again.
class AnimationManager : public Behaviour {
public:
    /// An owner that is empty or already gone counts as none.
    void CallAfterByExtension(std::function<void()> action, float duration, CallTag tag, bool isTimeScaleDependent,
                              Ref<Object> owner);
    void StopCallByExtension(CallTag tag);
    bool IsCallActiveByExtension(CallTag tag) const;

private:
    struct TolmoAnimation {
        std::function<void()> action;
        float duration = 0;
        float timer = 0;
        CallTag tag;
        bool isTimeScaleDependent = true;
        bool isThereOwner = false;
        Ref<Object> owner;
    };

    void OnCreate() override;
    void OnFrame() override;

    void ApplyCancellations();
    /// Times one call and runs it when it is due. True when it is over.
    bool Advance(TolmoAnimation& call);
    void Release(CallTag tag);

    std::vector<TolmoAnimation> activeAnimations;
    std::vector<TolmoAnimation> newAnimations;
    std::vector<CallTag> deletionTags;
    /// The active tags, sorted.
    std::vector<CallTag> animationByKey;
};
