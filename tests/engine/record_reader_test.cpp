#include "InputError.h"
#include "RecordReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vorlan::engine {
namespace {

// Runs `read` on a reader of `text` and returns the InputError it raised.
template <typename Read> InputError errorOf(const std::string& text, Read read) {
    std::istringstream in(text);
    RecordReader reader(in, "job.vrd");
    try {
        read(reader);
    } catch (const InputError& e) {
        return e;
    }
    ADD_FAILURE() << "no error for: " << text;
    return InputError("", 0, "", "");
}

TEST(RecordReader, RecordTakesValuesAcrossLinesAndSkipsTheRestOfItsLastLine) {
    // record 1 runs over two lines (and a blank one); its last line holds a value it does
    // not need, which the next record must not see
    std::istringstream in("1 2\r\n\r\n3 99 98\r\n4,5 ,, 6\n7");
    RecordReader reader(in, "job.vrd");
    reader.beginRecord();
    EXPECT_EQ(reader.readInteger("a"), 1);
    EXPECT_EQ(reader.readInteger("b"), 2);
    EXPECT_EQ(reader.readInteger("c"), 3);
    EXPECT_EQ(reader.lineNumber(), 3);
    reader.beginRecord();
    EXPECT_FLOAT_EQ(reader.readReal("d"), 4.0f); // commas separate like blanks
    EXPECT_FLOAT_EQ(reader.readReal("e"), 5.0f);
    EXPECT_FLOAT_EQ(reader.readReal("f"), 6.0f);
    reader.beginRecord();
    EXPECT_EQ(reader.readInteger("g"), 7); // a last line without an end
    EXPECT_EQ(reader.lineNumber(), 5);
}

TEST(RecordReader, RealForms) {
    std::istringstream in("12 -1.5 .5 5. 1E-6 1.2D3 +2.5e+2 0.0 1e-400\n");
    RecordReader reader(in, "job.vrd");
    const float expected[] = {12.0f, -1.5f, 0.5f, 5.0f, 1e-6f, 1200.0f, 250.0f, 0.0f, 0.0f};
    for (float e : expected)
        EXPECT_FLOAT_EQ(reader.readReal("x"), e);
}

// Values written with hundreds of digits: the reader goes by the magnitude of the whole
// text, not by the sign of its exponent.
TEST(RecordReader, LongMantissasReadByTheirMagnitude) {
    const std::string zeros(400, '0');
    // 1 and 400 zeros is 10^400; times 10^-400 it is 1, times 10^-395 it is 10^5
    std::istringstream in("1" + zeros + "E-400 1" + zeros + "D-395 0." + zeros + "1E-1 " + "-0." +
                          zeros + "25E+402\n");
    RecordReader reader(in, "job.vrd");
    EXPECT_FLOAT_EQ(reader.readReal("x"), 1.0f);
    EXPECT_FLOAT_EQ(reader.readReal("x"), 1e5f);
    EXPECT_EQ(reader.readReal("x"), 0.0f);         // 10^-402: below the smallest double, zero
    EXPECT_FLOAT_EQ(reader.readReal("x"), -25.0f); // 0.25 * 10^-400 * 10^402
}

TEST(RecordReader, TitleIsTheWholeLineCutOrPaddedTo72) {
    const std::string longTitle = "Pier 4, north/abutment \"B\" " + std::string(60, 'x');
    std::istringstream in(longTitle + "\r\nShort, title / 2\n1\n");
    RecordReader reader(in, "job.vrd");
    EXPECT_EQ(reader.readText("title", 72), longTitle.substr(0, 72));
    EXPECT_EQ(reader.readText("title", 72), "Short, title / 2" + std::string(56, ' '));
    reader.beginRecord();
    EXPECT_EQ(reader.readInteger("units"), 1);
}

TEST(RecordReader, FaultsNameFileLineItemAndWhatWasFound) {
    struct Case {
        std::string text;
        bool integer;
        int line;
        std::string problem;
    };
    const Case cases[] = {
        {"3.0\n", true, 1, "an integer without a decimal point is expected, found \"3.0\""},
        {"3E0\n", true, 1, "an integer without a decimal point is expected, found \"3E0\""},
        {"\n\nabc\n", true, 3, "an integer is expected, found \"abc\""},
        {"99999999999\n", true, 1, "the integer \"99999999999\" is out of range"},
        {"12.5.1\n", false, 1, "a number is expected, found \"12.5.1\""},
        {"nan\n", false, 1, "a number is expected, found \"nan\""},
        {"0x10\n", false, 1, "a number is expected, found \"0x10\""},
        {"1E\n", false, 1, "a number is expected, found \"1E\""},
        {"1E39\n", false, 1, "the number \"1E39\" is out of range"},
        // 10^399 and 10^40: a negative exponent does not make a long mantissa small
        {"1" + std::string(400, '0') + "E-1\n", false, 1,
         "the number \"1" + std::string(39, '0') + "...\" is out of range"},
        {"1" + std::string(400, '0') + "E-360\n", false, 1,
         "the number \"1" + std::string(39, '0') + "...\" is out of range"},
        {"-" + std::string(400, '9') + ".5E-2\n", false, 1,
         "the number \"-" + std::string(39, '9') + "...\" is out of range"},
        {"\xff\x01\n", false, 1, "a number is expected, found \"??\""},
        {"", false, 1, "the file is empty"},
        {"1\n2\n", false, 3, "the file ends before this item"},
    };
    for (const auto& c : cases) {
        const InputError e = errorOf(c.text, [&](RecordReader& r) {
            r.beginRecord();
            if (c.text == "1\n2\n")
                r.readReal("first"), r.beginRecord(), r.readReal("second"), r.beginRecord();
            if (c.integer)
                r.readInteger("number of layers");
            else
                r.readReal("number of layers");
        });
        EXPECT_EQ(e.fileName(), "job.vrd");
        EXPECT_EQ(e.line(), c.line) << c.text;
        EXPECT_EQ(e.item(), "number of layers");
        EXPECT_EQ(e.problem(), c.problem) << c.text;
    }
    const InputError e = errorOf("x\n", [](RecordReader& r) { r.readReal("WTD"); });
    EXPECT_STREQ(e.what(), "Error in input data file job.vrd, line 1, item \"WTD\": a number is "
                           "expected, found \"x\"");
}

} // namespace
} // namespace vorlan::engine
