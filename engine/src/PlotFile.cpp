/*
 * Builds the capacity rows of the plot data file and writes its blocks. The two row builders fill
 * the reduced columns for allowable stress or LRFD. writePlotBlock emits the header, the two fixed
 * rows, the capacity rows and the settlement points. SettlementCurveState keeps curves across
 * diameters, so a rock-tipped block still carries the last soil-tipped bound curves.
 */
#include "PlotFile.h"

#include "RockCurves.h"

#include <cmath>

namespace vorlan::engine {

namespace {

// Everything in this file is a plain number for the graphs; nothing undefined may reach it.
double finite(float v) {
    return std::isfinite(v) ? static_cast<double>(v) : 0.0;
}

void writeFields(FixedWriter& out, const float* values, int count, int perLine) {
    for (int i = 0; i < count; ++i) {
        out.spaces(1).exponent(finite(values[i]), 10, 3);
        // A line ends after every perLine values and after the last one, so seven values with
        // perLine 5 take two lines: five, then two.
        if ((i + 1) % perLine == 0 || i + 1 == count) out.endLine();
    }
}

void writePoint(FixedWriter& out, const SettlementPoint& p) {
    const float values[4] = {p.topLoad, p.topMovement, p.tipLoad, p.tipMovement};
    writeFields(out, values, 4, 4);
}

} // namespace

PlotCapacityRow allowableStressRow(float length, float QS, float QB, float QU, float QDN, float FST,
                                   float FSB) {
    return {length, QS, QB, QU, QS / FST, QB / FSB, QDN};
}

PlotCapacityRow factoredRow(float length, float QS, float QB, float QU, float factoredSide,
                            float factoredBase) {
    return {length, QS, QB, QU, factoredSide, factoredBase, factoredSide + factoredBase};
}

int factoredDepthIndex(int row, float TOPLENG, float roundedBS) {
    // TOPLENG 3.5 and BS 2 give the whole part of 6.5, which is 6, so row 0 takes depth index 6.
    return row + static_cast<int>(TOPLENG + roundedBS + 1.0f);
}

int plotDiameterCount(float DSTART, float DIALIM) {
    int count = 0;
    // The 0.02 tolerance keeps DIALIM itself despite float rounding: DSTART 3 and DIALIM 4 admit
    // 3, 3.5 and 4, giving 3.
    while (DSTART + 0.5f * static_cast<float>(count) < DIALIM + 0.02f)
        ++count;
    return count;
}

void SettlementCurveState::soilTip(const SettlementCurve& averaged, const SettlementCurve& upper,
                                   const SettlementCurve& lower) {
    count_ = 3;
    curves_[0] = averaged;
    curves_[1] = upper;
    curves_[2] = lower;
}

void SettlementCurveState::rockTip(const SettlementCurve& curve) {
    // count_ is left as it was: 3 after any soil-tipped diameter, 0 before the first one.
    curves_[0] = curve;
}

void writePlotBlock(std::ostream& plot, const PlotBlock& block, const SettlementCurveState& curves,
                    bool si, std::ostream* report) {
    FixedWriter out(plot);
    const int rows = static_cast<int>(block.rows.size());
    // Free-format integers: the front-end reads tokens only.
    out.integer(block.diameterCount, 12).integer(rows + 2, 12).integer(curves.count(), 12);
    out.endLine();
    out.line("   0.0  0.0  0.0  0.0  0.0 0.0  0.0  ");
    const float firstLength = rows > 0 ? block.rows.front().length : 0.0f;
    out.spaces(1).exponent(finite(firstLength), 10, 3);
    out.line("   0.0   0.0  0.0 0.0  0.0  0.0 ");
    for (const PlotCapacityRow& row : block.rows) {
        const float values[7] = {row.length,      row.QS,         row.QB,          row.QU,
                                 row.reducedSide, row.reducedTip, row.reducedTotal};
        writeFields(out, values, 7, 5);
    }
    // Only soil-tipped states have more than one curve; all three go to the plot and none to the
    // report.
    if (curves.count() > 1) {
        for (int c = 0; c < 3; ++c)
            for (const SettlementPoint& p : curves.curve(c))
                writePoint(out, p);
        return;
    }
    for (const SettlementPoint& p : curves.curve(0))
        writePoint(out, p);
    if (report != nullptr) {
        FixedWriter printed(*report);
        writeRockPointsReport(printed, curves.curve(0), si);
    }
}

} // namespace vorlan::engine
