// The completion message counts the messages of the run notes as blocks between empty
// lines: errors by their banner, every other block a warning, integer records left out.
#include "AnalysisRun.h"
#include "RunMessages.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlan::app {
namespace {

constexpr const char* kErrorBanner = "     *********************ERROR**********************\r\n";
constexpr const char* kWarningBanner =
    "     *********************WARNING**********************\r\n";

std::string errorBlock(const std::string& text) {
    return "\r\n\r\n" + std::string(kErrorBanner) + "     " + text + "\r\n";
}

TEST(RunMessagesTest, BlocksAreCountedAsErrorsOrWarnings) {
    const struct {
        const char* what;
        std::string notes;
        RunNoteCounts counts;
    } cases[] = {
        {"empty notes", "", {0, 0}},
        {"only empty lines", "\r\n\r\n   \r\n", {0, 0}},
        {"an error block", errorBlock("LAYER 1: THE UNIT WEIGHT IS NOT POSITIVE"), {1, 0}},
        {"two error blocks and a warning banner",
         errorBlock("A") + errorBlock("B") + "\r\n\r\n" + kWarningBanner +
             "     LAYER   1: NO COEFFICIENT\r\n                BETA IS USED\r\n\r\n",
         {2, 1}},
        // the short-profile warning and the need-another-layer line are warnings
        {"a short profile and the need-another-layer line",
         "\r\n THE SOIL PROFILE IS SHORTER THAN THE SHAFT\r\n\r\n"
         "   *********** NEED ANOTHER SOIL LAYER ************\r\n",
         {0, 2}},
        // the load-settlement stage's lines of four integers are no message, even between
        // empty lines, and do not join a message to the block around them
        {"integer records", "  21  20   0  20\r\n\r\n  21  20   0  20\r\n", {0, 0}},
        {"a block of text around integers", "WARNING: THE SEGMENT\r\n  21 20 0 20\r\n", {0, 1}},
        // "ERROR" inside a sentence is no banner
        {"a sentence naming an error", "THE ERROR OF THE FIT IS SMALL\r\n", {0, 1}},
        {"lines ended by LF only", "*****ERROR*****\nX\n\nY\n", {1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountRunNotes(c.notes), c.counts) << c.what;
}

TEST(RunMessagesTest, TheCompletionMessageIsHonestAboutTheRunNotes) {
    EXPECT_EQ(CompletionMessage(0), kRunCompletedMessage);
    EXPECT_EQ(CompletionMessage(0, RunNoteCounts{}), kRunCompletedMessage);
    EXPECT_EQ(CompletionMessage(0, RunNoteCounts{10, 2}),
              "Computations are completed with 10 errors and 2 warnings in the run notes.\r"
              "Please, check output file for results or error messages.");
    EXPECT_EQ(CompletionMessage(0, RunNoteCounts{1, 1}),
              "Computations are completed with 1 error and 1 warning in the run notes.\r"
              "Please, check output file for results or error messages.");
    EXPECT_EQ(CompletionMessage(5, RunNoteCounts{1, 0}),
              std::string(kRunMayHaveErrorsMessage) +
                  "\rThe input data file could not be read; see the run notes.\rThe run notes "
                  "hold 1 error and 0 warnings.");
}

// The engine's result 7: the results could not be written, and nothing says "completed".
TEST(RunMessagesTest, ResultsThatCouldNotBeWrittenAreNotCalledCompleted) {
    const std::string message = CompletionMessage(kResultsNotWritten);
    EXPECT_EQ(message.find("Computations are completed"), std::string::npos) << message;
    EXPECT_NE(message.find("could not be written"), std::string::npos);
    EXPECT_NE(message.find("earlier run"), std::string::npos);
    EXPECT_EQ(EarlierRunMessage("/jobs/pier.vro"),
              "/jobs/pier.vro belongs to an earlier run: the last run could not write its "
              "results.");
}

} // namespace
} // namespace vorlan::app
