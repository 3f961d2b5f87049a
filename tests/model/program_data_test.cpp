// The document's defaults, its unit-system switch and the rules that keep the shaft length
// and the design load apart.
#include "DataUnit.h"
#include "DocumentFile.h"
#include "SoilTables.h"

#include <gtest/gtest.h>

namespace vorlan::model {
namespace {

using toolkit::SoilTables;

// Checks TProgramData, which is built around a SoilTables set it is given. The tests cover the
// defaults of a new document, Create resetting the tables, and SetUnitSystem converting document
// fields and table cells from English (1) to SI (2) and back. They also cover the Enter methods
// that keep shaft length and design load apart, and PrepareForSaving choosing the computation mode
// and curve count. The UnitSwitch fixture reads a fixture file, then replaces the length, modulus
// and load fields with round numbers so the converted values can be worked out by hand. Each test
// builds its own tables and document, so no state passes between tests.
TEST(ProgramData, ANewDocumentHasTheDefaultsAndOneSandLayer) {
    SoilTables tables;
    TProgramData document(tables);
    EXPECT_EQ(document.UnitSystem(), 1);
    EXPECT_EQ(document.FileName, "NewVorlan.vrd");
    EXPECT_EQ(document.Title, "New Pile");
    EXPECT_EQ(document.OutputIncrement, 1.0);
    EXPECT_EQ(document.ComputationMode, 2);
    EXPECT_EQ(document.LoadDirection, 1);
    EXPECT_EQ(document.UpliftReduction, 1.0);
    for (double value :
         {document.MinDiameter, document.MaxDiameter, document.BaseRatio, document.BellAngle,
          document.TopExclusion, document.BottomExclusion, document.ShaftModulus,
          document.WaterDepth, document.ShaftLength, document.DesignLoad})
        EXPECT_EQ(value, 0.0);
    EXPECT_EQ(document.SideSafetyFactor, 2.5);
    EXPECT_EQ(document.BaseSafetyFactor, 3.0);
    EXPECT_EQ(document.SettlementCurveCount, 1);
    EXPECT_EQ(document.SandTipOption, 1);
    EXPECT_TRUE(document.CurrentFormat);
    EXPECT_EQ(document.DesignMethod, 2);

    // D() is the layer table. A new document holds one row of soil type 1, with bottom depth 0 and
    // both resistance factors 1, and its nested layer data table has two rows.
    auto& layers = tables.D();
    ASSERT_EQ(layers.RowCount(), 1);
    EXPECT_EQ(layers.Cells(SoilTables::kSoilTypeColumn, 0).AsInteger(), 1);
    EXPECT_EQ(layers.Cells(SoilTables::kBottomDepthColumn, 0).AsFloat(), 0.0);
    EXPECT_EQ(layers.Cells(SoilTables::kSideResistanceFactorColumn, 0).AsFloat(), 1.0);
    EXPECT_EQ(layers.Cells(SoilTables::kEndResistanceFactorColumn, 0).AsFloat(), 1.0);
    EXPECT_EQ(layers.Cells(SoilTables::kLayerDataColumn, 0).AsTable()->RowCount(), 2);
    // Every table starts in English units, at its minimum row count and with its changed flag
    // clear, so nothing counts as edited.
    for (auto* table : tables.All()) {
        EXPECT_EQ(table->Units(), 1);
        EXPECT_EQ(table->RowCount(), table->MinRows());
        EXPECT_FALSE(table->Changed());
    }
}

// Create must undo what an earlier document left behind, not only set defaults: the SI system, the
// extra rows and the changed flag set below are all reset.
TEST(ProgramData, CreateAfterAnSIDocumentPutsEveryTableBackInEnglishUnits) {
    SoilTables tables;
    TProgramData document(tables);
    document.SetUnitSystem(2);
    // Three layer rows and a set changed flag stand for an edited document that Create has to
    // discard.
    tables.D().SetRowCount(3);
    tables.D().SetChanged(true);
    document.Create();
    EXPECT_EQ(document.UnitSystem(), 1);
    EXPECT_EQ(tables.D().RowCount(), 1);
    for (auto* table : tables.All()) {
        EXPECT_EQ(table->Units(), 1);
        EXPECT_FALSE(table->Changed());
    }
}

// SetUp replaces only the length, modulus and load fields, so every other field and every table
// cell keeps the value read from doc_english_all_types.vrd.
class UnitSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        const auto failure = ReadDocumentFile(
            document, VORLAN_FIXTURES "/doc_english_all_types.vrd", DocumentLayout::Current);
        // ASSERT stops the test when the fixture cannot be read, since every check below depends
        // on its values.
        ASSERT_FALSE(failure) << failure->what();
        document.MinDiameter = 3;
        document.MaxDiameter = 6;
        document.TopExclusion = 5;
        document.BottomExclusion = 1;
        document.WaterDepth = 10;
        document.ShaftLength = 30;
        document.DesignLoad = 100;
        document.ShaftModulus = 3600000;
    }
    // tables is declared before document because the document is constructed holding it, and
    // members are initialised in declaration order.
    SoilTables tables;
    TProgramData document{tables};
};

TEST_F(UnitSwitch, EnglishToSIConvertsLengthsModulusAndLoadOnly) {
    // The switch converts in place, so the fields now hold SI numbers; for example, ShaftLength 30
    // ft becomes 30 / 3.280839895 = 9.144 m.
    document.SetUnitSystem(2);
    EXPECT_EQ(document.UnitSystem(), 2);
    // ft to m: divide by 3.280839895 (3 / 3.280839895 = 0.9144000000037)
    EXPECT_NEAR(document.MinDiameter, 0.9144, 1e-9);
    EXPECT_NEAR(document.MaxDiameter, 1.8288, 1e-9);
    EXPECT_NEAR(document.TopExclusion, 1.524, 1e-9);
    EXPECT_NEAR(document.BottomExclusion, 0.3048, 1e-9);
    EXPECT_NEAR(document.WaterDepth, 3.048, 1e-9);
    EXPECT_NEAR(document.ShaftLength, 9.144, 1e-9);
    // psi to kN/m2: 39.37007874^2 = 1550.0031; / 224.8089237 = 6.8947579 kN/m2 per psi;
    // 3600000 psi * 6.8947579 = 24821128.4
    EXPECT_NEAR(document.ShaftModulus, 24821128.4, 0.1);
    // tons to kN: 100 * 8.896442997
    EXPECT_NEAR(document.DesignLoad, 889.6442997, 1e-6);
    // increment, ratio, angle and the factors keep their numbers
    EXPECT_EQ(document.OutputIncrement, 2.5);
    EXPECT_EQ(document.BaseRatio, 1.5);
    EXPECT_EQ(document.BellAngle, 45.0);
    EXPECT_EQ(document.UpliftReduction, 0.7);
    EXPECT_EQ(document.SideSafetyFactor, 2.5);
    EXPECT_EQ(document.BaseSafetyFactor, 3.0);
    // the tables follow: a 5 ft bottom is 1.524 m; 115 pcf is 115 * 3.280839895^3 / 224.8089237
    // = 18.065 kN/m3; the LRFD factors are not converted
    for (auto* table : tables.All())
        EXPECT_EQ(table->Units(), 2);
    // The expected cells assume the fixture's first layer row and the first cell of its nested
    // data table are the 5 ft and 115 pcf values.
    auto& layers = tables.D();
    EXPECT_NEAR(layers.Cells(SoilTables::kBottomDepthColumn, 0).AsFloat(), 1.524, 1e-9);
    EXPECT_NEAR(layers.Cells(SoilTables::kLayerDataColumn, 0).AsTable()->Cells(0, 0).AsFloat(),
                18.0651, 1e-4);
    // This is compared exactly because the factor cell passes through the switch unchanged and is
    // never divided and multiplied.
    EXPECT_EQ(layers.Cells(SoilTables::kSideResistanceFactorColumn, 0).AsFloat(), 0.4);
}

TEST_F(UnitSwitch, EnglishToSIAndBackReturnsEveryValue) {
    const std::string before = DocumentText(document);
    // The copy keeps the starting field values for comparison after converting there and back.
    const TProgramData original = document;
    document.SetUnitSystem(2);
    // This check makes sure the switch changed something, so the equality after switching back is
    // not met trivially.
    EXPECT_NE(DocumentText(document), before);
    document.SetUnitSystem(1);
    EXPECT_EQ(DocumentText(document), before); // every table value to 8 digits
    // The tolerance scales with each value: 3.6e-6 for ShaftModulus 3600000 and 3e-12 for
    // MinDiameter 3. This allows for the last bits that dividing and then multiplying by the same
    // factor can change.
    for (auto [now, was] : {std::pair{document.MinDiameter, original.MinDiameter},
                            {document.MaxDiameter, original.MaxDiameter},
                            {document.TopExclusion, original.TopExclusion},
                            {document.BottomExclusion, original.BottomExclusion},
                            {document.WaterDepth, original.WaterDepth},
                            {document.ShaftLength, original.ShaftLength},
                            {document.ShaftModulus, original.ShaftModulus},
                            {document.DesignLoad, original.DesignLoad}})
        EXPECT_NEAR(now, was, 1e-12 * was);
}

// Asking for the system already in force must convert nothing; the text comparison would catch any
// conversion applied twice.
TEST_F(UnitSwitch, TheSystemInForceOrOneOutOfRangeChangesNoValueNeedlessly) {
    const std::string before = DocumentText(document);
    document.SetUnitSystem(1);
    document.SetUnitSystem(0);  // counts as English
    document.SetUnitSystem(-4); // counts as English
    EXPECT_EQ(DocumentText(document), before);
    EXPECT_EQ(document.MinDiameter, 3.0);
    // 7 moves the document from English to SI, so MinDiameter 3 ft becomes 0.9144 m, and
    // UnitSystem then reports 2, not 7.
    document.SetUnitSystem(7); // counts as SI
    EXPECT_EQ(document.UnitSystem(), 2);
    EXPECT_NEAR(document.MinDiameter, 0.9144, 1e-9);
    const double metres = document.MinDiameter;
    document.SetUnitSystem(2);
    // This is exact equality: an SI request while already in SI leaves the metres untouched.
    EXPECT_EQ(document.MinDiameter, metres);
}

// Entering a non-zero shaft length clears the design load, and entering a design load clears the
// shaft length.
TEST(ProgramData, ShaftLengthAndDesignLoadClearEachOther) {
    SoilTables tables;
    TProgramData document(tables);
    document.EnterDesignLoad(250);
    document.EnterShaftLength(0); // zero leaves the load
    EXPECT_EQ(document.DesignLoad, 250);
    document.EnterShaftLength(40);
    EXPECT_EQ(document.DesignLoad, 0);
    document.EnterDesignLoad(300);
    EXPECT_EQ(document.ShaftLength, 0);

    // EnterLoadDirection keeps the given reduction for direction 2. For direction 1 it stores 1.0
    // whatever reduction is passed.
    document.EnterLoadDirection(2, 0.7);
    EXPECT_EQ(document.UpliftReduction, 0.7);
    document.EnterLoadDirection(1, 0.7);
    EXPECT_EQ(document.LoadDirection, 1);
    EXPECT_EQ(document.UpliftReduction, 1.0);
}

// PrepareForSaving takes ComputationMode from ShaftLength. A zero length stores mode 1 and keeps
// the load; a non-zero length stores mode 2 and clears the load.
TEST(ProgramData, SavingTakesTheModeFromTheShaftLength) {
    SoilTables tables;
    TProgramData document(tables);
    // "Specify the shaft length" chosen but no length entered: stored in design-load mode
    document.ComputationMode = 2;
    document.ShaftLength = 0;
    document.DesignLoad = 120;
    document.PrepareForSaving();
    EXPECT_EQ(document.ComputationMode, 1);
    EXPECT_EQ(document.DesignLoad, 120);

    // Mode 1 with a length of 35: the length decides, giving mode 2 and clearing the load of 120
    // left from the first half.
    document.ComputationMode = 1;
    document.ShaftLength = 35;
    document.PrepareForSaving();
    EXPECT_EQ(document.ComputationMode, 2);
    EXPECT_EQ(document.DesignLoad, 0);
}

TEST(ProgramData, SavingARockOrGeomaterialProfileDropsTheBoundCurves) {
    struct Case {
        int secondLayerType;
        int curveCount;
    };
    // Second-layer types 4 to 7 drop SettlementCurveCount from 3 to 0 on saving, while types 1 to
    // 3, 8 and 9 keep all 3.
    const Case cases[] = {{1, 3}, {2, 3}, {3, 3}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 3}, {9, 3}};
    for (const auto& c : cases) {
        SoilTables tables;
        TProgramData document(tables);
        document.SettlementCurveCount = 3;
        // Two rows make a second layer. The first row keeps type 1 from construction, so only the
        // second layer's type varies between cases.
        tables.D().SetRowCount(2);
        tables.D().Cells(SoilTables::kSoilTypeColumn, 1).SetAsInteger(c.secondLayerType);
        document.PrepareForSaving();
        EXPECT_EQ(document.SettlementCurveCount, c.curveCount) << c.secondLayerType;
    }
}

} // namespace
} // namespace vorlan::model
