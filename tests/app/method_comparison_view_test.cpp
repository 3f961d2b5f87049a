// Compare Methods without a window: the document under both method sets, per diameter.
#include "MethodComparisonView.h"
#include "app_test_support.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace vorlan::app::testing {
namespace {

TEST(MethodComparisonView, TheGec10Pier2AtItsProposedLength) {
    // 8 ft shaft, 201 ft, sand and clay with every coefficient computed. Set 2 (the
    // manual's worked example): QS 3,954.63 + QB 0.6 x 41 = 24.6 tsf x 3.142 x 64 / 4 =
    // 1,236.69 tons = QU 5,191.32 tons; set 1: QS 3,571.53 + QB 795.97 = 4,367.50 tons
    // (each part rounded to 0.01 as the report prints it, so QU within 0.01);
    // (5,191.32 - 4,367.50) / 4,367.50 = +18.86 %.
    GraphsOverDocument over;
    over.open("accept_gec10_pier2.vrd");
    const MethodComparisonView view = CompareMethodSets(over.document(), "Pier 2");
    ASSERT_EQ(view.error, "");
    EXPECT_FALSE(view.designLength);
    EXPECT_EQ(view.unit, "tons");
    ASSERT_EQ(view.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(view.rows[0].diameter, 8.0);
    EXPECT_NEAR(view.rows[0].setOne, 4367.50, 0.01);
    EXPECT_NEAR(view.rows[0].setTwo, 5191.32, 0.005);
    EXPECT_NEAR(view.rows[0].differencePercent, 18.86, 0.005);
    // the table shown and printed: what is compared, then the row
    EXPECT_NE(view.table.find("Method sets compared: Pier 2"), std::string::npos) << view.table;
    EXPECT_NE(view.table.find("QU at the proposed length (tons)"), std::string::npos);
    EXPECT_NE(view.table.find("8.00       4367.4"), std::string::npos) << view.table;
    EXPECT_NE(view.table.find("5191.32"), std::string::npos) << view.table;
    EXPECT_NE(view.table.find("+18.9"), std::string::npos) << view.table;
    // the document keeps its own set
    EXPECT_EQ(over.document().MethodSet, model::kMethodSet2018);
}

TEST(MethodComparisonView, DesignLengthsWhenTheLoadIsGivenWhateverTheDocumentsSet) {
    // 100 tons on a 3 ft shaft in clay with alpha computed: set 1's report ends its table
    // at the design length, 41 ft (the engine's acceptance test of this fixture); set 2's
    // alpha 0.30 + 0.17 pa/su lies above 0.55 in the softer clay near the top and below it
    // deeper, so its length differs. A set-1 document compares the same as itself as set 2.
    GraphsOverDocument over;
    over.open("accept_load_clay_en.vrd");
    ASSERT_EQ(over.document().MethodSet, model::kMethodSet1999);
    const MethodComparisonView asSetOne = CompareMethodSets(over.document(), "clay");
    over.document().MethodSet = model::kMethodSet2018;
    const MethodComparisonView asSetTwo = CompareMethodSets(over.document(), "clay");
    for (const MethodComparisonView* view : {&asSetOne, &asSetTwo}) {
        ASSERT_EQ(view->error, "");
        EXPECT_TRUE(view->designLength);
        EXPECT_EQ(view->unit, "ft");
        ASSERT_EQ(view->rows.size(), 1u);
        EXPECT_DOUBLE_EQ(view->rows[0].setOne, 41.0);
        ASSERT_TRUE(std::isfinite(view->rows[0].setTwo));
        EXPECT_NE(view->rows[0].setTwo, 41.0);
        EXPECT_NEAR(view->rows[0].differencePercent, (view->rows[0].setTwo - 41.0) / 41.0 * 100.0,
                    1e-9);
        EXPECT_NE(view->table.find("Design length (ft) per diameter"), std::string::npos);
    }
    EXPECT_EQ(asSetOne.table, asSetTwo.table);
}

TEST(MethodComparisonView, ADocumentTheEngineRefusesGivesTheEnginesWords) {
    // the first sand layer's unit weight 0: a document holds it (its cell is marked), the
    // engine refuses it
    std::ifstream example(std::string(VORLAN_EXAMPLES) + "/pier4.vrd", std::ios::binary);
    std::stringstream text;
    text << example.rdbuf();
    std::string bad = text.str();
    bad.replace(bad.find("0.0 120 32"), 10, "0.0 0 32");
    TemporaryFile file("bad.vrd", bad);
    GraphsOverDocument over;
    ASSERT_TRUE(over.commands.OpenDocument(file.path(), model::DocumentLayout::Current));
    const MethodComparisonView view = CompareMethodSets(over.document(), "bad");
    EXPECT_NE(view.error.find("The total unit weight must be greater than 0."), std::string::npos)
        << view.error;
    EXPECT_TRUE(view.rows.empty());
    EXPECT_EQ(view.table, "");
}

} // namespace
} // namespace vorlan::app::testing
