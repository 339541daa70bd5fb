#include "engine/ui/canvas/CoversWorldTexts.h"

#include "engine/scene/Engine.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasWalk.h"

namespace {

/// Below this share of its opacity a fading rectangle is read through, and texts may lie behind it.
constexpr float leastSeenAlpha = 0.5f;

/// How opaque the groups that hold the node leave it.
float GroupAlpha(const Node& node) {
    float alpha = 1;
    for (const Node* at = &node; at; at = at->Parent()) {
        if (const auto* group = at->Find<CanvasGroup>()) alpha *= Clamp01(group->Alpha());
    }
    return alpha;
}

}  // namespace

Rect CoversWorldTexts::CoveredPixels() const {
    if (GroupAlpha(node()) < leastSeenAlpha) return {};
    return ScreenMapping::Of(node()).ToScreen(UiRect::Of(node()).LocalRect());
}

void CoversWorldTexts::OnEnable() {
    Service<TextCovers>().Add(*this);
}

void CoversWorldTexts::OnDisable() {
    Service<TextCovers>().Remove(*this);
}
