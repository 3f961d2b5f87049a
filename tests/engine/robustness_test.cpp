// Damaged input data files, as users feed them: every line cut off in turn, and every value
// replaced in turn by 0, a negative number or a word. A run must end with one of the entry's
// documented results, and its plot data must hold finite numbers only (a value that is not
// a number would show as asterisks there), whatever the file holds.
#include "ReturnCodes.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan::engine {
namespace {

using testing::fileText;
using testing::MemoryRun;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\n";
    }
    return text;
}

// Runs a text and checks the result code and the plot data; returns a description of the
// first fault, or an empty text.
std::string faultOf(const std::string& text) {
    MemoryRun run(text);
    int code = -1;
    try {
        code = run.execute();
    } catch (const std::exception& error) {
        return std::string("exception: ") + error.what();
    }
    if (code != kClean && code != kSoilCurveBeyondExtent && code != kNeedAnotherSoilLayer &&
        code != kTipCurveBeyondExtent && code != kInputDataError) {
        return "result " + std::to_string(code);
    }
    std::istringstream plot(run.plot.str());
    for (std::string word; plot >> word;) {
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        if (end == word.c_str() || *end != '\0' || !std::isfinite(value)) {
            return "plot data holds \"" + word + "\"";
        }
    }
    return {};
}

class DamagedInput : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedInput, EveryLineCutOffEndsCleanly) {
    const auto lines = linesOf(fileText(std::string(VORLAN_FIXTURES "/") + GetParam()));
    ASSERT_GT(lines.size(), 5u);
    for (std::size_t kept = 0; kept < lines.size(); ++kept) {
        const std::vector<std::string> head(lines.begin(),
                                            lines.begin() + static_cast<std::ptrdiff_t>(kept));
        const std::string fault = faultOf(joined(head));
        EXPECT_EQ(fault, "") << "file cut after line " << kept;
    }
}

TEST_P(DamagedInput, EveryValueReplacedEndsCleanly) {
    const auto lines = linesOf(fileText(std::string(VORLAN_FIXTURES "/") + GetParam()));
    // Line 1 is the title; every blank-separated value after it is replaced in turn.
    for (std::size_t line = 1; line < lines.size(); ++line) {
        std::istringstream in(lines[line]);
        std::vector<std::string> words;
        for (std::string word; in >> word;) {
            words.push_back(word);
        }
        for (std::size_t w = 0; w < words.size(); ++w) {
            for (const char* replacement : {"0", "-5", "1e9", "x"}) {
                auto damaged = lines;
                auto changed = words;
                changed[w] = replacement;
                damaged[line].clear();
                for (const auto& word : changed) {
                    damaged[line] += word + " ";
                }
                const std::string fault = faultOf(joined(damaged));
                EXPECT_EQ(fault, "")
                    << "line " << line + 1 << " value " << w + 1 << " set to " << replacement;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedInput,
                         ::testing::Values("input_english_all_types.vrd",
                                           "accept_rock_under_clay.vrd",
                                           "accept_geomaterial_tip.vrd", "accept_weak_rock_tip.vrd",
                                           "accept_si_clay_sand.vrd"));

} // namespace
} // namespace vorlan::engine
