/*
 * Tests a grid table whose first float column is built with a true fourth argument and acts as the
 * top depth of layers. Each expectation checks that a row's top equals the previous row's bottom
 * after row insertion, edits to either column, deletion and appending. The last test checks that
 * the table rejects such a column when the next column is not a float column.
 */
#include "FloatColumn.h"
#include "GridTable.h"
#include "IntColumn.h"
#include "TableErrors.h"

#include <gtest/gtest.h>

using namespace vorlan::toolkit;

namespace {

// Layers [0, 10] and [10, 20]: a top-depth column and the bottom-depth column after it.
class LayerDepths : public ::testing::Test {
protected:
    LayerDepths() {
        table.AddColumn(
            std::make_unique<TFloatColumn>(std::vector<std::string>{"Top"}, "L2", 0.0, true));
        table.AddColumn(std::make_unique<TFloatColumn>(std::vector<std::string>{"Bottom"}, "L2"));
        // Cells takes the column first and the row second, as layers() reads them, so only the two
        // bottoms are set here and the second top follows from the first bottom.
        table.SetRowCount(2);
        table.Cells(1, 0).SetAsFloat(10); // also the top of layer 2
        table.Cells(1, 1).SetAsFloat(20);
    }
    // Reads every row back as a (top, bottom) pair, so each expectation sees both columns after
    // the table has linked them.
    std::vector<std::pair<double, double>> layers() const {
        std::vector<std::pair<double, double>> result;
        for (int r = 0; r < table.RowCount(); ++r)
            result.push_back({table.Cells(0, r).AsFloat(), table.Cells(1, r).AsFloat()});
        return result;
    }
    using Layers = std::vector<std::pair<double, double>>;
    TGridTable table;
};

TEST_F(LayerDepths, BottomDepthIsTheNextLayersTop) {
    EXPECT_EQ(layers(), (Layers{{0, 10}, {10, 20}}));
}

TEST_F(LayerDepths, InsertedLayerHasZeroThicknessAtTheJoint) {
    // A row group inserted before the second layer starts with top and bottom both at the joint,
    // 10, so the layers stay linked.
    table.InsertRowGroup(1);
    EXPECT_EQ(layers(), (Layers{{0, 10}, {10, 10}, {10, 20}}));
    // its bottom moves the following layer's top
    table.Cells(1, 1).SetAsFloat(15);
    EXPECT_EQ(layers(), (Layers{{0, 10}, {10, 15}, {15, 20}}));
    // a top moves the layer above's bottom
    table.Cells(0, 1).SetAsFloat(12);
    EXPECT_EQ(layers(), (Layers{{0, 12}, {12, 15}, {15, 20}}));
    // deleting it makes the following layer start where the previous one ends
    table.DeleteRowGroup(1);
    EXPECT_EQ(layers(), (Layers{{0, 12}, {12, 20}}));
}

TEST_F(LayerDepths, AppendedLayerStartsAtTheDefault) {
    // An appended row does not take the last bottom, 20; both of its cells keep the column default
    // of 0.
    table.AddRowGroup();
    EXPECT_EQ(layers(), (Layers{{0, 10}, {10, 20}, {0, 0}}));
}

TEST(LayerDepthDefinition, TopDepthNeedsAFloatColumnAfterIt) {
    TGridTable table;
    table.AddColumn(
        std::make_unique<TFloatColumn>(std::vector<std::string>{"Top"}, "L2", 0.0, true));
    table.AddColumn(std::make_unique<TIntColumn>(std::vector<std::string>{"n"}, 0, 0, 9));
    // The column pair is only rejected when rows are created, so the throw is expected from
    // SetRowCount rather than from AddColumn.
    try {
        table.SetRowCount(1);
        FAIL() << "no error";
    } catch (const ETableError& error) {
        EXPECT_STREQ(error.what(),
                     "If column if a topdepth then the next column must be a float column");
    }
}

} // namespace
