#pragma once

#include "engine/render/text/TextCovers.h"
#include "engine/scene/Node.h"

/// Keeps texts in the world that stay on screen clear of its node's rectangle, while it is shown.
class CoversWorldTexts final : public Behaviour, public TextCover {
public:
    /// As in `TextCover::IsColumn`.
    bool isColumn = false;
    /// Covers as well what the shown nodes below its own draw beyond it, such as a title that hangs below a button.
    bool withParts = false;

    CoversWorldTexts() { ForgoFrameHooks(); }

    Rect CoveredPixels() const override;
    bool IsColumn() const override { return isColumn; }

private:
    void OnEnable() override;
    void OnDisable() override;
};
