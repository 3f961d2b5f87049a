/*
 * Tests the preparation of a soil profile before stepping: rounding of layer bottoms, shaft
 * geometry, conversion of SI input to internal units, default side coefficients and bearing
 * factors, interpolation within a layer, and the validity warnings. Most tests build a small
 * problem from dryProblem and addLayer, call one preparation function, and compare the results
 * with numbers worked by hand. Tests that need stepped results start a pass with startPass and
 * walk it down with testing::walkTo. TwoSystems builds the same ground in English and SI units, so
 * a conversion can be checked by comparing the two results.
 */
#include "ProfilePreparation.h"
#include "methods_test_support.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vorlan::engine {
namespace {

using testing::addLayer;
using testing::CapturedMessages;
using testing::dryProblem;
using testing::occurrences;
using testing::setBoth;
using testing::setEnds;

// The cut-off is exactly one half: 12.49 drops to 12 and 12.5 rises to 13. A whole value is left
// as it is.
TEST(LayerRounding, DropsFractionsBelowOneHalfAndRaisesTheRest) {
    EXPECT_FLOAT_EQ(roundedLayerBottom(12.4f), 12.0f);
    EXPECT_FLOAT_EQ(roundedLayerBottom(12.49f), 12.0f);
    EXPECT_FLOAT_EQ(roundedLayerBottom(12.5f), 13.0f);
    EXPECT_FLOAT_EQ(roundedLayerBottom(12.0f), 12.0f);
}

// The bottom of the first layer, 3.3, lies above TOPLENG 4, so it is not rounded. The tops of the
// deeper layers therefore start from 3.3 and from the rounded 12.
TEST(LayerRounding, RoundsOnlyBottomsBelowTopLengthAndTopsFollowTheLayerAbove) {
    ProblemValues problem = dryProblem();
    problem.TOPLENG = 4.0f;
    Profile profile;
    const int first = addLayer(profile, SoilType::Clay, 3.3f);
    const int second = addLayer(profile, SoilType::Clay, 12.4f);
    const int third = addLayer(profile, SoilType::Clay, 20.6f);
    // startLayer reads the pass state, so a pass is started first. The layers are then started in
    // order from the top, because each top is taken from the bottom of the layer above it once
    // that bottom has been rounded.
    PassState pass = startPass(problem, 3.0f);
    for (int layer = first; layer <= third; ++layer) {
        startLayer(problem, profile, layer, pass);
    }
    EXPECT_FLOAT_EQ(profile.DEPTH[first], 3.3f); // above TOPLENG: never stepped, kept
    EXPECT_FLOAT_EQ(profile.DEPTH[second], 12.0f);
    // The second layer's top is the first layer's unrounded bottom, because that bottom was never
    // rounded.
    EXPECT_FLOAT_EQ(profile.topDepth[second], 3.3f);
    EXPECT_FLOAT_EQ(profile.DEPTH[third], 21.0f);
    EXPECT_FLOAT_EQ(profile.topDepth[third], 12.0f);
}

TEST(LayerRounding, OncePerRunGivesEveryPassTheSameProfile) {
    // The same profile as above, rounded for the whole run: bottoms 3.3 (above TOPLENG 4,
    // kept), 12.4 -> 12 and 20.6 -> 21, each top the rounded bottom above; a second rounding
    // (a later diameter pass) changes nothing.
    ProblemValues problem = dryProblem();
    problem.TOPLENG = 4.0f;
    Profile profile;
    const int first = addLayer(profile, SoilType::Clay, 3.3f);
    const int second = addLayer(profile, SoilType::Clay, 12.4f);
    const int third = addLayer(profile, SoilType::Clay, 20.6f);
    // Here the whole profile is rounded once for the run instead of layer by layer inside a pass.
    roundLayerBottoms(problem, profile);
    const struct {
        int layer;
        float top;
        float bottom;
    } expected[] = {{first, 0.0f, 3.3f}, {second, 3.3f, 12.0f}, {third, 12.0f, 21.0f}};
    // The expected values are checked twice, with a second rounding in between. The second round
    // proves that rounding a profile that is already rounded leaves it unchanged.
    for (int round = 0; round < 2; ++round) {
        for (const auto& e : expected) {
            EXPECT_FLOAT_EQ(profile.topDepth[e.layer], e.top) << e.layer << ' ' << round;
            EXPECT_FLOAT_EQ(profile.DEPTH[e.layer], e.bottom) << e.layer << ' ' << round;
        }
        roundLayerBottoms(problem, profile);
    }
    // The layer holding TOPLENG is the second (top 3.3 at or above 4, bottom below it).
    EXPECT_FALSE(holdsTopLength(problem, profile, first));
    // Only the second layer spans TOPLENG: its top is 3.3 and its bottom is 12.
    EXPECT_TRUE(holdsTopLength(problem, profile, second));
    EXPECT_FALSE(holdsTopLength(problem, profile, third));
}

// normaliseShaftGeometry turns a RATIO of 1 into 0, which means a straight shaft. It also raises
// DIALIM from 2 to DSTART 3, so the largest diameter is never below the first. A real bell ratio
// of 2.5 is left unchanged.
TEST(ShaftGeometry, RatioOfOneIsStraightAndLargestDiameterIsAtLeastTheFirst) {
    ProblemValues problem = dryProblem();
    problem.RATIO = 1.0f;
    problem.DSTART = 3.0f;
    problem.DIALIM = 2.0f;
    normaliseShaftGeometry(problem);
    EXPECT_FLOAT_EQ(problem.RATIO, 0.0f);
    EXPECT_FLOAT_EQ(problem.DIALIM, 3.0f);
    problem.RATIO = 2.5f;
    normaliseShaftGeometry(problem);
    EXPECT_FLOAT_EQ(problem.RATIO, 2.5f);
}

// One profile with every kind of converted value, in English units and the same ground
// expressed in SI units through the conversion factors.
struct TwoSystems {
    // Both problems start from the same dry problem. The constructor then copies the English
    // values into si before any SI scaling is applied.
    ProblemValues english = dryProblem();
    ProblemValues si = dryProblem();
    Profile englishProfile;
    Profile siProfile;

    TwoSystems() {
        english.WTD = 8.0f;
        english.TOPLENG = 2.0f;
        english.BS = 1.0f;
        english.Ec = 3600000.0f; // psi
        // The copy comes after the scalar fields are set, so si starts with the English numbers
        // and only the si flag differs.
        si = english;
        si.si = true;
        // Both profiles get the same three layers, entered in English numbers. The SI profile is
        // rescaled afterwards, so the layer indices match between the two systems.
        for (Profile* p : {&englishProfile, &siProfile}) {
            const int sand = addLayer(*p, SoilType::Sand, 10.0f);
            setEnds(p->GAMMA, sand, 110.0f, 120.0f);
            setBoth(p->PHI, sand, 32.0f);
            setBoth(p->BLOWS, sand, 20.0f);
            setBoth(p->sideCoefficient, sand, 0.5f);
            setBoth(p->TRANLM, sand, 3000.0f);
            const int clay = addLayer(*p, SoilType::Clay, 25.0f);
            setBoth(p->GAMMA, clay, 125.0f);
            setEnds(p->CU, clay, 2000.0f, 3000.0f);
            setBoth(p->maxEndBearing, clay, 16000.0f);
            const int rock = addLayer(*p, SoilType::StrongRock, 40.0f);
            setBoth(p->QUR, rock, 100000.0f);
            setBoth(p->QUCON, rock, 576000.0f);
            setBoth(p->CS, rock, 1.0f);
            setBoth(p->DISCT, rock, 0.01f);
            setBoth(p->BDS, rock, 3.0f);
            setBoth(p->EL, rock, 50000.0f); // psi
        }
        // Express the SI copy in m, kN/m3, kN/m2 and kN.
        auto lengths = {&si.WTD,    &si.TOPLENG, &si.BS,           &si.DSTART,
                        &si.DIALIM, &si.DGH,     &si.proposedDepth};
        // Every length in the SI problem is divided by feet per metre to give metres.
        for (float* v : lengths) {
            *v /= kFeetPerMetre;
        }
        // Ec is entered in psi. Multiplying by 144 gives psf, and dividing by psf per kilopascal
        // gives kN/m2.
        si.Ec = english.Ec * 144.0f / kPsfPerKilopascal;
        Profile& p = siProfile;
        // The loop runs from index 2 to NLAY, the same range the checks below read. The rock, the
        // third layer added, is read at index 4.
        for (int i = 2; i <= p.NLAY; ++i) {
            p.DEPTH[i] /= kFeetPerMetre;
            p.topDepth[i] /= kFeetPerMetre;
            // These three fields are lengths, so they are converted like depths.
            for (TopBottom* t : {&p.CS, &p.DISCT, &p.BDS}) {
                t->top[i] /= kFeetPerMetre;
                t->bottom[i] /= kFeetPerMetre;
            }
            // The unit weight goes from pcf to kN/m3. CU and the other strengths below go from psf
            // to kN/m2.
            p.GAMMA.top[i] /= kPcfPerKnPerCubicMetre;
            p.GAMMA.bottom[i] /= kPcfPerKnPerCubicMetre;
            for (TopBottom* t : {&p.CU, &p.TRANLM, &p.maxEndBearing, &p.QUR, &p.QUCON}) {
                t->top[i] /= kPsfPerKilopascal;
                t->bottom[i] /= kPsfPerKilopascal;
            }
            // EL is entered in psi like Ec, so it takes the factor 144 before the conversion from
            // psf to kilopascals.
            p.EL.top[i] *= 144.0f / kPsfPerKilopascal;
            p.EL.bottom[i] *= 144.0f / kPsfPerKilopascal;
        }
    }
};

// If both systems convert correctly, the same ground ends up with the same internal values after
// convertToInternalUnits.
TEST(UnitConversion, SiProblemGivesTheInternalValuesOfTheEnglishProblem) {
    TwoSystems systems;
    convertToInternalUnits(systems.english, systems.englishProfile);
    convertToInternalUnits(systems.si, systems.siProfile);
    // The tolerance is relative (1e-4 of the English value) plus a small absolute part. The
    // absolute part lets zero values, such as an unset DSTART, compare equal.
    const auto close = [](float a, float b) {
        return std::fabs(a - b) <= 1e-4f * std::fabs(a) + 1e-5f;
    };
    EXPECT_TRUE(close(systems.english.WTD, systems.si.WTD));
    EXPECT_TRUE(close(systems.english.TOPLENG, systems.si.TOPLENG));
    EXPECT_TRUE(close(systems.english.DSTART, systems.si.DSTART));
    EXPECT_TRUE(close(systems.english.proposedDepth, systems.si.proposedDepth));
    // 3 600 000 psi = 3 600 000 * 144 / 2000 tsf = 259 200 tsf in both systems.
    EXPECT_NEAR(systems.english.Ec, 259200.0f, 1.0f);
    EXPECT_TRUE(close(systems.english.Ec, systems.si.Ec));
    // The converted Ec is 259200, but EcEntered keeps the value as entered, 3600000 psi.
    EXPECT_FLOAT_EQ(systems.english.EcEntered, 3600000.0f);
    const Profile& e = systems.englishProfile;
    const Profile& s = systems.siProfile;
    for (int i = 2; i <= e.NLAY; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(close(e.DEPTH[i], s.DEPTH[i]));
        EXPECT_TRUE(close(e.topDepth[i], s.topDepth[i]));
        for (auto member : {&Profile::GAMMA, &Profile::CU, &Profile::TRANLM,
                            &Profile::maxEndBearing, &Profile::QUR, &Profile::QUCON, &Profile::CS,
                            &Profile::DISCT, &Profile::BDS, &Profile::EL}) {
            EXPECT_TRUE(close((e.*member).top[i], (s.*member).top[i]));
            EXPECT_TRUE(close((e.*member).bottom[i], (s.*member).bottom[i]));
        }
    }
    EXPECT_NEAR(e.EL.top[4], 3600.0f, 1e-2); // 50 000 psi * 144 / 2000
}

// prepareProfile converts and prepares both systems. The walks then end at 6, 18 and 30 ft, one
// depth in each of the sand, the clay and the rock layers.
TEST(UnitConversion, SiProblemGivesTheSideAndBaseResistanceOfTheEnglishProblem) {
    TwoSystems systems;
    CapturedMessages englishOut;
    CapturedMessages siOut;
    prepareProfile(systems.english, systems.englishProfile, englishOut.messages);
    prepareProfile(systems.si, systems.siProfile, siOut.messages);
    for (float z : {6.0f, 18.0f, 30.0f}) {
        SCOPED_TRACE(z);
        // The prepared profiles are copied at every depth, so each walk starts from a fresh
        // profile and not from the state left by the previous walk.
        Profile englishProfile = systems.englishProfile;
        Profile siProfile = systems.siProfile;
        PassState englishPass = startPass(systems.english, systems.english.DSTART);
        PassState siPass = startPass(systems.si, systems.si.DSTART);
        const StepResult e =
            testing::walkTo(systems.english, englishProfile, z, englishPass, englishOut.messages);
        const StepResult s = testing::walkTo(systems.si, siProfile, z, siPass, siOut.messages);
        EXPECT_GT(e.f, 0.0f);
        EXPECT_NEAR(e.f, s.f, 1e-4f * e.f);
        EXPECT_NEAR(e.perimeter, s.perimeter, 1e-4f * e.perimeter);
        EXPECT_GT(e.baseResistance, 0.0f);
        // The tolerance for base resistance is twice that of side friction.
        EXPECT_NEAR(e.baseResistance, s.baseResistance, 2e-4f * e.baseResistance);
    }
}

// Layers whose side coefficient is not entered get a default from their soil type, computed
// separately at the top and at the bottom of the layer.
TEST(DefaultCoefficients, FollowTheRuleOfEachSoilTypeAtBothEnds) {
    ProblemValues problem = dryProblem();
    Profile profile;
    const int sandBeta = addLayer(profile, SoilType::Sand, 16.0f);
    // KOPT 2 selects the beta rule for this sand, whose bottom N of 10 scales the coefficient. The
    // next sand keeps its default option and gets the flat 0.25.
    profile.KOPT[sandBeta] = 2;
    setEnds(profile.BLOWS, sandBeta, 30.0f, 10.0f);
    const int sandK = addLayer(profile, SoilType::Sand, 20.0f);
    const int clay = addLayer(profile, SoilType::Clay, 30.0f);
    setEnds(profile.CU, clay, 3500.0f, 6000.0f);
    const int gravellySand = addLayer(profile, SoilType::GravellySand, 50.0f);
    const int gravel = addLayer(profile, SoilType::Gravel, 60.0f);
    const int rock = addLayer(profile, SoilType::StrongRock, 70.0f);
    profile.topDepth[gravel] = 0.0f; // so both gravels have an end at the surface and at 50 ft
    profile.DEPTH[gravel] = 50.0f;
    profile.topDepth[gravellySand] = 0.0f;
    // This sand has both ends of its coefficient entered, so no default is computed for it.
    const int entered = addLayer(profile, SoilType::Sand, 80.0f);
    setEnds(profile.sideCoefficient, entered, 0.4f, 0.6f);
    CapturedMessages out;
    setDefaultSideCoefficients(problem, profile, out.messages);

    // Sand beta: top at 0 ft: 1.5 clamped to 1.2; bottom at 16 ft with N 10:
    // (1.5 - 0.135 * 4) * 10/15 = 0.64.
    EXPECT_FLOAT_EQ(profile.sideCoefficient.top[sandBeta], 1.2f);
    EXPECT_NEAR(profile.sideCoefficient.bottom[sandBeta], 0.64f, 1e-6);
    // Sand with K and no rule of its own: 0.25.
    EXPECT_FLOAT_EQ(profile.sideCoefficient.top[sandK], 0.25f);
    // Clay: r = 3500 / 2116.8 = 1.65344, alpha = 0.55 - 0.1 * 0.15344 = 0.534656;
    // r = 2.83 is past 2.5: the rule's end value 0.45.
    EXPECT_NEAR(profile.sideCoefficient.top[clay], 0.534656f, 1e-5);
    EXPECT_FLOAT_EQ(profile.sideCoefficient.bottom[clay], 0.45f);
    // Gravelly sand: 2.0 at 0 ft clamped to 1.8; at 50 ft 2 - 0.15 * 15.24^0.75 = 0.84310.
    EXPECT_FLOAT_EQ(profile.sideCoefficient.top[gravellySand], 1.8f);
    EXPECT_NEAR(profile.sideCoefficient.bottom[gravellySand], 0.84310f, 1e-4);
    // Gravel: 3.4 at 0 ft clamped to 3.0; at 50 ft 3.4 * exp(-0.085 * 15.24) = 0.93089.
    EXPECT_FLOAT_EQ(profile.sideCoefficient.top[gravel], 3.0f);
    EXPECT_NEAR(profile.sideCoefficient.bottom[gravel], 0.93089f, 1e-4);
    // The gravel is given KOPT 2 by the default rule even though the test never set it.
    EXPECT_EQ(profile.KOPT[gravel], 2);
    EXPECT_FLOAT_EQ(profile.sideCoefficient.top[rock], 0.25f);
    for (int layer : {sandBeta, sandK, clay, gravellySand, gravel, rock}) {
        EXPECT_TRUE(profile.coefficientComputed[layer]) << layer;
    }
    EXPECT_FALSE(profile.coefficientComputed[entered]);
    EXPECT_FLOAT_EQ(profile.sideCoefficient.top[entered], 0.4f);
    // Computing the defaults produces no run notes.
    EXPECT_EQ(out.notes(), "");
}

TEST(DefaultCoefficients, OneEndedCoefficientIsInterpolatedAsEnteredWithOneWarning) {
    ProblemValues problem = dryProblem();
    Profile profile;
    const int sand = addLayer(profile, SoilType::Sand, 10.0f);
    setBoth(profile.GAMMA, sand, 120.0f);
    setBoth(profile.PHI, sand, 30.0f);
    // A coefficient with only the top entered, 0.8 over a bottom of 0, is kept exactly as entered.
    setEnds(profile.sideCoefficient, sand, 0.8f, 0.0f);
    CapturedMessages out;
    setDefaultSideCoefficients(problem, profile, out.messages);
    EXPECT_FALSE(profile.coefficientComputed[sand]);
    // The warning is written exactly once, and its line names the layer.
    EXPECT_EQ(occurrences(out.notes(), "ENTERED AT ONE END OF THE LAYER ONLY"), 1);
    EXPECT_NE(out.notes().find("LAYER   1:"), std::string::npos);
    // At 5 ft: 0.8 + (0 - 0.8) * 5/10 = 0.4.
    EXPECT_NEAR(sideCoefficientAtStep(profile, sand, 5.0f, 5.0f, 20.0f, out.messages), 0.4f, 1e-6);
}

// NC starts at 6 and grows with depth over the diameter DSTART 3 ft, up to a limit set by the soil
// type: 9 for clay and 7 for shale.
TEST(DefaultBearingFactors, GrowWithDepthOverDiameterUpToTheLimitOfTheType) {
    ProblemValues problem = dryProblem(); // DSTART 3 ft
    Profile profile;
    const int clay = addLayer(profile, SoilType::Clay, 10.0f);
    const int shale = addLayer(profile, SoilType::Shale, 12.0f);
    // Giving the shale a zero top and a bottom of 2 ft keeps its bottom factor below the limit.
    // The deeper shale, with its bottom at 12 ft, reaches the limit.
    profile.topDepth[shale] = 0.0f;
    profile.DEPTH[shale] = 2.0f;
    const int deepShale = addLayer(profile, SoilType::Shale, 12.0f);
    profile.topDepth[deepShale] = 0.0f;
    const int enteredClay = addLayer(profile, SoilType::Clay, 20.0f);
    // An NC entered at one end only is kept, including its bottom value of 0.
    setEnds(profile.NC, enteredClay, 7.0f, 0.0f);
    setDefaultBearingFactors(problem, profile);
    EXPECT_FLOAT_EQ(profile.NC.top[clay], 6.0f);
    EXPECT_FLOAT_EQ(profile.NC.bottom[clay], 9.0f);        // 6 * (1 + 2/3) = 10 -> 9
    EXPECT_NEAR(profile.NC.bottom[shale], 6.8f, 1e-5);     // 6 * (1 + 0.4/3)
    EXPECT_FLOAT_EQ(profile.NC.bottom[deepShale], 7.0f);   // 6 * (1 + 0.8) -> 7
    EXPECT_FLOAT_EQ(profile.NC.bottom[enteredClay], 0.0f); // entered at one end: kept
}

// prepareProfile sets both ends of PHI to zero for clay but leaves the sand's angle as entered.
TEST(ProfilePreparation, ClayAndShaleCarryNoFrictionAngle) {
    ProblemValues problem = dryProblem();
    Profile profile;
    const int clay = addLayer(profile, SoilType::Clay, 10.0f);
    const int sand = addLayer(profile, SoilType::Sand, 20.0f);
    setBoth(profile.PHI, clay, 25.0f);
    setBoth(profile.PHI, sand, 33.0f);
    CapturedMessages out;
    prepareProfile(problem, profile, out.messages);
    EXPECT_FLOAT_EQ(profile.PHI.top[clay], 0.0f);
    EXPECT_FLOAT_EQ(profile.PHI.bottom[clay], 0.0f);
    EXPECT_FLOAT_EQ(profile.PHI.top[sand], 33.0f);
}

TEST(LayerInterpolation, IsLinearAndGuardsRockValuesFallingBelowBothEnds) {
    Profile profile;
    const int layer = addLayer(profile, SoilType::StrongRock, 20.0f);
    profile.topDepth[layer] = 10.0f;
    // QUR runs from 10 at 10 ft to 20 at 20 ft. The depth passed to the interpolation is measured
    // below the layer top, so 2.5 gives 12.5.
    setEnds(profile.QUR, layer, 10.0f, 20.0f);
    setBoth(profile.GAMMA, layer, 118.0f);
    EXPECT_FLOAT_EQ(interpolateInLayer(profile, profile.QUR, layer, 2.5f), 12.5f);
    EXPECT_FLOAT_EQ(interpolateInLayer(profile, profile.GAMMA, layer, 7.0f), 118.0f);
    // Plain interpolation extrapolates linearly, giving 5 at -5. The guarded version finds 5 below
    // both ends and returns the top value, 10.
    EXPECT_FLOAT_EQ(interpolateInLayer(profile, profile.QUR, layer, -5.0f), 5.0f);
    EXPECT_FLOAT_EQ(interpolateGuarded(profile, profile.QUR, layer, -5.0f), 10.0f);
    profile.DEPTH[layer] = 10.0f; // a layer of no thickness takes its top value
    EXPECT_FLOAT_EQ(interpolateInLayer(profile, profile.QUR, layer, 1.0f), 10.0f);
}

// Unit weight 40 is below 50. Walking to 3 ft reports it at three steps, so two passes give six
// reports.
TEST(ValidityChecks, UnitWeightBelow50IsReportedAtEveryStepOfEveryPass) {
    ProblemValues problem = dryProblem();
    Profile profile;
    const int sand = addLayer(profile, SoilType::Sand, 3.0f);
    setBoth(profile.GAMMA, sand, 40.0f);
    setBoth(profile.PHI, sand, 30.0f);
    setBoth(profile.sideCoefficient, sand, 0.5f);
    CapturedMessages out;
    for (int passes = 0; passes < 2; ++passes) {
        PassState pass = startPass(problem, 3.0f);
        testing::walkTo(problem, profile, 3.0f, pass, out.messages);
    }
    EXPECT_EQ(occurrences(out.notes(), "PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL."), 6);
    // PHI is entered, so the warning asking for N or PHI never appears.
    EXPECT_EQ(occurrences(out.notes(), "PLEASE INPUT EITHER THE N-VALUE"), 0);
}

TEST(ValidityChecks, SandWithNeitherBlowCountNorFrictionAngle) {
    ProblemValues problem = dryProblem();
    Profile profile;
    const int sand = addLayer(profile, SoilType::Sand, 2.0f);
    setBoth(profile.GAMMA, sand, 120.0f);
    setBoth(profile.sideCoefficient, sand, 0.5f);
    CapturedMessages out;
    PassState pass = startPass(problem, 3.0f);
    const StepResult last = testing::walkTo(problem, profile, 2.0f, pass, out.messages);
    // The 2 ft walk takes two steps, and the missing N and PHI are reported at each step, giving
    // two warnings.
    EXPECT_EQ(occurrences(out.notes(), "OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS"), 2);
    // The friction angle then comes from the chart with N = 0: at 2 ft the stress is
    // 240 psf = 1.667 psi, phi = 0 + 30 * 1.667/20 = 2.5 degrees;
    // f = 240 * tan 2.5 * 0.5 / 2000 = 0.0026196 tsf.
    EXPECT_NEAR(last.f, 0.0026196f, 1e-6);
}

} // namespace
} // namespace vorlan::engine
