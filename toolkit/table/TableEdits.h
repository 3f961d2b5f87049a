#pragma once
// The edits the table window makes on its table, without a window: committing a typed cell,
// choosing from a cell's drop-down list, pressing a cell's button, and adding, inserting and
// deleting row groups. Each returns the message of a refused edit instead of throwing, so the
// window has one place that shows it; the table is left as the refusal found it.
#include "TableWindow.h"

#include <optional>
#include <string>

namespace vorlan::toolkit {

class TGridTable;

// The message of a refused edit; nothing when the edit was made.
using EditError = std::optional<std::string>;

class TableEdits {
public:
    explicit TableEdits(TGridTable& table) : table_(table) {}

    // The text typed into a cell of a visible column. A text equal to the one shown is no
    // edit (passing through the grid leaves the document unmodified); any other marks the
    // table changed, accepted or not.
    EditError CommitCell(int visibleColumn, int row, const std::string& text);
    // Item `item` (0-based) chosen in the list of control slot `slot`; the table is changed
    // only when the row held another item.
    EditError ChooseListItem(int visibleColumn, int slot, int item);
    // The button of control slot `slot` pressed.
    EditError PressCellButton(int visibleColumn, int slot);
    // The in-cell controls of a visible column placed on rows firstRow .. firstRow + rows - 1.
    EditError AllocateControls(int visibleColumn, ControlParent parent, int firstRow, int rows);

    // A row group appended, inserted before `row` or deleted at `row`. `shownRows` (the rows
    // the window shows) grows with the group while every row is shown.
    EditError AddRowGroup(int& shownRows);
    EditError InsertRowGroup(int row, int& shownRows);
    EditError DeleteRowGroup(int row);

private:
    TGridTable& table_;
};

} // namespace vorlan::toolkit
