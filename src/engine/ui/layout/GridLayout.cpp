#include "engine/ui/layout/GridLayout.h"

namespace {
/// Cells that fill the width exactly must not lose a column to rounding.
constexpr float slack = 0.01f;
}  // namespace

void GridLayout::SetCellSize(Vec2 size) {
    rules.cellSize = size;
    MarkStale();
}

void GridLayout::SetSpacing(Vec2 spacing) {
    rules.spacing = spacing;
    MarkStale();
}

Vec2 GridLayout::Measure(std::span<UiRect* const> cells, Vec2 room) {
    if (cells.empty()) return {};
    for (UiRect* cell : cells) cell->SetSizeDelta(rules.cellSize);

    const Vec2 pitch = rules.cellSize + rules.spacing;
    const int count = static_cast<int>(cells.size());
    const int wanted = rules.columns > 0 ? rules.columns : FloorToInt((room.x + rules.spacing.x + slack) / pitch.x);
    columns = std::clamp(wanted, 1, count);
    const int rows = (count + columns - 1) / columns;
    if (rules.evenRows) columns = (count + rows - 1) / rows;
    return Vec2(columns, rows) * pitch - rules.spacing;
}

void GridLayout::Distribute(std::span<UiRect* const> cells, const Rect& block) {
    const Vec2 pitch = rules.cellSize + rules.spacing;
    for (int i = 0; i < std::ssize(cells); ++i) {
        Put(*cells[i], Vec2(block.min.x, block.max.y) + Vec2(i % columns, -(i / columns)) * pitch);
    }
}
