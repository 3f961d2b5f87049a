#include "LoadSettlement.h"
#include "LoadTransferNodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan::engine {
namespace {

// The expected curves come from tests/engine/load_settlement_reference.py, a double-precision
// calculation written from the t-z formulas: nodes five to a layer, tmax from the length
// table, the normalized curves, the tip curve on Dt, the segment march from the tip with the
// midpoint iteration.

// One sand layer stepped from 1 ft to 30 ft whose unit side resistance grows from 0.1 to
// 0.7 tsf; a straight 3 ft shaft analysed to 20 ft in 20 segments, Qb 50 tons.
LoadSettlementInput sandShaft(CurveBound bound) {
    LoadSettlementInput in;
    in.bound = bound;
    in.stemDiameter = 3;
    in.baseDiameter = 3;
    in.EcEntered = 3.6e6f;
    in.tipDepth = 20;
    in.bottomZone = 0;
    in.Qb = 50;
    in.segmentCount = 20;
    in.layers = {{1, 1, 30, 0.1f, 0.7f, 0, 0}};
    in.tipSoilType = 1;
    in.lengthTable.push_back({0, 0});
    for (int i = 1; i <= 20; ++i)
        in.lengthTable.push_back({float(i), 0.1f + 0.6f * float(i - 1) / 29});
    return in;
}

// One clay layer from 1 ft to 25 ft (0.5 to 0.9 tsf); a belled shaft, D 2.5 ft, Db 5 ft,
// analysed to 16 ft in 16 segments with a 3 ft bottom zone, Qb 80 tons.
LoadSettlementInput clayShaft(CurveBound bound) {
    LoadSettlementInput in;
    in.bound = bound;
    in.stemDiameter = 2.5f;
    in.baseDiameter = 5;
    in.EcEntered = 4.0e6f;
    in.tipDepth = 16;
    in.bottomZone = 3;
    in.Qb = 80;
    in.segmentCount = 16;
    in.layers = {{2, 1, 25, 0.5f, 0.9f, 0, 0}};
    in.tipSoilType = 2;
    in.lengthTable.push_back({0, 0});
    for (int i = 1; i <= 16; ++i)
        in.lengthTable.push_back({float(i), 0.5f + 0.4f * float(i - 1) / 24});
    return in;
}

struct Streams {
    std::ostringstream report, notes, tz;
    LoadSettlementOutputs outputs() { return {report, notes, tz}; }
};

struct ExpectedPoint {
    int index;
    SettlementPoint point; // tons and inches
};

void expectNear(const SettlementPoint& actual, const SettlementPoint& expected, int index) {
    SCOPED_TRACE(index);
    EXPECT_NEAR(actual.topLoad, expected.topLoad, 2e-4 * expected.topLoad);
    EXPECT_NEAR(actual.topMovement, expected.topMovement, 2e-4 * expected.topMovement);
    EXPECT_NEAR(actual.tipLoad, expected.tipLoad, 2e-4 * expected.tipLoad);
    EXPECT_NEAR(actual.tipMovement, expected.tipMovement, 1e-6 * expected.tipMovement);
}

TEST(LoadSettlement, SandShaftAveragedCurveMatchesReferenceMarch) {
    // First point by hand: tip curve 0.175 x 100000 lb at 0.005 x 36 in, so
    // Qt = 17500 x 0.00001 / 0.18 = 0.9722 lb = 4.861e-4 tons.
    const ExpectedPoint expected[] = {
        {0, {5.502376e-03f, 1.046579e-05f, 4.861111e-04f, 1.0e-05f}},
        {7, {2.555887e+01f, 5.217465e-02f, 2.430556e+00f, 5.0e-02f}},
        {10, {6.161750e+01f, 2.555695e-01f, 1.205556e+01f, 2.5e-01f}},
        {12, {7.724521e+01f, 6.325372e-01f, 2.607986e+01f, 6.25e-01f}},
        {14, {1.017080e+02f, 1.810752e+00f, 5.075000e+01f, 1.8f}},
    };
    Streams s;
    const LoadSettlementResult r =
        runLoadSettlementPass(sandShaft(CurveBound::Averaged), s.outputs());
    ASSERT_EQ(r.error, 0);
    for (const ExpectedPoint& e : expected)
        expectNear(r.curve[e.index], e.point, e.index);
}

TEST(LoadSettlement, ClayShaftAveragedCurveMatchesReferenceMarch) {
    // Cohesive tip curve on Dt = 60 in: Qt = 0.395 x 160000 x 0.00001 / 0.3 = 2.1067 lb.
    const ExpectedPoint expected[] = {
        {0, {1.157099e-02f, 1.073695e-05f, 1.053333e-03f, 1.0e-05f}},
        {7, {4.500908e+01f, 5.295378e-02f, 5.266667e+00f, 5.0e-02f}},
        {10, {8.389527e+01f, 2.565742e-01f, 2.633333e+01f, 2.5e-01f}},
        {12, {9.623051e+01f, 6.335237e-01f, 4.573333e+01f, 6.25e-01f}},
        {14, {1.196972e+02f, 1.511383e+00f, 6.920000e+01f, 1.5f}},
    };
    Streams s;
    const LoadSettlementResult r =
        runLoadSettlementPass(clayShaft(CurveBound::Averaged), s.outputs());
    ASSERT_EQ(r.error, 0);
    for (const ExpectedPoint& e : expected)
        expectNear(r.curve[e.index], e.point, e.index);
}

TEST(LoadSettlement, SandOverClayMatchesReferenceMarch) {
    // Sand stepped 1-12 ft over clay 13-30 ft; the clay's nodes start from the sand's
    // bottom (144 in), its top node a foot in at 156.01 in. The tip at 20 ft lies in the
    // clay, so the tip curve is the cohesive one:
    // Qt = 0.395 x 80000 x 0.00001 / 0.18 = 1.7556 lb = 8.778e-4 tons.
    LoadSettlementInput in = sandShaft(CurveBound::Averaged);
    in.tipSoilType = 2;
    in.bottomZone = 1;
    in.Qb = 40;
    in.segmentCount = 19;
    in.layers = {{1, 1, 12, 0.1f, 0.3f, 0, 0}, {2, 13, 30, 0.4f, 0.8f, 0, 0}};
    in.lengthTable = {{0, 0}};
    for (int i = 1; i <= 20; ++i)
        in.lengthTable.push_back({float(i), 0.1f + 0.03f * float(i)});
    const ExpectedPoint expected[] = {
        {0, {9.069486e-03f, 1.078754e-05f, 8.777778e-04f, 1.0e-05f}},
        {3, {4.534743e+00f, 5.393769e-03f, 4.388889e-01f, 5.0e-03f}},
        {7, {3.987540e+01f, 5.344566e-02f, 4.388889e+00f, 5.0e-02f}},
        {10, {8.284880e+01f, 2.573904e-01f, 1.836667e+01f, 2.5e-01f}},
        {12, {9.252941e+01f, 6.336464e-01f, 2.955833e+01f, 6.25e-01f}},
        {14, {1.001757e+02f, 1.809698e+00f, 3.880000e+01f, 1.8f}},
    };
    Streams s;
    const LoadSettlementResult r = runLoadSettlementPass(in, s.outputs());
    ASSERT_EQ(r.error, 0);
    for (const ExpectedPoint& e : expected)
        expectNear(r.curve[e.index], e.point, e.index);
    EXPECT_NE(s.tz.str().find("            6         10      0.1560E+03\r\n"), std::string::npos);
}

TEST(LoadSettlement, TipCurveFollowsTheTipLayerNotTheDeepest) {
    // First tip movement 0.00001 in on Dt = 36 in, Qb = 50 tons = 100000 lb:
    // cohesionless 0.175 x 100000 x 0.00001 / 0.18 = 4.861e-4 tons,
    // cohesive     0.395 x 100000 x 0.00001 / 0.18 = 1.0972e-3 tons.
    // The deepest layer entered is always of the other class, so a tip curve chosen by the
    // deepest layer fails every case. That layer still decides whether the tip depth is
    // checked against the profile: every type but sand.
    const struct {
        int tipType;
        int deepestType;
        float tipLoadTons;
        int errorBelowProfile;
    } cases[] = {{1, 2, 4.861111e-4f, 4},
                 {8, 3, 4.861111e-4f, 4},
                 {9, 2, 4.861111e-4f, 4},
                 {2, 1, 1.097222e-3f, 0},
                 {3, 9, 1.097222e-3f, 4}};
    for (const auto& c : cases) {
        LoadSettlementInput in = sandShaft(CurveBound::Averaged);
        in.tipSoilType = c.tipType;
        in.layers.push_back({c.deepestType, 31, 40, 0.7f, 0.7f, 0, 0});
        Streams s;
        const auto r = runLoadSettlementPass(in, s.outputs());
        ASSERT_EQ(r.error, 0);
        EXPECT_NEAR(r.curve[0].tipLoad, c.tipLoadTons, 1e-9f) << c.tipType;
        in.tipDepth = 41;
        Streams below;
        EXPECT_EQ(runLoadSettlementPass(in, below.outputs()).error, c.errorBelowProfile)
            << c.deepestType;
    }
}

TEST(LoadSettlement, GravelsTakeTheCohesionlessSideCurve) {
    // Every soil type's node curve: the last point lies at 0.1 D on the cohesionless curve
    // and at 0.02 D on the cohesive one; the first point is 0.335 (cohesionless) or 0.51
    // (cohesive) of tmax on the averaged curves.
    const struct {
        int type;
        float lastMovementRatio;
        float firstTransferRatio;
    } cases[] = {{1, 0.1f, 0.335f},
                 {8, 0.1f, 0.335f},
                 {9, 0.1f, 0.335f},
                 {2, 0.02f, 0.51f},
                 {3, 0.02f, 0.51f}};
    for (const auto& c : cases) {
        const NormalizedCurve curve = sideTransferCurve(c.type, CurveBound::Averaged);
        EXPECT_FLOAT_EQ(curve.movementRatio.back(), c.lastMovementRatio) << c.type;
        EXPECT_FLOAT_EQ(curve.valueRatio.front(), c.firstTransferRatio) << c.type;
    }
    // In a march: one gravel layer (type 9) in place of the sand of the sand shaft gives the
    // sand shaft's curve point for point; as clay it does not.
    LoadSettlementInput sand = sandShaft(CurveBound::Averaged);
    LoadSettlementInput gravel = sand;
    gravel.layers[0].soilType = 9;
    gravel.tipSoilType = 9;
    LoadSettlementInput clay = gravel;
    clay.layers[0].soilType = 2;
    Streams a, b, c;
    const auto r1 = runLoadSettlementPass(sand, a.outputs());
    const auto r2 = runLoadSettlementPass(gravel, b.outputs());
    const auto r3 = runLoadSettlementPass(clay, c.outputs());
    for (int i = 0; i < kSettlementPoints; ++i) {
        EXPECT_EQ(r1.curve[std::size_t(i)].topLoad, r2.curve[std::size_t(i)].topLoad) << i;
    }
    EXPECT_GT(std::fabs(r3.curve[10].topLoad - r1.curve[10].topLoad), 0.01f);
}

TEST(LoadSettlement, BoundCurvesMatchReferenceAtFirstMovement) {
    struct Case {
        LoadSettlementInput (*shaft)(CurveBound);
        CurveBound bound;
        SettlementPoint first;
    };
    const Case cases[] = {
        {sandShaft, CurveBound::UpperBound, {7.459843e-03f, 1.063238e-05f, 6.944444e-04f, 1e-5f}},
        {sandShaft, CurveBound::LowerBound, {3.558803e-03f, 1.029984e-05f, 2.777778e-04f, 1e-5f}},
        {clayShaft, CurveBound::UpperBound, {1.699446e-02f, 1.107993e-05f, 1.573333e-03f, 1e-5f}},
        {clayShaft, CurveBound::LowerBound, {6.453414e-03f, 1.040910e-05f, 5.333333e-04f, 1e-5f}},
    };
    for (const Case& c : cases) {
        Streams s;
        const LoadSettlementResult r = runLoadSettlementPass(c.shaft(c.bound), s.outputs());
        ASSERT_EQ(r.error, 0);
        expectNear(r.curve[0], c.first, static_cast<int>(c.bound));
    }
}

TEST(LoadSettlement, UpperAboveAveragedAboveLowerAtEveryTipMovement) {
    for (auto shaft : {sandShaft, clayShaft}) {
        Streams s1, s2, s3;
        const auto averaged = runLoadSettlementPass(shaft(CurveBound::Averaged), s1.outputs());
        const auto upper = runLoadSettlementPass(shaft(CurveBound::UpperBound), s2.outputs());
        const auto lower = runLoadSettlementPass(shaft(CurveBound::LowerBound), s3.outputs());
        for (int i = 0; i < kSettlementPoints; ++i) {
            SCOPED_TRACE(i);
            EXPECT_GT(upper.curve[i].topLoad, averaged.curve[i].topLoad);
            EXPECT_GT(averaged.curve[i].topLoad, lower.curve[i].topLoad);
        }
    }
}

TEST(LoadSettlement, FifteenTipMovementsForThreeFootShaft) {
    // 0.01 x 36 = 0.36 < 0.5 becomes 1.25 x 0.5 = 0.625; 0.9 and 1.8 stand.
    const float expected[] = {0.00001f, 0.00005f, 0.0001f, 0.005f, 0.0075f, 0.01f, 0.025f, 0.05f,
                              0.075f,   0.1f,     0.25f,   0.5f,   0.625f,  0.9f,  1.8f};
    const auto movements = assumedTipMovements(36);
    for (int i = 0; i < kSettlementPoints; ++i)
        EXPECT_FLOAT_EQ(movements[i], expected[i]) << i;
    // A 1 ft shaft: 0.12 -> 0.625, 0.3 -> 0.78125, 0.6 -> 0.9765625.
    const auto small = assumedTipMovements(12);
    EXPECT_FLOAT_EQ(small[12], 0.625f);
    EXPECT_FLOAT_EQ(small[13], 0.78125f);
    EXPECT_FLOAT_EQ(small[14], 0.9765625f);
}

TEST(LoadSettlement, BottomZoneCarriesNoSideResistance) {
    // With the whole shaft in the bottom zone no segment takes load: the top load is the
    // tip load and the top movement the tip movement plus the elastic shortening.
    LoadSettlementInput in = sandShaft(CurveBound::Averaged);
    in.bottomZone = 25; // deeper than L
    Streams s;
    const auto r = runLoadSettlementPass(in, s.outputs());
    ASSERT_EQ(r.error, 0);
    // Point 15: tip 1.8 in = 0.05 Dt, Qt = 1.015 x 100000 lb = 50.75 tons; EA is
    // 0.7854 x 36^2 x 3.6e6 = 3.66437e9 lb all the way, so the shortening is
    // 240 x 101500 / 3.66437e9 = 0.0066478 in.
    EXPECT_NEAR(r.curve[14].topLoad, 50.75f, 1e-3f);
    EXPECT_NEAR(r.curve[14].topMovement, 1.8f + 0.0066478f, 2e-6f);
}

TEST(LoadSettlement, AMidpointOnTheTopOfTheBottomZoneCarriesSide) {
    // L = 14 ft = 168 in in 10 segments of 16.8 in; a bottom zone of 3.5 ft = 42 in has its
    // top at 168 - 42 = 126 in. Midpoints 168 - 8.4 - (s - 1) 16.8: s = 1 at 159.6 in and
    // s = 2 at 142.8 in lie in the zone; s = 3 at 126 in lies on its top and keeps its side,
    // as s = 4 at 109.2 in does. (In single precision s = 3 comes out at 126.0000076 in.)
    std::vector<Node> nodes(2);
    nodes[0].depth = 0;
    nodes[1].depth = 200;
    const float stem = 1e9f, base = 4e9f;
    const auto segments = locateSegments(nodes, 168.0f, 168.0f / 10, 10, 42.0f, stem, base);
    ASSERT_EQ(segments.size(), 10u);
    EXPECT_TRUE(segments[0].noSide);
    EXPECT_TRUE(segments[1].noSide);
    EXPECT_FALSE(segments[2].noSide);
    EXPECT_FALSE(segments[3].noSide);
    // the stem's stiffness down to the top of the zone; within it, linear towards the base's:
    // s = 2 lies 16.8 in into the 42 in zone, 1e9 + 3e9 x 16.8 / 42 = 2.2e9 lb
    EXPECT_FLOAT_EQ(segments[2].stiffness, stem);
    EXPECT_NEAR(segments[1].stiffness, 2.2e9f, 2e3f);
}

TEST(LoadSettlement, WritesRunNotesLineTzDataAndReportTable) {
    Streams s;
    const auto r = runLoadSettlementPass(sandShaft(CurveBound::UpperBound), s.outputs());
    ASSERT_EQ(r.error, 0);

    std::istringstream notes(s.notes.str());
    int a = 0, b = 0, c = -1, d = 0;
    notes >> a >> b >> c >> d;
    EXPECT_EQ(a, 15);
    EXPECT_EQ(b, 20);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(d, 20);

    const std::string tz = s.tz.str();
    EXPECT_EQ(
        tz.rfind("     NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND AND CLAY LAYERS ONLY.\r\n\r\n"
                 "\r\n\r\n        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE "
                 "MOVEMENT\r\n           NO.      POINTS        IN.              PSI"
                 "             IN.\r\n\r\n",
                 0),
        0u);
    // Node 1 at the layer's first step, 12 in; its first point is the origin.
    EXPECT_NE(tz.find("            1         10      0.1200E+02\r\n" + std::string(40, ' ') +
                      "       0.0000E+00      0.0000E+00\r\n"),
              std::string::npos);
    // Node 5: bottom 360 in less 0.01.
    EXPECT_NE(tz.find("            5         10      0.3600E+03\r\n"), std::string::npos);
    // Tip curve: its last point, 1.61 x 50 tons at 0.1 x 36 in.
    EXPECT_NE(tz.find("        0.8050E+02         0.3600E+01\r\n"), std::string::npos);
    EXPECT_EQ(tz.substr(tz.size() - 3), "1\r\n");

    const std::string report = s.report.str();
    EXPECT_EQ(
        report.rfind("\r\n\r\n\r\n        RESULT FROM UPPER-BOUND LINE\r\n\r\n"
                     "        TOP  LOAD     TOP MOVEMENT       TIP LOAD      TIP  MOVEMENT\r\n"
                     "           ton             IN.              ton            IN.\r\n",
                     0),
        0u);
    // 15 result lines of 17 + 3 x 16 characters.
    const std::size_t table = report.find("IN.\r\n") + 5;
    std::istringstream lines(report.substr(table));
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        EXPECT_EQ(line.size(), 17u + 48u + 1u) << line; // the CR stays on the line
        ++count;
    }
    EXPECT_EQ(count, 15);
}

TEST(LoadSettlement, SiProblemReportsKilonewtonsAndMetres) {
    LoadSettlementInput in = sandShaft(CurveBound::Averaged);
    in.si = true;
    in.EcEntered = 3.6e6f * 6.894f; // the same shaft modulus entered in kN/m2
    Streams s;
    const auto r = runLoadSettlementPass(in, s.outputs());
    ASSERT_EQ(r.error, 0);
    // Point 8 of the English run: 25.55887 tons at 0.05217465 in.
    EXPECT_NEAR(r.curve[7].topLoad, 25.55887f * 2000 * 4.448f / 1000, 0.02f);
    EXPECT_NEAR(r.curve[7].topMovement, 0.05217465f / 39.37f, 1e-6f);
    EXPECT_NE(s.report.str().find("KN.             M."), std::string::npos);
    EXPECT_NE(s.tz.str().find("KPA"), std::string::npos);
}

TEST(LoadSettlement, SegmentIterationStopsAtItsRoundLimitWithOneWarning) {
    // A shaft modulus of 0 leaves every segment's midpoint movement undefined, so no segment
    // ever settles: each stops after 200 rounds, the pass still ends, the run notes carry one
    // warning naming the first segment's depth (20 ft - 0.5 ft = 234 in) and nothing
    // undefined reaches the report.
    LoadSettlementInput in = sandShaft(CurveBound::Averaged);
    in.EcEntered = 0;
    Streams s;
    const auto r = runLoadSettlementPass(in, s.outputs());
    EXPECT_EQ(r.error, 0);
    const std::string notes = s.notes.str();
    const std::string warning = "WARNING: THE SEGMENT MOVEMENT AT DEPTH X =  0.2340E+03 IN.";
    ASSERT_NE(notes.find(warning), std::string::npos) << notes;
    EXPECT_EQ(notes.find(warning, notes.find(warning) + 1), std::string::npos);
    EXPECT_EQ(s.report.str().find("inf"), std::string::npos);
    EXPECT_EQ(s.report.str().find("nan"), std::string::npos);
}

TEST(LoadSettlement, ErrorFourWhenTipLiesBelowTheProfile) {
    LoadSettlementInput in = clayShaft(CurveBound::Averaged);
    in.tipDepth = 26; // 312 in, below the clay's last step at 300 in
    Streams s;
    const auto r = runLoadSettlementPass(in, s.outputs());
    EXPECT_EQ(r.error, 4);
    const std::string warning = "\r\n                             **** WARNING ****\r\n"
                                "     THE VALUE OF X = 0.31E+03 IS BEYOND THE EXTENT OF THE "
                                "INPUT STRENGTH CURVE\r\n";
    EXPECT_EQ(s.report.str(), warning);
    EXPECT_NE(s.notes.str().find(warning), std::string::npos);
    EXPECT_EQ(s.tz.str().find("TIP   LOAD"), std::string::npos);
}

TEST(LoadSettlement, SandAsDeepestLayerSkipsTheTipDepthCheck) {
    LoadSettlementInput in = sandShaft(CurveBound::Averaged);
    in.tipDepth = 31;
    Streams s;
    EXPECT_EQ(runLoadSettlementPass(in, s.outputs()).error, 0);
}

TEST(LoadSettlement, ErrorTwoWhenANodeLiesBelowTheStrengthCurve) {
    // The second layer's recorded bottom lies above its top: it is moved to top + 0.1 in,
    // but the next layer starts at that adjusted bottom, so its nodes run past the table.
    LoadSettlementInput in = clayShaft(CurveBound::Averaged);
    in.layers = {
        {2, 1, 10, 0.5f, 0.6f, 0, 0}, {2, 11, 20, 0.6f, 0.7f, 0, 0}, {2, 21, 20, 0.7f, 0.7f, 0, 0}};
    // Layer 3: top 240 in (adjusted bottom of layer 2), bottom 252 + 0.1 = 252.1 in; its
    // deepest node 252.09 in lies beyond the last entry, 240 in, by more than 0.1 in.
    Streams s;
    const auto r = runLoadSettlementPass(in, s.outputs());
    EXPECT_EQ(r.error, 2);
    EXPECT_NE(s.report.str().find("THE VALUE OF X =0.240E+03 IS BEYOND THE EXTENT OF THE INPUT "
                                  "STRENGTH CURVE 1\r\n"),
              std::string::npos);
    EXPECT_EQ(s.report.str().find("RESULT FROM"), std::string::npos);
}

} // namespace
} // namespace vorlan::engine
