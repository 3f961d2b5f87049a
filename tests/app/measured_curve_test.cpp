// A measured load test read from a text or CSV file and shown on the load-settlement graphs.
#include "FileDialogService.h"
#include "MeasuredCurve.h"
#include "SettingsService.h"
#include "app_test_support.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vorlan::app {
namespace {

using testing::GraphsOverDocument;

// Flattens a reading's points into (load, movement) pairs, so a whole reading can be compared with
// one EXPECT_EQ and printed in full when it differs.
std::vector<std::pair<double, double>> pairsOf(const MeasuredLoadTest& test) {
    std::vector<std::pair<double, double>> pairs;
    for (const MeasuredPoint& point : test.points)
        pairs.emplace_back(point.load, point.movement);
    return pairs;
}

TEST(MeasuredLoadTestFile, EverySeparatorWithOrWithoutAHeader) {
    using Pairs = std::vector<std::pair<double, double>>;
    // Every case must give exactly these three pairs: "0,12" after semicolons reads as 0.12, and
    // "+0.31" and "3.1E-1" both read as 0.31, so sign, exponent and decimal comma are all
    // accepted.
    const Pairs expected = {{0, 0}, {50, 0.12}, {100, 0.31}};
    struct Case {
        const char* what;
        const char* text;
    };
    const Case cases[] = {
        {"commas and a header", "Load (tons), Movement (in)\n0,0\n50,0.12\n100,0.31\n"},
        {"semicolons and decimal commas", "Load;Movement\r\n0;0\r\n50;0,12\r\n100;0,31\r\n"},
        {"tabs", "0\t0\n50\t0.12\n100\t+0.31\n"},
        {"blanks, comments and empty lines", "# pier 4, static test\n\n  0   0\n50 0.12\n\n"
                                             "100   3.1E-1\n"},
        {"a spreadsheet's empty columns", "load,movement,,\n0,0,,\n50,0.12,\n100,0.31,,,\n"},
    };
    for (const Case& c : cases) {
        const MeasuredReading reading = ParseMeasuredLoadTest("test.csv", c.text);
        // ASSERT stops at the first case without a reading, and the failure then names the case
        // and the parser's own error.
        ASSERT_TRUE(reading.test.has_value()) << c.what << ": " << reading.error;
        EXPECT_EQ(pairsOf(*reading.test), expected) << c.what;
        // A successful reading carries no error text beside the test.
        EXPECT_TRUE(reading.error.empty()) << c.what;
    }
}

// The message starts with the path given to the parser, and the line numbers count header and
// comment lines. Trailing empty columns are accepted in the test above, but an empty entry in the
// middle ("50,,0.1") counts, so that line has 3 entries.
TEST(MeasuredLoadTestFile, AMalformedLineIsNamedWithItsFile) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"Load,Movement\n0,0\n50,abc\n",
         "/jobs/pier4-test.csv, line 3: \"abc\" is not a number (head movement)"},
        {"0 0\n50\n", "/jobs/pier4-test.csv, line 2: two numbers were expected, the head load "
                      "and the head movement; the line has 1 entries"},
        {"0,0\n1,2,3\n", "/jobs/pier4-test.csv, line 2: two numbers were expected, the head "
                         "load and the head movement; the line has 3 entries"},
        // Only the first line may be a header.
        {"0,0\nLoad,Movement\n",
         "/jobs/pier4-test.csv, line 2: \"Load\" is not a number (head load)"},
        {"0,0\n1e999,0.1\n", "/jobs/pier4-test.csv, line 2: \"1e999\" is not a number (head load)"},
        {"0,0\nnan,0.1\n", "/jobs/pier4-test.csv, line 2: \"nan\" is not a number (head load)"},
        {"0,0\n50,,0.1\n", "/jobs/pier4-test.csv, line 2: two numbers were expected, the head "
                           "load and the head movement; the line has 3 entries"},
        {"Load,Movement\n# nothing measured\n",
         "/jobs/pier4-test.csv holds no readings of head load and head movement."},
        {"", "/jobs/pier4-test.csv holds no readings of head load and head movement."},
    };
    for (const Case& c : cases) {
        // Empty text and a header followed only by a comment both give the "holds no readings"
        // message rather than an empty test.
        const MeasuredReading reading = ParseMeasuredLoadTest("/jobs/pier4-test.csv", c.text);
        EXPECT_FALSE(reading.test.has_value()) << c.text;
        EXPECT_EQ(reading.error, c.message) << c.text;
    }
}

// Each test gets a fresh scratch folder, graphs filled from the one-diameter plot fixture, a
// scripted file dialog and in-memory settings, so no dialog answer or kept file carries over
// between tests.
class MeasuredCurveTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = scratch.path();
        fixture.open("plot_one_diameter.vrd");
        // The computed curves must be on the graphs first; the tests count the measured curve
        // relative to them.
        ASSERT_TRUE(fixture.graphs.LoadPlotFile(testing::fixture("plot_one_diameter.vrp"), true));
        // No file is written at this path; it is only the key under which the chosen test file is
        // kept, and its folder is where the dialog starts.
        document = (folder / "pier4.vrd").string();
    }

    std::string write(const std::string& name, const std::string& text) {
        const auto path = folder / name;
        // Binary mode writes the text's bytes as given, so "\r\n" cases reach the parser
        // unchanged.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    bool add() {
        // Runs the whole command: it takes the next queued dialog answer, reads that file, and
        // reports any failure through the fixture's messages.
        return AddMeasuredCurve(fixture.graphs, document, {files, settings, fixture.messages});
    }

    testing::TemporaryFolder scratch{"vorlan-measured-"};
    std::filesystem::path folder;
    std::string document;
    GraphsOverDocument fixture;
    platform::ScriptedFileDialogService files;
    platform::MemorySettings settings;
};

TEST_F(MeasuredCurveTest, ThePointsJoinTheLoadSettlementGraphsWithTheirOwnMarkerAndName) {
    ResultGraphs& g = fixture.graphs;
    const int computed = g.pltAxial.CurveCount();
    const std::string test = write("pier4-test.csv", "Load,Movement\n0,0\n40,0.05\n80,0.2\n");
    files.QueueFile(test);
    ASSERT_TRUE(add());
    EXPECT_TRUE(fixture.messages.Shown().empty());
    // The dialog started in the document's folder.
    ASSERT_EQ(files.Requests().size(), 1u);
    EXPECT_EQ(files.Requests()[0].options.initialFolder, folder.string());
    EXPECT_EQ(files.Requests()[0].options.initialFile, "");
    for (TGraphPlot* graph : {&g.pltAxial, &g.pltCombinedSettle}) {
        SCOPED_TRACE(graph->Caption);
        // The combined settlement graph ends with four curves: the fixture's three computed ones
        // plus the measured one.
        ASSERT_EQ(graph->CurveCount(), graph == &g.pltAxial ? computed + 1 : 4);
        const toolkit::TLine& measured = graph->Curves[graph->CurveCount() - 1];
        EXPECT_TRUE(measured.PointsOnly);
        EXPECT_GE(measured.MarkerShape, 0);
        EXPECT_EQ(measured.Name, kMeasuredCurveName);
        ASSERT_EQ(measured.Points.size(), 3u);
        // The third point is the last data row, (80, 0.2); the header line adds no point.
        EXPECT_EQ(static_cast<double>(measured.Points[2].X), 80);
        EXPECT_EQ(static_cast<double>(measured.Points[2].Y), 0.2);
        // The computed curves are as they were read.
        EXPECT_FALSE(graph->Curves[0].PointsOnly);
        EXPECT_EQ(graph->Curves[0].Points.size(), 16u);
    }
    // The capacity graphs are not touched.
    EXPECT_EQ(g.pltTotal.CurveCount(), 1);
    // Kept for the document, and offered first next time.
    EXPECT_EQ(MeasuredCurveFileOf(settings, document), std::optional<std::string>(test));
    // A cancelled dialog makes add() return false. Because the path was kept, the second request
    // offers it as the initial file.
    files.QueueCancel();
    EXPECT_FALSE(add());
    EXPECT_EQ(files.Requests()[1].options.initialFile, test);
    // Another document keeps nothing.
    EXPECT_FALSE(MeasuredCurveFileOf(settings, (folder / "pier5.vrd").string()).has_value());

    // A new run's plot data keeps the measured points, once.
    ASSERT_TRUE(g.LoadPlotFile(testing::fixture("plot_one_diameter.vrp"), true));
    // Reloading plot data still leaves one measured curve after the computed ones, so it is put
    // back once and not doubled.
    EXPECT_EQ(g.pltAxial.CurveCount(), computed + 1);
    EXPECT_TRUE(g.pltAxial.Curves[computed].PointsOnly);
    EXPECT_EQ(g.pltCombinedSettle.CurveCount(), 4);
    // Another test replaces them.
    files.QueueFile(write("second.txt", "0 0\n10 0.01\n"));
    // A second file replaces the first: the count is unchanged and the curve at index computed now
    // has second.txt's two points.
    ASSERT_TRUE(add());
    EXPECT_EQ(g.pltAxial.CurveCount(), computed + 1);
    EXPECT_EQ(g.pltAxial.Curves[computed].Points.size(), 2u);
}

TEST_F(MeasuredCurveTest, AMalformedOrMissingFileIsReportedAndChangesNothing) {
    ResultGraphs& g = fixture.graphs;
    const int computed = g.pltAxial.CurveCount();
    const std::string bad = write("bad.csv", "0,0\n40;0,05\n80 x\n");
    files.QueueFile(bad);
    EXPECT_FALSE(add());
    ASSERT_EQ(fixture.messages.Shown().size(), 1u);
    EXPECT_EQ(fixture.messages.Shown()[0].message,
              bad + ", line 3: \"x\" is not a number (head movement)");
    // A failed reading leaves the graphs and the kept file as they were.
    EXPECT_EQ(g.pltAxial.CurveCount(), computed);
    EXPECT_FALSE(MeasuredCurveFileOf(settings, document).has_value());

    fixture.messages.Clear();
    const std::string missing = (folder / "gone.csv").string();
    files.QueueFile(missing);
    EXPECT_FALSE(add());
    ASSERT_EQ(fixture.messages.Shown().size(), 1u);
    EXPECT_EQ(fixture.messages.Shown()[0].message,
              missing + " cannot be read: No such file or directory");
}

TEST_F(MeasuredCurveTest, ReopeningADocumentBringsItsTestBackQuietly) {
    ResultGraphs& g = fixture.graphs;
    const int computed = g.pltAxial.CurveCount();
    const std::string test = write("pier4-test.csv", "0,0\n40,0.05\n");
    // Restoring needs no dialog: it reads the path kept for this document.
    RememberMeasuredCurveFile(settings, document, test);
    RestoreMeasuredCurve(g, document, settings);
    ASSERT_EQ(g.pltAxial.CurveCount(), computed + 1);
    // A document without a kept test takes the points off.
    RestoreMeasuredCurve(g, (folder / "pier5.vrd").string(), settings);
    EXPECT_EQ(g.pltAxial.CurveCount(), computed);
    // A kept file since removed is left out without a message.
    std::filesystem::remove(test);
    // A kept path whose file is gone adds nothing and shows no message.
    RestoreMeasuredCurve(g, document, settings);
    EXPECT_EQ(g.pltAxial.CurveCount(), computed);
    EXPECT_TRUE(fixture.messages.Shown().empty());
}

} // namespace
} // namespace vorlan::app
