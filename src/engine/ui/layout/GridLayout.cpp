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
    const int count = static_cast<int>(cells.size());
    const auto across = [&](Vec2 pitch) { return FloorToInt((room.x + spacing.x + slack) / pitch.x); };
    const bool mayCloseUp = rules.columns <= 0 && rules.closesUpTo > 0 && rules.closesUpTo < 1 && rules.cellSize.x > 0;
    shownCell = rules.cellSize;
    spacing = rules.spacing;
    if (rules.columns <= 0 && rules.mostRows > 0) {
        // Cells that may cover each other fill their rows before they shrink.
        const int closedUp =
            mayCloseUp ? 1 + FloorToInt((room.x - shownCell.x + slack) / (shownCell.x * rules.closesUpTo)) : 0;
        const int fit = std::max({across(shownCell + spacing), closedUp, 1});
        if ((count + fit - 1) / fit > rules.mostRows) {
            const int wanted = (count + rules.mostRows - 1) / rules.mostRows;
            // So that the row of `wanted` cells spans the room, closed up or with the spaces between them.
            const float between = static_cast<float>(wanted - 1);
            const float span = mayCloseUp ? shownCell.x * (1 + between * rules.closesUpTo)
                                          : static_cast<float>(wanted) * shownCell.x + between * spacing.x;
            const float scale = room.x / span;
            shownCell *= scale;
            spacing *= scale;
        }
    }
    for (UiRect* cell : cells) cell->SetSizeDelta(shownCell);

    const Vec2 pitch = shownCell + spacing;
    const int fit = across(pitch);
    const float closedPitch = shownCell.x * rules.closesUpTo;
    const bool closesUp = rules.columns <= 0 && rules.closesUpTo < 1 && count > fit && closedPitch > 0;
    const int wanted = rules.columns > 0 ? rules.columns
                       : closesUp        ? 1 + FloorToInt((room.x - shownCell.x + slack) / closedPitch)
                                         : fit;
    columns = std::clamp(wanted, 1, count);
    const int rows = (count + columns - 1) / columns;
    if (rules.evenRows) columns = (count + rows - 1) / rows;
    // Shared out, each of the other rows holds one cell less; otherwise the last holds what is left.
    fullRows = rules.evenRows ? count - rows * (columns - 1) : count / columns;
    columnPitch = pitch.x;
    // Closed up, a row spans the whole width.
    if (closesUp && columns > std::max(fit, 1)) {
        columnPitch = (room.x - shownCell.x) / static_cast<float>(columns - 1);
    }
    return {static_cast<float>(columns - 1) * columnPitch + shownCell.x,
            static_cast<float>(rows) * pitch.y - spacing.y};
}

void GridLayout::Distribute(std::span<UiRect* const> cells, const Rect& block) {
    const Vec2 pitch{columnPitch, shownCell.y + spacing.y};
    const int count = static_cast<int>(cells.size());
    const int inFullRows = fullRows * columns;
    // The rows after the full ones hold at most one cell less.
    const int shortRow = std::max(std::min(columns - 1, count - inFullRows), 1);
    for (int i = 0; i < count; ++i) {
        const bool isInFullRow = i < inFullRows;
        const int rest = i - inFullRows;
        const int row = isInFullRow ? i / columns : fullRows + rest / shortRow;
        const int column = isInFullRow ? i % columns : rest % shortRow;
        const int missing = isInFullRow || !rules.centresRows ? 0 : columns - shortRow;
        const float x = (static_cast<float>(column) + static_cast<float>(missing) / 2) * pitch.x;
        Put(*cells[i], Vec2(block.min.x + x, block.max.y - static_cast<float>(row) * pitch.y));
    }
}
