/*
 * Runs one study of a single document and delivers its results. runStudy loads and checks the
 * document, then makes the method comparison, the sensitivity or the Monte Carlo study through the
 * engine's study functions, reporting progress to a ProgressLine. The result is turned into a
 * terminal table, CSV and JSON texts and, for the last two studies, chart descriptions, all
 * collected in a StudyFiles value and handed to deliver. deliver writes the files beside the
 * document or where the options point, and has vorlan-plots draw each chart. The returned int is
 * the program's exit status.
 */
#include "StudyRun.h"

#include "WholeFile.h"
#include "vorlan/Exports.h"
#include "vorlan/MethodComparison.h"
#include "vorlan/Studies.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace vorlan::runner {

namespace fs = std::filesystem;

namespace {

// Exit statuses of a study run, as the usage text lists them: 5 for a document that cannot be read
// or checked, 64 for a study that fails with a ProblemError, 66 for a missing document, 70 for a
// chart not drawn, 73 for a file not written.
constexpr int kExitInputError = 5;
constexpr int kExitUsage = 64;
constexpr int kExitNoDocument = 66;
constexpr int kExitNoPictures = 70;
constexpr int kExitCannotWrite = 73;

using Clock = std::chrono::steady_clock;

// A line on the terminal that shows the count and the time left, once a study has run
// for a second; updated at most ten times a second.
class ProgressLine {
public:
    explicit ProgressLine(std::ostream* out) : out_(out), start_(Clock::now()) {}
    // The destructor ends the line as well, for the paths that return without calling finish().
    ~ProgressLine() { finish(); }
    // Ends the line, so that what follows starts on a line of its own.
    void finish() {
        if (shown_) *out_ << "\n" << std::flush;
        shown_ = false;
    }
    void operator()(std::size_t done, std::size_t total) {
        if (out_ == nullptr) return;
        const auto now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - start_).count();
        // Nothing is shown for the first second. After that a redraw comes at most every 100 ms,
        // except that the final call (done == total) always draws, so the count ends complete.
        if (elapsed < 1.0 || (now - last_ < std::chrono::milliseconds(100) && done < total)) return;
        last_ = now;
        shown_ = true;
        // The time left assumes the rate so far holds: 4 s for 20 of 100 gives 4 / 20 × 80 = 16 s.
        const double left = elapsed / static_cast<double>(done) * static_cast<double>(total - done);
        char line[160];
        // \r returns to the start of the line, and the trailing spaces cover what is left of a
        // longer earlier line.
        std::snprintf(line, sizeof line, "\rvorlan-run: %zu of %zu analysed, about %.0f s left   ",
                      done, total, std::ceil(left));
        *out_ << line << std::flush;
    }

private:
    std::ostream* out_;
    Clock::time_point start_;
    Clock::time_point last_{};
    bool shown_ = false;
};

// Prints with `decimals` places, then drops trailing zeros and a bare point: 2.500 becomes "2.5"
// and 100.000 becomes "100". -0.0001 prints as "-0.000", is trimmed to "-0" and returned as "0".
// Non-finite values are "-".
std::string shortNumber(double value, int decimals = 3) {
    if (!std::isfinite(value)) return "-";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string number = text;
    if (number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') number.pop_back();
    }
    return number == "-0" ? "0" : number;
}

std::string signedNumber(double value) {
    if (!std::isfinite(value)) return "-";
    const std::string text = shortNumber(value, 2);
    return value > 0 && text != "0" ? "+" + text : text;
}

// An empty numberText is written as JSON null, so the field is still present.
std::string jsonNumber(double value) {
    const std::string text = numberText(value);
    return text.empty() ? "null" : text;
}

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string jsonNumbers(const std::vector<double>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? "," : "") + jsonNumber(values[i]);
    return out + "]";
}

// Quotes a field only when it holds a comma, a quote or a line break, doubling inner quotes: a"b
// becomes "a""b".
std::string csvText(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// A file written whole or not at all.
bool writeWhole(const fs::path& path, const std::string& text, std::ostream& err) {
    // `reason` is filled by open or commit, whichever fails, and ends up in the message.
    vorlan::engine::WholeFile out;
    std::string reason;
    if (out.open(path, reason)) {
        out.write(text);
        if (out.commit(reason)) return true;
    }
    err << "vorlan-run: cannot write " << path.string() << " (" << reason << ")\n";
    return false;
}

// The argument as the command interpreter takes it whole.
std::string quoted(const std::string& argument) {
#ifdef _WIN32
    // Windows only wraps the argument in double quotes, which is why drawChart refuses paths
    // holding one.
    return "\"" + argument + "\"";
#else
    // Single quotes stop every shell expansion. An inner quote closes the string, adds an escaped
    // quote and reopens it: it's becomes 'it'\''s'.
    std::string out = "'";
    for (char c : argument)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
#endif
}

// Has vorlan-plots draw a chart described in `description` as the picture `picture`.
bool drawChart(const fs::path& programFolder, const std::string& description,
               const fs::path& picture, std::ostream& out, std::ostream& err) {
#ifdef _WIN32
    const fs::path program = programFolder / "vorlan-plots.exe";
#else
    const fs::path program = programFolder / "vorlan-plots";
#endif
    std::error_code error;
    if (!fs::exists(program, error)) {
        err << "vorlan-run: no chart: " << program.string() << " is missing\n";
        return false;
    }
    // Both the program path and the picture path are checked for a double quote, the one character
    // the Windows quoting cannot carry.
    for (const fs::path& path : {program, picture})
        if (path.string().find('"') != std::string::npos) {
            err << "vorlan-run: no chart: a path holds a quote: " << path.string() << "\n";
            return false;
        }
    // The description goes to a file beside the picture, e.g. pier4-tornado-D3ft.png.chart, and is
    // removed after the drawing whatever its outcome.
    const fs::path data = fs::path(picture).concat(".chart");
    if (!writeWhole(data, description, err)) return false;
    std::string command = quoted(program.string()) + " --chart " + quoted(data.string()) + " " +
                          quoted(picture.string());
#ifdef _WIN32
    command = "\"" + command + "\""; // cmd /c takes the outer quotes off
#endif
    // Flushed first, so that lines already written appear before anything the child prints.
    out.flush();
    // Any nonzero status, from the shell or from vorlan-plots, counts as not drawn.
    const int status = std::system(command.c_str());
    fs::remove(data, error);
    if (status != 0) {
        err << "vorlan-run: the chart " << picture.string() << " was not drawn\n";
        return false;
    }
    out << "Chart:          " << picture.string() << "\n";
    return true;
}

struct Outputs {
    fs::path csvFolder, json, plotsFolder;
    std::string stem;  // the document's name without its extension
    std::string study; // "sensitivity" or "monte-carlo"
};

// Each output defaults to the document's folder. The JSON defaults to <stem>-<study>.json there,
// e.g. pier4-sensitivity.json for pier4.vrd. Besides the two names on the field,
// "method-comparison" is passed as a study too.
Outputs outputsOf(const RunnerOptions& options, const fs::path& document, const char* study) {
    const fs::path folder = document.parent_path();
    Outputs o;
    o.stem = document.stem().string();
    o.study = study;
    o.csvFolder = options.csvFolder.empty() ? folder : fs::path(options.csvFolder);
    o.plotsFolder = options.plotsFolder.empty() ? folder : fs::path(options.plotsFolder);
    o.json = options.jsonFile.empty() ? folder / (o.stem + "-" + study + ".json")
                                      : fs::path(options.jsonFile);
    return o;
}

// create_directories' own error is ignored; the folder counts as made when it is a directory
// afterwards, so an existing folder passes.
bool makeFolders(const Outputs& o, std::ostream& err) {
    for (const fs::path& folder : {o.csvFolder, o.plotsFolder}) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (!fs::is_directory(folder, error)) {
            err << "vorlan-run: the folder " << folder.string() << " cannot be made\n";
            return false;
        }
    }
    return true;
}

std::string diameterText(double diameter, const std::string& unit) {
    return "D " + shortNumber(diameter) + " " + unit;
}

// The form used in picture names, without spaces: "D 0.9 m" in text is "D0.9m" in a tag.
std::string diameterTag(double diameter, const std::string& unit) {
    return "D" + shortNumber(diameter) + unit;
}

// A lower-case key for CSV and JSON names: QU in kN gives qu_kn; other units are kept as given.
std::string measureKey(const StudyMeasure& m) {
    return (m.designLength ? "design_length_" : "qu_") +
           std::string(m.unit == "kN" ? "kn" : m.unit);
}

std::string measureTitle(const StudyMeasure& m) {
    return m.designLength ? "Design length (" + m.unit + ")"
                          : "QU at the proposed length (" + m.unit + ")";
}

// What a study delivers: the table for the terminal, the CSV and JSON texts and the
// charts (description and the picture's name after the document's).
struct StudyFiles {
    std::string table, csv, json;
    std::vector<std::pair<std::string, std::string>> charts;
};

// Returns 73 when a folder or file could not be made, 70 when a chart was not drawn, and 0
// otherwise.
int deliver(const Outputs& o, const StudyFiles& files, const fs::path& programFolder,
            std::ostream& out, std::ostream& err) {
    // with the JSON on standard output (as for a batch), what the study says goes to
    // standard error
    const bool jsonToOutput = o.json == "-";
    std::ostream& said = jsonToOutput ? err : out;
    // The table is shown before anything is written, so it appears even when writing fails.
    said << files.table;
    if (!makeFolders(o, err)) return kExitCannotWrite;
    const fs::path csv = o.csvFolder / (o.stem + "-" + o.study + ".csv");
    // &= still writes the JSON when the CSV failed, and the paths are listed only when both
    // succeeded.
    bool written = writeWhole(csv, files.csv, err);
    if (jsonToOutput)
        out << files.json << std::flush;
    else
        written &= writeWhole(o.json, files.json, err);
    if (!written) return kExitCannotWrite;
    said << "CSV:            " << csv.string() << "\n";
    if (!jsonToOutput) said << "JSON:           " << o.json.string() << "\n";
    bool drawn = true;
    // Every chart is attempted even after one fails; their lines go wherever the table went.
    for (const auto& [description, picture] : files.charts)
        drawn &= drawChart(programFolder, description,
                           o.plotsFolder / (o.stem + "-" + picture + ".png"), said, err);
    return drawn ? 0 : kExitNoPictures;
}

// ---------------------------------------------------------------- sensitivity

double effect(const SensitivityRow& row, std::size_t d, double base) {
    // The larger distance of the low and high results from the base. A non-finite side is left
    // out, and a non-finite base gives 0. Base 40, low 35, high 47 gives 7.
    double largest = 0;
    for (double v : {row.low[d], row.high[d]})
        if (std::isfinite(v) && std::isfinite(base))
            largest = std::max(largest, std::fabs(v - base));
    return largest;
}

// The rows of one diameter, largest effect first (a failed analysis counts as largest).
std::vector<const SensitivityRow*> byEffect(const SensitivityResult& s, std::size_t d) {
    // Pointers into s.rows, valid only as long as `s` is.
    std::vector<const SensitivityRow*> rows;
    for (const SensitivityRow& row : s.rows)
        rows.push_back(&row);
    const auto failed = [d](const SensitivityRow* r) {
        return !std::isfinite(r->low[d]) || !std::isfinite(r->high[d]);
    };
    // stable_sort keeps the rows' own order among equal effects, and a row with a failed side
    // comes before any row without one.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto* a, const auto* b) {
        if (failed(a) != failed(b)) return failed(a);
        return effect(*a, d, s.base[d]) > effect(*b, d, s.base[d]);
    });
    return rows;
}

// The line a study's table begins with under method set 2 (nothing under set 1).
std::string methodSetNote(int methodSet) {
    return methodSet == 2 ? "Method set 2: FHWA GEC 10 (2018) rational methods for sand and clay\n"
                          : "";
}

std::string sensitivityTable(const SensitivityResult& s, const std::string& document,
                             const std::string& lengthUnit, int methodSet) {
    std::ostringstream out;
    out << methodSetNote(methodSet);
    out << "Sensitivity of the " << s.measure.name << " (" << s.measure.unit << ") of " << document
        << ", one value at a time:\n";
    char line[256];
    // One block per diameter: the base result, then a row per value in byEffect order, so the
    // table and the tornado chart list the values alike.
    for (std::size_t d = 0; d < s.diameters.size(); ++d) {
        out << "\n"
            << diameterText(s.diameters[d], lengthUnit) << ": " << s.measure.name << " "
            << shortNumber(s.base[d], 2) << " " << s.measure.unit << " at the values entered\n";
        std::snprintf(line, sizeof line, "  %-16s %12s %12s %12s %12s %11s %11s\n", "value",
                      "low value", "high value", "at low", "at high", "change low", "change high");
        out << line;
        for (const SensitivityRow* row : byEffect(s, d)) {
            // A name longer than 16 characters widens its column and shifts the row. Non-finite
            // results print as "-", which the note below explains.
            std::snprintf(line, sizeof line, "  %-16s %12s %12s %12s %12s %11s %11s\n",
                          row->name.c_str(), shortNumber(row->lowValue).c_str(),
                          shortNumber(row->highValue).c_str(), shortNumber(row->low[d], 2).c_str(),
                          shortNumber(row->high[d], 2).c_str(),
                          signedNumber(row->low[d] - s.base[d]).c_str(),
                          signedNumber(row->high[d] - s.base[d]).c_str());
            out << line;
        }
    }
    // The note appears when the base run, or any low or high run, ended with a nonzero code.
    bool failures = s.baseCode != 0;
    for (const SensitivityRow& row : s.rows)
        failures |= row.lowCode != 0 || row.highCode != 0;
    if (failures)
        out << "\n\"-\": that analysis ended with an error or needed another soil layer\n";
    return out.str();
}

std::string sensitivityCsv(const SensitivityResult& s, const std::string& lengthUnit) {
    const std::string key = measureKey(s.measure);
    std::ostringstream out;
    out << "value,diameter_" << lengthUnit << ",base_value,low_value,high_value,base_" << key
        << ",low_" << key << ",high_" << key << ",low_change,high_change,low_code,high_code\r\n";
    // One row per value and diameter, values outermost, with CRLF line ends; the key names the
    // measure, e.g. base_qu_kn.
    for (const SensitivityRow& row : s.rows)
        for (std::size_t d = 0; d < s.diameters.size(); ++d)
            out << csvText(row.name) << "," << numberText(s.diameters[d]) << ","
                << numberText(row.baseValue) << "," << numberText(row.lowValue) << ","
                << numberText(row.highValue) << "," << numberText(s.base[d]) << ","
                << numberText(row.low[d]) << "," << numberText(row.high[d]) << ","
                << numberText(row.low[d] - s.base[d]) << "," << numberText(row.high[d] - s.base[d])
                << "," << row.lowCode << "," << row.highCode << "\r\n";
    return out.str();
}

std::string sensitivityJson(const SensitivityResult& s, const std::string& document,
                            const std::string& lengthUnit, int methodSet) {
    std::ostringstream out;
    // A single line of JSON; the diameter key carries the length unit, e.g. diameters_ft.
    out << "{\"document\":" << jsonText(document)
        << ",\"study\":\"sensitivity\",\"method_set\":" << methodSet
        << ",\"measure\":" << jsonText(measureKey(s.measure))
        << ",\"diameters_" << lengthUnit << "\":" << jsonNumbers(s.diameters)
        << ",\"base_code\":" << s.baseCode << ",\"base\":" << jsonNumbers(s.base)
        << ",\"values\":[";
    for (std::size_t r = 0; r < s.rows.size(); ++r) {
        const SensitivityRow& row = s.rows[r];
        out << (r ? "," : "") << "{\"value\":" << jsonText(row.name)
            << ",\"base_value\":" << jsonNumber(row.baseValue)
            << ",\"low_value\":" << jsonNumber(row.lowValue)
            << ",\"high_value\":" << jsonNumber(row.highValue) << ",\"low_code\":" << row.lowCode
            << ",\"high_code\":" << row.highCode << ",\"low\":" << jsonNumbers(row.low)
            << ",\"high\":" << jsonNumbers(row.high) << "}";
    }
    out << "]}\n";
    return out.str();
}

// A tab-separated description for vorlan-plots --chart: a kind line, then title, axis and base,
// then one bar per value in byEffect order with its two results and its low and high input values.
std::string tornadoDescription(const SensitivityResult& s, std::size_t d, const std::string& title,
                               const std::string& lengthUnit) {
    std::ostringstream out;
    out << "tornado\n";
    out << "title\t" << title << ", " << diameterText(s.diameters[d], lengthUnit) << "\n";
    out << "axis\t" << measureTitle(s.measure) << "\n";
    out << "base\t" << numberText(s.base[d]) << "\n";
    for (const SensitivityRow* row : byEffect(s, d))
        out << "bar\t" << row->name << "\t" << numberText(row->low[d]) << "\t"
            << numberText(row->high[d]) << "\t" << shortNumber(row->lowValue) << "\t"
            << shortNumber(row->highValue) << "\n";
    return out.str();
}

// ---------------------------------------------------------------- Monte Carlo

std::string monteCarloTable(const MonteCarloResult& mc, const std::string& document,
                            const StudyOptions& study, const std::vector<Scatter>& scatter,
                            const std::string& lengthUnit, int methodSet) {
    std::ostringstream out;
    out << methodSetNote(methodSet);
    out << "Monte Carlo of " << document << ": " << mc.samples.size() << " samples, seed "
        << study.seed << "; lognormal values, mean as entered:";
    for (const Scatter& s : scatter)
        out << " " << s.name << " COV " << shortNumber(s.cov);
    out << "\n" << measureTitle(mc.measure) << ":\n";
    char line[256];
    std::snprintf(line, sizeof line, "  %-12s %8s %12s %12s %12s %12s %12s\n", "diameter", "runs",
                  "mean", "std. dev.", "5 %", "50 %", "95 %");
    out << line;
    for (std::size_t d = 0; d < mc.diameters.size(); ++d) {
        const Statistics& s = mc.statistics[d];
        std::snprintf(line, sizeof line, "  %-12s %8zu %12s %12s %12s %12s %12s\n",
                      diameterText(mc.diameters[d], lengthUnit).c_str(), s.count,
                      shortNumber(s.mean, 2).c_str(), shortNumber(s.standardDeviation, 2).c_str(),
                      shortNumber(s.p5, 2).c_str(), shortNumber(s.p50, 2).c_str(),
                      shortNumber(s.p95, 2).c_str());
        out << line;
    }
    out << "Failed samples: " << mc.errors << " ended with an error, " << mc.needAnotherLayer
        << " needed another soil layer, " << mc.notDrawn
        << " had no valid values after 100 draws\n";
    return out.str();
}

std::string monteCarloCsv(const MonteCarloResult& mc, const std::vector<Scatter>& scatter,
                          const std::string& lengthUnit) {
    std::ostringstream out;
    out << "sample";
    for (const Scatter& s : scatter)
        out << "," << csvText(s.name);
    out << ",code";
    for (double d : mc.diameters)
        out << "," << measureKey(mc.measure) << "_at_" << shortNumber(d) << "_" << lengthUnit;
    out << "\r\n";
    // Samples are numbered from 1. A sample with fewer values or results than there are columns,
    // such as a failed one, gets empty cells so the columns stay aligned.
    for (std::size_t i = 0; i < mc.samples.size(); ++i) {
        const MonteCarloSample& sample = mc.samples[i];
        out << i + 1;
        for (std::size_t v = 0; v < scatter.size(); ++v)
            out << "," << (v < sample.values.size() ? numberText(sample.values[v]) : "");
        out << "," << sample.code;
        for (std::size_t d = 0; d < mc.diameters.size(); ++d)
            out << "," << (d < sample.measure.size() ? numberText(sample.measure[d]) : "");
        out << "\r\n";
    }
    return out.str();
}

std::string monteCarloJson(const MonteCarloResult& mc, const std::string& document,
                           const StudyOptions& study, const std::vector<Scatter>& scatter,
                           const std::string& lengthUnit, int methodSet) {
    std::ostringstream out;
    // The study is named "monte carlo" here, with a space, while its file names use monte-carlo.
    out << "{\"document\":" << jsonText(document)
        << ",\"study\":\"monte carlo\",\"method_set\":" << methodSet
        << ",\"samples\":" << mc.samples.size()
        << ",\"seed\":" << study.seed << ",\"cov\":{";
    for (std::size_t i = 0; i < scatter.size(); ++i)
        out << (i ? "," : "") << jsonText(scatter[i].name) << ":" << jsonNumber(scatter[i].cov);
    out << "},\"measure\":" << jsonText(measureKey(mc.measure)) << ",\"diameters_" << lengthUnit
        << "\":" << jsonNumbers(mc.diameters) << ",\"statistics\":[";
    for (std::size_t d = 0; d < mc.statistics.size(); ++d) {
        const Statistics& s = mc.statistics[d];
        out << (d ? "," : "") << "{\"count\":" << s.count << ",\"mean\":" << jsonNumber(s.mean)
            << ",\"standard_deviation\":" << jsonNumber(s.standardDeviation)
            << ",\"p5\":" << jsonNumber(s.p5) << ",\"p50\":" << jsonNumber(s.p50)
            << ",\"p95\":" << jsonNumber(s.p95) << "}";
    }
    out << "],\"errors\":" << mc.errors << ",\"need_another_layer\":" << mc.needAnotherLayer
        << ",\"not_drawn\":" << mc.notDrawn << "}\n";
    return out.str();
}

// Marks the 5, 50 and 95 % percentiles and lists every finite result of the diameter; the title
// gives the count from the statistics.
std::string histogramDescription(const MonteCarloResult& mc, std::size_t d,
                                 const std::string& title, const std::string& lengthUnit) {
    std::ostringstream out;
    out << "histogram\n";
    out << "title\t" << title << ", " << diameterText(mc.diameters[d], lengthUnit) << ", "
        << mc.statistics[d].count << " samples\n";
    out << "axis\t" << measureTitle(mc.measure) << "\n";
    const Statistics& s = mc.statistics[d];
    out << "mark\t5 %\t" << numberText(s.p5) << "\n";
    out << "mark\t50 %\t" << numberText(s.p50) << "\n";
    out << "mark\t95 %\t" << numberText(s.p95) << "\n";
    for (const MonteCarloSample& sample : mc.samples)
        if (d < sample.measure.size() && std::isfinite(sample.measure[d]))
            out << "value\t" << numberText(sample.measure[d]) << "\n";
    return out.str();
}

} // namespace

// Only the first document is used. The result is 66 when that document is not a regular file, and
// 5 when it cannot be read or fails its check or the comparison. It is 64 when a sensitivity or
// Monte Carlo study throws, and otherwise whatever deliver returns.
int runStudy(const RunnerOptions& options, const fs::path& programFolder, std::ostream& out,
             std::ostream& err, std::ostream* progress) {
    std::error_code error;
    const fs::path document = fs::absolute(options.documents.front(), error);
    if (error || !fs::is_regular_file(document, error)) {
        err << "vorlan-run: no such document: " << options.documents.front() << "\n";
        return kExitNoDocument;
    }
    Problem problem;
    try {
        problem = Problem::fromFile(document);
    } catch (const ProblemError& e) {
        err << "vorlan-run: " << e.what() << "\n";
        return kExitInputError;
    }
    try {
        // Checked once here, so a document that is wrong as entered fails with 5 before any study
        // varies it.
        checkProblem(problem); // the document as it stands, before any change
    } catch (const ProblemError& e) {
        err << "vorlan-run: " << document.string() << ": " << e.what() << "\n";
        return kExitInputError;
    }
    const StudyOptions& study = options.study;
    const std::string name = document.filename().string();
    // Diameters and lengths are labelled m for an SI problem, ft otherwise.
    const std::string lengthUnit = problem.si() ? "m" : "ft";
    // Charts are titled by the problem's title, or by the file name when it has none.
    const std::string title = problem.title.empty() ? name : problem.title;
    ProgressLine progressLine(progress);
    const StudyProgress report = [&](std::size_t done, std::size_t total) {
        progressLine(done, total);
    };

    // The comparison is tried first, then the sensitivity; Monte Carlo is the branch left over.
    if (study.compareMethods) {
        MethodComparison comparison;
        try {
            comparison = compareMethodSets(problem);
        } catch (const ProblemError& e) {
            err << "vorlan-run: " << document.string() << ": " << e.what() << "\n";
            return kExitInputError;
        }
        std::ostringstream table, csv, json;
        writeMethodComparisonTable(table, name, comparison);
        writeMethodComparisonCsv(csv, name, comparison);
        writeMethodComparisonJson(json, name, comparison);
        // The comparison has no charts: the empty list gives deliver only the table, CSV and JSON.
        return deliver(outputsOf(options, document, "method-comparison"),
                       {table.str(), csv.str(), json.str(), {}}, programFolder, out, err);
    }

    if (!study.vary.empty()) {
        SensitivityResult s;
        try {
            // A ProblemError from parseVariations or sensitivity is reported as a command-line
            // fault, 64.
            s = sensitivity(problem, parseVariations(study.vary), options.jobs, report);
            // Ending the progress line before the table is built puts the table on a line of its
            // own.
            progressLine.finish();
        } catch (const ProblemError& e) {
            err << "vorlan-run: " << e.what() << "\n";
            return kExitUsage;
        }
        StudyFiles files{sensitivityTable(s, name, lengthUnit, problem.methodSet),
                         sensitivityCsv(s, lengthUnit),
                         sensitivityJson(s, name, lengthUnit, problem.methodSet),
                         {}};
        // One tornado chart per diameter, named e.g. tornado-D3ft.
        for (std::size_t d = 0; d < s.diameters.size(); ++d)
            files.charts.push_back({tornadoDescription(s, d, "Sensitivity: " + title, lengthUnit),
                                    "tornado-" + diameterTag(s.diameters[d], lengthUnit)});
        return deliver(outputsOf(options, document, "sensitivity"), files, programFolder, out, err);
    }

    std::vector<Scatter> scatter;
    MonteCarloResult mc;
    try {
        scatter = parseScatter(study.cov);
        mc = monteCarlo(problem, scatter, study.samples, study.seed, options.jobs, report);
        progressLine.finish();
    } catch (const ProblemError& e) {
        err << "vorlan-run: " << e.what() << "\n";
        return kExitUsage;
    }
    StudyFiles files{monteCarloTable(mc, name, study, scatter, lengthUnit, problem.methodSet),
                     monteCarloCsv(mc, scatter, lengthUnit),
                     monteCarloJson(mc, name, study, scatter, lengthUnit, problem.methodSet),
                     {}};
    // A diameter with no usable sample gets no histogram, though it keeps its row in the table.
    for (std::size_t d = 0; d < mc.diameters.size(); ++d)
        if (mc.statistics[d].count > 0)
            files.charts.push_back(
                {histogramDescription(mc, d, "Monte Carlo: " + title, lengthUnit),
                 "histogram-" + diameterTag(mc.diameters[d], lengthUnit)});
    return deliver(outputsOf(options, document, "monte-carlo"), files, programFolder, out, err);
}

} // namespace vorlan::runner
