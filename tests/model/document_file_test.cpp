// Writing the document in the current layout and reading it back in either layout, with
// the token reader's messages for files that end early or hold the wrong kind of value.
#include "DataUnit.h"
#include "DecimalSeparator.h"
#include "DocumentFile.h"
#include "SoilTables.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace vorlan::model {
namespace {

using testing::crlfLines;
using testing::fileText;
using testing::TemporaryFolder;
using toolkit::SoilTables;
using toolkit::TGridTable;

// Column indexes of the layer table, used by layerValue and the layer-row checks.
constexpr int kType = SoilTables::kSoilTypeColumn;
constexpr int kBottom = SoilTables::kBottomDepthColumn;
constexpr int kFmax = SoilTables::kMaxSideFrictionColumn;
constexpr int kQmax = SoilTables::kMaxEndBearingColumn;
constexpr int kPhis = SoilTables::kSideResistanceFactorColumn;
constexpr int kPhib = SoilTables::kEndResistanceFactorColumn;

// The tables are declared before the document, so the document is built on a constructed set.
// detail(row) is the sub-table in a layer row's data column, and cell(row, column, location) reads
// detail(row).Cells(column, location), that is, column first, then the row within the sub-table.
class DocumentFile : public ::testing::Test {
protected:
    TGridTable& layers() { return tables.D(); }
    TGridTable& detail(int row) {
        return *layers().Cells(SoilTables::kLayerDataColumn, row).AsTable();
    }
    double cell(int row, int column, int location) {
        return detail(row).Cells(column, location).AsFloat();
    }
    int wholeCell(int row, int column, int location) {
        return detail(row).Cells(column, location).AsInteger();
    }
    double layerValue(int row, int column) { return layers().Cells(column, row).AsFloat(); }

    // Reads a document from text in memory and returns the reader's error, or an empty optional
    // when reading succeeded.
    std::optional<EInOutError> readText(const std::string& text,
                                        DocumentLayout layout = DocumentLayout::Current) {
        auto reader = TWordReader::FromText(text);
        return ReadDocument(document, reader, layout);
    }
    // Fails the test at once with the reader's message if the fixture cannot be read.
    void readFixture(const std::string& path, DocumentLayout layout = DocumentLayout::Current) {
        const auto failure = ReadDocumentFile(document, path, layout);
        ASSERT_FALSE(failure) << failure->what();
    }

    SoilTables tables;
    TProgramData document{tables};
    TemporaryFolder folder;
};

// ------------------------------------------------------------------ round trips

class RoundTrip : public DocumentFile, public ::testing::WithParamInterface<const char*> {};

// Reading a fixture and writing it back gives the original bytes, both through DocumentText and
// through Save. A second document that reads the saved copy writes the same bytes again.
TEST_P(RoundTrip, WriteReadWriteGivesTheSameBytes) {
    const std::string fixture = std::string(VORLAN_FIXTURES "/") + GetParam();
    const std::string original = fileText(fixture);
    readFixture(fixture);
    EXPECT_EQ(DocumentText(document), original);

    document.FileName = folder.file("first.vrd");
    document.Save();
    EXPECT_EQ(fileText(folder.file("first.vrd")), original);

    // The set keeps distinct soil types, so a size of 9 shows that each type from 1 to 9 occurs in
    // the fixture.
    std::set<int> types; // every soil type is in each fixture
    for (int row = 0; row < layers().RowCount(); ++row)
        types.insert(layers().Cells(kType, row).AsInteger());
    EXPECT_EQ(types.size(), 9u);

    // The reopened document shares the same tables, so reading it replaces what the first read put
    // there.
    TProgramData reopened(tables);
    const auto failure =
        ReadDocumentFile(reopened, folder.file("first.vrd"), DocumentLayout::Current);
    ASSERT_FALSE(failure) << failure->what();
    reopened.FileName = folder.file("second.vrd");
    reopened.Save();
    EXPECT_EQ(fileText(folder.file("second.vrd")), original);
}

// The suite runs once for each fixture, one in each unit system.
INSTANTIATE_TEST_SUITE_P(BothUnitSystems, RoundTrip,
                         ::testing::Values("doc_english_all_types.vrd", "doc_si_all_types.vrd"));

// Each header item and each layer item lands in its field. The soil types store their items in
// different sub-table columns, which the groups below check one type at a time.
TEST_F(DocumentFile, EveryItemLandsInItsField) {
    readFixture(VORLAN_FIXTURES "/doc_english_all_types.vrd");
    EXPECT_EQ(document.FileName, VORLAN_FIXTURES "/doc_english_all_types.vrd");
    EXPECT_TRUE(document.CurrentFormat);
    EXPECT_EQ(document.Title, "Bridge 7, pier \"B\" / all soil types");
    EXPECT_EQ(document.UnitSystem(), 1);
    EXPECT_EQ(document.ComputationMode, 1);
    EXPECT_EQ(document.LoadDirection, 2);
    EXPECT_EQ(document.UpliftReduction, 0.7);
    EXPECT_EQ(document.OutputIncrement, 2.5);
    EXPECT_EQ(document.SandTipOption, 0);
    EXPECT_EQ(document.DesignMethod, 1);
    EXPECT_EQ(document.MinDiameter, 3);
    EXPECT_EQ(document.MaxDiameter, 6);
    EXPECT_EQ(document.BaseRatio, 1.5);
    EXPECT_EQ(document.BellAngle, 45);
    EXPECT_EQ(document.TopExclusion, 2);
    EXPECT_EQ(document.BottomExclusion, 1);
    EXPECT_EQ(document.ShaftModulus, 3600000);
    EXPECT_EQ(document.WaterDepth, 8.5);
    EXPECT_EQ(document.DesignLoad, 450);
    EXPECT_EQ(document.ShaftLength, 0);
    EXPECT_EQ(document.SideSafetyFactor, 2.5);
    EXPECT_EQ(document.BaseSafetyFactor, 3);
    ASSERT_EQ(layers().RowCount(), 10);
    // A sub-table's parent row counts from 1, so layer row 0 reports 1. Right after reading, no
    // sub-table counts as changed.
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(detail(row).ParentRow(), row + 1);
        EXPECT_EQ(detail(row).RowCount(), 2);
        EXPECT_FALSE(detail(row).Changed());
    }
    EXPECT_EQ(layerValue(9, kBottom), 50);

    // sand with Ko: unit weight, friction angle, blow count, Ko; beta stays 0
    EXPECT_EQ(detail(0).Caption(), "Sand Layer Data");
    EXPECT_EQ(cell(0, 0, 1), 118);
    EXPECT_EQ(cell(0, 1, 1), 32);
    EXPECT_EQ(wholeCell(0, 2, 0), 12);
    EXPECT_EQ(cell(0, 3, 0), 0.6);
    EXPECT_EQ(cell(0, 3, 1), 0.55);
    EXPECT_EQ(cell(0, 4, 1), 0);
    EXPECT_EQ(layerValue(0, kPhis), 0.4);
    EXPECT_EQ(layerValue(0, kPhib), 0.45);
    // clay: Nc first in the file, cohesion after the placeholder, alpha on its own line
    EXPECT_EQ(detail(1).Caption(), "Clay Layer Data");
    EXPECT_EQ(cell(1, 4, 0), 6);
    EXPECT_EQ(cell(1, 4, 1), 6.5);
    EXPECT_EQ(cell(1, 0, 1), 122);
    EXPECT_EQ(cell(1, 1, 0), 1000);
    EXPECT_EQ(cell(1, 1, 1), 1400);
    EXPECT_EQ(wholeCell(1, 2, 1), 10);
    EXPECT_EQ(cell(1, 3, 0), 0.55);
    EXPECT_EQ(cell(1, 3, 1), 0.5);
    EXPECT_EQ(layerValue(1, kFmax), 2000);
    // A negative end bearing is read and kept as given.
    EXPECT_EQ(layerValue(1, kQmax), -5);
    EXPECT_EQ(detail(2).Caption(), "Shale Layer Data");
    EXPECT_EQ(cell(2, 3, 1), 0.45);
    // strong rock: fmax between socket diameter and modulus
    EXPECT_EQ(cell(3, 0, 1), 1600);
    EXPECT_EQ(cell(3, 2, 1), 1.2);
    EXPECT_EQ(cell(3, 3, 0), 0.000001);
    EXPECT_EQ(cell(3, 5, 1), 2100000);
    EXPECT_EQ(cell(3, 6, 1), 85);
    // decomposed rock: blow count second
    EXPECT_EQ(wholeCell(4, 1, 1), 70);
    EXPECT_EQ(cell(4, 3, 1), 45000);
    EXPECT_EQ(layerValue(4, kPhis), 0.6);
    // weak rock: the interface condition is an item number
    EXPECT_EQ(wholeCell(5, 1, 0), 2);
    EXPECT_EQ(wholeCell(5, 1, 1), 4);
    EXPECT_EQ(cell(5, 2, 1), 4.5);
    EXPECT_EQ(cell(5, 3, 1), 31);
    EXPECT_EQ(cell(5, 5, 1), 510000);
    EXPECT_EQ(cell(5, 6, 1), 75);
    // the newer strong rock, a modulus written in scientific notation
    EXPECT_EQ(cell(6, 5, 0), 123456790);
    EXPECT_EQ(layerValue(6, kFmax), 5000);
    EXPECT_EQ(layerValue(6, kQmax), 80000);
    // gravelly sand and gravel: unit weight, blow count, beta
    EXPECT_EQ(detail(7).Caption(), "Gravelly Sand Layer Data");
    EXPECT_EQ(wholeCell(7, 1, 1), 45);
    EXPECT_EQ(cell(8, 2, 0), 0.8);
    EXPECT_EQ(cell(8, 2, 1), 0.9);
    // sand with beta
    EXPECT_EQ(cell(9, 3, 0), 0);
    EXPECT_EQ(cell(9, 4, 0), 0.3);
    EXPECT_EQ(cell(9, 4, 1), 0.35);
    EXPECT_EQ(layerValue(9, kFmax), 1500);
}

// The example file is read field by field, and writing it back reproduces it byte for byte.
TEST_F(DocumentFile, TheExampleFileIsReadAsGiven) {
    readFixture(VORLAN_EXAMPLES "/pier4.vrd");
    EXPECT_EQ(document.Title, "Pier 4 north");
    EXPECT_EQ(document.UnitSystem(), 1);
    EXPECT_EQ(document.ComputationMode, 2);
    EXPECT_EQ(document.LoadDirection, 1);
    EXPECT_EQ(document.UpliftReduction, 1);
    EXPECT_EQ(document.OutputIncrement, 1);
    EXPECT_EQ(document.SandTipOption, 1);
    EXPECT_EQ(document.DesignMethod, 2);
    EXPECT_EQ(document.MinDiameter, 3);
    EXPECT_EQ(document.MaxDiameter, 4);
    EXPECT_EQ(document.TopExclusion, 5);
    EXPECT_EQ(document.ShaftModulus, 3600000);
    EXPECT_EQ(document.WaterDepth, 10);
    EXPECT_EQ(document.ShaftLength, 30);
    EXPECT_EQ(document.DesignLoad, 0);
    ASSERT_EQ(layers().RowCount(), 1);
    EXPECT_EQ(layers().Cells(kType, 0).AsInteger(), 1);
    EXPECT_EQ(layerValue(0, kBottom), 40);
    EXPECT_EQ(cell(0, 0, 0), 120);
    EXPECT_EQ(cell(0, 1, 1), 34);
    EXPECT_EQ(wholeCell(0, 2, 1), 22);
    EXPECT_EQ(cell(0, 3, 0), 0.5);
    EXPECT_EQ(cell(0, 3, 1), 0.45);
    EXPECT_EQ(layerValue(0, kPhis), 1);
    // the example is in the writer's own layout
    EXPECT_EQ(DocumentText(document), fileText(VORLAN_EXAMPLES "/pier4.vrd"));
}

// ------------------------------------------------------------------ the method set

TEST_F(DocumentFile, MethodSetIsASeventhValueOnlyWhenL3HoldsExactlySeven) {
    // The third line of the example is replaced by the given text. "2 1 1 1 1 2" is 11 characters,
    // so the CR LF after it stays in place.
    const std::string example = fileText(VORLAN_EXAMPLES "/pier4.vrd");
    const auto withLine3 = [&](const std::string& line3) {
        std::string text = example;
        text.replace(text.find("2 1 1 1 1 2\r\n"), 11, line3);
        return text;
    };
    struct Case {
        std::string line3;
        int set;
    };
    for (const Case& c : {Case{"2 1 1 1 1 2", kMethodSet1999},
                          Case{"2 1 1 1 1 2 2", kMethodSet2018},
                          Case{"2 1 1 1 1 2 1", kMethodSet1999},
                          Case{"2 1 1 1 1 2 3", 3}}) { // kept for the engine to refuse
        ASSERT_FALSE(readText(withLine3(c.line3))) << c.line3;
        EXPECT_EQ(document.MethodSet, c.set) << c.line3;
        EXPECT_EQ(document.MinDiameter, 3) << c.line3; // line 4 read as line 4
    }
}

TEST_F(DocumentFile, MethodSetIsWrittenOnlyForSetTwo) {
    readFixture(VORLAN_EXAMPLES "/pier4.vrd");
    const std::string setOne = DocumentText(document);
    EXPECT_EQ(setOne, fileText(VORLAN_EXAMPLES "/pier4.vrd")); // byte for byte as before
    document.MethodSet = kMethodSet2018;
    const std::string setTwo = DocumentText(document);
    std::string expected = setOne;
    expected.replace(expected.find("2 1 1 1 1 2\r\n"), 11, "2 1 1 1 1 2 2");
    EXPECT_EQ(setTwo, expected);
    ASSERT_FALSE(readText(setTwo));
    EXPECT_EQ(document.MethodSet, kMethodSet2018);
    EXPECT_EQ(DocumentText(document), setTwo);
    // a new document is set 1
    document.Create();
    EXPECT_EQ(document.MethodSet, kMethodSet1999);
}

// ------------------------------------------------------------------ the older layout

TEST_F(DocumentFile, OlderLayoutWithFourItemsOnL3) {
    // Items that the older layout lacks keep a new document's values: the sand tip option, the
    // design method and the resistance factors.
    readFixture(VORLAN_FIXTURES "/doc_older_four_items.vrd", DocumentLayout::Older);
    EXPECT_FALSE(document.CurrentFormat);
    EXPECT_EQ(document.ComputationMode, 2);
    EXPECT_EQ(document.OutputIncrement, 1);
    EXPECT_EQ(document.SandTipOption, 1); // absent
    EXPECT_EQ(document.DesignMethod, 2);  // not in the older layout
    EXPECT_EQ(document.MinDiameter, 2);
    EXPECT_EQ(document.ShaftLength, 30);
    ASSERT_EQ(layers().RowCount(), 2);
    // rows without factors: fmax and qmax read, the factors keep their default
    EXPECT_EQ(layerValue(0, kFmax), 100);
    EXPECT_EQ(layerValue(0, kQmax), 200);
    EXPECT_EQ(layerValue(0, kPhis), 1.0);
    EXPECT_EQ(layerValue(0, kPhib), 1.0);
    EXPECT_EQ(cell(0, 4, 1), 0.35); // beta
    EXPECT_EQ(layers().Cells(kType, 1).AsInteger(), 2);
    EXPECT_EQ(layerValue(1, kQmax), 9000);
    EXPECT_EQ(cell(1, 3, 1), 0.5);

    // saving writes the current layout, which the current-layout reader takes back
    document.FileName = folder.file("converted.vrd");
    document.Save();
    EXPECT_TRUE(document.CurrentFormat);
    const std::string converted = fileText(folder.file("converted.vrd"));
    EXPECT_NE(converted.find("\r\n2 1 1 1 1 2\r\n"), std::string::npos) << converted;
    EXPECT_NE(converted.find("\r\n0.0 120 32 0.0 15 100 200 1 1 \r\n"), std::string::npos);
    TProgramData reopened(tables);
    ASSERT_FALSE(ReadDocumentFile(reopened, folder.file("converted.vrd"), DocumentLayout::Current));
    EXPECT_EQ(DocumentText(reopened), converted);
}

TEST_F(DocumentFile, OlderLayoutWithFiveItemsOnL3) {
    readFixture(VORLAN_FIXTURES "/doc_older_five_items.vrd", DocumentLayout::Older);
    EXPECT_EQ(document.ComputationMode, 1);
    EXPECT_EQ(document.LoadDirection, 2);
    EXPECT_EQ(document.UpliftReduction, 0.8);
    EXPECT_EQ(document.OutputIncrement, 2);
    EXPECT_EQ(document.SandTipOption, 0); // the fifth item
    EXPECT_EQ(document.MethodSet, kMethodSet1999); // nor the method set
    EXPECT_EQ(document.DesignMethod, 2);
    EXPECT_EQ(document.DesignLoad, 250);
    ASSERT_EQ(layers().RowCount(), 3);
    // weak rock with nine items per row, decomposed rock with seven, gravel with five
    EXPECT_EQ(wholeCell(0, 1, 0), 3);
    EXPECT_EQ(cell(0, 6, 1), 72);
    EXPECT_EQ(cell(0, 5, 0), 500000);
    EXPECT_EQ(wholeCell(1, 1, 1), 70);
    EXPECT_EQ(cell(1, 3, 1), 45000);
    EXPECT_EQ(cell(2, 2, 1), 0.9);
    EXPECT_EQ(wholeCell(2, 1, 1), 55);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(layerValue(row, kPhis), 1.0);
        EXPECT_EQ(layerValue(row, kPhib), 1.0);
    }
}

// ------------------------------------------------------------------ errors at chosen lines

const std::vector<std::string> kExampleLines = {"Pier 4 north",
                                                "1 ",
                                                "2 1 1 1 1 2",
                                                "3 4 0 0 5 0 3600000",
                                                "1 10 30 2.5 3",
                                                "1 40 ",
                                                "0.0 120 32 0.0 15 0 0 1 1 ",
                                                "0.0 125 34 0.0 22 0 0 1 1 ",
                                                "1 ",
                                                "0.5 0.45 "};

// Builds the example with the 1-based lineNumber replaced and each line ended by CR LF. For
// instance, exampleWith(6, "12 40 ") gives a sixth line holding soil type 12.
std::string exampleWith(int lineNumber, const std::string& replacement) {
    std::string text;
    for (std::size_t i = 0; i < kExampleLines.size(); ++i)
        text += (static_cast<int>(i) + 1 == lineNumber ? replacement : kExampleLines[i]) + "\r\n";
    return text;
}

std::string exampleUpTo(int lastLine) {
    std::string text;
    for (int i = 0; i < lastLine; ++i)
        text += kExampleLines[static_cast<std::size_t>(i)] + "\r\n";
    return text;
}

std::string exampleWithBlankLineAfter(int lineNumber) {
    std::string text;
    for (std::size_t i = 0; i < kExampleLines.size(); ++i) {
        text += kExampleLines[i] + "\r\n";
        if (static_cast<int>(i) + 1 == lineNumber) text += "\r\n";
    }
    return text;
}

TEST_F(DocumentFile, ErrorsAreReportedWithTheirLineAndTheDocumentKeepsWhatWasRead) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
        int line;
    };
    const Case cases[] = {
        {"file ends before the coefficients", exampleUpTo(8),
         "This file is either invalid or incomplete.", 0},
        {"file ends inside L4", exampleUpTo(3) + "3 4 0",
         "This file is either invalid or incomplete.", 0},
        {"word where a real belongs", exampleWith(4, "3 4 abc 0 5 0 3600000"),
         "Error on Line 4 Item 3\rA floating point number was expected but not found.", 4},
        {"2.5 where the mode belongs", exampleWith(3, "2.5 1 1 1 1 2"),
         "Error on Line 3 Item 1\rAn integer was expected but not found.", 3},
        {"fraction in a blow count", exampleWith(7, "0.0 120 32 0.0 15.5 0 0 1 1 "),
         "Error on Line 7 Item 5\rAn integer was expected but not found.", 7},
        {"soil type 12", exampleWith(6, "12 40 "),
         "Error on Line 6 Item 1\rA soil type from 1 to 9 was expected but not found.", 6},
        {"soil type 0", exampleWith(6, "0 40 "),
         "Error on Line 6 Item 1\rA soil type from 1 to 9 was expected but not found.", 6},
        {"more layers than the table holds", exampleWith(5, "21 10 30 2.5 3"),
         "Error on Line 5 Item 1\rA number of layers from 0 to 20 was expected but not found.", 5},
        {"a negative layer count", exampleWith(5, "-1 10 30 2.5 3"),
         "Error on Line 5 Item 1\rA number of layers from 0 to 20 was expected but not found.", 5},
        {"blank line inside the data", exampleWithBlankLineAfter(6),
         "Error on Line 7 Item 1\rThis file is either invalid or incomplete.", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file name is set beforehand, which shows that reading from text leaves it alone.
        document.FileName = "pier4.vrd";
        const auto failure = readText(c.text);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->what(), c.message);
        EXPECT_EQ(failure->Line(), c.line);
        // what came before the error is kept, and the tables are whole and unchanged
        EXPECT_EQ(document.FileName, "pier4.vrd");
        EXPECT_EQ(document.Title, "Pier 4 north");
        for (auto* table : tables.All()) {
            EXPECT_GE(table->RowCount(), table->MinRows());
            EXPECT_FALSE(table->Changed());
        }
    }
}

TEST_F(DocumentFile, AWordOnL4KeepsTheValuesBeforeIt) {
    ASSERT_TRUE(readText(exampleWith(4, "3 4 abc 0 5 0 3600000")));
    EXPECT_EQ(document.ComputationMode, 2);
    EXPECT_EQ(document.MinDiameter, 3);
    EXPECT_EQ(document.MaxDiameter, 4);
    EXPECT_EQ(document.TopExclusion, 0); // not reached
    EXPECT_EQ(layers().RowCount(), 1);   // the fewest rows, with defaults
    EXPECT_EQ(layerValue(0, kBottom), 0);
}

TEST_F(DocumentFile, ABadSoilTypeInTheSecondLayerKeepsTheFirstLayer) {
    const std::string text =
        exampleWith(5, "2 10 30 2.5 3") + crlfLines({"10 60 ", "6 120 0.0 1000 8 0 0 1 1 "});
    const auto failure = readText(text);
    ASSERT_TRUE(failure);
    EXPECT_EQ(std::string(failure->what()),
              "Error on Line 11 Item 1\rA soil type from 1 to 9 was expected but not found.");
    ASSERT_EQ(layers().RowCount(), 2);
    EXPECT_EQ(layerValue(0, kBottom), 40);
    EXPECT_EQ(cell(0, 3, 1), 0.45);
    EXPECT_EQ(layers().Cells(kType, 1).AsInteger(), 1); // left at the default
}

TEST_F(DocumentFile, IntegersWrittenAsRealsAreAccepted) {
    std::string text = exampleWith(2, "1.0 ");
    text = text.replace(text.find(" 15 "), 4, " 15.0 ");
    ASSERT_FALSE(readText(text));
    EXPECT_EQ(document.UnitSystem(), 1);
    EXPECT_EQ(wholeCell(0, 2, 0), 15);
}

// The error message names the missing path, and FileName takes that path, while the title and the
// single layer row keep a new document's values.
TEST_F(DocumentFile, AMissingFileIsReportedWithItsName) {
    const std::string missing = folder.file("gone.vrd");
    const auto failure = ReadDocumentFile(document, missing, DocumentLayout::Current);
    ASSERT_TRUE(failure);
    EXPECT_NE(std::string(failure->what()).find(missing), std::string::npos);
    EXPECT_EQ(document.FileName, missing);
    EXPECT_EQ(document.Title, "New Pile");
    EXPECT_EQ(layers().RowCount(), 1);
}

// ------------------------------------------------------------------ writing rules

TEST_F(DocumentFile, SandStoresKoOnlyWhenTheBottomKoIsPositive) {
    // With Ko only at the top, because the bottom Ko is 0, sand is written as beta: a code of 2,
    // then 0.2 and 0.25. Once the bottom Ko is 0.45, the code is 1, followed by Ko 0.5 and 0.45.
    auto& sand = detail(0);
    sand.Cells(3, 0).SetAsFloat(0.5); // Ko at the top only
    sand.Cells(4, 0).SetAsFloat(0.2);
    sand.Cells(4, 1).SetAsFloat(0.25);
    const std::string betaText = DocumentText(document);
    EXPECT_NE(betaText.find("\r\n2 \r\n0.2 0.25 \r\n"), std::string::npos) << betaText;

    sand.Cells(3, 1).SetAsFloat(0.45);
    const std::string koText = DocumentText(document);
    EXPECT_NE(koText.find("\r\n1 \r\n0.5 0.45 \r\n"), std::string::npos) << koText;
}

TEST_F(DocumentFile, ANewDocumentIsWrittenLineByLine) {
    // defaults: mode 2 with no length saves as mode 1 with a design load of 0
    document.PrepareForSaving();
    EXPECT_EQ(DocumentText(document),
              crlfLines({"New Pile", "1 ", "1 1 1 1 1 2", "0 0 0 0 0 0 0", "1 0 0 2.5 3", "1 0 ",
                         "0.0 0 0 0.0 0 0 0 1 1 ", "0.0 0 0 0.0 0 0 0 1 1 ", "2 ", "0 0 "}));
}

TEST_F(DocumentFile, NumbersTakeTheEightDigitGeneralFormat) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{0.000001, "1E-6"},       {123456789, "1.2345679E8"}, {0, "0"},
                          {12345678, "12345678"},   {0.00001, "0.00001"},       {-2.5, "-2.5"},
                          {1.0 / 3.0, "0.33333333"}};
    for (const auto& c : cases) {
        document.WaterDepth = c.value;
        const std::string text = DocumentText(document);
        const std::string expected = "\r\n1 " + std::string(c.text) + " 0 2.5 3\r\n";
        EXPECT_NE(text.find(expected), std::string::npos) << c.text << "\n" << text;
        auto reader = TWordReader::FromText(text);
        TProgramData reread(tables);
        ASSERT_FALSE(ReadDocument(reread, reader, DocumentLayout::Current));
        // The value read back equals the written text parsed as a number, for instance 0.33333333
        // rather than a third.
        EXPECT_EQ(reread.WaterDepth, std::stod(c.text)) << c.text;
    }
}

TEST_F(DocumentFile, ATitleIsKeptWholeOnOneLine) {
    document.Title = "Pier 9, \"north\" / abutment; 'a'";
    ASSERT_FALSE(readText(DocumentText(document)));
    EXPECT_EQ(document.Title, "Pier 9, \"north\" / abutment; 'a'");

    document.Title = "two\r\nlines";
    const std::string text = DocumentText(document);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "two  lines");
}

// A NaN shaft modulus makes WriteDocumentFile throw EDocumentWriteError, and the existing file
// keeps its earlier content.
TEST_F(DocumentFile, AValueThatIsNotFiniteLeavesTheOldFileAlone) {
    const std::string path = folder.file("kept.vrd");
    testing::writeText(path, "the previous document");
    document.ShaftModulus = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(WriteDocumentFile(document, path), EDocumentWriteError);
    EXPECT_EQ(fileText(path), "the previous document");
}

// Writing into a folder that does not exist throws an error whose message contains the path.
TEST_F(DocumentFile, AFileThatCannotBeCreatedIsAnErrorNamingIt) {
    const std::string path = folder.file("no folder/doc.vrd");
    try {
        WriteDocumentFile(document, path);
        FAIL() << "written into a missing folder";
    } catch (const EDocumentWriteError& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
}

// ------------------------------------------------------------------ the user's separator

TEST_F(DocumentFile, AUserWithACommaReadsAndWritesTheSameFiles) {
    // The comma applies for the rest of the test. Files are still read and written with a point,
    // while cells shown to the user format values with a comma, and neither a save nor a failed
    // read changes the separator.
    platform::ScopedDecimalSeparator userComma(',');
    const std::string original = fileText(VORLAN_FIXTURES "/doc_english_all_types.vrd");
    readFixture(VORLAN_FIXTURES "/doc_english_all_types.vrd");
    EXPECT_EQ(platform::DecimalSeparator(), ',');
    EXPECT_EQ(document.UpliftReduction, 0.7);
    EXPECT_EQ(cell(3, 3, 0), 0.000001);
    // cells shown to the user keep the user's separator
    EXPECT_EQ(layers().Cells(kPhis, 0).AsString(), "0,4");

    document.FileName = folder.file("comma.vrd");
    document.Save();
    EXPECT_EQ(platform::DecimalSeparator(), ',');
    EXPECT_EQ(fileText(folder.file("comma.vrd")), original);

    EXPECT_TRUE(readText(exampleWith(4, "3 4 abc 0 5 0 3600000")));
    EXPECT_EQ(platform::DecimalSeparator(), ','); // restored after a failed reading too
}

} // namespace
} // namespace vorlan::model
