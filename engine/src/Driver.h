// The capacity-versus-depth driver: after the problem has been read it prepares the profile,
// echoes the soil data, and runs one pass per stem diameter from DSTART in steps of 0.5 ft.
// A pass steps down the profile foot by foot, tabulates QS, QB, QU and the allowable or
// factored capacities per shaft length, finds the design length (specify-load mode) or
// stops at the proposed length (specify-length mode), writes the output-increment table,
// runs the load-settlement curves of the design shaft and writes the plot data block.
//
// A pass runs as named stages, each reading what it needs as const and returning plain
// results: stepLayers (LayerStepping.h), buildRows, incrementTable and plotCapacityRows
// (PassResults.h), settlementCurves (SettlementDispatch.h). The driver writes what they
// return and keeps what lasts across passes.
//
// On a long run (PassThreads) the load-settlement stage of each pass runs on a second
// thread while the driver goes on with the capacity stages of the next diameters (the stage
// reads only what its pass made and a copy of the run's depth tables). Each pass then writes
// into text of its own, and the driver hands that text on to the run's streams in the order
// of the passes, so every output is what one thread alone writes, byte for byte.
//
// Internal units throughout (ft, tons, tsf); rows are converted to display units only as
// they are written.
#pragma once

#include "CalculationDetails.h"
#include "FixedWriter.h"
#include "LoadSettlement.h"
#include "PassGeometry.h"
#include "PassResults.h"
#include "PlotFile.h"
#include "Problem.h"
#include "Report.h"
#include "RunStreams.h"
#include "SettlementDispatch.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace vorlan::engine {

// What a pass leaves for its tests and for the summary of the run.
struct PassSummary {
    PassGeometry geometry;
    std::vector<ResultRow> rows;
    int designRow = -1;                   // index into rows of the design shaft, -1 without rows
    bool designFound = false;             // specify-load mode: a length carries the design load
    std::vector<ReportRow> incrementRows; // the output-increment table as reported
    // The load-settlement curves of the pass: averaged, upper and lower bound when the tip
    // is in soil, the one rock or geomaterial curve otherwise; none when no curve was made.
    std::vector<SettlementCurve> settlementCurves;
};

// The writers the capacity stages of a pass write through: the run's own, or the pass's
// text held until the passes before it are written.
struct PassWriters {
    FixedWriter& report;
    FixedWriter& console;
    FixedWriter& notes;
};

// Which threads make the passes: a second one for the load-settlement curves when the run
// is long enough to gain more than starting a thread costs (Automatic), never (One), or
// whenever there is more than one pass with curves (Two; for the tests that compare).
enum class PassThreads { Automatic, One, Two };

struct DriverStreams {
    FixedWriter& report;
    FixedWriter& console;
    FixedWriter& notes;
    std::ostream& plot;
    LoadTransferFile& loadTransfer;
    CalculationObserver* observer = nullptr; // told of every step and every QB when given
};

class CapacityDriver {
public:
    CapacityDriver(ProblemValues& problem, Profile& profile, DriverStreams streams);

    // Prepares the profile, echoes it and runs every diameter. Returns 0, the error of the
    // load-settlement stage (2 or 4), or 3 when no length in the profile carries the load.
    int32_t run();

    // Leaves out the load-settlement curves of every pass (capacity tables only); the plot
    // data blocks then carry the curves of the run so far, which are zeros.
    void omitSettlementCurves() { settlementCurves_ = false; }
    void usePassThreads(PassThreads threads) { threads_ = threads; }

    const std::vector<PassSummary>& passes() const { return passes_; }
    const MostEfficientShaft& mostEfficient() const { return best_; }

private:
    struct PassWork;
    int32_t refuseUnusableShaft();
    void echoProfile();
    int32_t runPassesInTurn(const std::vector<float>& diameters);
    int32_t runPassesTogether(const std::vector<float>& diameters);
    int32_t runPass(float D);
    // The capacity stages of a pass, up to its load-settlement curves. Returns
    // kNeedAnotherSoilLayer when the run stops at this pass, else 0.
    int32_t capacityStages(PassWork& pass, float D, const PassWriters& to);
    // After the curves (`outcome`, null when the pass made none): the curves kept, the most
    // efficient shaft, the plot data block and the pass's summary.
    void finishPass(PassWork& pass, const SettlementOutcome* outcome);
    void writePassHeadings(const PassGeometry& g, const PassWriters& to);
    void writeRows(const PassRows& rows, const PassWriters& to);
    void keepMostEfficient(const PassGeometry& g, const ResultRow& design);
    void observeBases(const PassGeometry& g, const SteppedPass& stepped, const PassRows& rows);

    ProblemValues& problem_;
    Profile& profile_;
    DriverStreams out_;
    std::vector<PassSummary> passes_;
    MostEfficientShaft best_;
    bool designFoundInRun_ = false;
    float lastRockStrengthPsi_ = 0; // the last step of the run in a layer of type 4 to 7
    bool settlementCurves_ = true;
    PassThreads threads_ = PassThreads::Automatic;
    SettlementCurveState curves_;
    // Per whole-foot depth index, kept across passes as the load-settlement stage expects:
    // the length and unit side resistance a pass stored there.
    RunDepthTables runTables_;
};

} // namespace vorlan::engine
