#pragma once
// A measured load test on the load-settlement graph: engineers compare the predicted curve
// with a static or bidirectional load test. The test is a text or CSV file of head load and
// head movement in the problem's units (tons and in, or kN and m), one pair a line:
//
//     Load (tons), Movement (in)      <- an optional header line
//     0, 0
//     50; 0.12                        <- comma, semicolon, tab or blanks between the two
//     100	0,31                        <- with semicolons or tabs a decimal comma is read too
//
// Empty lines and lines starting with "#" are passed over. No widgets here: the command asks
// for the file through the file dialog service and keeps it per document in the settings.
#include <optional>
#include <string>
#include <vector>

namespace vorlan::platform {
class FileDialogService;
class MessageService;
class SettingsService;
} // namespace vorlan::platform

namespace vorlan::app {

class ResultGraphs;

struct MeasuredPoint {
    double load = 0;
    double movement = 0;
};

struct MeasuredLoadTest {
    std::string fileName;
    std::vector<MeasuredPoint> points;
};

// The outcome of reading a load-test file: the points, or the message naming the file and
// the line at fault.
struct MeasuredReading {
    std::optional<MeasuredLoadTest> test;
    std::string error;
};

// Reads the text of a load-test file (`fileName` names it in messages).
MeasuredReading ParseMeasuredLoadTest(const std::string& fileName, const std::string& text);
// Reads a load-test file from the disk; a file that cannot be read is named with the reason.
MeasuredReading ReadMeasuredLoadTest(const std::string& fileName);

// The legend entry of the measured points.
inline constexpr const char* kMeasuredCurveName = "  Measured (load test)";

// The load-test file kept for a document, if any, and keeping one ("" forgets it).
std::optional<std::string> MeasuredCurveFileOf(const platform::SettingsService& settings,
                                               const std::string& documentFile);
void RememberMeasuredCurveFile(platform::SettingsService& settings, const std::string& documentFile,
                               const std::string& curveFile);

// What "Add Measured Curve..." needs of the program.
struct MeasuredCurveServices {
    platform::FileDialogService& files;
    platform::SettingsService& settings;
    platform::MessageService& messages;
};

// Graphics > "Add Measured Curve...": asks for the load-test file (the one kept for this
// document offered first, else the document's folder), reads it and puts its points on the
// load-settlement graphs; the file is kept for the document. A file that cannot be read or
// holds a malformed line is reported (file and line) and changes nothing. True when the
// graphs changed, so the caller reopens their windows.
bool AddMeasuredCurve(ResultGraphs& graphs, const std::string& documentFile,
                      const MeasuredCurveServices& services);

// When a document is opened: the load-test file kept for it is read again onto the graphs
// quietly (a file since moved or changed for the worse is left out, without a message).
// Without a kept file, any measured points of the previous document are taken off.
void RestoreMeasuredCurve(ResultGraphs& graphs, const std::string& documentFile,
                          const platform::SettingsService& settings);

} // namespace vorlan::app
