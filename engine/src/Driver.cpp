#include "Driver.h"

#include "BaseResistance.h"
#include "LayerStepping.h"
#include "MethodMessages.h"
#include "ProfilePreparation.h"
#include "ReturnCodes.h"
#include "RockCurves.h"

#include <algorithm>

namespace vorlan::engine {

CapacityDriver::CapacityDriver(ProblemValues& problem, Profile& profile, DriverStreams streams)
    : problem_(problem), profile_(profile), out_(streams) {}

// A stem diameter of zero or less gives no shaft to analyse (and negative areas); a shaft
// modulus of zero or less gives load-settlement curves that carry load without any
// movement, which reads as a perfectly stiff shaft. Returns 0 when the shaft is usable.
int32_t CapacityDriver::refuseUnusableShaft() {
    const char* refusal = nullptr;
    if (!(problem_.DSTART > 0.0f)) {
        refusal = "THE FIRST STEM DIAMETER (DSTART) MUST BE GREATER THAN 0.";
    } else if (!(problem_.Ec > 0.0f)) {
        refusal = "THE ELASTIC MODULUS OF THE SHAFT (Ec) MUST BE GREATER THAN 0.";
    }
    if (refusal == nullptr) {
        return 0;
    }
    for (FixedWriter* w : {&out_.console, &out_.notes, &out_.report}) {
        writeRunStopped(*w, refusal);
    }
    return kInputDataError;
}

// The factors of safety (ASD), the soil heading, each layer's echo and the warnings about
// the profile as entered.
void CapacityDriver::echoProfile() {
    for (FixedWriter* w : {&out_.console, &out_.report}) {
        if (!problem_.lrfd()) {
            writeFactorsOfSafety(*w, problem_.FST, problem_.FSB);
        }
        writeSoilHeading(*w);
    }
    const int lastLayer = std::min(profile_.NLAY, kTablePositions);
    for (int layer = 2; layer <= lastLayer; ++layer) {
        writeLayerEcho(out_.console, problem_, profile_, layer);
        writeLayerEcho(out_.report, problem_, profile_, layer);
    }
    for (int layer = 2; layer <= lastLayer; ++layer) {
        if (profile_.DEPTH[layer] <= profile_.topDepth[layer]) {
            writeLayerWarning(out_.notes, layer, "THE BOTTOM OF THE LAYER IS NOT BELOW ITS TOP.",
                              "THE LAYER ADDS NO SIDE OR BASE RESISTANCE.");
        }
    }
    if (!problem_.lrfd() && (problem_.FST <= 0.0f || problem_.FSB <= 0.0f)) {
        writeWarningBanner(out_.notes)
            .spaces(5)
            .line("A FACTOR OF SAFETY OF ZERO OR LESS IS TAKEN AS 1.0");
        out_.notes.emptyLines(1);
    }
}

int32_t CapacityDriver::run() {
    if (const int32_t refused = refuseUnusableShaft(); refused != 0) {
        return refused;
    }
    Messages messages{out_.notes, out_.report};
    prepareProfile(problem_, profile_, messages);
    echoProfile();
    // The layer bottoms below TOPLENG are stepped in whole feet in every pass.
    roundLayerBottoms(problem_, profile_);

    for (int k = 0;; ++k) {
        const float D = problem_.DSTART + 0.5f * static_cast<float>(k);
        if (!(D < problem_.DIALIM + 0.02f) || k >= 1000) {
            break;
        }
        const int32_t code = runPass(D);
        if (code != 0) {
            return code;
        }
    }

    // Without a single capacity row in any pass there is no shaft to recommend: a block of
    // zeros would read as a 0 ft shaft.
    if (best_.D > 0.0f) {
        writeMostEfficientShaft(out_.report, best_, problem_.si);
        writeMostEfficientShaft(out_.console, best_, problem_.si);
    }
    const int lastLayer = std::min(profile_.NLAY, kTablePositions);
    if (profile_.NLAY >= 2 && soil::isShale(profile_.soilType[lastLayer]) &&
        lastRockStrengthPsi_ < 1000.0f) {
        writeRockNote(out_.report);
    }
    return 0;
}

// The shaft block (BS as entered), the legend and the column headings.
void CapacityDriver::writePassHeadings(const PassGeometry& g) {
    const ShaftBlockValues shaft{
        g.D,         g.B,         g.bellHeight,       problem_.BELANGL, problem_.topLengthEntered,
        problem_.BS, g.steelArea, problem_.EcEntered, g.bellVolume};
    for (FixedWriter* w : {&out_.console, &out_.report}) {
        writeShaftBlock(*w, shaft, problem_.si);
        writeLegend(*w, problem_.lrfd());
        writeColumnHeadings(*w, problem_.si, problem_.lrfd(), problem_.uplift());
    }
}

// Every row to the console; in the specify-load mode to the report as well.
void CapacityDriver::writeRows(const PassRows& rows) {
    for (const ResultRow& row : rows.rows) {
        const ReportRow shown = displayRow(row, problem_.si, problem_.lrfd());
        writeTableRow(out_.console, shown, problem_.si);
        if (problem_.specifyLoad()) {
            writeTableRow(out_.report, shown, problem_.si);
        }
    }
    // The user of the desktop program sees the run notes, not the console: a table that
    // stops short of the proposed length is told in both.
    if (problem_.specifyLength() && !rows.reachedProposed) {
        writeProposedLengthBelowProfile(out_.console);
        writeProposedLengthBelowProfile(out_.notes);
    }
}

// The most efficient shaft of the run: the best QU per volume of a design row. A design
// shaft tipped in strong rock takes the socket diameter of its rock-socket curve as its base
// diameter; the pass's own tables keep B.
void CapacityDriver::keepMostEfficient(const PassGeometry& g, const ResultRow& design) {
    const ReportRow shown = displayRow(design, problem_.si, false);
    if (shown.QUperVolumeOrFactoredQU > best_.QUperVolume) {
        const float baseDiameter =
            soil::isStrongRock(profile_.soilType[design.tipLayer])
                ? rockSocketDiameter(profile_, design.tipLayer, g.D, problem_.DSTART)
                : g.B;
        best_ = {displayLength(g.D, problem_.si),
                 displayLength(baseDiameter, problem_.si),
                 shown.length,
                 shown.volume,
                 shown.QU,
                 shown.QUperVolumeOrFactoredQU};
    }
}

// The zone behind every row's QB, for an observer: the same base resistance, asked again
// with its zone.
void CapacityDriver::observeBases(const PassGeometry& g, const SteppedPass& stepped,
                                  const PassRows& rows) {
    for (const ResultRow& row : rows.rows) {
        BaseZone zone;
        baseResistanceAtTip(stepped.base, row.depthIndex, g.D, g.B, &zone);
        if (problem_.uplift()) zone.rule = BaseZone::Rule::ShaftWeight;
        out_.observer->base({row.length, row.depthIndex, row.QB, std::move(zone)});
    }
}

int32_t CapacityDriver::runPass(float D) {
    const PassGeometry g = passGeometry(problem_, D);
    Messages messages{out_.notes, out_.report};
    writePassHeadings(g);
    if (out_.observer != nullptr) out_.observer->passStarted(D);

    const SteppedPass stepped = stepLayers(problem_, profile_, g, messages, out_.observer);
    for (int i = 0; i < stepped.unitSide.size(); ++i) {
        if (stepped.unitSide.holds(i)) {
            runTables_.length.set(i, static_cast<float>(i));
            runTables_.unitSide.set(i, stepped.unitSide.at(i));
        }
    }
    if (stepped.steppedRock) {
        lastRockStrengthPsi_ = stepped.lastRockStrengthPsi;
    }
    // Also when the exclusions and TOPLENG leave no length at all with its zone of two
    // diameters in the profile: an empty table is never silent.
    if (profileTooShortForBase(stepped.base, g.B) || reportsNoLength(problem_, g, stepped)) {
        writeProfileTooShortForBase(out_.notes);
    }

    const PassRows rows = buildRows(problem_, profile_, g, stepped, runTables_.length);
    if (out_.observer != nullptr) observeBases(g, stepped, rows);
    writeRows(rows);
    PassSummary summary;
    summary.geometry = g;
    summary.rows = rows.rows;
    summary.designFound = rows.designFound;
    summary.designRow = static_cast<int>(rows.rows.size()) - 1;
    designFoundInRun_ = designFoundInRun_ || rows.designFound;
    if (problem_.specifyLength() || !rows.designFound) {
        summary.incrementRows = incrementTable(problem_, g, rows.rows);
        for (const ReportRow& row : summary.incrementRows) {
            writeTableRow(out_.report, row, problem_.si);
        }
    }

    if (problem_.specifyLoad() && !designFoundInRun_) {
        for (FixedWriter* w : {&out_.console, &out_.notes, &out_.report}) {
            writeNeedAnotherSoilLayer(*w);
        }
        passes_.push_back(std::move(summary));
        return kNeedAnotherSoilLayer;
    }

    if (!rows.rows.empty() && settlementCurves_) {
        const SettlementOutcome outcome =
            settlementCurves(problem_, profile_, g, stepped, rows, runTables_,
                             SettlementStreams{out_.report, out_.notes, out_.loadTransfer});
        if (outcome.error > 0) {
            return outcome.error;
        }
        if (outcome.soilTip) {
            curves_.soilTip(outcome.curves[0], outcome.curves[1], outcome.curves[2]);
            summary.settlementCurves.assign(outcome.curves.begin(), outcome.curves.begin() + 3);
        } else {
            curves_.rockTip(outcome.curves[0]);
            summary.settlementCurves = {outcome.curves[0]};
        }
    }
    if (!rows.rows.empty()) {
        keepMostEfficient(g, rows.rows.back());
    }

    PlotBlock block;
    block.diameterCount = plotDiameterCount(problem_.DSTART, problem_.DIALIM);
    block.rows = plotCapacityRows(problem_, rows.rows);
    writePlotBlock(out_.plot, block, curves_, problem_.si, nullptr);
    passes_.push_back(std::move(summary));
    return 0;
}

} // namespace vorlan::engine
