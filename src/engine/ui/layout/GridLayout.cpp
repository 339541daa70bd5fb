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
    const int across = FloorToInt((room.x + rules.spacing.x + slack) / pitch.x);
    const float closedPitch = rules.cellSize.x * rules.closesUpTo;
    const bool closesUp = rules.columns <= 0 && count > across && closedPitch < pitch.x && closedPitch > 0;
    const int wanted = rules.columns > 0 ? rules.columns
                       : closesUp        ? 1 + FloorToInt((room.x - rules.cellSize.x + slack) / closedPitch)
                                         : across;
    columns = std::clamp(wanted, 1, count);
    const int rows = (count + columns - 1) / columns;
    if (rules.evenRows) columns = (count + rows - 1) / rows;
    columnPitch = pitch.x;
    // Closed up, a row spans the whole width.
    if (closesUp && columns > std::max(across, 1))
        columnPitch = (room.x - rules.cellSize.x) / static_cast<float>(columns - 1);
    return {static_cast<float>(columns - 1) * columnPitch + rules.cellSize.x,
            static_cast<float>(rows) * pitch.y - rules.spacing.y};
}

void GridLayout::Distribute(std::span<UiRect* const> cells, const Rect& block) {
    const Vec2 pitch{columnPitch, rules.cellSize.y + rules.spacing.y};
    for (int i = 0; i < std::ssize(cells); ++i) {
        Put(*cells[i], Vec2(block.min.x, block.max.y) + Vec2(i % columns, -(i / columns)) * pitch);
    }
}
