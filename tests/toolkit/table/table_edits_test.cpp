// The table window's edits without a window: what is marked changed, what a refusal says and
// that a refused edit leaves the table as it was.
#include "DecimalSeparator.h"
#include "EnumColumn.h"
#include "GridTable.h"
#include "IntColumn.h"
#include "TableEdits.h"

#include <gtest/gtest.h>

using namespace vorlan::toolkit;
using vorlan::platform::ScopedDecimalSeparator;

namespace {

// A list column "Kind" (a, b, c) and a count 0..100 (default 5), three rows.
class EditedTable : public ::testing::Test {
protected:
    EditedTable() {
        table.AddColumn(std::make_unique<TEnumColumn>(std::vector<std::string>{"Kind"},
                                                      std::vector<std::string>{"a", "b", "c"}));
        table.AddColumn(std::make_unique<TIntColumn>(std::vector<std::string>{"Count"}, 5, 0, 100));
        table.SetRowCount(3);
        table.SetChanged(false);
    }
    ScopedDecimalSeparator dot{'.'};
    TGridTable table;
    TableEdits edits{table};
};

TEST_F(EditedTable, ACellCommittedAsShownIsNoEdit) {
    EXPECT_FALSE(edits.CommitCell(1, 0, "5"));
    EXPECT_FALSE(table.Changed()) << "passing through a cell must not mark the document";
    EXPECT_FALSE(edits.CommitCell(1, 0, "2*3"));
    EXPECT_EQ(table.Cells(1, 0).AsInteger(), 6);
    EXPECT_TRUE(table.Changed());
}

TEST_F(EditedTable, ARefusedEntryIsReportedAndTheValueKept) {
    const EditError error = edits.CommitCell(1, 1, "1/0");
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "Division by zero");
    EXPECT_EQ(table.Cells(1, 1).AsInteger(), 5);
    EXPECT_TRUE(table.Changed()) << "a typed entry marks the table, accepted or not";
}

TEST_F(EditedTable, RowGroupsAddInsertAndDeleteWithTheRowsShown) {
    int shown = 3; // every row shown: the window grows with the group
    EXPECT_FALSE(edits.AddRowGroup(shown));
    EXPECT_EQ(table.RowCount(), 4);
    EXPECT_EQ(shown, 4);
    EXPECT_TRUE(table.Changed());

    shown = 2; // scrolled: the window keeps its size
    EXPECT_FALSE(edits.InsertRowGroup(1, shown));
    EXPECT_EQ(table.RowCount(), 5);
    EXPECT_EQ(shown, 2);

    EXPECT_FALSE(edits.DeleteRowGroup(0));
    EXPECT_EQ(table.RowCount(), 4);
}

TEST_F(EditedTable, RowEditsOutsideTheTableAreRefusedWithoutChange) {
    int shown = 3;
    for (int row : {-1, 3}) {
        EXPECT_EQ(edits.InsertRowGroup(row, shown), "Grid.Row not in valid range") << row;
        EXPECT_EQ(edits.DeleteRowGroup(row), "Grid.Row not in valid range") << row;
    }
    EXPECT_EQ(table.RowCount(), 3);
    EXPECT_EQ(shown, 3);
    EXPECT_FALSE(table.Changed());
}

TEST_F(EditedTable, ListChoicesChangeOnlyWhenTheItemDiffers) {
    int parent = 0;
    ASSERT_FALSE(edits.AllocateControls(0, &parent, 1, 2)); // slots 0, 1 on rows 1, 2
    EXPECT_FALSE(edits.ChooseListItem(0, 1, 0));            // row 2 holds "a" already
    EXPECT_FALSE(table.Changed());
    EXPECT_FALSE(edits.ChooseListItem(0, 1, 2));
    EXPECT_EQ(table.Cells(0, 2).AsInteger(), 3);
    EXPECT_EQ(table.Cells(0, 1).AsInteger(), 1);
    EXPECT_TRUE(table.Changed());
}

TEST_F(EditedTable, ControlEditsOfTheWrongKindAreRefusedNotThrown) {
    EXPECT_TRUE(edits.AllocateControls(0, nullptr, 0, 1)) << "no window to place them on";
    EXPECT_TRUE(edits.ChooseListItem(1, 0, 0)) << "a count column has no list";
    EXPECT_TRUE(edits.PressCellButton(0, 0)) << "a list column has no buttons";
}

} // namespace
