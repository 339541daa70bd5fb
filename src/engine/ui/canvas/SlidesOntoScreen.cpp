#include "engine/ui/canvas/SlidesOntoScreen.h"

#include "engine/render/Screen.h"
#include "engine/render/text/TextCovers.h"
#include "engine/scene/Engine.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/canvas/WorldCanvas.h"
#include "engine/ui/graphics/Label.h"

namespace {

/// A share of the screen's width kept free beside letters that were pulled in.
constexpr float screenMargin = 0.015f;
/// How far along the parent's x the node is moved to learn which way, and how fast, the letters then move on the
/// screen.
constexpr float probe = 1;

}  // namespace

void SlidesOntoScreen::OnFirstFrame() {
    home = node().LocalPosition();
    if (const WorldCanvas* canvas = node().Find<WorldCanvas>()) homeDepth = canvas->depth;
}

void SlidesOntoScreen::PlaceAt(float slide) {
    node().SetLocalPosition(home + Vec3(slide, 0, 0));
    if (WorldCanvas* canvas = node().Find<WorldCanvas>()) canvas->depth = slide == 0 ? homeDepth : WorldDepth::OnTop;
}

void SlidesOntoScreen::OnLateFrame() {
    PlaceAt(0);
    if (!label || !label->node().IsActive()) return;
    const Rect letters = ScreenMapping::Of(label->node()).ToScreen(label->TextExtent());
    const float width = Service<Screen>().size.x;
    if (letters.IsEmpty() || letters.max.x <= 0 || letters.min.x >= width) return;

    // The columns at the screen's sides stand as its edges beside them.
    const Vec2 room = Service<TextCovers>().RoomAcross(letters.min.y, letters.max.y);
    const float margin = screenMargin * width;
    const float from = room.x + margin, to = room.y - margin;
    float pixels = 0;
    if (letters.min.x < from) pixels = from - letters.min.x;
    if (letters.max.x > to) pixels = std::max(to - letters.max.x, from - letters.min.x);
    if (pixels == 0) return;

    node().SetLocalPosition(home + Vec3(probe, 0, 0));
    const float perUnit =
        (ScreenMapping::Of(label->node()).ToScreen(label->TextExtent()).Center().x - letters.Center().x) / probe;
    PlaceAt(perUnit == 0 ? 0 : pixels / perUnit);
}
