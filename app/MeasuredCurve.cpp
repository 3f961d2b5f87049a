#include "MeasuredCurve.h"

#include "FileDialogService.h"
#include "MessageService.h"
#include "ResultGraphs.h"
#include "RunFiles.h"
#include "SettingsService.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <fstream>
#include <sstream>

namespace vorlan::app {
namespace {

// A load test of a few hundred readings is usual; a file far beyond that is not a load test.
constexpr std::size_t kMostPoints = 100000;
constexpr std::size_t kLongestFile = 16 * 1024 * 1024;
// The marker of the measured points: a filled octagon (shape number 7), unlike every
// computed curve's marker.
constexpr int kMeasuredMarker = 7;

std::string lineMessage(const std::string& fileName, std::size_t line, const std::string& what) {
    return fileName + ", line " + std::to_string(line) + ": " + what;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The fields of one line. Semicolons or tabs separate fields where a comma may be a decimal
// comma (a spreadsheet of a comma locale); otherwise commas do. A line without either is
// split at blanks. Separators left at the end of a line (a spreadsheet's empty columns) end
// no field.
std::vector<std::string> fieldsOf(const std::string& line) {
    const bool commaIsDecimal = line.find_first_of(";\t") != std::string::npos;
    const std::string separators = commaIsDecimal ? ";\t" : ",";
    std::vector<std::string> fields;
    if (line.find_first_of(separators) == std::string::npos) {
        std::istringstream words(line);
        for (std::string word; words >> word;)
            fields.push_back(word);
        return fields;
    }
    std::size_t from = 0;
    while (true) {
        const auto at = line.find_first_of(separators, from);
        std::string field = trimmed(line.substr(from, at == std::string::npos ? at : at - from));
        if (commaIsDecimal)
            for (char& c : field)
                if (c == ',') c = '.';
        fields.push_back(field);
        if (at == std::string::npos) break;
        from = at + 1;
    }
    while (!fields.empty() && fields.back().empty())
        fields.pop_back();
    return fields;
}

// A finite number written in full, "." as the decimal point, whatever the user's locale.
std::optional<double> numberOf(std::string text) {
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string quoted(const std::string& text) {
    constexpr std::size_t kLongestShown = 40;
    return "\"" + (text.size() > kLongestShown ? text.substr(0, kLongestShown) + "..." : text) +
           "\"";
}

std::string settingsName(const std::string& documentFile) {
    // One name per document; path characters are written as %XX so the settings store keeps
    // the name as one key (a "/" would open groups).
    static const char* const kHex = "0123456789ABCDEF";
    std::string name = "Measured Curve ";
    for (const unsigned char c : documentFile) {
        if (std::isalnum(c) != 0 || c == '.' || c == '-' || c == '_') {
            name += static_cast<char>(c);
        } else {
            name += '%';
            name += kHex[c >> 4];
            name += kHex[c & 15];
        }
    }
    return name;
}

// Takes the measured points off a graph (they are its last curves), then adds `test`'s.
void placeOn(TGraphPlot& graph, const MeasuredLoadTest* test) {
    while (graph.CurveCount() > 0 && graph.Curves[graph.CurveCount() - 1].PointsOnly)
        graph.SetCurveCount(graph.CurveCount() - 1);
    if (test == nullptr || graph.CurveCount() == 0) return;
    graph.SetCurveCount(graph.CurveCount() + 1);
    toolkit::TLine& line = graph.Curves[graph.CurveCount() - 1];
    line.Name = kMeasuredCurveName;
    line.PointsOnly = true;
    line.MarkerShape = kMeasuredMarker;
    line.Points.clear();
    for (const MeasuredPoint& point : test->points)
        line.Points.push_back({static_cast<toolkit::Extended>(point.load),
                               static_cast<toolkit::Extended>(point.movement)});
}

} // namespace

MeasuredReading ParseMeasuredLoadTest(const std::string& fileName, const std::string& text) {
    MeasuredLoadTest test;
    test.fileName = fileName;
    std::istringstream lines(text);
    std::string line;
    std::size_t lineNumber = 0;
    bool firstLine = true;
    while (std::getline(lines, line)) {
        ++lineNumber;
        const std::string content = trimmed(line);
        if (content.empty() || content.front() == '#') continue;
        const std::vector<std::string> fields = fieldsOf(content);
        const bool header = firstLine && (fields.empty() || !numberOf(fields.front()));
        firstLine = false;
        if (header) continue; // "Load (tons), Movement (in)"
        if (fields.size() != 2)
            return {std::nullopt,
                    lineMessage(fileName, lineNumber,
                                "two numbers were expected, the head load and the head movement; "
                                "the line has " +
                                    std::to_string(fields.size()) + " entries")};
        const auto load = numberOf(fields[0]);
        const auto movement = numberOf(fields[1]);
        if (!load || !movement)
            return {std::nullopt,
                    lineMessage(fileName, lineNumber,
                                quoted(load ? fields[1] : fields[0]) + " is not a number (head " +
                                    (load ? "movement" : "load") + ")")};
        if (test.points.size() == kMostPoints)
            return {std::nullopt, lineMessage(fileName, lineNumber,
                                              "more than " + std::to_string(kMostPoints) +
                                                  " readings; this is not a load-test file")};
        test.points.push_back({*load, *movement});
    }
    if (test.points.empty())
        return {std::nullopt, fileName + " holds no readings of head load and head movement."};
    return {std::move(test), {}};
}

MeasuredReading ReadMeasuredLoadTest(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        const int cause = errno;
        return {std::nullopt, fileName + " cannot be read: " + std::strerror(cause)};
    }
    std::string text;
    char buffer[65536];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (text.size() > kLongestFile)
            return {std::nullopt, fileName + " is too large for a load-test file."};
    }
    if (file.bad()) return {std::nullopt, fileName + " cannot be read."};
    return ParseMeasuredLoadTest(fileName, text);
}

std::optional<std::string> MeasuredCurveFileOf(const platform::SettingsService& settings,
                                               const std::string& documentFile) {
    try {
        const auto kept = settings.ReadString(settingsName(documentFile));
        if (kept && !kept->empty()) return kept;
    } catch (const std::exception&) {
        // Unreadable settings: nothing is offered, as for a document never given a test.
    }
    return std::nullopt;
}

void RememberMeasuredCurveFile(platform::SettingsService& settings, const std::string& documentFile,
                               const std::string& curveFile) {
    settings.WriteString(settingsName(documentFile), curveFile);
}

void ResultGraphs::SetMeasuredCurve(std::optional<MeasuredLoadTest> test) {
    measured_ = std::move(test);
    placeMeasuredCurve();
}

void ResultGraphs::placeMeasuredCurve() {
    const MeasuredLoadTest* test = measured_ ? &*measured_ : nullptr;
    placeOn(pltAxial, test);
    placeOn(pltCombinedSettle, test);
}

bool AddMeasuredCurve(ResultGraphs& graphs, const std::string& documentFile,
                      const MeasuredCurveServices& services) {
    platform::FileDialogOptions options;
    options.title = "Add Measured Curve";
    options.filter = "Load test (*.csv;*.txt;*.dat)|*.csv;*.txt;*.dat|All Files(*.*)|*.*";
    const auto kept = MeasuredCurveFileOf(services.settings, documentFile);
    const std::string folder = FolderOf(documentFile);
    // a folder given as the file name would show the folder's name in the name field
    if (kept) options.initialFile = *kept;
    options.initialFolder = folder;
    int filterIndex = 1;
    const auto chosen = services.files.ChooseFileToOpen(options, filterIndex);
    if (!chosen || chosen->empty()) return false;
    MeasuredReading reading = ReadMeasuredLoadTest(*chosen);
    if (!reading.test) {
        services.messages.ShowInformation(reading.error);
        return false;
    }
    graphs.SetMeasuredCurve(std::move(reading.test));
    if (!documentFile.empty()) RememberMeasuredCurveFile(services.settings, documentFile, *chosen);
    return true;
}

void RestoreMeasuredCurve(ResultGraphs& graphs, const std::string& documentFile,
                          const platform::SettingsService& settings) {
    const auto kept =
        documentFile.empty() ? std::nullopt : MeasuredCurveFileOf(settings, documentFile);
    if (!kept) {
        graphs.SetMeasuredCurve(std::nullopt);
        return;
    }
    MeasuredReading reading = ReadMeasuredLoadTest(*kept);
    graphs.SetMeasuredCurve(std::move(reading.test));
}

} // namespace vorlan::app
