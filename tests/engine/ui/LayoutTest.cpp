/*
 * Checks where rectangles end up: anchors, the safe area, scaling by the screen's shape, and
 * stacks, grids and labels nested in each other. A test builds a small tree under the root canvas,
 * lets the layout run, and compares places in canvas units from the middle of the screen. The
 * layout runs with a frame or at once through UpdateLayout, and places are read after that. The
 * canvas starts 600 wide and 1200 high, with 100 units to a world unit; the expected numbers
 * follow from this.
 */
#include <map>

#include "engine/ui/UiTest.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/AspectScale.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/SafeArea.h"
#include "engine/ui/layout/StackLayout.h"

namespace {

using UiLayout = UiTest;
using Direction = StackLayout::Direction;

TEST_F(UiLayout, AnchoredAndWorldPositionsFollowEachOther) {
    UiRect& corner = AddRect(root, "Corner", at::TopRight({80, 40}, {-10, -20}));
    // The place of a rectangle is its anchored corner and not its middle: 300 - 10 and 600 - 20
    // units, over 100.
    EXPECT_THAT(corner.node().Position(), IsNear(Vec3(2.9f, 5.8f, 0)));

    corner.node().SetPosition({1, 0, 0});
    // The other way round: the point 100, 0 seen from the corner at 300, 600.
    EXPECT_THAT(corner.AnchoredPosition(), IsNear(Vec2(-200, -600)));

    tween::AnchoredMove(corner, tween::Axis::Y, -100, 0.1f).Unscaled();
    tween::Resize(corner, {20, 20}, 0.1f).Unscaled();
    RunSeconds(0.2f);
    // The move changes y alone, to 600 - 100, and resizing leaves the anchored corner where it is.
    EXPECT_THAT(PointOf(corner.node()), IsNear(Vec2(100, 500)));
    EXPECT_THAT(corner.Size(), IsNear(Vec2(20, 20)));
}

TEST_F(UiLayout, HiddenChildrenFollowTheScreenAndItsSafeArea) {
    Node& safe = AddRect(root, "Safe").node();
    safe.Add<SafeArea>();
    UiRect& strip = AddRect(safe, "Strip", at::TopStrip(50, 10, 20));
    UiRect& end = AddRect(strip.node(), "End", at::Right({10, 10}));
    // Hidden before the screen changes, so the strip and its child must be kept up to date without
    // being shown.
    strip.node().SetActive(false);

    // A screen without any size must do no lasting harm: the layout after it has to come out
    // right.
    Service<Screen>().size = {0, 0};
    RunFrames(1);
    Service<Screen>().size = {300, 500};
    Service<Screen>().safeInsetTop = 20;
    Service<Screen>().safeInsetRight = 5;
    RunFrames(1);
    // At 300 pixels across, a pixel is two units, so the insets take 10 at the right and 40 at the
    // top. The strip keeps 600 - 10 less its own 20 on both sides.
    EXPECT_THAT(strip.Size(), IsNear(Vec2(550, 50)));
    EXPECT_THAT(PointOf(end.node()), IsNear(Vec2(300 - 10 - 20, 500 - 40 - 10 - 25)));
}

TEST_F(UiLayout, AScaleByAspectFollowsTheScreensShapeAndStaysAtItsEnds) {
    Node& sign = AddRect(root, "Sign", at::Top({100, 100})).node();
    sign.Add<AspectScale>(std::vector<AspectScale::Step>{{0.5f, 1}, {0.6f, 0.5f}});
    const struct {
        Vec2 screen;
        // Between the steps the scale runs evenly: 660 by 1200 is 0.55, halfway, so 0.75. Beyond
        // the first and the last step it stays as it is there.
        float scale;
    } cases[] = {{{400, 1000}, 1}, {{600, 1200}, 1}, {{660, 1200}, 0.75f}, {{720, 1200}, 0.5f}, {{1200, 1200}, 0.5f}};
    for (const auto& [screen, scale] : cases) {
        Service<Screen>().size = screen;
        RunFrames(1);
        EXPECT_THAT(sign.LocalScale(), IsNear(Vec3(scale))) << screen.x << "x" << screen.y;
    }
}

// A row that gives way by its width alone keeps its height and draws what it holds at their own scale.
TEST_F(UiLayout, AWidthByAspectLeavesTheHeightAndTheScaleAlone) {
    UiRect& row = AddRect(root, "Row", at::Top({200, 40}));
    row.node().Add<AspectScale>(std::vector<AspectScale::Step>{{0.5f, 1}, {0.6f, 0.5f}}, AspectScale::Scales::Width);
    // The return to the first shape shows that the width is reckoned from the original 200 and not
    // from the 150 it had last.
    for (const auto& [screen, width] :
         {std::pair{Vec2(600, 1200), 200.0f}, {Vec2(660, 1200), 150.0f}, {Vec2(600, 1200), 200.0f}}) {
        Service<Screen>().size = screen;
        RunFrames(1);
        EXPECT_THAT(row.Size(), IsNear(Vec2(width, 40))) << screen.x << "x" << screen.y;
        EXPECT_THAT(row.node().LocalScale(), IsNear(Vec3(1)));
    }
}

TEST_F(UiLayout, AllScreenCanvasesShareOneSpace) {
    Node& overlay = root.AddChild("Overlay");
    Canvas::AddTo(overlay, Canvas::overlayOrder);
    UiRect& tile = AddRect(overlay, "Tile", at::BottomLeft({10, 10}, {50, 50}));
    // This screen has two pixels to a unit, and here y counts from the bottom, so 50, 50 from the
    // corner is pixel 100, 100.
    EXPECT_THAT(canvasSpace::ToScreen(tile.node().Position()), IsNear(Vec2(100, 100), 0.01f));

    UiRect& box = AddRect(root, "Box", at::Center({200, 200}));
    tile.MoveInto(box.node());
    // The tile keeps its anchor and offset and applies them to the new parent: the corner of the
    // box is at -100, and 50 inwards is -50.
    EXPECT_THAT(PointOf(tile.node()), IsNear(Vec2(-50, -50)));
}

TEST_F(UiLayout, ARowFollowsOrderVisibilityAndDestructionButNotScale) {
    Node& row = AddRect(root, "Row", at::Size(0, 100)).node();
    row.Add<StackLayout>(Direction::Row, StackLayout::Rules{.spacing = 10}, LayoutFrame{.fitsWidth = true});
    Node& a = AddRect(row, "A", at::Size(100, 40)).node();
    Node& b = AddRect(row, "B", at::Size(50, 40)).node();
    Node& c = AddRect(row, "C", at::Size(30, 40)).node();
    // The scale hides it but must not close its gap: the row still counts its 50.
    b.SetLocalScale(0);
    const auto expectPlaces = [&](Vec2 expected) {
        RunFrames(1);
        EXPECT_THAT(Vec2(PointOf(a).x, PointOf(c).x), IsNear(expected));
    };

    // 100, 50 and 30 with two gaps of 10 make 200, centred on 0. The first middle is at -100 + 50,
    // the last at 100 - 15.
    expectPlaces({-50, 85});
    c.SetAsFirstSibling();
    expectPlaces({-10, -85});
    b.SetActive(false);
    // Without the hidden one the row takes its gap back too and is 140 wide, from -70 to 70.
    expectPlaces({20, -55});
    b.SetActive(true);
    expectPlaces({-10, -85});
    Destroy(b);
    expectPlaces({20, -55});

    // An idle layout leaves alone what a tween has moved.
    a.SetLocalPosition({123, 0, 0});
    expectPlaces({123, -55});
}

TEST_F(UiLayout, NestedLayoutsSettleInOneForcedPass) {
    UiRect& column = AddRect(root, "Column", at::Top({340, 0}));
    column.node().Add<StackLayout>(Direction::Column, StackLayout::Rules{.stretches = true},
                                   LayoutFrame{.padding = Insets::All(10), .fitsHeight = true});
    auto& grid = AddRect(column.node(), "Grid", at::Size(0, 0))
                     .node()
                     .Add<GridLayout>(GridLayout::Rules{.spacing = Vec2(10)}, LayoutFrame{.fitsHeight = true});
    for (int i = 0; i < 4; ++i) AddRect(grid.node(), "Cell");
    Node& last = AddRect(column.node(), "Last", at::Size(0, 20)).node();

    // Widths must be passed down before heights come back up: the column gives the grid 320, three
    // cells of 100 fit across, two rows make 210, and with 20 below and the padding the column is
    // 250.
    Service<Ui>().UpdateLayout();
    EXPECT_THAT(PointOf(grid.node().Child(2)), IsNear(Vec2(110, 540)));
    EXPECT_THAT(PointOf(grid.node().Child(3)), IsNear(Vec2(-110, 430)));
    EXPECT_THAT(PointOf(last), IsNear(Vec2(0, 370)));
    EXPECT_FLOAT_EQ(column.Height(), 250);

    // All four cells now fit in one row, so the column has to shrink as well: 50 + 20 + 20.
    grid.SetCellSize(Vec2(50));
    Service<Ui>().UpdateLayout();
    EXPECT_FLOAT_EQ(column.Height(), 90);
}

TEST_F(UiLayout, AWrappingLabelMakesItsColumnGrow) {
    UiRect& column = AddRect(root, "Column", at::Size(200, 0));
    column.node().Add<StackLayout>(Direction::Column, StackLayout::Rules{.stretches = true},
                                   LayoutFrame{.fitsHeight = true});
    const TextFormat format{.size = 20, .align = TextAlign::Left, .wraps = true, .lineHeight = 1};
    auto& label = AddRect(column.node(), "Text", at::Size(0, 0)).node().Add<Label>("one", format);
    label.SetFit(Label::Fit::Height);
    RunFrames(1);
    EXPECT_NEAR(column.Height(), 20, 0.1f);
    // The label was made without a width, so its text starting at -100 shows that the column has
    // stretched it to 200.
    EXPECT_NEAR(label.FirstGlyphEdge().value().x, -100, 0.1f);

    // Two of these words do not fit side by side, so they take three lines of 20.
    label.SetText("wwwwwwww wwwwwwww wwwwwwww");
    RunFrames(1);
    EXPECT_NEAR(column.Height(), 60, 0.1f);
}

TEST_F(UiLayout, AGridWithEvenRowsSharesItsCellsOutOverTheRowsItNeeds) {
    // What a case leaves out means: cells may not cover each other, no space between them, no
    // limit on the rows, and cells at their full 10.
    struct Case {
        int cells;
        std::vector<int> rows;
        float closesUpTo = 1;
        float spacing = 0;
        int mostRows = 0;
        float cell = 10;
    };
    // Nine cells fit across; eighteen when they may cover half of each other; eight with spaces between them, which
    // only cells that may cover each other give up, and fifteen of the size that keeps thirty in two rows. Cells that
    // may cover each other close up before they shrink: two rows hold 36 of them, and forty shrink only as far as
    // twenty to a closed-up row needs.
    const std::vector<Case> cases{{4, {4}},
                                  {9, {9}},
                                  {10, {5, 5}},
                                  {11, {6, 5}},
                                  {19, {7, 6, 6}},
                                  {10, {10}, 0.5f},
                                  {18, {18}, 0.5f},
                                  {19, {10, 9}, 0.5f},
                                  {9, {5, 4}, 1, 2},
                                  {9, {9}, 0.5f, 2},
                                  {30, {15, 15}, 1, 2, 2, 95.0f / 178 * 10},
                                  {28, {14, 14}, 0.5f, 2, 2},
                                  {40, {20, 20}, 0.5f, 2, 2, 95.0f / 10.5f}};
    for (const Case& c : cases) {
        auto& grid = AddRect(root, "Grid", at::Top({95, 0}))
                         .node()
                         .Add<GridLayout>(GridLayout::Rules{.cellSize = Vec2(10),
                                                            .spacing = Vec2(c.spacing),
                                                            .evenRows = true,
                                                            .closesUpTo = c.closesUpTo,
                                                            .mostRows = c.mostRows});
        for (int i = 0; i < c.cells; ++i) AddRect(grid.node(), "Cell");
        Service<Ui>().UpdateLayout();

        // Counts cells by their height, the highest row first. Rounding keeps cells of one row
        // together when their heights differ by a fraction.
        std::map<float, int, std::greater<>> rows;
        float left = 0, right = 0;
        for (const Node* cell : grid.node().Children()) {
            ++rows[std::round(PointOf(*cell).y)];
            left = std::min(left, PointOf(*cell).x);
            right = std::max(right, PointOf(*cell).x);
        }
        std::vector<int> counts;
        counts.reserve(rows.size());
        for (const auto& [y, count] : rows) counts.push_back(count);
        EXPECT_EQ(counts, c.rows) << c.cells << " cells";
        const float cell = grid.node().Child(0).Get<UiRect>().Width();
        EXPECT_NEAR(cell, c.cell, 0.01f) << c.cells << " cells";
        // The outermost middles are half a cell inside the edges on both sides, so one cell is
        // added to get the width.
        EXPECT_LE(right - left + cell, 95.01f) << c.cells << " cells";
        Destroy(grid.node());
    }
}

TEST_F(UiLayout, AGridThatCentresItsRowsStandsAShorterOneInTheMiddleAndCanKeepThePlacesOfHiddenCells) {
    // Five columns would fit exactly, 5 * 100 + 4 * 10 = 540, but seven cells in even rows make
    // four and three.
    auto& grid = AddRect(root, "Grid", at::Top({540, 210}))
                     .node()
                     .Add<GridLayout>(
                         GridLayout::Rules{.spacing = Vec2(10), .columns = 5, .evenRows = true, .centresRows = true},
                         LayoutFrame{.keepsHiddenPlaces = true});
    constexpr int cells = 7, shownFirst = 2;
    for (int i = 0; i < cells; ++i) AddRect(grid.node(), "Cell").node().SetActive(i < shownFirst);
    Service<Ui>().UpdateLayout();
    std::vector<Vec2> places;
    // Read while five of the seven cells are hidden; showing them must not move any cell from
    // these places.
    for (const Node* cell : grid.node().Children()) places.push_back(PointOf(*cell));

    for (Node* cell : grid.node().Children()) cell->SetActive(true);
    Service<Ui>().UpdateLayout();
    std::map<float, std::vector<float>, std::greater<>> rows;
    for (int i = 0; i < cells; ++i) {
        const Vec2 place = PointOf(grid.node().Child(i));
        EXPECT_THAT(place, IsNear(places[i])) << "cell " << i;
        rows[std::round(place.y)].push_back(std::round(place.x));
    }
    ASSERT_EQ(rows.size(), 2u);
    const std::vector<float>& top = rows.begin()->second;
    const std::vector<float>& bottom = std::next(rows.begin())->second;
    // Both rows are centred on 0 with steps of 110, so the row of three stands half a step in from
    // the row of four.
    EXPECT_THAT(top, testing::ElementsAre(-165, -55, 55, 165));
    EXPECT_THAT(bottom, testing::ElementsAre(-110, 0, 110));
}

}  // namespace
