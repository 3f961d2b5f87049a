/*
 * Pins two number formatters to exact strings: tick labels kept to four significant digits, and
 * the shortest general form used for curve names and plain numbers.
 */
#include "GeneralNumberFormat.h"

#include <gtest/gtest.h>

using vorlan::toolkit::formatShortestGeneral;
using vorlan::toolkit::formatTickLabel;

TEST(GeneralNumberFormat, TickLabelsHaveFourSignificantDigits) {
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {10, "10"},
        {0.1L, "0.1"},
        {-0.5L, "-0.5"},
        {1600, "1600"},
        {2.7L, "2.7"},
        {0.002L, "0.002"},
        {1234.6L, "1235"},
        {0.30000000000000004L, "0.3"},
        {12000, "1.2E04"},
        {10000, "1E04"},
        {0.000001L, "1E-06"},
        {0.00001L, "0.00001"},
        {-25000, "-2.5E04"},
    };
    // Large values switch to a mantissa with a signed two-digit exponent (12000 gives "1.2E04"),
    // 0.000001 gives "1E-06" while 0.00001 stays plain, and each failing value is streamed as a
    // double to name its case.
    for (const auto& c : cases)
        EXPECT_EQ(formatTickLabel(c.value), c.text) << static_cast<double>(c.value);
}

TEST(GeneralNumberFormat, ShortestFormatForNamesAndNumbers) {
    EXPECT_EQ(formatShortestGeneral(1), "1");
    EXPECT_EQ(formatShortestGeneral(3.5L), "3.5");
    EXPECT_EQ(formatShortestGeneral(1.052L), "1.052");
    EXPECT_EQ(formatShortestGeneral(21), "21");
}
