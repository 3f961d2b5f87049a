// The token reader: splitting lines, reading across line ends, and the messages that name
// the line and item of the first token that does not fit.
#include "DecimalSeparator.h"
#include "WordRead.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

namespace vorlan::model {
namespace {

using platform::DecimalSeparator;
using platform::ScopedDecimalSeparator;

// Exercises TWordContainer, which splits one line into tokens, and TWordReader, which holds a
// whole text or file as lines and hands out tokens in order across line ends. TWordReader's
// ReadLine returns the whole current line and ends it. Failed reads throw EInOutError with a
// message naming the line and item of the failing token; errorOf turns such a throw into its
// message text so expectations can compare strings. The separator tests pin the user's decimal
// separator with ScopedDecimalSeparator, since reals and integers treat it differently.
std::string errorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const EInOutError& error) {
        return error.what();
    }
    return "no error";
}

// Only blanks and tabs separate tokens. Runs of them and leading or trailing ones produce no empty
// tokens, and LineText keeps the line exactly as given.
TEST(WordContainer, SplitsOnBlanksAndTabsWithoutEmptyTokens) {
    struct Case {
        std::string line;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {"1   2\t3", {"1", "2", "3"}},
        {" \t 0.5  abc \t ", {"0.5", "abc"}},
        {"\t\t", {}},
        {"", {}},
        {"1 \t 2", {"1", "2"}},
        {"a,b;c", {"a,b;c"}}, // commas are not separators here
    };
    for (const auto& c : cases) {
        TWordContainer container(c.line);
        EXPECT_EQ(container.LineText(), c.line);
        // ASSERT here skips the index loop when the counts differ, so the loop never reads past
        // the expected tokens.
        ASSERT_EQ(container.Count(), static_cast<int>(c.tokens.size())) << c.line;
        for (int i = 0; i < container.Count(); ++i)
            EXPECT_EQ(container.Strings(i), c.tokens[static_cast<std::size_t>(i)]);
    }
}

TEST(WordReader, ReadsNumbersAcrossLineEndsAndKeepsLineTexts) {
    // The text mixes CR LF and LF line ends and holds a blank line, which makes five lines. The
    // title, with its comma and quotes, is taken whole by ReadLine.
    auto reader = TWordReader::FromText("  Title, with \"quotes\" \r\n1 2\n\n3.5\r\n4");
    EXPECT_EQ(reader.LineCount(), 5);
    // ReadLine keeps leading and trailing blanks and drops the CR of the line end.
    EXPECT_EQ(reader.ReadLine(), "  Title, with \"quotes\" ");
    // After ReadLine the next line is current: 2 is the count of "1 2", not of the title's three
    // tokens.
    EXPECT_EQ(reader.TokenCount(), 2);
    EXPECT_EQ(reader.ReadInteger(), 1);
    EXPECT_EQ(reader.ReadInteger(), 2);
    // ReadLine gives the current line and ends it; standing at the start of the blank line
    // with nothing taken, the next token request passes over it
    EXPECT_EQ(reader.ReadLine(), "1 2");
    EXPECT_EQ(reader.ReadFloat(), 3.5);
    EXPECT_EQ(reader.ReadFloat(), 4.0);
    EXPECT_FALSE(reader.AtEnd()); // the last line is current until a token is asked beyond it
    // A token asked beyond the last line throws the incomplete-file message, and only then do
    // AtEnd and a TokenCount of 0 follow.
    EXPECT_EQ(errorOf([&] { reader.ReadFloat(); }), kIncompleteFileMessage);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.TokenCount(), 0);
}

TEST(WordReader, AfterReadLineOnTheLastLineTheFileIsIncomplete) {
    auto reader = TWordReader::FromText("only line\r\n");
    EXPECT_EQ(reader.LineCount(), 1); // a final line end adds no empty line
    EXPECT_EQ(reader.ReadLine(), "only line");
    // ReadLine on the last line reaches the end at once, so any later request, for a token or a
    // line, is the incomplete-file error.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(errorOf([&] { reader.ReadInteger(); }), kIncompleteFileMessage);
    EXPECT_EQ(errorOf([&] { reader.ReadLine(); }), kIncompleteFileMessage);
}

TEST(WordReader, AnEmptyFileHasOneEmptyLine) {
    auto reader = TWordReader::FromText("");
    EXPECT_EQ(reader.LineCount(), 1);
    EXPECT_EQ(reader.ReadLine(), "");
    // A fresh reader is needed because the first one has already consumed the only line; a number
    // asked of the empty line finds no token.
    auto again = TWordReader::FromText("");
    EXPECT_EQ(errorOf([&] { again.ReadFloat(); }), kIncompleteFileMessage);
}

TEST(WordReader, AWordWhereARealBelongsNamesItsLineAndItem) {
    auto reader = TWordReader::FromText("title\n0.5 abc 7\n");
    reader.ReadLine();
    EXPECT_EQ(reader.ReadFloat(), 0.5);
    try {
        reader.ReadFloat();
        FAIL() << "abc was read as a number";
    } catch (const EInOutError& error) {
        EXPECT_STREQ(error.what(),
                     "Error on Line 2 Item 2\rA floating point number was expected but not found.");
        EXPECT_EQ(error.Line(), 2);
        EXPECT_EQ(error.Item(), 2);
    }
    // the failing token stays taken and the reader goes on after it
    EXPECT_EQ(reader.ReadInteger(), 7);
}

// Integers may be written in any real notation but must be whole and within 32 bits. Both 7.0 and
// 7E0 give 7, -2147483648 is the lowest accepted value, one beyond either end fails, and 1e400,
// nan and hexadecimal fail too.
TEST(WordReader, IntegersMayBeWrittenInAnyRealFormButMustBeWhole) {
    struct Case {
        const char* token;
        bool accepted;
        int value;
    };
    const Case cases[] = {
        {"7", true, 7},
        {"7.0", true, 7},
        {"7E0", true, 7},
        {"+3", true, 3},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"2.5", false, 0},
        {"1e400", false, 0},
        {"abc", false, 0},
        {"nan", false, 0},
        {"0x10", false, 0},
    };
    // A point separator is pinned so tokens such as 7.0 read the same whatever the machine's
    // setting.
    ScopedDecimalSeparator point('.');
    for (const auto& c : cases) {
        // The leading 1 makes the tested token item 2, which matches the fixed message.
        auto reader = TWordReader::FromText(std::string("1 ") + c.token);
        reader.ReadInteger();
        if (c.accepted) {
            EXPECT_EQ(reader.ReadInteger(), c.value) << c.token;
        } else {
            EXPECT_EQ(errorOf([&] { reader.ReadInteger(); }),
                      "Error on Line 1 Item 2\rAn integer was expected but not found.")
                << c.token;
        }
    }
}

// Reals always use a point, so with a comma as the user's separator 1,5 fails. DecimalSeparator
// still returns the comma after both the success and the failure.
TEST(WordReader, RealsUseThePointWhateverTheUsersSeparator) {
    ScopedDecimalSeparator userComma(',');
    auto reader = TWordReader::FromText("1.5 1,5 -2.5E-3");
    EXPECT_EQ(reader.ReadFloat(), 1.5);
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(errorOf([&] { reader.ReadFloat(); }),
              "Error on Line 1 Item 2\rA floating point number was expected but not found.");
    EXPECT_EQ(DecimalSeparator(), ','); // also after a failed conversion
    EXPECT_EQ(reader.ReadFloat(), -2.5E-3);
}

// Unlike reals, integers follow the separator in force: with a comma, 3,0 reads as 3 and 3.0 is
// rejected.
TEST(WordReader, IntegersUseTheSeparatorInForce) {
    ScopedDecimalSeparator userComma(',');
    auto reader = TWordReader::FromText("3,0 3.0");
    EXPECT_EQ(reader.ReadInteger(), 3);
    EXPECT_EQ(errorOf([&] { reader.ReadInteger(); }),
              "Error on Line 1 Item 2\rAn integer was expected but not found.");
}

TEST(WordReader, ATokenAskedOfABlankLineInsideTheDataNamesThatLine) {
    // Line 2 still has a token taken, so the next request moves to the blank line 3
    // and finds nothing there.
    auto reader = TWordReader::FromText("title\n1\n\n2\n");
    reader.ReadLine();
    EXPECT_EQ(reader.ReadInteger(), 1);
    try {
        reader.ReadInteger();
        FAIL() << "a value was found on a blank line";
    } catch (const EInOutError& error) {
        EXPECT_STREQ(error.what(),
                     "Error on Line 3 Item 1\rThis file is either invalid or incomplete.");
        EXPECT_EQ(error.Line(), 3);
    }
    // the reader stays usable: the next request passes the blank line
    EXPECT_EQ(reader.ReadInteger(), 2);
}

// The constructor throws when the path cannot be read. The message quotes a missing path with the
// system's reason, and a folder's path also appears in its message.
TEST(WordReader, AFileThatCannotBeOpenedIsAnInputOutputErrorNamingIt) {
    testing::TemporaryFolder folder;
    const std::string missing = folder.file("no such file.vrd");
    const std::string message = errorOf([&] { TWordReader reader(missing); });
    EXPECT_NE(message.find("\"" + missing + "\""), std::string::npos) << message;
    EXPECT_NE(message.find("No such file"), std::string::npos) << message;

    const std::string folderMessage = errorOf([&] { TWordReader reader(folder.path().string()); });
    EXPECT_NE(folderMessage.find(folder.path().string()), std::string::npos) << folderMessage;
}

// The constructor reads the whole file at once. Lines(1) is the second line, counted from 0 here,
// while messages count lines from 1.
TEST(WordReader, ReadsAFileWhole) {
    testing::TemporaryFolder folder;
    testing::writeText(folder.path() / "plot.vrp", "a b\r\n1 2 3\r\n");
    TWordReader reader(folder.file("plot.vrp"));
    EXPECT_EQ(reader.LineCount(), 2);
    EXPECT_EQ(reader.Lines(1).Count(), 3);
    EXPECT_EQ(reader.ReadLine(), "a b");
    EXPECT_EQ(reader.ReadInteger() + reader.ReadInteger() + reader.ReadInteger(), 6);
}

} // namespace
} // namespace vorlan::model
