#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Label.h"

/// Makes the links of the label on its node tappable. Taps beside them pass through.
class LinkTaps final : public Control {
public:
    /// With the link's id.
    Event<const std::string&> onLink;

    LinkTaps() { ForgoFrameHooks(); }

private:
    bool CatchesTapAt(Vec2 point) const override { return !node().Get<Label>().LinkAt(point).empty(); }
    void OnClick(Vec2 point) override { onLink.Raise(std::string(node().Get<Label>().LinkAt(point))); }
    bool AnswersClicks() const override { return true; }
};
