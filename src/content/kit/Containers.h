#pragma once

#include "content/kit/Basics.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/StackLayout.h"

namespace kit {

struct StackOptions {
    Place at = at::Fill();
    std::string name = "Stack";
    float spacing = 10;
    Insets padding;
    /// Where the children gather, as shares from the bottom left.
    Vec2 alignment{0.5f};
    /// Children take the whole height of a row, or the whole width of a column.
    bool stretches = false;
    /// Children take equal shares of the length.
    bool shares = false;
    /// It becomes as long as its children.
    bool fits = false;
};
// Give the children their sizes with `at::Size`.
StackLayout& Row(Parent parent, const StackOptions& options = {});
StackLayout& Column(Parent parent, const StackOptions& options = {});

struct GridOptions {
    Place at = at::Fill();
    std::string name = "Grid";
    Vec2 cell{100};
    Vec2 spacing{10};
    /// 0 for as many as the width holds.
    int columns = 0;
    /// The rows that the cells need share them out: ten that fit nine to a row lie five and five, and nineteen seven,
    /// six and six.
    bool evenRows = false;
    /// A row with fewer cells than the first stands in the middle.
    bool centresRows = false;
    /// Below 1, cells overlap down to this share of their width before they take another row.
    float closesUpTo = 1;
    /// Above 0, cells shrink rather than take more rows than this.
    int mostRows = 0;
    Insets padding;
    Vec2 alignment{0.5f, 1};
    /// It becomes as high as its rows.
    bool fits = false;
    /// Cells that are switched off keep their places, for those that are shown one by one.
    bool keepsHiddenPlaces = false;
};
GridLayout& Grid(Parent parent, const GridOptions& options = {});

struct ScrollOptions {
    Place at = at::Fill();
    std::string name = "List";
    bool isHorizontal = false;
    float spacing = 10;
    Insets padding = Insets::All(margin);
    /// Makes a vertical list a grid of cells of this size.
    std::optional<Vec2> cell;
};
struct ScrollParts {
    ScrollView& view;
    UiRect& content;

    /// The content's, to which the rows are added.
    Node& node() const { return content.node(); }
};
/// A clipped view of content that begins at the top or left. Its owner sets the content's length and fills it freely.
ScrollParts ScrollArea(Parent parent, const ScrollOptions& options = {});
/// The same, with content that lines up its children, stretched across, and grows with them.
ScrollParts ScrollList(Parent parent, const ScrollOptions& options = {});

}  // namespace kit
