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
        /// The rows that the cells need share them out, the longer ones first, so that no row holds more than one
        /// cell more than another.
        bool evenRows = false;
        /// A row with fewer cells than the first stands in the middle of the rows rather than at their left.
        bool centresRows = false;
        /// Below 1, cells that would wrap onto another row close up instead, overlapping down to this share of their
        /// width between neighbours; only more than that starts a new row.
        float closesUpTo = 1;
        /// Above 0, cells that would need more rows than this, closed up as far as they may, shrink, their spacing with
        /// them, until they fit.
        int mostRows = 0;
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
    /// Those that hold `columns` cells; the others, after them, hold fewer.
    int fullRows = 1;
    /// The cells' size and spacing, less than the rules' when they shrink to fit their rows.
    Vec2 shownCell, spacing;
    /// From one column to the next; less than a cell and its spacing once the cells close up.
    float columnPitch = 0;
};
