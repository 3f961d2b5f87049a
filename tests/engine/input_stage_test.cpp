/*
 * Runs the input stage end to end on in-memory files. Each `MemoryRun` takes a file's text, runs
 * `executeInputStage` or the whole `execute`, and collects three outputs: the report, the console
 * and the run notes. The tests compare the echoed text in each output, the parsed `ProblemValues`
 * and `Profile`, and the return code, either `kClean` or `kInputDataError`. Echo lines are
 * indented five spaces and end in CR LF. The report receives everything, while in the cases shown
 * the console leaves out the uplift line and the short-profile warning, which the notes carry.
 * Malformed files must stop the run with a block naming the file, the line and the item.
 */
#include "InputStage.h"
#include "ReturnCodes.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlan::engine {
namespace {

using testing::fileText;
using testing::MemoryRun;

// Every line the stage writes is expected to end in CR LF, whatever the platform.
const std::string kCrLf = "\r\n";

std::string line(const std::string& text) {
    return text + kCrLf;
}
// Blocks are separated by blank lines; `emptyLines(2)` is "\r\n\r\n".
std::string emptyLines(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += kCrLf;
    return s;
}
// The title is echoed in a 72-position field: a shorter one is filled with spaces and a longer one
// cut by `resize`.
std::string padded(std::string title) {
    title.resize(72, ' ');
    return title;
}

// Written when the shaft tip lies below the last layer bottom, framed by two blank lines on each
// side.
const std::string kShortProfileWarning =
    emptyLines(2) + line("     *********************WARNING**********************") +
    line("     PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER") +
    line("     THAN THE TIP OF DRILLED SHAFTS") + emptyLines(2);

TEST(InputStage, EnglishFileOfEveryTypeEchoesAsLaidOut) {
    MemoryRun run(fileText(VORLAN_FIXTURES "/input_english_all_types.vrd"));
    // On failure the notes are printed, since they carry the error block that says why.
    ASSERT_EQ(run.run->executeInputStage(), kClean) << run.notes.str();

    // specify-length mode, uplift: the uplift line goes to the report only, and the
    // proposed depth of 60 ft lies below the last layer bottom (45 ft)
    const std::string title = line("     " + padded("Bridge 12, pier 3 / all soil types"));
    // Numbers fill ten positions with one decimal, e.g. 60.0 as six spaces then "60.0". Each
    // underline is as long as its label through the equals sign: 16 dashes for "PROPOSED DEPTH =",
    // 46 for the uplift label.
    const std::string depth = emptyLines(2) + line("     PROPOSED DEPTH =      60.0 FT") +
                              line("     ----------------") + emptyLines(2);
    const std::string uplift = line("     REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION = 0.750") +
                               line("     " + std::string(46, '-')) + emptyLines(2);
    const std::string layers =
        line("     NUMBER OF LAYERS =    9") + line("     ------------------") + emptyLines(2);
    const std::string water = line("     WATER TABLE DEPTH =       8.5 FT.") +
                              line("     -------------------") + emptyLines(2);

    // The report holds every block; the console lacks the uplift line and the warning, and the
    // notes hold only the warning.
    EXPECT_EQ(run.reportAfterDate(),
              title + depth + uplift + layers + water + kShortProfileWarning);
    EXPECT_EQ(run.console.str(), title + depth + layers + water);
    EXPECT_EQ(run.notes.str(), kShortProfileWarning);
}

TEST(InputStage, SiFileInSpecifyLoadModeEchoesAsLaidOut) {
    MemoryRun run(fileText(VORLAN_FIXTURES "/input_si_all_types.vrd"));
    ASSERT_EQ(run.run->executeInputStage(), kClean) << run.notes.str();
    // SI labels read KN and M; the water table line has no period after M, unlike the English
    // "FT.".
    const std::string echo = line("     " + padded("Quay wall, SI units")) + emptyLines(2) +
                             line("     TOTAL LOAD =    1500.5 KN") + line("     ------------") +
                             emptyLines(2) + line("     NUMBER OF LAYERS =    9") +
                             line("     ------------------") + emptyLines(2) +
                             line("     WATER TABLE DEPTH =       2.6 M") +
                             line("     -------------------") + emptyLines(2);
    EXPECT_EQ(run.reportAfterDate(), echo); // mode 1 never warns of a short profile
    EXPECT_EQ(run.console.str(), echo);
    EXPECT_EQ(run.notes.str(), "");
    // Unit number 2 selects SI. In load mode `P` keeps the load and `proposedDepth` stays zero.
    EXPECT_TRUE(run.run->problem().si);
    EXPECT_FLOAT_EQ(run.run->problem().P, 1500.5f);
    EXPECT_FLOAT_EQ(run.run->problem().proposedDepth, 0.0f);
}

TEST(InputStage, EveryRecordLandsInTheProblemAndTheProfile) {
    MemoryRun run(fileText(VORLAN_FIXTURES "/input_english_all_types.vrd"));
    ASSERT_EQ(run.run->executeInputStage(), kClean);
    const ProblemValues& v = run.run->problem();
    const Profile& p = run.run->profile();

    EXPECT_FALSE(v.si);
    EXPECT_EQ(v.computationMode, ComputationMode::SpecifyLength);
    EXPECT_EQ(v.loadDirection, 2);
    EXPECT_FLOAT_EQ(v.upliftReduction, 0.75f);
    EXPECT_FLOAT_EQ(v.outputIncrement, 2.5f);
    EXPECT_EQ(v.sandTipOption, 1);
    EXPECT_EQ(v.designMethod, 1);
    // Values are compared pairwise by index; the failing index `k` is printed.
    const float shaft[] = {v.DSTART,  v.DIALIM, v.RATIO, v.BELANGL,
                           v.TOPLENG, v.BS,     v.Ec,    v.EcEntered};
    const float shaftExpected[] = {3, 6, 1.5f, 45, 2, 1, 3600000, 3600000};
    for (int k = 0; k < 8; ++k)
        EXPECT_FLOAT_EQ(shaft[k], shaftExpected[k]) << k;
    EXPECT_EQ(v.layersEntered, 9);
    EXPECT_FLOAT_EQ(v.WTD, 8.5f);
    EXPECT_FLOAT_EQ(v.DGH, 60);
    EXPECT_FLOAT_EQ(v.proposedDepth, 60);
    EXPECT_FLOAT_EQ(v.P, 0);
    EXPECT_FLOAT_EQ(v.FST, 2);
    EXPECT_FLOAT_EQ(v.FSB, 3);

    // `NLAY` is one more than the nine layers entered, because position 1 is a zero-thickness
    // surface entry. Arrays are indexed from 1, and layer `i` has soil type `i-1` and spans five
    // feet. For example position 10 runs from `topDepth` 40 to `DEPTH` 45, the 45-ft bottom that
    // the 60-ft proposed depth exceeds.
    EXPECT_EQ(p.NLAY, 10);
    // position 1 is the zero-thickness surface entry
    EXPECT_FLOAT_EQ(p.SOIL[1], 0);
    EXPECT_FLOAT_EQ(p.DEPTH[1], 0);
    for (int i = 2; i <= 10; ++i) {
        EXPECT_EQ(p.soilType[i], i - 1);
        EXPECT_FLOAT_EQ(p.DEPTH[i], 5.0f * static_cast<float>(i - 1));
        EXPECT_FLOAT_EQ(p.topDepth[i], 5.0f * static_cast<float>(i - 2));
    }
    EXPECT_FLOAT_EQ(p.SOIL[11], 0); // nothing past the last layer

    // sand: the second row's resistance factors remain; zero limits become "no limit"
    EXPECT_FLOAT_EQ(p.GAMMA.top[2], 115);
    EXPECT_FLOAT_EQ(p.GAMMA.bottom[2], 118);
    EXPECT_FLOAT_EQ(p.PHI.top[2], 30);
    EXPECT_FLOAT_EQ(p.PHI.bottom[2], 32);
    EXPECT_FLOAT_EQ(p.BLOWS.top[2], 12);
    EXPECT_FLOAT_EQ(p.BLOWS.bottom[2], 16);
    EXPECT_FLOAT_EQ(p.sideFactor[2], 0.55f);
    EXPECT_FLOAT_EQ(p.baseFactor[2], 0.5f);
    // 1e10 stands for "no limit"; an entered zero is stored as it.
    EXPECT_FLOAT_EQ(p.TRANLM.top[2], 1e10f);
    EXPECT_FLOAT_EQ(p.maxEndBearing.bottom[2], 1e10f);
    EXPECT_EQ(p.KOPT[2], 1);
    EXPECT_FLOAT_EQ(p.sideCoefficient.top[2], 0.6f);
    EXPECT_FLOAT_EQ(p.sideCoefficient.bottom[2], 0.55f);
    // clay: a negative end bearing stays; an entered side limit stays
    EXPECT_FLOAT_EQ(p.NC.top[3], 6);
    EXPECT_FLOAT_EQ(p.CU.top[3], 1000);
    EXPECT_FLOAT_EQ(p.CU.bottom[3], 1400);
    EXPECT_FLOAT_EQ(p.TRANLM.top[3], 1e10f);
    EXPECT_FLOAT_EQ(p.TRANLM.bottom[3], 2000);
    EXPECT_FLOAT_EQ(p.maxEndBearing.top[3], 1e10f);
    // A negative maximum end bearing is kept as entered, not replaced by the no-limit value.
    EXPECT_FLOAT_EQ(p.maxEndBearing.bottom[3], -5);
    EXPECT_FLOAT_EQ(p.sideCoefficient.top[3], 0.55f);
    // shale
    EXPECT_FLOAT_EQ(p.NC.bottom[4], 9);
    EXPECT_FLOAT_EQ(p.BLOWS.bottom[4], 30);
    EXPECT_FLOAT_EQ(p.sideCoefficient.bottom[4], 0.5f);
    // strong rock, side or base
    EXPECT_FLOAT_EQ(p.QUR.top[5], 1500);
    EXPECT_FLOAT_EQ(p.QUCON.top[5], 4000);
    EXPECT_FLOAT_EQ(p.CS.top[5], 1);
    EXPECT_FLOAT_EQ(p.DISCT.top[5], 0.01f);
    EXPECT_FLOAT_EQ(p.BDS.bottom[5], 3);
    EXPECT_FLOAT_EQ(p.EL.bottom[5], 2000000);
    EXPECT_FLOAT_EQ(p.RQD.bottom[5], 80);
    EXPECT_FLOAT_EQ(p.maxEndBearing.top[5], 1e10f);
    // intermediate geomaterial: its top row runs over two lines
    EXPECT_FLOAT_EQ(p.GAMMA.top[6], 130);
    EXPECT_FLOAT_EQ(p.BLOWS.top[6], 60);
    EXPECT_FLOAT_EQ(p.BLOWS.bottom[6], 70);
    EXPECT_FLOAT_EQ(p.poissonRatio.top[6], 0.3f);
    EXPECT_FLOAT_EQ(p.EL.top[6], 40000);
    EXPECT_FLOAT_EQ(p.EL.bottom[6], 45000);
    EXPECT_FLOAT_EQ(p.sideFactor[6], 0.6f);
    EXPECT_FLOAT_EQ(p.baseFactor[6], 0.55f);
    // weak rock
    EXPECT_FLOAT_EQ(p.QUR.top[7], 300);
    EXPECT_EQ(p.interfaceConditionTop[7], 2);
    EXPECT_EQ(p.interfaceConditionBottom[7], 3);
    EXPECT_FLOAT_EQ(p.slump.top[7], 4);
    EXPECT_FLOAT_EQ(p.interfaceFriction.bottom[7], 30);
    EXPECT_FLOAT_EQ(p.EL.top[7], 500000);
    EXPECT_FLOAT_EQ(p.RQD.top[7], 70);
    // strong rock, side and base
    EXPECT_FLOAT_EQ(p.TRANLM.top[8], 5000);
    EXPECT_FLOAT_EQ(p.maxEndBearing.bottom[8], 80000);
    EXPECT_FLOAT_EQ(p.RQD.top[8], 90);
    // gravelly sand and gravel: the third item is beta, and their coefficient is a beta
    EXPECT_FLOAT_EQ(p.BLOWS.top[9], 40);
    EXPECT_FLOAT_EQ(p.sideCoefficient.top[9], 0);
    EXPECT_EQ(p.KOPT[9], 2);
    EXPECT_FLOAT_EQ(p.GAMMA.bottom[10], 130);
    EXPECT_FLOAT_EQ(p.BLOWS.bottom[10], 55);
    EXPECT_FLOAT_EQ(p.sideCoefficient.top[10], 0.8f);
    EXPECT_FLOAT_EQ(p.sideCoefficient.bottom[10], 0.9f);
    EXPECT_EQ(p.KOPT[10], 2);
}

// A one-layer clay problem with the given general lines.
std::string clayProblem(const std::string& units, const std::string& modeLine,
                        const std::string& layerLine,
                        const std::string& clayRow = "6 120 0 1000 8 0 0 1 1") {
    // The file lines in order are: title, unit number, mode line, shaft line, then a line whose
    // first items are the layer count and the water table depth. Its third item is the load in
    // mode 1 or the proposed depth in mode 2. "2 40" gives a clay layer with a 40-ft bottom,
    // followed by its top and bottom rows and then the two resistance factors.
    return "Clay site\r\n" + units + "\r\n" + modeLine + "\r\n3 4 0 0 0 0 3600000\r\n" + layerLine +
           "\r\n2 40\r\n" + clayRow + "\r\n" + clayRow + "\r\n0.55 0.5\r\n";
}

TEST(InputStage, ShortProfileWarningOnlyWhenTheShaftGoesDeeperThanTheLastLayer) {
    struct Case {
        const char* layerLine;
        bool warned;
    };
    // The warning needs a depth strictly below the last bottom. There is no tolerance: 40.01
    // already warns, and exactly 40 does not.
    const Case cases[] = {
        {"1 10 40 2 3", false}, // the shaft ends at the last layer bottom
        {"1 10 41 2 3", true},  // one foot deeper
        {"1 10 40.01 2 3", true},
    };
    for (const auto& c : cases) {
        MemoryRun run(clayProblem("1", "2 1 1 1 1 2", c.layerLine));
        ASSERT_EQ(run.run->executeInputStage(), kClean);
        EXPECT_EQ(run.notes.str(), c.warned ? kShortProfileWarning : "") << c.layerLine;
        // The report carries the warning exactly when the notes do.
        EXPECT_EQ(run.report.str().find("PLEASE PROVIDE") != std::string::npos, c.warned);
    }
}

// Any unit number except 2, including 0 and 3, reads as English. Mode 1 then echoes the third
// layer-line item as a total load in TONS.
TEST(InputStage, UnitNumberOtherThanTwoIsEnglish) {
    for (const char* units : {"1", "3", "0"}) {
        MemoryRun run(clayProblem(units, "1 1 1 1 1 2", "1 10 250 2 3"));
        ASSERT_EQ(run.run->executeInputStage(), kClean);
        EXPECT_FALSE(run.run->problem().si) << units;
        EXPECT_NE(run.report.str().find("TOTAL LOAD =     250.0 TONS"), std::string::npos);
    }
}

TEST(InputStage, BlowCountIsARealItem) {
    // only the unit number, the integers of line 3, the layer count, the coefficient kind
    // and the interface condition must be plain integers
    MemoryRun run(clayProblem("1", "2 1 1 1 1 2", "1 10 20 2 3", "6 120 0 1000 8.5 0 0 1 1"));
    ASSERT_EQ(run.run->executeInputStage(), kClean) << run.notes.str();
    // The fifth item of the clay row is the blow count, so 8.5 is kept rather than rejected or
    // truncated.
    EXPECT_FLOAT_EQ(run.run->profile().BLOWS.top[2], 8.5f);
}

struct MalformedCase {
    std::string name;
    std::string text;
    // The `name` field only labels failures.
    std::string message; // the line of the run notes naming file, line and item
};

TEST(InputStage, MalformedFilesStopTheRunWithAMessageAndCodeFive) {
    // Every message starts with the input path that `MemoryRun` reports, followed by the 1-based
    // line and the item name.
    const std::string file = "Error in input data file /home/e/jobs/job.vrd, ";
    const std::string weakRock =
        "Rock site\n1\n2 1 1 1 1 2\n3 4 0 0 0 0 3600000\n1 10 20 2 3\n6 30\n"
        "300 2.0 4 30 3 0 500000 70 0 0.5 0.5\n";
    // Some rules are visible only in these messages. An out-of-range number is quoted as its first
    // 40 characters plus "...". A soil type of 0.5 fails the 1-to-9 range message rather than the
    // integer-form message used for the interface condition. The layer count must be 1 to 29. A
    // layer bottom equal to its top (40) is rejected, and the message quotes the top.
    const MalformedCase cases[] = {
        {"empty file", "", file + "line 1, item \"title\": the file is empty"},
        {"title only", "Title\r\n",
         file + "line 2, item \"unit system (1 English, 2 SI)\": the file ends before this item"},
        {"real for the unit number", clayProblem("1.0", "2 1 1 1 1 2", "1 10 20 2 3"),
         file + "line 2, item \"unit system (1 English, 2 SI)\": an integer without a decimal "
                "point is expected, found \"1.0\""},
        {"word for the water table", clayProblem("1", "2 1 1 1 1 2", "1 deep 20 2 3"),
         file + "line 5, item \"WTD (water table depth)\": a number is expected, found \"deep\""},
        {"water table of 400 digits over ten",
         clayProblem("1", "2 1 1 1 1 2", "1 1" + std::string(400, '0') + "E-1 20 2 3"),
         file + "line 5, item \"WTD (water table depth)\": the number \"1" + std::string(39, '0') +
             "...\" is out of range"},
        {"computation mode 3", clayProblem("1", "3 1 1 1 1 2", "1 10 20 2 3"),
         file + "line 3, item \"computation mode (1 design load, 2 shaft length)\": the "
                "computation mode must be 1 or 2, found 3"},
        {"30 layers", clayProblem("1", "2 1 1 1 1 2", "30 10 20 2 3"),
         file +
             "line 5, item \"number of layers\": the number of layers must be 1 to 29, found 30"},
        {"no layers", clayProblem("1", "2 1 1 1 1 2", "0 10 20 2 3"),
         file + "line 5, item \"number of layers\": the number of layers must be 1 to 29, found 0"},
        {"negative layers", clayProblem("1", "2 1 1 1 1 2", "-2 10 20 2 3"),
         file +
             "line 5, item \"number of layers\": the number of layers must be 1 to 29, found -2"},
        {"soil type 10", "T\n1\n2 1 1 1 1 2\n3 4 0 0 0 0 1\n1 10 20 2 3\n10 40\n",
         file + "line 6, item \"SOIL (soil type) of layer 1\": the soil type must be 1 to 9, found "
                "10"},
        {"soil type 0.5", "T\n1\n2 1 1 1 1 2\n3 4 0 0 0 0 1\n1 10 20 2 3\n0.5 40\n",
         file + "line 6, item \"SOIL (soil type) of layer 1\": the soil type must be 1 to 9, found "
                "0.5"},
        {"real interface condition", weakRock,
         file + "line 7, item \"interface condition (an integer), top of layer 1\": an integer "
                "without a decimal point is expected, found \"2.0\""},
        {"truncated layer",
         "T\n1\n2 1 1 1 1 2\n3 4 0 0 0 0 1\n2 10 20 2 3\n2 40\n6 120 0 1000 8 0 0 1 1\n",
         file + "line 8, item \"NC (bearing capacity factor), bottom of layer 1\": the file ends "
                "before this item"},
        {"negative bottom length", "T\n1\n2 1 1 1 1 2\n3 4 0 0 0 -5 3600000\n1 10 20 2 3\n2 40\n",
         file + "line 4, item \"BS (bottom length without side resistance)\": the value must be "
                "0 to 2000, found -5"},
        {"negative base ratio", "T\n1\n2 1 1 1 1 2\n3 4 -2 0 0 0 3600000\n1 10 20 2 3\n2 40\n",
         file + "line 4, item \"RATIO (base to stem diameter)\": the value must be 0 to 10, found "
                "-2"},
        {"SI diameter of 40 m", "T\n2\n2 1 1 1 1 2\n1 40 0 0 0 0 25000000\n1 3 6 2.5 3\n2 12\n",
         file + "line 4, item \"DIALIM (largest stem diameter)\": the value must be 0 to "
                "30, found 40"},
        {"layer bottom above its top",
         "T\n1\n2 1 1 1 1 2\n3 4 0 0 0 0 3600000\n2 10 20 2 3\n2 40\n6 120 0 1000 8 0 0 1 1\n"
         "6 120 0 1000 8 0 0 1 1\n0.55 0.5\n2 40\n",
         file + "line 10, item \"DEPTH (depth of the layer bottom) of layer 2\": the bottom of a "
                "layer must lie below its top (40), found 40"},
        {"missing second layer", clayProblem("1", "2 1 1 1 1 2", "2 10 20 2 3"),
         file + "line 10, item \"SOIL (soil type) of layer 2\": the file ends before this item"},
    };
    // Each file must make the whole run return the input-data error code.
    for (const auto& c : cases) {
        MemoryRun run(c.text);
        EXPECT_EQ(run.execute(), kInputDataError) << c.name;
        const std::string block =
            emptyLines(2) + line("     *********************ERROR**********************") +
            line("     " + c.message) + line("     The analysis has been stopped.") + emptyLines(2);
        // Taking at most the block's length from the end keeps `substr` inside the string, so
        // notes shorter than the block fail the comparison instead of throwing. The block must be
        // the last thing in the notes.
        EXPECT_EQ(run.notes.str().substr(run.notes.str().size() -
                                         std::min(block.size(), run.notes.str().size())),
                  block)
            << c.name;
        // The report holds the whole block, but the console is required to hold only the message
        // line.
        EXPECT_NE(run.report.str().find(block), std::string::npos) << c.name;
        EXPECT_NE(run.console.str().find(c.message), std::string::npos) << c.name;
    }
}

// A file that cannot be opened still lets the report get its heading with the date first. The
// message carries the system's error text in parentheses and follows the file path with a colon
// instead of a line and item.
TEST(InputStage, InputFileThatCannotBeOpenedIsReportedAfterTheHeading) {
    MemoryRun run("", false);
    EXPECT_EQ(run.execute(), kInputDataError);
    const std::string message = "     Error in input data file /home/e/jobs/job.vrd: the file "
                                "cannot be opened (No such file or directory)\r\n";
    EXPECT_NE(run.notes.str().find(message), std::string::npos);
    EXPECT_NE(run.report.str().find("Time and Date of Analysis"), std::string::npos);
    EXPECT_NE(run.report.str().find(message), std::string::npos);
}

} // namespace
} // namespace vorlan::engine
