#include "PlotFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vorlan::engine {
namespace {

SettlementCurve rampCurve(float scale) {
    SettlementCurve curve;
    for (int i = 0; i < kSettlementPoints; ++i)
        curve[i] = {scale * float(i + 1), 0.01f * float(i + 1), 0.5f * scale * float(i + 1),
                    0.009f * float(i + 1)};
    return curve;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::vector<double> tokensOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<double> values;
    double v;
    while (in >> v)
        values.push_back(v);
    EXPECT_TRUE(in.eof()) << "only numbers in the plot data file";
    return values;
}

TEST(PlotFile, OneDiameterBlockLayout) {
    PlotBlock block;
    block.diameterCount = 1;
    // ASD, FST 2, FSB 3: 12.5 / 2 = 6.25, 30 / 3 = 10, QDN 16.4.
    block.rows.push_back(allowableStressRow(6, 12.5f, 30, 42.5f, 16.4f, 2, 3));
    block.rows.push_back(allowableStressRow(7, 14, 31, 45, 17.333f, 2, 3));
    SettlementCurveState curves;
    curves.soilTip(rampCurve(10), rampCurve(12), rampCurve(8));
    std::ostringstream plot;
    writePlotBlock(plot, block, curves, false, nullptr);

    const auto lines = linesOf(plot.str());
    ASSERT_EQ(lines.size(), 1u + 2u + 2u * 2u + 45u);
    std::istringstream header(lines[0]);
    int nD = 0, nR = 0, S = 0;
    header >> nD >> nR >> S;
    EXPECT_EQ(nD, 1);
    EXPECT_EQ(nR, 4); // two capacity rows + the zero and first-depth rows
    EXPECT_EQ(S, 3);
    EXPECT_EQ(lines[1], "   0.0  0.0  0.0  0.0  0.0 0.0  0.0  ");
    EXPECT_EQ(lines[2], "  0.600E+01   0.0   0.0  0.0 0.0  0.0  0.0 ");
    // 5(1X,E10.3) over seven values: five, then two on the next line.
    EXPECT_EQ(lines[3], "  0.600E+01  0.125E+02  0.300E+02  0.425E+02  0.625E+01");
    EXPECT_EQ(lines[4], "  0.100E+02  0.164E+02");
    EXPECT_EQ(lines[5], "  0.700E+01  0.140E+02  0.310E+02  0.450E+02  0.700E+01");
    // The averaged curve first: 10 tons at 0.01 in, tip 5 tons at 0.009 in.
    EXPECT_EQ(lines[7], "  0.100E+02  0.100E-01  0.500E+01  0.900E-02");
    EXPECT_EQ(lines[7 + 15], "  0.120E+02  0.100E-01  0.600E+01  0.900E-02"); // upper bound
    EXPECT_EQ(lines[7 + 30], "  0.800E+01  0.100E-01  0.400E+01  0.900E-02"); // lower bound
}

TEST(PlotFile, SeveralDiametersReadBackAsTokens) {
    // Three diameters: the first ends in rock (S = 0, one curve, also printed in the
    // report), the second in soil (S = 3), the third in rock again: S stays 3, its rock
    // curve takes the first place and the bound curves stay the soil diameter's.
    const int nD = plotDiameterCount(2.0f, 3.0f);
    ASSERT_EQ(nD, 3);
    SettlementCurveState curves;
    std::ostringstream plot, report;

    PlotBlock first{nD, {factoredRow(6, 10, 20, 30, 8, 12)}};
    curves.rockTip(rampCurve(1));
    writePlotBlock(plot, first, curves, false, &report);

    PlotBlock second{nD, {factoredRow(6, 11, 21, 32, 9, 13), factoredRow(7, 12, 22, 34, 10, 14)}};
    curves.soilTip(rampCurve(2), rampCurve(3), rampCurve(4));
    writePlotBlock(plot, second, curves, false, &report);

    PlotBlock third{nD, {factoredRow(6, 13, 23, 36, 11, 15)}};
    curves.rockTip(rampCurve(5));
    writePlotBlock(plot, third, curves, false, &report);

    const std::vector<double> t = tokensOf(plot.str());
    std::size_t at = 0;
    struct Expected {
        int rows;
        int S;
        std::vector<float> curveScales; // top load of the first point of each curve
    };
    const Expected blocks[] = {{1, 0, {1}}, {2, 3, {2, 3, 4}}, {1, 3, {5, 3, 4}}};
    for (const Expected& b : blocks) {
        ASSERT_LT(at + 3, t.size());
        EXPECT_EQ(t[at], nD);
        EXPECT_EQ(t[at + 1], b.rows + 2);
        EXPECT_EQ(t[at + 2], b.S);
        at += 3 + 7 + 7; // header, zero row, first-depth row
        EXPECT_EQ(t[at - 7], 6.0);
        at += 7 * static_cast<std::size_t>(b.rows);
        // LRFD: the reduced total is the sum of the factored side and base.
        EXPECT_NEAR(t[at - 1], t[at - 3] + t[at - 2], 1e-9);
        for (float scale : b.curveScales) {
            EXPECT_NEAR(t[at], scale, 1e-6);
            at += 4 * kSettlementPoints;
        }
    }
    EXPECT_EQ(at, t.size());

    // Only the first block (no soil curves yet) prints its points in the report.
    const std::string printed = report.str();
    EXPECT_EQ(printed.rfind("\r\n                      TOP  LOAD     TOP MOVEMENT     \r\n"
                            "                         TONS             IN.       \r\n"
                            "                    0.1000E+01       0.1000E-01\r\n",
                            0),
              0u);
    EXPECT_EQ(linesOf(printed).size(), 3u + 15u);
}

TEST(PlotFile, SiRockPointsHeading) {
    SettlementCurveState curves;
    curves.rockTip(rampCurve(1));
    std::ostringstream plot, report;
    writePlotBlock(plot, PlotBlock{1, {}}, curves, true, &report);
    EXPECT_EQ(report.str().rfind("\r\n                      TOP  LOAD     TOP MOVEMENT        \r\n"
                                 "                         kN              M             \r\n",
                                 0),
              0u);
    // No rows: the first-depth row shows 0.
    EXPECT_EQ(linesOf(plot.str())[2], "  0.000E+00   0.0   0.0  0.0 0.0  0.0  0.0 ");
}

TEST(PlotFile, DiameterCountAndFactoredIndex) {
    EXPECT_EQ(plotDiameterCount(2.0f, 3.99f), 5); // 2, 2.5, 3, 3.5, 4
    EXPECT_EQ(plotDiameterCount(3.0f, 3.0f), 1);
    EXPECT_EQ(plotDiameterCount(2.0f, 3.3f), 3);
    // TOPLENG 5 ft, BS 0: row 0 takes depth index 6.
    EXPECT_EQ(factoredDepthIndex(0, 5, 0), 6);
    EXPECT_EQ(factoredDepthIndex(3, 0, 2), 6);
}

TEST(PlotFile, UndefinedValuesNeverReachTheFile) {
    PlotBlock block{1, {allowableStressRow(6, 10, 20, 30, 15, 0, 2)}}; // QS / 0
    SettlementCurveState curves;
    std::ostringstream plot;
    writePlotBlock(plot, block, curves, false, nullptr);
    EXPECT_EQ(plot.str().find("inf"), std::string::npos);
    EXPECT_EQ(plot.str().find("nan"), std::string::npos);
    EXPECT_EQ(tokensOf(plot.str()).size(), 3u + 14u + 7u + 60u);
}

} // namespace
} // namespace vorlan::engine
