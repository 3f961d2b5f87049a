/*
 * Tests the reading of the run's names file, the splitting of file paths into drive, directory,
 * base name and extension, and the report heading and date block. readNamesFile reads the names
 * from one stream and takes any name it asks for from a second, writing its prompts to a third.
 * splitPath is checked on Windows, UNC and Linux names, including one of 255 characters.
 * writeReportHeading and writeDateBlock write through a FixedWriter into a string stream, and the
 * test compares that text whole or searches it for single lines.
 */
#include "FixedWriter.h"
#include "ReportHeading.h"
#include "RunFiles.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vorlan::engine {
namespace {

TEST(NamesFile, VersionAndFourNamesWithInnerBlanksKept) {
    // The lines mix CRLF and LF ends, line two has trailing blanks and the last line has no end at
    // all; the expected names show trailing blanks trimmed while the inner blanks of "My Jobs" and
    // "pier 4" stay.
    std::istringstream in("2012.7.7.1234567\r\n"
                          "C:\\My Jobs\\pier 4.vrd   \r\n"
                          "/home/e/my jobs/pier 4.vro\n"
                          "pier4.vrp\r\n"
                          "pier4.vrr"); // no end on the last line
    std::ostringstream console;
    // The answers stream is empty, and the console check below expects no prompt at all, so every
    // name must come from the file.
    std::istringstream answers;
    const auto names = readNamesFile(in, console, answers);
    ASSERT_TRUE(names);
    // The version line holds 16 characters and only the first 12 are kept.
    EXPECT_EQ(names->version, "2012.7.7.123"); // the first 12 characters
    EXPECT_EQ(names->input, "C:\\My Jobs\\pier 4.vrd");
    EXPECT_EQ(names->report, "/home/e/my jobs/pier 4.vro");
    EXPECT_EQ(names->plot, "pier4.vrp");
    EXPECT_EQ(names->notes, "pier4.vrr");
    EXPECT_EQ(console.str(), ""); // no prompts
}

TEST(NamesFile, WithoutLineOneThereIsNoRun) {
    std::ostringstream console;
    std::istringstream answers;
    // With not even a version line there is no result, and the test needs no console text.
    std::istringstream empty("");
    EXPECT_FALSE(readNamesFile(empty, console, answers));
}

TEST(NamesFile, MissingNamesAreAskedForOnTheConsole) {
    std::istringstream in("2012.7.7\r\na.vrd\r\nb.vro\r\n"); // lines 4 and 5 missing
    std::ostringstream console;
    std::istringstream answers("in put.vrd  \nout.vro\nplot.vrp\n");
    const auto names = readNamesFile(in, console, answers);
    ASSERT_TRUE(names);
    EXPECT_EQ(names->input, "in put.vrd");
    EXPECT_EQ(names->report, "out.vro");
    EXPECT_EQ(names->plot, "plot.vrp");
    EXPECT_EQ(names->notes, "");
    // The prompts are compared exactly, CRLF ends included; the graphic data prompt has one more
    // blank line before it than the other two.
    EXPECT_EQ(console.str(), "\r\n       ENTER THE NAME FOR THE INPUT FILE\r\n ENTER >\r\n"
                             "\r\n       ENTER A NAME FOR THE OUTPUT FILE:\r\n ENTER >\r\n"
                             "\r\n\r\n       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\r\n"
                             " ENTER >\r\n");
}

TEST(PathSplitting, WindowsAndLinuxNamesSplitAlike) {
    // Each case pairs an input path with the four parts expected from it.
    struct Case {
        const char* path;
        PathParts parts;
    };
    // The directory keeps its leading and trailing separators; a dot in a folder name makes no
    // extension; ".hidden" gives an empty base name and ".hidd"; slashes after a drive become
    // backslashes; an empty path gives four empty parts.
    const Case cases[] = {
        {"C:\\jobs\\pier4.vrd", {"C:", "\\jobs\\", "pier4", ".vrd"}},
        {"/home/e/jobs/pier4.vrd", {"", "/home/e/jobs/", "pier4", ".vrd"}},
        {"C:\\a.b\\x", {"C:", "\\a.b\\", "x", ""}},
        {"pier4.vrd", {"", "", "pier4", ".vrd"}},
        {"C:pier4.vrd", {"C:", "", "pier4", ".vrd"}},
        {"\\\\server\\share\\p.v.vrd", {"", "\\\\server\\share\\", "p.v", ".vrd"}},
        {"/home/e/my jobs/pier 4.vrd", {"", "/home/e/my jobs/", "pier 4", ".vrd"}},
        {"/home/e/.hidden", {"", "/home/e/", "", ".hidd"}},
        {"", {"", "", "", ""}},
        // Windows names: blanks kept, slashes read as backslashes, a UNC share has no drive
        {"C:\\jobs\\pier 4\\p4.vrd", {"C:", "\\jobs\\pier 4\\", "p4", ".vrd"}},
        {"C:/jobs/p4.vrd", {"C:", "\\jobs\\", "p4", ".vrd"}},
        {"\\\\server\\share\\dir\\p4.vrd", {"", "\\\\server\\share\\dir\\", "p4", ".vrd"}},
        {"\\\\server/share\\p4.vrd", {"", "\\\\server\\share\\", "p4", ".vrd"}},
        {"C:\\jobs\\p4", {"C:", "\\jobs\\", "p4", ""}},
        // the extension with its dot is 5 characters at most
        {"C:\\jobs\\p4.backup", {"C:", "\\jobs\\", "p4", ".back"}},
        {"/home/e/p4.backup", {"", "/home/e/", "p4", ".back"}},
        {"C:\\jobs\\p4.vrdx", {"C:", "\\jobs\\", "p4", ".vrdx"}},
    };
    for (const auto& c : cases) {
        // Each part is checked on its own, with the path in the failure message, so a failing case
        // names itself.
        const PathParts parts = splitPath(c.path);
        EXPECT_EQ(parts.drive, c.parts.drive) << c.path;
        EXPECT_EQ(parts.directory, c.parts.directory) << c.path;
        EXPECT_EQ(parts.baseName, c.parts.baseName) << c.path;
        EXPECT_EQ(parts.extension, c.parts.extension) << c.path;
    }
}

TEST(PathSplitting, A255CharacterPathKeepsEveryPartWhole) {
    // "C:" + 47 folders of "\\abcd" (5 each) + "\\" + a 13-character name + ".vrd":
    // 2 + 235 + 1 + 13 + 4 = 255
    std::string directory;
    // 47 folders of "\abcd" give 235 characters; with "C:", the last backslash, the 13-character
    // name and ".vrd" that is 255, which the ASSERT checks before splitPath is called.
    for (int i = 0; i < 47; ++i)
        directory += "\\abcd";
    directory += "\\";
    const std::string baseName = "pier4-north-1";
    const std::string path = "C:" + directory + baseName + ".vrd";
    ASSERT_EQ(path.size(), 255u);
    const PathParts parts = splitPath(path);
    EXPECT_EQ(parts.drive, "C:");
    EXPECT_EQ(parts.directory, directory);
    EXPECT_EQ(parts.baseName, baseName);
    EXPECT_EQ(parts.extension, ".vrd");
    // Joined again, the four parts must give back the path exactly, so no character is lost or
    // added where two parts meet.
    EXPECT_EQ(parts.drive + parts.directory + parts.baseName + parts.extension, path);

    // the same length in a Linux name: 1 + 240 + 1 + 9 + 4 = 255
    const std::string linuxPath = "/" + std::string(240, 'd') + "/" + std::string(9, 'b') + ".vrd";
    ASSERT_EQ(linuxPath.size(), 255u);
    const PathParts linuxParts = splitPath(linuxPath);
    // The directory is the leading slash, 240 characters and the closing slash: 242.
    EXPECT_EQ(linuxParts.directory.size(), 242u);
    EXPECT_EQ(linuxParts.baseName, std::string(9, 'b'));
}

// Five blanks, 73 equals signs and CRLF: the line that frames the heading above and below.
const std::string kDoubleRule = "     " + std::string(73, '=') + "\r\n";

TEST(ReportHeading, HeadingAndDateBlockAsLaidOut) {
    // All four files sit in one folder, so the heading shows that folder once on the path line and
    // each file by its name alone.
    RunFileNames names{"2012.7.7", "C:\\jobs\\pier4.vrd", "C:\\jobs\\pier4.vro",
                       "C:\\jobs\\pier4.vrp", "C:\\jobs\\pier4.vrr"};
    std::ostringstream out;
    FixedWriter report(out);
    writeReportHeading(report, names);
    writeDateBlock(report, testing::fixedStart());
    const std::string twenty(20, ' ');
    // "2012.7.7" is followed by four blanks, a version field 12 characters wide, the same width
    // readNamesFile keeps.
    EXPECT_EQ(out.str(),
              kDoubleRule + "\r\n" + twenty + "  Vorlan for Windows, Version 2012.7.7    \r\n" +
                  "\r\n" + twenty + "VERTICALLY LOADED DRILLED SHAFT ANALYSIS\r\n" + "\r\n" +
                  kDoubleRule + "\r\n" +
                  "     Path to file locations      : C:\\jobs\\\r\n"
                  "     Name of input data file     : pier4.vrd\r\n"
                  "     Name of output file         : pier4.vro\r\n"
                  "     Name of plot output file    : pier4.vrp\r\n"
                  "     Name of runtime file        : pier4.vrr\r\n"
                  "\r\n\r\n" +
                  "     " + std::string(73, '-') + "\r\n" + std::string(26, ' ') +
                  "Time and Date of Analysis\r\n" + "     " + std::string(73, '-') + "\r\n" +
                  "\r\n" + std::string(15, ' ') + "Date:  March 07, 2012     Time:  09:05:31\r\n");
}

TEST(ReportHeading, LinuxPathsAndALongVersionText) {
    RunFileNames names{"2012.7.7-beta-3", "/home/e/jobs/pier4.vrd", "/tmp/out/pier4.vro",
                       "pier4.vrp", ""};
    std::ostringstream out;
    FixedWriter report(out);
    writeReportHeading(report, names);
    const std::string text = out.str();
    // The 15-character version is cut to its first 12 characters, "2012.7.7-bet".
    EXPECT_NE(text.find("  Vorlan for Windows, Version 2012.7.7-bet\r\n"), std::string::npos);
    // The path line shows the input file's folder, not the report's /tmp/out.
    EXPECT_NE(text.find("     Path to file locations      : /home/e/jobs/\r\n"), std::string::npos);
    EXPECT_NE(text.find("     Name of output file         : pier4.vro\r\n"), std::string::npos);
    // An empty notes name still gets its line, with nothing after the colon.
    EXPECT_NE(text.find("     Name of runtime file        : \r\n"), std::string::npos);
}

TEST(ReportHeading, DateBlockPadsEveryFieldWithZeros) {
    std::ostringstream out;
    FixedWriter report(out);
    // The fields are year, month, day, hour, minute and second; 0 and 9 come out as "00" and "09",
    // and the month is written by its full name.
    writeDateBlock(report, {1999, 12, 31, 23, 0, 9});
    EXPECT_NE(out.str().find("Date:  December 31, 1999     Time:  23:00:09\r\n"),
              std::string::npos);
}

} // namespace
} // namespace vorlan::engine
