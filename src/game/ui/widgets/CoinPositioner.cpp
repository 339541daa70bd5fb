/*
 * Puts the node's right edge 6 units left of the label's first glyph; without a glyph nothing
 * moves.
 */
#include "game/ui/widgets/CoinPositioner.h"

void CoinPositioner::UpdatePos() const {
    constexpr float gap = 6;
    const std::optional<Vec2> edge = snapToThis->FirstGlyphEdge();
    if (!edge) return;
    const float x = edge->x - gap - UiRect::Of(node()).LocalRect().max.x;
    node().SetPosition(snapToThis->node().TransformPoint({x, 0, 0}));
}
