#pragma once

#include "engine/ui/layout/Layout.h"

/// Gives all children one size and sets them in rows from the top left.
class GridLayout final : public Layout {
public:
    struct Rules {
        Vec2 cellSize{100};
        Vec2 spacing{0};
        /// 0 for as many as the width holds.
        int columns = 0;
        /// The rows that the cells need share them out, so that no cell is left alone on the last.
        bool evenRows = false;
    };

    explicit GridLayout(const Rules& rules, const LayoutFrame& frame = {}) : Layout(frame), rules(rules) {}

    Vec2 CellSize() const { return rules.cellSize; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return rules.spacing; }
    void SetSpacing(Vec2 spacing);

private:
    Vec2 Measure(std::span<UiRect* const> cells, Vec2 room) override;
    void Distribute(std::span<UiRect* const> cells, const Rect& block) override;

    Rules rules;
    int columns = 1;
};
