#pragma once

#include "engine/scene/Engine.h"
#include "engine/tween/Runner.h"
#include "engine/tween/Tween.h"

namespace tween {

/// A tween that takes one value from a start to an end: on the straight way, unless a subclass knows another.
class ValueTimeline : public Timeline {
public:
    ValueTimeline(Ref<Object> target, detail::Access access, Amount end, float seconds)
        : Timeline(target, seconds), end(end.components), access(std::move(access)) {}

    void SetStart(Vec4 value);
    void SetEnd(Vec4 value);

    Ease ease = Ease::OutQuad;
    bool isRelative = false;
    bool isBySpeed = false;

protected:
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

    detail::Access access;
    bool hasStart = false;
    float shownProgress = 0;
};

/// Makes a tween of that kind and lets it play.
template <class Kind, class... Args>
Tween Launch(Args&&... args) {
    return Tween(Service<Runner>().Add(std::make_unique<Kind>(std::forward<Args>(args)...)));
}

}  // namespace tween
