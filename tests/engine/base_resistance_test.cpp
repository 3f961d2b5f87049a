#include "BaseResistance.h"
#include "methods_test_support.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan::engine {
namespace {

using testing::addLayer;
using testing::CapturedMessages;
using testing::dryProblem;
using testing::setBoth;
using testing::setEnds;
using testing::weakRockSocket;

// A straight 3 ft shaft unless the case says otherwise: base area 3.142 * 9 / 4 = 7.0695 ft2.
// The sand reductions are off unless the case turns them on.
struct BaseCase {
    std::string name;
    SoilType type;
    std::function<void(ProblemValues&, Profile&, int)> setUp;
    float z;
    float expectedBase; // tons
};

void PrintTo(const BaseCase& c, std::ostream* os) {
    *os << c.name;
}

void clay(Profile& p, int i, float cu, float nc) {
    setBoth(p.GAMMA, i, 120.0f);
    setBoth(p.CU, i, cu);
    setBoth(p.NC, i, nc);
    setBoth(p.sideCoefficient, i, 0.5f);
}

void sandByBlows(Profile& p, int i, float blows) {
    setBoth(p.GAMMA, i, 120.0f);
    setBoth(p.BLOWS, i, blows);
    setBoth(p.sideCoefficient, i, 0.5f);
}

void strongRock(Profile& p, int i, float qur, float qucon) {
    setBoth(p.QUR, i, qur);
    setBoth(p.QUCON, i, qucon);
    setBoth(p.CS, i, 1.0f);
    setBoth(p.DISCT, i, 0.01f);
    setBoth(p.BDS, i, 3.0f);
}

std::vector<BaseCase> baseCases() {
    return {
        // q = 9 * 1 tsf, Fr = 1: 9 * 7.0695
        {"ClayNc9", SoilType::Clay,
         [](ProblemValues&, Profile& p, int i) { clay(p, i, 2000.0f, 9.0f); }, 5.0f, 63.6255f},
        // 9 * 5 = 45 tsf cut to 40: 40 * 7.0695
        {"ClayCutTo40Tsf", SoilType::Clay,
         [](ProblemValues&, Profile& p, int i) { clay(p, i, 10000.0f, 9.0f); }, 5.0f, 282.78f},
        // shale is not cut: 45 * 7.0695
        {"ShaleNotCut", SoilType::Shale,
         [](ProblemValues&, Profile& p, int i) { clay(p, i, 10000.0f, 9.0f); }, 5.0f, 318.1275f},
        // B = 8 ft at 40 ft, su 1 tsf: b = 0.45 sqrt 2 = 0.63640, a = 0.0071 + 0.0021 * 5 -> 0.015;
        // Fr = 2.5 / (1.59099 + 1.44) = 0.824813; A = 3.142 * 64 / 4 = 50.272; 50.272 * 9 * Fr
        {"ClayLargeBase", SoilType::Clay,
         [](ProblemValues& problem, Profile& p, int i) {
             problem.DSTART = problem.DIALIM = 8.0f;
             clay(p, i, 2000.0f, 9.0f);
         },
         40.0f, 373.1850f},
        // Belled: RATIO 2.5, B = 7.5 ft, A = 44.184375; at 40 ft a = 0.0071 + 0.0021 * 5.333 ->
        // 0.015; Fr = 2.5 / (1.59099 + 1.35) = 0.850054; 44.184375 * 9 * Fr
        {"ClayBelledBase", SoilType::Clay,
         [](ProblemValues& problem, Profile& p, int i) {
             problem.RATIO = 2.5f;
             clay(p, i, 2000.0f, 9.0f);
         },
         40.0f, 338.0319f},
        // Nc 9 at the top and 0 at the bottom: at the bottom step Nc = 0, the strength rule
        // gives 8 + 500/1000 = 8.5 at cu 1500; tip 10 ft / B 3 ft >= 3: 7.0695 * 8.5 * 0.75
        {"ClayNcFromStrengthRule", SoilType::Clay,
         [](ProblemValues&, Profile& p, int i) {
             clay(p, i, 1500.0f, 9.0f);
             p.DEPTH[i] = 10.0f;
             p.NC.bottom[i] = 0.0f;
         },
         10.0f, 45.06806f},
        // ... at a shallow tip 6 ft / 3 ft = 2 < 3: Nc = 8.5 * 0.666667 * (1 + 2/6) = 7.555558
        {"ClayNcFromStrengthRuleShallow", SoilType::Clay,
         [](ProblemValues&, Profile& p, int i) {
             clay(p, i, 1500.0f, 9.0f);
             p.DEPTH[i] = 6.0f;
             p.NC.bottom[i] = 0.0f;
         },
         6.0f, 40.06051f},
        // no strength: su = N/10 = 2 tsf; 9 * 2 * 7.0695
        {"ClayStrengthFromBlowCount", SoilType::Clay,
         [](ProblemValues&, Profile& p, int i) {
             clay(p, i, 0.0f, 9.0f);
             setBoth(p.BLOWS, i, 20.0f);
         },
         5.0f, 127.251f},
        {"SandByBlowCount80", SoilType::Sand,
         [](ProblemValues&, Profile& p, int i) { sandByBlows(p, i, 80); }, 20.0f,
         318.1275f}, // 45 tsf
        {"SandByBlowCount50", SoilType::Sand,
         [](ProblemValues&, Profile& p, int i) { sandByBlows(p, i, 50); }, 20.0f,
         212.085f}, // 0.6 * 50 = 30 tsf
        {"GravelByBlowCount", SoilType::Gravel,
         [](ProblemValues&, Profile& p, int i) { sandByBlows(p, i, 50); }, 20.0f, 212.085f},
        // phi 38: 4.8 * 2 + 16 = 25.6 tsf
        {"SandByFrictionAngle38", SoilType::Sand,
         [](ProblemValues&, Profile& p, int i) {
             sandByBlows(p, i, 20);
             setBoth(p.PHI, i, 38.0f);
         },
         20.0f, 180.9792f},
        // phi 33: 2.667 * 3 = 8.001 tsf
        {"SandByFrictionAngle33", SoilType::Sand,
         [](ProblemValues&, Profile& p, int i) {
             sandByBlows(p, i, 20);
             setBoth(p.PHI, i, 33.0f);
         },
         20.0f, 56.56307f},
        {"SandByFrictionAngle30", SoilType::Sand,
         [](ProblemValues&, Profile& p, int i) {
             sandByBlows(p, i, 20);
             setBoth(p.PHI, i, 30.0f);
         },
         20.0f, 1e-5f},
        // reductions on, B = 5 ft at 60 ft: A = 19.6375; 30 * A * 50 / 60
        {"SandLargeDiameterReduction", SoilType::Sand,
         [](ProblemValues& problem, Profile& p, int i) {
             problem.sandTipOption = 1;
             problem.DSTART = problem.DIALIM = 5.0f;
             p.DEPTH[i] = 80.0f;
             sandByBlows(p, i, 50);
         },
         60.0f, 490.9375f},
        // reductions on, 12 ft < 10 B = 30 ft: 212.085 * 12/30
        {"SandShallowReduction", SoilType::Sand,
         [](ProblemValues& problem, Profile& p, int i) {
             problem.sandTipOption = 1;
             sandByBlows(p, i, 50);
         },
         12.0f, 84.834f},
        // Ksp = (3 + 1/3) / (10 sqrt(1 + 300 * 0.01 / 1)) = 0.166667;
        // 3 * 50 * Ksp * 0.7854 * 9
        {"StrongRockSideAndBase", SoilType::StrongRock,
         [](ProblemValues&, Profile& p, int i) { strongRock(p, i, 100000.0f, 500000.0f); }, 5.0f,
         176.715f},
        {"StrongRockSideOnly", SoilType::StrongRockSideOrBase,
         [](ProblemValues&, Profile& p, int i) { strongRock(p, i, 100000.0f, 500000.0f); }, 5.0f,
         0.0f},
        {"StrongRockBaseOnly", SoilType::StrongRockSideOrBase,
         [](ProblemValues&, Profile& p, int i) { strongRock(p, i, 200000.0f, 200000.0f); }, 5.0f,
         353.43f},
        // -20000 psf forces 10 tsf: 10 * 7.0695
        {"NegativeMaximumEndBearing", SoilType::Clay,
         [](ProblemValues&, Profile& p, int i) {
             clay(p, i, 2000.0f, 9.0f);
             setBoth(p.maxEndBearing, i, -20000.0f);
         },
         5.0f, 70.695f},
        // 16000 psf limits 9 tsf to 8: 8 * 7.0695
        {"MaximumEndBearing", SoilType::Clay,
         [](ProblemValues&, Profile& p, int i) {
             clay(p, i, 2000.0f, 9.0f);
             setBoth(p.maxEndBearing, i, 16000.0f);
         },
         5.0f, 56.556f},
        {"Uplift", SoilType::Clay,
         [](ProblemValues& problem, Profile& p, int i) {
             problem.loadDirection = 2;
             clay(p, i, 2000.0f, 9.0f);
         },
         5.0f, 0.0f},
        // qmax = 2.1459 * 1250 * 16.9256^0.8 = 25784.26 psf; * 3.1416 * 9 / 4 / 2000
        {"Geomaterial", SoilType::IntermediateGeomaterial,
         [](ProblemValues&, Profile& p, int i) {
             setBoth(p.GAMMA, i, 125.0f);
             setBoth(p.BLOWS, i, 50.0f);
             setBoth(p.BDS, i, 3.0f);
         },
         10.0f, 91.12933f},
        // Weak rock of the side test: Em = 1530 tsf = 146513 kPa, Ls 1524 mm, wt 45.72 mm;
        // bracket 200 (sqrt(lambda) - Omega)(1 + lambda) / (3.1416 * 1524 * Gamma) = 0.0636643;
        // qb = 0.0134 * 146513 * 0.625 * bracket^0.67 * 45.72^0.67 = 2510.39 kPa = 52417.0 psf;
        // 52417.0 * 9 * 0.7854 / 2000
        {"WeakRock", SoilType::WeakRock,
         [](ProblemValues& problem, Profile& p, int i) { weakRockSocket(problem, p, i); }, 5.0f,
         185.2574f},
    };
}

class StepBaseResistance : public ::testing::TestWithParam<BaseCase> {};

TEST_P(StepBaseResistance, MatchesTheHandCalculation) {
    const BaseCase& c = GetParam();
    ProblemValues problem = dryProblem();
    Profile profile;
    const int layer = addLayer(profile, c.type, 40.0f);
    c.setUp(problem, profile, layer);
    CapturedMessages out;
    setDefaultSideCoefficients(problem, profile, out.messages);
    setDefaultBearingFactors(problem, profile);
    PassState pass = startPass(problem, problem.DSTART);
    const StepResult step = testing::walkTo(problem, profile, c.z, pass, out.messages);
    EXPECT_NEAR(step.baseResistance, c.expectedBase, 2e-5f * std::max(1.0f, c.expectedBase));
}

INSTANTIATE_TEST_SUITE_P(EverySoilType, StepBaseResistance, ::testing::ValuesIn(baseCases()),
                         [](const auto& info) { return info.param.name; });

TEST(RockMark, MarksEachStepByItsOwnLayerInEveryPass) {
    // Sand 0-2 ft, strong rock 2-4 ft, sand 4-6 ft: the sand below the rock is soil again,
    // so a base in it keeps the substitution that stops the deeper rock raising its mean.
    ProblemValues problem = dryProblem();
    Profile profile;
    const int sand = addLayer(profile, SoilType::Sand, 2.0f);
    sandByBlows(profile, sand, 30);
    const int rock = addLayer(profile, SoilType::StrongRock, 4.0f);
    strongRock(profile, rock, 100000.0f, 500000.0f);
    const int lowerSand = addLayer(profile, SoilType::Sand, 6.0f);
    sandByBlows(profile, lowerSand, 30);
    CapturedMessages out;
    setDefaultSideCoefficients(problem, profile, out.messages);
    for (int passNumber = 0; passNumber < 2; ++passNumber) {
        PassState pass = startPass(problem, 3.0f + 0.5f * passNumber);
        std::vector<float> marks;
        for (int layer = sand; layer <= lowerSand; ++layer) {
            startLayer(problem, profile, layer, pass);
            for (float z = profile.topDepth[layer] + 1.0f; z <= profile.DEPTH[layer]; z += 1.0f) {
                marks.push_back(computeStep(problem, profile,
                                            StepInput{layer, z, z - profile.topDepth[layer], z},
                                            pass, out.messages)
                                    .rockMark);
            }
        }
        EXPECT_EQ(marks, (std::vector<float>{1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f}));
    }
    for (int type = 1; type <= 9; ++type) {
        EXPECT_EQ(stepRockMark(type), type == 4 || type == 7 ? 0.0f : 1.0f) << type;
    }
}

// A table of step base resistances by soil depth, with the bottom zone of the shaft.
BaseTable tableOf(const std::vector<std::pair<float, float>>& byDepth, float bottomZone,
                  int firstDepth) {
    BaseTable table(bottomZone);
    int depth = firstDepth;
    for (const auto& [base, mark] : byDepth) {
        table.store(table.indexOfSoilDepth(static_cast<float>(depth)), base, mark);
        ++depth;
    }
    return table;
}

TEST(TipIndex, EveryWholeFootDepthLandsTheRoundedBottomZoneBelowIt) {
    // A bottom zone a few bits below 3.5 ft (an SI bell: 1 ft of BS plus 2.49999809 ft) is
    // rounded to 3: a step at z serves the tip at z + 3 at every depth. Added in single
    // precision, 40 + 3.49999809 lands on 43.5 and rounds to 44 while 20 + 3.49999809 stays
    // below 23.5, so index 32 would never be filled.
    const BaseTable nearHalfAbove(3.49999809f);
    for (int z = 1; z <= 200; ++z) {
        SCOPED_TRACE(z);
        EXPECT_EQ(nearHalfAbove.indexOfSoilDepth(static_cast<float>(z)), z + 3);
    }
    // A first depth of its own bits (TOPLENG 1.52402 m = 5.00000477 ft) under a zone 32 units
    // of the last place below 3.5 ft: 5.00000477 + 3.49999237 = 8.49999714, so step i serves
    // i + 8 at every depth. Added in single precision first, 5.00000477 + 59 comes out at
    // 64.0000076 and step 59 would land at 68.
    const float topLength = 5.00000477f;
    const BaseTable nearHalf(3.49999237f);
    for (int i = 1; i <= 199; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nearHalf.indexOfSoilDepth(static_cast<double>(topLength) + i), i + 8);
    }
    // A zone of exactly a half foot rounds up, as it always did: 2.5 ft puts z at z + 3.
    EXPECT_EQ(BaseTable(2.5f).indexOfSoilDepth(40.0f), 43);
    EXPECT_EQ(BaseTable(3.5f).indexOfSoilDepth(40.0f), 44);
    // A fractional step depth (TOPLENG of 3.3 ft) with no bottom zone: 10.3 to 10.
    EXPECT_EQ(BaseTable(0.0f).indexOfSoilDepth(10.3f), 10);
}

TEST(BaseResistanceAtTip, IsTheWeightedMeanOverTwoBaseDiameters) {
    // B = 3 ft: m = 6; weights for k = 1..6 at r = (k-1)/6: 0, 0.2, 0.4, 0.6, 0.53333,
    // 0.46667 (sum 2.2). Values q_k = k at depths Lt + k:
    // (0.4 + 1.2 + 2.4 + 2.66667 + 2.8) / 2.2 = 4.30303.
    const BaseTable table =
        tableOf({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}, 0.0f, 11);
    EXPECT_NEAR(baseResistanceAtTip(table, 10, 3.0f, 3.0f), 4.30303f, 1e-5);
    // The same stored under a bottom zone of 2 ft is found by soil depth.
    const BaseTable shifted =
        tableOf({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}, 2.0f, 11);
    EXPECT_NEAR(baseResistanceAtTip(shifted, 10, 3.0f, 3.0f), 4.30303f, 1e-5);
}

TEST(BaseResistanceAtTip, RockBelowABaseInSoilDoesNotRaiseTheMean) {
    // Soil at 11..13 ft (10 tons), rock from 14 ft (100 tons).
    const BaseTable table =
        tableOf({{10, 1}, {10, 1}, {10, 1}, {100, 0}, {100, 0}, {100, 0}, {100, 0}}, 0.0f, 11);
    EXPECT_NEAR(baseResistanceAtTip(table, 10, 3.0f, 3.0f), 10.0f, 1e-5);
    // A base in rock averages the rock: tip at 13 ft, all points rock.
    EXPECT_NEAR(baseResistanceAtTip(table, 13, 3.0f, 3.0f), 100.0f, 1e-4);
}

TEST(BaseResistanceAtTip, SmallStemTakesTheValueOneFootBelowTheTip) {
    const BaseTable table = tableOf({{5, 1}, {7, 1}, {9, 1}}, 0.0f, 11);
    EXPECT_FLOAT_EQ(baseResistanceAtTip(table, 10, 0.75f, 0.75f), 5.0f);
}

TEST(BaseResistanceAtTip, ShortProfileIsDetected) {
    // Bottom zone 1 ft, B = 3 ft (m = 6): stored depths must reach 1 + 6 + 1 = 8.
    const BaseTable shortTable = tableOf({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, 1.0f, 1);
    EXPECT_TRUE(profileTooShortForBase(shortTable, 3.0f)); // deepest index 7
    const BaseTable longTable =
        tableOf({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, 1.0f, 1);
    EXPECT_FALSE(profileTooShortForBase(longTable, 3.0f));
    std::ostringstream notes;
    FixedWriter writer(notes);
    writeProfileTooShortForBase(writer);
    EXPECT_EQ(notes.str(), "\r\n       INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR\r\n"
                           "       COMPUTING THE BASE RESISTANCE- AT LEAST TWO DIAMETER\r\n");
}

} // namespace
} // namespace vorlan::engine
