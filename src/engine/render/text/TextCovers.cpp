/*
 * Collects the screen areas that world texts keep clear of, with columns apart from the rest. They
 * are measured when first asked for and again only after the update count moves on or a cover
 * comes or goes. Texts that joined are kept as references, and the dead ones are swept out on
 * request.
 */
#include "engine/render/text/TextCovers.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

void TextCovers::Add(const TextCover& cover) {
    // Only the address is kept, so a cover must be removed before it is destroyed.
    covers.push_back(&cover);
    measuredInUpdate = -1;
}

void TextCovers::Remove(const TextCover& cover) {
    std::erase(covers, &cover);
    measuredInUpdate = -1;
}

const std::vector<Rect>& TextCovers::Rects() {
    Measure();
    return rects;
}

const std::vector<Rect>& TextCovers::Columns() {
    Measure();
    return columns;
}

Vec2 TextCovers::RoomAcross(float low, float high) {
    const float width = Service<Screen>().size.x;
    Vec2 room{0, width};
    for (const Rect& column : Columns()) {
        if (column.max.y <= low || column.min.y >= high) continue;
        // The column's middle tells its side. On a screen 1000 wide, columns at 0 to 200 and 850
        // to 1000 leave 200 to 850.
        if (column.Center().x > width / 2) {
            room.y = std::min(room.y, column.min.x);
        } else {
            room.x = std::max(room.x, column.max.x);
        }
    }
    return room;
}

void TextCovers::Measure() {
    if (measuredInUpdate == Time::UpdateCount()) return;
    measuredInUpdate = Time::UpdateCount();
    rects.clear();
    columns.clear();
    for (const TextCover* cover : covers) {
        const Rect rect = cover->CoveredPixels();
        if (!rect.IsEmpty()) (cover->IsColumn() ? columns : rects).push_back(rect);
    }
}

void TextCovers::Join(WorldText& text) {
    apart.emplace_back(text);
}

std::span<const Ref<WorldText>> TextCovers::Apart() {
    // The span returned holds until the next call that joins or sweeps.
    std::erase_if(apart, [](const Ref<WorldText>& text) { return !text; });
    return apart;
}
