// The table editing window over the program's soil tables, shown offscreen in an MDI area.
// Message boxes are scripted; a modal window is only shown, never waited on.
#include "EnumColumn.h"
#include "FloatColumn.h"
#include "MessageService.h"
#include "SoilTables.h"
#include "TableForm.h"
#include "WidgetTestApplication.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace vorlan::toolkit;
using vorlan::platform::ScriptedMessageService;

namespace {

// The same number goes both to Cells as a table column and to grid calls as a visible column; the
// two agree only while no column before it is hidden.
constexpr int kDepthColumn = SoilTables::kBottomDepthColumn; // visible position 1

// Each test gets its own scripted message service, soil tables, and an offscreen 1600x1000 MDI
// area; the installed factory makes ShowWindow build a TTableForm, and runModal records and shows
// a modal window instead of blocking.
class TableFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureWidgetApplication();
        area = std::make_unique<QMdiArea>();
        area->resize(1600, 1000);
        area->show();
        TableFormServices services;
        services.messages = &messages;
        services.mdiArea = area.get();
        services.runModal = [this](QWidget& window) {
            modalWindows.push_back(&window);
            window.show();
        };
        // The factory is static across all tables and captures this fixture's services, which
        // point at its members, so TearDown clears it before the fixture goes away.
        TGridTable::SetWindowFactory(MakeTableWindowFactory(services));
        tables.ResetRows();
    }

    void TearDown() override {
        // Deleting the area takes its sub-windows with it; flushing DeferredDelete then runs any
        // pending deleteLater before the factory is cleared.
        area.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TGridTable::SetWindowFactory(nullptr);
    }

    // Opens the table's window through the installed factory and returns it as the form.
    TTableForm& open(TGridTable& table) {
        table.ShowWindow();
        auto* form = dynamic_cast<TTableForm*>(table.Window());
        EXPECT_NE(form, nullptr);
        return *form;
    }

    // Types into the cell's editor as a user would and presses Enter.
    static void typeAndEnter(TTableForm& form, int row, int column, const QString& text) {
        form.Grid()->setCurrentCell(row, column);
        form.Grid()->setFocus();
        form.EditCurrentCell();
        QLineEdit* editor = form.CellEditor();
        ASSERT_NE(editor, nullptr) << "no editor on the current cell";
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // Reads what the grid shows, which can differ from the stored value while a refused entry
    // stays in the cell.
    static QString cellText(TTableForm& form, int row, int column) {
        return form.Grid()->item(row, column)->text();
    }

    ScriptedMessageService messages;
    SoilTables tables;
    std::unique_ptr<QMdiArea> area;
    std::vector<QWidget*> modalWindows;
};

// The caption keeps its trailing space and row headers count from 1. Each row gets a soil-type
// list of 9 items with the first one selected and a button named "row: type Layer Data".
TEST_F(TableFormTest, OpensWithCaptionHeadersAndControls) {
    TGridTable& d = tables.D();
    d.SetRowCount(3);
    TTableForm& form = open(d);
    EXPECT_EQ(form.windowTitle(), QString("Soil Layer Data "));
    EXPECT_NE(form.SubWindow(), nullptr);
    EXPECT_EQ(form.Grid()->columnCount(), d.VisibleColumnCount());
    EXPECT_EQ(form.Grid()->rowCount(), 3);
    EXPECT_EQ(form.Grid()->verticalHeaderItem(2)->text(), QString("3"));
    // The depth column's second header line carries its unit.
    EXPECT_TRUE(
        form.Grid()->horizontalHeaderItem(kDepthColumn)->text().endsWith("of each Layer (ft)  "));
    ASSERT_EQ(form.DropDownLists(0).size(), 3u);
    EXPECT_EQ(form.DropDownLists(0)[0]->count(), 9);
    EXPECT_EQ(form.DropDownLists(0)[0]->currentIndex(), 0);
    ASSERT_EQ(form.CellButtons(SoilTables::kLayerDataColumn).size(), 3u);
    EXPECT_EQ(form.CellButtons(SoilTables::kLayerDataColumn)[0]->text(),
              QString("1: Sand Layer Data"));
}

// At most ten rows are sized into view, and more than ten turns the vertical scroll bar always on;
// each case closes its form and flushes deferred deletes so the next open builds a new window.
TEST_F(TableFormTest, ShowsAtMostTenRowsAndScrollsTheRest) {
    struct Case {
        int rows;
        int shown;
        bool scrollBar;
    };
    for (const Case& c : {Case{15, 10, true}, Case{2, 2, false}, Case{10, 10, false}}) {
        SCOPED_TRACE(c.rows);
        tables.D().SetRowCount(c.rows);
        TTableForm& form = open(tables.D());
        EXPECT_EQ(form.ShownRows(), c.shown);
        EXPECT_EQ(form.Grid()->verticalScrollBarPolicy(),
                  c.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        form.RequestClose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(tables.D().HasWindow());
    }
}

// 20 rows is the table's limit for Add and Insert and 1 row its limit for Delete; the detail table
// of row 0 has fixed rows, so its buttons are hidden and their enabled state goes unchecked.
TEST_F(TableFormTest, RowButtonsFollowTheRowLimits) {
    struct Case {
        const char* what;
        int rows;
        bool detail;
        bool visible;
        bool addEnabled;
        bool deleteEnabled;
    };
    const Case cases[] = {
        {"20 layers: full", 20, false, true, false, true},
        {"one layer: nothing to delete", 1, false, true, true, false},
        {"five layers", 5, false, true, true, true},
        {"detail table of two fixed rows", 2, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TGridTable& table =
            c.detail ? *tables.D().Cells(SoilTables::kLayerDataColumn, 0).AsTable() : tables.D();
        if (!c.detail) table.SetRowCount(c.rows);
        TTableForm& form = open(table);
        EXPECT_EQ(!form.AddButton()->isHidden(), c.visible);
        EXPECT_EQ(!form.DeleteButton()->isHidden(), c.visible);
        if (c.visible) {
            EXPECT_EQ(form.AddButton()->isEnabled(), c.addEnabled);
            EXPECT_EQ(form.InsertButton()->isEnabled(), c.addEnabled);
            EXPECT_EQ(form.DeleteButton()->isEnabled(), c.deleteEnabled);
        }
        form.RequestClose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Going from 19 to 20 rows disables Add and Insert and marks the table changed; deleting row 4
// re-enables them, and inserting at row 0 reaches 20 again without any message.
TEST_F(TableFormTest, AddingInsertingAndDeletingRowsStopAtTheLimits) {
    TGridTable& d = tables.D();
    d.SetRowCount(19);
    TTableForm& form = open(d);
    form.AddRowClick();
    EXPECT_EQ(d.RowCount(), 20);
    EXPECT_TRUE(d.Changed());
    EXPECT_FALSE(form.AddButton()->isEnabled());
    EXPECT_FALSE(form.InsertButton()->isEnabled());
    form.Grid()->setCurrentCell(4, kDepthColumn);
    form.DeleteRowClick();
    EXPECT_EQ(d.RowCount(), 19);
    EXPECT_TRUE(form.AddButton()->isEnabled());
    form.Grid()->setCurrentCell(0, kDepthColumn);
    form.InsertRowClick();
    EXPECT_EQ(d.RowCount(), 20);
    EXPECT_TRUE(messages.Shown().empty());
}

// With no current cell, both Insert and Delete are refused with the same message and the table
// keeps its single row.
TEST_F(TableFormTest, InsertingWithoutACurrentRowIsRefusedWithItsMessage) {
    TTableForm& form = open(tables.D());
    form.Grid()->setCurrentCell(-1, -1);
    form.InsertRowClick();
    form.DeleteRowClick();
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].message, "Grid.Row not in valid range");
    EXPECT_EQ(messages.Shown()[1].message, "Grid.Row not in valid range");
    EXPECT_EQ(tables.D().RowCount(), 1);
}

// At ten shown rows the eleventh makes the view scroll by one, so FirstRowInView is 1 and the last
// button slot now holds row 11.
TEST_F(TableFormTest, AddingARowToTenShownRowsScrollsTheNewRowIntoView) {
    TGridTable& d = tables.D();
    d.SetRowCount(10);
    TTableForm& form = open(d);
    ASSERT_EQ(form.ShownRows(), 10);
    form.AddRowClick();
    EXPECT_EQ(d.RowCount(), 11);
    EXPECT_EQ(form.ShownRows(), 10);
    EXPECT_EQ(form.FirstRowInView(), 1);
    // The slots of the in-cell controls follow the rows in view.
    EXPECT_EQ(form.CellButtons(SoilTables::kLayerDataColumn).back()->text(),
              QString("11: Sand Layer Data"));
}

// Return commits the typed text: "10/4" is evaluated to 2.5, the cursor goes down one row, and the
// cell is redrawn from the stored value.
TEST_F(TableFormTest, AnEntryIsEvaluatedWhenTheCellIsLeft) {
    TGridTable& d = tables.D();
    d.SetRowCount(2);
    TTableForm& form = open(d);
    typeAndEnter(form, 0, kDepthColumn, "10/4");
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_DOUBLE_EQ(d.Cells(SoilTables::kBottomDepthColumn, 0).AsFloat(), 2.5);
    EXPECT_EQ(cellText(form, 0, kDepthColumn), QString("2.5"));
    // Enter moved down the column.
    EXPECT_EQ(form.Grid()->currentRow(), 1);
    EXPECT_EQ(form.Grid()->currentColumn(), kDepthColumn);
    // Every cell is rewritten from the table: "2*3" is shown as 6.
    typeAndEnter(form, 1, kDepthColumn, "2*3");
    EXPECT_EQ(cellText(form, 1, kDepthColumn), QString("6"));
    EXPECT_TRUE(d.Changed());
}

// A refused entry shows the evaluator's message, keeps the cursor, keeps the typed text, and
// leaves the stored 12 untouched.
TEST_F(TableFormTest, ARejectedEntryKeepsTheCursorAndTheTextAndRefusesTheClose) {
    TGridTable& d = tables.D();
    d.SetRowCount(2);
    d.Cells(SoilTables::kBottomDepthColumn, 0).SetAsFloat(12);
    TTableForm& form = open(d);
    typeAndEnter(form, 0, kDepthColumn, "abc");
    ASSERT_EQ(messages.Shown().size(), 1u);
    // The evaluator's own message.
    EXPECT_EQ(messages.Shown()[0].message,
              "Entry could not be evaluated:\rinvalid character(s) in expression");
    EXPECT_EQ(form.Grid()->currentRow(), 0);
    EXPECT_EQ(form.Grid()->currentColumn(), kDepthColumn);
    EXPECT_EQ(form.Grid()->item(0, kDepthColumn)->text(), QString("abc"));
    EXPECT_DOUBLE_EQ(d.Cells(SoilTables::kBottomDepthColumn, 0).AsFloat(), 12);
    // Another cell cannot be selected, nor can the window be closed.
    EXPECT_FALSE(form.SelectCell(kDepthColumn, 1));
    d.CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.HasWindow());
    EXPECT_EQ(messages.Shown().size(), 3u);
    // Corrected, the cell commits and the window closes.
    form.Grid()->item(0, kDepthColumn)->setText("15");
    if (QLineEdit* editor = form.CellEditor()) editor->setText("15");
    d.CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(d.HasWindow());
    EXPECT_DOUBLE_EQ(d.Cells(SoilTables::kBottomDepthColumn, 0).AsFloat(), 15);
}

// Leaving a cell with Tab or Shift+Tab says what Enter says and keeps the cursor there; the
// depth cell lies between a column of lists and one of buttons, where Tab used to stop
// without a word.
TEST_F(TableFormTest, TabRefusesAnEntryWithTheMessageOfEnter) {
    // Each key gets a freshly opened form with depth 12 in row 0, and the loop's tail closes it so
    // the next key starts clean.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        TGridTable& d = tables.D();
        d.SetRowCount(2);
        d.Cells(SoilTables::kBottomDepthColumn, 0).SetAsFloat(12);
        TTableForm& form = open(d);
        // Enter's message for it (ARejectedEntryKeepsTheCursorAndTheTextAndRefusesTheClose)
        const std::string byEnter =
            "Entry could not be evaluated:\rinvalid character(s) in expression";
        form.Grid()->setCurrentCell(0, kDepthColumn);
        form.EditCurrentCell();
        QLineEdit* editor = form.CellEditor();
        ASSERT_NE(editor, nullptr);
        editor->setText("abc");
        QTest::keyClick(editor, key);
        ASSERT_EQ(messages.Shown().size(), 1u) << "key " << key;
        EXPECT_EQ(messages.Shown()[0].message, byEnter);
        EXPECT_EQ(form.Grid()->currentRow(), 0);
        EXPECT_EQ(form.Grid()->currentColumn(), kDepthColumn);
        EXPECT_DOUBLE_EQ(d.Cells(SoilTables::kBottomDepthColumn, 0).AsFloat(), 12);
        // corrected, Tab moves on
        messages.Clear();
        form.EditCurrentCell();
        if (QLineEdit* again = form.CellEditor()) {
            again->setText("14");
            QTest::keyClick(again, key);
        }
        EXPECT_TRUE(messages.Shown().empty());
        EXPECT_DOUBLE_EQ(d.Cells(SoilTables::kBottomDepthColumn, 0).AsFloat(), 14);
        // past the columns of lists and buttons, to the next cell that takes the cursor
        const int now = form.Grid()->currentColumn();
        EXPECT_NE(now, kDepthColumn) << "key " << key;
        EXPECT_FALSE(d.VisibleColumns(now).UsesControls()) << now;
        // Cleanup leaves a valid value in the cell so the close is accepted, then flushes the
        // window's deletion and clears the messages.
        d.SetRowCount(2);
        form.Grid()->item(0, kDepthColumn)->setText("14");
        d.CloseWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages.Clear();
    }
}

// While "1/0" stands refused, Add, Insert, Delete and row 1's layer button each show one message
// and do nothing: rows stay 2, the text stays, and no sub-table opens.
TEST_F(TableFormTest, RowButtonsWaitForARefusedEntryToBeCorrected) {
    TGridTable& d = tables.D();
    d.SetRowCount(2);
    TTableForm& form = open(d);
    typeAndEnter(form, 0, kDepthColumn, "1/0");
    ASSERT_EQ(messages.Shown().size(), 1u);
    for (QPushButton* button : {form.AddButton(), form.InsertButton(), form.DeleteButton(),
                                form.CellButtons(SoilTables::kLayerDataColumn)[1]}) {
        messages.Clear();
        button->click();
        EXPECT_EQ(messages.Shown().size(), 1u) << button->text().toStdString();
        EXPECT_EQ(d.RowCount(), 2);
        EXPECT_EQ(cellText(form, 0, kDepthColumn), QString("1/0"));
    }
    EXPECT_FALSE(d.Cells(SoilTables::kLayerDataColumn, 1).AsTable()->HasWindow());
    // Messages are cleared before every click, so this is the layer button's message, which
    // repeats the entry's own "Division by zero".
    EXPECT_EQ(messages.Shown()[0].message, "Division by zero");
}

// Row 0's sub-table has the default soil type, sand; with its window open, blow count 150 in
// column 2 is refused with the range, and the cell keeps 0.
TEST_F(TableFormTest, AnIntegerCellOutOfRangeShowsItsLimits) {
    TGridTable& sand = *tables.D().Cells(SoilTables::kLayerDataColumn, 0).AsTable();
    TTableForm& form = open(sand);
    typeAndEnter(form, 0, 2, "150"); // blow counts, 0..100
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].message, "Entry must be between 0 and 100.");
    EXPECT_EQ(sand.Cells(2, 0).AsInteger(), 0);
}

// setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the signal
// is emitted by hand. List index 1 stores soil type 2 and renames only row 1's button.
TEST_F(TableFormTest, ChoosingASoilTypeRenamesTheRowButton) {
    TGridTable& d = tables.D();
    d.SetRowCount(3);
    TTableForm& form = open(d);
    QComboBox* list = form.DropDownLists(0)[1];
    list->setCurrentIndex(1);
    emit list->activated(1);
    EXPECT_EQ(d.Cells(SoilTables::kSoilTypeColumn, 1).AsInteger(), 2);
    EXPECT_EQ(form.CellButtons(SoilTables::kLayerDataColumn)[1]->text(),
              QString("2: Clay Layer Data"));
    EXPECT_EQ(form.CellButtons(SoilTables::kLayerDataColumn)[0]->text(),
              QString("1: Sand Layer Data"));
}

// The Soil Type column was as wide as its header, so its longest items were cut short
// ("strong rock (side friction+end b..."): it is as wide as its drop-down lists need.
TEST_F(TableFormTest, TheSoilTypeColumnShowsItsLongestItemWhole) {
    TGridTable& d = tables.D();
    d.SetRowCount(2);
    TTableForm& form = open(d);
    const auto lists = form.DropDownLists(0);
    ASSERT_EQ(lists.size(), 2u);
    for (QComboBox* list : lists) {
        // Index 6 is the longest item; the list must be at least its size hint wide, the column at
        // least as wide as that, and the list must still fit inside cell (0, 0).
        list->setCurrentIndex(6); // strong rock (side friction+end bearing)
        EXPECT_GE(list->width(), list->sizeHint().width()) << list->currentText().toStdString();
        EXPECT_GE(form.Grid()->columnWidth(0), list->sizeHint().width());
        const QRect cell = form.Grid()->visualRect(form.Grid()->model()->index(0, 0));
        EXPECT_LE(list->width(), cell.width());
    }
}

// Re-entering the same 10 and committing again must leave Changed false, as must choosing the
// list's current item 0; index 4 is a new type and sets it.
TEST_F(TableFormTest, OnlyAnEditMarksTheTableChanged) {
    TGridTable& d = tables.D();
    d.SetRowCount(3);
    d.Cells(SoilTables::kBottomDepthColumn, 0).SetAsFloat(10);
    d.SetChanged(false);
    TTableForm& form = open(d);
    // Passing through cells without typing.
    typeAndEnter(form, 0, kDepthColumn, "10");
    form.EnterPressed();
    EXPECT_TRUE(form.CommitCurrentCell());
    EXPECT_FALSE(d.Changed());
    // The same soil type chosen again changes nothing; another one does.
    QComboBox* list = form.DropDownLists(0)[2];
    emit list->activated(0);
    EXPECT_FALSE(d.Changed());
    list->setCurrentIndex(4);
    emit list->activated(4);
    EXPECT_TRUE(d.Changed());
    d.SetChanged(false);
    typeAndEnter(form, 1, kDepthColumn, "12.5");
    EXPECT_TRUE(d.Changed());
    d.SetChanged(false);
    form.AddRowClick();
    EXPECT_TRUE(d.Changed());
}

// Row 1 has soil type 2, so its button opens the clay sub-table modeless, titled with its type and
// row.
TEST_F(TableFormTest, ARowButtonOpensTheSubTableModelessOrModalAsItsOwner) {
    TGridTable& d = tables.D();
    d.SetRowCount(2);
    d.Cells(SoilTables::kSoilTypeColumn, 1).SetAsInteger(2);
    TTableForm& form = open(d);
    form.CellButtons(SoilTables::kLayerDataColumn)[1]->click();
    TGridTable& clay = *d.Cells(SoilTables::kLayerDataColumn, 1).AsTable();
    ASSERT_TRUE(clay.HasWindow());
    auto& clayForm = dynamic_cast<TTableForm&>(*clay.Window());
    EXPECT_FALSE(clayForm.IsModal());
    EXPECT_EQ(clayForm.windowTitle(), QString("Clay Layer Data  2"));
    clay.CloseWindow();

    // From a modal window the sub-table's window is modal too.
    form.RequestClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    d.ShowWindowModal();
    ASSERT_EQ(modalWindows.size(), 1u);
    auto& modalForm = dynamic_cast<TTableForm&>(*d.Window());
    EXPECT_TRUE(modalForm.IsModal());
    modalForm.CellButtons(SoilTables::kLayerDataColumn)[0]->click();
    EXPECT_EQ(modalWindows.size(), 2u);
    TGridTable& sand = *d.Cells(SoilTables::kLayerDataColumn, 0).AsTable();
    ASSERT_TRUE(sand.HasWindow());
    EXPECT_TRUE(sand.Window()->IsModal());
    sand.CloseWindow();
    d.CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(d.HasWindow());
}

// A factory without runModal uses the default run. The zero-delay timer can only fire inside its
// event loop, while the window is open and modal, and closes the window. shownModal is true and
// the window gone only if ShowWindowModal waited for that.
TEST_F(TableFormTest, TheDefaultModalRunWaitsUntilTheWindowCloses) {
    TableFormServices services;
    services.messages = &messages;
    services.mdiArea = area.get(); // RunModalWindow by default
    TGridTable::SetWindowFactory(MakeTableWindowFactory(services));
    TGridTable& d = tables.D();
    bool shownModal = false;
    QTimer::singleShot(0, [&] {
        shownModal =
            d.HasWindow() && d.Window()->IsModal() && QApplication::activeModalWidget() != nullptr;
        d.CloseWindow();
    });
    // A safety net: the test never waits on the window for long.
    QTimer::singleShot(5000, [&] {
        if (d.HasWindow()) delete dynamic_cast<TTableForm*>(d.Window());
    });
    d.ShowWindowModal();
    EXPECT_TRUE(shownModal);
    EXPECT_FALSE(d.HasWindow());
}

// Choosing soil type 3 on row 0 replaces that row's sub-table; the old sub-table's window closes
// with it, leaving only the main form in the area, and AsTable now returns the new sub-table,
// which has no window.
TEST_F(TableFormTest, AWindowWhoseSubTableIsReplacedClosesWithoutTouchingIt) {
    TGridTable& d = tables.D();
    TTableForm& form = open(d);
    form.CellButtons(SoilTables::kLayerDataColumn)[0]->click();
    ASSERT_TRUE(d.Cells(SoilTables::kLayerDataColumn, 0).AsTable()->HasWindow());
    // A new soil type replaces the sub-table; its window goes with it.
    QComboBox* list = form.DropDownLists(0)[0];
    list->setCurrentIndex(2);
    emit list->activated(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(d.Cells(SoilTables::kLayerDataColumn, 0).AsTable()->HasWindow());
    EXPECT_EQ(area->subWindowList().size(), 1);
}

// From the last row of the depth column, Enter wraps to row 0 of the next editable column,
// skipping the button column.
TEST_F(TableFormTest, EnterRunsDownTheColumnThenOnToTheNextEditableColumn) {
    TGridTable& d = tables.D();
    d.SetRowCount(2);
    TTableForm& form = open(d);
    form.Grid()->setCurrentCell(1, kDepthColumn);
    form.EnterPressed();
    // Columns 2 (buttons) is passed over: the next editable one is "Max. Side Friction".
    EXPECT_EQ(form.Grid()->currentColumn(), SoilTables::kMaxSideFrictionColumn);
    EXPECT_EQ(form.Grid()->currentRow(), 0);
}

TEST_F(TableFormTest, DraggingABorderSnapsToWholeRows) {
    TGridTable& d = tables.D();
    d.SetRowCount(15);
    TTableForm& form = open(d);
    QMdiSubWindow* sub = form.SubWindow();
    const QRect before = sub->geometry();
    // Dragging the bottom edge up to about four rows shows four rows, scroll bar on.
    const WindowRect dragged{before.left(), before.top(), before.right() + 1,
                             before.bottom() + 1 - 6 * 24 - 10};
    form.SnapToDraggedRect(dragged, DragEdge::Bottom);
    EXPECT_LT(form.ShownRows(), 10);
    EXPECT_GE(form.ShownRows(), 1);
    EXPECT_LE(sub->geometry().height(), dragged.height());
    // Only the bottom edge was dragged, so the top stays put while the height snaps down to whole
    // rows.
    EXPECT_EQ(sub->geometry().top(), before.top());
    EXPECT_EQ(form.Grid()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(TableFormTest, ResizingTheMdiChildAsAUserWouldSnapsItToWholeColumnsAndRows) {
    TGridTable& d = tables.D();
    d.SetRowCount(15);
    TTableForm& form = open(d);
    QMdiSubWindow* sub = form.SubWindow();
    ASSERT_EQ(form.ShownColumns(), d.VisibleColumnCount());
    // Resizing the sub-window goes through the same resize handling a user's drag does;
    // processEvents lets the snap run before the checks.
    sub->resize(700, 250); // the bottom-right corner dragged in
    QCoreApplication::processEvents();
    EXPECT_LT(form.ShownColumns(), d.VisibleColumnCount());
    EXPECT_GE(form.ShownColumns(), 1);
    EXPECT_LT(form.ShownRows(), 10);
    EXPECT_GE(form.ShownRows(), 1);
    EXPECT_LE(sub->width(), 700);
    EXPECT_LE(sub->height(), 250);
    EXPECT_EQ(form.Grid()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(form.Grid()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The buttons of the rows in view follow the snapped row count.
    EXPECT_EQ(static_cast<int>(form.CellButtons(SoilTables::kLayerDataColumn).size()),
              form.ShownRows());
}

// Opened beside another window, a table window ran past the right edge of the MDI area behind
// its scroll bar. It opens inside the area's visible part, shrunk only when larger than it.
TEST_F(TableFormTest, ANewWindowOpensInsideTheVisiblePartOfTheArea) {
    const struct {
        int width;
        int height;
        bool shrunk;
    } areas[] = {{1400, 500, false}, {900, 500, true}, {560, 180, true}};
    // Each size opens the table beside a 420x300 window at the area's corner; the placed window
    // must fit in the viewport without scroll bars on the area, and in the shrunk cases it shows
    // fewer columns or fewer than the 4 rows.
    for (const auto& c : areas) {
        SCOPED_TRACE(c.width);
        area->resize(c.width, c.height);
        auto* other = area->addSubWindow(new QLabel("Elevation View"));
        other->setGeometry(0, 0, 420, 300);
        other->show();
        TGridTable& d = tables.D();
        d.SetRowCount(4);
        TTableForm& form = open(d);
        QCoreApplication::processEvents();
        const QRect placed = form.SubWindow()->geometry();
        const QRect visible = area->viewport()->rect();
        EXPECT_TRUE(visible.contains(placed))
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), false);
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), false);
        if (c.shrunk) {
            // fewer rows or columns in view, the rest behind the grid's scroll bars
            EXPECT_TRUE(form.ShownColumns() < d.VisibleColumnCount() || form.ShownRows() < 4);
        } else {
            EXPECT_EQ(form.ShownColumns(), d.VisibleColumnCount());
            EXPECT_EQ(form.ShownRows(), 4);
        }
        // The extra window is deleted and the form's deletion flushed, so each case starts with an
        // empty area.
        form.RequestClose();
        delete other;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Inserting at row 1 adds a sand layer there and pushes the clay layer from row 2 to row 3, so
// buttons below are renumbered and that row's list still selects index 1.
TEST_F(TableFormTest, InsertingARowRenumbersTheButtonsBelowIt) {
    TGridTable& d = tables.D();
    d.SetRowCount(3);
    d.Cells(SoilTables::kSoilTypeColumn, 2).SetAsInteger(2);
    TTableForm& form = open(d);
    form.Grid()->setCurrentCell(1, kDepthColumn);
    form.InsertRowClick();
    ASSERT_EQ(d.RowCount(), 4);
    const auto buttons = form.CellButtons(SoilTables::kLayerDataColumn);
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[1]->text(), QString("2: Sand Layer Data")); // the new layer
    EXPECT_EQ(buttons[3]->text(), QString("4: Clay Layer Data"));
    EXPECT_EQ(form.DropDownLists(0)[3]->currentIndex(), 1);
}

TEST_F(TableFormTest, CommentsAndHelpPictureStandUnderTheButtons) {
    TGridTable& d = tables.D();
    TTableForm& plain = open(d);
    // The height without comments or picture is the baseline the later form is measured against.
    const int plainHeight = plain.sizeHint().height();
    EXPECT_FALSE(plain.CommentsLabel()->isVisibleTo(&plain));
    plain.RequestClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    d.SetComments("Depths are measured from the ground surface.");
    // A 120x40 image is encoded to PNG bytes and handed to the table as its help picture.
    QImage picture(120, 40, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    d.SetHelpPicture(std::vector<std::uint8_t>(png.begin(), png.end()));
    TTableForm& form = open(d);
    EXPECT_TRUE(form.CommentsLabel()->isVisibleTo(&form));
    EXPECT_EQ(form.CommentsLabel()->text(),
              QString("Depths are measured from the ground surface."));
    EXPECT_GT(form.CommentsLabel()->y(), form.AddButton()->geometry().bottom());
    // The picture adds its height and a margin below the label.
    EXPECT_GE(form.sizeHint().height(), plainHeight + form.CommentsLabel()->height() + 40);
}

TEST_F(TableFormTest, ColumnsMadeVisibleWhileOpenAreShownWithTheComments) {
    TGridTable& d = tables.D();
    d.Columns(SoilTables::kSideResistanceFactorColumn).Visible = false;
    d.Columns(SoilTables::kEndResistanceFactorColumn).Visible = false;
    // Two of the seven visible columns are hidden, leaving 5. In the comments \r becomes a line
    // break, and the byte \xB7 is shown as U+00B7, as the expected text below states.
    d.SetComments("Max. Side Friction:\r\xB7 zero means no limit.");
    TTableForm& form = open(d);
    EXPECT_EQ(form.ShownColumns(), 5);
    EXPECT_EQ(form.CommentsLabel()->text(),
              QString::fromUtf8("Max. Side Friction:\n\u00B7 zero means no limit."));
    const int narrow = form.sizeHint().width();
    // LRFD: the two factor columns and the longer comments, as the main window sets them.
    d.Columns(SoilTables::kSideResistanceFactorColumn).Visible = true;
    d.Columns(SoilTables::kEndResistanceFactorColumn).Visible = true;
    d.SetComments("LRFD Resistance Factors\rper layer");
    // Visibility and comment changes reach the open form only through RaiseDataChanged, which
    // rebuilds it to show all 7 columns without a horizontal scroll bar.
    d.RaiseDataChanged();
    EXPECT_EQ(form.Grid()->columnCount(), 7);
    EXPECT_EQ(form.ShownColumns(), 7);
    EXPECT_EQ(form.Grid()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_GT(form.sizeHint().width(), narrow);
    EXPECT_EQ(form.CommentsLabel()->text(), QString("LRFD Resistance Factors\nper layer"));
    // And back to ASD.
    d.Columns(SoilTables::kSideResistanceFactorColumn).Visible = false;
    d.Columns(SoilTables::kEndResistanceFactorColumn).Visible = false;
    d.RaiseDataChanged();
    EXPECT_EQ(form.ShownColumns(), 5);
    // Hiding the columns again restores exactly the first width.
    EXPECT_EQ(form.sizeHint().width(), narrow);
}

TEST_F(TableFormTest, AFormParentHoldsTheWindowWithoutAFrame) {
    QWidget holder;
    holder.resize(900, 400);
    holder.show();
    TGridTable& d = tables.D();
    // With a form parent, the window becomes a plain child of that widget at (0, 0) with no MDI
    // sub-window.
    d.SetFormParent(&holder);
    TTableForm& form = open(d);
    EXPECT_EQ(form.parentWidget(), &holder);
    EXPECT_EQ(form.SubWindow(), nullptr);
    EXPECT_EQ(form.pos(), QPoint(0, 0));
    EXPECT_FALSE(form.isWindow());
    d.CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(d.HasWindow());
    // The holder is local to this test, so the table is detached from it before the holder is
    // destroyed.
    d.SetFormParent(nullptr);
}

// QPointer goes null when the form is deleted, so destroying the table, followed by flushing
// deferred deletes, must delete its window.
TEST_F(TableFormTest, DestroyingTheTableClosesItsWindow) {
    auto table = std::make_unique<TGridTable>();
    table->SetCaption("Scratch");
    table->AddColumn(std::make_unique<TFloatColumn>(std::vector<std::string>{"Value"}, "", 0.0));
    table->SetRowCount(2);
    TTableForm& form = open(*table);
    QPointer<TTableForm> watch(&form);
    table.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
}

} // namespace
