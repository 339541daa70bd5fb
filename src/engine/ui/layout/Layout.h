#pragma once

#include <span>

#include "engine/scene/Transient.h"
#include "engine/ui/Widget.h"

/// What rows, columns and grids have in common.
struct LayoutFrame {
    Insets padding;
    /// Where the children gather when there is room to spare, as shares from the bottom left.
    Vec2 alignment{0.5f};
    // The layout's own rectangle takes the size of what it holds.
    bool fitsWidth = false;
    bool fitsHeight = false;
    /// Children that are switched off keep their places, so that showing them one by one moves none of the others.
    bool keepsHiddenPlaces = false;
};

/// Places its node's children in sibling order, skipping those that ignore layout and, unless told otherwise, those
/// that are switched off, whatever their scale. It works only in a frame in which a child came, went or changed size;
/// `Ui::UpdateLayout` forces that pass.
class Layout : public Widget {
public:
    const LayoutFrame& Frame() const { return frame; }
    void SetFrame(const LayoutFrame& newFrame);

    void MarkStale();
    /// Places the children now, also on an inactive node.
    void Arrange();

protected:
    explicit Layout(const LayoutFrame& frame);

    /// Sizes the children, given the room inside the padding, and returns the size of them all together.
    virtual Vec2 Measure(std::span<UiRect* const> cells, Vec2 room) = 0;
    /// `block` has the size that `Measure` returned.
    virtual void Distribute(std::span<UiRect* const> cells, const Rect& block) = 0;
    /// Moves a child so that its top left corner lies at a point of this node.
    static void Put(UiRect& cell, Vec2 topLeft);

private:
    struct Work {
        std::vector<UiRect*> cells;
        bool isStale = false;
    };

    void OnEnable() override;
    void OnResized() override { MarkStale(); }
    void Enter(UiScope& scope) const override { scope.childReach = largestCell; }
    void CollectCells();

    LayoutFrame frame;
    float largestCell = 0;
    Transient<Work> work;
};
