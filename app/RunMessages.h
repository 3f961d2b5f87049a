#pragma once
// What the user is told when the engine returns: the completion message, with the errors
// and warnings this run wrote to the run notes counted, and the note on results that belong
// to an earlier run.
#include <optional>
#include <string>

namespace vorlan::app {

// The messages of run notes. A message is a block of non-empty lines between empty lines;
// a block with the ERROR banner (a rule of asterisks around the word ERROR) is an error,
// every other block a warning (WARNING banners, the short-profile warnings and the
// need-another-layer line among them). Lines of integers only, the load-settlement stage's
// own records, are no message.
struct RunNoteCounts {
    int errors = 0;
    int warnings = 0;
    bool Any() const { return errors > 0 || warnings > 0; }
    friend bool operator==(const RunNoteCounts&, const RunNoteCounts&) = default;
};
RunNoteCounts CountRunNotes(const std::string& notes);

// "10 errors and 2 warnings", "1 error and 0 warnings".
std::string CountsText(const RunNoteCounts& counts);

// The completion message of an engine result; `notes` are the counts of the run notes this
// run wrote (none when it wrote none). For 0: "Computations are completed." or, with
// messages, "Computations are completed with 10 errors and 2 warnings in the run notes.",
// then "Please, check output file for results or error messages."; for any other result
// the "there may be errors" lines with a third naming the cause (3, 5, 6 and 8) and a line
// with the counts. Result 7, the results could not be written, says so and that the files
// beside the document are an earlier run's.
std::string CompletionMessage(int engineResult, std::optional<RunNoteCounts> notes = {});

// The engine's result 7: the report, plot data or run notes could not be written.
inline constexpr int kResultsNotWritten = 7;

// The buttons of a completion message with messages in the run notes.
inline constexpr const char* kShowRunNotesChoice = "Show Run Notes";
inline constexpr const char* kOkChoice = "OK";

// Said before an earlier run's report or graphs are shown, after a run that could not
// write its own.
std::string EarlierRunMessage(const std::string& file);

} // namespace vorlan::app
