// The load-settlement stage of a pass: the three soil t-z analyses for a tip in soil, or the
// geomaterial, weak-rock or rock-socket curve for a tip in rock or geomaterial, of the design
// shaft of the pass. It reads the problem, the profile and the pass's earlier stages as const;
// what it writes goes to the streams it is handed.
#pragma once

#include "DepthTable.h"
#include "FixedWriter.h"
#include "LayerStepping.h"
#include "PassGeometry.h"
#include "PassResults.h"
#include "PlotFile.h"
#include "Problem.h"
#include "RunStreams.h"

#include <cstdint>

namespace vorlan::engine {

struct SettlementStreams {
    FixedWriter& report;
    FixedWriter& notes;
    LoadTransferFile& loadTransfer;
};

// The length and unit side resistance that this and the earlier passes of the run stored at
// each whole-foot index: the soil t-z analysis reads them.
struct RunDepthTables {
    DepthTable<float> length;
    DepthTable<float> unitSide;
};

struct SettlementOutcome {
    int32_t error = 0; // 2 or 4 from a soil t-z pass: the run ends
    bool soilTip = false;
    std::array<SettlementCurve, 3> curves{}; // averaged, upper, lower (soil); [0] otherwise
};

// Runs the curves of the design row of the pass (rows.rows must not be empty).
SettlementOutcome settlementCurves(const ProblemValues& problem, const Profile& profile,
                                   const PassGeometry& g, const SteppedPass& stepped,
                                   const PassRows& rows, const RunDepthTables& run,
                                   const SettlementStreams& out);

} // namespace vorlan::engine
