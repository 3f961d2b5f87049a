#pragma once
// The grid view of the table window and its cell editor. The grid asks before the cursor
// leaves a cell (the cell's entry may be refused) and never moves onto a cell covered by an
// in-cell control; Enter, in the grid or in the open editor, goes where the window says.
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>

namespace vorlan::toolkit {

// The height of every grid row, the header lines included.
inline constexpr int kGridRowHeight = 24;

struct TableGridHooks {
    // May the cursor move to grid cell (visible column, row)? The window commits here.
    std::function<bool(int visibleColumn, int row)> canMoveTo;
    // The Enter key, in the grid or in the cell editor.
    std::function<void()> enterPressed;
    // Does a cell of the visible column take the cursor (no drop-down list or button over
    // it)? Tab and Shift+Tab pass over the columns that do not. None: every column does.
    std::function<bool(int visibleColumn)> takesCursor;
};

// The cell editor: a line edit whose Enter key moves the cursor as the grid's Enter does.
class CellEditorDelegate : public QStyledItemDelegate {
public:
    CellEditorDelegate(std::function<void()> enterPressed, QObject* parent)
        : QStyledItemDelegate(parent), enterPressed_(std::move(enterPressed)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    // The open editor of the current cell, if any.
    QLineEdit* Editor() const { return editor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> enterPressed_;
    mutable QPointer<QLineEdit> editor_;
};

class TableGrid : public QTableWidget {
public:
    TableGrid(TableGridHooks hooks, QWidget* parent);

    bool IsEditing() const { return state() == QAbstractItemView::EditingState; }
    // The open editor of the current cell, if any.
    QLineEdit* CellEditor() const;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TableGridHooks hooks_;
    CellEditorDelegate* delegate_ = nullptr;
};

} // namespace vorlan::toolkit
