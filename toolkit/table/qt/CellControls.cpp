/*
 * Qt widgets that sit over grid cells for columns using in-cell controls: one combo box per shown
 * row for TEnumColumn, and one push button per row for other such columns. Place first has each
 * column allocate its control slots through TableEdits, then creates, moves, reuses or frees
 * widgets to match, and ends with Sync, which copies list items, current choices and captions from
 * the columns. Widget signals go back through TableEdits with the widget's (visible column, slot)
 * pair, and refusals go to hooks_.showError. The table is fetched through hooks_.table() on every
 * use, and a null table makes each entry point do nothing.
 */
#include "CellControls.h"

#include "EnumColumn.h"
#include "GridTable.h"
#include "QtConversions.h"
#include "TableColumn.h"
#include "TableEdits.h"

#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QTableWidget>

namespace vorlan::toolkit {

namespace {

template <typename Widget>
std::vector<Widget*> slotsOf(const std::vector<std::vector<Widget*>>& all, int visibleColumn) {
    // A column index with no widgets yields an empty vector. The vector is returned by value.
    if (visibleColumn < 0 || visibleColumn >= static_cast<int>(all.size())) return {};
    return all[static_cast<std::size_t>(visibleColumn)];
}

// Frees the widgets beyond the first `keep`.
template <typename Widget> void shrinkTo(std::vector<Widget*>& widgets, int keep) {
    while (static_cast<int>(widgets.size()) > keep) {
        delete widgets.back();
        widgets.pop_back();
    }
}

} // namespace

// The QObject parent is the grid, so this object is deleted with it.
CellControls::CellControls(QTableWidget& grid, CellControlHooks hooks)
    : QObject(&grid), grid_(grid), hooks_(std::move(hooks)) {}

std::vector<QComboBox*> CellControls::Lists(int visibleColumn) const {
    return slotsOf(lists_, visibleColumn);
}

std::vector<QPushButton*> CellControls::Buttons(int visibleColumn) const {
    return slotsOf(buttons_, visibleColumn);
}

void CellControls::dropColumn(int visibleColumn) {
    // The column releases its control slots before the widgets bound to those slots are deleted.
    if (TGridTable* table = hooks_.table()) table->VisibleColumns(visibleColumn).ReleaseControls();
    shrinkTo(lists_[static_cast<std::size_t>(visibleColumn)], 0);
    shrinkTo(buttons_[static_cast<std::size_t>(visibleColumn)], 0);
}

QComboBox* CellControls::newList(int visibleColumn, int slot) {
    // Parented to the grid's viewport so the widget can be laid over a cell's visual rectangle.
    auto* list = new QComboBox(grid_.viewport());
    list->setEditable(false);
    list->setMaxVisibleItems(11);
    // The visible column and slot are captured by value, so a widget always edits the slot it was
    // created for, whatever row that slot now holds.
    connect(list, &QComboBox::activated, this, [this, visibleColumn, slot](int item) {
        TGridTable* table = hooks_.table();
        if (!table) return;
        if (const EditError error = TableEdits(*table).ChooseListItem(visibleColumn, slot, item))
            hooks_.showError(*error);
    });
    list->installEventFilter(this);
    list->setProperty("vorlanColumn", visibleColumn);
    // These properties let eventFilter tell which slot gained focus.
    list->setProperty("vorlanSlot", slot);
    return list;
}

QPushButton* CellControls::newButton(int visibleColumn, int slot) {
    auto* button = new QPushButton(grid_.viewport());
    // Without focus, clicking the button leaves focus on the grid. The click first commits the
    // cell being edited, and a refused commit cancels the press.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, visibleColumn, slot] {
        TGridTable* table = hooks_.table();
        if (!table || !hooks_.commitCurrentCell()) return;
        if (const EditError error = TableEdits(*table).PressCellButton(visibleColumn, slot))
            hooks_.showError(*error);
    });
    return button;
}

void CellControls::Place(ControlParent parent, int firstRow, int shownRows, int firstColumn,
                         int shownColumns) {
    TGridTable* table = hooks_.table();
    if (!table) return;
    const int visibleCount = table->VisibleColumnCount();
    lists_.resize(static_cast<std::size_t>(visibleCount));
    buttons_.resize(static_cast<std::size_t>(visibleCount));
    // Slots are only created for rows that exist from firstRow on: with 12 rows, firstRow 8 and 10
    // shown, 4 slots are made.
    const int rows = std::min(shownRows, table->RowCount() - firstRow);
    for (int c = 0; c < visibleCount; ++c) {
        TColumn& column = table->VisibleColumns(c);
        if (!column.UsesControls()) continue;
        if (rows < 1) {
            dropColumn(c);
            continue;
        }
        // If allocation is refused, this column's widgets are left as they were and the other
        // columns are still placed.
        if (const EditError error =
                TableEdits(*table).AllocateControls(c, parent, firstRow, rows)) {
            hooks_.showError(*error);
            continue;
        }
        auto& lists = lists_[static_cast<std::size_t>(c)];
        auto& buttons = buttons_[static_cast<std::size_t>(c)];
        const bool isList = dynamic_cast<const TEnumColumn*>(&column) != nullptr;
        const bool inView = c >= firstColumn && c < firstColumn + shownColumns;
        for (int k = 0; k < rows; ++k) {
            // The 1-pixel inset keeps the grid lines visible around the widget.
            const QRect cell =
                grid_.visualRect(grid_.model()->index(firstRow + k, c)).adjusted(1, 1, -1, -1);
            QWidget* widget = nullptr;
            if (isList) {
                // Widgets are created on demand, and each new widget's slot number is its position
                // in the vector.
                while (static_cast<int>(lists.size()) <= k)
                    lists.push_back(newList(c, static_cast<int>(lists.size())));
                widget = lists[static_cast<std::size_t>(k)];
            } else {
                while (static_cast<int>(buttons.size()) <= k)
                    buttons.push_back(newButton(c, static_cast<int>(buttons.size())));
                widget = buttons[static_cast<std::size_t>(k)];
            }
            widget->setGeometry(cell);
            // Widgets of columns scrolled out of view, or over cells with no visible rectangle,
            // are kept but hidden.
            widget->setVisible(inView && cell.isValid());
            widget->raise();
        }
        // A column keeps only one kind of widget, trimmed to the row count.
        shrinkTo(lists, isList ? rows : 0);
        shrinkTo(buttons, isList ? 0 : rows);
    }
    Sync();
}

void CellControls::Sync() {
    TGridTable* table = hooks_.table();
    if (!table) return;
    // Only columns that both this object and the table know are synced, and only those whose slots
    // are allocated.
    for (int c = 0; c < static_cast<int>(lists_.size()) && c < table->VisibleColumnCount(); ++c) {
        TColumn& column = table->VisibleColumns(c);
        if (!column.UsesControls() || !column.ControlsAllocated()) continue;
        if (auto* enumColumn = dynamic_cast<TEnumColumn*>(&column)) {
            auto& lists = lists_[static_cast<std::size_t>(c)];
            for (int k = 0; k < static_cast<int>(lists.size()); ++k) {
                QComboBox* list = lists[static_cast<std::size_t>(k)];
                // Blocking signals keeps the refill and the index change from firing the list's
                // signals.
                const QSignalBlocker blocker(list);
                if (list->count() != static_cast<int>(enumColumn->Items.size())) {
                    list->clear();
                    for (const auto& item : enumColumn->Items)
                        list->addItem(platform::toQt(item));
                }
                const CellControl& slot = enumColumn->GetControl(k);
                // The slot's Tag is the row it covers. The column's 1-based integer becomes a
                // 0-based index, so 3 selects item 2, and a Tag outside the rows selects nothing
                // (-1).
                list->setCurrentIndex(slot.Tag >= 0 && slot.Tag < column.RowCount()
                                          ? column.GetInteger(slot.Tag) - 1
                                          : -1);
            }
        } else if (auto* flexColumn = dynamic_cast<TTableColumn*>(&column)) {
            auto& buttons = buttons_[static_cast<std::size_t>(c)];
            for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
                const CellControl& slot = flexColumn->GetControl(k);
                // A button bound to a row shows that row's caption; otherwise it shows the slot's
                // own Caption.
                buttons[static_cast<std::size_t>(k)]->setText(
                    platform::toQt(slot.Tag >= 0 && slot.Tag < column.RowCount()
                                       ? flexColumn->ButtonCaption(slot.Tag)
                                       : slot.Caption));
            }
        }
    }
}

bool CellControls::eventFilter(QObject* watched, QEvent* event) {
    // Only focus entering a combo box is reported. The event is then passed on, not consumed.
    if (event->type() == QEvent::FocusIn)
        if (auto* list = qobject_cast<QComboBox*>(watched))
            hooks_.listEntered(list->property("vorlanColumn").toInt(),
                               list->property("vorlanSlot").toInt());
    return QObject::eventFilter(watched, event);
}

} // namespace vorlan::toolkit
