// The capacity driver on small problems whose capacity tables follow by hand from the
// side and base formulas.
#include "driver_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vorlan::engine {
namespace {

struct ClayProblem {
    int mode = 2;
    int direction = 1;
    float increment = 1;
    int method = 2;
    float DSTART = 3, DIALIM = 3, RATIO = 0, BELANGL = 0, TOPLENG = 0, BS = 0;
    float WTD = 100, loadOrLength = 20, FST = 2, FSB = 3;

    // One clay layer 0 - 40 ft: cu 2000 psf, Nc 9, alpha 0.55, LRFD factors 0.8 and 0.7.
    std::string text() const {
        std::ostringstream s;
        s << "Clay test\n1\n"
          << mode << ' ' << direction << " 0.7 " << increment << " 1 " << method << '\n'
          << DSTART << ' ' << DIALIM << ' ' << RATIO << ' ' << BELANGL << ' ' << TOPLENG << ' '
          << BS << " 3600000\n"
          << "1 " << WTD << ' ' << loadOrLength << ' ' << FST << ' ' << FSB << '\n'
          << "2 40\n"
          << "9 120 0 2000 0 0 0 0.8 0.7\n"
          << "9 120 0 2000 0 0 0 0.8 0.7\n"
          << "0.55 0.55\n";
        return s.str();
    }
};

// Per foot of side: f = alpha cu = 0.55 * 2000 / 2000 = 0.55 tsf on P = 3.142 * 3 = 9.426 ft.
constexpr float kClaySidePerFoot = 0.55f * 9.426f; // 5.1843 tons
// Base: q = Nc su = 9 * 1 tsf on A = 3.142 * 9 / 4 = 7.0695 ft2.
constexpr float kClayBase = 9.0f * 7.0695f; // 63.6255 tons
constexpr float kStemArea = 7.0695f;

TEST(PassGeometryTest, BelledShaftOfTheWorkedExample) {
    ProblemValues problem;
    problem.RATIO = 2.5f;
    problem.BELANGL = 45.0f;
    problem.BS = 1.4f;
    const PassGeometry g = passGeometry(problem, 3.0f);
    EXPECT_TRUE(g.belled);
    EXPECT_NEAR(g.B, 7.5f, 1e-5);
    // Hb = (7.5 - 3) / (2 tan 45) + 0.25 toe = 2.5 ft
    EXPECT_NEAR(g.bellHeight, 2.5f, 1e-4);
    // Vb = [0.25 * 44.1844 + 3.142 * 2.25 / 3 * (14.0625 + 2.25 + 5.625)] / 27 = 2.32377
    EXPECT_NEAR(g.bellVolume, 2.32377f, 1e-4);
    EXPECT_NEAR(g.steelArea, 10.18008f, 1e-4); // 3.142 * 9 / 4 * 0.01 * 144
    EXPECT_EQ(g.twoDiameters, 15);             // 2 * 7.5
    EXPECT_EQ(g.roundedBS, 1.0f);              // 1.4 ft is used as 1 ft
    EXPECT_NEAR(g.bottomZone, 3.5f, 1e-4);

    problem.BS = 1.5f; // 1.5 ft as 2 ft
    problem.RATIO = 0.0f;
    const PassGeometry straight = passGeometry(problem, 4.0f);
    EXPECT_FALSE(straight.belled);
    EXPECT_EQ(straight.B, 4.0f);
    EXPECT_EQ(straight.bellHeight, 0.0f);
    EXPECT_EQ(straight.bellVolume, 0.0f);
    EXPECT_EQ(straight.roundedBS, 2.0f);
    // A stem above 3.52 ft gets the 0.5 ft toe.
    problem.RATIO = 2.0f;
    problem.BELANGL = 45.0f;
    EXPECT_NEAR(passGeometry(problem, 4.0f).bellHeight, 2.0f + 0.5f, 1e-4);
}

TEST(PassGeometryTest, BellWithoutAngleHasNoUnboundedHeight) {
    ProblemValues problem;
    problem.RATIO = 2.0f;
    problem.BELANGL = 0.0f;
    const PassGeometry g = passGeometry(problem, 3.0f);
    EXPECT_TRUE(std::isfinite(g.bellHeight));
    EXPECT_TRUE(std::isfinite(g.bellVolume));
    EXPECT_NEAR(g.bellHeight, 0.25f, 1e-6);
}

TEST(CapacityDriverTest, DiametersRunFromDstartInHalfFeet) {
    ClayProblem clay;
    clay.DSTART = 2.0f;
    clay.DIALIM = 3.3f;
    DriverRun run(clay.text());
    ASSERT_EQ(run.code, 0);
    ASSERT_EQ(run.passes.size(), 3u);
    EXPECT_EQ(run.passes[0].geometry.D, 2.0f);
    EXPECT_EQ(run.passes[1].geometry.D, 2.5f);
    EXPECT_EQ(run.passes[2].geometry.D, 3.0f);

    clay.DIALIM = 1.0f; // below DSTART: one pass
    EXPECT_EQ(DriverRun(clay.text()).passes.size(), 1u);
}

TEST(CapacityDriverTest, ClaySpecifyLengthAllowableStress) {
    DriverRun run(ClayProblem{}.text());
    ASSERT_EQ(run.code, 0);
    const PassSummary& pass = run.passes.at(0);
    // Rows from (0 + 0 + 0) + 1 = 1 ft down to the proposed 20 ft.
    ASSERT_EQ(pass.rows.size(), 20u);
    EXPECT_EQ(pass.rows.front().length, 1.0f);
    EXPECT_EQ(pass.rows.back().length, 20.0f);

    const ResultRow& r = run.row(0, 10.0f);
    EXPECT_NEAR(r.QS, 10 * kClaySidePerFoot, 1e-3);                      // 51.843
    EXPECT_NEAR(r.QB, kClayBase, 1e-3);                                  // 63.6255
    EXPECT_NEAR(r.QU, 10 * kClaySidePerFoot + kClayBase, 1e-3);          // 115.4685
    EXPECT_NEAR(r.QBD, kClayBase / 3 + 10 * kClaySidePerFoot, 1e-3);     // 73.0515
    EXPECT_NEAR(r.QDN, kClayBase / 3 + 10 * kClaySidePerFoot / 2, 1e-3); // 47.1300
    EXPECT_NEAR(r.volume, 10 * kStemArea / 27, 1e-4);                    // 2.61833
    EXPECT_NEAR(r.QUperVolume, (10 * kClaySidePerFoot + kClayBase) / (10 * kStemArea / 27),
                1e-3); // 44.1006
    EXPECT_EQ(r.tipLayer, 2);
}

TEST(CapacityDriverTest, OutputIncrementOfFiveFeet) {
    ClayProblem clay;
    clay.increment = 5;
    DriverRun run(clay.text());
    const auto& rows = run.passes.at(0).incrementRows;
    ASSERT_EQ(rows.size(), 4u); // 5, 10, 15, 20
    EXPECT_EQ(rows[0].length, 5.0f);
    EXPECT_EQ(rows[3].length, 20.0f);
    EXPECT_NEAR(rows[1].QS, 10 * kClaySidePerFoot, 1e-3);
    EXPECT_NEAR(rows[1].QDNorFactoredQB, kClayBase / 3 + 10 * kClaySidePerFoot / 2, 1e-3);
    // The report has exactly these four rows under the headings.
    EXPECT_NE(run.report.str().find("     10.0     2.62    51.84    63.63   115.47    73.05    "
                                    "47.13     44.10\r\n"),
              std::string::npos);
}

TEST(CapacityDriverTest, IncrementTableInterpolatesBetweenStoredLengths) {
    ClayProblem clay;
    clay.increment = 2.5f;
    DriverRun run(clay.text());
    const auto& rows = run.passes.at(0).incrementRows;
    ASSERT_EQ(rows.size(), 8u); // 2.5 ... 20
    // 7.5 ft lies half-way between the 7 and 8 ft rows: QS = 7.5 * 5.1843 = 38.882
    EXPECT_EQ(rows[2].length, 7.5f);
    EXPECT_NEAR(rows[2].QS, 7.5f * kClaySidePerFoot, 1e-3);
    EXPECT_NEAR(rows[2].volume, 7.5f * kStemArea / 27, 1e-4);
}

TEST(CapacityDriverTest, LrfdRowsShowFactoredValuesOfTheirOwnTipDepth) {
    ClayProblem clay;
    clay.method = 1;
    clay.increment = 5;
    DriverRun run(clay.text());
    const ResultRow& r = run.row(0, 10.0f);
    EXPECT_NEAR(r.factoredSide, 0.8f * 10 * kClaySidePerFoot, 1e-3); // 41.4744
    EXPECT_NEAR(r.factoredBase, 0.7f * kClayBase, 1e-3);             // 44.5379
    const ReportRow& shown = run.passes[0].incrementRows.at(1);
    EXPECT_NEAR(shown.QBDorFactoredQS, 41.4744f, 1e-3);
    EXPECT_NEAR(shown.QDNorFactoredQB, 44.5379f, 1e-3);
    EXPECT_NEAR(shown.QUperVolumeOrFactoredQU, 86.0123f, 1e-3);
    EXPECT_EQ(run.report.str().find("FACTOR OF SAFETY"), std::string::npos);
    EXPECT_NE(run.report.str().find("LRFD RESISTANCE FACTOR (SIDE FRICTION)"), std::string::npos);
}

TEST(CapacityDriverTest, LrfdBelledShaftTakesFactoredValuesAtTheRowsTipDepth) {
    ClayProblem clay;
    clay.method = 1;
    clay.RATIO = 2.0f;
    clay.BELANGL = 45.0f;
    DriverRun run(clay.text());
    const PassSummary& pass = run.passes.at(0);
    // Hb = (6 - 3) / 2 + 0.25 = 1.75 ft; the side stops 1.75 ft above the tip:
    // the step at z stores at round(z + 1.75), so the 10 ft row holds 8 steps of side.
    const ResultRow& r = run.row(0, 10.0f);
    EXPECT_NEAR(pass.geometry.bellHeight, 1.75f, 1e-5);
    EXPECT_NEAR(r.QS, 8 * kClaySidePerFoot, 1e-3);
    EXPECT_NEAR(r.factoredSide, 0.8f * r.QS, 1e-3);
    // Volume (10 - 1.75) * 7.0695 / 27 + Vb; Vb = [0.25 * 28.278 + 3.142 * 1.5 / 3 * 15.75] / 27
    const float Vb = (0.25f * 28.278f + 3.142f * 1.5f / 3.0f * 15.75f) / 27.0f;
    EXPECT_NEAR(r.volume, 8.25f * kStemArea / 27 + Vb, 1e-3);
}

TEST(CapacityDriverTest, SpecifyLoadFindsFirstLengthStrictlyAboveTheLoad) {
    ClayProblem clay;
    clay.mode = 1;
    clay.loadOrLength = 60; // QDN = 21.2085 + 2.59215 L: 57.50 at 14 ft, 60.09 at 15 ft
    DriverRun run(clay.text());
    ASSERT_EQ(run.code, 0);
    const PassSummary& pass = run.passes.at(0);
    EXPECT_TRUE(pass.designFound);
    EXPECT_EQ(pass.rows.back().length, 15.0f);
    EXPECT_TRUE(pass.incrementRows.empty());
    // Every per-foot row is in the report in the specify-load mode:
    // QU / volume = 141.3898 / (15 * 7.0695 / 27 = 3.92750) = 36.00
    EXPECT_NE(run.report.str().find("     15.0     3.93    77.76    63.63   141.39    98.97    "
                                    "60.09     36.00\r\n"),
              std::string::npos);
    EXPECT_NEAR(run.best.length, 15.0f, 1e-6);
    EXPECT_NEAR(run.best.D, 3.0f, 1e-6);
}

TEST(CapacityDriverTest, SpecifyLoadWithoutACarryingLengthNeedsAnotherLayer) {
    ClayProblem clay;
    clay.mode = 1;
    clay.loadOrLength = 5000;
    DriverRun run(clay.text());
    EXPECT_EQ(run.code, 3);
    const std::string message = "\r\n   *********** NEED ANOTHER SOIL LAYER ************\r\n";
    for (const std::string& text : {run.report.str(), run.notes.str(), run.console.str()}) {
        EXPECT_NE(text.find(message), std::string::npos);
    }
    EXPECT_EQ(run.report.str().find("MOST EFFICIENT"), std::string::npos);
}

TEST(CapacityDriverTest, UpliftTakesTheShaftWeightForTheBase) {
    ClayProblem clay;
    clay.direction = 2;
    clay.WTD = 4; // buoyancy below 4 ft
    DriverRun run(clay.text());
    const ResultRow& r = run.row(0, 10.0f);
    // Side reduced by 0.7: 0.385 tsf * 9.426 = 3.62901 tons a foot.
    EXPECT_NEAR(r.QS, 10 * 0.7f * kClaySidePerFoot, 1e-3);
    // WT = 2.61833 * 27 * 150 / 2000 - 0.0312 * (10 - 4) * 9 * 0.7854 = 5.30213 - 1.32299
    const float WT = 10 * kStemArea / 27 * 27 * 150 / 2000 - 0.0312f * 6 * 9 * 0.7854f;
    EXPECT_NEAR(r.QB, WT, 1e-3);
    EXPECT_NEAR(r.QDN, WT + r.QS / 2, 1e-3); // FSB is 1 in uplift
    EXPECT_NE(run.report.str().find("     LENGTH  VOLUME     QS      WT      QU       QBD"),
              std::string::npos);
}

TEST(CapacityDriverTest, IgnoredTopPortionAndFractionalBottom) {
    ClayProblem clay;
    clay.TOPLENG = 5;
    clay.BS = 1.4f;
    DriverRun run(clay.text());
    const PassSummary& pass = run.passes.at(0);
    // First length: (5 + 1 + 0) + 1 = 7 ft; its side is the one foot from 5 to 6 ft, the
    // bottom foot carries none.
    EXPECT_EQ(pass.rows.front().length, 7.0f);
    EXPECT_NEAR(pass.rows.front().QS, kClaySidePerFoot, 1e-4);
    EXPECT_NEAR(run.row(0, 20.0f).QS, 14 * kClaySidePerFoot, 1e-3);
    EXPECT_NEAR(run.row(0, 20.0f).QB, kClayBase, 1e-3);
    // The shaft block keeps BS as entered.
    EXPECT_NE(run.report.str().find("IGNORED BOTTOM PORTION    =    1.400  FT."),
              std::string::npos);
}

TEST(CapacityDriverTest, SiProblemAgreesWithEnglish) {
    ClayProblem english;
    english.loadOrLength = 20;
    DriverRun en(english.text());
    // The same problem in kN and m.
    std::ostringstream s;
    s << "Clay test\n2\n2 1 0.7 1 1 2\n"
      << 3 / 3.2808 << " " << 3 / 3.2808 << " 0 0 0 0 24818.4\n"
      << "1 " << 100 / 3.2808 << " " << 20 / 3.2808 << " 2 3\n"
      << "2 " << 40 / 3.2808 << "\n"
      << "9 " << 120 / 6.3659 << " 0 " << 2000 / 20.885 << " 0 0 0 0.8 0.7\n"
      << "9 " << 120 / 6.3659 << " 0 " << 2000 / 20.885 << " 0 0 0 0.8 0.7\n0.55 0.55\n";
    DriverRun si(s.str());
    ASSERT_EQ(si.code, 0);
    ASSERT_EQ(si.passes.at(0).rows.size(), en.passes.at(0).rows.size());
    // Both runs hold the same internal rows; the SI report shows them in m, kN and m3.
    const ResultRow& a = en.passes[0].rows.at(9);
    const ResultRow& b = si.passes[0].rows.at(9);
    EXPECT_NEAR(b.length, a.length, 1e-3);
    EXPECT_NEAR(b.QS, a.QS, 1e-3);
    EXPECT_NEAR(b.QB, a.QB, 1e-3);
    // The SI table runs at whole metres up to the proposed 6.096 m: 1 .. 6 m.
    const auto& rows = si.passes[0].incrementRows;
    ASSERT_EQ(rows.size(), 6u);
    // 5 m = 16.404 ft: QS = 16.404 * 5.1843 tons = 85.044 tons = 756.62 kN
    EXPECT_NEAR(rows[4].length, 5.0f, 1e-5);
    EXPECT_NEAR(rows[4].QS, 5 * 3.2808f * kClaySidePerFoot / 0.1124f, 0.05);
    EXPECT_NEAR(rows[4].QB, kClayBase / 0.1124f, 0.05); // 566.06 kN
    // volume 16.404 * 7.0695 / 27 = 4.2951 cu yd = 3.2842 m3
    EXPECT_NEAR(rows[4].volume, 5 * 3.2808f * kStemArea / 27 / 1.3078f, 1e-3);
    // QU / volume in kN/m3 = (QU / 0.1124) / (volume / 1.3078)
    // (interpolated itself between the 16 and 17 ft rows, so close to the ratio only)
    EXPECT_NEAR(rows[4].QUperVolumeOrFactoredQU, rows[4].QU / rows[4].volume, 0.3);
}

TEST(CapacityDriverTest, SiSpecifyLoadComparesInTons) {
    // P = 60 tons = 533.8 kN: the design length is 15 ft (4.57 m) as in English.
    std::ostringstream s;
    s << "Clay test\n2\n1 1 0.7 1 1 2\n"
      << 3 / 3.2808 << " " << 3 / 3.2808 << " 0 0 0 0 24818.4\n"
      << "1 " << 100 / 3.2808 << " " << 60 / 0.1124 << " 2 3\n"
      << "2 " << 40 / 3.2808 << "\n"
      << "9 " << 120 / 6.3659 << " 0 " << 2000 / 20.885 << " 0 0 0 0.8 0.7\n"
      << "9 " << 120 / 6.3659 << " 0 " << 2000 / 20.885 << " 0 0 0 0.8 0.7\n0.55 0.55\n";
    DriverRun si(s.str());
    ASSERT_EQ(si.code, 0);
    EXPECT_NEAR(si.passes.at(0).rows.back().length, 15.0f, 1e-3);
}

TEST(CapacityDriverTest, SandLayerWithTheEarthPressureMethod) {
    // Sand 0 - 40 ft, phi 35, K 0.5, 120 pcf, dry; no tip reductions (option 0).
    const std::string text = "Sand test\n1\n2 1 0.7 1 0 2\n3 3 0 0 0 0 3600000\n"
                             "1 100 10 2 3\n1 40\n0 120 35 0 0 0 0 1 1\n0 120 35 0 0 0 0 1 1\n"
                             "1\n0.5 0.5\n";
    DriverRun run(text);
    ASSERT_EQ(run.code, 0);
    // f(z) = 0.5 * 120 z * tan 35 / 2000 = 0.0210062 z; QS(10) = 9.426 * 0.0210062 * 55
    const float tan35 = std::tan(35.0f * 3.1416f / 180.0f);
    const float expectedSide = 9.426f * 0.5f * 120.0f * tan35 / 2000.0f * 55.0f; // 10.890
    const ResultRow& r = run.row(0, 10.0f);
    EXPECT_NEAR(r.QS, expectedSide, 2e-3);
    // q = 2.667 (35 - 30) = 13.335 tsf on 7.0695 ft2
    EXPECT_NEAR(r.QB, 13.335f * 7.0695f, 2e-2);
}

TEST(CapacityDriverTest, ClayOverSandSumsTheLayers) {
    // Clay 0 - 10 ft as above over sand 10 - 40 ft; the side of a 15 ft shaft is ten feet
    // of clay plus the sand from 10 to 15 ft.
    const std::string text = "Clay over sand\n1\n2 1 0.7 1 0 2\n3 3 0 0 0 0 3600000\n"
                             "2 100 15 2 3\n"
                             "2 10\n9 120 0 2000 0 0 0 1 1\n9 120 0 2000 0 0 0 1 1\n0.55 0.55\n"
                             "1 40\n0 120 35 0 0 0 0 1 1\n0 120 35 0 0 0 0 1 1\n1\n0.5 0.5\n";
    DriverRun run(text);
    ASSERT_EQ(run.code, 0);
    const float tan35 = std::tan(35.0f * 3.1416f / 180.0f);
    // Sand steps at 11 .. 15 ft: sigma = 120 z, sum of z = 65
    const float sand = 9.426f * 0.5f * 120.0f * tan35 / 2000.0f * 65.0f;
    const ResultRow& r = run.row(0, 15.0f);
    EXPECT_NEAR(r.QS, 10 * kClaySidePerFoot + sand, 5e-3);
    EXPECT_EQ(r.tipLayer, 3);
    EXPECT_NEAR(r.QB, 13.335f * 7.0695f, 2e-2);
    EXPECT_EQ(run.row(0, 5.0f).tipLayer, 2);
}

TEST(CapacityDriverTest, PlotFileHasOneBlockPerDiameterWithOneRowPerFoot) {
    ClayProblem clay;
    clay.DIALIM = 3.5f;
    clay.increment = 5;
    DriverRun run(clay.text());
    ASSERT_EQ(run.code, 0);
    std::istringstream plot(run.plot.str());
    int nD = 0, nR = 0, S = 0;
    plot >> nD >> nR >> S;
    EXPECT_EQ(nD, 2);
    EXPECT_EQ(nR, 22); // 20 rows + 2
    EXPECT_EQ(S, 3);
}

TEST(CapacityDriverTest, LrfdSpecifyLoadRowsShowFactoredValues) {
    ClayProblem clay;
    clay.mode = 1;
    clay.method = 1;
    clay.loadOrLength = 104;
    DriverRun run(clay.text());
    // 15 ft: LRFD QS = 0.8 * 77.7645 = 62.21, LRFD QB = 0.7 * 63.6255 = 44.54, sum 106.75,
    // the first factored capacity above P = 104 (14 ft: 0.8 * 72.58 + 44.54 = 102.60)
    EXPECT_NE(run.report.str().find("     15.0     3.93    77.76    63.63   141.39    62.21    "
                                    "44.54    106.75\r\n"),
              std::string::npos);
}

TEST(CapacityDriverTest, SpecifyLoadComparesTheFactoredCapacityUnderLrfd) {
    // Clay problem: per foot of side 5.1843 tons, QB 63.6255 tons at every tip; rows 1 to
    // 33 ft (40 ft of clay less the 6 ft two-diameter zone and 1 ft).
    //   LRFD capacity(L) = 0.8 * 5.1843 L + 0.7 * 63.6255 = 4.14744 L + 44.5379
    //   ASD QDN(L)       = 63.6255 / 3 + 5.1843 L / 2    = 21.2085 + 2.59215 L
    // P 60 under LRFD: 3 ft gives 56.98, 4 ft 61.13 -> 4 ft (QDN would give 15 ft).
    // P 150 under LRFD: 25 ft gives 148.22, 26 ft 152.37 -> 26 ft (QDN reaches only 106.8
    // at 33 ft: another soil layer would be asked for).
    // P 200 under LRFD: 33 ft gives 181.4 -> another soil layer.
    // P 60 under ASD: 14 ft gives 57.50, 15 ft 60.09 -> 15 ft, as before.
    const struct {
        int method;
        float P;
        float designLength; // 0: no length carries P
    } cases[] = {{1, 60, 4}, {1, 150, 26}, {1, 200, 0}, {2, 60, 15}};
    for (const auto& c : cases) {
        ClayProblem clay;
        clay.mode = 1;
        clay.method = c.method;
        clay.loadOrLength = c.P;
        DriverRun run(clay.text());
        const PassSummary& pass = run.passes.at(0);
        if (c.designLength == 0) {
            EXPECT_EQ(run.code, 3) << c.P;
            EXPECT_FALSE(pass.designFound) << c.P;
            EXPECT_NE(run.report.str().find("NEED ANOTHER SOIL LAYER"), std::string::npos);
            continue;
        }
        ASSERT_EQ(run.code, 0) << c.P;
        ASSERT_TRUE(pass.designFound) << c.P;
        const ResultRow& design = pass.rows.at(static_cast<std::size_t>(pass.designRow));
        EXPECT_FLOAT_EQ(design.length, c.designLength) << c.method << ' ' << c.P;
    }
}

TEST(CapacityDriverTest, RockNoteWhenTheDeepestLayerIsShale) {
    // Clay over shale, no rock step in the run: the strength taken is 0 psi, below 1000.
    const std::string text = "Clay over shale\n1\n2 1 0.7 1 1 2\n3 3 0 0 0 0 3600000\n"
                             "2 100 15 2 3\n"
                             "2 10\n9 120 0 2000 0 0 0 1 1\n9 120 0 2000 0 0 0 1 1\n0.55 0.55\n"
                             "3 40\n9 125 0 3000 30 0 0 1 1\n9 125 0 3000 30 0 0 1 1\n0.5 0.5\n";
    DriverRun run(text);
    ASSERT_EQ(run.code, 0);
    const std::string report = run.report.str();
    EXPECT_EQ(report.substr(report.size() - 17), "IN END BEARING.\r\n");
    EXPECT_EQ(DriverRun(ClayProblem{}.text()).report.str().find("ROCK WITH"), std::string::npos);
}

TEST(CapacityDriverTest, ProfileTooShortForAnyLengthRecommendsNoShaft) {
    // 5 ft of clay under a 3 ft shaft: no tip has its 6 ft zone below it.
    ClayProblem clay;
    std::string text = clay.text();
    text.replace(text.find("2 40\n"), 5, "2 5\n");
    DriverRun run(text);
    ASSERT_EQ(run.code, 0);
    EXPECT_TRUE(run.passes.at(0).rows.empty());
    EXPECT_NE(run.notes.str().find("INCREASE THE SOIL DEPTH"), std::string::npos);
    EXPECT_EQ(run.report.str().find("MOST EFFICIENT"), std::string::npos);
}

TEST(CapacityDriverTest, NonPositiveFirstDiameterIsRefused) {
    ClayProblem clay;
    clay.DSTART = 0;
    DriverRun run(clay.text());
    EXPECT_EQ(run.code, 5);
    EXPECT_TRUE(run.passes.empty());
    EXPECT_NE(run.notes.str().find("DSTART"), std::string::npos);
}

TEST(CapacityDriverTest, NonPositiveShaftModulusIsRefused) {
    // A modulus of 0 (the new document's value) would give settlement curves that carry
    // their load at zero movement; the run stops with a message naming Ec instead.
    ClayProblem clay;
    std::string text = clay.text();
    text.replace(text.find(" 3600000\n"), 9, " 0\n");
    DriverRun run(text);
    EXPECT_EQ(run.code, 5);
    EXPECT_TRUE(run.passes.empty());
    EXPECT_NE(run.notes.str().find("(Ec) MUST BE GREATER THAN 0."), std::string::npos);
    EXPECT_NE(run.report.str().find("(Ec) MUST BE GREATER THAN 0."), std::string::npos);
}

} // namespace
} // namespace vorlan::engine
