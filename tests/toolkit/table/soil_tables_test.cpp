/*
 * Tests the soil layer document, in which each row of the main table D is one layer and holds, in
 * its layer-data column, a sub-table built from the template for the soil type in column 0. The
 * fixture starts every test from one default layer, with '.' as the decimal separator. The tests
 * cover the table definitions, rebuilding a row's sub-table when its type changes, and renumbering
 * when rows are inserted or deleted. They also cover the row buttons and their windows, change
 * marking that reaches the sub-tables, and converting every table between unit systems.
 */
#include "DecimalSeparator.h"
#include "FakeTableWindow.h"
#include "SoilTables.h"
#include "TableColumn.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorlan::toolkit;
using vorlan::toolkit::testing::FakeTableWindow;

namespace {

class SoilLayers : public ::testing::Test {
protected:
    // ResetRows runs in each fixture, so every test starts from the single default sand layer
    // whatever the constructor left.
    SoilLayers() { tables.ResetRows(); }
    TGridTable& D() { return tables.D(); }
    // Gives the sub-table stored in a row's layer-data cell; tests assert it is non-null before
    // reading from it.
    TGridTable* subTable(int row) { return D().Cells(SoilTables::kLayerDataColumn, row).AsTable(); }
    // Collects every header line of one column in order, so a caption split over several lines is
    // compared as a whole.
    std::vector<std::string> headers(TGridTable& table, int column) {
        std::vector<std::string> lines;
        for (int h = 0; h < table.Columns(column).HeaderCount(); ++h)
            lines.push_back(table.Columns(column).GetHeader(h));
        return lines;
    }
    using Lines = std::vector<std::string>;
    // Declared before tables, so the separator is set before SoilTables is built and restored only
    // after it is destroyed.
    vorlan::platform::ScopedDecimalSeparator dot{'.'};
    SoilTables tables;
};

TEST_F(SoilLayers, NewDocumentHasOneSandLayerWithDefaults) {
    ASSERT_EQ(D().RowCount(), 1);
    EXPECT_EQ(D().Cells(0, 0).AsInteger(), 1);
    EXPECT_EQ(D().Cells(1, 0).AsFloat(), 0.0);
    EXPECT_EQ(D().Cells(5, 0).AsFloat(), 1.0);
    EXPECT_EQ(D().Cells(6, 0).AsFloat(), 1.0);
    TGridTable* sand = subTable(0);
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(sand->Caption(), "Sand Layer Data");
    EXPECT_EQ(sand->RowCount(), 2);
    // ParentRow is one-based: row 0 reports 1, and row 2 reports 3 in a later test.
    EXPECT_EQ(sand->ParentRow(), 1);
    EXPECT_EQ(sand->TopLeft(), "Location, 1=Top, 2=Bottom");
    // All() also returns D itself, which is why it is skipped here.
    for (TGridTable* detail : tables.All()) {
        if (detail != &D()) {
            EXPECT_EQ(detail->RowCount(), 2) << detail->Caption();
        }
    }
}

TEST_F(SoilLayers, DefinitionsOfTheTables) {
    EXPECT_EQ(D().Identifier(), 10);
    EXPECT_EQ(D().MaxRows(), 20);
    EXPECT_EQ(D().TopLeft(), "Layer");
    // Only the length of this first header line is checked.
    EXPECT_EQ(headers(D(), 0)[0].size(), 51u);
    EXPECT_EQ(headers(D(), 1), (Lines{"Depth at Bottom ", "of each Layer (ft)  "}));
    EXPECT_EQ(headers(D(), 3), (Lines{"Max. Side ", "Friction (lbs/ft^2)  "}));
    EXPECT_EQ(headers(D(), 5), (Lines{"LRFD Resistance Factor", "(Side Friction)"}));
    const struct {
        int identifier;
        const char* caption;
        int columns;
    } details[] = {{1, "Sand Layer Data", 5},
                   {2, "Clay Layer Data", 5},
                   {3, "Shale Layer Data", 5},
                   {4, "Strong Rock Layer Data", 7},
                   {5, "Decomposed Geo. Layer Data", 5},
                   {6, "Weak Rock Layer Data", 7},
                   {7, "Strong Rock Layer Data", 7},
                   {31, "Gravelly Sand Layer Data", 3},
                   {32, "Gravel Layer Data", 3}};
    for (const auto& detail : details) {
        TGridTable& table = tables.Template(detail.identifier);
        EXPECT_EQ(table.Identifier(), detail.identifier);
        EXPECT_EQ(table.Caption(), detail.caption);
        EXPECT_EQ(table.ColumnCount(), detail.columns) << detail.caption;
        EXPECT_EQ(table.MinRows(), 2);
        EXPECT_EQ(table.MaxRows(), 2);
        // Templates 1 to 7 have the hardwired button; 31 and 32 do not.
        EXPECT_EQ(table.HardwiredButton(), detail.identifier < 31);
    }
    EXPECT_EQ(headers(tables.Template(1), 0), (Lines{"Total Unit Weight", "  (lbs/ft^3)  "}));
    EXPECT_EQ(headers(tables.Template(4), 5), (Lines{"Elastic", "Modulus (lbs/in^2)  "}));
    EXPECT_EQ(headers(tables.Template(4), 3)[0], "Dicontinuity");
    EXPECT_EQ(headers(tables.Template(7), 3)[0], "Discontinuity");
    EXPECT_EQ(headers(tables.Template(7), 6), (Lines{"", "RQD,%"}));
    EXPECT_EQ(headers(tables.Template(6), 2), (Lines{"Concrete ", "Slump (in)  "}));
    EXPECT_EQ(headers(tables.Template(31), 1), (Lines{"Blow Counts"}));
    EXPECT_EQ(tables.Template(31).TopLeft(), "");

    // Switching units rewrites the unit text in the headers of D and of the templates alike.
    tables.SetUnits(2);
    EXPECT_EQ(headers(D(), 1)[1], "of each Layer (m)  ");
    EXPECT_EQ(headers(tables.Template(2), 1)[1], "  (kN/m^2)  ");
    EXPECT_EQ(headers(tables.Template(6), 2)[1], "Slump (m)  ");
}

TEST_F(SoilLayers, ChangingTheSoilTypeRebuildsThatLayersSubTable) {
    D().SetRowCount(3);
    // A value put in the old sub-table shows that a type change replaces it: the new clay table
    // reads 0.
    subTable(2)->Cells(0, 0).SetAsFloat(120);
    D().Cells(0, 2).SetAsInteger(2);
    TGridTable* clay = subTable(2);
    ASSERT_NE(clay, nullptr);
    EXPECT_EQ(clay->Caption(), "Clay Layer Data");
    EXPECT_EQ(clay->RowCount(), 2);
    EXPECT_EQ(clay->ParentRow(), 3);
    EXPECT_EQ(clay->Cells(0, 0).AsFloat(), 0.0);
    // The window caption is the sub-table caption, two spaces, then the one-based parent row.
    EXPECT_EQ(clay->WindowCaption(), "Clay Layer Data  3");
    clay->Cells(1, 0).SetAsFloat(500);
    // Setting the type a row already has keeps the same sub-table object and the 500 entered into
    // it.
    D().Cells(0, 2).SetAsInteger(2); // the same type again keeps the sub-table
    EXPECT_EQ(subTable(2), clay);
    EXPECT_EQ(clay->Cells(1, 0).AsFloat(), 500.0);
    // the soil type typed as text goes the same way
    D().Columns(0).SetText(2, "6");
    EXPECT_EQ(subTable(2)->Caption(), "Weak Rock Layer Data");
    EXPECT_EQ(D().WindowCaption(), "Soil Layer Data ");
}

TEST_F(SoilLayers, InsertedLayerGetsASandTableAndLaterLayersAreRenumbered) {
    D().SetRowCount(3);
    TGridTable* oldSecond = subTable(1);
    TGridTable* oldThird = subTable(2);
    D().InsertRowGroup(1);
    ASSERT_EQ(D().RowCount(), 4);
    EXPECT_EQ(subTable(1)->Caption(), "Sand Layer Data");
    EXPECT_EQ(subTable(1)->ParentRow(), 2);
    EXPECT_EQ(subTable(2), oldSecond);
    EXPECT_EQ(oldSecond->ParentRow(), 3);
    EXPECT_EQ(oldThird->ParentRow(), 4);
    D().DeleteRowGroup(0);
    EXPECT_EQ(oldSecond->ParentRow(), 2);
}

TEST_F(SoilLayers, ButtonsShowRowAndSubTableCaption) {
    FakeTableWindow::Install();
    D().SetRowCount(2);
    D().ShowWindow();
    auto& layerData = static_cast<TTableColumn&>(D().Columns(SoilTables::kLayerDataColumn));
    int parent = 0;
    // Buttons are made for rows top to top+count-1; each caption is the one-based row, a colon and
    // the sub-table caption, and it follows a later type change.
    layerData.AllocateControls(&parent, 0, 2);
    EXPECT_EQ(layerData.GetControl(0).Caption, "1: Sand Layer Data");
    D().Cells(0, 1).SetAsInteger(2);
    EXPECT_EQ(layerData.GetControl(1).Caption, "2: Clay Layer Data");

    layerData.ClickButton(1);
    EXPECT_EQ(FakeTableWindow::Log().back(), "modeless Clay Layer Data  2");
    // the window of a row's sub-table goes with the row's old sub-table
    D().Cells(0, 1).SetAsInteger(1);
    EXPECT_EQ(FakeTableWindow::Log().back(), "table gone");

    int other = 0;
    const auto message = [&](int top, int count, const void* owner) -> std::string {
        try {
            layerData.AllocateControls(owner, top, count);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    };
    // Each refused call throws a std::exception: a different owner once controls exist, a null
    // owner, a top row past the two rows, and a count running past the last row.
    EXPECT_EQ(message(0, 2, &other), "Attempt to change parent with controls already allocated");
    EXPECT_EQ(message(0, 2, nullptr), "null parent");
    EXPECT_EQ(message(2, 1, &parent), "ATopRow 2");
    EXPECT_EQ(message(1, 2, &parent), "ACount 2");
    D().CloseWindow();
}

TEST_F(SoilLayers, SubTableOfAModalWindowOpensModal) {
    FakeTableWindow::Install();
    // Because D is shown modally, a button opens its sub-table modally too; the sub-table is
    // closed before D.
    D().ShowWindowModal();
    auto& layerData = static_cast<TTableColumn&>(D().Columns(SoilTables::kLayerDataColumn));
    int parent = 0;
    layerData.AllocateControls(&parent, 0, 1);
    layerData.ClickButton(0);
    EXPECT_EQ(FakeTableWindow::Log().back(), "modal Sand Layer Data  1");
    subTable(0)->CloseWindow();
    D().CloseWindow();
}

TEST_F(SoilLayers, ChangedIncludesSubTables) {
    EXPECT_FALSE(D().Changed());
    // D's Changed reports a change in any sub-table, and clearing D's flag clears theirs.
    subTable(0)->SetChanged(true);
    EXPECT_TRUE(D().Changed());
    D().SetChanged(false);
    EXPECT_FALSE(subTable(0)->Changed());
}

TEST_F(SoilLayers, UnitsRoundTripEnglishToSIAndBack) {
    D().SetRowCount(2);
    D().Cells(1, 0).SetAsFloat(10);   // ft
    D().Cells(3, 0).SetAsFloat(2000); // psf
    D().Cells(5, 0).SetAsFloat(0.7);  // factor, no unit
    D().Cells(0, 1).SetAsInteger(4);  // strong rock
    TGridTable* sand = subTable(0);
    sand->Cells(0, 0).SetAsFloat(120); // pcf
    sand->Cells(1, 0).SetAsFloat(32);  // degrees
    sand->Cells(2, 0).SetAsInteger(15);
    TGridTable* rock = subTable(1);
    rock->Cells(5, 1).SetAsFloat(1.0e6); // psi

    // Lengths divide by 3.280839895 (10 ft gives about 3.048). The resistance factor, the angle of
    // 32 and the integer 15 are left as they are.
    tables.SetUnits(2);
    EXPECT_EQ(D().Units(), 2);
    EXPECT_EQ(sand->Units(), 2);
    const double ft = 3.280839895;
    EXPECT_NEAR(D().Cells(1, 0).AsFloat(), 10 / ft, 1e-12);                     // 3.048 m
    EXPECT_NEAR(D().Cells(3, 0).AsFloat(), 2000 * ft * ft / 224.8089237, 1e-9); // 95.76 kPa
    EXPECT_EQ(D().Cells(5, 0).AsFloat(), 0.7);
    EXPECT_NEAR(sand->Cells(0, 0).AsFloat(), 120 * ft * ft * ft / 224.8089237, 1e-9); // 18.85
    EXPECT_EQ(sand->Cells(1, 0).AsFloat(), 32.0);
    EXPECT_NEAR(rock->Cells(5, 1).AsFloat(), 1.0e6 * 39.37007874 * 39.37007874 / 224.8089237,
                1e-3); // 6894.76 kPa
    // a layer added while in SI gets its sub-table in SI
    D().AddRowGroup();
    EXPECT_EQ(subTable(2)->Units(), 2);

    // The round trip restores each original value within the tolerances given, so repeated
    // switching does not drift measurably.
    tables.SetUnits(1);
    EXPECT_NEAR(D().Cells(1, 0).AsFloat(), 10.0, 1e-12);
    EXPECT_NEAR(D().Cells(3, 0).AsFloat(), 2000.0, 1e-9);
    EXPECT_NEAR(sand->Cells(0, 0).AsFloat(), 120.0, 1e-11);
    EXPECT_EQ(sand->Cells(2, 0).AsInteger(), 15);
    EXPECT_NEAR(rock->Cells(5, 1).AsFloat(), 1.0e6, 1e-6);
    EXPECT_EQ(subTable(2)->Units(), 1);
}

} // namespace
