#pragma once

#include "engine/ui/layout/Layout.h"

/// A row from left to right, or a column from top to bottom.
class StackLayout final : public Layout {
public:
    enum class Direction { Row, Column };

    struct Rules {
        float spacing = 0;
        /// Children take the whole height of a row, or the whole width of a column.
        bool stretches = false;
        /// Children take equal shares of the length.
        bool shares = false;
    };

    StackLayout(Direction direction, const Rules& rules, const LayoutFrame& frame = {})
        : Layout(frame), along(direction == Direction::Row ? 0 : 1), rules(rules) {}

    float Spacing() const { return rules.spacing; }
    void SetSpacing(float spacing);

private:
    Vec2 Measure(std::span<UiRect* const> cells, Vec2 room) override;
    void Distribute(std::span<UiRect* const> cells, const Rect& block) override;

    /// The index of the axis that the children follow.
    int along;
    Rules rules;
};
