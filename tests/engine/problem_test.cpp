// Problems as data (vorlan/Problem.h): the input data text read into values and written back
// as the desktop program saves it, the engine's refusals, and analysis of a built problem.
#include "clay_problem.h"
#include "engine_test_support.h"
#include "vorlan/Problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace vorlan {
namespace {

namespace fs = std::filesystem;
using engine::testing::fileText;

// Only the files ending in .vrd directly in the folder are taken, without looking into subfolders,
// and they are sorted so the tests visit them in path order whatever order the directory iterator
// yields; a folder with none gives an empty list.
std::vector<fs::path> documentsIn(const char* folder) {
    std::vector<fs::path> documents;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".vrd") documents.push_back(entry.path());
    std::sort(documents.begin(), documents.end());
    return documents;
}

// Saved by the desktop program: the examples and the document fixtures.
std::vector<fs::path> savedByTheDesktopProgram() {
    // Every example is taken, but from the fixtures only the two named documents; the other
    // fixtures are checked by value in the next test.
    std::vector<fs::path> documents = documentsIn(VORLAN_EXAMPLES);
    for (const char* name : {"doc_english_all_types.vrd", "doc_si_all_types.vrd"})
        documents.push_back(fs::path(VORLAN_FIXTURES) / name);
    return documents;
}

// Fixtures in the older layout, which the engine does not read.
const std::set<std::string> kOlderLayout = {"doc_older_five_items.vrd", "doc_older_four_items.vrd",
                                            "plot_older_layout.vrd"};

TEST(ProblemText, EveryFileTheDesktopProgramSavedIsWrittenBackByteForByte) {
    const auto documents = savedByTheDesktopProgram();
    // The two fixtures are always appended, so this holds only if the examples folder gave at
    // least one .vrd file.
    ASSERT_GE(documents.size(), 3u);
    for (const fs::path& document : documents) {
        const std::string text = fileText(document.string());
        // Reading then writing must give the file back exactly, spacing and CR LF line ends
        // included.
        EXPECT_EQ(Problem::fromText(text).toText(), text) << document.filename();
    }
}

// Hand-written fixtures need not follow the desktop program's spacing (or hold values it
// would not keep), but their values survive a write and a read, and a second write
// changes nothing.
TEST(ProblemText, EveryOtherFixtureKeepsItsValuesThroughTheText) {
    int read = 0;
    for (const fs::path& document : documentsIn(VORLAN_FIXTURES)) {
        // Skipped by file name, so the count below covers only the fixtures that are read.
        if (kOlderLayout.contains(document.filename().string())) continue;
        const std::string text = fileText(document.string());
        const Problem problem = Problem::fromText(text);
        const std::string written = problem.toText();
        // Values are compared here, not text: a hand-spaced fixture may be written differently,
        // but reading the written text must give an equal Problem, and the next check makes a
        // second write give the same text.
        EXPECT_EQ(Problem::fromText(written), problem) << document.filename();
        EXPECT_EQ(Problem::fromText(written).toText(), written) << document.filename();
        ++read;
    }
    // An empty or misplaced fixtures folder therefore fails rather than passes.
    EXPECT_GE(read, 30);
}

TEST(ProblemText, ValuesOfEveryLayerTypeReadIntoTheirFields) {
    // The checks pick layers 0, 1, 3, 5, 6, 8 and 9 and compare Ends values as top and bottom
    // pairs, so each layer type's columns must land in their own fields.
    const Problem p = Problem::fromFile(fs::path(VORLAN_FIXTURES) / "doc_english_all_types.vrd");
    EXPECT_EQ(p.title, "Bridge 7, pier \"B\" / all soil types");
    EXPECT_EQ(p.units, 1);
    EXPECT_EQ(p.computationMode, 1);
    EXPECT_EQ(p.loadDirection, 2);
    // Doubles are compared exactly, so this holds only if the reader turns the decimal text into
    // the same nearest double the compiler gives the literal.
    EXPECT_EQ(p.upliftReduction, 0.7);
    EXPECT_EQ(p.designMethod, 1);
    EXPECT_EQ(p.shaftModulus, 3600000);
    EXPECT_EQ(p.designLoad, 450);
    EXPECT_EQ(p.shaftLength, 0);
    ASSERT_EQ(p.layers.size(), 10u);
    const Layer& sand = p.layers[0];
    EXPECT_EQ(sand.unitWeight, (Ends{115, 118}));
    EXPECT_EQ(sand.frictionAngle, (Ends{30, 32}));
    EXPECT_EQ(sand.blows, (Ends{12, 16}));
    EXPECT_EQ(sand.ko, (Ends{0.6, 0.55}));
    EXPECT_EQ(sand.sideFactor, 0.4);
    const Layer& clay = p.layers[1];
    EXPECT_EQ(clay.nc, (Ends{6, 6.5}));
    EXPECT_EQ(clay.cohesion, (Ends{1000, 1400}));
    EXPECT_EQ(clay.alpha, (Ends{0.55, 0.5}));
    EXPECT_EQ(clay.maxSideFriction, 2000);
    EXPECT_EQ(clay.maxEndBearing, -5);
    const Layer& strong = p.layers[3];
    EXPECT_EQ(strong.thickness, (Ends{1E-6, 1E-6}));
    EXPECT_EQ(strong.modulus, (Ends{2000000, 2100000}));
    EXPECT_EQ(strong.rqd, (Ends{80, 85}));
    const Layer& weak = p.layers[5];
    EXPECT_EQ(weak.interfaceTop, 2);
    EXPECT_EQ(weak.interfaceBottom, 4);
    EXPECT_EQ(weak.slump, (Ends{4, 4.5}));
    // This is the eight-digit general format tested below: 123456789 is written as 1.2345679E8.
    EXPECT_EQ(p.layers[6].modulus.top, 1.2345679E8);
    EXPECT_EQ(p.layers[8].beta, (Ends{0.8, 0.9}));
    const Layer& betaSand = p.layers[9];
    EXPECT_EQ(betaSand.beta, (Ends{0.3, 0.35}));
    EXPECT_EQ(betaSand.ko, (Ends{0, 0}));
}

// Both line-end styles read the same values.
TEST(ProblemText, LineFeedLineEndsReadAsCarriageReturnLineFeed) {
    // The path is the macro's string joined to the literal; dropping every CR gives a text with LF
    // line ends alone.
    std::string text = fileText(VORLAN_EXAMPLES "/pier4.vrd");
    std::string unix;
    for (char c : text)
        if (c != '\r') unix += c;
    EXPECT_EQ(Problem::fromText(unix), Problem::fromText(text));
    // Writing from the LF text still gives CR LF, so the writer's line ends do not depend on what
    // was read.
    EXPECT_EQ(Problem::fromText(unix).toText(), text);
}

// The general format of at most 8 significant digits the desktop program saves with.
TEST(ProblemText, RealsAreWrittenInTheGeneralFormatOfEightDigits) {
    // For example, 12345678 fits in eight digits and stays plain, 123456789 rounds to 1.2345679E8,
    // 99999999.7 rounds up to 100000000 and shows as 1E8; 0.00001 stays plain while 0.000001
    // becomes 1E-6.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {0.000001, "1E-6"},
        {0.00001, "0.00001"},
        {123456789, "1.2345679E8"},
        {12345678, "12345678"},
        {99999999.7, "1E8"},
        {-5, "-5"},
        {0.55, "0.55"},
        {2.0 / 3.0, "0.66666667"},
        {1234.5, "1234.5"},
        {-0.000123456789, "-0.00012345679"},
    };
    for (const auto& c : cases) {
        Problem p;
        p.waterDepth = c.value;
        // An empty Problem writes 0 layers, shaft length 0, FST 2.5 and FSB 3, so only the water
        // depth changes between cases.
        const std::string text = p.toText();
        // L5: layer count, water depth, shaft length, FST, FSB
        const std::string expected = std::string("0 ") + c.text + " 0 2.5 3\r\n";
        EXPECT_NE(text.find(expected), std::string::npos) << c.text << "\n" << text;
    }
}

// One clay layer built in code gives the text an engineer would type for it.
TEST(ProblemText, ABuiltProblemGivesTheTextWrittenByHand) {
    // The 2000 and 30 passed in appear in the text below as the layer's fourth item and the fifth
    // line's third item.
    Problem p = testing::oneClayLayer(2000, 30);
    p.title = "Clay pier";
    p.layers[0].alpha = {0.55, 0.55};
    // The trailing spaces and the 0.0 in the layer lines belong to the expected text, so the
    // writer must reproduce them exactly.
    const std::string byHand = "Clay pier\r\n"
                               "1 \r\n"
                               "2 1 1 1 1 2\r\n"
                               "3 0 0 0 0 0 3600000\r\n"
                               "1 10 30 2.5 3\r\n"
                               "2 60 \r\n"
                               "9 120 0.0 2000 0 0 0 1 1 \r\n"
                               "9 120 0.0 2000 0 0 0 1 1 \r\n"
                               "0.55 0.55\r\n";
    EXPECT_EQ(p.toText(), byHand);
    EXPECT_EQ(Problem::fromText(byHand), p);

    // analyse takes both a Problem and its text; an identical QU from the two shows that both
    // paths hand the engine the same values.
    const AnalysisResult fromData = analyse(p);
    const AnalysisResult fromText = analyse(byHand);
    ASSERT_EQ(fromData.code, 0);
    ASSERT_EQ(fromData.diameters.size(), fromText.diameters.size());
    ASSERT_NE(fromData.diameters[0].design(), nullptr);
    EXPECT_EQ(fromData.diameters[0].design()->QU, fromText.diameters[0].design()->QU);
}

// The engine's refusals, in its words: the file, the line and the item.
TEST(ProblemText, FaultsNameTheLineAndTheItemAsTheEngineDoes) {
    const std::string pier4 = fileText(VORLAN_EXAMPLES "/pier4.vrd");
    // Only the first occurrence is replaced, and from must be present, since replace at npos
    // throws out_of_range.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = pier4;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {replaced("0.0 125 34", "0.0 heavy 34"),
         "Error in input data file pier4.vrd, line 8, item \"GAMMA (total unit weight), bottom "
         "of layer 1\": a number is expected, found \"heavy\""},
        {replaced("1 40 \r\n", "12 40 \r\n"),
         "Error in input data file pier4.vrd, line 6, item \"SOIL (soil type) of layer 1\": the "
         "soil type must be 1 to 9, found 12"},
        {replaced("2 1 1 1 1 2", "3 1 1 1 1 2"),
         "Error in input data file pier4.vrd, line 3, item \"computation mode (1 design load, 2 "
         "shaft length)\": the computation mode must be 1 or 2, found 3"},
        {pier4.substr(0, pier4.find("1 \r\n0.5")),
         "Error in input data file pier4.vrd, line 9, item \"coefficient kind (1 Ko, 2 beta) of "
         "layer 1\": the file ends before this item"},
        {"", "Error in input data file pier4.vrd, line 1, item \"title\": the file is empty"},
    };
    // Each case must throw ProblemError naming the file passed as second argument, the line and
    // the item; the truncated text ends just before layer 1's coefficient kind, and the empty text
    // fails at the title.
    for (const auto& c : cases) {
        try {
            Problem::fromText(c.text, "pier4.vrd");
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const ProblemError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    // Only the path is looked for in the message; the rest of the wording is not checked.
    try {
        Problem::fromFile("/no/such/folder/pier.vrd");
        ADD_FAILURE() << "a missing file was read";
    } catch (const ProblemError& error) {
        EXPECT_NE(std::string(error.what()).find("/no/such/folder/pier.vrd"), std::string::npos);
    }
}

TEST(ProblemText, AValueThatIsNotANumberIsRefusedOnWriting) {
    Problem p = Problem::fromFile(VORLAN_EXAMPLES "/pier4.vrd");
    // A NaN angle makes toText throw, while analyse returns code 5 with the limit message last,
    // reading "found not a number".
    p.layers[0].frictionAngle.bottom = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(p.toText(), ProblemError);
    const AnalysisResult result = analyse(p);
    EXPECT_EQ(result.code, 5);
    ASSERT_FALSE(result.messages.empty());
    EXPECT_EQ(result.messages.back().text,
              "Layer 1 (bottom), Friction Angle: The friction angle must be from 0 to 50 "
              "degrees. (found not a number)");
    // The angle is restored first, so the throw that follows comes from soil type 12 alone,
    // outside 1 to 9.
    p.layers[0].frictionAngle.bottom = 34;
    p.layers[0].soilType = 12;
    EXPECT_THROW(p.toText(), ProblemError);
}

// Values outside the limits a user may enter are refused with the limits' words, naming
// the layer and the value; reading keeps them, so a file can be opened and mended.
TEST(ProblemLimits, ValuesOutsideTheLimitsAreRefusedWithTheirMessage) {
    const Problem pier4 = Problem::fromFile(VORLAN_EXAMPLES "/pier4.vrd");
    // pier4 as read passes the limits, so each case's refusal comes from its one change.
    EXPECT_NO_THROW(pier4.checkLimits());
    const struct {
        // Lambdas that capture nothing convert to function pointers, which lets them sit in this
        // array.
        void (*change)(Problem&);
        std::string message;
    } cases[] = {
        {[](Problem& p) { p.layers[0].frictionAngle.bottom = 55; },
         "Layer 1 (bottom), Friction Angle: The friction angle must be from 0 to 50 degrees. "
         "(found 55)"},
        {[](Problem& p) { p.layers[0].unitWeight.top = 0; },
         "Layer 1 (top), Total Unit Weight: The total unit weight must be greater than 0. "
         "(found 0)"},
        {[](Problem& p) { p.layers[0].maxSideFriction = -5; },
         "Layer 1, Max. Side Friction: The maximum side friction must not be below 0 (0 means "
         "no limit). (found -5)"},
        {[](Problem& p) { p.shaftLength = 0; },
         "The problem, Proposed Shaft Length: The proposed shaft length must be greater than 0. "
         "(found 0)"},
        {[](Problem& p) {
             // pier4's first layer ends at 40, so a copy ending at 40 is not strictly deeper and
             // gives "found 40".
             p.layers.push_back(p.layers[0]);
             p.layers[1].bottom = 40;
         },
         "Layer 2, Depth at Bottom of each Layer: The depth at the bottom of a layer must be "
         "greater than the depth at the bottom of the layer above. (found 40)"},
        {[](Problem& p) {
             // RQD is given for a strong-rock layer; the bottom value 120 is over 100, so the
             // message names the bottom.
             p.layers[0].soilType = soil::kStrongRock;
             p.layers[0].rqd = {80, 120};
         },
         "Layer 1 (bottom), RQD: RQD must be from 0 to 100 %. (found 120)"},
    };
    for (const auto& c : cases) {
        Problem p = pier4;
        c.change(p);
        try {
            p.checkLimits();
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const ProblemError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // analyse does not throw for these values; it returns code 5 with the same message as
        // checkLimits.
        const AnalysisResult result = analyse(p);
        EXPECT_EQ(result.code, 5);
        ASSERT_FALSE(result.messages.empty());
        EXPECT_EQ(result.messages.back().text, c.message);
        // read as it stands, unless the engine's input stage refuses it too
        if (c.message.find("the layer above") == std::string::npos) {
            // toText must write these out-of-limit values without throwing, unlike a NaN or soil
            // type 12 above.
            EXPECT_NO_THROW(Problem::fromText(p.toText())) << c.message;
        }
    }
}

} // namespace
} // namespace vorlan
