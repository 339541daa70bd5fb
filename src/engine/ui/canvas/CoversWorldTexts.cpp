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

/// Grows `covered` to hold the rectangles of the shown nodes below `node`, those of no size aside.
void AddParts(const Node& node, Rect& covered) {
    for (Node* part : node.Children()) {
        if (!part->IsActive()) continue;
        if (const UiRect* rect = part->Find<UiRect>()) {
            const Rect seen = ScreenMapping::Of(*part).ToScreen(rect->LocalRect());
            if (!seen.IsEmpty()) covered = {glm::min(covered.min, seen.min), glm::max(covered.max, seen.max)};
        }
        AddParts(*part, covered);
    }
}

}  // namespace

Rect CoversWorldTexts::CoveredPixels() const {
    if (GroupAlpha(node()) < leastSeenAlpha) return {};
    Rect covered = ScreenMapping::Of(node()).ToScreen(UiRect::Of(node()).LocalRect());
    if (withParts) AddParts(node(), covered);
    return covered;
}

void CoversWorldTexts::OnEnable() {
    Service<TextCovers>().Add(*this);
}

void CoversWorldTexts::OnDisable() {
    Service<TextCovers>().Remove(*this);
}
