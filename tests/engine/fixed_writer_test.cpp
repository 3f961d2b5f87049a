#include "FixedWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

namespace vorlan::engine {
namespace {

struct IntegerCase {
    long long value;
    int width;
    int minDigits;
    const char* expected;
};

TEST(FixedWriterInteger, FieldsOfIwAndIwm) {
    const IntegerCase cases[] = {
        {5, 5, 0, "    5"},
        {0, 5, 0, "    0"},
        {-42, 5, 0, "  -42"},
        {12345, 5, 0, "12345"},
        {123456, 5, 0, "*****"}, // one digit too many
        {-1234, 4, 0, "****"},   // the sign needs a position too
        {7, 2, 2, "07"},         // I2.2: hours and minutes of the date block
        {2012, 4, 0, "2012"},
        {-5, 5, 3, " -005"},
        {std::numeric_limits<long long>::min(), 3, 0, "***"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatInteger(c.value, c.width, c.minDigits), c.expected)
            << c.value << " I" << c.width << "." << c.minDigits;
}

struct RealCase {
    double value;
    int width;
    int decimals;
    const char* expected;
};

TEST(FixedWriterFixed, RoundsAtTheLastDecimal) {
    const RealCase cases[] = {
        {3.0, 10, 1, "       3.0"},
        {3.04, 10, 1, "       3.0"},
        {3.06, 10, 1, "       3.1"},
        {0.25, 4, 1, " 0.3"}, // exact halfway value rounds away from zero
        {-0.25, 5, 1, " -0.3"},
        {2.5, 5, 0, "   3."},    // F5.0 keeps its point
        {0.7f, 6, 3, " 0.700"},  // single-precision 0.7 is 0.69999999
        {2.675, 6, 2, "  2.67"}, // 2.675 is stored below the halfway point
        {9.96, 5, 1, " 10.0"},   // rounding carries into a new digit
        {-12.345, 9, 3, "  -12.345"},
        {0.0, 6, 3, " 0.000"},
        {-0.0, 6, 3, " 0.000"},
        {-0.04, 5, 1, "  0.0"}, // rounds to zero: no sign
        {0.5, 4, 3, ".500"},    // no room for the leading zero
        {-0.5, 5, 3, "-.500"},
        {99999.5, 7, 1, "99999.5"},
        {999999.96, 8, 1, "********"}, // rounds to 1000000.0: nine positions
        {1e30, 10, 1, "**********"},
        {-123.4, 5, 1, "*****"},
        {1000.0, 9, 3, " 1000.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.width, c.decimals), c.expected)
            << c.value << " F" << c.width << "." << c.decimals;
}

TEST(FixedWriterExponent, LeadingZeroFractionAndTwoExponentDigits) {
    const RealCase cases[] = {
        {12345.0, 10, 3, " 0.123E+05"},
        {12355.0, 10, 3, " 0.124E+05"}, // 0.12355 -> 0.124 (halfway, away from zero)
        {0.5, 10, 3, " 0.500E+00"},
        {1.0, 10, 3, " 0.100E+01"},
        {0.0, 10, 3, " 0.000E+00"},
        {-0.000123456, 10, 3, "-0.123E-03"},
        {9999.6, 10, 3, " 0.100E+05"}, // rounding carries into the exponent
        {1e10, 10, 3, " 0.100E+11"},   // "no limit"
        {3.4e38, 17, 4, "       0.3400E+39"},
        {1.0e-30, 16, 4, "      0.1000E-29"},
        {12345.0, 9, 3, "0.123E+05"}, // E9.3 fills its field exactly
        {-12345.0, 9, 3, "-.123E+05"},
        {-12345.0, 8, 3, "********"},
        {1e120, 10, 3, " 0.100+121"},
        {1e-200, 10, 3, " 0.100-199"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatExponent(c.value, c.width, c.decimals), c.expected)
            << c.value << " E" << c.width << "." << c.decimals;
}

TEST(FixedWriter, NonFiniteValuesNeverReachTheText) {
    const double bad[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (double v : bad) {
        EXPECT_EQ(formatFixed(v, 8, 2), "********");
        EXPECT_EQ(formatExponent(v, 10, 3), "**********");
    }
}

TEST(FixedWriter, BuildsLinesWithCrLf) {
    std::ostringstream out;
    FixedWriter w(out);
    w.spaces(5).text("TOTAL LOAD =").fixed(250.0, 10, 1).text(" TONS").endLine();
    w.emptyLines(2);
    w.alpha("EN", 4).alpha("ABCDEF", 3).text("|").endLine();
    w.integer(3, 2, 2).text(":").integer(0, 2, 2).endLine();
    w.line("end");
    EXPECT_EQ(out.str(), "     TOTAL LOAD =     250.0 TONS\r\n"
                         "\r\n\r\n"
                         "  ENABC|\r\n"
                         "03:00\r\n"
                         "end\r\n");
}

// A value of either sign with up to six significant digits, between 10^-powers and
// 10^powers, from a small congruential generator.
double scatteredValue(unsigned& state, unsigned mantissaRange, int powers) {
    state = state * 1103515245u + 12345u;
    const double mantissa = static_cast<double>(state % mantissaRange) / 1000.0;
    const int power = static_cast<int>((state >> 20) % static_cast<unsigned>(2 * powers)) - powers;
    return (state & 1u ? -1.0 : 1.0) * mantissa * std::pow(10.0, power);
}

// The writer formats E fields on a path of its own that allocates nothing; it must give the
// very text of formatExponent for every value, width and number of decimals, the halfway
// values, the leading zero dropped to fit and the fields too narrow for the number included.
TEST(FixedWriterExponent, StreamedFieldsEqualTheFormattedText) {
    std::vector<double> values = {0.0,     -0.0,    1.0,     -1.0,        0.25, -0.125, 12345.678,
                                  1e-5,    -2.5e-7, 9.9995,  99995.0,     1e10, -1e10,  1.5e99,
                                  9.99e99, 1e100,   3.14159, -0.00064516, 0.1,  123.45, 0.99995};
    unsigned state = 12345;
    for (int i = 0; i < 2000; ++i)
        values.push_back(scatteredValue(state, 1000000u, 15));
    for (double value : values) {
        for (int width : {6, 8, 10, 11, 17}) {
            for (int decimals : {1, 3, 4, 6}) {
                std::ostringstream out;
                FixedWriter(out).exponent(value, width, decimals);
                ASSERT_EQ(out.str(), formatExponent(value, width, decimals))
                    << value << " E" << width << "." << decimals;
            }
        }
    }
}

// A writer on a TextStream formats its fields into the stream's one buffer on a path of its
// own. It must give the very text of the field functions for every value, width and number
// of decimals, halfway values, values rounding to zero, fields too narrow and values that
// are not numbers included; a discarding TextStream keeps nothing.
TEST(FixedWriterTextStream, BufferedFieldsEqualTheFormattedText) {
    std::vector<double> values = {0.0,   -0.0,  0.25,    -0.25, 0.5,           -0.5, 2.5,     2.675,
                                  9.96,  -0.04, 99999.5, 1e30,  -123.4,        0.7f, 1e-9,    4.45,
                                  -4.45, 0.125, 1e15,    -1e16, 123456789.125, NAN,  INFINITY};
    unsigned state = 987;
    for (int i = 0; i < 3000; ++i) {
        values.push_back(scatteredValue(state, 2000000u, 8));
        // values that end in a 5 at the digit after the last one printed
        values.push_back(static_cast<double>(state % 100000u) / 1000.0 + 0.0005);
    }
    const std::pair<int, int> fields[] = {{4, 1}, {5, 0},  {6, 3},  {8, 1},  {8, 2}, {9, 2},
                                          {9, 3}, {10, 1}, {12, 4}, {17, 6}, {3, 2}};
    TextStream kept;
    TextStream dropped(TextBuffer::Mode::Discard);
    std::string expected;
    for (double value : values) {
        for (const auto& [width, decimals] : fields) {
            for (TextStream* stream : {&kept, &dropped}) {
                FixedWriter w(*stream);
                w.fixed(value, width, decimals).spaces(1);
                if (decimals > 0) w.exponent(value, width + 4, decimals);
                w.integer(static_cast<long long>(std::isfinite(value) ? value : 0), width, decimals)
                    .endLine();
            }
            expected += formatFixed(value, width, decimals) + " ";
            if (decimals > 0) expected += formatExponent(value, width + 4, decimals);
            expected += formatInteger(static_cast<long long>(std::isfinite(value) ? value : 0),
                                      width, decimals) +
                        "\r\n";
        }
    }
    // text written through the stream's own operators keeps its place among the fields
    kept << "end";
    dropped << "end";
    expected += "end";
    EXPECT_EQ(kept.text(), expected);
    EXPECT_EQ(dropped.text(), "");
    kept.clear();
    FixedWriter(kept).text("again ").fixed(1.25, 5, 1);
    EXPECT_EQ(kept.takeText(), "again   1.3");
    EXPECT_EQ(kept.text(), "");
}

} // namespace
} // namespace vorlan::engine
