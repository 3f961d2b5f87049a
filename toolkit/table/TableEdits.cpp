/*
 * Each edit runs inside attempt, which turns any std::exception thrown by the table or its columns
 * into the returned message, so no refusal leaves these methods as an exception. The row-group
 * edits check the row first, then mark the table changed, then let growShownRows widen the
 * window's row count before the table grows.
 */
#include "TableEdits.h"

#include "EnumColumn.h"
#include "GridTable.h"
#include "TableColumn.h"
#include "TableErrors.h"
#include "TableWindowRules.h"

#include <exception>

namespace vorlan::toolkit {

namespace {

// Runs one edit of the table and turns a refusal into its message.
template <typename Edit> EditError attempt(Edit&& edit) {
    // Only std::exception and types derived from it are caught. ETableError and its subclasses
    // derive from std::runtime_error, so their fixed messages come back as the EditError text.
    try {
        edit();
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

// Must run before the table grows, because it compares against the old RowCount: 4 rows shown of
// 4, with groups of 2, becomes 6.
void growShownRows(const TGridTable& table, int& shownRows) {
    if (shownRows == table.RowCount())
        shownRows = ShownRowsAfterGrowth(shownRows, table.RowCount(), table.RowGroup());
}

void checkRow(const TGridTable& table, int row) {
    if (row < 0 || row >= table.RowCount()) throw ETableError("Grid.Row not in valid range");
}

} // namespace

EditError TableEdits::CommitCell(int visibleColumn, int row, const std::string& text) {
    TColumn& column = table_.VisibleColumns(visibleColumn);
    if (text == column.GetText(row)) return std::nullopt;
    table_.SetChanged(true);
    return attempt([&] { column.SetText(row, text); });
}

EditError TableEdits::ChooseListItem(int visibleColumn, int slot, int item) {
    return attempt([&] {
        auto& column = dynamic_cast<TEnumColumn&>(table_.VisibleColumns(visibleColumn));
        const int row = column.GetControl(slot).Tag;
        // Computed before ChooseItem, since afterwards the row holds the new value. Column
        // integers are 1-based, so list item 0 matches integer 1.
        const bool differs =
            row >= 0 && row < column.RowCount() && column.GetInteger(row) != item + 1;
        column.ChooseItem(slot, item);
        if (differs) table_.SetChanged(true);
    });
}

EditError TableEdits::PressCellButton(int visibleColumn, int slot) {
    return attempt([&] {
        dynamic_cast<TTableColumn&>(table_.VisibleColumns(visibleColumn)).ClickButton(slot);
    });
}

EditError TableEdits::AllocateControls(int visibleColumn, ControlParent parent, int firstRow,
                                       int rows) {
    return attempt(
        [&] { table_.VisibleColumns(visibleColumn).AllocateControls(parent, firstRow, rows); });
}

EditError TableEdits::AddRowGroup(int& shownRows) {
    const EditError error = attempt([&] {
        growShownRows(table_, shownRows);
        table_.AddRowGroup();
    });
    // The table is marked changed whether the append was made or refused.
    table_.SetChanged(true);
    return error;
}

EditError TableEdits::InsertRowGroup(int row, int& shownRows) {
    return attempt([&] {
        // An out-of-range row throws before SetChanged, so a refused insert leaves the changed
        // flag as it was.
        checkRow(table_, row);
        table_.SetChanged(true);
        growShownRows(table_, shownRows);
        table_.InsertRowGroup(row);
    });
}

EditError TableEdits::DeleteRowGroup(int row) {
    return attempt([&] {
        checkRow(table_, row);
        table_.SetChanged(true);
        table_.DeleteRowGroup(row);
    });
}

} // namespace vorlan::toolkit
