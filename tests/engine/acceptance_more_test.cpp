// Whole runs through the real library on the cases the first acceptance problems leave out:
// SI units, a belled shaft, LRFD with two layers, uplift, the specify-load mode, strong rock,
// geomaterial and weak-rock tips, gravels, and sand known by its blow count only. Expected
// numbers come from an independent calculation of the method formulas
// (tests/engine/reference/vorlan_reference.py); one value of each test is worked out in its
// comment.
#include "ReportTables.h"
#include "ReturnCodes.h"
#include "scratch_run.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan::engine {
namespace {

using testing::ScratchRun;

using Rows = test_support::CapacityRows;

using test_support::firstTable;

// Compares the seven printed values after the length; `step` is the last printed digit
// (0.01 for English columns, 0.1 for the SI forces and volumes).
void expectRow(const Rows& rows, double length, const std::vector<double>& expected,
               double step = 0.01) {
    ASSERT_TRUE(rows.count(length)) << "no row at " << length;
    const auto& row = rows.at(length);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Rounding of the printed digit plus the engine's single precision.
        const double tolerance = 1.01 * step + 2e-5 * std::abs(expected[i]);
        EXPECT_NEAR(row[i + 1], expected[i], tolerance)
            << "length " << length << " column " << i + 1;
    }
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// The 15 load-settlement points (load, movement) printed after the first capacity table.
std::vector<std::array<double, 2>> rockCurve(const std::string& report) {
    std::vector<std::array<double, 2>> points;
    auto at = report.find("TOP  LOAD     TOP MOVEMENT");
    if (at == std::string::npos) {
        return points;
    }
    at = report.find('\n', report.find('\n', at) + 1) + 1;
    std::istringstream in(report.substr(at));
    for (std::string line; std::getline(in, line) && points.size() < 15;) {
        std::istringstream fields(line);
        double load = 0.0;
        double movement = 0.0;
        if (fields >> load >> movement) {
            points.push_back({load, movement});
        }
    }
    return points;
}

void expectCurve(const std::vector<std::array<double, 2>>& points, std::size_t index, double load,
                 double movement) {
    ASSERT_GT(points.size(), index);
    // E17.4 prints four significant digits.
    EXPECT_NEAR(points[index][0], load, 6e-4 * load) << "point " << index + 1;
    EXPECT_NEAR(points[index][1], movement, 6e-4 * movement) << "point " << index + 1;
}

// The 15 rows (top load, top movement, tip load, tip movement) of a soil load-settlement table.
std::vector<std::vector<double>> soilCurve(const std::string& report, const std::string& heading) {
    std::vector<std::vector<double>> points;
    auto at = report.find(heading);
    if (at == std::string::npos) {
        return points;
    }
    std::istringstream in(report.substr(at));
    for (std::string line; std::getline(in, line) && points.size() < 15;) {
        std::istringstream fields(line);
        std::vector<double> values;
        for (double v; fields >> v;) {
            values.push_back(v);
        }
        if (values.size() == 4) {
            points.push_back(values);
        }
    }
    return points;
}

void expectSoilPoint(const std::vector<std::vector<double>>& points, std::size_t index,
                     const std::vector<double>& expected) {
    ASSERT_GT(points.size(), index);
    for (std::size_t i = 0; i < 4; ++i) {
        // E16.4 prints four significant digits.
        EXPECT_NEAR(points[index][i], expected[i], 6e-4 * expected[i])
            << "point " << index + 1 << " value " << i;
    }
}

// Clay 0-4 m (cu 60 -> 90 kN/m2, 18 kN/m3) over sand 4-15 m (phi 32 -> 36, K 0.6 -> 0.5),
// water table 3 m, D 0.9 m, proposed 8 m, output increment 1 m, FST 2.5, FSB 3.
//   D = 0.9 * 3.2808 = 2.9527 ft, perimeter 9.2774 ft; clay bottom 4 m = 13.12 ft -> 13 ft;
//   cu(z) = 60 * 20.885 = 1253.1 psf + 626.55 z / 13; alpha 0.55 (cu/pa < 1.5)
//   QS(3 ft) = 0.55/2000 * (3 * 1253.1 + 626.55 * 6/13) * 9.2774 = 10.329 tons
//   QS(4 ft) = 0.55/2000 * (4 * 1253.1 + 626.55 * 10/13) * 9.2774 = 14.018 tons
//   the 1 m row lies at 3.2808 ft: 10.329 + 0.2808 * 3.689 = 11.365 tons / 0.1124 = 101.11 kN
TEST(AcceptanceMore, SiClayOverSandConvertsInAndOut) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_si_clay_sand.vrd"), kClean);
    const std::string report = scratch.file("job.vro");
    EXPECT_NE(
        report.find("     LENGTH  VOLUME    QS     QB        QU       QBD     QDN     QU/VOLUME"),
        std::string::npos);
    EXPECT_NE(report.find(
                  "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN /CU.M) "),
              std::string::npos);
    EXPECT_NE(report.find("UNDRAINED SHEAR STRENGTH, KN/SQ M                 = 0.600E+02"),
              std::string::npos);
    EXPECT_NE(report.find("WATER TABLE DEPTH =       3.0 M"), std::string::npos);
    const auto rows = firstTable(report);
    ASSERT_EQ(rows.size(), 8u); // 1 .. 8 m
    // length, volume (F8.1), QS, QB, QU, QBD, QDN (F9.1), QU/volume (F9.2)
    expectRow(rows, 1.0, {0.64, 101.11, 369.58, 470.69, 224.30, 163.64}, 0.1);
    EXPECT_NEAR(rows.at(1.0)[7], 747.37, 0.06);
    expectRow(rows, 4.0, {2.55, 471.79, 225.83, 697.62, 547.07, 263.99}, 0.1);
    EXPECT_NEAR(rows.at(4.0)[7], 274.12, 0.03);
    expectRow(rows, 8.0, {5.09, 809.16, 625.67, 1434.84, 1017.72, 532.22}, 0.1);
    EXPECT_NEAR(rows.at(8.0)[7], 281.87, 0.03);
}

// Belled shaft in clay: D 3 ft, RATIO 2.5, BELANGL 45, TOPLENG 5, BS 1.4, clay 0-50 ft with
// cu 1500 -> 2500 psf, Nc defaults 6 -> 9, proposed 30 ft.
//   B = 7.5 ft, Hb = (7.5 - 3) / (2 tan 45) + 0.25 = 2.5 ft, A = 3.142 * 56.25 / 4 = 44.185 sq ft
//   Vb = [0.25 * 44.185 + 3.142 * 2.25 / 3 * (14.0625 + 2.25 + 5.625)] / 27 = 2.3238 cu yd
//   bottom zone = 1 (BS rounded) + 2.5; first stored length round(5 + 1.4 + 2.5) + 1 = 10 ft;
//   no increment row is shorter than that (a 9 ft row would have to be made up)
//   volume(20) = (20 - 2.5) * 7.0695 / 27 + 2.3238 = 6.906; QS(20) sums z = 6 .. 16
//   (the side stops 3.5 ft above the tip), f = 0.55 * cu(z) / 2000 on 9.426 ft
//   QB with Fr (B > 6.25): at z = 30 b = 0.45 sqrt(2.1) = 0.652, a = 0.0155 -> 0.015,
//   Fr = 2.5 / (1.630 + 1.35) = 0.839, mean over m = 15 ft below the tip
TEST(AcceptanceMore, BelledShaftInClay) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_belled_clay.vrd"), kClean);
    const std::string report = scratch.file("job.vro");
    EXPECT_NE(report.find("DIAMETER OF BASE          =    7.500  FT."), std::string::npos);
    EXPECT_NE(report.find("END OF STEM TO BASE       =    2.500  FT."), std::string::npos);
    EXPECT_NE(report.find("IGNORED BOTTOM PORTION    =    1.400  FT."), std::string::npos);
    EXPECT_NE(report.find("VOLUME OF UNDERREAM       =    2.324  CU.YDS."), std::string::npos);
    const auto rows = firstTable(report);
    ASSERT_EQ(rows.size(), 21u); // 10 .. 30 ft
    EXPECT_EQ(rows.begin()->first, 10.0);
    expectRow(rows, 10.0, {4.29, 4.20, 279.46, 283.66, 97.35, 94.83, 66.16});
    expectRow(rows, 20.0, {6.91, 49.04, 303.82, 352.87, 150.32, 120.89, 51.10});
    expectRow(rows, 30.0, {9.52, 99.07, 347.18, 446.25, 214.80, 155.35, 46.85});
}

// LRFD, clay 0-20 ft (phi side 0.45, base 0.4) over sand 20-60 ft (0.55, 0.5), D 3 ft,
// TOPLENG 2, BS 1, output increment 5 ft, proposed 40 ft.
//   LRFD QS(5) = 0.45 * QS(5): side at z = 3, 4 (tip 1 ft deeper), cu = 1000 + 20 z,
//   f = 0.55 cu / 2000: (0.2915 + 0.297) * 9.426 = 5.547 -> 2.496 tons
//   at 20 ft the tip layer is the sand (first bottom below the length): LRFD QB = 0.5 * 50.82
TEST(AcceptanceMore, LrfdFactorsOfEachLayerAtTheRowsOwnTip) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_lrfd_two_layers.vrd"), kClean);
    const std::string report = scratch.file("job.vro");
    EXPECT_NE(report.find("LRFD QS  LRFD QB   LRFD QU"), std::string::npos);
    EXPECT_EQ(report.find("FACTOR OF SAFETY APPLIED"), std::string::npos);
    const auto rows = firstTable(report);
    ASSERT_EQ(rows.size(), 8u); // 5, 10, .., 40 ft
    expectRow(rows, 5.0, {1.31, 5.55, 31.02, 36.57, 2.50, 12.41, 14.90});
    expectRow(rows, 15.0, {3.93, 36.39, 42.47, 78.86, 16.38, 16.99, 33.36});
    expectRow(rows, 20.0, {5.24, 53.76, 50.82, 104.59, 24.19, 25.41, 49.60});
    expectRow(rows, 25.0, {6.55, 69.00, 67.66, 136.66, 32.21, 33.83, 66.04});
    expectRow(rows, 40.0, {10.47, 125.91, 90.93, 216.84, 63.51, 45.46, 108.98});
}

// The soil load-settlement of the LRFD problem above (TOPLENG 2, BS 1, tip at 40 ft in sand):
// 37 segments over 480 in, no side over the bottom 12 in, Qb = QB of the 40 ft row = 90.93 tons.
//   tip load at 0.025 in: z / Dt = 0.025 / 36 below 0.005, cohesionless averaged curve
//   0.175 * (0.000694 / 0.005) * 90.93 = 2.2101 tons
//   the shallowest node lies at 36 in (the first step, 3 ft); the driver's length table holds
//   nothing above the first row (4 ft, f(3) = 0.2915 tsf = 4.048 psi), so tmax there is
//   4.048 * 36 / 48 = 3.036 psi, ramping from the head
TEST(AcceptanceMore, SoilLoadSettlementBelowAnIgnoredTop) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_lrfd_two_layers.vrd"), kClean);
    const std::string report = scratch.file("job.vro");
    const auto averaged = soilCurve(report, "RESULT FROM TREND (AVERAGED) LINE");
    ASSERT_EQ(averaged.size(), 15u);
    expectSoilPoint(averaged, 0, {0.016868, 1.2193e-05, 0.00088404, 1e-05});
    expectSoilPoint(averaged, 6, {42.229, 0.030486, 2.2101, 0.025});
    expectSoilPoint(averaged, 11, {162.23, 0.52787, 41.272, 0.5});
    expectSoilPoint(averaged, 14, {208.28, 1.8408, 92.293, 1.8});
    const auto lower = soilCurve(report, "RESULT FROM LOWER-BOUND LINE");
    ASSERT_EQ(lower.size(), 15u);
    expectSoilPoint(lower, 0, {0.0099377, 1.1344e-05, 0.00050516, 1e-05});
    expectSoilPoint(lower, 14, {194.22, 1.8383, 86.383, 1.8});
}

// The belled shaft in clay (TOPLENG 5, BS 1.4 used as 1, Hb 2.5, B 7.5 ft): the bell and BS
// carry no side, the tip curve runs over Dt = 90 in with Qb = 347.18 tons (cohesive, the
// deepest layer is clay): at 0.025 in, 0.395 * (0.025 / 0.45) * 347.18 = 7.6186 tons.
TEST(AcceptanceMore, SoilLoadSettlementOfABelledShaft) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_belled_clay.vrd"), kClean);
    const std::string report = scratch.file("job.vro");
    const auto averaged = soilCurve(report, "RESULT FROM TREND (AVERAGED) LINE");
    ASSERT_EQ(averaged.size(), 15u);
    expectSoilPoint(averaged, 0, {0.018543, 1.2092e-05, 0.0030475, 1e-05});
    expectSoilPoint(averaged, 6, {46.495, 0.030239, 7.6186, 0.025});
    expectSoilPoint(averaged, 14, {357.66, 1.8584, 271.67, 1.8});
    const auto lower = soilCurve(report, "RESULT FROM LOWER-BOUND LINE");
    ASSERT_EQ(lower.size(), 15u);
    expectSoilPoint(lower, 11, {160.8, 0.52251, 75.993, 0.5});
}

// Uplift, ASD, sand with beta entered 0.8 -> 0.6 (0-40 ft, 125 pcf), water table 5 ft,
// D 3 ft, reduction 0.7, FST 2.5, FSB entered 3 (used as 1), proposed 25 ft.
//   WT(25) = 6.5458 * 27 * 150 / 2000 - 0.0312 * (25 - 5) * 9 * 0.7854 = 13.255 - 4.411 = 8.844
//   QS(1) = sigma_mid 62.5 / 2000 * 0.7 * beta(1) 0.795 * 9.426 = 0.164
//   QDN(25) = 8.844 + 62.977 / 2.5 = 34.035
TEST(AcceptanceMore, UpliftSandBetaBelowTheWaterTable) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_uplift_sand_beta.vrd"), kClean);
    const std::string report = scratch.file("job.vro");
    EXPECT_NE(report.find("REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION = 0.700"),
              std::string::npos);
    EXPECT_NE(
        report.find("     LENGTH  VOLUME     QS      WT      QU       QBD      QDN      QU/VOLUME"),
        std::string::npos);
    const auto rows = firstTable(report);
    ASSERT_EQ(rows.size(), 25u);
    expectRow(rows, 1.0, {0.26, 0.16, 0.53, 0.69, 0.69, 0.60, 2.65});
    expectRow(rows, 5.0, {1.31, 4.03, 2.65, 6.68, 6.68, 4.26, 5.10});
    expectRow(rows, 6.0, {1.57, 5.69, 2.96, 8.65, 8.65, 5.24, 5.51});
    expectRow(rows, 25.0, {6.55, 62.98, 8.84, 71.82, 71.82, 34.04, 10.97});
}

// Specify-load mode, clay 0-60 ft (cu 1200 -> 3000 psf, 120 -> 125 pcf), D 3 ft, P 100 tons.
//   cu(z) = 1200 + 30 z stays below 1.5 pa down to 41 ft: alpha 0.55
//   QS(41) = 0.55 / 2000 * 9.426 * (41 * 1200 + 30 * 861) = 194.49 tons
//   QDN(40) = 99.76 is not above 100; QDN(41) = 74.77 / 3 + 194.49 / 2.5 = 102.72 is
TEST(AcceptanceMore, SpecifyLoadStopsAtTheFirstLengthAboveTheLoad) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_load_clay_en.vrd"), kClean);
    const std::string report = scratch.file("job.vro");
    EXPECT_NE(report.find("TOTAL LOAD =     100.0 TONS"), std::string::npos);
    const auto rows = firstTable(report);
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_EQ(rows.rbegin()->first, 41.0);
    expectRow(rows, 1.0, {0.26, 3.19, 30.11, 33.29, 13.22, 11.31, 127.16});
    expectRow(rows, 20.0, {5.24, 78.54, 49.21, 127.75, 94.94, 47.82, 24.40});
    expectRow(rows, 40.0, {10.47, 188.19, 73.45, 261.64, 212.67, 99.76, 24.98});
    expectRow(rows, 41.0, {10.74, 194.49, 74.77, 269.26, 219.41, 102.72, 25.08});
}

// The same kind of problem in SI: P = 890 kN = 100.04 tons, D 0.9 m, clay 0-18 m.
// The design length is found comparing tons with tons: the 41 ft (12.5 m) row has
// QDN 900.75 kN = 101.24 tons, the 40 ft row 874.6 kN = 98.3 tons. Compared in kN with
// P in tons the search would have stopped at the first row.
TEST(AcceptanceMore, SpecifyLoadInSiComparesInTons) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_load_clay_si.vrd"), kClean);
    const std::string report = scratch.file("job.vro");
    EXPECT_NE(report.find("TOTAL LOAD =     890.0 KN"), std::string::npos);
    const auto rows = firstTable(report);
    ASSERT_EQ(rows.size(), 41u);
    expectRow(rows, 0.3, {0.19, 27.95, 255.74, 283.69, 113.20, 96.43}, 0.1);
    expectRow(rows, 12.5, {7.95, 1713.23, 646.38, 2359.61, 1928.69, 900.75}, 0.1);
    EXPECT_NEAR(rows.at(12.5)[7], 296.74, 0.03);
    EXPECT_NEAR(rows.at(12.2)[6], 874.63, 0.06);
}

// Clay 0-10 ft over strong rock: type 7 10-20 ft (q 500 psi), type 4 20-30 ft (1500 psi,
// base only) and type 4 30-40 ft (800 psi, side only); sockets 3 ft, D 3 ft.
//   type 7 side: q = 72000 psf > 40320: c = 144 sqrt(500) = 3219.9, f = 2.5 c / 2000 = 4.025 tsf
//     QS(12) = 38.88 + 2 * 4.025 * 9.426 = 114.76
//   type 7 base: Ksp = (3 + 2/3) / (10 sqrt(1 + 300 * 0.01 / 2)) = 0.2319,
//     QB = 3 * 36 tsf * 0.2319 * 0.7854 * 9 = 177.03
//   type 4 at 1500 psi: no side; Ksp = 4 / (10 sqrt 2) = 0.2828, QB = 3 * 108 * 0.2828 * 7.0686 =
//   647.77 type 4 at 800 psi: no base, so QB(30) = 0 tip at 9 ft: the rock below it counts as the
//   last clay value, Nc 9 * su 0.75 * 7.0695 = 47.72
TEST(AcceptanceMore, StrongRockUnderClay) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_rock_under_clay.vrd"), kClean);
    const std::string report = scratch.file("job.vro");
    const auto rows = firstTable(report);
    ASSERT_EQ(rows.size(), 30u);
    expectRow(rows, 1.0, {0.26, 3.89, 40.25, 44.14, 17.30, 14.97, 168.57});
    expectRow(rows, 9.0, {2.36, 34.99, 47.72, 82.71, 50.90, 29.90, 35.10});
    expectRow(rows, 10.0, {2.62, 38.88, 177.03, 215.92, 97.89, 74.56, 82.46});
    expectRow(rows, 15.0, {3.93, 228.58, 276.89, 505.47, 320.87, 183.73, 128.70});
    expectRow(rows, 21.0, {5.50, 418.27, 647.77, 1066.05, 634.20, 383.23, 193.88});
    expectRow(rows, 30.0, {7.85, 418.27, 0.0, 418.27, 418.27, 167.31, 53.25});
    // The deepest layer is not shale: no rock note.
    EXPECT_EQ(report.find("ROCK WITH COMPRESSIVE STRENGTH"), std::string::npos);
}

// The rock-socket curve of the same shaft (tip at 30 ft in the 800 psi rock).
//   rock zone 10-30 ft, Ls = 20, Ds = 3, lambda 6.667; Ei = (10 * 36000 + 10 * 57600) / 20 = 46800
//   tsf, RQD 85 -> g = 0.6, Em = 28080 tsf, e = 259200 / 28080 = 9.23 < 10 -> Ip = A(6.667) =
//   0.37433; Pz = 418.27 - 38.88 = 379.39 tons. point 1: r = 0.00018, P = r * 9 * 28080 /
//   0.37433 = 121.52 tons, then the clay above adds its share of its 38.88 tons as it is
//   mobilised. From point 4 on (r = 0.0006075 gives 410.1 tons) the zone carries Pz while
//   the shaft keeps moving: at point 15 the clay is past its peak, 0.75 of its side in the
//   first pass and 0.92 in the second: 379.39 + 29.16 = 408.55 and 379.39 + 35.77 = 415.16.
TEST(AcceptanceMore, StrongRockSocketCurve) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_rock_under_clay.vrd"), kClean);
    const auto points = rockCurve(scratch.file("job.vro"));
    ASSERT_EQ(points.size(), 15u);
    expectCurve(points, 0, 129.87, 0.030903);
    expectCurve(points, 1, 194.47, 0.046333);
    expectCurve(points, 2, 290.64, 0.069431);
    expectCurve(points, 3, 402.1, 0.09790);
    EXPECT_NEAR(points[14][0], 379.39 + 0.75 * 38.88, 0.1);
    // The movements keep growing after the zone reached its capacity.
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_GT(points[i][1], points[i - 1][1]) << "point " << i + 1;
    }
    // The plot file carries the second pass beside the first: the last point of each.
    const auto plot = testing::tokens(scratch.file("job.vrp"));
    ASSERT_GE(plot.size(), 4u);
    EXPECT_NEAR(plot[plot.size() - 2], 379.39 + 0.92 * 38.88, 0.5); // E10.3: three digits
    EXPECT_NEAR(plot[plot.size() - 1], 3.68, 0.005);
}

// Clay 0-10 ft over intermediate geomaterial 10-40 ft (130 pcf, N 40 -> 60, socket 3 ft,
// no modulus), D 3 ft, proposed 20 ft.
//   side at z = 11: sigma' = 1200 + 130 = 1330 psf (within design depth + 2 Ds),
//   N = 40.667, OCR = 0.2 * N * 2115.7 / 1330 = 12.94,
//   phi' = atan((N / (12.2 + 20.3 * 0.6286))^0.34) = 0.8680 rad, K0 = (1 - 0.7630) * 12.94^0.7630
//   = 1.6714, s = 1330 * 1.6714 * tan(0.6510) = 1693.4 psf, f = 0.8467 tsf, QS(11) - QS(10) =
//   0.8467 * 9.426 = 7.98 curve: sigma' at mid-layer = 1200 + 15 * 130 = 3150, Ls = 20 - 0 (top of
//   the layer above the tip layer), lambda 6.667, Em = 46545.4 * 46.67^0.82, rho = 40/60, Qs =
//   129.88 tons
TEST(AcceptanceMore, GeomaterialTipAndItsCurve) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_geomaterial_tip.vrd"), kClean);
    const std::string report = scratch.file("job.vro");
    const auto rows = firstTable(report);
    ASSERT_EQ(rows.size(), 20u);
    expectRow(rows, 1.0, {0.26, 3.89, 40.25, 44.14, 17.30, 14.97, 168.57});
    expectRow(rows, 10.0, {2.62, 38.88, 86.24, 125.12, 67.63, 44.30, 47.79});
    expectRow(rows, 11.0, {2.88, 46.86, 88.57, 135.43, 76.39, 48.27, 47.02});
    expectRow(rows, 20.0, {5.24, 129.88, 107.98, 237.86, 165.87, 87.94, 45.42});
    const auto points = rockCurve(report);
    ASSERT_EQ(points.size(), 15u);
    expectCurve(points, 0, 13.818, 0.013384);
    expectCurve(points, 9, 138.18, 0.13384);
    expectCurve(points, 10, 162.04, 0.50241);
    expectCurve(points, 13, 233.62, 1.6081);
    expectCurve(points, 14, 233.62, 1.9297); // 1.2 times point 14 at the same load
}

// Clay 0-10 ft over weak rock 10-40 ft (qu 50000 -> 60000 psf, rough closed joints, slump 6 in,
// RQD 60, core modulus 200000 psi, socket 3 ft), D 3 ft, proposed 20 ft.
//   zc = (10 + 20) / 2 = 15 ft; slump chart between zc 13.12 and 26.25 at 6 in:
//   M = 0.7528 + (0.6181 - 0.7528) * 1.88 / 13.13 = 0.7335; sigma_n = 150 * M * 15 = 1650 psf
//   fa0 = 0.5 qu; Em/Ei (closed, RQD 60) = 0.425, alpha_E = 0.7 + 0.1 * 0.625 = 0.7625
//   curve: Ls = 20 - 10, wt = 3 * 0.00009 ft at point 1, the side above the rock 38.88 tons
TEST(AcceptanceMore, WeakRockTipAndItsCurve) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_weak_rock_tip.vrd"), kClean);
    const std::string report = scratch.file("job.vro");
    const auto rows = firstTable(report);
    ASSERT_EQ(rows.size(), 20u);
    expectRow(rows, 10.0, {2.62, 38.88, 454.46, 493.34, 190.37, 167.04, 188.42});
    expectRow(rows, 11.0, {2.88, 123.74, 457.41, 581.14, 276.21, 201.96, 201.77});
    expectRow(rows, 20.0, {5.24, 893.07, 483.91, 1376.98, 1054.37, 518.53, 262.95});
    const auto points = rockCurve(report);
    ASSERT_EQ(points.size(), 15u);
    expectCurve(points, 0, 61.103, 0.0072420);
    expectCurve(points, 11, 754.13, 0.32964);
    expectCurve(points, 14, 1361.6, 1.8892);
}

// The geomaterial tip again with a Young's modulus entered (20000 -> 30000 psi): the curve
// takes Em = 30000 * 144 / 2000 = 2160 tsf = 4.32e6 psf and rho = 25000 / 30000 = 0.8333.
// Taken as psf without the factor 2000, every movement would come out some 2000 times larger.
TEST(AcceptanceMore, GeomaterialCurveWithAnEnteredModulus) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_geomaterial_modulus.vrd"), kClean);
    const auto points = rockCurve(scratch.file("job.vro"));
    ASSERT_EQ(points.size(), 15u);
    expectCurve(points, 0, 13.723, 0.0033229);
    expectCurve(points, 9, 137.23, 0.033229);
    expectCurve(points, 10, 161.33, 0.12695);
    expectCurve(points, 14, 233.62, 0.48972);
}

// A 0.75 ft shaft: sand 0-10 ft (phi 28 -> 30, no N), clay 10-20 ft (Nc 6 at the top and 0 at
// the bottom, alpha 0.5 at the top and 0 at the bottom), weak rock 20-40 ft with smooth sockets
// (condition 2: the n chart, s = fa), proposed 25 ft.
//   sand base: phi <= 30 gives 1e-5 tons a step, printed as 0.00
//   19 ft: below 1 ft of diameter the base is the step 1 ft below the tip, z = 20, where Nc
//   interpolates to 0 and comes from the strength: 8 + (1800 - 1000) / 1000 = 8.8 (depth ratio
//   20 / 0.75 above 3), q = 8.8 * 0.9 = 7.92 tsf, QB = 7.92 * 3.142 * 0.5625 / 4 = 3.4994 tons
//   20 ft: alpha interpolates to 0 at the clay bottom as entered, so QS(20) = QS(19)
TEST(AcceptanceMore, SmallDiameterWithEndValuesEnteredAtOneEnd) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_small_diameter.vrd"), kClean);
    const auto rows = firstTable(scratch.file("job.vro"));
    ASSERT_EQ(rows.size(), 25u);
    expectRow(rows, 4.0, {0.07, 0.37, 0.00, 0.37, 0.37, 0.15, 5.67});
    expectRow(rows, 10.0, {0.16, 1.81, 1.83, 3.63, 2.42, 1.33, 22.20});
    expectRow(rows, 19.0, {0.31, 6.08, 3.50, 9.57, 7.24, 3.60, 30.79});
    expectRow(rows, 20.0, {0.33, 6.08, 158.87, 164.95, 59.03, 55.39, 503.98});
    expectRow(rows, 25.0, {0.41, 76.21, 237.49, 313.70, 155.38, 109.65, 766.79});
    EXPECT_NE(scratch.file("job.vrr").find(
                  "THE SIDE COEFFICIENT IS ENTERED AT ONE END OF THE LAYER ONLY."),
              std::string::npos);
}

// Gravelly sand 0-30 ft (N 20 -> 30) over gravel 30-60 ft (N 40), 140 pcf, beta computed.
//   type 8 at z = 10: beta = 2.0 - 0.15 (3.048)^0.75 = 1.654, f = 1330 / 2000 * 1.654 = 1.100 tsf
//   type 8 at z = 25: 3430 / 2000 * 1.313 = 2.25 -> limited to 2.1 tsf
//   type 9 at z = 31: beta = 3.4 exp(-0.085 * 0.3048 * 31) = 1.5229,
//   f = 4270 / 2000 * 1.5229 = 3.251 tsf, not limited: QS(31) - QS(30) = 30.65
//   N <= 25 at z = 1 .. 15: fifteen warnings
TEST(AcceptanceMore, GravellySandAndGravelBetaRules) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_gravels.vrd"), kClean);
    const std::string report = scratch.file("job.vro");
    EXPECT_EQ(count(report, "Blow counts should be greater than 25 for this criterion."), 15u);
    EXPECT_EQ(
        count(scratch.file("job.vrr"), "Blow counts should be greater than 25 for this criterion."),
        15u);
    const auto rows = firstTable(report);
    ASSERT_EQ(rows.size(), 40u);
    expectRow(rows, 1.0, {0.26, 0.59, 16.39, 16.99, 6.06, 5.70, 64.88});
    expectRow(rows, 15.0, {3.93, 121.88, 72.22, 194.10, 145.95, 72.82, 49.42});
    expectRow(rows, 25.0, {6.55, 303.95, 131.19, 435.14, 347.68, 165.31, 66.48});
    expectRow(rows, 30.0, {7.85, 402.92, 169.67, 572.59, 459.48, 217.72, 72.89});
    expectRow(rows, 31.0, {8.12, 433.57, 169.67, 603.24, 490.12, 229.98, 74.32});
    expectRow(rows, 40.0, {10.47, 714.87, 169.67, 884.54, 771.42, 342.50, 84.46});
}

// Sand 0-70 ft with no friction angle (N 10 -> 40, K 0.6 -> 0.5, 120 pcf, dry), D 5 ft.
//   at z = 30: sigma = 3600 psf = 25 psi, N = 22.857: A = 36.571, C = 34.571,
//   phi = 36.571 - 2 * 5 / 20 = 36.071 deg, K = 0.5571, f = 3600 tan(36.071) 0.5571 / 2000 = 0.7305
//   base by N: q = 0.6 N, times 50 / (12 * 5) (B > 4.17 ft) and z / 50 above 50 ft
//   row 1: soil 2 .. 11 ft, e.g. z = 2: 19.635 * 0.6 * 10.857 * 0.8333 * 0.04 = 4.26 tons
TEST(AcceptanceMore, SandByBlowCountOnly) {
    ScratchRun scratch;
    ASSERT_EQ(scratch.run(VORLAN_FIXTURES "/accept_sand_n_only.vrd"), kClean);
    const auto rows = firstTable(scratch.file("job.vro"));
    ASSERT_EQ(rows.size(), 50u);
    expectRow(rows, 1.0, {0.73, 0.44, 20.30, 20.74, 7.21, 6.94, 28.52});
    expectRow(rows, 20.0, {14.55, 88.82, 112.40, 201.22, 126.29, 73.00, 13.83});
    expectRow(rows, 30.0, {21.82, 187.81, 185.28, 373.09, 249.57, 136.88, 17.10});
    expectRow(rows, 48.0, {34.91, 453.59, 328.08, 781.67, 562.95, 290.79, 22.39});
    expectRow(rows, 50.0, {36.37, 489.47, 336.50, 825.97, 601.64, 307.95, 22.71});
}

} // namespace
} // namespace vorlan::engine
