#include "SideResistance.h"
#include "methods_test_support.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace vorlan::engine {
namespace {

using testing::addLayer;
using testing::CapturedMessages;
using testing::dryProblem;
using testing::occurrences;
using testing::setBoth;
using testing::weakRockSocket;

// One layer from the surface to 40 ft under a 3 ft straight shaft (perimeter 3.142 * 3 =
// 9.426 ft), dry unless the case says otherwise. The case fills in the layer.
struct SideCase {
    std::string name;
    SoilType type;
    std::function<void(ProblemValues&, Profile&, int)> setUp;
    float z;
    float expectedF;         // tsf
    float expectedPerimeter; // ft
};

void PrintTo(const SideCase& c, std::ostream* os) {
    *os << c.name;
}

void dense(Profile& p, int i) {
    setBoth(p.GAMMA, i, 120.0f);
}

std::vector<SideCase> sideCases() {
    return {
        // sigma(10) = 1200 psf; s = 1200 tan 30 = 692.82; f = 692.82 * 0.5 / 2000
        {"SandWithK", SoilType::Sand,
         [](ProblemValues&, Profile& p, int i) {
             dense(p, i);
             setBoth(p.PHI, i, 30.0f);
             setBoth(p.sideCoefficient, i, 0.5f);
         },
         10.0f, 0.173205f, 9.426f},
        // phi from N = 20 at 8.333 psi: 45 - 9 * 8.333/20 = 41.25; 1200 tan 41.25 * 0.5 / 2000
        {"SandPhiFromBlowCount", SoilType::Sand,
         [](ProblemValues&, Profile& p, int i) {
             dense(p, i);
             setBoth(p.BLOWS, i, 20.0f);
             setBoth(p.sideCoefficient, i, 0.5f);
         },
         10.0f, 0.263093f, 9.426f},
        // beta computed at 16 ft, N 30: 1.5 - 0.135 * 4 = 0.96; sigma mid = 1920 - 60 = 1860;
        // f = 1860 / 2000 * 0.96
        {"SandBetaComputed", SoilType::Sand,
         [](ProblemValues&, Profile& p, int i) {
             dense(p, i);
             setBoth(p.PHI, i, 32.0f);
             setBoth(p.BLOWS, i, 30.0f);
             p.KOPT[i] = 2;
         },
         16.0f, 0.8928f, 9.426f},
        // N 10: beta 0.96 * 10/15 = 0.64; f = 0.93 * 0.64
        {"SandBetaComputedLowBlowCount", SoilType::Sand,
         [](ProblemValues&, Profile& p, int i) {
             dense(p, i);
             setBoth(p.PHI, i, 32.0f);
             setBoth(p.BLOWS, i, 10.0f);
             p.KOPT[i] = 2;
         },
         16.0f, 0.5952f, 9.426f},
        // sigma mid at 30 ft = 3540 psf; 1.77 * 1.2 = 2.124 -> limited to 2.1 tsf
        {"SandBetaLimited", SoilType::Sand,
         [](ProblemValues&, Profile& p, int i) {
             dense(p, i);
             setBoth(p.PHI, i, 32.0f);
             setBoth(p.sideCoefficient, i, 1.2f);
             p.KOPT[i] = 2;
         },
         30.0f, 2.1f, 9.426f},
        {"GravellySandBetaLimited", SoilType::GravellySand,
         [](ProblemValues&, Profile& p, int i) {
             dense(p, i);
             setBoth(p.BLOWS, i, 40.0f);
             setBoth(p.sideCoefficient, i, 1.2f);
         },
         30.0f, 2.1f, 9.426f},
        // gravel has no 2.1 tsf limit: 1.77 * 1.2
        {"GravelBetaNotLimited", SoilType::Gravel,
         [](ProblemValues&, Profile& p, int i) {
             dense(p, i);
             setBoth(p.BLOWS, i, 40.0f);
             setBoth(p.sideCoefficient, i, 1.2f);
         },
         30.0f, 2.124f, 9.426f},
        // alpha computed from c 3500: 0.534656; f = 3500 * 0.534656 / 2000
        {"ClayAlphaComputed", SoilType::Clay,
         [](ProblemValues&, Profile& p, int i) {
             dense(p, i);
             setBoth(p.CU, i, 3500.0f);
         },
         5.0f, 0.935648f, 9.426f},
        // c from N: 10 * 0.1 tsf = 2000 psf; f = 2000 * 0.5 / 2000
        {"ClayStrengthFromBlowCount", SoilType::Clay,
         [](ProblemValues&, Profile& p, int i) {
             dense(p, i);
             setBoth(p.BLOWS, i, 10.0f);
             setBoth(p.sideCoefficient, i, 0.5f);
         },
         5.0f, 0.5f, 9.426f},
        // s = 53 * 2000 / 53 = 2000 psf; f = 2000 * 0.5 / 2000
        {"ShaleStrengthFromBlowCount", SoilType::Shale,
         [](ProblemValues&, Profile& p, int i) {
             dense(p, i);
             setBoth(p.BLOWS, i, 53.0f);
             setBoth(p.sideCoefficient, i, 0.5f);
         },
         5.0f, 0.5f, 9.426f},
        // 3000 * 0.55 / 2000 = 0.825 cut to the maximum 1000 psf = 0.5 tsf
        {"ClayWithMaximumSideFriction", SoilType::Clay,
         [](ProblemValues&, Profile& p, int i) {
             dense(p, i);
             setBoth(p.CU, i, 3000.0f);
             setBoth(p.sideCoefficient, i, 0.55f);
             setBoth(p.TRANLM, i, 1000.0f);
         },
         5.0f, 0.5f, 9.426f},
        // q = min(40000, 60000) <= 280 psi: f = 0.15 * 40000 / 2000; socket 2.5 ft
        {"WeakStrongRock", SoilType::StrongRock,
         [](ProblemValues&, Profile& p, int i) {
             setBoth(p.QUR, i, 40000.0f);
             setBoth(p.QUCON, i, 60000.0f);
             setBoth(p.BDS, i, 2.5f);
             setBoth(p.CS, i, 1.0f);
         },
         5.0f, 3.0f, 7.855f},
        // q = 400 psi: c = 144 sqrt(400) = 2880 psf; f = 2.5 * 2880 / 2000
        {"StrongRock400Psi", SoilType::StrongRock,
         [](ProblemValues&, Profile& p, int i) {
             setBoth(p.QUR, i, 57600.0f);
             setBoth(p.QUCON, i, 576000.0f);
             setBoth(p.BDS, i, 2.5f);
             setBoth(p.CS, i, 1.0f);
         },
         5.0f, 3.6f, 7.855f},
        // type 4 above 1000 psi in compression: base only
        {"StrongRockBaseOnly", SoilType::StrongRockSideOrBase,
         [](ProblemValues&, Profile& p, int i) {
             setBoth(p.QUR, i, 150000.0f);
             setBoth(p.QUCON, i, 200000.0f);
             setBoth(p.BDS, i, 2.5f);
             setBoth(p.CS, i, 1.0f);
         },
         5.0f, 0.0f, 7.855f},
        // uplift: c = 144 sqrt(150000/144) = 4647.6; * 0.7; f = 2.5 * 3253.3 / 2000
        {"StrongRockBaseOnlyInUplift", SoilType::StrongRockSideOrBase,
         [](ProblemValues& problem, Profile& p, int i) {
             problem.loadDirection = 2;
             setBoth(p.QUR, i, 150000.0f);
             setBoth(p.QUCON, i, 200000.0f);
             setBoth(p.BDS, i, 2.5f);
             setBoth(p.CS, i, 1.0f);
         },
         5.0f, 4.066633f, 7.855f},
        // uplift: 0.7 * 2000 * 0.5 / 2000
        {"ClayInUplift", SoilType::Clay,
         [](ProblemValues& problem, Profile& p, int i) {
             problem.loadDirection = 2;
             dense(p, i);
             setBoth(p.CU, i, 2000.0f);
             setBoth(p.sideCoefficient, i, 0.5f);
         },
         5.0f, 0.35f, 9.426f},
        // belled with RATIO 2: 0.7 * 2 * 0.5; the stem perimeter still applies
        {"ClayInUpliftBelled", SoilType::Clay,
         [](ProblemValues& problem, Profile& p, int i) {
             problem.loadDirection = 2;
             problem.RATIO = 2.0f;
             dense(p, i);
             setBoth(p.CU, i, 2000.0f);
             setBoth(p.sideCoefficient, i, 0.5f);
         },
         5.0f, 0.7f, 9.426f},
        // K method in uplift: 0.7 * 0.173205
        {"SandWithKInUplift", SoilType::Sand,
         [](ProblemValues& problem, Profile& p, int i) {
             problem.loadDirection = 2;
             dense(p, i);
             setBoth(p.PHI, i, 30.0f);
             setBoth(p.sideCoefficient, i, 0.5f);
         },
         10.0f, 0.121244f, 9.426f},
        // beta in uplift takes the reduction but not RATIO: 1140/2000 * 0.7 * 0.5
        {"SandBetaInUpliftBelled", SoilType::Sand,
         [](ProblemValues& problem, Profile& p, int i) {
             problem.loadDirection = 2;
             problem.RATIO = 2.0f;
             dense(p, i);
             setBoth(p.PHI, i, 30.0f);
             setBoth(p.sideCoefficient, i, 0.5f);
             p.KOPT[i] = 2;
         },
         10.0f, 0.1995f, 9.426f},
        // Geomaterial, sigma' = 1250 psf (within the design zone, 40 + 2 * 3 ft):
        // sigma_p = 0.2 * 50 * 2115.7 = 21157, OCR = 16.9256;
        // phi' = atan((50 / (12.2 + 20.3 * 1250/2115.7))^0.34) = 0.907572 rad;
        // K0 = (1 - sin phi') * OCR^sin phi' = 1.969787; s = 1250 K0 tan(0.75 phi') = 1993.88
        {"GeomaterialInTheDesignZone", SoilType::IntermediateGeomaterial,
         [](ProblemValues&, Profile& p, int i) {
             setBoth(p.GAMMA, i, 125.0f);
             setBoth(p.BLOWS, i, 50.0f);
             setBoth(p.BDS, i, 3.0f);
         },
         10.0f, 0.996940f, 9.426f},
        // Below the design zone (design depth 0): sigma' at mid-layer of 0-30 ft = 15 * 125;
        // OCR = 11.28373, phi' = 0.870745, K0 = 1.500880, s = 2152.94
        {"GeomaterialBelowTheDesignZone", SoilType::IntermediateGeomaterial,
         [](ProblemValues& problem, Profile& p, int i) {
             problem.proposedDepth = 0.0f;
             p.DEPTH[i] = 30.0f;
             setBoth(p.GAMMA, i, 125.0f);
             setBoth(p.BLOWS, i, 50.0f);
             setBoth(p.BDS, i, 3.0f);
         },
         10.0f, 1.076472f, 9.426f},
        // Weak rock, rough closed joints (condition 1), qu 50000 psf, slump 7 in, RQD 60,
        // Ei 3600 tsf, Ec 259200 tsf, design depth 20 ft, Ls = 5 ft, Ds = 3 ft:
        // zc = 10, M = 0.971215, sigma_n = 1456.82; fa0 = 25000; Em/Ei = 0.425,
        // alpha_E = 0.7625, fa = 19062.5, Em = 1530; n = 0.0291364;
        // lambda = 5/3, log10(Ec/Em) = 2.228946: Omega = 0.999303, Gamma = 0.510376;
        // theta = 1530 * 2000 * Omega * 0.15 / (5 * 3.1416 * Gamma * fa) = 3.001364;
        // Kf = n + (1 - n)(theta - n)/(theta - 2n + 1) = 0.760955; s = fa * Kf = 14505.70
        {"WeakRockRoughSocket", SoilType::WeakRock,
         [](ProblemValues& problem, Profile& p, int i) { weakRockSocket(problem, p, i); }, 5.0f,
         7.252852f, 9.426f},
        // The same socket in an SI problem: a slump of 0.1778 m is 7 in
        {"WeakRockSlumpInMetres", SoilType::WeakRock,
         [](ProblemValues& problem, Profile& p, int i) {
             problem.si = true;
             weakRockSocket(problem, p, i, 0.1778f);
         },
         5.0f, 7.252852f, 9.426f},
        // Smooth socket (condition 2): alpha at sigma_n/pa 0.69 (first curve) and qu 50000 =
        // 0.107 - 0.022 * 8340/20830 = 0.0981916; fa = alpha qu tan 30 / tan 30 * 0.7625
        {"WeakRockSmoothSocket", SoilType::WeakRock,
         [](ProblemValues& problem, Profile& p, int i) {
             problem.proposedDepth = 20.0f;
             p.DEPTH[i] = 20.0f;
             setBoth(p.QUR, i, 50000.0f);
             p.interfaceConditionTop[i] = 2;
             setBoth(p.slump, i, 7.0f);
             setBoth(p.interfaceFriction, i, 30.0f);
             setBoth(p.BDS, i, 3.0f);
             setBoth(p.EL, i, 3600.0f);
             setBoth(p.RQD, i, 60.0f);
         },
         5.0f, 1.871776f, 9.426f},
    };
}

class SideResistanceAtStep : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideResistanceAtStep, MatchesTheHandCalculation) {
    const SideCase& c = GetParam();
    ProblemValues problem = dryProblem();
    Profile profile;
    const int layer = addLayer(profile, c.type, 40.0f);
    c.setUp(problem, profile, layer);
    CapturedMessages out;
    setDefaultSideCoefficients(problem, profile, out.messages);
    PassState pass = startPass(problem, problem.DSTART);
    const StepResult step = testing::walkTo(problem, profile, c.z, pass, out.messages);
    EXPECT_NEAR(step.f, c.expectedF, 2e-5f * std::max(1.0f, c.expectedF));
    EXPECT_NEAR(step.perimeter, c.expectedPerimeter, 1e-4f);
    EXPECT_NEAR(step.sideResistance, step.f * step.perimeter, 1e-5f);
    EXPECT_TRUE(std::isfinite(step.baseResistance));
}

INSTANTIATE_TEST_SUITE_P(EverySoilType, SideResistanceAtStep, ::testing::ValuesIn(sideCases()),
                         [](const auto& info) { return info.param.name; });

TEST(SideResistance, AGeomaterialStepOnTheBottomOfTheDesignZoneTakesTheMidLayerStress) {
    // DSTART 6.5 ft, the pass of D = 7 ft: Ds = 7 / 6.5 x 9.75 = 10.5 ft; design depth 10 ft,
    // so the zone of the step's own stress ends at 10 + 2 x 10.5 = 31 ft, and a step at 31 ft
    // lies on its bottom: not above it, so it takes the stress at mid-layer, 20 x 125 =
    // 2500 psf (the layer from 0 to 40 ft, dry). (In single precision 10 + 2 x 7/6.5 x 9.75
    // comes out at 31.0000019.) sigma_p = 0.2 x 50 x 2115.7 = 21157, OCR = 8.4628;
    // phi' = atan((50 / (12.2 + 20.3 x 2500 / 2115.7))^0.34) = 0.840251 rad;
    // K0 = (1 - sin phi') OCR^sin phi' = 1.252232; s = 2500 K0 tan(0.75 phi') = 2283.456 psf,
    // f = 1.141728 tsf (with the step's own 3875 psf it would be 1.260323 tsf).
    ProblemValues problem = dryProblem();
    problem.DSTART = 6.5f;
    problem.DIALIM = 7.0f;
    problem.proposedDepth = 10.0f;
    Profile profile;
    const int layer = addLayer(profile, SoilType::IntermediateGeomaterial, 40.0f);
    setBoth(profile.GAMMA, layer, 125.0f);
    setBoth(profile.BLOWS, layer, 50.0f);
    setBoth(profile.BDS, layer, 9.75f);
    CapturedMessages out;
    setDefaultSideCoefficients(problem, profile, out.messages);
    PassState pass = startPass(problem, problem.DSTART + 0.5f);
    const StepResult step = testing::walkTo(problem, profile, 31.0f, pass, out.messages);
    EXPECT_NEAR(step.f, 1.141728f, 2e-5f * 1.141728f);
    EXPECT_NEAR(step.perimeter, 3.142f * 10.5f, 1e-3f);
}

TEST(SideResistance, FactoredSideResistanceUsesTheLayersResistanceFactor) {
    ProblemValues problem = dryProblem();
    problem.designMethod = 1;
    Profile profile;
    const int clay = addLayer(profile, SoilType::Clay, 10.0f);
    setBoth(profile.GAMMA, clay, 120.0f);
    setBoth(profile.CU, clay, 2000.0f);
    setBoth(profile.sideCoefficient, clay, 0.5f);
    profile.sideFactor[clay] = 0.45f;
    CapturedMessages out;
    PassState pass = startPass(problem, 3.0f);
    const StepResult step = testing::walkTo(problem, profile, 3.0f, pass, out.messages);
    EXPECT_NEAR(step.sideResistance, 0.5f * 9.426f, 1e-5f);
    EXPECT_NEAR(step.factoredSideResistance, 0.5f * 9.426f * 0.45f, 1e-5f);
}

TEST(SideResistance, ComputedGravelBetaWarnsAtEveryStepWithLowBlowCounts) {
    ProblemValues problem = dryProblem();
    Profile profile;
    const int gravel = addLayer(profile, SoilType::GravellySand, 3.0f);
    setBoth(profile.GAMMA, gravel, 125.0f);
    setBoth(profile.BLOWS, gravel, 25.0f);
    CapturedMessages out;
    setDefaultSideCoefficients(problem, profile, out.messages);
    PassState pass = startPass(problem, 3.0f);
    testing::walkTo(problem, profile, 3.0f, pass, out.messages);
    const std::string line = "       Blow counts should be greater than 25 for this criterion.";
    EXPECT_EQ(occurrences(out.report(), line), 3);
    EXPECT_EQ(occurrences(out.notes(), line), 3);
}

TEST(SideResistance, ClayWithoutStrengthWarnsInTheReportAtEveryStep) {
    ProblemValues problem = dryProblem();
    Profile profile;
    const int clay = addLayer(profile, SoilType::Clay, 4.0f);
    setBoth(profile.GAMMA, clay, 120.0f);
    setBoth(profile.BLOWS, clay, 8.0f);
    CapturedMessages out;
    setDefaultSideCoefficients(problem, profile, out.messages);
    PassState pass = startPass(problem, 3.0f);
    testing::walkTo(problem, profile, 4.0f, pass, out.messages);
    EXPECT_EQ(occurrences(out.report(), "THE FINAL DESIGN.  PLEASE INPUT THE UNDRAIDED SHEAR"), 4);
    EXPECT_EQ(out.notes(), "");
}

TEST(SideResistance, WeakRockModulusIsTheRunningMeanOverThePass) {
    ProblemValues problem = dryProblem();
    Profile profile;
    const int rock = addLayer(profile, SoilType::WeakRock, 10.0f);
    setBoth(profile.QUR, rock, 50000.0f);
    setBoth(profile.BDS, rock, 3.0f);
    profile.EL.top[rock] = 1000.0f;
    profile.EL.bottom[rock] = 2000.0f;
    CapturedMessages out;
    PassState pass = startPass(problem, 3.0f);
    testing::walkTo(problem, profile, 3.0f, pass, out.messages);
    // 1100, 1200, 1300 at 1, 2, 3 ft
    EXPECT_EQ(pass.weakRockModulusCount, 3);
    EXPECT_NEAR(pass.weakRockModulusSum / pass.weakRockModulusCount, 1200.0, 1e-3);
    pass.clearWeakRockModulusMean();
    EXPECT_EQ(pass.weakRockModulusCount, 0);
}

// Inputs for which a formula has no value: one warning per layer and pass, finite numbers.
struct DegenerateCase {
    std::string name;
    SoilType type;
    std::function<void(Profile&, int)> setUp;
    std::string warning;
};

void PrintTo(const DegenerateCase& c, std::ostream* os) {
    *os << c.name;
}

class DegenerateInput : public ::testing::TestWithParam<DegenerateCase> {};

TEST_P(DegenerateInput, WarnsOncePerLayerAndPassAndStaysFinite) {
    const DegenerateCase& c = GetParam();
    ProblemValues problem = dryProblem();
    Profile profile;
    const int layer = addLayer(profile, c.type, 6.0f);
    c.setUp(profile, layer);
    CapturedMessages out;
    setDefaultSideCoefficients(problem, profile, out.messages);
    for (int passNumber = 1; passNumber <= 2; ++passNumber) {
        PassState pass = startPass(problem, problem.DSTART);
        for (float z = 1.0f; z <= 6.0f; z += 1.0f) {
            const StepResult step =
                computeStep(problem, profile, StepInput{layer, z, z, z}, pass, out.messages);
            EXPECT_TRUE(std::isfinite(step.f) && std::isfinite(step.baseResistance) &&
                        std::isfinite(step.perimeter));
            EXPECT_GE(step.f, 0.0f);
            EXPECT_GE(step.baseResistance, 0.0f);
        }
        EXPECT_EQ(occurrences(out.notes(), c.warning), passNumber) << out.notes();
    }
    EXPECT_NE(out.notes().find("LAYER   1:"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, DegenerateInput,
    ::testing::Values(DegenerateCase{"StrongRockZeroSpacing", SoilType::StrongRock,
                                     [](Profile& p, int i) {
                                         setBoth(p.QUR, i, 100000.0f);
                                         setBoth(p.QUCON, i, 500000.0f);
                                         setBoth(p.BDS, i, 3.0f);
                                         setBoth(p.DISCT, i, 0.01f);
                                     },
                                     "THE DISCONTINUITY SPACING IS 0."},
                      DegenerateCase{"WeakRockZeroSocketDiameter", SoilType::WeakRock,
                                     [](Profile& p, int i) {
                                         setBoth(p.QUR, i, 50000.0f);
                                         setBoth(p.EL, i, 3600.0f);
                                         setBoth(p.RQD, i, 60.0f);
                                         p.interfaceConditionTop[i] = 1;
                                     },
                                     "THE SOCKET DIAMETER IS 0."},
                      DegenerateCase{"WeakRockZeroModulus", SoilType::WeakRock,
                                     [](Profile& p, int i) {
                                         setBoth(p.QUR, i, 50000.0f);
                                         setBoth(p.BDS, i, 3.0f);
                                         p.interfaceConditionTop[i] = 3;
                                     },
                                     "THE ROCK OR CONCRETE MODULUS IS 0."},
                      DegenerateCase{"WeakRockZeroStrength", SoilType::WeakRock,
                                     [](Profile& p, int i) {
                                         setBoth(p.BDS, i, 3.0f);
                                         setBoth(p.EL, i, 3600.0f);
                                     },
                                     "THE ROCK STRENGTH OF THE WEAK ROCK IS 0."},
                      DegenerateCase{"GeomaterialZeroBlowCount", SoilType::IntermediateGeomaterial,
                                     [](Profile& p, int i) {
                                         setBoth(p.GAMMA, i, 125.0f);
                                         setBoth(p.BDS, i, 3.0f);
                                     },
                                     "THE BLOW COUNT OF THE GEOMATERIAL IS 0."}),
    [](const auto& info) { return info.param.name; });

TEST(DegenerateInput, DeepWeakRockSocketWhoseBaseFormulaHasNoValueGivesNoBase) {
    // A long socket in soft rock: lambda = 30/3 = 10, Ec/Em = 259200/720 = 360:
    // sqrt(lambda) - Omega < 0 only for stiff ratios; with Em/Ec near 1 the bracket is
    // negative. Em = Ei * 1.0 at RQD 100 with Ei = 259200 tsf makes log10(Ec/Em) = 0:
    // sqrt(10) - Omega = 3.1623 - (1.14 * 3.1623 - 0.44) = -0.0027 < 0.
    ProblemValues problem = dryProblem();
    Profile profile;
    const int rock = addLayer(profile, SoilType::WeakRock, 40.0f);
    setBoth(profile.QUR, rock, 50000.0f);
    setBoth(profile.BDS, rock, 3.0f);
    setBoth(profile.EL, rock, 259200.0f);
    setBoth(profile.RQD, rock, 100.0f);
    profile.interfaceConditionTop[rock] = 1;
    CapturedMessages out;
    PassState pass = startPass(problem, 3.0f);
    float base = -1.0f;
    for (float z = 1.0f; z <= 30.0f; z += 1.0f) {
        base = computeStep(problem, profile, StepInput{rock, z, z, z}, pass, out.messages)
                   .baseResistance;
        ASSERT_TRUE(std::isfinite(base));
    }
    EXPECT_FLOAT_EQ(base, 0.0f);
    EXPECT_EQ(occurrences(out.notes(), "THE WEAK-ROCK BASE FORMULA HAS NO VALUE"), 1);
}

} // namespace
} // namespace vorlan::engine
