/*
 * Tests the grid table model without any real window. They cover row counts and row groups, typed
 * cell access and its errors, text entry per column class, identifiers, column widths, unit
 * changes, enumeration controls, and the window lifecycle. The SmallTable fixture builds a
 * four-column table under a dot decimal separator. Tests that need a window install
 * FakeTableWindow before ShowWindow and read what it recorded through WindowOf. messageOf turns an
 * expected exception into its message, so each check compares plain text.
 */
#include "DecimalSeparator.h"
#include "EntryErrors.h"
#include "EnumColumn.h"
#include "FakeTableWindow.h"
#include "FloatColumn.h"
#include "GridTable.h"
#include "IntColumn.h"
#include "StringColumn.h"
#include "TableErrors.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vorlan::toolkit;
using vorlan::platform::ScopedDecimalSeparator;
using vorlan::toolkit::testing::FakeTableWindow;
using vorlan::toolkit::testing::WindowOf;

namespace {

// Runs the action and returns what() of a caught Error; if nothing is thrown it returns "(no
// error)", so a missing throw fails the string comparison with a readable value, while an
// exception of another type escapes and fails the test.
template <typename Error> std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "(no error)";
}

// enum, int 0..100 (default 5), float "L2" (default 1.5), text
class SmallTable : public ::testing::Test {
protected:
    // Columns are added in order 0 to 3, and every test indexes them by that order; note that
    // Cells takes the column first and the row second.
    SmallTable() {
        table.AddColumn(std::make_unique<TEnumColumn>(std::vector<std::string>{"Kind"},
                                                      std::vector<std::string>{"a", "b", "c"}));
        table.AddColumn(std::make_unique<TIntColumn>(std::vector<std::string>{"Count"}, 5, 0, 100));
        table.AddColumn(
            std::make_unique<TFloatColumn>(std::vector<std::string>{"Depth", "top"}, "L2", 1.5));
        table.AddColumn(std::make_unique<TStringColumn>(std::vector<std::string>{"Note"}, "none"));
    }
    // Declared before table, so the separator is in place before the table is built and outlives
    // it; a test can still override it with its own ScopedDecimalSeparator.
    ScopedDecimalSeparator dot{'.'};
    TGridTable table;
};

// The enumeration stores a 1-based item number, so its default of the first item reads as 1; a
// negative row count is clamped to 0 in the table and in every column.
TEST_F(SmallTable, NewRowsTakeDefaultsAndNegativeCountEmpties) {
    table.SetRowCount(3);
    for (int c = 0; c < table.ColumnCount(); ++c)
        EXPECT_EQ(table.Columns(c).RowCount(), 3);
    EXPECT_EQ(table.Cells(0, 2).AsInteger(), 1);
    EXPECT_EQ(table.Cells(1, 2).AsInteger(), 5);
    EXPECT_EQ(table.Cells(2, 2).AsFloat(), 1.5);
    EXPECT_EQ(table.Cells(3, 2).AsString(), "none");
    table.SetRowCount(-3);
    EXPECT_EQ(table.RowCount(), 0);
    for (int c = 0; c < table.ColumnCount(); ++c)
        EXPECT_EQ(table.Columns(c).RowCount(), 0);
}

// With groups of 2, InsertRowGroup(3) puts two default rows before the group holding row 3 (rows 2
// and 3), so 10 11 12 13 becomes 10 11 5 5 12 13; DeleteRowGroup(1) then leaves 5 5 12 13,
// AddRowGroup appends two rows, and a group size of 0 reads back as 1.
TEST_F(SmallTable, RowGroupsAreAddedInsertedAndDeletedWhole) {
    table.SetRowGroup(2);
    table.SetRowCount(4);
    for (int r = 0; r < 4; ++r)
        table.Cells(1, r).SetAsInteger(10 + r); // 10 11 12 13
    table.InsertRowGroup(3);                    // before the group of row 3: at row 2
    ASSERT_EQ(table.RowCount(), 6);
    EXPECT_EQ(table.Cells(1, 1).AsInteger(), 11);
    EXPECT_EQ(table.Cells(1, 2).AsInteger(), 5);
    EXPECT_EQ(table.Cells(1, 3).AsInteger(), 5);
    EXPECT_EQ(table.Cells(1, 4).AsInteger(), 12);
    table.DeleteRowGroup(1); // rows 0 and 1
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(table.Cells(1, 2).AsInteger(), 12);
    table.AddRowGroup();
    EXPECT_EQ(table.RowCount(), 6);
    EXPECT_EQ(table.Columns(3).RowCount(), 6);
    table.SetRowGroup(0);
    EXPECT_EQ(table.RowGroup(), 1);
}

// A group-shared column writes a value to every row of the cell's group: setting row 3 also sets
// row 2, while rows 0 and 1 keep the default 5.
TEST_F(SmallTable, GroupSharedValueGoesToTheWholeGroup) {
    table.SetRowGroup(2);
    table.SetRowCount(4);
    table.Columns(1).GroupShared = true;
    table.Cells(1, 3).SetAsInteger(7);
    EXPECT_EQ(table.Cells(1, 0).AsInteger(), 5);
    EXPECT_EQ(table.Cells(1, 1).AsInteger(), 5);
    EXPECT_EQ(table.Cells(1, 2).AsInteger(), 7);
    EXPECT_EQ(table.Cells(1, 3).AsInteger(), 7);
}

// Reading the float column as an integer, setting the enumeration as a float, or asking the text
// column for a table all raise EInvalidCast; index 4 is past the 4 visible columns and row 1 is
// past the single row; NaN is refused by the float column itself.
TEST_F(SmallTable, CellsOfTheWrongKindAndBadIndexes) {
    table.SetRowCount(1);
    EXPECT_EQ(messageOf<EInvalidCast>([&] { table.Cells(2, 0).AsInteger(); }),
              "Data of wrong type");
    EXPECT_EQ(messageOf<EInvalidCast>([&] { table.Cells(0, 0).SetAsFloat(1); }),
              "Data of wrong type");
    EXPECT_EQ(messageOf<EInvalidCast>([&] { table.Cells(3, 0).AsTable(); }), "Data of wrong type");
    EXPECT_EQ(messageOf<EListError>([&] { table.VisibleColumns(4); }), "Index out of bounds");
    EXPECT_EQ(messageOf<EListError>([&] { table.Cells(0, 1); }), "Index out of bounds");
    EXPECT_EQ(messageOf<ETableError>(
                  [&] { table.Cells(2, 0).SetAsFloat(std::numeric_limits<double>::quiet_NaN()); }),
              "Value is not a finite number");
}

// The header row count is the most header lines of any visible column: only Depth has two, so
// hiding it drops the count to 1, and visible index 2 then skips it to column 3 itself (compared
// by address).
TEST_F(SmallTable, VisibleColumnsAndHeaderRows) {
    EXPECT_EQ(table.HeaderRowCount(), 2);
    table.Columns(2).Visible = false;
    EXPECT_EQ(table.VisibleColumnCount(), 3);
    EXPECT_EQ(&table.VisibleColumns(2), &table.Columns(3));
    EXPECT_EQ(table.HeaderRowCount(), 1);
}

// Outside loading 0 is refused; while loading, -2 raises no error but is stored as 1.
TEST_F(SmallTable, MinRowsMustBePositiveExceptWhileLoading) {
    EXPECT_EQ(messageOf<ETableError>([&] { table.SetMinRows(0); }), "Value must be greater than 0");
    table.SetLoading(true);
    table.SetMinRows(-2);
    EXPECT_EQ(table.MinRows(), 1);
}

// Each new table takes the next number from a counter; setting an identifier another table holds
// swaps the two, and a negative one leaves it unchanged.
TEST(GridTableIdentifiers, SettingAnIdentifierInUseSwapsThem) {
    TGridTable first;
    TGridTable second;
    EXPECT_EQ(second.Identifier(), first.Identifier() + 1); // from the counter
    const int firstIdentifier = first.Identifier();
    const int secondIdentifier = second.Identifier();
    second.SetIdentifier(firstIdentifier);
    EXPECT_EQ(second.Identifier(), firstIdentifier);
    EXPECT_EQ(first.Identifier(), secondIdentifier);
    second.SetIdentifier(-4); // ignored
    EXPECT_EQ(second.Identifier(), firstIdentifier);
}

// Float entries are evaluated as expressions and shown with at most 8 significant digits; each
// error text joins its parts with \r.
TEST_F(SmallTable, TypedEntriesPerColumnClass) {
    table.SetRowCount(1);
    TColumn& kind = table.Columns(0);
    TColumn& count = table.Columns(1);
    TColumn& depth = table.Columns(2);
    TColumn& note = table.Columns(3);

    depth.SetText(0, "10/4");
    EXPECT_EQ(depth.GetText(0), "2.5");
    depth.SetText(0, "1/3");
    EXPECT_EQ(depth.GetText(0), "0.33333333"); // 8 significant digits
    EXPECT_EQ(messageOf<EAssignError>([&] { depth.SetText(0, "abc"); }),
              "Entry could not be evaluated:\rinvalid character(s) in expression");
    EXPECT_EQ(messageOf<EAssignError>([&] { depth.SetText(0, ""); }),
              "Entry could not be evaluated:\rentry cannot be blank");
    EXPECT_EQ(messageOf<EAssignError>([&] { depth.SetText(0, "1/0"); }), "Division by zero");
    EXPECT_EQ(depth.GetText(0), "0.33333333"); // a failed entry leaves the value
    // Values converted between unit systems show without their binary noise, and keep it.
    table.Cells(2, 0).SetAsFloat(0.914400000003658);
    EXPECT_EQ(depth.GetText(0), "0.9144");
    EXPECT_EQ(table.Cells(2, 0).AsFloat(), 0.914400000003658);
    table.Cells(2, 0).SetAsFloat(35.0000000000001);
    EXPECT_EQ(depth.GetText(0), "35");

    // An enumeration entry must evaluate to a whole number, so "2.5" fails while "1+2" stores 3,
    // and 7 is kept although only 3 items exist.
    EXPECT_EQ(messageOf<EAssignError>([&] { kind.SetText(0, "2.5"); }),
              "Value must be an integer.");
    kind.SetText(0, "1+2");
    EXPECT_EQ(kind.GetInteger(0), 3);
    kind.SetText(0, "7"); // the item range is not checked
    EXPECT_EQ(kind.GetText(0), "7");

    // Without a window: rounded (halves to even) and stored, whatever the range.
    count.SetText(0, "7.5");
    // 7.5 rounds up to 8 and 6.5 down to 6 (both to the even neighbour); 150 is stored though the
    // range is 0 to 100.
    EXPECT_EQ(count.GetInteger(0), 8);
    count.SetText(0, "6.5");
    EXPECT_EQ(count.GetInteger(0), 6);
    count.SetText(0, "150");
    EXPECT_EQ(count.GetInteger(0), 150);
    // A value beyond 32 bits can never be stored.
    EXPECT_EQ(messageOf<EAssignError>([&] { count.SetText(0, "1e20"); }),
              "Entry must be between 0 and 100.");

    note.SetText(0, "2*3");
    EXPECT_EQ(note.GetText(0), "2*3"); // text is not evaluated
}

// Once the fake window is open the integer column refuses fractions and out-of-range values, and
// an accepted edit is reported to the window as the pair (column 1, row 0); after closing, 150 is
// stored again.
TEST_F(SmallTable, IntegerRangeIsCheckedWhileTheWindowIsOpen) {
    FakeTableWindow::Install();
    table.SetRowCount(1);
    table.ShowWindow();
    ASSERT_TRUE(table.HasWindow());
    TColumn& count = table.Columns(1);
    EXPECT_EQ(messageOf<EAssignError>([&] { count.SetText(0, "7.5"); }),
              "Entry must be an integer.");
    EXPECT_EQ(messageOf<EAssignError>([&] { count.SetText(0, "150"); }),
              "Entry must be between 0 and 100.");
    count.SetText(0, "100");
    EXPECT_EQ(count.GetInteger(0), 100);
    EXPECT_EQ(WindowOf(table).cellChanges.back(), (std::pair<int, int>{1, 0}));
    table.CloseWindow();
    EXPECT_FALSE(table.HasWindow());
    count.SetText(0, "150");
    EXPECT_EQ(count.GetInteger(0), 150);
}

// The comma set here overrides the fixture's dot for the rest of the test, both when parsing
// "2,5*2" = 5 and when formatting 0.25.
TEST_F(SmallTable, UserDecimalSeparatorInCells) {
    ScopedDecimalSeparator comma(',');
    table.SetRowCount(1);
    table.Columns(2).SetText(0, "2,5*2");
    EXPECT_EQ(table.Cells(2, 0).AsFloat(), 5.0);
    table.Cells(2, 0).SetAsFloat(0.25);
    EXPECT_EQ(table.Cells(2, 0).AsString(), "0,25");
}

// The width function charges 6 pixels per character, so each result is the larger of the header
// text width and the column's minimum in inches times pixels per inch, as 144 = 1.5 × 96.
TEST_F(SmallTable, ColumnWidthsFromPixelsPerInch) {
    const TextWidthFunction sixPixels = [](const std::string& text) {
        return 6 * static_cast<int>(text.size());
    };
    // minimums at 96 pixels per inch: enumeration 144, integer and float 48, text 96
    EXPECT_EQ(table.Columns(0).GetWidth(sixPixels, 96), 144);
    EXPECT_EQ(table.Columns(1).GetWidth(sixPixels, 96), 48);
    // "top (ft)  " and two blanks are 12 characters: 72 pixels
    EXPECT_EQ(table.Columns(2).GetWidth(sixPixels, 96), 72);
    EXPECT_EQ(table.Columns(3).GetWidth(sixPixels, 96), 96);
    // The cast holds because column 3 was built as a TStringColumn; 1.5 inches at 96 pixels per
    // inch gives 144.
    static_cast<TStringColumn&>(table.Columns(3)).WidthInches = 1.5;
    EXPECT_EQ(table.Columns(3).GetWidth(sixPixels, 96), 144);
}

// Setting units 1 sends no data notification to the window, while units 2 does; it converts the
// stored 10 by dividing by 3.280839895 and relabels the header from (ft) to (m).
TEST_F(SmallTable, UnitsChangeConvertsAndNotifiesOnlyOnAChange) {
    FakeTableWindow::Install();
    table.SetRowCount(1);
    table.ShowWindow();
    table.Cells(2, 0).SetAsFloat(10.0);
    const int before = WindowOf(table).dataChanges;
    table.SetUnits(1);
    EXPECT_EQ(WindowOf(table).dataChanges, before);
    table.SetUnits(2);
    EXPECT_EQ(WindowOf(table).dataChanges, before + 1);
    EXPECT_NEAR(table.Cells(2, 0).AsFloat(), 10 / 3.280839895, 1e-12); // 10 ft in m
    EXPECT_EQ(table.Columns(2).GetHeader(1), "top (m)  ");
    table.CloseWindow();
}

// AllocateControls takes a parent, a first row and a count, and control i gets Tag first + i;
// ChooseItem(control, item) uses a 0-based item, so control 1 (row 2) with item 2 stores 3, and a
// cell change moves its control's SelectedIndex; the parent here is just an int's address.
TEST_F(SmallTable, EnumerationListsFollowTheValues) {
    table.SetRowCount(3);
    auto& kind = static_cast<TEnumColumn&>(table.Columns(0));
    int parentA = 0;
    int parentB = 0;
    EXPECT_EQ(messageOf<ETableError>([&] { kind.AllocateControls(nullptr, 0, 2); }), "null parent");
    kind.AllocateControls(&parentA, 1, 2);
    EXPECT_TRUE(kind.ControlsAllocated());
    EXPECT_EQ(kind.GetControl(0).Tag, 1);
    EXPECT_EQ(kind.GetControl(1).Tag, 2);
    kind.ChooseItem(1, 2); // third item on row 2
    EXPECT_EQ(table.Cells(0, 2).AsInteger(), 3);
    table.Cells(0, 1).SetAsInteger(2);
    EXPECT_EQ(kind.GetControl(0).SelectedIndex, 1);
    EXPECT_EQ(messageOf<ETableError>([&] { kind.AllocateControls(&parentB, 0, 2); }),
              "Error attempt to change parent with controls already allocated");
    kind.ReleaseControls();
    // With a first row of -1, control 0 has no real row, so choosing an item on it is refused.
    kind.AllocateControls(&parentB, -1, 1);
    EXPECT_EQ(messageOf<ETableError>([&] { kind.ChooseItem(0, 1); }),
              "Unexpected row for combobox");
}

// Showing a table with no columns, or with only hidden ones, creates no window, so the fake
// window's log stays empty.
TEST(GridTableWindow, TableWithoutVisibleColumnsOpensNoWindow) {
    FakeTableWindow::Install();
    TGridTable table;
    table.ShowWindow();
    EXPECT_FALSE(table.HasWindow());
    table.AddColumn(std::make_unique<TIntColumn>(std::vector<std::string>{"n"}, 0, 0, 9));
    table.Columns(0).Visible = false;
    table.ShowWindow();
    EXPECT_FALSE(table.HasWindow());
    EXPECT_TRUE(FakeTableWindow::Log().empty());
}

// When the table leaves this scope with its window open, the window's last log entry is "table
// gone".
TEST(GridTableWindow, DestroyedTableTellsItsWindow) {
    FakeTableWindow::Install();
    {
        TGridTable table;
        table.AddColumn(std::make_unique<TIntColumn>(std::vector<std::string>{"n"}, 0, 0, 9));
        table.ShowWindow();
        ASSERT_TRUE(table.HasWindow());
    }
    EXPECT_EQ(FakeTableWindow::Log().back(), "table gone");
}

} // namespace
