#include "engine/ui/layout/Layout.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"

namespace {
constexpr Vec2 topLeftAnchor{0, 1};
}

Layout::Layout(const LayoutFrame& frame) : frame(frame) {
    ForgoFrameHooks();
}

void Layout::SetFrame(const LayoutFrame& newFrame) {
    frame = newFrame;
    MarkStale();
}

void Layout::MarkStale() {
    if (IsLive() && !std::exchange(work->isStale, true)) Service<Ui>().QueueLayout(*this);
}

void Layout::OnEnable() {
    MarkStale();
}

void Layout::Arrange() {
    // Held until the end, so that resizing the children and itself does not ask for another pass.
    work->isStale = true;
    CollectCells();
    const Vec2 size = Measure(work->cells, rect().Size() - frame.padding.Total());
    const Vec2 padded = size + frame.padding.Total();
    if (frame.fitsWidth) rect().SetWidth(padded.x);
    if (frame.fitsHeight) rect().SetHeight(padded.y);

    const Rect room = frame.padding.Shrink(rect().LocalRect());
    const Vec2 corner = room.min + (room.Size() - size) * frame.alignment;
    Distribute(work->cells, {corner, corner + size});

    largestCell = 0;
    for (const UiRect* cell : work->cells) largestCell = std::max({largestCell, cell->Width(), cell->Height()});
    // Children that it does not place may be of any size.
    const auto isPlaced = [](const Node* child) { return !child->IsActiveSelf() || child->Find<UiRect>(); };
    if (!std::ranges::all_of(node().Children(), isPlaced)) largestCell = infinity;
    work->isStale = false;
}

void Layout::CollectCells() {
    work->cells.clear();
    for (Node* child : node().Children()) {
        UiRect* cell = child->IsActiveSelf() || frame.keepsHiddenPlaces ? child->Find<UiRect>() : nullptr;
        if (!cell) continue;
        // Tied to a corner, so that fitting the layout to its children does not stretch them in turn.
        const Place place = cell->GetPlace();
        if (place.anchorMin != topLeftAnchor || place.anchorMax != topLeftAnchor) {
            cell->SetPlace({topLeftAnchor, topLeftAnchor, place.pivot, {}, cell->Size()});
        }
        work->cells.push_back(cell);
    }
}

void Layout::Put(UiRect& cell, Vec2 topLeft) {
    const Rect& bounds = cell.LocalRect();
    cell.node().SetLocalPosition({topLeft - Vec2(bounds.min.x, bounds.max.y), cell.node().LocalPosition().z});
}
