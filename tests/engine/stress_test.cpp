#include "Stress.h"
#include "methods_test_support.h"

#include <gtest/gtest.h>

namespace vorlan::engine {
namespace {

using testing::addLayer;
using testing::CapturedMessages;
using testing::dryProblem;
using testing::setBoth;
using testing::setEnds;

// Layer 1: 0-10 ft, unit weight 110 at the top and 120 at the bottom; layer 2: 10-25 ft at
// 125 pcf; water table at 12 ft; TOPLENG 5 ft. Both layers are sand with phi 30 and K 0.5.
struct LayeredProfile {
    ProblemValues problem = dryProblem();
    Profile profile;
    int upper = 0;
    int lower = 0;

    LayeredProfile() {
        problem.WTD = 12.0f;
        problem.TOPLENG = 5.0f;
        upper = addLayer(profile, SoilType::Sand, 10.0f);
        setEnds(profile.GAMMA, upper, 110.0f, 120.0f);
        lower = addLayer(profile, SoilType::Sand, 25.0f);
        setBoth(profile.GAMMA, lower, 125.0f);
        for (int layer : {upper, lower}) {
            setBoth(profile.PHI, layer, 30.0f);
            setBoth(profile.sideCoefficient, layer, 0.5f);
        }
    }
};

TEST(VerticalStress, BuildsFromTopLengthDownWithTheSubmergedWeightBelowTheWaterTable) {
    LayeredProfile ground;
    CapturedMessages out;
    PassState pass = startPass(ground.problem, 3.0f);
    startLayer(ground.problem, ground.profile, ground.upper, pass);
    // Overburden at 5 ft: unit weight there 110 + 10 * 5/10 = 115; 5 * (110 + 115)/2 = 562.5.
    EXPECT_FLOAT_EQ(pass.verticalStress, 562.5f);

    const struct {
        float z;
        float stress;
        float midStress;
    } expected[] = {
        {6.0f, 678.5f, 620.5f},    // + 116 (110 + 10 * 6/10); mid 678.5 - 58
        {10.0f, 1152.5f, 1092.5f}, // + 117 + 118 + 119 + 120
        {11.0f, 1277.5f, 1215.0f}, // + 125, water table at 12 ft is not above 11 ft
        {12.0f, 1402.5f, 1340.0f}, // + 125, still not shallower than the step depth
        {13.0f, 1465.1f, 1433.8f}, // + (125 - 62.4); mid 1465.1 - 31.3
        {20.0f, 1903.3f, 1872.0f}, // + 7 * 62.6
    };
    float z = 5.0f;
    for (const auto& row : expected) {
        SCOPED_TRACE(row.z);
        for (z += 1.0f; z <= row.z; z += 1.0f) {
            const int layer = z <= 10.0f ? ground.upper : ground.lower;
            if (z == 11.0f) {
                startLayer(ground.problem, ground.profile, ground.lower, pass);
            }
            computeStep(ground.problem, ground.profile,
                        StepInput{layer, z, z - ground.profile.topDepth[layer], z}, pass,
                        out.messages);
        }
        z = row.z;
        const int layer = z <= 10.0f ? ground.upper : ground.lower;
        EXPECT_NEAR(pass.atStep[layer].verticalStress, row.stress, 1e-2);
        EXPECT_NEAR(pass.atStep[layer].midStepStress, row.midStress, 1e-2);
    }
}

TEST(VerticalStress, StartsAtZeroAtTheSurfaceAndUsesSubmergedWeightUnderSurfaceWater) {
    ProblemValues problem = dryProblem();
    problem.WTD = 0.0f;
    Profile profile;
    const int sand = addLayer(profile, SoilType::Sand, 10.0f);
    setBoth(profile.GAMMA, sand, 122.4f);
    PassState pass = startPass(problem, 3.0f);
    startLayer(problem, profile, sand, pass);
    EXPECT_FLOAT_EQ(pass.verticalStress, 0.0f);
    for (float z = 1.0f; z <= 4.0f; z += 1.0f) {
        advanceVerticalStress(pass.verticalStress, 122.4f, z, problem.WTD);
    }
    EXPECT_NEAR(pass.verticalStress, 240.0f, 1e-3); // 4 * (122.4 - 62.4)
}

TEST(VerticalStress, TopLengthInADeeperLayerWeighsAllTheGroundAboveIt) {
    ProblemValues problem = dryProblem();
    problem.TOPLENG = 15.0f;
    Profile profile;
    const int upper = addLayer(profile, SoilType::Clay, 10.0f);
    setBoth(profile.GAMMA, upper, 100.0f);
    const int lower = addLayer(profile, SoilType::Clay, 30.0f);
    setEnds(profile.GAMMA, lower, 120.0f, 140.0f);
    // Water table at 12 ft, inside the layer that holds TOPLENG: the upper layer dry,
    // 10 * 100 = 1000; the lower layer's weights at 10, 12 and 15 ft are 120, 122 and 125:
    // dry from 10 to 12 ft, 2 * 121 = 242 and 3 * (123.5 - 62.4) = 183.3;
    // 1000 + 242 + 183.3 = 1425.3 (the holding layer's weight from the surface gave 1650.3).
    problem.WTD = 12.0f;
    PassState pass = startPass(problem, 3.0f);
    startLayer(problem, profile, upper, pass);
    EXPECT_FLOAT_EQ(pass.verticalStress, 0.0f); // a layer above TOPLENG is not stepped
    startLayer(problem, profile, lower, pass);
    EXPECT_NEAR(pass.verticalStress, 1425.3f, 1e-2);
    // Water table at 8 ft, in the upper layer: 8 * 100 + 2 * (100 - 62.4) = 875.2, then
    // 5 * ((120 + 125) / 2 - 62.4) = 300.5: 1175.7 (no water above the lower layer's top).
    problem.WTD = 8.0f;
    pass = startPass(problem, 3.0f);
    startLayer(problem, profile, lower, pass);
    EXPECT_NEAR(pass.verticalStress, 1175.7f, 1e-2);
    // Water above the ground: every part submerged, never below 0 for a light layer:
    // 10 * (100 - 62.4) + 5 * 60.1 = 376 + 300.5 = 676.5.
    problem.WTD = -2.0f;
    pass = startPass(problem, 3.0f);
    startLayer(problem, profile, lower, pass);
    EXPECT_NEAR(pass.verticalStress, 676.5f, 1e-2);
}

TEST(VerticalStress, RockWithoutUnitWeightBelowTheWaterTableDoesNotLowerTheStress) {
    float stress = 1000.0f;
    const StepStress step = advanceVerticalStress(stress, 0.0f, 20.0f, 5.0f);
    EXPECT_FLOAT_EQ(stress, 1000.0f);
    EXPECT_FLOAT_EQ(step.atMiddle, 1000.0f);
}

TEST(VerticalStress, MidLayerStressSumsMeanWeightsOfTheLayersAbove) {
    Profile profile;
    const int upper = addLayer(profile, SoilType::Sand, 10.0f);
    setEnds(profile.GAMMA, upper, 110.0f, 120.0f);
    const int geomaterial = addLayer(profile, SoilType::IntermediateGeomaterial, 30.0f);
    setBoth(profile.GAMMA, geomaterial, 130.0f);
    // 10 * 115 + 10 * 130 = 2450; water table at 12 ft above the mid-depth 20 ft:
    // 2450 - 62.4 * 8 = 1950.8.
    EXPECT_NEAR(midLayerStress(profile, geomaterial, 12.0f), 1950.8f, 1e-2);
    EXPECT_NEAR(midLayerStress(profile, geomaterial, 40.0f), 2450.0f, 1e-2);
}

TEST(VerticalStress, LayerRoundedAboveTopLengthGivesTheSameStressInEveryPass) {
    // Layer 1 ends at 5.3 ft, below TOPLENG 5.1 before rounding and at 5 ft after it; layer 2
    // now holds TOPLENG: 5 * 100 + 0.1 * 120 = 512 in every pass.
    ProblemValues problem = dryProblem();
    problem.TOPLENG = 5.1f;
    Profile profile;
    const int upper = addLayer(profile, SoilType::Sand, 5.3f);
    setBoth(profile.GAMMA, upper, 100.0f);
    const int lower = addLayer(profile, SoilType::Sand, 20.0f);
    setBoth(profile.GAMMA, lower, 120.0f);
    for (int passNumber = 0; passNumber < 2; ++passNumber) {
        PassState pass = startPass(problem, 3.0f);
        startLayer(problem, profile, upper, pass);
        startLayer(problem, profile, lower, pass);
        EXPECT_FLOAT_EQ(profile.DEPTH[upper], 5.0f);
        EXPECT_FLOAT_EQ(profile.topDepth[lower], 5.0f);
        EXPECT_NEAR(pass.verticalStress, 512.0f, 1e-3) << passNumber;
    }
}

} // namespace
} // namespace vorlan::engine
