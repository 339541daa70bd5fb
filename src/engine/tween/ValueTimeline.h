#pragma once

#include <memory>

#include "engine/tween/Timeline.h"

namespace tween {

/// A tween that takes one value from a start to an end: on the straight way, unless a subclass knows another. A
/// subclass says how the value is read and written, and holds what that needs, so that its memory is reused with the
/// timeline's.
class ValueTimeline : public Timeline {
public:
    ValueTimeline(Ref<Object> target, Amount end, float seconds) : Timeline(target, seconds), end(end.components) {}

    void SetStart(Vec4 value);
    void SetEnd(Vec4 value);

    Ease ease = defaultEase;
    bool isRelative = false;
    bool isBySpeed = false;

protected:
    /// Only called while the target exists.
    virtual Amount Read() const = 0;
    virtual void Write(Amount value) = 0;
    /// The start is known, and `end` no longer relative.
    virtual void PlanWay() {}
    virtual float WayLength() const;
    /// `progress` is eased, so it may leave [0, 1].
    virtual Vec4 ValueAt(float progress) const;

    Vec4 start;
    Vec4 end;

private:
    void Begin() override;
    void Show(double time, int shift) override;

    bool hasStart = false;
    float shownProgress = 0;
};

/// Lets the engine play it. The tween is empty when the target is already gone.
Tween Play(std::unique_ptr<Timeline> timeline);

/// Makes a tween of that kind and lets it play.
template <class Kind, class... Args>
Tween Launch(Args&&... args) {
    return Play(std::make_unique<Kind>(std::forward<Args>(args)...));
}

}  // namespace tween
