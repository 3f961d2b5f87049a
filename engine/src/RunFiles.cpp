/*
 * Reads the run-control file names.dat and splits a file path into drive, directory, base name and
 * extension. Every line is read through readLine and trimmed by withoutTrailingBlanks, and the
 * console fallback prompts through askOnConsole.
 */
#include "RunFiles.h"

#include "FixedWriter.h"

#include <algorithm>

namespace vorlan::engine {

namespace {

bool readLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    // Dropping a trailing carriage return makes CRLF files read the same as LF ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

std::string withoutTrailingBlanks(std::string text) {
    const size_t end = text.find_last_not_of(" \t");
    // An all-blank string gives npos, and the whole text is erased: "   " becomes "".
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::string askOnConsole(std::ostream& console, std::istream& consoleInput, int emptyLines,
                         std::string_view prompt) {
    FixedWriter writer(console);
    writer.emptyLines(emptyLines).spaces(7).line(prompt).line(" ENTER >");
    console.flush();
    std::string name;
    // The end of console input yields an empty name.
    if (!readLine(consoleInput, name)) return {};
    return withoutTrailingBlanks(name);
}

} // namespace

std::optional<RunFileNames> readNamesFile(std::istream& in, std::ostream& console,
                                          std::istream& consoleInput) {
    std::string line;
    if (!readLine(in, line)) return std::nullopt;
    RunFileNames names;
    names.version = withoutTrailingBlanks(line.substr(0, kVersionTextLength));

    std::string* const fields[] = {&names.input, &names.report, &names.plot, &names.notes};
    for (std::string* field : fields) {
        // On any missing line, the names already read are overwritten by the answers. notes stays
        // empty because its line was never reached.
        if (!readLine(in, line)) {
            names.input =
                askOnConsole(console, consoleInput, 1, "ENTER THE NAME FOR THE INPUT FILE");
            names.report =
                askOnConsole(console, consoleInput, 1, "ENTER A NAME FOR THE OUTPUT FILE:");
            names.plot = askOnConsole(console, consoleInput, 2,
                                      "ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.");
            return names;
        }
        *field = withoutTrailingBlanks(line);
    }
    return names;
}

PathParts splitPath(const std::string& path) {
    PathParts parts;
    std::string rest = path;
    // a drive letter and its colon, "C:": never longer than kDriveLength
    if (rest.size() >= 2 && rest[1] == ':') {
        parts.drive = rest.substr(0, 2);
        rest.erase(0, 2);
    }
    const size_t lastSeparator = rest.find_last_of("\\/");
    if (lastSeparator != std::string::npos) {
        parts.directory = rest.substr(0, lastSeparator + 1);
        rest.erase(0, lastSeparator + 1);
        // For example, "C:/jobs/p4.vrd" leaves rest "/jobs/p4.vrd". Its directory "/jobs/" becomes
        // "\jobs\" because a drive is present.
        if (!parts.drive.empty() || path.find('\\') != std::string::npos)
            std::replace(parts.directory.begin(), parts.directory.end(), '/', '\\');
    }
    // The directory has already been removed, so a dot in a folder name is not taken: "p4.vrd"
    // gives ".vrd" and "p4".
    const size_t dot = rest.rfind('.');
    if (dot != std::string::npos) {
        // The five characters include the dot, so ".abcdef" is cut to ".abcd".
        parts.extension = withoutTrailingBlanks(rest.substr(dot, kExtensionLength));
        rest.erase(dot);
    }
    parts.baseName = withoutTrailingBlanks(rest);
    parts.directory = withoutTrailingBlanks(parts.directory);
    return parts;
}

} // namespace vorlan::engine
