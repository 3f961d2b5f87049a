/*
 * Writes the opening of a report: a program heading framed by double rules, then the version and
 * the run's input, output, plot and runtime file names. A separate function writes a block between
 * single rules with the date and time of the analysis. Both functions write through the caller's
 * FixedWriter and end their own lines.
 */
#include "ReportHeading.h"

#include <array>
#include <string>

namespace vorlan::engine {

namespace {

// Both rules are 73 characters wide and are written after five spaces, framing the blocks.
const std::string kDoubleRule(73, '=');
const std::string kSingleRule(73, '-');

std::string fileNameAndExtension(const std::string& path) {
    const PathParts parts = splitPath(path);
    return parts.baseName + parts.extension;
}

std::string_view monthName(int month) {
    static constexpr std::array<std::string_view, 12> kMonths = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    // A month outside 1..12 prints "?" instead of indexing past the table.
    if (month < 1 || month > 12) return "?";
    return kMonths[static_cast<size_t>(month - 1)];
}

} // namespace

void writeReportHeading(FixedWriter& report, const RunFileNames& names) {
    const PathParts input = splitPath(names.input);
    report.spaces(5).line(kDoubleRule).emptyLines(1);
    report.spaces(20).text("  Vorlan for Windows, Version ");
    // The version is cut to kVersionTextLength and padded with spaces to that width, so the
    // heading line keeps one length whatever the version text.
    std::string version = names.version.substr(0, kVersionTextLength);
    version.resize(kVersionTextLength, ' ');
    report.line(version).emptyLines(1);
    report.spaces(20).line("VERTICALLY LOADED DRILLED SHAFT ANALYSIS").emptyLines(1);
    report.spaces(5).line(kDoubleRule).emptyLines(1);
    // Only this line shows the drive and directory; the file name lines below show just the base
    // name and extension.
    report.spaces(5).text("Path to file locations      : ").line(input.drive + input.directory);
    report.spaces(5).text("Name of input data file     : ").line(input.baseName + input.extension);
    report.spaces(5)
        .text("Name of output file         : ")
        .line(fileNameAndExtension(names.report));
    report.spaces(5).text("Name of plot output file    : ").line(fileNameAndExtension(names.plot));
    report.spaces(5).text("Name of runtime file        : ").line(fileNameAndExtension(names.notes));
    report.emptyLines(2);
}

void writeDateBlock(FixedWriter& report, const LocalTime& time) {
    report.spaces(5).line(kSingleRule);
    report.spaces(26).line("Time and Date of Analysis");
    report.spaces(5).line(kSingleRule).emptyLines(1);
    report.spaces(15).text("Date:  ").text(monthName(time.month)).text(" ");
    report.integer(time.day, 2, 2).text(", ").integer(time.year, 4).spaces(5);
    report.text("Time:  ").integer(time.hour, 2, 2).text(":").integer(time.minute, 2, 2);
    report.text(":").integer(time.second, 2, 2).endLine();
}

} // namespace vorlan::engine
