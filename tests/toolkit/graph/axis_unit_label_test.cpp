/*
 * Checks how a unit template becomes a label: system 1 gives English units, 2 gives SI, 3 leaves
 * the template as written, and an empty template stays empty in all three.
 */
#include "AxisUnitLabel.h"

#include <gtest/gtest.h>

using vorlan::toolkit::axisCaption;
using vorlan::toolkit::unitLabel;

TEST(AxisUnitLabel, TemplatesReadInEachUnitSystem) {
    const struct {
        const char* unitTemplate;
        const char* english;
        const char* si;
    } cases[] = {
        {"F2", "tons", "kN"},
        {"L2", "ft", "m"},
        {"L", "in", "m"},
        {"F/L2^2", "lbs/ft^2", "kN/m^2"},
        {"F1/L1", "kips/in", "kN/mm"},
        {"F2/L2", "tons/ft", "kN/m"},
        {"F/L^3", "lbs/in^3", "kN/m^3"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unitLabel(c.unitTemplate, 1), c.english) << c.unitTemplate;
        EXPECT_EQ(unitLabel(c.unitTemplate, 2), c.si) << c.unitTemplate;
        EXPECT_EQ(unitLabel(c.unitTemplate, 3), c.unitTemplate) << c.unitTemplate;
    }
}

// The rewrite stops after the first token kind found, so the later bare F or L is kept literally.
TEST(AxisUnitLabel, OnlyTheFirstTokenKindPresentIsReplaced) {
    // "F2" is present, so a lone "F" stays as written.
    EXPECT_EQ(unitLabel("F2*F", 1), "tons*F");
    EXPECT_EQ(unitLabel("L2-L", 2), "m-L");
}

TEST(AxisUnitLabel, CaptionGetsTheLabelInParentheses) {
    // The label is added after one space, so a caption ending in a space gives two; an empty
    // template adds no parentheses.
    EXPECT_EQ(axisCaption("Depth ", "L2", 1), "Depth  (ft)");
    EXPECT_EQ(axisCaption("Axial Load ", "F2", 2), "Axial Load  (kN)");
    EXPECT_EQ(axisCaption("Settlement", "", 2), "Settlement");
}
