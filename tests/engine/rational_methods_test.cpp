// The 2018 rational methods for sand and clay (method set 2), checked by hand against the
// worked Pier 2 of the FHWA manual (GEC 10, Appendix A) and the edges of each formula.
// pa = 2116.2 psf and pi = 3.142 throughout, as the engine uses them.
#include "RationalMethods.h"
#include "Report.h"
#include "ReturnCodes.h"
#include "engine_test_support.h"
#include "methods_test_support.h"

#include <vorlan/Engine.h>
#include <vorlan/Exports.h>
#include <vorlan/Problem.h>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace vorlan::engine {
namespace {

using testing::addLayer;
using testing::CapturedMessages;
using testing::dryProblem;
using testing::fileText;
using testing::MemoryRun;
using testing::setBoth;
using testing::stepDownTo;

// ---------------------------------------------------------------- the step functions

TEST(RationalSand, StepOfPier2Layer2MatchesTheManual) {
    // sigma'v,mid = 2817 psf, N60 = 75, phi' = 44 deg:
    // sigma'p = 0.47 x 2116.2 x 75^0.6 = 994.614 x 13.3363 = 13,264.5 psf
    // OCR = 13,264.5 / 2817 = 4.7087
    // K0 = (1 - sin 44) x 4.7087^(sin 44) = 0.30534 x 4.7087^0.69466 = 0.8958
    // Kp = tan^2(67) = 5.55 does not limit; beta = 0.8958 x tan 44 = 0.8651
    // f = 0.8651 x 2817 = 2,437 psf (the manual's Table A-5, layer 2: 2,437)
    const RationalSandSide r = rationalSandSide(2817.0f, 75.0f, 44.0f);
    EXPECT_NEAR(r.preconsolidation, 13264.5f, 1.0f);
    EXPECT_NEAR(r.ocr, 4.7087f, 0.0005f);
    EXPECT_FLOAT_EQ(r.phi, 44.0f);
    EXPECT_FALSE(r.phiFromBlows);
    EXPECT_NEAR(r.k0, 0.8958f, 0.0001f);
    EXPECT_FALSE(r.passiveLimited);
    EXPECT_NEAR(r.beta, 0.8651f, 0.0001f);
    EXPECT_NEAR(r.f, 2437.0f, 0.5f);
}

TEST(RationalSand, FrictionAngleFromTheCorrectedBlowCountWhenNoneIsEntered) {
    // (N1)60 = 75 x min(sqrt(2116.2 / 2817), 2) = 75 x 0.86672 = 65.005
    // phi' = 27.5 + 9.2 log10 65.005 = 27.5 + 9.2 x 1.81295 = 44.179 deg
    const RationalSandSide deep = rationalSandSide(2817.0f, 75.0f, 0.0f);
    EXPECT_TRUE(deep.phiFromBlows);
    EXPECT_NEAR(deep.phi, 44.179f, 0.001f);
    // shallow: sqrt(2116.2 / 250) = 2.909 is held to 2, (N1)60 = 10 x 2 = 20,
    // phi' = 27.5 + 9.2 log10 20 = 27.5 + 9.2 x 1.30103 = 39.469 deg
    EXPECT_NEAR(rationalSandSide(250.0f, 10.0f, 0.0f).phi, 39.469f, 0.001f);
    // an angle counts as entered from 1e-5 degrees up
    EXPECT_FLOAT_EQ(rationalSandSide(2817.0f, 75.0f, 1e-5f).phi, 1e-5f);
    EXPECT_TRUE(rationalSandSide(2817.0f, 75.0f, 0.9e-5f).phiFromBlows);
    // a tiny blow count would give a negative angle: (N1)60 = 0.0005 x 2 = 0.001,
    // 27.5 + 9.2 x (-3) = -0.1, held to 0 (and so f = 0: tan 0)
    const RationalSandSide tiny = rationalSandSide(250.0f, 0.0005f, 0.0f);
    EXPECT_FLOAT_EQ(tiny.phi, 0.0f);
    EXPECT_FLOAT_EQ(tiny.f, 0.0f);
}

TEST(RationalSand, PassivePressureLimitsK0) {
    // phi' = 5 deg, N60 = 100, sigma'v,mid = 100 psf:
    // sigma'p = 994.614 x 100^0.6 = 994.614 x 15.849 = 15,763.6 psf, OCR = 157.64
    // K0 = (1 - 0.087156) x 157.64^0.087156 = 0.91284 x 1.5543 = 1.4188
    // Kp = tan^2(47.5) = 1.19095 < K0, so K0 = 1.19095; beta = 1.19095 x tan 5 = 0.10419
    const RationalSandSide r = rationalSandSide(100.0f, 100.0f, 5.0f);
    EXPECT_NEAR(r.ocr, 157.64f, 0.01f);
    EXPECT_TRUE(r.passiveLimited);
    EXPECT_NEAR(r.k0, 1.19095f, 0.0001f);
    EXPECT_NEAR(r.beta, 0.10419f, 0.00005f);
    EXPECT_NEAR(r.f, 10.419f, 0.005f);
}

TEST(RationalSand, NormallyConsolidatedAndEmptyCases) {
    // loose sand deep down: sigma'p = 994.614 x 2^0.6 = 1507.6 < 5000, so OCR = 1 and
    // K0 = 1 - sin 30 = 0.5; f = 0.5 x tan 30 x 5000 = 1443.4 psf
    const RationalSandSide loose = rationalSandSide(5000.0f, 2.0f, 30.0f);
    EXPECT_FLOAT_EQ(loose.ocr, 1.0f);
    EXPECT_NEAR(loose.k0, 0.5f, 1e-4f);
    EXPECT_NEAR(loose.f, 1443.4f, 0.2f);
    // neither N nor an angle: f = 0
    EXPECT_FLOAT_EQ(rationalSandSide(2817.0f, 0.0f, 0.0f).f, 0.0f);
    // no effective stress at mid-step: f = 0, and no division by it
    const RationalSandSide none = rationalSandSide(0.0f, 30.0f, 0.0f);
    EXPECT_FLOAT_EQ(none.f, 0.0f);
    EXPECT_TRUE(std::isfinite(none.ocr) && std::isfinite(none.phi));
    EXPECT_FLOAT_EQ(rationalSandSide(-5.0f, 30.0f, 35.0f).f, 0.0f);
    // an angle without N: sigma'p = 0, OCR = 1, K0 = 1 - sin 35 = 0.42642,
    // f = 0.42642 x tan 35 x 1000 = 298.58 psf
    EXPECT_NEAR(rationalSandSide(1000.0f, 0.0f, 35.0f).f, 298.58f, 0.05f);
}

TEST(RationalClay, AlphaFallsWithStrengthUpToOne) {
    // su = 2057 psf: alpha = 0.30 + 0.17 x 2116.2 / 2057 = 0.30 + 0.17489 = 0.47489;
    // f = 0.47489 x 2057 = 976.85 psf (the manual: 976, with pa = 2,114)
    EXPECT_NEAR(rationalClayAlpha(2057.0f), 0.47489f, 0.00001f);
    EXPECT_NEAR(rationalClayAlpha(2057.0f) * 2057.0f, 976.85f, 0.02f);
    // su = 2523 psf (Pier 2, layer 6): 0.30 + 0.17 x 0.83876 = 0.44259
    EXPECT_NEAR(rationalClayAlpha(2523.0f), 0.44259f, 0.00001f);
    // soft clay: su = 500 gives 0.30 + 0.17 x 4.2324 = 1.0195, held to 1.0
    EXPECT_FLOAT_EQ(rationalClayAlpha(500.0f), 1.0f);
    EXPECT_FLOAT_EQ(rationalClayAlpha(0.0f), 1.0f);
}

TEST(RationalSand, BaseIsSixTenthsOfN60UpToThirtyTsf) {
    EXPECT_FLOAT_EQ(rationalSandUnitBase(41.0f), 24.6f); // 0.6 x 41
    EXPECT_FLOAT_EQ(rationalSandUnitBase(50.0f), 30.0f); // 0.6 x 50 = 30, the limit
    EXPECT_FLOAT_EQ(rationalSandUnitBase(75.0f), 30.0f); // 45 is held to 30
    EXPECT_FLOAT_EQ(rationalSandUnitBase(0.0f), 0.0f);
}

// ---------------------------------------------------------------- through the step

// One sand layer 0 to 40 ft under an 8 ft shaft, dry, 125 pcf, coefficient computed.
struct SandLayer {
    ProblemValues problem = dryProblem();
    Profile profile;
    int layer = 0;
    CapturedMessages captured;

    explicit SandLayer(int methodSet, float blows = 41.0f, float phi = 39.0f) {
        problem.methodSet = methodSet;
        problem.sandTipOption = 1;
        problem.DSTART = problem.DIALIM = 8.0f;
        layer = addLayer(profile, SoilType::Sand, 40.0f);
        setBoth(profile.GAMMA, layer, 125.0f);
        setBoth(profile.BLOWS, layer, blows);
        setBoth(profile.PHI, layer, phi);
        profile.KOPT[layer] = 2;
        setDefaultSideCoefficients(problem, profile, captured.messages);
    }
    StepResult stepTo(float z) {
        PassState pass = startPass(problem, problem.DSTART);
        return stepDownTo(problem, profile, layer, z, pass, captured.messages);
    }
};

TEST(RationalStep, SandSideAndBaseAtTwentyFeet) {
    // z = 20 ft: sigma'v,mid = 19.5 x 125 = 2437.5 psf, N60 = 41, phi' = 39
    // sigma'p = 994.614 x 41^0.6 = 994.614 x 9.2826 = 9232.6 psf, OCR = 3.7877
    // K0 = (1 - 0.62932) x 3.7877^0.62932 = 0.37068 x 2.3120 = 0.85701 (Kp = 4.395)
    // beta = 0.85701 x tan 39 = 0.69399; f = 0.69399 x 2437.5 / 2000 = 0.84580 tsf
    SandLayer sand(2);
    EXPECT_TRUE(sand.profile.coefficientComputed[sand.layer]);
    EXPECT_FLOAT_EQ(sand.profile.sideCoefficient.bottom[sand.layer], 0.0f); // shown as 0
    const StepResult r = sand.stepTo(20.0f);
    EXPECT_NEAR(r.f, 0.84580f, 0.0002f);
    EXPECT_NEAR(r.sideResistance, 0.84580f * 3.142f * 8.0f, 0.005f);
    // base: 0.6 x 41 = 24.6 tsf on 3.142 x 64 / 4 = 50.272 sq ft, no reductions for the
    // 8 ft base nor for 20 ft < 10 B: 1236.69 tons
    EXPECT_NEAR(r.baseResistance, 1236.69f, 0.01f);
}

TEST(RationalStep, SetOneKeepsItsMethodsOnTheSameLayer) {
    // the 1999 beta at 20 ft: 1.5 - 0.135 sqrt 20 = 0.89626; f = 0.89626 x 2437.5 / 2000 =
    // 1.09232 tsf. Base by the angle 39: 4.8 x 3 + 16 = 30.4 tsf, x 50 / 96 (B = 8 ft) and
    // x 20 / 80 (z < 10 B): 30.4 x 0.52083 x 0.25 x 50.272 = 198.99 tons
    SandLayer sand(1);
    const StepResult r = sand.stepTo(20.0f);
    EXPECT_NEAR(r.f, 1.09232f, 0.0002f);
    EXPECT_NEAR(r.baseResistance, 198.99f, 0.02f);
}

TEST(RationalStep, UpliftTakesTheReductionFactorButNotTheBellRatio) {
    SandLayer compression(2);
    SandLayer uplift(2);
    uplift.problem.loadDirection = 2;
    uplift.problem.upliftReduction = 0.7f;
    uplift.problem.RATIO = 2.0f;
    const float f = compression.stepTo(20.0f).f;
    EXPECT_NEAR(uplift.stepTo(20.0f).f, 0.7f * f, 1e-5f); // 0.59206 tsf
}

TEST(RationalStep, NoTwoPointOneTsfCapButTheEnteredMaximum) {
    // dense heavy sand at 39 ft (300 pcf, dry): sigma'v,mid = 38.5 x 300 = 11,550 psf,
    // N60 = 100, phi' = 45: sigma'p = 994.614 x 15.849 = 15,763.6 psf, OCR = 1.36481,
    // K0 = (1 - 0.70711) x 1.36481^0.70711 = 0.29289 x 1.24598 = 0.36494, beta = 0.36494,
    // f = 0.36494 x 11,550 / 2000 = 2.1075 tsf: above the 1999 beta's 2.1 tsf, which the
    // rational beta does not have
    SandLayer sand(2, 100.0f, 45.0f);
    setBoth(sand.profile.GAMMA, sand.layer, 300.0f);
    EXPECT_NEAR(sand.stepTo(39.0f).f, 2.1075f, 0.0003f);
    // a maximum side friction of 3000 psf (1.5 tsf) still binds
    setBoth(sand.profile.TRANLM, sand.layer, 3000.0f);
    EXPECT_FLOAT_EQ(sand.stepTo(39.0f).f, 1.5f);
}

TEST(RationalStep, EnteredCoefficientKeepsTodaysMethod) {
    // beta entered as 0.5 at both ends: f = 0.5 x 2437.5 / 2000 = 0.609375 tsf in both sets
    for (int set : {1, 2}) {
        SandLayer sand(set);
        setBoth(sand.profile.sideCoefficient, sand.layer, 0.5f);
        sand.profile.coefficientComputed[sand.layer] = false;
        EXPECT_NEAR(sand.stepTo(20.0f).f, 0.609375f, 1e-5f) << set;
    }
}

TEST(RationalStep, SandBaseFallsBackOnTheAngleWithoutBlowCounts) {
    // N60 = 0 and phi' = 39 entered at the bottom: the angle rule 4.8 x 3 + 16 = 30.4 tsf
    // without reductions: 30.4 x 50.272 = 1528.27 tons; the side has no sigma'p: OCR = 1,
    // K0 = 1 - sin 39 = 0.37068, f = 0.37068 x tan 39 x 2437.5 / 2000 = 0.36582 tsf
    SandLayer sand(2, 0.0f, 39.0f);
    const StepResult r = sand.stepTo(20.0f);
    EXPECT_NEAR(r.baseResistance, 1528.27f, 0.05f);
    EXPECT_NEAR(r.f, 0.36582f, 0.0002f);
    // neither N nor an angle: no side, no base, and today's error at every step
    SandLayer empty(2, 0.0f, 0.0f);
    const StepResult none = empty.stepTo(3.0f);
    EXPECT_FLOAT_EQ(none.f, 0.0f);
    EXPECT_FLOAT_EQ(none.baseResistance, 0.0f);
    EXPECT_EQ(testing::occurrences(empty.captured.notes(), "PLEASE INPUT EITHER THE N-VALUE"), 3);
}

// One cohesive layer 0 to 40 ft, 110 pcf, su = 2057 psf, coefficient computed, D = 8 ft.
struct CohesiveLayer {
    ProblemValues problem = dryProblem();
    Profile profile;
    int layer = 0;
    CapturedMessages captured;

    CohesiveLayer(SoilType type, bool uplift) {
        problem.methodSet = 2;
        if (uplift) {
            problem.loadDirection = 2;
            problem.RATIO = 2.0f;
        }
        layer = addLayer(profile, type, 40.0f);
        setBoth(profile.GAMMA, layer, 110.0f);
        setBoth(profile.CU, layer, 2057.0f);
        setDefaultSideCoefficients(problem, profile, captured.messages);
    }
    StepResult stepTo(float z, PassState& pass) {
        pass = startPass(problem, 8.0f);
        return stepDownTo(problem, profile, layer, z, pass, captured.messages);
    }
};

TEST(RationalStep, ClayAlphaFromTheStrengthBeforeUplift) {
    // clay su = 2057 psf: alpha = 0.47489, f = 976.85 / 2000 = 0.48843 tsf.
    // Uplift 0.7 with a bell ratio 2: s = 2057 x 0.7 x 2 = 2879.8, alpha stays that of 2057:
    // f = 0.47489 x 2879.8 / 2000 = 0.68380 tsf
    for (bool uplift : {false, true}) {
        CohesiveLayer clay(SoilType::Clay, uplift);
        EXPECT_FLOAT_EQ(clay.profile.sideCoefficient.top[clay.layer], 0.0f);
        PassState pass;
        const StepResult r = clay.stepTo(10.0f, pass);
        EXPECT_NEAR(pass.atStep[clay.layer].coefficient, 0.47489f, 0.00001f);
        EXPECT_NEAR(r.f, uplift ? 0.68380f : 0.48843f, 0.0001f) << uplift;
    }
}

TEST(RationalStep, ShaleKeepsItsMethod) {
    // shale su = 2057: the 1999 alpha 0.55 (su / pa < 1.5), f = 0.55 x 2057 / 2000
    CohesiveLayer shale(SoilType::Shale, false);
    EXPECT_FLOAT_EQ(shale.profile.sideCoefficient.top[shale.layer], 0.55f);
    PassState pass;
    EXPECT_NEAR(shale.stepTo(10.0f, pass).f, 0.55f * 2057.0f / 2000.0f, 1e-5f);
}

// ---------------------------------------------------------------- the input line and echo

std::string sandFile(const std::string& line3) {
    return "Method set\r\n1\r\n" + line3 +
           "\r\n3 3 0 0 0 0 3600000\r\n1 100 20 2 3\r\n1 40\r\n"
           "0.0 120 0 0.0 20 0 0 1 1\r\n0.0 120 0 0.0 20 0 0 1 1\r\n2\r\n0 0\r\n";
}

const char* kSetLine = "     METHOD SET 2: FHWA GEC 10 (2018) RATIONAL METHODS FOR SAND AND CLAY\r\n";

TEST(MethodSetInput, SeventhValueOfLineThree) {
    struct Case {
        const char* line3;
        int set;
    };
    for (const Case& c : {Case{"2 1 1 1 1 2", 1}, Case{"2 1 1 1 1 2 1", 1},
                          Case{"2 1 1 1 1 2 2", 2}, Case{"2 1 1 1 1 2 2 ", 2}}) {
        MemoryRun run(sandFile(c.line3));
        ASSERT_EQ(run.run->executeInputStage(), kClean) << c.line3;
        EXPECT_EQ(run.run->problem().methodSet, c.set) << c.line3;
        const std::string title =
            "     Method set" + std::string(62, ' ') + "\r\n" + (c.set == 2 ? kSetLine : "");
        EXPECT_NE(run.reportAfterDate().find(title + "\r\n\r\n     PROPOSED DEPTH"),
                  std::string::npos)
            << c.line3;
        EXPECT_NE(run.console.str().find(title), std::string::npos) << c.line3;
    }
    // a record 3 that runs on to the next line never takes a value of that line as the set:
    // the rest of that line is skipped, as it always was
    MemoryRun split(sandFile("2 1 1\r\n1 1 2 2"));
    ASSERT_EQ(split.run->executeInputStage(), kClean);
    EXPECT_EQ(split.run->problem().methodSet, 1);
    EXPECT_EQ(split.report.str().find("METHOD SET"), std::string::npos);
}

TEST(MethodSetInput, AnyOtherValueStopsTheRunNamingLineThree) {
    const std::string file = "Error in input data file /home/e/jobs/job.vrd, line 3, item \"method "
                             "set (1 FHWA 1999, 2 FHWA GEC 10 2018)\": ";
    struct Case {
        const char* line3;
        std::string message;
    };
    for (const Case& c :
         {Case{"2 1 1 1 1 2 3", file + "the method set must be 1 or 2, found 3"},
          Case{"2 1 1 1 1 2 0", file + "the method set must be 1 or 2, found 0"},
          Case{"2 1 1 1 1 2 2.0",
               file + "an integer without a decimal point is expected, found \"2.0\""},
          Case{"2 1 1 1 1 2 new", file + "an integer is expected, found \"new\""}}) {
        MemoryRun run(sandFile(c.line3));
        EXPECT_EQ(run.execute(), kInputDataError) << c.line3;
        EXPECT_NE(run.notes.str().find(c.message), std::string::npos) << run.notes.str();
        EXPECT_EQ(run.report.str().find("METHOD SET 2"), std::string::npos);
    }
}

TEST(MethodSetInput, LayerEchoShowsZeroForComputedSandAndClayCoefficients) {
    // set 1 fills the 1999 defaults in (beta at 40 ft: 1.5 - 0.135 sqrt 40 = 0.646)
    for (int set : {1, 2}) {
        MemoryRun run(sandFile(set == 2 ? "2 1 1 1 1 2 2" : "2 1 1 1 1 2"));
        ASSERT_EQ(run.execute(), kClean);
        const std::string bottomBeta =
            "       SKIN FRICTION COEFFICIENT- BETA                   =" +
            std::string(set == 2 ? " 0.000E+00" : " 0.646E+00");
        EXPECT_NE(run.report.str().find(bottomBeta), std::string::npos) << set;
    }
}

// ---------------------------------------------------------------- the whole Pier 2

// The manual's Pier 2 (Extreme Event I, no scour), specify-length 201 ft, D = 8 ft, with
// layer 8 entered as the same sand so that the base zone sees N60 = 41.
//
// Side, summed foot by foot over 201 steps (the layer sums, in tons, worked with the
// formulas above at each step's mid-step stress): the hand sum in double precision is
// 3,954.626 tons. Base: the zone of two diameters below 201 ft lies in layer 7 (N60 = 41):
// 24.6 tsf x 50.272 sq ft = 1,236.69 tons. QU = 5,191.32 tons.
// As set 1 (the seventh value removed): QS 3,571.526, QB = 30.4 tsf x 50 / 96 x 50.272 =
// 795.97 tons (angle 39, large-diameter reduction, no depth reduction at 201 ft), QU
// 4,367.50 tons.
//
// The engine sums single-precision step values as every report of it has, so its totals
// may differ from the double-precision hand sums by a unit of the second decimal: the
// float sum of the set-2 steps is 3,954.632 and of the set-1 steps 3,571.521 tons. The
// printed value must lie within that one unit of the hand figure.
constexpr double kOnePrintedDigit = 0.0101;

vorlan::AnalysisResult pier2(int set) {
    std::string text = fileText(std::string(VORLAN_FIXTURES) + "/accept_gec10_pier2.vrd");
    if (set == 1) {
        const auto at = text.find("2 1 0.7 1 1 2 2\r\n");
        text.replace(at, 16, "2 1 0.7 1 1 2\r\n");
    }
    return vorlan::analyse(text);
}

TEST(Pier2, MethodSetTwoMatchesTheManualsWorkedPier) {
    const vorlan::AnalysisResult r = pier2(2);
    ASSERT_EQ(r.code, 0) << r.codeText;
    EXPECT_EQ(r.methodSet, 2);
    ASSERT_EQ(r.diameters.size(), 1u);
    const vorlan::CapacityRow* row = r.diameters[0].design();
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->length, 201.0);
    EXPECT_NEAR(row->QS, 3954.63, kOnePrintedDigit);
    EXPECT_NEAR(row->QB, 1236.69, kOnePrintedDigit);
    EXPECT_NEAR(row->QU, 5191.32, kOnePrintedDigit);
    // against the manual (side with layer 1 counted: 7,983.5 kips = 3,991.75 tons) the side
    // is 0.9 % lower (technical manual)
    EXPECT_NEAR((row->QS - 3991.75) / 3991.75, -0.0093, 0.0005);
}

TEST(Pier2, TheSameFileAsMethodSetOne) {
    const vorlan::AnalysisResult r = pier2(1);
    ASSERT_EQ(r.code, 0) << r.codeText;
    EXPECT_EQ(r.methodSet, 1);
    const vorlan::CapacityRow* row = r.diameters[0].design();
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->QS, 3571.53, kOnePrintedDigit);
    EXPECT_NEAR(row->QB, 795.97, kOnePrintedDigit);
    EXPECT_NEAR(row->QU, 4367.50, kOnePrintedDigit);
}

TEST(Pier2, PerFootTheManualsLayerTwoValue) {
    // The water table is at the surface, so the stress grows by 125 - 62.4 = 62.6 psf a
    // foot through layers 1 and 2; the manual's 2817 psf is layer 2 at mid-depth 45 ft.
    // The step 45 to 46 ft: sigma'v,mid = 45.5 x 62.6 = 2848.3 psf, sigma'p = 13,264.5,
    // OCR = 4.6570, K0 = 0.30534 x 4.6570^0.69466 = 0.88898, beta = 0.85848,
    // f = 0.85848 x 2848.3 = 2445.2 psf = 1.22260 tsf
    vorlan::AnalysisOptions options;
    options.details = true;
    const std::string text = fileText(std::string(VORLAN_FIXTURES) + "/accept_gec10_pier2.vrd");
    const vorlan::AnalysisResult r = vorlan::analyse(text, options);
    ASSERT_EQ(r.code, 0);
    const auto& steps = r.diameters.at(0).steps;
    const auto step = std::find_if(steps.begin(), steps.end(),
                                   [](const vorlan::StepDetail& s) { return s.depth == 46.0; });
    ASSERT_NE(step, steps.end());
    EXPECT_EQ(step->method, "sand, rational beta (2018)");
    EXPECT_NEAR(step->midStepStress, 2848.3, 0.05);
    EXPECT_NEAR(step->preconsolidation, 13264.5, 1.0);
    EXPECT_NEAR(step->ocr, 4.6570, 0.0005);
    EXPECT_DOUBLE_EQ(step->frictionAngle, 44.0);
    EXPECT_NEAR(step->k0, 0.88898, 0.0001);
    EXPECT_FALSE(step->passiveLimited);
    EXPECT_NEAR(step->coefficient, 0.85848, 0.0001);
    EXPECT_NEAR(step->unitSide, 1.22260, 0.0002);
    // a clay step shows its alpha and no sand chain
    const auto clay = std::find_if(steps.begin(), steps.end(),
                                   [](const vorlan::StepDetail& s) { return s.depth == 90.0; });
    ASSERT_NE(clay, steps.end());
    EXPECT_EQ(clay->method, "clay, alpha (2018)");
    EXPECT_NEAR(clay->coefficient, 0.47489, 0.00001);
    EXPECT_NEAR(clay->unitSide, 0.48843, 0.0001);
    EXPECT_TRUE(std::isnan(clay->ocr));
}

} // namespace
} // namespace vorlan::engine

namespace vorlan::engine {
namespace {

// ---------------------------------------------------------------- problems as data

TEST(MethodSetProblem, ReadWrittenAndAnalysedWithTheProblem) {
    const std::string pier2Text =
        fileText(std::string(VORLAN_FIXTURES) + "/accept_gec10_pier2.vrd");
    vorlan::Problem problem = vorlan::Problem::fromText(pier2Text);
    EXPECT_EQ(problem.methodSet, 2);
    EXPECT_NE(problem.toText().find("\r\n2 1 0.7 1 1 2 2\r\n"), std::string::npos);
    problem.methodSet = 1; // written without the seventh value
    EXPECT_NE(problem.toText().find("\r\n2 1 0.7 1 1 2\r\n"), std::string::npos);
    EXPECT_EQ(vorlan::Problem::fromText(problem.toText()).methodSet, 1);

    // the example analysed under both sets: the set changes the numbers
    vorlan::Problem pier4 = vorlan::Problem::fromFile(std::string(VORLAN_EXAMPLES) + "/pier4.vrd");
    EXPECT_EQ(pier4.methodSet, 1);
    const vorlan::AnalysisResult setOne = vorlan::analyse(pier4);
    pier4.methodSet = 2;
    const vorlan::AnalysisResult setTwo = vorlan::analyse(pier4);
    ASSERT_EQ(setOne.code, 0);
    ASSERT_EQ(setTwo.code, 0);
    EXPECT_EQ(setTwo.methodSet, 2);
    EXPECT_NE(setOne.diameters[0].design()->QB, setTwo.diameters[0].design()->QB);

    // any other set is refused by the engine, naming line 3
    pier4.methodSet = 3;
    const vorlan::AnalysisResult refused = vorlan::analyse(pier4);
    EXPECT_EQ(refused.code, kInputDataError);
    ASSERT_FALSE(refused.messages.empty());
    EXPECT_NE(refused.messages.back().text.find("line 3, item \"method set"), std::string::npos)
        << refused.messages.back().text;
    EXPECT_THROW(vorlan::Problem::fromText(pier2Text.substr(0, pier2Text.find("2 1 0.7")) +
                                           "2 1 0.7 1 1 2 7" +
                                           pier2Text.substr(pier2Text.find("\r\n8 8 0"))),
                 vorlan::ProblemError);
}

} // namespace
} // namespace vorlan::engine

namespace vorlan::engine {
namespace {

TEST(MethodSetExports, CapacityCsvJsonAndStepDetailsCarryTheSet) {
    vorlan::AnalysisOptions options;
    options.details = true;
    const std::string text = fileText(std::string(VORLAN_FIXTURES) + "/accept_gec10_pier2.vrd");
    const vorlan::AnalysisResult r = vorlan::analyse(text, options);
    ASSERT_EQ(r.code, 0);

    std::ostringstream csv;
    vorlan::writeCapacityCsv(csv, {{"pier2.vrd", &r}}, false);
    const std::string table = csv.str();
    EXPECT_NE(table.find(",tip_layer,design_row,method_set\r\n"), std::string::npos);
    EXPECT_NE(table.find(",7,1,2\r\n"), std::string::npos); // the design row: tip in layer 7

    std::ostringstream json;
    vorlan::writeJson(json, vorlan::NamedResult{"pier2.vrd", &r});
    EXPECT_NE(json.str().find("\"design_method\":\"ASD\",\"method_set\":2,"), std::string::npos)
        << json.str().substr(0, 300);

    std::ostringstream steps;
    vorlan::writeStepDetailsCsv(steps, r.diameters.at(0));
    const std::string detail = steps.str();
    EXPECT_NE(detail.find(",preconsolidation_psf,ocr,friction_angle_deg,k0,k0_limited_by_kp\r\n"),
              std::string::npos);
    // the first step, 0 to 1 ft in layer 1 (N60 = 17, phi' = 41): sigma'v,mid = 31.3 psf,
    // sigma'p = 994.614 x 17^0.6 = 994.614 x 5.4736 = 5444.1 psf, OCR = 173.93;
    // K0 = (1 - 0.65606) x 173.93^0.65606 = 0.34394 x 29.500 = 10.146 > Kp = tan^2(65.5) =
    // 4.8150, so K0 = Kp (the shallow sand is held by its passive pressure)
    const std::string firstStep = detail.substr(detail.find("\r\n") + 2);
    EXPECT_EQ(firstStep.substr(0, firstStep.find(',')), "1");
    EXPECT_NE(firstStep.find(",41,4.81"), std::string::npos) << firstStep.substr(0, 200);
    EXPECT_EQ(firstStep.substr(firstStep.find("\r\n") - 2, 2), ",1");
    // a clay step leaves the sand chain empty
    const std::size_t clay = detail.find("clay, alpha (2018)");
    ASSERT_NE(clay, std::string::npos);
    EXPECT_NE(detail.find(",,,,,\r\n", clay), std::string::npos);
}

} // namespace
} // namespace vorlan::engine
