/*
 * Pure layout and navigation rules for the table window, worked out from numbers alone so they can
 * run without any widgets. Snapping works in steps: EdgeDragged names the border from two
 * rectangles, and SnapCandidates builds four layouts, with or without each scroll bar, sizing
 * columns with fitColumnsToWidth and rows with fitRowsToHeight. SnapWindow then keeps the layout
 * with the lowest SnapCost and moves only the dragged sides of the rectangle, the same rule
 * SnappedOrigin applies to an origin.
 */
#include "TableWindowRules.h"

#include "TableErrors.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace vorlan::toolkit {

GridCell NextCellOnEnter(GridCell current, int headerRows, int rowCount,
                         const std::vector<bool>& selectable) {
    const int dataColumns = static_cast<int>(selectable.size());
    // With no data rows or no data columns there is nowhere to go, so the cursor stays.
    if (rowCount <= 0 || dataColumns == 0) return current;
    const int lastRow = headerRows + rowCount - 1;
    // Moves down only inside a selectable data column and above the last row. The max sends a
    // cursor in the header lines to the first data row: with 1 header row and 3 data rows, lastRow
    // is 3, and (2, 0) goes to (2, 1).
    if (current.row < lastRow && current.column >= 1 && current.column <= dataColumns &&
        selectable[static_cast<std::size_t>(current.column - 1)])
        return {current.column, std::max(current.row + 1, headerRows)};
    // From the last row: the first data row of the next column that takes the cursor,
    // wrapping from the last column to column 1.
    for (int step = 1; step <= dataColumns; ++step) {
        // The 1-based column index wraps around. With 3 data columns, from column 3 at step 1, (2
        // + 1) % 3 + 1 gives 1; from the fixed column 0, step 1 gives column 1. At step =
        // dataColumns the loop reaches the current column again, so a single selectable column
        // returns to its own first data row.
        const int column = (current.column - 1 + step) % dataColumns + 1;
        if (selectable[static_cast<std::size_t>(column - 1)]) return {column, headerRows};
    }
    return current;
}

std::string RowLabel(int row, int rowGroup) {
    // Integer division groups the rows: with groups of 2, rows 4 and 5 both read "3". The max
    // keeps a zero or negative group size from dividing by zero.
    return std::to_string(row / std::max(1, rowGroup) + 1);
}

RowButtons RowButtonState(int minRows, int maxRows, int rowCount) {
    // The buttons are shown only when the row count can vary. Add is offered until the count
    // reaches maxRows, and Delete while the count is above minRows.
    return {minRows != maxRows, rowCount != maxRows, minRows < rowCount};
}

int ShownRowsAfterGrowth(int shownRows, int rowCount, int rowGroup) {
    if (shownRows != rowCount) return shownRows;
    // Growth happens only while every row is shown, and is capped at kMostShownRows: 8 of 8 rows
    // with groups of 4 gives 10, not 12.
    return std::min(shownRows + std::max(1, rowGroup), kMostShownRows);
}

int ShownRowsAtOpening(int rowCount) {
    return std::min(rowCount, kMostShownRows);
}

int FixedColumnWidth(int topLeftTextWidth, int pixelsPerInch) {
    // At 96 pixels per inch the floor is 32 pixels.
    return std::max(topLeftTextWidth, pixelsPerInch / 3);
}

namespace {

// One side: [start, start + length) moved back inside [0, area), shortened to the area only
// when it is longer.
std::pair<int, int> placeSpan(int start, int length, int area) {
    // For an area of 800: a span starting at 700 of length 200 keeps its length and moves to 600;
    // a span of length 900 is cut to 800 and placed at 0.
    const int fitted = std::clamp(length, 0, std::max(0, area));
    const int placed = std::clamp(start, 0, std::max(0, area - fitted));
    return {placed, fitted};
}

} // namespace

WindowRect PlaceWindowInArea(const WindowRect& window, int areaWidth, int areaHeight) {
    const auto [left, width] = placeSpan(window.left, window.width(), areaWidth);
    const auto [top, height] = placeSpan(window.top, window.height(), areaHeight);
    return {left, top, left + width, top + height};
}

long long SnapCost(int width, int height, int draggedWidth, int draggedHeight) {
    // The values are widened to long long because pixel areas can exceed int.
    const long long w = width, h = height, W = draggedWidth, H = draggedHeight;
    const bool wider = w > W;
    const bool taller = h > H;
    if (!wider && !taller) return 0;
    // Only too wide: the cost is the strip beyond the dragged width. A 500x300 candidate against a
    // 400x350 drag costs 100 * 350 = 35000.
    if (wider && !taller) return (w - W) * H;
    if (!wider) return (h - H) * W;
    // Both too wide and too tall: the cost is the candidate's area outside the dragged rectangle.
    return w * h - W * H;
}

namespace {

bool isTopOrBottom(DragEdge edge) {
    return edge == DragEdge::Top || edge == DragEdge::Bottom;
}

bool isLeftOrRight(DragEdge edge) {
    return edge == DragEdge::Left || edge == DragEdge::Right;
}

bool movesTop(DragEdge edge) {
    return edge == DragEdge::Top || edge == DragEdge::TopLeft || edge == DragEdge::TopRight;
}

bool movesLeft(DragEdge edge) {
    return edge == DragEdge::Left || edge == DragEdge::TopLeft || edge == DragEdge::BottomLeft;
}

// Columns of a candidate that has a horizontal scroll bar and whose left or right edge (or a
// corner) is dragged: columns are taken to the right of the first one in view while they fit
// the dragged width, then to its left while those fit; the window never gets narrower than
// its row buttons.
void fitColumnsToWidth(const TableWindowMetrics& metrics, int draggedWidth, int minWidth,
                       SnapCandidate& candidate) {
    const std::vector<int>& widths = metrics.columnWidths;
    const int dataColumns = static_cast<int>(widths.size()) - 1;
    // Clamping keeps the first column inside the data columns. widths[0] is the fixed column, so
    // data column c is read at widths[c + 1].
    int first = std::clamp(metrics.firstColumn, 0, dataColumns - 1);
    int count = 0;
    int width = candidate.width + widths[0];
    auto wouldReach = [&](int columnWidth) {
        // A column is refused once the width already meets minWidth and adding that column would
        // reach the dragged width, so the result stays below the drag unless the row buttons force
        // it wider.
        return width >= minWidth && width + columnWidth >= draggedWidth;
    };
    for (int column = first; column < dataColumns; ++column) {
        const int columnWidth = widths[static_cast<std::size_t>(column + 1)];
        // The count > 0 test always admits one column. Example: base 20 plus fixed 30, columns of
        // 100, drag 300, minWidth 0: the width goes 50, 150, 250, and the third column is refused
        // at 350.
        if (count > 0 && wouldReach(columnWidth)) break;
        width += columnWidth;
        ++count;
    }
    while (first > 0) {
        const int columnWidth = widths[static_cast<std::size_t>(first)]; // data column first - 1
        if (wouldReach(columnWidth)) break;
        width += columnWidth;
        --first;
        ++count;
    }
    candidate.width = width;
    candidate.firstColumn = first;
    candidate.columnCount = count;
}

// Rows of a candidate that has a vertical scroll bar and whose top or bottom edge (or a
// corner) is dragged: one data row at least, more while the height stays below the dragged
// height; the first row moves up when the rows would run past the last one.
void fitRowsToHeight(const TableWindowMetrics& metrics, int draggedHeight,
                     SnapCandidate& candidate) {
    const int rowHeight = metrics.rowHeight;
    // The loop starts from one data row and adds a row only while the next row still stays
    // strictly below the dragged height, never past dataRows.
    int height = candidate.height + rowHeight * (metrics.headerRows + 1) + rowHeight;
    int rows = 1;
    while (rows < metrics.dataRows && height + rowHeight < draggedHeight) {
        height += rowHeight;
        ++rows;
    }
    int first = std::max(0, metrics.firstRow);
    // The view is pulled up so it ends at the last row: with 10 data rows, first row 8 and 4 rows
    // shown, the first row becomes 6.
    while (first > 0 && first + rows > metrics.dataRows)
        --first;
    candidate.height = height;
    candidate.firstRow = first;
    candidate.rowCount = rows;
}

} // namespace

std::array<SnapCandidate, 4> SnapCandidates(const TableWindowMetrics& metrics, int draggedWidth,
                                            int draggedHeight, DragEdge edge) {
    const std::vector<int>& widths = metrics.columnWidths;
    if (widths.size() < 2) throw ETableError("There must be at least 2 columns in grid");
    const int m = metrics.margin;
    const int dataColumns = static_cast<int>(widths.size()) - 1;
    // minWidth also leaves room for the row buttons, so no candidate is narrower than them.
    const int baseWidth = metrics.frameWidth + 2 * m;
    const int minWidth = baseWidth + metrics.buttonSpan;
    const int baseHeight = (metrics.buttonsVisible ? metrics.buttonHeight + m : 0) +
                           metrics.frameHeight + 2 * m +
                           (metrics.labelVisible ? metrics.labelHeight + m : 0) +
                           (metrics.imageHeight > 0 ? metrics.imageHeight + m : 0) + 5;

    std::array<SnapCandidate, 4> candidates{};
    for (int k = 0; k < 4; ++k) {
        // The index encodes the layout: bit 0 means a vertical scroll bar and bit 1 a horizontal
        // one, giving (a) through (d) for k = 0 to 3.
        const bool verticalBar = k == 1 || k == 3;
        const bool horizontalBar = k == 2 || k == 3;
        SnapCandidate& candidate = candidates[static_cast<std::size_t>(k)];

        candidate.width = baseWidth + 5 + (verticalBar ? metrics.verticalScrollBarWidth : 0);
        if (!horizontalBar) {
            // With no horizontal bar every grid column is shown, and the fixed column is included
            // in the sum.
            candidate.width += std::accumulate(widths.begin(), widths.end(), 0);
            candidate.firstColumn = 0;
            candidate.columnCount = dataColumns;
            candidate.width = std::max(candidate.width, minWidth);
        } else if (isTopOrBottom(edge)) {
            const int shown = std::clamp(metrics.shownColumns, 0, dataColumns);
            candidate.width += std::accumulate(widths.begin(), widths.begin() + 1 + shown, 0);
            candidate.firstColumn = metrics.firstColumn;
            candidate.columnCount = metrics.shownColumns;
            candidate.width = std::max(candidate.width, minWidth);
        } else {
            fitColumnsToWidth(metrics, draggedWidth, minWidth, candidate);
        }

        candidate.height = baseHeight + (horizontalBar ? metrics.horizontalScrollBarHeight : 0);
        if (!verticalBar) {
            candidate.height += metrics.rowHeight * (metrics.headerRows + metrics.dataRows);
            candidate.firstRow = 0;
            candidate.rowCount = metrics.dataRows;
        } else if (isLeftOrRight(edge)) {
            candidate.height += metrics.rowHeight * (metrics.headerRows + metrics.shownRows);
            candidate.firstRow = metrics.firstRow;
            candidate.rowCount = metrics.shownRows;
        } else {
            fitRowsToHeight(metrics, draggedHeight, candidate);
        }
    }
    return candidates;
}

SnapResult SnapWindow(const TableWindowMetrics& metrics, const WindowRect& dragged, DragEdge edge) {
    const int draggedWidth = dragged.width();
    const int draggedHeight = dragged.height();
    const auto candidates = SnapCandidates(metrics, draggedWidth, draggedHeight, edge);
    SnapResult result;
    // -1 marks that no candidate has been scored yet. The strict < keeps the earliest candidate on
    // ties, so (a) wins over (d) when both fit.
    long long best = -1;
    for (int k = 0; k < 4; ++k) {
        const SnapCandidate& candidate = candidates[static_cast<std::size_t>(k)];
        const long long cost =
            SnapCost(candidate.width, candidate.height, draggedWidth, draggedHeight);
        if (best < 0 || cost < best) {
            best = cost;
            result.chosen = k;
            result.candidate = candidate;
        }
    }
    result.rect = dragged;
    // Only the dragged sides move: for a top drag the bottom stays and the top becomes bottom -
    // height.
    if (movesTop(edge))
        result.rect.top = dragged.bottom - result.candidate.height;
    else
        result.rect.bottom = dragged.top + result.candidate.height;
    if (movesLeft(edge))
        result.rect.left = dragged.right - result.candidate.width;
    else
        result.rect.right = dragged.left + result.candidate.width;
    return result;
}

DragEdge EdgeDragged(const WindowRect& before, const WindowRect& now) {
    const bool left = now.left != before.left;
    const bool top = now.top != before.top;
    const bool right = now.right != before.right;
    const bool bottom = now.bottom != before.bottom;
    // Corners are tested before single sides. A window moved without resizing changes all four
    // sides and therefore reads as TopLeft.
    if (top && left) return DragEdge::TopLeft;
    if (top && right) return DragEdge::TopRight;
    if (bottom && left) return DragEdge::BottomLeft;
    if (bottom && right) return DragEdge::BottomRight;
    if (top) return DragEdge::Top;
    if (bottom) return DragEdge::Bottom;
    if (left) return DragEdge::Left;
    if (right) return DragEdge::Right;
    return DragEdge::BottomRight;
}

WindowOrigin SnappedOrigin(const WindowRect& dragged, DragEdge edge, int width, int height) {
    return {movesLeft(edge) ? dragged.right - width : dragged.left,
            movesTop(edge) ? dragged.bottom - height : dragged.top};
}

} // namespace vorlan::toolkit
