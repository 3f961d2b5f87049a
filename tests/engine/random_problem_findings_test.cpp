// Faults that random problems found, each mended by a decision and checked here on a small
// problem worked through by hand: the base diameter of a most efficient shaft over a rock
// socket, the four decisions of the rock-socket curve, the running modulus mean of the
// weak-rock curve, the stress at TOPLENG under more than one layer, the warnings of a short
// profile, soil between two rock layers and the rock guards at the bottom of a layer.
// English problems: loads in tons, movements in inches; Ec 3600000 psi = 259200 tsf.
#include "driver_run.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlan::engine {
namespace {

// The point i (1 to 15) of the first pass's head load-settlement curve of a diameter pass.
const SettlementPoint& curvePoint(const DriverRun& run, std::size_t pass, int i) {
    return run.passes.at(pass).settlementCurves.at(0).at(static_cast<std::size_t>(i - 1));
}

// A curve value printed in four digits (E.4 form) agrees within half a unit of its last digit.
void expectPrinted(float value, float printed) {
    EXPECT_NEAR(value, printed, 0.0005f * printed + 1e-9f);
}

// Points of the first diameter's curve as the report prints them; a movement of 0 is not
// checked.
struct PrintedPoint {
    int i;
    float load;     // tons
    float movement; // in
};
void expectCurvePoints(const DriverRun& run, std::initializer_list<PrintedPoint> points) {
    for (const PrintedPoint& p : points) {
        SCOPED_TRACE(p.i);
        expectPrinted(curvePoint(run, 0, p.i).topLoad, p.load);
        if (p.movement > 0) {
            expectPrinted(curvePoint(run, 0, p.i).topMovement, p.movement);
        }
    }
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// ---------------------------------------------------------------- most efficient shaft

TEST(MostEfficientShaftOverRock, TakesTheSocketDiameterOfTheRockSocketCurve) {
    // Strong rock (7) from the surface, D = DSTART = 3 ft, BDS 2 ft at the top of the tip
    // layer: Ds = (3 / 3) x 2 = 2 ft is the base diameter of the block (the stem gave 3).
    DriverRun run("Random sweep case 48\n1\n1 1 1 1 1 2\n3 0 0 0 3.5 0 3600000\n"
                  "1 10 400 2.5 3\n7 60\n"
                  "189359.74 576000 1 0.017 2 0 539625.35 46 0 1 1\n"
                  "187303.69 576000 2 0.003 2 0 1110058.1 57 0 1 1\n");
    ASSERT_EQ(run.code, 0);
    EXPECT_FLOAT_EQ(run.best.B, 2.0f);
    EXPECT_TRUE(contains(run.report.str(), "DIAMETER OF BASE       = 2.00 FT.\r\n"));
    // The pass's own shaft block and rows keep the stem diameter.
    EXPECT_FLOAT_EQ(run.passes.at(0).geometry.B, 3.0f);
}

TEST(MostEfficientShaftOverRock, BelledAndSiShaftsTakeTheSocketDiameterToo) {
    // A belled shaft, RATIO 2.5 and D = 2 ft (bell 5 ft), in rock whose BDS is 3 ft: 3.00.
    DriverRun belled("Belled in rock\n1\n2 1 1 1 0 2\n2 0 2.5 45 0 0 3600000\n"
                     "1 200 20 2.5 3\n7 60\n"
                     "200000 576000 5 0 3 0 2000000 80 0 1 1\n"
                     "200000 576000 5 0 3 0 2000000 80 0 1 1\n");
    ASSERT_EQ(belled.code, 0);
    EXPECT_FLOAT_EQ(belled.passes.at(0).geometry.B, 5.0f);
    EXPECT_TRUE(contains(belled.report.str(), "DIAMETER OF BASE       = 3.00 FT.\r\n"));
    // SI: D = 0.8 m, BDS 4 m: Ds = 4 m (13.12 ft), printed back in metres.
    DriverRun si("SI rock socket\n2\n2 1 1 0.5 0 2\n0.8 0 0 0 0 0 24821126\n"
                 "1 60 5 2.5 3\n7 20\n"
                 "10000 40000 1 0.001 4 0 5000000 80 0 1 1\n"
                 "10000 40000 1 0.001 4 0 5000000 80 0 1 1\n");
    ASSERT_EQ(si.code, 0);
    EXPECT_TRUE(contains(si.report.str(), "DIAMETER OF BASE       =   4.0 M")) << si.report.str();
}

// ---------------------------------------------------------------- rock-socket curve

// Problem B: gravel 0-5 ft over strong rock (4); specify-load 200 t, TOPLENG 2 ft, D 4 ft.
const char* const kGravelOverRock = "Random sweep case 59\n1\n1 1 1 1 1 2\n"
                                    "4 4.5 0 0 2 0 3600000\n2 200 200 2.5 3\n9 5\n"
                                    "126 27 0 0 0 1 1\n130 45 0 0 0 1 1\n4 45\n"
                                    "205320.51 576000 2 0.001 4 0 1114819.9 89 0 1 1\n"
                                    "181274.88 576000 2 0.005 4 0 582467.76 56 0 1 1\n";

TEST(RockSocketCurveDecisions, TipOnTheTopOfTheRockBearsWithoutASocket) {
    // The design length, 5 ft, lies on the top of the rock: Ls = 0 (the weighted means were
    // 0 / 0). Limit of the method: Ei and RQD the tip layer's means, lambda = 0, Ip = 1.1.
    //   Ei = (1114819.9 + 582467.76) / 2 x 144 / 2000 = 61102.4 tsf; RQD 72.5:
    //   g = 0.2 + 0.27 x 0.25 = 0.2675, Em = 16344.9 tsf; Ds = 4 ft.
    // Gravel side, TOPLENG 2 ft, sigma(2) = 2 x (126 + 127.6) / 2 = 253.6 psf; beta capped 3:
    //   z 3: mid 317.8 psf, f 0.4767; z 4: mid 446.6, f 0.6699; z 5: beta 2.987, mid 576.2,
    //   f 0.8606 tsf; QS = 2.0072 x 12.568 = 25.23 t; QB = QU - QS = 1226.34 - 25.23 = 1201.1.
    // Point 1: P = 0.00018 x 16 x 16344.9 / 1.1 = 42.79 t at r Ds = 0.00072 ft; the gravel
    //   at m = 0.00018 adds about 25.23 x 0.0415 = 1.05 t: 43.84 t at 0.009447 in.
    // Point 15: the zone at its capacity Pz = QB, the gravel at 0.9 of its side:
    //   1201.1 + 0.9 x 25.23 = 1223.8 t.
    DriverRun run(kGravelOverRock);
    ASSERT_EQ(run.code, 0);
    ASSERT_EQ(run.passes.at(0).rows.back().length, 5.0f);
    EXPECT_NEAR(run.passes.at(0).rows.back().QU, 1226.34f, 0.01f);
    expectCurvePoints(run, {{1, 43.84f, 0.009447f}, {10, 1223.0f, 0.3547f}, {15, 1224.0f, 4.823f}});
}

TEST(RockSocketCurveDecisions, SideAboveTheZoneIsAtMostTheSideOfTheDesignRow) {
    // Problem D: clay 0-10, gravel 10-20, rock (4) from 20 ft; specify-length 20 ft with a
    // bottom exclusion of 2 ft, D = 2 ft. The row's QS runs to 18 ft, 133.78 t; the side at
    // the top of the rock (20 ft) is 163.96 t: Pa = 133.78 t and the layers above carry their
    // shares times 133.78 / 163.96 = 0.8159 (clay 35.33 -> 28.83 t, gravel 128.63 ->
    // 104.95 t). Pz = QB + QS - Pa = QB = 18.85 t (with Pa 163.96 it was -11.3 t).
    // Point 15: 18.85 + 0.75 x 28.83 + 0.9 x 104.95 = 134.93 t (today 15 zero points).
    DriverRun run("Shaft ending on the top of the rock\n1\n2 1 1 1 1 2\n2 3 0 0 2 2 3600000\n"
                  "3 200 20 2.5 3\n2 10\n0 123 0.0 1003 15 0 0 1 1\n"
                  "0 113 0.0 3460 19 0 0 1 1\n0 0\n9 20\n128 11 0 0 0 1 1\n"
                  "131 14 0 0 0 1 1\n4 48\n"
                  "201523.01 576000 1 0.002 3 800 892846.3 70 12000 1 1\n"
                  "129225.65 576000 3 0.015 3 800 634038.25 93 12000 1 1\n");
    ASSERT_EQ(run.code, 0);
    EXPECT_NEAR(run.passes.at(0).rows.back().QU, 152.63f, 0.01f);
    expectCurvePoints(run, {{1, 31.43f, 0.01831f}, {10, 141.1f, 0.4116f}, {15, 134.9f, 5.437f}});
    for (const PassSummary& pass : run.passes) {
        for (const SettlementPoint& p : pass.settlementCurves.at(0)) {
            EXPECT_GT(p.topLoad, 0.0f);
            EXPECT_GT(p.topMovement, 0.0f);
        }
    }
}

TEST(RockSocketCurveDecisions, ZoneLoadIsLimitedNotItsMovement) {
    // Problem I: gravel, sand and clay over rock (7) from 28 ft; specify-length 30 ft, BS 2,
    // D = 3.5 ft, LRFD. QS = 107.26 t (to 28 ft, all of it above the rock), QB = 57.73 t.
    // The zone plunges at Pz = QB = 57.73 t while the head keeps moving; the soil above then
    // reaches the ends of its pass-1 curves: gravel 0.9 x 44.70, sand 0.9 x 10.60, clay
    // 0.75 x 51.97: 57.73 + 40.23 + 9.54 + 38.98 = 146.48 t at point 15. With r limited the
    // curve froze at 64.90 t and 0.01494 in from point 2 on (QU 165.0 t).
    DriverRun run("Short socket under a thick soil cover\n1\n2 1 1 1 0 1\n"
                  "3.5 0 0 0 2 2 3600000\n4 0 30 2.5 3\n9 10\n121 30 0 0 0 0.46 0.47\n"
                  "126 36 0 0 0 0.46 0.47\n1 20\n0.0 123 0 0.0 29 0 0 0.47 0.54\n"
                  "0.0 118 0 0.0 8 0 0 0.47 0.54\n1\n0 0\n2 28\n"
                  "0 117 0.0 2288 10 0 0 0.5 0.54\n0 115 0.0 2712 13 0 0 0.5 0.54\n"
                  "0.41 0.51\n7 70\n"
                  "315558.64 576000 1 0.001 3 800 2378047.8 85 12000 0.43 0.52\n"
                  "264556.29 576000 2 0.013 3 800 1165952.3 45 12000 0.43 0.52\n");
    ASSERT_EQ(run.code, 0);
    expectCurvePoints(run, {{2, 66.81f, 0.01760f}, {11, 154.5f, 0.3378f}, {15, 146.5f, 3.102f}});
    // The movements keep growing to the end of the curve.
    for (int i = 2; i <= 15; ++i) {
        EXPECT_GT(curvePoint(run, 0, i).topMovement, curvePoint(run, 0, i - 1).topMovement) << i;
    }
}

TEST(RockSocketCurveDecisions, ZoneLayersCountDownToTheRecordedDepthOnly) {
    // Problem L: shale 0-10, geomaterial 10-18, rock (4) 18-63 ft; specify-load, BS 1.5 ft
    // (2 ft), D = 2.5 ft. The design length 18 ft lies on the top of the rock, its recorded
    // depth 16 ft inside the geomaterial: zr = 10 ft, Ls = 6 ft. The geomaterial counts 6 ft,
    // the rock 0 (it counted 16 - 18 = -2 ft and made Ei negative):
    //   Ei = 6 x (22075 + 0) / 2 x 0.072 / 6 = 794.7 tsf, RQD 0: Em = 0.1 x 794.7 = 79.47;
    //   Ds = 4 ft, lambda 1.5, e = 3261.6: Ip = 0.385 - 3161.6 x 0.02 / 4900 = 0.37210.
    // Point 1: P = 0.00018 x 16 x 79.47 / 0.3721 = 0.615 t, and the shale above (59.78 t)
    // mobilised at about 0.086: 5.769 t at 0.01438 in (every point was 1,322 t at -0.028 in).
    DriverRun run("Exclusion reaching into the geomaterial above the rock\n1\n1 1 1 1 0 2\n"
                  "2.5 0 0 0 3.5 1.5 3600000\n3 5 120 2.5 3\n3 10\n"
                  "0 123 0.0 3841 7 0 0 1 1\n0 115 0.0 5973 13 0 0 1 1\n0 0\n5 18\n"
                  "126 76 0.3 22075 2 0 0 1 1\n129 72 0.3 0 2 0 0 1 1\n4 63\n"
                  "441422.63 576000 1 0.011 4 0 1416471.9 55 0 1 1\n"
                  "543442.29 576000 2 0.011 2 0 3553848 61 0 1 1\n");
    ASSERT_EQ(run.code, 0);
    ASSERT_EQ(run.passes.at(0).rows.back().length, 18.0f);
    expectCurvePoints(run, {{1, 5.769f, 0.01438f}, {10, 74.94f, 0.5394f}, {15, 386.6f, 7.729f}});
}

// ---------------------------------------------------------------- weak-rock curve

TEST(WeakRockCurveModulus, RunningMeanTakesOneMoreSampleAtEveryPoint) {
    // Problem C: sand, clay and gravel over weak rock (6) from 17 ft; specify-load 200 t,
    // D = 3 ft. Over the pass's 28 weak-rock steps S / C = 31221.3 tsf; the modulus at the
    // design depth 36 ft is 30377.3 tsf. Point 12 takes 12 more samples:
    //   Ei = (28 x 31221.3 + 12 x 30377.3) / 40 = 30968.1 tsf (one sample gave 31192.2),
    //   Em = 8604.7 tsf: 340.9 t at 0.2978 in (341.8 t with one sample); point 14: 524.9 t.
    DriverRun run("Random sweep case 43\n1\n1 1 1 1 1 2\n3 4.5 0 0 5 1.5 3600000\n"
                  "3 20 200 2.5 3\n1 12\n0.0 116 0 0.0 23 0 0 1 1\n"
                  "0.0 120 0 0.0 43 0 0 1 1\n2\n0.77 0.88\n3 17\n"
                  "7 115 0.0 3526 12 0 0 1 1\n9 116 0.0 3647 11 0 0 1 1\n0 0\n6 45\n"
                  "55103 4 7 30 2 0 471398 61 0 1 1\n75388 4 6 29 3 0 398464 71 0 1 1\n");
    ASSERT_EQ(run.code, 0);
    expectCurvePoints(run, {{12, 340.9f, 0.2978f}, {14, 524.9f, 0.0f}});
}

// Sand to 20 ft over weak rock (6) to 45 ft, specify-length 20 ft, D = 4 ft: the shaft ends
// on the top of the rock, so the curve's socket (design depth 20 less the rock top 20) has
// no length. `rockStrength` is the weak rock's qu at top and bottom (psf).
std::string shaftOnTheTopOfWeakRock(const char* rockStrength) {
    return std::string("Weak rock tip on its top\n1\n2 1 1 1 1 2\n4 0 0 0 5 0 3600000\n"
                       "2 200 20 2.5 3\n1 20\n0.0 120 32 0.0 15 0 0 1 1\n"
                       "0.0 125 34 0.0 22 0 0 1 1\n1\n0.5 0.45\n6 45\n") +
           rockStrength + " 2 6.97 32.5 3 0 456117.85 68.36 0 0.45 0.54\n" + rockStrength +
           " 2 7.28 30.45 3 0 273458.66 88.2 0 0.45 0.54\n";
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(WeakRockCurveLimits, ALimitMetOnlyByTheCurveIsSaidInTheRunNotes) {
    // The stepping's sockets are at least a step long, so it never meets this limit; the
    // curve's socket of length 0 carries neither side in the rock (fa Kf pi Ds x 0) nor base
    // (qb grows with Ls / (Ds + Ls)), so every point carries the side above the rock alone,
    // the QS of the design row, and the run notes say why, once for the pass.
    DriverRun run(shaftOnTheTopOfWeakRock("41359.79"));
    ASSERT_EQ(run.code, 0);
    const ResultRow& design = run.passes.at(0).rows.back();
    ASSERT_EQ(design.length, 20.0f);
    for (int i = 1; i <= kSettlementPoints; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(curvePoint(run, 0, i).topLoad, design.QS, 0.0005f * design.QS);
    }
    EXPECT_EQ(occurrences(run.notes.str(), "     LAYER   2: THE SOCKET LENGTH IS 0.\r\n"
                                           "                THE SOCKET CARRIES NO BASE "
                                           "RESISTANCE; KF TAKES ITS LIMIT 1.\r\n"),
              1u)
        << run.notes.str();
}

TEST(WeakRockCurveLimits, ALimitTheSteppingSaidIsNotSaidAgain) {
    // A rock strength of 0: the stepping says so at the first weak-rock step; the curve meets
    // the same limit at the design depth and stays quiet about it.
    DriverRun run(shaftOnTheTopOfWeakRock("0"));
    ASSERT_EQ(run.code, 0);
    EXPECT_EQ(occurrences(run.notes.str(), "THE ROCK STRENGTH OF THE WEAK ROCK IS 0."), 1u)
        << run.notes.str();
    EXPECT_EQ(occurrences(run.notes.str(), "THE SOCKET LENGTH IS 0."), 0u) << run.notes.str();
}

// ---------------------------------------------------------------- tip depth index

// SI, belled shafts from DSTART 0.91441 m in steps of 0.5 ft; the third, D = 3.99999642 ft in
// single precision (B = 2 D, 45 degrees: bell height 2.49999809 ft, BS 0.3048 m rounded to
// 1 ft, bottom zone 3.49999809 ft, rounded 3 ft; m = trunc(2 x 7.99999285) = 15), TOPLENG 1.52402 m (5 ft), sand to 3.04804 m
// (10 ft), sand to 7.9249 m (26 ft), gravel to `bottom`; specify-length 10.9729 m (36 ft).
std::string siBellOverGravel(const char* bottom) {
    return std::string("Tip index of an SI bell\n2\n2 1 1 1 1 2\n"
                       "0.91441 1.21921 2 45 1.52402 0.3048 27580000\n"
                       "3 0.6538 10.9729 2.5 2.5\n8 3.04804\n"
                       "20.829339 39.061301 0 0 0 1 1\n19.228924 61.808618 0 0 0 1 1\n"
                       "1 7.9249\n0 18.253427 0 0 14.133425 0 0 1 1\n"
                       "0 18.503035 0 0 17.378478 0 0 1 1\n1\n0.75 0.75\n9 ") +
           bottom + "\n20.487932 32.406063 0 0 0 1 1\n19.561587 35.825635 0 0 0 1 1\n";
}

TEST(TipIndexOfAStep, AnSiBottomZoneJustBelowAHalfFootLeavesNoRowEmpty) {
    // Every step at z serves the tip at z + 3. With the profile to 80 ft every length from
    // 9 ft on has its side: the running side grows with every foot (32 ft was never stored
    // and read QS 0 and QU = QB).
    DriverRun deep(siBellOverGravel("24.3843"));
    ASSERT_EQ(deep.code, 0);
    const auto& rows = deep.passes.at(2).rows;
    ASSERT_GE(rows.size(), 28u);
    for (std::size_t k = 1; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(rows[k].QS, rows[k - 1].QS);
        EXPECT_NEAR(rows[k].QU, rows[k].QS + rows[k].QB, 1e-3f * rows[k].QU);
    }
    // With the gravel ending at 40 ft the deepest step (40 ft) serves index 43, so the last
    // length with its 15 ft below it and a foot to spare is 43 - 15 - 3 - 1 = 24 ft (the rows
    // keep feet); single precision had put the step at 44 and reported 25 ft.
    DriverRun shortProfile(siBellOverGravel("12.19215"));
    ASSERT_EQ(shortProfile.code, 0);
    EXPECT_EQ(shortProfile.passes.at(2).rows.back().length, 24.0f);
}

// ---------------------------------------------------------------- stress at TOPLENG

// Sand with beta 1 at both ends, D = 3 ft (perimeter 9.426 ft), specify-length 8 ft,
// TOPLENG 5 ft; the first layer ends at `firstBottom`, the second at 15 or 20 ft.
std::string twoSandLayers(const char* water, const char* firstBottom, const char* first,
                          const char* second, const char* proposed = "8") {
    return std::string("Stress at TOPLENG\n1\n2 1 1 1 1 2\n3 0 0 0 5 0 3600000\n2 ") + water + " " +
           proposed + " 2.5 3\n1 " + firstBottom + "\n" + first + "2\n1 1\n" + second + "2\n1 1\n";
}

TEST(StressAtTopLength, WeighsEveryLayerAboveIt) {
    // Problem E: 0-5 ft at 120 pcf, 5-15 ft from 100 to 150 pcf, water deep.
    //   sigma(5) = 5 x 120 = 600 psf; step 6: gamma 105, mid 600 + 105 - 52.5 = 652.5 psf,
    //   f = 0.32625 tsf, QS(6) = 9.426 x 0.32625 = 3.08 t (the second layer's own weights from
    //   the surface gave 2.60); steps 7 and 8 (gamma 110, 115): mid 760 and 872.5 psf, f 0.38 and
    //   0.43625: QS(8) = 9.426 x (0.32625 + 0.38 + 0.43625) = 10.77 t.
    DriverRun dry(twoSandLayers("200", "5",
                                "0.0 120 32 0.0 15 0 0 1 1\n0.0 120 32 0.0 15 0 0 1 1\n",
                                "1 15\n0.0 100 32 0.0 20 0 0 1 1\n0.0 150 32 0.0 20 0 0 1 1\n"));
    ASSERT_EQ(dry.code, 0);
    EXPECT_NEAR(dry.row(0, 6).QS, 9.426f * 0.32625f, 0.002f);
    EXPECT_NEAR(dry.row(0, 8).QS, 9.426f * (0.32625f + 0.38f + 0.43625f), 0.002f);
    // Problem F: 0-3 ft at 110 pcf, 3-20 ft at 120 pcf, water at 2 ft:
    //   sigma(5) = 2 x 110 + 1 x 47.6 + 2 x 57.6 = 382.8 psf; mid of step 6: 382.8 + 28.8 =
    //   411.6 psf; QS(6) = 9.426 x 0.2058 = 1.94 t (2.08 before); then mid 469.2 and 526.8:
    //   QS(8) = 9.426 x (0.2058 + 0.2346 + 0.2634) = 6.63 t.
    DriverRun wet(twoSandLayers("2", "3", "0.0 110 32 0.0 15 0 0 1 1\n0.0 110 32 0.0 15 0 0 1 1\n",
                                "1 20\n0.0 120 32 0.0 20 0 0 1 1\n0.0 120 32 0.0 20 0 0 1 1\n"));
    ASSERT_EQ(wet.code, 0);
    EXPECT_NEAR(wet.row(0, 6).QS, 9.426f * 0.2058f, 0.002f);
    EXPECT_NEAR(wet.row(0, 8).QS, 9.426f * (0.2058f + 0.2346f + 0.2634f), 0.002f);
}

// ---------------------------------------------------------------- short profiles

TEST(ShortProfile, AnEmptyTableIsNeverSilent) {
    // Problem G: the second layer ends at 10 ft. The first length is 5 + 0 + 1 = 6 ft; the
    // deepest tip with its two diameters (m = 6) below it is 10 - 6 - 1 = 3 ft: no length.
    // The deepest stored depth (10) is not below 0 + 6 + 1, so the older test was silent.
    DriverRun run(twoSandLayers("2", "3", "0.0 110 32 0.0 15 0 0 1 1\n0.0 110 32 0.0 15 0 0 1 1\n",
                                "1 10\n0.0 120 32 0.0 20 0 0 1 1\n0.0 120 32 0.0 20 0 0 1 1\n"));
    ASSERT_EQ(run.code, 0);
    EXPECT_TRUE(run.passes.at(0).rows.empty());
    const std::string notes = run.notes.str();
    EXPECT_TRUE(contains(notes, "\r\n       INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR\r\n"
                                "       COMPUTING THE BASE RESISTANCE- AT LEAST TWO DIAMETER\r\n"));
    EXPECT_TRUE(contains(notes, " NOTE: Please add at least 2-diameter depth to the "));
    // No points and no most efficient shaft for a run without a length.
    EXPECT_TRUE(run.passes.at(0).settlementCurves.empty());
    EXPECT_FALSE(contains(run.report.str(), "MOST EFFICIENT"));
}

TEST(ShortProfile, TableStoppingShortOfTheProposedLengthIsToldInTheRunNotes) {
    // Problem H: second layer to 15 ft, proposed 12 ft: the last length is 15 - 6 - 1 = 8 ft.
    DriverRun run(twoSandLayers("2", "3", "0.0 110 32 0.0 15 0 0 1 1\n0.0 110 32 0.0 15 0 0 1 1\n",
                                "1 15\n0.0 120 32 0.0 20 0 0 1 1\n0.0 120 32 0.0 20 0 0 1 1\n",
                                "12"));
    ASSERT_EQ(run.code, 0);
    EXPECT_EQ(run.passes.at(0).rows.back().length, 8.0f);
    const std::string note = "\r\n\r\n NOTE: Please add at least 2-diameter depth to the \r\n"
                             "       soil profile for program to compute the tip\r\n"
                             "       resistance at the proposed shaft length.\r\n";
    EXPECT_TRUE(contains(run.notes.str(), note)) << run.notes.str();
    EXPECT_TRUE(contains(run.console.str(), note));
}

// ---------------------------------------------------------------- base resistance in rock

TEST(SoilBetweenRocks, BaseInTheSoilIsNotRaisedByTheRockBelow) {
    // Problem K: rock (7) 0-5, sand N 20 5-15, rock 15-30 ft; D = 3 ft, no sand reductions.
    // Sand base q = 0.6 x 20 = 12 tsf over 3.142 x 9 / 4 = 7.0695 sq ft: 84.83 t. For tips at
    // 10, 11 and 12 ft the zone (6 ft) reaches the lower rock, which takes the sand's last
    // value: QB = 84.83 t (the rock mark set once by the upper rock gave 276.75, 496.09 and
    // 742.85 t).
    DriverRun run("Soil base between rocks\n1\n2 1 1 1 0 2\n3 0 0 0 0 0 3600000\n"
                  "3 200 12 2.5 3\n7 5\n200000 576000 5 0 3 0 2000000 80 0 1 1\n"
                  "200000 576000 5 0 3 0 2000000 80 0 1 1\n1 15\n"
                  "0 120 0 0 20 0 0 1 1\n0 120 0 0 20 0 0 1 1\n2\n0.5 0.5\n7 30\n"
                  "200000 576000 5 0 3 0 2000000 80 0 1 1\n"
                  "200000 576000 5 0 3 0 2000000 80 0 1 1\n");
    ASSERT_EQ(run.code, 0);
    for (float length : {10.0f, 11.0f, 12.0f}) {
        EXPECT_NEAR(run.row(0, length).QB, 0.6f * 20 * 3.142f * 9 / 4, 0.01f) << length;
    }
}

TEST(RockGuards, BottomFootOfALayerTakesTheStoredBottomValue) {
    // Problem J: rock (7) 0-5 ft, spacing 3.5 ft at the top and 1.1 ft at the bottom, qu 100
    // tsf, no discontinuity thickness, Ds = 2 ft; sand N 20 below (37.704 t = 0.6 x 20 x
    // 3.142). Spacing s(z) = 3.5 - 0.48 z; Ksp = (3 + s / 2) / 10; QB(step) = 942.48 Ksp:
    //   z 3: 379.82, z 4: 357.20, z 5 (s = 1.1 exactly, Ksp 0.355): 334.58 t. At 5 ft the
    //   single-precision interpolation gave 1.0999999, below both ends, and the guard took 3.5.
    // m = 4, weights 0, 0.3, 0.6, 0.5 (sum 1.4):
    //   QB(1) = (0.3 x 379.82 + 0.6 x 357.20 + 0.5 x 334.58) / 1.4 = 353.97 t (was 394.36)
    //   QB(2) = (0.3 x 357.20 + 0.6 x 334.58 + 0.5 x 37.704) / 1.4 = 233.40 t (was 281.87)
    //   QB(3) = (0.3 x 334.58 + 1.1 x 37.704) / 1.4 = 101.32 t (was 125.56)
    DriverRun run("Spacing falling with depth in the rock\n1\n2 1 1 1 0 2\n"
                  "2 0 0 0 0 0 3600000\n2 200 10 2.5 3\n7 5\n"
                  "200000 576000 3.5 0 2 0 2000000 80 0 1 1\n"
                  "200000 576000 1.1 0 2 0 2000000 80 0 1 1\n1 20\n"
                  "0 120 0 0 20 0 0 1 1\n0 120 0 0 20 0 0 1 1\n1\n0.7 0.7\n");
    ASSERT_EQ(run.code, 0);
    EXPECT_NEAR(run.row(0, 1).QB, 353.97f, 0.01f);
    EXPECT_NEAR(run.row(0, 2).QB, 233.40f, 0.01f);
    EXPECT_NEAR(run.row(0, 3).QB, 101.32f, 0.01f);
}

} // namespace
} // namespace vorlan::engine
