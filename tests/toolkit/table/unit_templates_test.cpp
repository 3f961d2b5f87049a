/*
 * Table-driven checks of UnitFactor, the multiplier from one numbered unit system to another for a
 * unit template, and of UnitLabel, the label text of a template in a system.
 */
#include "UnitTemplates.h"

#include <gtest/gtest.h>

using namespace vorlan::toolkit;

namespace {

TEST(UnitTemplates, FactorsBetweenEnglishAndSI) {
    // Expected factors are built from these three SI conversions, so each case shows which lengths
    // and forces the template combines.
    const double ftPerM = 3.280839895;
    const double lbsPerKN = 224.8089237;
    const double inPerM = 39.37007874;
    // The last three cases expect a factor of 1: an empty template, the same system on both sides,
    // and a conversion into system 3.
    const struct {
        int from;
        int to;
        const char* unitTemplate;
        double factor;
    } cases[] = {
        {1, 2, "L2", 1 / ftPerM},                                // ft to m: 0.3048
        {2, 1, "L2", ftPerM},                                    // m to ft
        {1, 2, "F/L2^2", ftPerM * ftPerM / lbsPerKN},            // psf to kPa: 0.04788
        {2, 1, "F/L2^3", lbsPerKN / (ftPerM * ftPerM * ftPerM)}, // kN/m3 to pcf: 6.366
        {2, 1, "F/L^2", lbsPerKN / (inPerM * inPerM)},           // kPa to psi: 0.14504
        {1, 2, "L", 1 / inPerM},                                 // in to m
        {2, 1, "F2", 0.1124044745},                              // kN to tons
        {2, 1, "F1*L1", 0.2248089237 * 0.03937007874},           // kN-mm to kip-in
        {1, 2, "", 1.0},
        {1, 1, "L2", 1.0},
        {1, 3, "L2", 1.0},
    };
    // The tolerance is relative, 1e-12 of the expected factor, and the message names the failing
    // template and direction.
    for (const auto& c : cases)
        EXPECT_NEAR(UnitFactor(c.from, c.to, c.unitTemplate), c.factor, 1e-12 * c.factor)
            << c.unitTemplate << " " << c.from << "->" << c.to;
}

// Besides English and SI labels, one case expects "F/L^2" for "F/L2^2" in system 3, and the empty
// template expects an empty label.
TEST(UnitTemplates, Labels) {
    const struct {
        const char* unitTemplate;
        int system;
        const char* label;
    } cases[] = {
        {"F/L2^3", 1, "lbs/ft^3"},
        {"F/L2^3", 2, "kN/m^3"},
        {"F/L^2", 1, "lbs/in^2"},
        {"L2", 2, "m"},
        {"F/L2^2", 3, "F/L^2"},
        {"F4", 1, "lb-sec2/in"},
        {"F2*L1", 2, "kN*mm"},
        {"L3", 1, "rad"},
        {"", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnitLabel(c.unitTemplate, c.system), c.label) << c.unitTemplate;
}

} // namespace
