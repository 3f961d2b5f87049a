// The table window's geometry: the grid sized to the columns and rows shown, the row buttons,
// comments and help picture below it, and the snapping of the window to whole columns and
// rows when the user drags one of its borders (the arithmetic is in TableWindowRules).
#include "TableForm.h"

#include "CellControls.h"
#include "TableGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace vorlan::toolkit {

namespace {

// A widget's rectangle as the window rules take it (right and bottom exclusive).
WindowRect outerRect(const QRect& rect) {
    // QRect's right() and bottom() are inclusive, so one is added to each. For example, a rect at
    // x 10 with width 100 has right() 109 and becomes right 110.
    return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

} // namespace

// The margin is one twentieth of the screen's logical dots per inch, with 96 used when the form
// has no screen. By integer division, 96 ppi gives 4 pixels and 144 ppi gives 7.
int TTableForm::margin() const {
    const QScreen* screen = this->screen();
    const int ppi = screen ? static_cast<int>(screen->logicalDotsPerInch()) : 96;
    return ppi / 20;
}

// Does nothing without a sub-window or an MDI area. The window is placed in the area twice: once
// to learn whether it is too large, and again after any snapping has changed its size, so the
// final move uses the new size.
void TTableForm::placeInsideArea() {
    if (!subWindow_ || !services_.mdiArea) return;
    const QWidget* viewport = services_.mdiArea->viewport();
    const auto placed = [&] {
        return PlaceWindowInArea(outerRect(subWindow_->geometry()), viewport->width(),
                                 viewport->height());
    };
    const WindowRect fitted = placed();
    // Larger than the area: shortened to it as a drag of the long side's edge would be, so
    // whole columns and rows stay in view with scroll bars for the rest. The other side may
    // take the whole area, room for the scroll bar that appears.
    const bool tooWide = fitted.width() < subWindow_->width();
    const bool tooTall = fitted.height() < subWindow_->height();
    if (tooWide || tooTall) {
        // The flag makes eventFilter ignore this change of geometry rather than treat it as a user
        // drag.
        layingOut_ = true;
        subWindow_->move(fitted.left, fitted.top);
        layingOut_ = false;
        // When both sides overflow, the bottom-right corner counts as dragged; otherwise only the
        // overflowing side does.
        const DragEdge edge = tooWide && tooTall ? DragEdge::BottomRight
                              : tooWide          ? DragEdge::Right
                                                 : DragEdge::Bottom;
        SnapToDraggedRect({fitted.left, fitted.top, fitted.left + viewport->width(),
                           fitted.top + viewport->height()},
                          edge);
    }
    const WindowRect inside = placed();
    layingOut_ = true;
    subWindow_->move(inside.left, inside.top);
    // This geometry becomes the baseline that eventFilter compares the next resize against.
    lastOuterGeometry_ = subWindow_->geometry();
    layingOut_ = false;
}

void TTableForm::layOut() {
    // Returns at once when re-entered or when there is no table. Below the grid, the buttons,
    // comments label and help image are stacked with margin m between them.
    if (!table_ || layingOut_) return;
    layingOut_ = true;
    const int m = margin();
    const int visibleCount = table_->VisibleColumnCount();
    const int rowCount = table_->RowCount();
    // A bar is forced on exactly when some rows or columns are not shown, so its presence always
    // matches the extent added to the size below.
    const bool verticalBar = shownRows_ < rowCount;
    const bool horizontalBar = shownColumns_ < visibleCount;
    grid_->setVerticalScrollBarPolicy(verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(horizontalBar ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    const int frame = 2 * grid_->frameWidth();
    int gridWidth = frame + grid_->verticalHeader()->width();
    const int firstColumn = FirstColumnInView();
    // Only the columns in view are summed, capped at the visible count. For example, first column
    // 3, 4 shown and 5 visible adds columns 3 and 4 only.
    for (int c = firstColumn; c < std::min(visibleCount, firstColumn + shownColumns_); ++c)
        gridWidth += grid_->columnWidth(c);
    if (verticalBar) gridWidth += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // For example, a frame of 2, a header of 24 and 5 rows shown give 2 + 24 + 5 × 24 = 146.
    int gridHeight = frame + grid_->horizontalHeader()->height() + shownRows_ * kGridRowHeight;
    if (horizontalBar) gridHeight += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    grid_->setGeometry(m, m, gridWidth, gridHeight);
    topLeft_->setGeometry(grid_->frameWidth() + 2, grid_->frameWidth(),
                          grid_->verticalHeader()->width() - 2,
                          grid_->horizontalHeader()->height());
    // Raised so that topLeft_ paints over the grid's corner between the two headers.
    topLeft_->raise();

    const int buttonsTop = grid_->geometry().bottom() + 1 + m;
    btnAdd_->move(m, buttonsTop);
    btnIns_->move(btnAdd_->geometry().right() + 1 + m, buttonsTop);
    btnDel_->move(btnIns_->geometry().right() + 1 + m, buttonsTop);
    // isHidden reports an explicit hide, so the answer is right even before the window is shown.
    const bool buttonsShown = !btnAdd_->isHidden();
    const bool labelShown = !table_->Comments().empty();
    lblComments_->setVisible(labelShown);
    lblComments_->adjustSize();
    // A hidden piece takes no space. The label starts at the buttons' top when the buttons are
    // hidden, and the image at the label's top when the label is hidden. The image adds a bottom
    // margin only when it has height.
    const int labelTop = buttonsShown ? buttonsTop + kButtonHeight + m : buttonsTop;
    lblComments_->move(m, labelTop);
    const int imageTop = labelShown ? labelTop + lblComments_->height() + m : labelTop;
    imgHelp_->move(m, imageTop);
    const int clientBottom = imgHelp_->height() > 0 ? imageTop + imgHelp_->height() + m : imageTop;
    // The client width is the rightmost of the grid, the button row, the shown label and a
    // non-empty image, plus one margin.
    int clientRight = std::max(grid_->geometry().right(), btnDel_->geometry().right()) + 1 + m;
    if (labelShown) clientRight = std::max(clientRight, lblComments_->geometry().right() + 1 + m);
    if (imgHelp_->width() > 0)
        clientRight = std::max(clientRight, imgHelp_->geometry().right() + 1 + m);

    clientSize_ = QSize(clientRight, clientBottom);
    updateGeometry();
    if (subWindow_) {
        // The sub-window is resized to its size hint after updateGeometry has announced the form's
        // change. The new geometry is the baseline for later drags.
        subWindow_->resize(subWindow_->sizeHint());
        lastOuterGeometry_ = subWindow_->geometry();
    } else {
        resize(clientSize_);
    }
    placeControls();
    layingOut_ = false;
    // OnResize is called after the flag is cleared, so a layout that the handler starts is not
    // ignored.
    if (table_ && table_->OnResize) table_->OnResize(*table_);
    emit windowLaidOut();
}

void TTableForm::placeControls() {
    controls_->Place(this, FirstRowInView(), shownRows_, FirstColumnInView(), shownColumns_);
}

// Because of per-item scrolling, these values are the first column and row in view.
void TTableForm::scrollTo(int firstColumn, int firstRow) {
    grid_->horizontalScrollBar()->setValue(firstColumn);
    grid_->verticalScrollBar()->setValue(firstRow);
}

bool TTableForm::eventFilter(QObject* watched, QEvent* event) {
    // Any other resize of the sub-window, made while it is visible and there is a table, is taken
    // as a user drag. The dragged edge is found by comparing the old and new outer rects. Nothing
    // happens before a baseline is recorded or when the geometry is unchanged. Returning false
    // lets the sub-window still handle the resize.
    if (watched == subWindow_ && event->type() == QEvent::Resize && !layingOut_ && table_ &&
        subWindow_->isVisible()) {
        const QRect now = subWindow_->geometry();
        const QRect before = lastOuterGeometry_;
        if (before.isValid() && now != before)
            SnapToDraggedRect(outerRect(now), EdgeDragged(outerRect(before), outerRect(now)));
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

TableWindowMetrics TTableForm::SnapMetrics() const {
    TableWindowMetrics metrics;
    metrics.margin = margin();
    const QWidget* outer = subWindow_ ? static_cast<const QWidget*>(subWindow_.data()) : this;
    // The frame is the sub-window's border and title bar beyond the form, and zero without a
    // sub-window.
    metrics.frameWidth = outer->width() - width();
    metrics.frameHeight = outer->height() - height();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    metrics.verticalScrollBarWidth = extent;
    metrics.horizontalScrollBarHeight = extent;
    // The first entry is the vertical header plus both grid frames, so entry c + 1 is grid column
    // c.
    metrics.columnWidths.push_back(grid_->verticalHeader()->width() + 2 * grid_->frameWidth());
    for (int c = 0; c < grid_->columnCount(); ++c)
        metrics.columnWidths.push_back(grid_->columnWidth(c));
    metrics.rowHeight = kGridRowHeight;
    // At least one header row is always assumed.
    metrics.headerRows = table_ ? std::max(1, table_->HeaderRowCount()) : 1;
    metrics.dataRows = table_ ? table_->RowCount() : 0;
    metrics.firstColumn = FirstColumnInView();
    metrics.shownColumns = shownColumns_;
    metrics.firstRow = FirstRowInView();
    metrics.shownRows = shownRows_;
    metrics.buttonSpan = btnDel_->geometry().right() + 1 - btnAdd_->geometry().left();
    metrics.buttonHeight = kButtonHeight;
    metrics.buttonsVisible = !btnAdd_->isHidden();
    metrics.labelHeight = lblComments_->height();
    metrics.labelVisible = table_ && !table_->Comments().empty();
    metrics.imageHeight = imgHelp_->height();
    return metrics;
}

void TTableForm::SnapToDraggedRect(const WindowRect& dragged, DragEdge edge) {
    // If the rules throw, the method returns with nothing changed. Otherwise the form shows the
    // candidate block of columns and rows, scrolled to its first column and row, lays itself out
    // again, and moves the sub-window to the origin SnappedOrigin derives from the dragged rect,
    // the edge and the new size.
    if (!table_) return;
    SnapResult result;
    try {
        result = SnapWindow(SnapMetrics(), dragged, edge);
    } catch (const std::exception&) {
        return; // a grid of one column is not snapped
    }
    // At least one column is always shown; the row count may be zero.
    shownColumns_ = std::max(1, result.candidate.columnCount);
    shownRows_ = std::max(0, result.candidate.rowCount);
    // While the flag is set, any layOut or filtered resize reached during scrolling returns at
    // once; the single layOut that follows sizes the window for the new block.
    layingOut_ = true;
    scrollTo(result.candidate.firstColumn, result.candidate.firstRow);
    layingOut_ = false;
    layOut();
    if (subWindow_) {
        layingOut_ = true;
        const WindowOrigin origin =
            SnappedOrigin(dragged, edge, subWindow_->width(), subWindow_->height());
        subWindow_->move(origin.left, origin.top);
        lastOuterGeometry_ = subWindow_->geometry();
        layingOut_ = false;
    }
}

} // namespace vorlan::toolkit
