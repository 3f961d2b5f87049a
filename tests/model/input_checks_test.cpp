// Values the analysis cannot use are refused where they are typed (with the reason, the
// old value kept), and marked, never dropped, when a document from elsewhere holds them or
// a layer is inserted or deleted.
#include "DataUnit.h"
#include "DocumentCommands.h"
#include "DocumentFile.h"
#include "EntryErrors.h"
#include "InputChecks.h"
#include "MessageService.h"
#include "SoilTables.h"
#include "model_test_support.h"
#include "vorlan/InputLimits.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlan::model {
namespace {

using testing::crlfLines;
using testing::TemporaryFolder;
using toolkit::SoilTables;
using toolkit::TGridTable;

constexpr int kBottom = SoilTables::kBottomDepthColumn;

class InputChecksTest : public ::testing::Test {
protected:
    TGridTable& layers() { return commands.Tables().D(); }
    TGridTable& detail(int row) {
        return *layers().Cells(SoilTables::kLayerDataColumn, row).AsTable();
    }
    // The message a typed text is refused with ("" when it is taken).
    static std::string typed(TGridTable& table, int column, int row, const std::string& text) {
        try {
            table.Columns(column).SetText(row, text);
        } catch (const toolkit::EAssignError& error) {
            return error.what();
        }
        return {};
    }
    // Three layers: sand 10 ft, clay 20 ft, strong rock 30 ft.
    void threeLayers() {
        layers().SetRowCount(3);
        const int types[] = {1, 2, 4};
        for (int row = 0; row < 3; ++row) {
            layers().Cells(SoilTables::kSoilTypeColumn, row).SetAsInteger(types[row]);
            layers().Cells(kBottom, row).SetAsFloat(10.0 * (row + 1));
        }
    }

    platform::ScriptedMessageService messages;
    DocumentCommands commands{messages};
    TemporaryFolder folder;
};

TEST_F(InputChecksTest, TypedValuesOutsideTheirLimitsAreRefusedWithTheReason) {
    threeLayers();
    detail(0).Cells(0, 0).SetAsFloat(120.0);
    const struct {
        const char* what;
        int layer;  // -1: the layer table itself
        int column; // of that table
        int row;    // of that table
        const char* text;
        std::string message;
    } cases[] = {
        {"depth -5", -1, kBottom, 0, "-5",
         std::string(inputLimit(LimitedValue::LayerBottom).message)},
        {"depth 0", -1, kBottom, 0, "0",
         std::string(inputLimit(LimitedValue::LayerBottom).message)},
        {"depth equal to the layer above", -1, kBottom, 1, "10", std::string(kLayerOrderMessage)},
        {"depth above the layer above", -1, kBottom, 2, "15", std::string(kLayerOrderMessage)},
        {"depth below the layer above", -1, kBottom, 1, "12", ""},
        {"negative maximum side friction", -1, SoilTables::kMaxSideFrictionColumn, 0, "-1",
         std::string(inputLimit(LimitedValue::MaxSideFriction).message)},
        {"sand unit weight -5", 0, 0, 0, "-5", "The total unit weight must be greater than 0."},
        {"sand friction angle 1000", 0, 1, 1, "1000",
         "The friction angle must be from 0 to 50 degrees."},
        {"sand friction angle 50", 0, 1, 1, "50", ""},
        {"sand Ko -5", 0, 3, 0, "-5", "Ko must not be below 0."},
        {"sand beta -0.1", 0, 4, 1, "-0.1", "Beta must not be below 0."},
        {"clay cohesion -1", 1, 1, 0, "-1", "The cohesion must not be below 0."},
        {"clay alpha -1", 1, 3, 0, "-1", "The alpha factor must not be below 0."},
        {"clay Nc -9", 1, 4, 1, "-9", "The bearing capacity coefficient Nc must not be below 0."},
        {"rock RQD 101", 2, 6, 0, "101", "RQD must be from 0 to 100 %."},
        {"rock modulus -1", 2, 5, 1, "-1", "The elastic modulus must not be below 0."},
        {"rock spacing -1 (no limit here)", 2, 2, 0, "-1", ""},
    };
    for (const auto& c : cases) {
        TGridTable& table = c.layer < 0 ? layers() : detail(c.layer);
        const double before = table.Cells(c.column, c.row).AsFloat();
        EXPECT_EQ(typed(table, c.column, c.row, c.text), c.message) << c.what;
        if (!c.message.empty())
            EXPECT_EQ(table.Cells(c.column, c.row).AsFloat(), before) << c.what << ": kept";
        else
            EXPECT_EQ(table.Cells(c.column, c.row).AsFloat(), std::stod(c.text)) << c.what;
    }
}

TEST_F(InputChecksTest, InsertingAndDeletingLayersMarksTheDepthsOutOfOrder) {
    threeLayers();
    layers().InsertRowGroup(1); // a new layer of depth 0 between 10 and 20 ft
    EXPECT_EQ(layers().CellMark(kBottom, 1), inputLimit(LimitedValue::LayerBottom).message);
    EXPECT_EQ(layers().CellMark(kBottom, 2), ""); // 20 ft lies below 0: only the new one
    EXPECT_EQ(typed(layers(), kBottom, 1, "15"), "");
    EXPECT_EQ(layers().CellMark(kBottom, 1), ""); // corrected: the mark goes
    layers().Cells(kBottom, 2).SetAsFloat(12.0);  // now above the layer before it
    layers().DeleteRowGroup(3);                   // any change of rows marks again
    EXPECT_EQ(layers().CellMark(kBottom, 2), kLayerOrderMessage);
}

// A document from elsewhere with such values opens whole: the values stay as they are,
// are marked in their cells and listed with their messages.
TEST_F(InputChecksTest, ADocumentWithValuesOutsideTheLimitsOpensWithThemMarked) {
    const std::string path = folder.file("elsewhere.vrd");
    testing::writeText(path, crlfLines({"From elsewhere", "1 ", "2 1 1 1 1 2",
                                        "3 4 0 0 5 0 3600000", "2 10 -5 2.5 3", "1 10 ",
                                        "0.0 -5 1000 0.0 15 0 0 1 1 ", "0.0 125 34 0.0 22 0 0 1 1 ",
                                        "1 ", "-5 0.45 ", "1 5 ", "0.0 120 32 0.0 15 0 0 1 1 ",
                                        "0.0 125 34 0.0 22 0 0 1 1 ", "1 ", "0.5 0.45 "}));
    ASSERT_TRUE(commands.OpenDocument(path, DocumentLayout::Current));
    EXPECT_EQ(detail(0).Cells(0, 0).AsFloat(), -5.0); // nothing lost
    EXPECT_EQ(detail(0).Cells(1, 0).AsFloat(), 1000.0);
    EXPECT_EQ(detail(0).CellMark(0, 0), "The total unit weight must be greater than 0.");
    EXPECT_EQ(detail(0).CellMark(1, 0), "The friction angle must be from 0 to 50 degrees.");
    EXPECT_EQ(detail(0).CellMark(3, 0), "Ko must not be below 0.");
    EXPECT_EQ(detail(0).CellMark(0, 1), "");
    EXPECT_EQ(layers().CellMark(kBottom, 1), kLayerOrderMessage);

    const std::vector<ValueProblem> problems = CheckDocumentValues(commands.Document());
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0].where, "Layer 1, Total Unit Weight at the top");
    EXPECT_EQ(problems[1].where, "Layer 1, Friction Angle at the top");
    EXPECT_EQ(problems[2].where, "Layer 1, Ko at the top");
    EXPECT_EQ(problems[3].where, "Layer 2, Depth at Bottom of each Layer");
    EXPECT_EQ(problems[4].where, "Proposed Shaft Length");
    EXPECT_EQ(problems[4].message, "The proposed shaft length must be greater than 0.");
    const std::string message = DocumentValuesMessage(problems);
    EXPECT_NE(message.find("\rLayer 1, Ko at the top: Ko must not be below 0."), std::string::npos);
    EXPECT_EQ(DocumentValuesMessage({}), "");
}

} // namespace
} // namespace vorlan::model
