// The results of one diameter pass, built from what its stepping left: the rows per shaft
// length (QS, QB, QU and the allowable or factored capacities), the design row, the table at
// the output increment and the capacity rows of the plot data file. Each stage reads the
// problem, the profile and the earlier stages as const and returns plain rows; the driver
// writes them.
#pragma once

#include "DepthTable.h"
#include "LayerStepping.h"
#include "PassGeometry.h"
#include "PlotFile.h"
#include "Problem.h"
#include "Report.h"

#include <vector>

namespace vorlan::engine {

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

struct PassRows {
    std::vector<ResultRow> rows;
    bool designFound = false;     // specify-load mode: this row carries the design load
    bool reachedProposed = false; // specify-length mode: this row reaches the proposed length
    // The tip depth of the design shaft for the curves: the design length less BS and the
    // bell height (specify-load), the length reached (specify-length) or the deepest length.
    float designDepth = 0;
};

// The factor of safety on base resistance as the rows use it: 1 under uplift (the shaft
// weight takes the place of QB) and in place of a value of zero or less.
float effectiveFSB(const ProblemValues& problem);
float effectiveFST(const ProblemValues& problem);

// The whole-foot tip depths a pass can report: from (TOPLENG + BS + Hb rounded) + 1 down to
// the deepest tip with its two diameters below it. Empty (first below last) when the
// profile is too short for any length.
struct TipDepthRange {
    int first = 0;
    int last = -1;
};
TipDepthRange reportedTipDepths(const ProblemValues& problem, const PassGeometry& g,
                                const SteppedPass& stepped);
bool reportsNoLength(const ProblemValues& problem, const PassGeometry& g,
                     const SteppedPass& stepped);

// The rows from (TOPLENG + BS + Hb rounded) + 1 down to the deepest tip with its two
// diameters below it, stopping at the design length (specify-load: the first row whose QDN,
// or under LRFD whose factored capacity, exceeds P) or at the proposed length.
// runLength: the length stored at each index by this and earlier passes of the run.
PassRows buildRows(const ProblemValues& problem, const Profile& profile, const PassGeometry& g,
                   const SteppedPass& stepped, const DepthTable<float>& runLength);

// A row in the display units of the problem, with the reduced columns of the design method.
ReportRow displayRow(const ResultRow& row, bool si, bool lrfd);
float displayLength(float feet, bool si);

// The rows of the table at the output increment that the report shows: interpolated between
// computed rows, none above the first computed length and none in the ignored portions.
std::vector<ReportRow> incrementTable(const ProblemValues& problem, const PassGeometry& g,
                                      const std::vector<ResultRow>& rows);

// The capacity rows of the pass's plot data block.
std::vector<PlotCapacityRow> plotCapacityRows(const ProblemValues& problem,
                                              const std::vector<ResultRow>& rows);

} // namespace vorlan::engine
