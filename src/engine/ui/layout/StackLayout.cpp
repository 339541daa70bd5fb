/*
 * Sizes a run of cells along one axis and then places them. Measure writes each cell's size and
 * returns the room they need together, and Distribute reads those sizes back as it walks the block
 * from its left or top end.
 */
#include "engine/ui/layout/StackLayout.h"

void StackLayout::SetSpacing(float spacing) {
    rules.spacing = spacing;
    MarkStale();
}

Vec2 StackLayout::Measure(std::span<UiRect* const> cells, Vec2 room) {
    if (cells.empty()) return {};
    const int across = 1 - along;
    const auto count = static_cast<float>(cells.size());
    // Three cells with a spacing of 10 have two gaps, 20 in all. If they share a room of 320, each
    // gets (320 - 20) / 3 = 100.
    const float gaps = rules.spacing * (count - 1);

    Vec2 total;
    total[along] = gaps;
    for (UiRect* cell : cells) {
        Vec2 size = cell->SizeDelta();
        if (rules.stretches) size[across] = room[across];
        if (rules.shares) size[along] = (room[along] - gaps) / count;
        cell->SetSizeDelta(size);
        // Read back: a wrapping label answers a new width with a new height.
        total[along] += cell->Size()[along];
        total[across] = std::max(total[across], cell->Size()[across]);
    }
    return total;
}

void StackLayout::Distribute(std::span<UiRect* const> cells, const Rect& block) {
    float travelled = 0;
    for (UiRect* cell : cells) {
        const Vec2 aligned = block.min + (block.Size() - cell->Size()) * Frame().alignment;
        const bool isRow = along == 0;
        // Put gets the top left corner, with y pointing up, so a row adds the cell's height to its
        // aligned lower edge.
        Put(*cell, isRow ? Vec2(block.min.x + travelled, aligned.y + cell->Height())
                         : Vec2(aligned.x, block.max.y - travelled));
        travelled += cell->Size()[along] + rules.spacing;
    }
}
