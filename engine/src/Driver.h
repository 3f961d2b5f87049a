// The capacity-versus-depth driver: after the problem has been read it prepares the profile,
// echoes the soil data, and runs one pass per stem diameter from DSTART in steps of 0.5 ft.
// A pass steps down the profile foot by foot, tabulates QS, QB, QU and the allowable or
// factored capacities per shaft length, finds the design length (specify-load mode) or
// stops at the proposed length (specify-length mode), writes the output-increment table,
// runs the load-settlement curves of the design shaft and writes the plot data block.
//
// Internal units throughout (ft, tons, tsf); rows are converted to display units only as
// they are written.
#pragma once

#include "CalculationDetails.h"
#include "FixedWriter.h"
#include "LoadSettlement.h"
#include "PlotFile.h"
#include "Problem.h"
#include "Report.h"
#include "RunStreams.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace vorlan::engine {

// The shaft of one diameter pass.
struct PassGeometry {
    float D = 0;          // stem diameter, ft
    float stemArea = 0;   // ft2, pi = 3.142
    bool belled = false;  // the whole part of RATIO is not 0
    float B = 0;          // base diameter, ft
    float baseArea = 0;   // ft2
    float toeHeight = 0;  // ft, belled only
    float bellHeight = 0; // Hb, end of stem to base, ft
    float bellVolume = 0; // Vb, cubic yards
    float steelArea = 0;  // one percent of the stem, in2
    float perimeter = 0;  // ft
    int twoDiameters = 0; // m: 2 B truncated to whole feet
    float roundedBS = 0;  // BS rounded to the nearest whole foot
    float bottomZone = 0; // rounded BS plus Hb: no side resistance is taken in it
};

PassGeometry passGeometry(const ProblemValues& problem, float D);

// One reported shaft length, in internal units (ft, cubic yards, tons).
struct ResultRow {
    int depthIndex = 0; // the whole-foot tip depth Lt
    float length = 0;
    float volume = 0;
    float QS = 0;
    float QB = 0; // WT under uplift
    float QU = 0;
    float QBD = 0;
    float QDN = 0;
    float QUperVolume = 0;
    float factoredSide = 0; // LRFD QS at the row's own tip depth
    float factoredBase = 0; // LRFD QB (WT under uplift)
    int tipLayer = 0;
};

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

// A result row in the display units of the problem; the three reduced columns are the
// factored ones under LRFD, else QBD, QDN and QU per volume.
ReportRow displayRow(const ResultRow& row, bool si, bool lrfd);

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

    const std::vector<PassSummary>& passes() const { return passes_; }
    const MostEfficientShaft& mostEfficient() const { return best_; }

private:
    struct StepTables;
    int32_t runPass(float D);

    ProblemValues& problem_;
    Profile& profile_;
    DriverStreams out_;
    std::vector<PassSummary> passes_;
    MostEfficientShaft best_;
    bool designFoundInRun_ = false;
    float enteredBS_ = 0;
    float lastRockStrengthPsi_ = 0; // the last step of the run in a layer of type 4 to 7
    bool settlementCurves_ = true;
    SettlementCurveState curves_;
    // Per whole-foot depth index, kept across passes as the load-settlement stage expects:
    // the length and unit side resistance a pass stored there.
    std::vector<float> storedLength_;
    std::vector<float> storedUnitSide_;
};

} // namespace vorlan::engine
