// The table window's decisions without a window: Enter, row buttons, rows shown, and the
// snapping of the window to whole columns and rows with its cost rule.
#include "TableErrors.h"
#include "TableWindowRules.h"

#include <gtest/gtest.h>

using namespace vorlan::toolkit;

namespace {

TEST(TableWindowRulesTest, EnterRunsDownThenOnAndPassesOverControlColumns) {
    // Soil layer table: grid column 1 a drop-down list, 2 depth, 3 buttons, 4 and 5 values.
    const std::vector<bool> soil{false, true, false, true, true};
    struct Case {
        GridCell from;
        int headerRows;
        int rows;
        GridCell to;
    };
    const Case cases[] = {
        {{2, 2}, 2, 3, {2, 3}}, // down the column
        {{2, 4}, 2, 3, {4, 2}}, // last row: next column that takes the cursor
        {{5, 4}, 2, 3, {2, 2}}, // last row of the last column: back to the first
        {{4, 2}, 2, 1, {5, 2}}, // a single row: straight on
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextCellOnEnter(c.from, c.headerRows, c.rows, soil), c.to)
            << c.from.column << "," << c.from.row;
    EXPECT_EQ(NextCellOnEnter({1, 1}, 1, 0, soil), (GridCell{1, 1})) << "no rows";
    EXPECT_EQ(NextCellOnEnter({1, 1}, 1, 2, {false}), (GridCell{1, 1})) << "nothing to edit";
}

TEST(TableWindowRulesTest, RowButtonsAndShownRows) {
    struct Case {
        int minRows, maxRows, rows;
        RowButtons expected;
    };
    const Case cases[] = {
        {1, 20, 20, {true, false, true}},
        {1, 20, 1, {true, true, false}},
        {2, 2, 2, {false, false, false}},
        {1, 0, 3, {true, true, true}}, // MaxRows 0: no limit once rows exist
    };
    for (const Case& c : cases) {
        const RowButtons buttons = RowButtonState(c.minRows, c.maxRows, c.rows);
        EXPECT_EQ(buttons.visible, c.expected.visible);
        EXPECT_EQ(buttons.addEnabled, c.expected.addEnabled);
        EXPECT_EQ(buttons.deleteEnabled, c.expected.deleteEnabled);
    }
    EXPECT_EQ(ShownRowsAtOpening(15), 10);
    EXPECT_EQ(ShownRowsAtOpening(2), 2);
    EXPECT_EQ(ShownRowsAfterGrowth(10, 10, 1), 10); // all 10 shown: stays at 10
    EXPECT_EQ(ShownRowsAfterGrowth(4, 4, 2), 6);
    EXPECT_EQ(ShownRowsAfterGrowth(4, 9, 1), 4); // not every row shown: unchanged
    EXPECT_EQ(RowLabel(5, 2), "3");
    EXPECT_EQ(FixedColumnWidth(20, 96), 32);
    EXPECT_EQ(FixedColumnWidth(50, 96), 50);
}

TEST(TableWindowRulesTest, SnapCostIsTheOverhangingArea) {
    struct Case {
        int w, h, W, H;
        long long cost;
    };
    const Case cases[] = {
        {300, 200, 300, 200, 0},        // fits exactly
        {350, 200, 300, 250, 50 * 250}, // only wider: (w - W) x H
        {300, 260, 320, 250, 10 * 320}, // only taller: (h - H) x W
        {350, 260, 300, 250, 350 * 260 - 300 * 250},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnapCost(c.w, c.h, c.W, c.H), c.cost);
}

// A window of three data columns 100 wide, a fixed column 40 wide, 15 rows of 24 pixels
// under 2 header rows, 10 shown; frame 8 x 30, margin 4, scroll bars 16, row buttons
// 3 x 81 + 2 x 4 = 251 wide and 21 high, no comments, no picture.
TableWindowMetrics fifteenLayers() {
    TableWindowMetrics m;
    m.margin = 4;
    m.frameWidth = 8;
    m.frameHeight = 30;
    m.verticalScrollBarWidth = 16;
    m.horizontalScrollBarHeight = 16;
    m.columnWidths = {40, 100, 100, 100};
    m.rowHeight = 24;
    m.headerRows = 2;
    m.dataRows = 15;
    m.shownColumns = 3;
    m.shownRows = 10;
    m.buttonSpan = 251;
    m.buttonHeight = 21;
    m.buttonsVisible = true;
    return m;
}

TEST(TableWindowRulesTest, TheFourCandidateLayoutsByHand) {
    // Base width 8 + 2 x 4 = 16, least width 16 + 251 = 267; base height 21 + 4 + 30 + 8 + 5
    // = 68. Dragging the bottom-right corner to 400 x 300:
    const auto c = SnapCandidates(fifteenLayers(), 400, 300, DragEdge::BottomRight);
    // (a) 16 + 5 + 340 = 361 wide; 68 + 24 x 17 = 476 high, every row.
    EXPECT_EQ(c[0].width, 361);
    EXPECT_EQ(c[0].height, 476);
    EXPECT_EQ(c[0].rowCount, 15);
    // (b) 361 + 16 = 377; 68 + 24 x 3 + 24 = 164 with one row, then rows while below 300:
    // 188, 212, 236, 260, 284 (6 rows).
    EXPECT_EQ(c[1].width, 377);
    EXPECT_EQ(c[1].height, 284);
    EXPECT_EQ(c[1].rowCount, 6);
    // (c) 21 + 40 = 61, columns while under 267: 161, 261, 361 (all three); 476 + 16 = 492.
    EXPECT_EQ(c[2].width, 361);
    EXPECT_EQ(c[2].columnCount, 3);
    EXPECT_EQ(c[2].height, 492);
    // (d) 77 + 100 + 100 = 277 reaches 267 but 277 + 100 = 377 stays under 400: 377, three
    // columns; 68 + 16 + 96 = 180, then 204, 228, 252, 276 (5 rows; 300 is not below 300).
    EXPECT_EQ(c[3].width, 377);
    EXPECT_EQ(c[3].columnCount, 3);
    EXPECT_EQ(c[3].height, 276);
    EXPECT_EQ(c[3].rowCount, 5);
}

TEST(TableWindowRulesTest, TheCheapestCandidateWinsAndTheDraggedEdgesMove) {
    struct Case {
        const char* what;
        WindowRect dragged;
        DragEdge edge;
        int chosen;
        WindowRect corrected;
        int columns;
        int rows;
    };
    const Case cases[] = {
        // (b) and (d) both fit (cost 0): the earlier, (b), wins; right and bottom move.
        {"corner dragged, room for six rows",
         {100, 50, 500, 350},
         DragEdge::BottomRight,
         1,
         {100, 50, 477, 334},
         3,
         6},
        // Same size from the top-left corner: left and top move instead.
        {"top-left corner", {100, 50, 500, 350}, DragEdge::TopLeft, 1, {123, 66, 500, 350}, 3, 6},
        // Right edge: the rows stay as shown (10): (b) 68 + 24 x 12 = 356 high costs
        // (356 - 300) x 400 = 22400, less than (a) 70400, (c) 76800 and (d) 28800.
        {"right edge keeps the rows",
         {100, 50, 500, 350},
         DragEdge::Right,
         1,
         {100, 50, 477, 406},
         3,
         10},
        // Far too small: (d) 277 x 180 overhangs least (277 x 180 - 200 x 100 = 29860).
        {"too small for anything",
         {0, 0, 200, 100},
         DragEdge::BottomRight,
         3,
         {0, 0, 277, 180},
         2,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SnapResult result = SnapWindow(fifteenLayers(), c.dragged, c.edge);
        EXPECT_EQ(result.chosen, c.chosen);
        EXPECT_EQ(result.rect, c.corrected);
        EXPECT_EQ(result.candidate.columnCount, c.columns);
        EXPECT_EQ(result.candidate.rowCount, c.rows);
    }
}

TEST(TableWindowRulesTest, ScrolledWindowsKeepTheirRowsInRange) {
    TableWindowMetrics m = fifteenLayers();
    m.firstRow = 12; // rows 12..14 in view; six rows would run past the last
    const SnapResult result = SnapWindow(m, {0, 0, 400, 300}, DragEdge::Bottom);
    EXPECT_EQ(result.candidate.rowCount, 6);
    EXPECT_EQ(result.candidate.firstRow, 9);
}

TEST(TableWindowRulesTest, AGridOfOneColumnCannotBeSnapped) {
    TableWindowMetrics m = fifteenLayers();
    m.columnWidths = {40};
    try {
        SnapWindow(m, {0, 0, 100, 100}, DragEdge::Right);
        FAIL() << "no error";
    } catch (const ETableError& error) {
        EXPECT_STREQ(error.what(), "There must be at least 2 columns in grid");
    }
}

// A new window opened beside others ran past the right edge of the MDI area behind a scroll
// bar: it is moved back in, and shortened only on a side longer than the area.
TEST(TableWindowRulesTest, ANewWindowIsPlacedInsideTheArea) {
    const struct {
        const char* what;
        WindowRect window;
        WindowRect placed;
    } cases[] = {
        // area 800 x 600 throughout
        {"inside already", {100, 50, 500, 350}, {100, 50, 500, 350}},
        {"past the right edge: 900 - 800 = 100 to the left",
         {430, 0, 900, 200},
         {330, 0, 800, 200}},
        {"past the bottom: 700 - 600 = 100 up", {0, 300, 400, 700}, {0, 200, 400, 600}},
        {"past both", {600, 500, 1000, 650}, {400, 450, 800, 600}},
        {"wider than the area: to the left edge, 800 wide",
         {200, 10, 1100, 210},
         {0, 10, 800, 210}},
        {"taller than the area", {10, 40, 210, 740}, {10, 0, 210, 600}},
        {"above and left of the area", {-30, -20, 170, 180}, {0, 0, 200, 200}},
    };
    for (const auto& c : cases) {
        const WindowRect placed = PlaceWindowInArea(c.window, 800, 600);
        EXPECT_EQ(placed.left, c.placed.left) << c.what;
        EXPECT_EQ(placed.top, c.placed.top) << c.what;
        EXPECT_EQ(placed.right, c.placed.right) << c.what;
        EXPECT_EQ(placed.bottom, c.placed.bottom) << c.what;
    }
}

} // namespace

namespace {

TEST(TableWindowRulesTest, TheDraggedEdgeIsToldFromTheSidesThatMoved) {
    const WindowRect before{10, 20, 110, 220};
    struct Case {
        WindowRect now;
        DragEdge edge;
    };
    const Case cases[] = {
        {{0, 20, 110, 220}, DragEdge::Left},       {{10, 20, 130, 220}, DragEdge::Right},
        {{10, 5, 110, 220}, DragEdge::Top},        {{10, 20, 110, 250}, DragEdge::Bottom},
        {{0, 5, 110, 220}, DragEdge::TopLeft},     {{10, 5, 130, 220}, DragEdge::TopRight},
        {{0, 20, 110, 250}, DragEdge::BottomLeft}, {{10, 20, 130, 250}, DragEdge::BottomRight},
        {before, DragEdge::BottomRight}, // nothing moved: the usual corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(EdgeDragged(before, c.now), c.edge)
            << c.now.left << "," << c.now.top << "," << c.now.right << "," << c.now.bottom;
}

TEST(TableWindowRulesTest, TheSnappedWindowKeepsTheSidesNotDragged) {
    // Dragged to 10,20 - 110,220 and snapped to 80 x 150: a dragged left or top side gives
    // way (110 - 80 = 30, 220 - 150 = 70), the others stay.
    const WindowRect dragged{10, 20, 110, 220};
    EXPECT_EQ(SnappedOrigin(dragged, DragEdge::BottomRight, 80, 150), (WindowOrigin{10, 20}));
    EXPECT_EQ(SnappedOrigin(dragged, DragEdge::Left, 80, 150), (WindowOrigin{30, 20}));
    EXPECT_EQ(SnappedOrigin(dragged, DragEdge::TopRight, 80, 150), (WindowOrigin{10, 70}));
    EXPECT_EQ(SnappedOrigin(dragged, DragEdge::TopLeft, 80, 150), (WindowOrigin{30, 70}));
    EXPECT_EQ(SnappedOrigin(dragged, DragEdge::BottomLeft, 80, 150), (WindowOrigin{30, 20}));
}

} // namespace
