/*
 * Turns the stepped side and base resistances of one diameter into result rows, one per whole-foot
 * tip depth index, and then into report and plot rows in display units. reportedTipDepths fixes
 * the first and last index. buildRows makes each row with rowAt and stops at the first row whose
 * capacity exceeds the load P, or whose length reaches the proposed depth. displayRow converts a
 * row to metres, cubic metres and kilonewtons under SI and swaps in the factored columns under
 * LRFD; incrementTable and plotCapacityRows both start from those converted rows.
 */
#include "PassResults.h"

#include "BaseResistance.h"
#include "EngineConstants.h"

#include <algorithm>
#include <cmath>

namespace vorlan::engine {

namespace {

// The first layer whose bottom lies below the length; the deepest layer when none does.
int tipLayerOf(const Profile& profile, float length) {
    // Positions start at 2, and the count is capped at kTablePositions, so no position beyond the
    // table is read.
    const int lastLayer = std::min(profile.NLAY, kTablePositions);
    for (int layer = 2; layer <= lastLayer; ++layer) {
        if (profile.DEPTH[layer] > length) {
            return layer;
        }
    }
    return lastLayer;
}

// The shaft weight less its buoyancy below the water table: it takes the place of QB.
float upliftWeight(const ProblemValues& problem, const ResultRow& row, float D) {
    // Cubic yards times cubic feet per yard times the concrete unit weight give pounds, and the
    // division gives tons; only the length below WTD loses the buoyancy of water over the stem
    // area, D squared times a quarter of pi.
    float weight = row.volume * kCubicFeetPerCubicYard * kConcreteUnitWeight / kPoundsPerTon;
    if (row.length > problem.WTD) {
        weight -= kWaterUnitWeightTcf * (row.length - problem.WTD) * D * D * kQuarterPi;
    }
    return weight;
}

// Builds the row of whole-foot index Lt; the run's stored length is the row length, or Lt itself
// when the stored value is not above zero.
ResultRow rowAt(const ProblemValues& problem, const Profile& profile, const PassGeometry& g,
                const SteppedPass& stepped, const DepthTable<float>& runLength, int Lt) {
    ResultRow row;
    row.depthIndex = Lt;
    row.QB = baseResistanceAtTip(stepped.base, Lt, g.D, g.B);
    row.QS = stepped.side.at(Lt);
    const float stored = runLength.at(Lt);
    row.length = stored > 0.0f ? stored : static_cast<float>(Lt);
    row.volume = stepped.volumeAt(Lt);
    row.tipLayer = tipLayerOf(profile, row.length);
    row.factoredSide = stepped.factoredSide.at(Lt);
    // The base factor is taken from the tip layer, so tipLayer has to be set before this line.
    row.factoredBase = row.QB * profile.baseFactor[row.tipLayer];
    // In uplift the buoyant shaft weight replaces QB, and it also serves, unfactored, as the
    // factored base.
    if (problem.uplift()) {
        row.QB = upliftWeight(problem, row, g.D);
        row.factoredBase = row.QB;
    }
    const float FSB = effectiveFSB(problem);
    row.QU = row.QB + row.QS;
    // Only the base is divided by FSB in QBD, and both parts by their factors in QDN: QB 40, QS
    // 60, FSB 3 and FST 2 give QU 100, QBD 73.3 and QDN 43.3.
    row.QBD = row.QB / FSB + row.QS;
    row.QDN = row.QB / FSB + row.QS / effectiveFST(problem);
    row.QUperVolume = row.volume > 0.0f ? row.QU / row.volume : 0.0f;
    return row;
}

} // namespace

// Uplift always takes 1; otherwise a zero or negative FSB falls back to 1, so the divisions in
// rowAt stay finite.
float effectiveFSB(const ProblemValues& problem) {
    if (problem.uplift()) {
        return 1.0f;
    }
    return problem.FSB > 0.0f ? problem.FSB : 1.0f;
}

float effectiveFST(const ProblemValues& problem) {
    return problem.FST > 0.0f ? problem.FST : 1.0f;
}

TipDepthRange reportedTipDepths(const ProblemValues& problem, const PassGeometry& g,
                                const SteppedPass& stepped) {
    // First index: the ignored top plus rounded BS and bell height, rounded, plus one. Last index:
    // the deepest base index less 2B in whole feet, less the rounded bottom zone, less one.
    // Example: TOPLENG 5, BS 0.4 and no bell give a first index of 6; a deepest index of 60, m 6
    // and zone 0 give a last index of 53.
    return {static_cast<int>(nearestWholeFoot(problem.TOPLENG + g.roundedBS + g.bellHeight)) + 1,
            stepped.base.deepestIndex() - g.twoDiameters -
                static_cast<int>(nearestWholeFoot(g.bottomZone)) - 1};
}

// True when the range is empty, which means buildRows would make no rows for this diameter.
bool reportsNoLength(const ProblemValues& problem, const PassGeometry& g,
                     const SteppedPass& stepped) {
    const TipDepthRange range = reportedTipDepths(problem, g, stepped);
    return range.first > range.last;
}

PassRows buildRows(const ProblemValues& problem, const Profile& profile, const PassGeometry& g,
                   const SteppedPass& stepped, const DepthTable<float>& runLength) {
    PassRows out;
    const TipDepthRange range = reportedTipDepths(problem, g, stepped);
    for (int Lt = range.first; Lt <= range.last; ++Lt) {
        const ResultRow row = rowAt(problem, profile, g, stepped, runLength, Lt);
        out.rows.push_back(row);
        if (problem.specifyLoad()) {
            // P was turned into tons on reading: the test is made in tons in both systems.
            // Under LRFD the design load is a factored load and is compared with the factored
            // capacity of the row, the values printed in it; under ASD with QDN.
            const float capacity = problem.lrfd() ? row.factoredSide + row.factoredBase : row.QDN;
            if (capacity > problem.P) {
                out.designFound = true;
                // The design depth is the row length less the rounded BS and the bell height.
                out.designDepth = row.length - g.roundedBS - g.bellHeight;
                break;
            }
        } else if (row.length >= problem.proposedDepth) {
            out.reachedProposed = true;
            out.designDepth = row.length;
            break;
        }
    }
    // When neither mode found its row, the deepest computed row sets the design depth; with no
    // rows the depth keeps its default.
    if (!out.rows.empty() && !out.designFound && !out.reachedProposed) {
        out.designDepth = out.rows.back().length;
    }
    return out;
}

float displayLength(float feet, bool si) {
    return si ? feet / kFeetPerMetre : feet;
}

// Under LRFD the QBD, QDN and QU-per-volume slots carry the factored side, the factored base and
// their sum.
ReportRow displayRow(const ResultRow& row, bool si, bool lrfd) {
    ReportRow out{row.length, row.volume, row.QS,  row.QB,
                  row.QU,     row.QBD,    row.QDN, row.QUperVolume};
    if (lrfd) {
        out.QBDorFactoredQS = row.factoredSide;
        out.QDNorFactoredQB = row.factoredBase;
        out.QUperVolumeOrFactoredQU = row.factoredSide + row.factoredBase;
    }
    if (!si) {
        return out;
    }
    // Feet become metres and cubic yards become cubic metres, and forces in tons become
    // kilonewtons through division by tons per kilonewton.
    out.length /= kFeetPerMetre;
    out.volume /= kCubicYardsPerCubicMetre;
    for (float* force : {&out.QS, &out.QB, &out.QU}) {
        *force /= kTonsPerKilonewton;
    }
    if (lrfd) {
        for (float* force :
             {&out.QBDorFactoredQS, &out.QDNorFactoredQB, &out.QUperVolumeOrFactoredQU}) {
            *force /= kTonsPerKilonewton;
        }
    } else {
        out.QBDorFactoredQS /= kTonsPerKilonewton;
        out.QDNorFactoredQB /= kTonsPerKilonewton;
        // QU per volume is in tons per cubic yard, so its divisor combines the force and the
        // volume conversions.
        out.QUperVolumeOrFactoredQU /= kTonsPerKilonewton / kCubicYardsPerCubicMetre;
    }
    return out;
}

// Interpolates the computed rows at each multiple of the output increment, in display units.
std::vector<ReportRow> incrementTable(const ProblemValues& problem, const PassGeometry& g,
                                      const std::vector<ResultRow>& rows) {
    std::vector<ReportRow> out;
    if (rows.empty()) {
        return out;
    }
    const bool si = problem.si;
    const bool lrfd = problem.lrfd();
    std::vector<ReportRow> shown;
    for (const ResultRow& row : rows) {
        shown.push_back(displayRow(row, si, lrfd));
    }
    const float Lmax = shown.back().length;
    const float delta = problem.outputIncrement > 0.0f ? problem.outputIncrement : 1.0f;
    // A zero or negative increment falls back to 1, and the count is capped at 100000, which
    // bounds the loop.
    const auto count = static_cast<long>(std::min(Lmax / delta + 1.0f, 100000.0f));
    const float conversion = si ? kFeetPerMetre : 1.0f;
    // The ignored top, bell and proposed depth are held in feet, so they are brought to the
    // display unit of the shown lengths.
    const float ignoredTop = (problem.TOPLENG + g.roundedBS) / conversion;
    const float ignoredWithBell = ignoredTop + g.bellHeight / conversion;
    const float proposed = problem.proposedDepth / conversion;
    constexpr float tolerance = 1e-4f;
    for (long k = 1; k <= count; ++k) {
        const float x = static_cast<float>(k) * delta;
        if (x > Lmax + tolerance) {
            break;
        }
        if (x < shown.front().length - tolerance) {
            continue; // no computed row to interpolate from: no row is made up
        }
        ReportRow row = shown.front();
        if (shown.size() > 1) {
            std::size_t r = 1;
            // r stops at the first row reaching x, or at the last row, so a and b bracket x: rows
            // at 10 and 11 with x 10.5 give t 0.5.
            while (r + 1 < shown.size() && shown[r].length < x - tolerance) {
                ++r;
            }
            const ReportRow& a = shown[r - 1];
            const ReportRow& b = shown[r];
            const float span = b.length - a.length;
            const float t = span != 0.0f ? (x - a.length) / span : 0.0f;
            const auto lerp = [t](float p, float q) { return p + (q - p) * t; };
            row = {x,
                   lerp(a.volume, b.volume),
                   lerp(a.QS, b.QS),
                   lerp(a.QB, b.QB),
                   lerp(a.QU, b.QU),
                   lerp(a.QBDorFactoredQS, b.QBDorFactoredQS),
                   lerp(a.QDNorFactoredQB, b.QDNorFactoredQB),
                   lerp(a.QUperVolumeOrFactoredQU, b.QUperVolumeOrFactoredQU)};
            if (lrfd) {
                // Keeps the printed factored total equal to the sum of the two interpolated
                // factored parts.
                row.QUperVolumeOrFactoredQU = row.QBDorFactoredQS + row.QDNorFactoredQB;
            }
        }
        row.length = x;
        // Shows a depth only past the ignored top plus the bell: with an ignored top of 5 and a
        // bell of 2, the depth 7 is dropped and 8 is kept.
        const bool belowIgnored = x >= ignoredTop - tolerance && x > ignoredWithBell + tolerance;
        // The proposed-depth cut-off applies only to SI runs in specify-length mode.
        const bool withinProposed = !(si && problem.specifyLength()) || x <= proposed + tolerance;
        if (belowIgnored && withinProposed) {
            out.push_back(row);
        }
    }
    return out;
}

// Converts each row with displayRow, then builds a factored plot row under LRFD, or an
// allowable-stress row with the effective safety factors.
std::vector<PlotCapacityRow> plotCapacityRows(const ProblemValues& problem,
                                              const std::vector<ResultRow>& rows) {
    std::vector<PlotCapacityRow> out;
    const bool si = problem.si;
    const bool lrfd = problem.lrfd();
    for (const ResultRow& row : rows) {
        const ReportRow shown = displayRow(row, si, lrfd);
        if (lrfd) {
            out.push_back(factoredRow(shown.length, shown.QS, shown.QB, shown.QU,
                                      shown.QBDorFactoredQS, shown.QDNorFactoredQB));
        } else {
            out.push_back(allowableStressRow(shown.length, shown.QS, shown.QB, shown.QU,
                                             shown.QDNorFactoredQB, effectiveFST(problem),
                                             effectiveFSB(problem)));
        }
    }
    return out;
}

} // namespace vorlan::engine
