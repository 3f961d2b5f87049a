/*
 * Adds the window's rules to a Qt table view. Before the cursor moves to another cell, by key or
 * by mouse, the grid calls canMoveTo; a refusal leaves the cursor where it is. Tab and Shift+Tab
 * pass over columns that takesCursor rejects. The Enter key goes to enterPressed, both in the grid
 * and in the open line editor, whose delegate watches it with an event filter.
 */
#include "TableGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace vorlan::toolkit {

namespace {

// Both the main Return key and the keypad Enter count.
bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

// The delegate filters every editor it creates, so Enter typed there reaches enterPressed_. The
// const_cast is needed because this override is const. editor_ keeps the editor only when it is a
// line edit and is null otherwise; being a QPointer, it also turns null once the editor is
// destroyed.
QWidget* CellEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor) editor->installEventFilter(const_cast<CellEditorDelegate*>(this));
    editor_ = qobject_cast<QLineEdit*>(editor);
    return editor;
}

bool CellEditorDelegate::eventFilter(QObject* watched, QEvent* event) {
    // Enter is consumed by returning true, so the base delegate never gets it. Every other event
    // goes to the base filter.
    if (event->type() == QEvent::KeyPress && isEnter(*static_cast<QKeyEvent*>(event))) {
        enterPressed_();
        return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

TableGrid::TableGrid(TableGridHooks hooks, QWidget* parent)
    : QTableWidget(parent), hooks_(std::move(hooks)) {
    delegate_ = new CellEditorDelegate(hooks_.enterPressed, this);
    setItemDelegate(delegate_);
    // With CurrentChanged among the triggers, an editor opens whenever the cursor lands on a cell.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // With per-item scrolling, a scroll bar's value is a column or row index, which
    // TTableForm::scrollTo relies on.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Fixed sections of kGridRowHeight let the form compute the grid's height as rows shown times
    // that constant.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    verticalHeader()->setMinimumSectionSize(kGridRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    setCornerButtonEnabled(false);
}

QLineEdit* TableGrid::CellEditor() const {
    return IsEditing() ? delegate_->Editor() : nullptr;
}

QModelIndex TableGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    QModelIndex target = QTableWidget::moveCursor(action, modifiers);
    // Tab and Shift+Tab go to the next cell that takes the cursor, row after row: stopped
    // at a column of buttons or lists, the cursor stayed and a refused entry said nothing.
    const QModelIndex current = currentIndex();
    // The search walks cells row after row and wraps from the last cell to the first. It takes at
    // most rows × columns steps and keeps the base target if no column takes the cursor. For
    // example, with 3 columns, MoveNext from (row 0, column 2) tries (row 1, column 0) first.
    if ((action == MoveNext || action == MovePrevious) && hooks_.takesCursor &&
        current.isValid() && columnCount() > 0 && rowCount() > 0) {
        int row = current.row();
        int column = current.column();
        for (int step = 0; step < rowCount() * columnCount(); ++step) {
            if (action == MoveNext && ++column >= columnCount()) {
                column = 0;
                row = (row + 1) % rowCount();
            } else if (action == MovePrevious && --column < 0) {
                column = columnCount() - 1;
                row = (row - 1 + rowCount()) % rowCount();
            }
            if (hooks_.takesCursor(column)) {
                target = model()->index(row, column);
                break;
            }
        }
    }
    // An invalid target, or one that stays on the current cell, is returned without asking
    // canMoveTo, so the window is not asked to commit.
    if (!target.isValid() || target == currentIndex()) return target;
    // A refused move returns the current index, which leaves the cursor in place.
    if (!hooks_.canMoveTo(target.column(), target.row())) return currentIndex();
    return target;
}

void TableGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex target = indexAt(event->position().toPoint());
    // A click on another cell that canMoveTo refuses is swallowed, so the base class neither
    // selects that cell nor opens an editor on it.
    if (target.isValid() && target != currentIndex() &&
        !hooks_.canMoveTo(target.column(), target.row())) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void TableGrid::keyPressEvent(QKeyEvent* event) {
    // Enter in the grid, outside the editor, goes to the hook instead of Qt's default handling.
    if (isEnter(*event)) {
        hooks_.enterPressed();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace vorlan::toolkit
