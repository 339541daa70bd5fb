/*
 * Builds rows, columns, grids and scroll views by turning option structs into the rules and frame
 * of a layout behaviour. Row, Column and Grid put the layout on a new rectangle of their own,
 * whereas ScrollList puts it on the content that ScrollArea made. That content then grows with its
 * children while the clipped view around it keeps its size.
 */
#include "content/kit/Containers.h"

#include "engine/ui/canvas/ClipRect.h"

namespace kit {

namespace {

using Direction = StackLayout::Direction;

StackLayout& AddStack(Node& node, Direction direction, const StackOptions& options) {
    const StackLayout::Rules rules{options.spacing, options.stretches, options.shares};
    // Fitting works only along the direction of the stack: a row adapts its width and a column its
    // height. The other side stays as its place says.
    const LayoutFrame frame{.padding = options.padding,
                            .alignment = options.alignment,
                            .fitsWidth = options.fits && direction == Direction::Row,
                            .fitsHeight = options.fits && direction == Direction::Column};
    return node.Add<StackLayout>(direction, rules, frame);
}

GridLayout& AddGrid(Node& node, const GridOptions& options) {
    const GridLayout::Rules rules{.cellSize = options.cell,
                                  .spacing = options.spacing,
                                  .columns = options.columns,
                                  .evenRows = options.evenRows,
                                  .centresRows = options.centresRows,
                                  .closesUpTo = options.closesUpTo,
                                  .mostRows = options.mostRows};
    // A grid can fit only its height, since the number of cells in a row may itself depend on the
    // width.
    const LayoutFrame frame{.padding = options.padding,
                            .alignment = options.alignment,
                            .fitsHeight = options.fits,
                            .keepsHiddenPlaces = options.keepsHiddenPlaces};
    return node.Add<GridLayout>(rules, frame);
}

}  // namespace

StackLayout& Row(Parent parent, const StackOptions& options) {
    return AddStack(AddRect(parent, options.name, options.at).node(), Direction::Row, options);
}

StackLayout& Column(Parent parent, const StackOptions& options) {
    return AddStack(AddRect(parent, options.name, options.at).node(), Direction::Column, options);
}

GridLayout& Grid(Parent parent, const GridOptions& options) {
    return AddGrid(AddRect(parent, options.name, options.at).node(), options);
}

ScrollParts ScrollArea(Parent parent, const ScrollOptions& options) {
    Node& node = AddRect(parent, options.name, options.at).node();
    node.Add<ClipRect>();
    auto& view = node.Add<ScrollView>();
    view.scrollsHorizontally = options.isHorizontal;
    view.scrollsVertically = !options.isHorizontal;
    // The strip spans the full height at the left edge, and its pivot on that edge makes added
    // width extend to the right. A vertical list starts as a top strip of height 0 instead. Either
    // way the content has no length until its owner or a layout gives it one.
    const Place leftStrip{.anchorMin{0, 0}, .anchorMax{0, 1}, .pivot{0, 0.5f}};
    view.content = AddRect(node, "Content", options.isHorizontal ? leftStrip : at::TopStrip(0));
    return {view, *view.content};
}

ScrollParts ScrollList(Parent parent, const ScrollOptions& options) {
    const ScrollParts list = ScrollArea(parent, options);
    // The grid grows downwards whatever `isHorizontal` says, so a cell size belongs with a
    // vertical list. The single spacing serves both between columns and between rows.
    if (options.cell) {
        AddGrid(list.node(),
                {.cell = *options.cell, .spacing = Vec2(options.spacing), .padding = options.padding, .fits = true});
    } else {
        // `fits` lengthens the content as children are added, which gives the view something to
        // scroll; `stretches` makes them fill the side across.
        AddStack(list.node(), options.isHorizontal ? Direction::Row : Direction::Column,
                 {.spacing = options.spacing, .padding = options.padding, .stretches = true, .fits = true});
    }
    return list;
}

}  // namespace kit
