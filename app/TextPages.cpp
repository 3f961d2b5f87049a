/*
 * Splits a text into lines, groups the lines into printed pages and builds the texts of each
 * page's header. SplitTextLines feeds PaginateLines, and LongestLine measures the same lines.
 */
#include "TextPages.h"

#include <algorithm>

namespace vorlan::app {

std::vector<TextLine> SplitTextLines(const std::string& text) {
    std::vector<TextLine> lines;
    std::string line;
    bool pending = false; // characters (or a form feed) since the last line ending
    const auto finish = [&] {
        TextLine done;
        if (!line.empty() && line.front() == '\f') {
            done.newPage = true;
            line.erase(0, 1);
        }
        done.text = std::move(line);
        lines.push_back(std::move(done));
        line.clear();
        pending = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            finish();
            // "\r\n" is one ending: the '\n' after a '\r' is skipped, so no empty line appears
            // between them.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
            pending = true;
        }
    }
    // Only characters after the last ending make a last line: "a\n" gives one line, and "" gives
    // none.
    if (pending) finish();
    return lines;
}

std::vector<TextPage> PaginateLines(const std::vector<TextLine>& lines, int linesPerPage) {
    const std::size_t perPage = static_cast<std::size_t>(std::max(1, linesPerPage));
    std::vector<TextPage> pages;
    TextPage page;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line asking for a new page starts one only when the current page already has lines, so
        // the first line never leaves an empty page before it. Example: five lines, two per page,
        // the fourth asking for a new page, give pages {0,2}, {2,1}, {3,2}.
        if (page.count > 0 && (page.count == perPage || lines[i].newPage)) {
            pages.push_back(page);
            page = TextPage{i, 0};
        }
        ++page.count;
    }
    // The last page is always pushed, so an empty list of lines gives one page {0,0}.
    pages.push_back(page);
    return pages;
}

std::string PageNumberText(int page, int pageCount) {
    return "Page " + std::to_string(page) + " of " + std::to_string(pageCount);
}

std::string PageHeaderText(const std::string& documentName, const std::string& title,
                           const std::string& file) {
    std::string header = documentName + " - " + title;
    if (!file.empty()) header += " (" + file + ")";
    return header;
}

std::size_t LongestLine(const std::vector<TextLine>& lines) {
    std::size_t longest = 0;
    for (const TextLine& line : lines)
        longest = std::max(longest, line.text.size());
    return longest;
}

} // namespace vorlan::app
