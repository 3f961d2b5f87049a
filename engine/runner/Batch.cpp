/*
 * Runs a batch of input data documents through the engine and condenses what came of each.
 * collectDocuments gathers paths from a file or folder argument, analyseDocuments runs them on
 * worker threads, summaryLine turns each outcome into one text line, and worstResult gives the
 * highest code of the batch. Each run works in its document's folder and writes its report, plot
 * data and run notes beside the document. Workers share only an atomic index of the next document
 * and a lock over the progress count and stream; each fills only its own outcome slot.
 */
#include "Batch.h"

#include "DocumentRun.h"
#include "NullStream.h"
#include "ReturnCodes.h"
#include "VorlanVersion.h"
#include "vorlan/RunFileNames.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

namespace vorlan::runner {

namespace fs = std::filesystem;

namespace {

constexpr const char* kVersionText = VORLAN_VERSION;

// The engine gets no answers to read, its console text is dropped unless a console is given, and
// its error text is gathered into the outcome. A standard exception becomes kInternalError with
// its text, so one failing document does not stop the batch.
DocumentOutcome analyseDocument(const fs::path& document, bool details, std::ostream* console) {
    DocumentOutcome outcome;
    outcome.document = document;
    // The path is copied before its extension is replaced, so `document` stays as it is:
    // "pier4.vrd" gives "pier4.vro".
    const auto beside = [&](const char* extension) {
        return fs::path(document).replace_extension(extension).string();
    };
    const engine::RunFileNames names{kVersionText, document.string(), beside(kReportExtension),
                                     beside(kPlotExtension), beside(kRunNotesExtension)};
    engine::NullOutputStream noConsole;
    engine::EmptyInputStream noAnswers;
    std::ostringstream errors;
    const engine::EntryEnvironment environment{document.parent_path(),
                                               console != nullptr ? *console : noConsole, noAnswers,
                                               errors, engine::systemLocalTime};
    try {
        outcome.code = engine::runNamedFiles(names, environment, &outcome.results, details);
    } catch (const std::exception& e) {
        errors << "Vorlan engine: the run failed unexpectedly: " << e.what() << "\n";
        outcome.code = engine::kInternalError;
    }
    outcome.errors = errors.str();
    return outcome;
}

// Trailing line ends are removed first so they do not turn into trailing spaces: "a\nb\n" gives "a
// b".
std::string oneLine(std::string text) {
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Forces at two decimals: 123.456 gives "123.46".
std::string fixed2(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A diameter or length as a reader wants it in one line: at most three decimals (millimetres
// in SI), no trailing zeros ("30", "3.5", "5.486").
std::string shortNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string number = text;
    // "30.000" loses its zeros to "30." and then the point; "-0.0004" prints as "-0.000" and ends
    // as "0".
    number.erase(number.find_last_not_of('0') + 1);
    if (!number.empty() && number.back() == '.') number.pop_back();
    return number == "-0" ? "0" : number;
}

} // namespace

// Appends to `documents` without clearing it. Returns false when the argument cannot be made
// absolute or names neither a folder nor a regular file. A folder adds only its own .vrd files,
// sorted so the order does not depend on the listing.
bool collectDocuments(const std::string& argument, std::vector<fs::path>& documents) {
    std::error_code error;
    const fs::path path = fs::absolute(argument, error);
    if (error) return false;
    if (fs::is_directory(path, error)) {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(path, error))
            if (entry.is_regular_file(error) && entry.path().extension() == ".vrd")
                found.push_back(fs::weakly_canonical(entry.path(), error));
        std::sort(found.begin(), found.end());
        documents.insert(documents.end(), found.begin(), found.end());
        return true;
    }
    if (!fs::is_regular_file(path, error)) return false;
    documents.push_back(fs::weakly_canonical(path, error));
    return true;
}

std::vector<DocumentOutcome> analyseDocuments(const std::vector<fs::path>& documents, int jobs,
                                              bool details, std::ostream* progress,
                                              std::ostream* console) {
    std::vector<DocumentOutcome> outcomes(documents.size());
    std::atomic<std::size_t> next{0};
    std::size_t done = 0;
    std::mutex progressLock;
    const auto work = [&] {
        // Each `next++` hands an index to exactly one thread; a thread stops once its index passes
        // the end.
        for (std::size_t i = next++; i < documents.size(); i = next++) {
            outcomes[i] = analyseDocument(documents[i], details, console);
            if (progress == nullptr) continue;
            const std::lock_guard<std::mutex> lock(progressLock);
            ++done;
            *progress << "\rvorlan-run: " << done << " of " << documents.size() << " analysed"
                      << std::flush;
        }
    };
    // A `jobs` of 0 or below means one thread. The calling thread works too, so 4 jobs over 2
    // documents start one extra thread.
    const auto threads = static_cast<std::size_t>(std::max(1, jobs));
    std::vector<std::thread> workers;
    for (std::size_t t = 1; t < std::min(threads, documents.size()); ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    // Ends the line the "\r" updates kept rewriting.
    if (progress != nullptr && !documents.empty()) *progress << "\n" << std::flush;
    return outcomes;
}

std::string summaryLine(const DocumentOutcome& outcome) {
    const AnalysisResult& r = outcome.results;
    std::string line = outcome.document.string() + ": " + std::to_string(outcome.code) + " (" +
                       std::string(engine::describeReturnCode(outcome.code)) + ")";
    // the engine's own words for what went wrong, on the one line
    for (const Message& message : r.messages) {
        // Only the first error message counts; it is left out when it repeats the code's text.
        if (message.kind != MessageKind::Error) continue;
        if (message.text != r.codeText) line += ": " + oneLine(message.text);
        break;
    }
    if (!outcome.errors.empty()) line += ": " + oneLine(outcome.errors);
    for (const DiameterResult& d : r.diameters) {
        line += "; D " + shortNumber(d.stemDiameter) + " " + r.lengthUnit() + ": ";
        const CapacityRow* row = d.design();
        if (row == nullptr) {
            line += "no shaft length";
            continue;
        }
        line += "L " + shortNumber(row->length) + " " + r.lengthUnit() + " QU " + fixed2(row->QU);
        // LRFD shows the factored total, ASD the QDN.
        line += r.lrfd ? " LRFD QU " + fixed2(row->factoredTotal) : " QDN " + fixed2(row->QDN);
        line += std::string(" ") + r.forceUnit();
    }
    return line;
}

std::int32_t worstResult(const std::vector<DocumentOutcome>& outcomes) {
    // Starting at 0, an empty batch gives 0 and a negative code never wins.
    std::int32_t worst = 0;
    for (const DocumentOutcome& outcome : outcomes)
        worst = std::max(worst, outcome.code);
    return worst;
}

} // namespace vorlan::runner
