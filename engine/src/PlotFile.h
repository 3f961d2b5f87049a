// The plot data file (.vrp): one block per diameter pass, read by the front-end's graphs.
//
// A block is: a header of three integers (diameter count nD, row count nR = capacity rows
// + 2, settlement-curve count S); the zero row; the first-depth row; one capacity row per
// whole foot of shaft length stored by the driver (seven values over two lines); then the
// settlement rows: three curves of 15 points when S > 1, otherwise one curve, which is
// then also printed in the report.
//
// The driver keeps one SettlementCurveState for the whole run: it carries the curve count
// and the bound curves of the last soil-tipped diameter into later rock-tipped diameters.
#pragma once

#include "FixedWriter.h"
#include "LoadSettlement.h"

#include <ostream>
#include <vector>

namespace vorlan::engine {

// One stored result row, in display units (English ft and tons, SI m and kN).
struct PlotCapacityRow {
    float length = 0;
    float QS = 0;
    float QB = 0; // WT under uplift
    float QU = 0;
    float reducedSide = 0;
    float reducedTip = 0;
    float reducedTotal = 0;
};

// The reduced columns. Allowable stress design: QS / FST, QB / FSB and the row's QDN.
PlotCapacityRow allowableStressRow(float length, float QS, float QB, float QU, float QDN, float FST,
                                   float FSB);
// Load and resistance factor design: the factored side and base resistances of the row's
// own depth index, already in display units; their sum is the reduced total.
PlotCapacityRow factoredRow(float length, float QS, float QB, float QU, float factoredSide,
                            float factoredBase);

// The whole-foot depth index whose factored values capacity row k takes under LRFD:
// k + the whole part of (TOPLENG + BS + 1), TOPLENG in feet and BS rounded to whole feet.
int factoredDepthIndex(int row, float TOPLENG, float roundedBS);

// The number of diameters a run analyses: DSTART + 0.5 k below DIALIM + 0.02 (ft).
int plotDiameterCount(float DSTART, float DIALIM);

class SettlementCurveState {
public:
    // A soil-tipped diameter: its averaged, upper-bound and lower-bound curves.
    void soilTip(const SettlementCurve& averaged, const SettlementCurve& upper,
                 const SettlementCurve& lower);
    // A rock- or geomaterial-tipped diameter: its one curve takes the first place; the
    // bound curves stay those of the last soil-tipped diameter.
    void rockTip(const SettlementCurve& curve);

    int count() const { return count_; }
    const SettlementCurve& curve(int i) const { return curves_[static_cast<std::size_t>(i)]; }

private:
    int count_ = 0;
    std::array<SettlementCurve, 3> curves_{};
};

struct PlotBlock {
    int diameterCount = 1;
    std::vector<PlotCapacityRow> rows;
};

// Writes one diameter block. When the curve count is 1 or less, the single curve's top
// loads and movements are also printed in the report (when a report is given).
void writePlotBlock(std::ostream& plot, const PlotBlock& block, const SettlementCurveState& curves,
                    bool si, std::ostream* report);

} // namespace vorlan::engine
