#pragma once
// A text file (the report, the run notes) laid out on printed pages, without a printer: its
// lines, the pages they fall on, and the header every page carries (the document's name on
// the left, "Page 3 of 12" on the right).
#include <string>
#include <vector>

namespace vorlan::app {

// The lines of a text as written: "\r\n", "\n" and a lone "\r" end a line; a last line
// without an ending counts, an ending at the very end adds no empty line. A form feed
// ("\f") at the start of a line asks for a new page there and is taken off the line.
struct TextLine {
    std::string text;
    bool newPage = false;
};
std::vector<TextLine> SplitTextLines(const std::string& text);

// The lines of one page: [first, first + count).
struct TextPage {
    std::size_t first = 0;
    std::size_t count = 0;
    friend bool operator==(const TextPage&, const TextPage&) = default;
};

// Pages of at most `linesPerPage` lines (at least one line a page), a new page also where a
// line asks for one. An empty text is one empty page, so a print is never blank of headers.
std::vector<TextPage> PaginateLines(const std::vector<TextLine>& lines, int linesPerPage);

// "Page 3 of 12".
std::string PageNumberText(int page, int pageCount);

// The left part of the header: "Pier 4 - Report (/jobs/pier 4.vro)".
std::string PageHeaderText(const std::string& documentName, const std::string& title,
                           const std::string& file);

// The longest line, in characters (bytes of the single-byte text): what the print font is
// chosen to fit.
std::size_t LongestLine(const std::vector<TextLine>& lines);

} // namespace vorlan::app
