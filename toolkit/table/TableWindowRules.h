#pragma once
// The decisions of the table editing window that need no window: which cell Enter goes to,
// which row buttons are offered, how many rows are shown, and the snapping of the window to
// whole columns and rows while the user drags one of its borders.
//
// Grid coordinates: grid column 0 is the fixed column of row labels and grid column c + 1
// shows visible table column c; grid rows 0 .. H - 1 hold the header lines and grid row H + r
// shows table row r.
#include "Canvas.h"

#include <array>
#include <string>
#include <vector>

namespace vorlan::toolkit {

// Most data rows the window shows at a time before it scrolls.
inline constexpr int kMostShownRows = 10;

struct GridCell {
    int column = 0;
    int row = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Enter moves down the column; from the last row to the first data row of the next grid
// column, and from the last row of the last column back to column 1. Columns whose cells are
// covered by in-cell controls (selectable[c] false for grid column c + 1) are passed over.
// The current cell is returned when no other cell can take the cursor.
GridCell NextCellOnEnter(GridCell current, int headerRows, int rowCount,
                         const std::vector<bool>& selectable);

// The label of table row r: its row group's number, 1-based.
std::string RowLabel(int row, int rowGroup);

struct RowButtons {
    bool visible = false;
    bool addEnabled = false;    // "&Add Row" and "&Insert Row"
    bool deleteEnabled = false; // "&Delete Row"
};
RowButtons RowButtonState(int minRows, int maxRows, int rowCount);

// Rows shown after a row group is added or inserted: R grows by the group (up to 10) only
// while every row is shown.
int ShownRowsAfterGrowth(int shownRows, int rowCount, int rowGroup);

// Rows shown when the window opens: all of them, up to 10.
int ShownRowsAtOpening(int rowCount);

// Width of the fixed column: the top-left text with two blanks, at least a third of an inch.
int FixedColumnWidth(int topLeftTextWidth, int pixelsPerInch);

// --- snapping while a border is dragged

enum class DragEdge { Left, Right, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

// A window's outer rectangle (right and bottom exclusive).
using WindowRect = platform::Rect;

// What the snapping needs to know of the window as it stands.
struct TableWindowMetrics {
    int margin = 4;                    // m: screen pixels per inch div 20
    int frameWidth = 0;                // outer width - client width
    int frameHeight = 0;               // outer height - client height
    int verticalScrollBarWidth = 0;    // sv
    int horizontalScrollBarHeight = 0; // sh
    std::vector<int> columnWidths;     // every grid column: the fixed one, then the data columns
    int rowHeight = 24;                // height of grid row 0
    int headerRows = 1;                // H
    int dataRows = 0;                  // the table's RowCount
    int firstColumn = 0;               // first data column in view (0-based among data columns)
    int shownColumns = 0;              // C
    int firstRow = 0;                  // first data row in view
    int shownRows = 0;                 // R
    int buttonSpan = 0;                // left edge of "&Add Row" to right edge of "&Delete Row"
    int buttonHeight = 0;
    bool buttonsVisible = false;
    int labelHeight = 0;
    bool labelVisible = false;
    int imageHeight = 0;
};

// One of the four layouts tried: (a) no scroll bars, (b) vertical only, (c) horizontal
// only, (d) both.
struct SnapCandidate {
    int width = 0;
    int height = 0;
    int firstColumn = 0;
    int columnCount = 0;
    int firstRow = 0;
    int rowCount = 0;
};

// 0 when the candidate fits the dragged size; otherwise the area by which it overhangs.
long long SnapCost(int width, int height, int draggedWidth, int draggedHeight);

std::array<SnapCandidate, 4> SnapCandidates(const TableWindowMetrics& metrics, int draggedWidth,
                                            int draggedHeight, DragEdge edge);

struct SnapResult {
    int chosen = 0; // 0 .. 3 for (a) .. (d)
    SnapCandidate candidate;
    WindowRect rect; // the dragged rectangle corrected to the candidate's size
};

// --- placing a new window

// A new window's outer rectangle moved left and up as far as needed to lie inside an area of
// `areaWidth` x `areaHeight` (the visible part of the MDI area, origin 0, 0), never beyond its
// left or top edge; only a side longer than the area is shortened to it.
WindowRect PlaceWindowInArea(const WindowRect& window, int areaWidth, int areaHeight);

// The cheapest candidate (the earliest on ties) and the dragged rectangle corrected to it:
// the dragged edges move, the opposite ones stay. Raises ETableError "There must be at least
// 2 columns in grid" for a grid of fewer than two columns.
SnapResult SnapWindow(const TableWindowMetrics& metrics, const WindowRect& dragged, DragEdge edge);

// The border the user dragged, told from the window's rectangle before and after: a corner
// when two neighbouring sides moved; the bottom-right corner when nothing can be told.
DragEdge EdgeDragged(const WindowRect& before, const WindowRect& now);

// Where a window snapped to `width` x `height` after a drag of `edge` stands: the sides
// dragged are the ones that give way, the opposite sides stay where the user left them.
struct WindowOrigin {
    int left = 0;
    int top = 0;
    friend bool operator==(const WindowOrigin&, const WindowOrigin&) = default;
};
WindowOrigin SnappedOrigin(const WindowRect& dragged, DragEdge edge, int width, int height);

} // namespace vorlan::toolkit
