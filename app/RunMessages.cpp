/*
 * Turns the engine's result and the run notes into what the user is told. CountRunNotes walks the
 * notes line by line, groups non-empty lines into blocks and counts each block as an error or a
 * warning. CompletionMessage picks its text from the engine result and appends those counts
 * through CountsText. Lines within one message are separated by "\r".
 */
#include "RunMessages.h"

#include "AnalysisRun.h"

#include <sstream>

namespace vorlan::app {
namespace {

std::string trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const std::size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

// True for a line that starts and ends with '*' and has ERROR between the asterisks, with spaces
// allowed: "*** ERROR ***" yields the inner " ERROR ", which trims to ERROR. A line of asterisks
// alone is no banner.
bool isErrorBanner(const std::string& line) {
    if (line.size() < 2 || line.front() != '*' || line.back() != '*') return false;
    const std::size_t first = line.find_first_not_of('*');
    if (first == std::string::npos) return false;
    return trimmed(line.substr(first, line.find_last_not_of('*') + 1 - first)) == "ERROR";
}

bool isIntegersOnly(const std::string& line) {
    return line.find_first_not_of("0123456789 -+") == std::string::npos;
}

std::string counted(int count, const char* word) {
    return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

} // namespace

RunNoteCounts CountRunNotes(const std::string& notes) {
    RunNoteCounts counts;
    bool inMessage = false;
    bool error = false;
    // Closes the current block. It is counted only if it held a line other than integers, as an
    // error if any of its lines was the ERROR banner, else as a warning.
    const auto finish = [&] {
        if (inMessage) ++(error ? counts.errors : counts.warnings);
        inMessage = false;
        error = false;
    };
    std::istringstream lines(notes);
    std::string raw;
    while (std::getline(lines, raw)) {
        const std::string line = trimmed(raw);
        if (line.empty()) {
            finish();
            continue;
        }
        // Integer-only lines neither start a block nor end one, so a block made only of them is
        // never counted.
        if (isIntegersOnly(line)) continue;
        inMessage = true;
        if (isErrorBanner(line)) error = true;
    }
    finish();
    return counts;
}

std::string CountsText(const RunNoteCounts& counts) {
    return counted(counts.errors, "error") + " and " + counted(counts.warnings, "warning");
}

std::string CompletionMessage(int engineResult, std::optional<RunNoteCounts> notes) {
    // Counts of all zeros are treated like having no notes at all.
    const bool counted = notes && notes->Any();
    if (engineResult == 0) {
        if (!counted) return kRunCompletedMessage;
        return "Computations are completed with " + CountsText(*notes) +
               " in the run notes.\rPlease, check output file for results or error messages.";
    }
    std::string message;
    // Result 7 replaces the "may have errors" text instead of adding a cause to it.
    if (engineResult == kResultsNotWritten) {
        message = "The results of the analysis could not be written: the report, the plot "
                  "data or the run notes beside the document could not be made.\rThe files of "
                  "an earlier run are left as they were; they are not this run's results.";
    } else {
        message = kRunMayHaveErrorsMessage;
        switch (engineResult) {
        case 3:
            message += "\rNo shaft length within the soil profile carries the design load: "
                       "another soil layer is needed.";
            break;
        case 5:
            message += "\rThe input data file could not be read; see the run notes.";
            break;
        case 6:
            message += "\rThe files of the run could not be written.";
            break;
        case 8:
            message += "\rThe analysis engine failed.";
            break;
        // Any other non-zero result gets the bare "may have errors" text with no cause line.
        default:
            break;
        }
    }
    if (counted) message += "\rThe run notes hold " + CountsText(*notes) + ".";
    return message;
}

std::string EarlierRunMessage(const std::string& file) {
    return file + " belongs to an earlier run: the last run could not write its results.";
}

} // namespace vorlan::app
