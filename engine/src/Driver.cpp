#include "Driver.h"

#include "BaseResistance.h"
#include "MethodMessages.h"
#include "NullStream.h"
#include "PassState.h"
#include "ProfilePreparation.h"
#include "ReturnCodes.h"
#include "RockCurves.h"
#include "SideResistance.h"
#include "StepComputation.h"

#include <algorithm>
#include <cmath>

namespace vorlan::engine {

namespace {

// Deeper profiles than this are not stepped: the tables are indexed by whole feet.
constexpr float kDeepestStep = 5000.0f;

float nearestWholeFoot(float value) {
    return std::floor(value + 0.5f);
}

} // namespace

ReportRow displayRow(const ResultRow& row, bool si, bool lrfd) {
    ReportRow out{row.length, row.volume, row.QS,  row.QB,
                  row.QU,     row.QBD,    row.QDN, row.QUperVolume};
    if (lrfd) {
        out.reduced1 = row.factoredSide;
        out.reduced2 = row.factoredBase;
        out.reduced3 = row.factoredSide + row.factoredBase;
    }
    if (!si) {
        return out;
    }
    out.length /= kFeetPerMetre;
    out.volume /= kCubicYardsPerCubicMetre;
    for (float* force : {&out.QS, &out.QB, &out.QU}) {
        *force /= kTonsPerKilonewton;
    }
    if (lrfd) {
        for (float* force : {&out.reduced1, &out.reduced2, &out.reduced3}) {
            *force /= kTonsPerKilonewton;
        }
    } else {
        out.reduced1 /= kTonsPerKilonewton;
        out.reduced2 /= kTonsPerKilonewton;
        out.reduced3 /= kTonsPerKilonewton / kCubicYardsPerCubicMetre;
    }
    return out;
}

namespace {

float displayLength(float feet, bool si) {
    return si ? feet / kFeetPerMetre : feet;
}

} // namespace

PassGeometry passGeometry(const ProblemValues& problem, float D) {
    PassGeometry g;
    g.D = D;
    g.stemArea = kPiShaft * D * D / 4.0f;
    g.belled = std::trunc(problem.RATIO) != 0.0f;
    g.B = g.belled ? problem.RATIO * D : D;
    g.baseArea = kPiShaft * g.B * g.B / 4.0f;
    if (g.belled) {
        g.toeHeight = D <= 3.52f ? 0.25f : 0.5f;
        const float slope = std::tan(problem.BELANGL * kDegreesToRadians);
        // A bell without a usable angle (0 or 90 degrees and beyond) is taken as a flat
        // underream of the toe height rather than one of unbounded height.
        const float flare = slope > 1e-6f && std::isfinite(slope) ? (g.B - D) / (2.0f * slope) : 0;
        g.bellHeight = flare + g.toeHeight;
        const float frustum = kPiShaft * (g.bellHeight - g.toeHeight) / 3.0f *
                              (g.B * g.B / 4.0f + D * D / 4.0f + g.B * D / 4.0f);
        g.bellVolume = (g.toeHeight * g.baseArea + frustum) / 27.0f;
    }
    g.steelArea = kPiShaft * D * D / 4.0f * 0.01f * 144.0f;
    g.perimeter = kPiShaft * D;
    g.twoDiameters = twoDiameterCount(g.B);
    g.roundedBS = nearestWholeFoot(problem.BS);
    g.bottomZone = g.roundedBS + g.bellHeight;
    return g;
}

// The step tables of one pass, indexed by the whole-foot tip depth each step serves.
struct CapacityDriver::StepTables {
    std::vector<float> side, factoredSide, volume;
    std::vector<bool> stored;

    void store(int index, float runningSide, float runningFactored, float stepVolume) {
        if (index < 0) {
            return; // no shaft has its tip above the ground surface
        }
        const auto i = static_cast<std::size_t>(index);
        if (i >= side.size()) {
            side.resize(i + 1, 0.0f);
            factoredSide.resize(i + 1, 0.0f);
            volume.resize(i + 1, 0.0f);
            stored.resize(i + 1, false);
        }
        side[i] = runningSide;
        factoredSide[i] = runningFactored;
        volume[i] = stepVolume;
        stored[i] = true;
    }
    float at(const std::vector<float>& table, int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < table.size()
                   ? table[static_cast<std::size_t>(index)]
                   : 0.0f;
    }
    // The most recent stored volume above 0.01 at or above the index.
    float volumeAt(int index) const {
        for (int i = std::min(index, static_cast<int>(volume.size()) - 1); i >= 0; --i) {
            if (volume[static_cast<std::size_t>(i)] > 0.01f) {
                return volume[static_cast<std::size_t>(i)];
            }
        }
        return 0.0f;
    }
};

CapacityDriver::CapacityDriver(ProblemValues& problem, Profile& profile, DriverStreams streams)
    : problem_(problem), profile_(profile), out_(streams) {}

int32_t CapacityDriver::run() {
    // A stem diameter of zero or less gives no shaft to analyse (and negative areas); a
    // shaft modulus of zero or less gives load-settlement curves that carry load without
    // any movement, which reads as a perfectly stiff shaft.
    const char* refusal = nullptr;
    if (!(problem_.DSTART > 0.0f)) {
        refusal = "THE FIRST STEM DIAMETER (DSTART) MUST BE GREATER THAN 0.";
    } else if (!(problem_.Ec > 0.0f)) {
        refusal = "THE ELASTIC MODULUS OF THE SHAFT (Ec) MUST BE GREATER THAN 0.";
    }
    if (refusal != nullptr) {
        for (FixedWriter* w : {&out_.console, &out_.notes, &out_.report}) {
            w->emptyLines(2).spaces(5).line("*********************ERROR**********************");
            w->spaces(5).line(refusal);
            w->spaces(5).line("The analysis has been stopped.").emptyLines(2);
        }
        return kInputDataError;
    }
    Messages messages{out_.notes, out_.report};
    prepareProfile(problem_, profile_, messages);
    enteredBS_ = problem_.BS;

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
        out_.notes.emptyLines(2).spaces(5).line(
            "*********************WARNING**********************");
        out_.notes.spaces(5).line("A FACTOR OF SAFETY OF ZERO OR LESS IS TAKEN AS 1.0");
        out_.notes.emptyLines(1);
    }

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
    if (profile_.NLAY >= 2 && soil::isShale(profile_.soilType[lastLayer]) &&
        lastRockStrengthPsi_ < 1000.0f) {
        writeRockNote(out_.report);
    }
    return 0;
}

int32_t CapacityDriver::runPass(float D) {
    const bool si = problem_.si;
    const bool lrfd = problem_.lrfd();
    const bool uplift = problem_.uplift();
    const PassGeometry g = passGeometry(problem_, D);
    Messages messages{out_.notes, out_.report};
    if (out_.observer != nullptr) out_.observer->passStarted(D);

    // The shaft block shows BS as entered; the stepping uses it rounded to whole feet.
    problem_.BS = enteredBS_;
    const ShaftBlockValues shaft{
        D,          g.B,         g.bellHeight,       problem_.BELANGL, problem_.topLengthEntered,
        enteredBS_, g.steelArea, problem_.EcEntered, g.bellVolume};
    for (FixedWriter* w : {&out_.console, &out_.report}) {
        writeShaftBlock(*w, shaft, si);
        writeLegend(*w, lrfd);
        writeColumnHeadings(*w, si, lrfd, uplift);
    }
    problem_.BS = g.roundedBS;

    PassState pass = startPass(problem_, D);
    BaseTable baseTable(g.bottomZone);
    StepTables tables;
    float runningSide = 0.0f;
    float runningFactored = 0.0f;
    float lastStepDepth = 0.0f;
    float sideAboveWeakRock = -1.0f;
    LayerTable<float> sideAtLayerBottom{};
    const int lastLayer = std::min(profile_.NLAY, kTablePositions);
    std::vector<SoilLayerRecord> records;

    for (int layer = 2; layer <= lastLayer; ++layer) {
        startLayer(problem_, profile_, layer, pass);
        SoilLayerRecord record;
        record.soilType = profile_.soilType[layer];
        record.topDepth = profile_.topDepth[layer];
        record.bottomDepth = profile_.DEPTH[layer];
        const float bottom = std::min(profile_.DEPTH[layer], kDeepestStep);
        if (bottom > problem_.TOPLENG && bottom > profile_.topDepth[layer]) {
            const float ZC = std::max(profile_.topDepth[layer], problem_.TOPLENG);
            const bool holdsTopLength = profile_.topDepth[layer] <= problem_.TOPLENG;
            const int steps = static_cast<int>(bottom - std::trunc(ZC));
            for (int i = 1; i <= steps; ++i) {
                const float z = ZC + static_cast<float>(i);
                const float dz = static_cast<float>(i) +
                                 (holdsTopLength ? problem_.TOPLENG - profile_.topDepth[layer] : 0);
                const int Lt = static_cast<int>(std::lround(z + g.bottomZone));
                if (soil::isWeakRock(record.soilType) && sideAboveWeakRock < 0.0f) {
                    sideAboveWeakRock = runningSide;
                }
                const StepResult r =
                    computeStep(problem_, profile_, StepInput{layer, z, dz, static_cast<float>(Lt)},
                                pass, messages);
                runningSide += r.sideResistance;
                runningFactored += r.factoredSideResistance;
                baseTable.store(Lt, r.baseResistance, r.rockMark);
                if (out_.observer != nullptr) {
                    const StepValues& v = pass.atStep[layer];
                    out_.observer->step({z, layer, record.soilType, profile_.KOPT[layer],
                                         v.verticalStress, v.midStepStress, v.coefficient, r.f,
                                         r.sideResistance, runningSide, r.baseResistance, Lt});
                }
                const float volume =
                    (static_cast<float>(Lt) - g.bellHeight) * g.stemArea / 27.0f + g.bellVolume;
                tables.store(Lt, runningSide, runningFactored, volume);
                const auto at = static_cast<std::size_t>(Lt);
                if (at >= storedLength_.size()) {
                    storedLength_.resize(at + 1, 0.0f);
                    storedUnitSide_.resize(at + 1, 0.0f);
                }
                storedLength_[at] = static_cast<float>(Lt);
                storedUnitSide_[at] = r.f;

                const float unitBase =
                    uplift || pass.baseArea <= 0.0f ? 0.0f : r.baseResistance / pass.baseArea;
                if (i == 1) {
                    record.topDepth = z;
                    record.topSide = r.f;
                    record.topBase = unitBase;
                }
                if (i == steps) {
                    record.bottomDepth = z;
                    record.bottomSide = r.f;
                    record.bottomBase = unitBase;
                    sideAtLayerBottom[layer] = runningSide;
                }
                if (soil::isRockOrGeomaterial(record.soilType)) {
                    const StepValues& v = pass.atStep[layer];
                    lastRockStrengthPsi_ = std::min(v.rockStrength, v.concreteStrength) / 144.0f;
                }
                lastStepDepth = z;
            }
        }
        records.push_back(record);
    }

    PassSummary summary;
    summary.geometry = g;
    if (profileTooShortForBase(baseTable, g.B)) {
        writeProfileTooShortForBase(out_.notes);
    }

    // Results per length.
    const int firstLt =
        static_cast<int>(nearestWholeFoot(problem_.TOPLENG + g.roundedBS + g.bellHeight)) + 1;
    const int lastLt = baseTable.deepestIndex() - g.twoDiameters -
                       static_cast<int>(nearestWholeFoot(g.bottomZone)) - 1;
    const float FST = problem_.FST > 0.0f ? problem_.FST : 1.0f;
    bool reachedProposed = false;
    float designDepth = 0.0f; // where the rock curves take the tip: see recordedDepth
    for (int Lt = firstLt; Lt <= lastLt; ++Lt) {
        ResultRow row;
        row.depthIndex = Lt;
        BaseZone zone;
        row.QB =
            baseResistanceAtTip(baseTable, Lt, D, g.B, out_.observer != nullptr ? &zone : nullptr);
        row.QS = tables.at(tables.side, Lt);
        const float stored = Lt < static_cast<int>(storedLength_.size())
                                 ? storedLength_[static_cast<std::size_t>(Lt)]
                                 : 0.0f;
        row.length = stored > 0.0f ? stored : static_cast<float>(Lt);
        row.volume = tables.volumeAt(Lt);
        int tip = lastLayer;
        for (int layer = 2; layer <= lastLayer; ++layer) {
            if (profile_.DEPTH[layer] > row.length) {
                tip = layer;
                break;
            }
        }
        row.tipLayer = tip;
        row.factoredSide = tables.at(tables.factoredSide, Lt);
        row.factoredBase = row.QB * profile_.baseFactor[tip];
        if (uplift) {
            float weight = row.volume * 27.0f * kConcreteUnitWeight / kPoundsPerTon;
            if (row.length > problem_.WTD) {
                weight -= kWaterUnitWeightTcf * (row.length - problem_.WTD) * D * D * kQuarterPi;
            }
            row.QB = weight;
            row.factoredBase = weight;
            problem_.FSB = 1.0f;
        }
        const float FSB = problem_.FSB > 0.0f ? problem_.FSB : 1.0f;
        row.QU = row.QB + row.QS;
        row.QBD = row.QB / FSB + row.QS;
        row.QDN = row.QB / FSB + row.QS / FST;
        row.QUperVolume = row.volume > 0.0f ? row.QU / row.volume : 0.0f;
        summary.rows.push_back(row);
        if (out_.observer != nullptr) {
            if (uplift) zone.rule = BaseZone::Rule::ShaftWeight;
            out_.observer->base({row.length, Lt, row.QB, std::move(zone)});
        }

        const ReportRow shown = displayRow(row, si, lrfd);
        writeTableRow(out_.console, shown, si);
        if (problem_.computationMode == 1) {
            writeTableRow(out_.report, shown, si);
            // P was turned into tons on reading: the test is made in tons in both systems.
            // Under LRFD the design load is a factored load and is compared with the factored
            // capacity of the row, the values printed in it; under ASD with QDN.
            const float capacity = lrfd ? row.factoredSide + row.factoredBase : row.QDN;
            if (capacity > problem_.P) {
                summary.designFound = true;
                designFoundInRun_ = true;
                designDepth = row.length - g.roundedBS - g.bellHeight;
                break;
            }
        } else if (row.length >= problem_.proposedDepth) {
            reachedProposed = true;
            designDepth = row.length;
            pass.clearWeakRockModulusMean();
            break;
        }
    }
    if (!summary.rows.empty()) {
        summary.designRow = static_cast<int>(summary.rows.size()) - 1;
        if (!summary.designFound && !reachedProposed) {
            designDepth = summary.rows.back().length;
        }
    }
    if (problem_.computationMode == 2 && !reachedProposed) {
        writeProposedLengthBelowProfile(out_.console);
    }

    // The table at the output increment.
    if ((problem_.computationMode == 2 || !summary.designFound) && !summary.rows.empty()) {
        std::vector<ReportRow> shown;
        for (const ResultRow& row : summary.rows) {
            shown.push_back(displayRow(row, si, lrfd));
        }
        const float Lmax = shown.back().length;
        const float delta = problem_.outputIncrement > 0.0f ? problem_.outputIncrement : 1.0f;
        const auto count = static_cast<long>(std::min(Lmax / delta + 1.0f, 100000.0f));
        const float conversion = si ? kFeetPerMetre : 1.0f;
        const float ignoredTop = (problem_.TOPLENG + g.roundedBS) / conversion;
        const float ignoredWithBell = ignoredTop + g.bellHeight / conversion;
        const float proposed = problem_.proposedDepth / conversion;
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
            std::size_t r = 0;
            if (shown.size() > 1) {
                r = 1;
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
                       lerp(a.reduced1, b.reduced1),
                       lerp(a.reduced2, b.reduced2),
                       lerp(a.reduced3, b.reduced3)};
                if (lrfd) {
                    row.reduced3 = row.reduced1 + row.reduced2;
                }
            }
            row.length = x;
            const bool belowIgnored =
                x >= ignoredTop - tolerance && x > ignoredWithBell + tolerance;
            const bool withinProposed =
                !(si && problem_.computationMode == 2) || x <= proposed + tolerance;
            if (belowIgnored && withinProposed) {
                writeTableRow(out_.report, row, si);
                summary.incrementRows.push_back(row);
            }
        }
    }

    if (problem_.computationMode == 1 && !designFoundInRun_) {
        for (FixedWriter* w : {&out_.console, &out_.notes, &out_.report}) {
            writeNeedAnotherSoilLayer(*w);
        }
        passes_.push_back(std::move(summary));
        return kNeedAnotherSoilLayer;
    }

    // Load-settlement curves of the design shaft.
    if (summary.designRow >= 0 && settlementCurves_) {
        const ResultRow& design = summary.rows[static_cast<std::size_t>(summary.designRow)];
        const int tip = design.tipLayer;
        if (soil::isSoil(profile_.soilType[tip])) {
            LoadSettlementInput input;
            input.stemDiameter = D;
            input.baseDiameter = g.B;
            input.EcEntered = problem_.EcEntered;
            input.si = si;
            input.tipDepth = designDepth;
            input.bottomZone = g.bottomZone;
            input.tipSoilType = profile_.soilType[tip];
            input.Qb = summary.rows.back().QB;
            input.segmentCount = static_cast<int>(summary.rows.size());
            input.layers = records;
            const auto lastIndex = static_cast<std::size_t>(summary.rows.back().depthIndex);
            const auto firstIndex = static_cast<std::size_t>(summary.rows.front().depthIndex);
            input.lengthTable.resize(lastIndex + 1);
            for (std::size_t i = 0; i <= lastIndex; ++i) {
                if (i < storedLength_.size()) {
                    // A row's index without a stored length stands for its own length; above
                    // the first row an index no pass has stepped holds no length at all, so the
                    // side transfer ramps from the head down to the first stored length.
                    const float unstored = i >= firstIndex ? static_cast<float>(i) : 0.0f;
                    input.lengthTable[i] = {storedLength_[i] > 0.0f ? storedLength_[i] : unstored,
                                            storedUnitSide_[i]};
                }
            }
            std::array<SettlementCurve, 3> bounds{};
            const CurveBound order[] = {CurveBound::Averaged, CurveBound::UpperBound,
                                        CurveBound::LowerBound};
            for (int b = 0; b < 3; ++b) {
                input.bound = order[b];
                std::ostream& tz = out_.loadTransfer.start();
                const LoadSettlementResult result =
                    runLoadSettlementPass(input, {out_.report.stream(), out_.notes.stream(), tz});
                out_.loadTransfer.close();
                if (result.error > 0) {
                    return result.error;
                }
                bounds[static_cast<std::size_t>(b)] = result.curve;
            }
            curves_.soilTip(bounds[0], bounds[1], bounds[2]);
            summary.settlementCurves.assign(bounds.begin(), bounds.end());
        } else {
            RockCurveInput input;
            input.profile = &profile_;
            input.tipLayer = tip;
            // In the specify-load mode the design depth of a geomaterial or weak-rock tip is
            // that of the tip layer (its mid-depth below TOPLENG), not that of the deepest such
            // layer the stepping passed through.
            input.designDepth =
                problem_.computationMode == 1
                    ? (profile_.topDepth[tip] + profile_.DEPTH[tip]) / 2.0f + problem_.TOPLENG
                    : pass.designDepth;
            input.recordedDepth = designDepth;
            input.QS = design.QS;
            input.QB = design.QB;
            input.Ec = problem_.Ec;
            input.stemDiameter = D;
            input.DSTART = problem_.DSTART;
            input.WTD = problem_.WTD;
            input.si = si;
            input.lastStepDepth = lastStepDepth;
            input.runningStress = pass.verticalStress;
            input.sideAtLayerBottom = sideAtLayerBottom;
            input.sideAboveWeakRock = std::max(sideAboveWeakRock, 0.0f);
            const RockCurveOutputs outputs{out_.report.stream(), out_.notes.stream()};
            RockCurveResult result;
            const int type = profile_.soilType[tip];
            if (soil::isGeomaterial(type)) {
                result = geomaterialCurve(input, outputs);
            } else if (soil::isWeakRock(type)) {
                const int socketLayer = weakRockSocketLayer(profile_);
                const float weakRockTop = profile_.topDepth[socketLayer > 0 ? socketLayer : tip];
                const float socketLength = input.designDepth - weakRockTop;
                const ProblemValues& problem = problem_;
                const Profile& profile = profile_;
                const float dz = input.designDepth - profile_.topDepth[tip];
                input.weakRock = [&problem, &profile, &pass, tip, dz,
                                  socketLength](float movement) {
                    // Evaluated on a copy: the curve must not disturb the pass's running mean.
                    PassState copy = pass;
                    StepValues values;
                    interpolateStepValues(problem, profile, tip, dz, values);
                    NullOutputStream silent;
                    FixedWriter quiet(silent);
                    Messages none{quiet, quiet};
                    const WeakRockEvaluation e = evaluateWeakRock(
                        problem, profile, tip, values, socketLength, movement, copy, none);
                    return WeakRockResponse{e.fa, e.n, e.theta, e.qb};
                };
                result = weakRockCurve(input, outputs);
            } else {
                result = rockSocketCurve(input, outputs);
            }
            // Every pass whose base is in rock or geomaterial prints its points once.
            writeRockPointsReport(out_.report, result.curve, si);
            curves_.rockTip(result.curve);
            summary.settlementCurves = {result.curve};
        }
    }
    if (summary.designRow >= 0) {
        const ResultRow& design = summary.rows[static_cast<std::size_t>(summary.designRow)];
        const ReportRow shown = displayRow(design, si, false);
        if (shown.reduced3 > best_.QUperVolume) {
            best_ = {
                displayLength(D, si), displayLength(g.B, si), shown.length, shown.volume, shown.QU,
                shown.reduced3};
        }
    }
    pass.clearWeakRockModulusMean();

    PlotBlock block;
    block.diameterCount = plotDiameterCount(problem_.DSTART, problem_.DIALIM);
    const float FSB = problem_.FSB > 0.0f ? problem_.FSB : 1.0f;
    for (const ResultRow& row : summary.rows) {
        const ReportRow shown = displayRow(row, si, lrfd);
        if (lrfd) {
            block.rows.push_back(factoredRow(shown.length, shown.QS, shown.QB, shown.QU,
                                             shown.reduced1, shown.reduced2));
        } else {
            block.rows.push_back(allowableStressRow(shown.length, shown.QS, shown.QB, shown.QU,
                                                    shown.reduced2, FST, FSB));
        }
    }
    writePlotBlock(out_.plot, block, curves_, si, nullptr);
    passes_.push_back(std::move(summary));
    return 0;
}

} // namespace vorlan::engine
