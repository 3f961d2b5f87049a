// The report and run notes laid out on printed pages.
#include "TextPages.h"

#include <gtest/gtest.h>

namespace vorlan::app {
namespace {

std::vector<std::string> texts(const std::vector<TextLine>& lines) {
    std::vector<std::string> result;
    for (const TextLine& line : lines)
        result.push_back(line.text);
    return result;
}

TEST(TextPages, LinesEndAsTheyAreWrittenAndAFormFeedStartsAPage) {
    using V = std::vector<std::string>;
    EXPECT_EQ(texts(SplitTextLines("a\r\nb\nc\rd")), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(texts(SplitTextLines("a\r\n\r\nb\r\n")), (V{"a", "", "b"}));
    EXPECT_EQ(texts(SplitTextLines("")), V{});
    const auto lines = SplitTextLines("one\r\n\fPAGE TWO\r\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0].newPage);
    EXPECT_TRUE(lines[1].newPage);
    EXPECT_EQ(lines[1].text, "PAGE TWO");
    EXPECT_EQ(LongestLine(SplitTextLines("ab\ncdef\ng")), 4u);
}

TEST(TextPages, PagesHoldTheLinesThatFitAndBreakAtFormFeeds) {
    std::vector<TextLine> lines(125);
    // 125 lines at 50 a page: 50, 50, 25
    EXPECT_EQ(PaginateLines(lines, 50),
              (std::vector<TextPage>{{0, 50}, {50, 50}, {100, 25}}));
    // a form feed on line 60 ends page two early
    lines[60].newPage = true;
    EXPECT_EQ(PaginateLines(lines, 50),
              (std::vector<TextPage>{{0, 50}, {50, 10}, {60, 50}, {110, 15}}));
    // a form feed on the first line of a page asks for nothing more
    lines[60].newPage = false;
    lines[50].newPage = true;
    EXPECT_EQ(PaginateLines(lines, 50).size(), 3u);
    // an empty text is one page; a page too short for a line still takes one
    EXPECT_EQ(PaginateLines({}, 50), (std::vector<TextPage>{{0, 0}}));
    EXPECT_EQ(PaginateLines(std::vector<TextLine>(3), 0).size(), 3u);
}

TEST(TextPages, TheHeaderNamesTheDocumentAndThePage) {
    EXPECT_EQ(PageNumberText(3, 12), "Page 3 of 12");
    EXPECT_EQ(PageHeaderText("Pier 4", "Report", "/jobs/pier 4.vro"),
              "Pier 4 - Report (/jobs/pier 4.vro)");
    EXPECT_EQ(PageHeaderText("Pier 4", "Run Notes", ""), "Pier 4 - Run Notes");
}

} // namespace
} // namespace vorlan::app
