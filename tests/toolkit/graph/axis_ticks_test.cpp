/*
 * Checks the tick layout of a graph axis: how many major ticks fit a pixel length, the 1-2-5 major
 * step chosen for a range and a count, the minor step at a fifth of it, and the whole minor-tick
 * indices that cover the range.
 */
#include "AxisTicks.h"

#include <gtest/gtest.h>

using namespace vorlan::toolkit;

// One major tick per 84 pixels at font 14, so 728 gives 8 with the rest dropped; the length's sign
// is ignored, and a length under 84 or a zero font gives none.
TEST(AxisTicks, MajorTickCountIsOnePerSixFontUnits) {
    EXPECT_EQ(majorTickCount(728, 14), 8); // 728 div 84
    EXPECT_EQ(majorTickCount(-728, 14), 8);
    EXPECT_EQ(majorTickCount(83, 14), 0);
    EXPECT_EQ(majorTickCount(500, 0), 0);
}

TEST(AxisTicks, StepsAreOneTwoFiveOrTenTimesAPowerOfTen) {
    const struct {
        long double min, max;
        int count;
        long double major;
        long long first, last;
    } cases[] = {
        // raw 11.25: g 10, h 1 -> 10; minor 2: indices 0..45
        {0, 90, 8, 10, 0, 45},
        // raw 10: g 10, h 1 -> 10; minor 2: 0..30
        {0, 60, 6, 10, 0, 30},
        // raw 0.3375: g 0.1, h 3 -> 0.2; minor 0.04: 2.7 / 0.04 = 67.5 -> 67
        {0, 2.7L, 8, 0.2L, 0, 67},
        // raw 212.5: g 100, h 2 -> 200; minor 40: 0..42 (1700 / 40 = 42.5)
        {0, 1700, 8, 200, 0, 42},
        // raw 0.0667: g 0.01, h 6 -> 0.05; minor 0.01: 0..40
        {0, 0.4L, 6, 0.05L, 0, 40},
        // raw 0.00333: g 0.001, h 3 -> 0.002; minor 0.0004: -25..25
        {-0.01L, 0.01L, 6, 0.002L, -25, 25},
        // raw 90: g 10, h 9 -> 100; minor 20: 0..4
        {0, 90, 1, 100, 0, 4},
        // raw 13.3: g 10, h 1 -> 10; minor 2: -20 / 2 = -10 up to 40 / 2 = 20
        {-20, 40, 6, 10, -10, 20},
    };
    // Each row traces raw = span / count, g the power of ten at or below it and h its leading
    // digit, giving 1, 2, 5 or 10 times g; indices run from min / minor to max / minor, and a
    // fractional end such as 67.5 gives 67.
    for (const auto& c : cases) {
        const AxisRange range{c.min, c.max};
        EXPECT_NEAR(static_cast<double>(majorTickStep(range, c.count)),
                    static_cast<double>(c.major), 1e-12 * static_cast<double>(c.major))
            << static_cast<double>(c.max);
        const AxisTicks ticks = computeAxisTicks(range, c.count);
        EXPECT_NEAR(static_cast<double>(ticks.minorStep), static_cast<double>(c.major) / 5,
                    1e-12 * static_cast<double>(c.major));
        EXPECT_EQ(ticks.firstIndex, c.first) << static_cast<double>(c.max);
        EXPECT_EQ(ticks.lastIndex, c.last) << static_cast<double>(c.max);
        EXPECT_TRUE(ticks.drawn());
    }
}

// A zero count or a zero span leaves nothing drawn; since minor is major / 5, index -10 lands on a
// major tick and 7 does not.
TEST(AxisTicks, NoTicksWithoutRoomOrSpan) {
    EXPECT_FALSE(computeAxisTicks({0, 90}, 0).drawn());
    EXPECT_FALSE(computeAxisTicks({5, 5}, 4).drawn());
    EXPECT_TRUE(AxisTicks::isMajor(-10));
    EXPECT_FALSE(AxisTicks::isMajor(7));
}

TEST(AxisTicks, NextLargerStepFollowsOneTwoFive) {
    const struct {
        long double step, next;
    } cases[] = {{1, 2}, {2, 5}, {5, 10}, {0.2L, 0.5L}, {2000, 5000}, {5000, 10000}, {0.05L, 0.1L}};
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(nextLargerMajorStep(c.step)), static_cast<double>(c.next),
                    1e-12 * static_cast<double>(c.next));
    // A given major step of 5000 gives a minor step of 1000, so 22000 ends at index 22.
    const AxisTicks ticks = axisTicksForMajorStep({0, 22000}, 5000);
    EXPECT_EQ(ticks.lastIndex, 22); // minor 1000
}
