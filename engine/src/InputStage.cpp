/*
 * Reads the input data file record by record into ProblemValues and Profile, and refuses a value
 * that is out of its range with an InputError that names the item. The order is: title, unit
 * system, record 3 (computation mode, options and an optional method set), shaft geometry, then
 * the layer count, water table and load or length. After that come each layer's header, its top
 * and bottom rows and any extra records. The general data is echoed to the console and the report
 * before the layers are read, so its text comes ahead of any layer output. Profile slots run from
 * 2 to NLAY, so slot i holds layer i - 1.
 */
#include "InputStage.h"

#include "InputError.h"
#include "MethodMessages.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace vorlan::engine {

namespace {

// One item of a layer's data row: where the value goes and how it is read.
struct RowItem {
    // The item's label in messages; readRow adds ", top of layer N" or ", bottom of layer N".
    const char* name;
    // readRow reads the item as a real whenever this is set, and as an integer otherwise.
    float* real = nullptr;  // a real item
    int* integer = nullptr; // an integer item
};

// Reads one data row of a layer: a record of the items in order.
void readRow(RecordReader& reader, const std::vector<RowItem>& items, int layer, bool top) {
    // Each row starts its own record, so the top and bottom rows are read as separate records.
    reader.beginRecord();
    const std::string where =
        std::string(top ? ", top of layer " : ", bottom of layer ") + std::to_string(layer);
    for (const RowItem& item : items) {
        const std::string name = item.name + where;
        if (item.real != nullptr)
            *item.real = reader.readReal(name);
        else
            *item.integer = reader.readInteger(name);
    }
}

// Points each item at slot i of the profile, in the order the file gives the values for that soil
// type. phis and phib are one value per layer, not a top and bottom pair. The bottom row therefore
// overwrites what the top row put there.
std::vector<RowItem> rowItems(Profile& p, int i, int type, bool top) {
    auto at = [&](TopBottom& values) -> float* { return top ? &values.top[i] : &values.bottom[i]; };
    float* phis = &p.sideFactor[i];
    float* phib = &p.baseFactor[i];
    // readLayer has already refused codes outside the soil-type range; codes not named in a case
    // take the default list.
    switch (static_cast<SoilType>(type)) {
    case SoilType::Sand:
    case SoilType::Clay:
    case SoilType::Shale:
        return {{"NC (bearing capacity factor)", at(p.NC)},
                {"GAMMA (total unit weight)", at(p.GAMMA)},
                {"PHI (friction angle)", at(p.PHI)},
                {"CU (cohesion)", at(p.CU)},
                {"BLOWS (blow count)", at(p.BLOWS)},
                {"TRANLM (maximum side friction)", at(p.TRANLM)},
                {"maximum end bearing", at(p.maxEndBearing)},
                {"side resistance factor", phis},
                {"base resistance factor", phib}};
    case SoilType::StrongRockSideOrBase:
    case SoilType::StrongRock:
        return {{"QUR (rock compressive strength)", at(p.QUR)},
                {"QUCON (concrete compressive strength)", at(p.QUCON)},
                {"CS (discontinuity spacing)", at(p.CS)},
                {"DISCT (discontinuity thickness)", at(p.DISCT)},
                {"BDS (socket diameter)", at(p.BDS)},
                {"TRANLM (maximum side friction)", at(p.TRANLM)},
                {"EL (elastic modulus)", at(p.EL)},
                {"RQD", at(p.RQD)},
                {"maximum end bearing", at(p.maxEndBearing)},
                {"side resistance factor", phis},
                {"base resistance factor", phib}};
    case SoilType::IntermediateGeomaterial:
        return {{"GAMMA (total unit weight)", at(p.GAMMA)},
                {"BLOWS (blow count)", at(p.BLOWS)},
                {"Poisson's ratio", at(p.poissonRatio)},
                {"EL (Young's modulus)", at(p.EL)},
                {"BDS (socket diameter)", at(p.BDS)},
                {"TRANLM (maximum side friction)", at(p.TRANLM)},
                {"maximum end bearing", at(p.maxEndBearing)},
                {"side resistance factor", phis},
                {"base resistance factor", phib}};
    case SoilType::WeakRock:
        // The one integer item: its value goes to a separate top or bottom array, with no real
        // target.
        return {{"QUR (rock compressive strength)", at(p.QUR)},
                {"interface condition (an integer)", nullptr,
                 top ? &p.interfaceConditionTop[i] : &p.interfaceConditionBottom[i]},
                {"concrete slump", at(p.slump)},
                {"interface friction angle", at(p.interfaceFriction)},
                {"BDS (socket diameter)", at(p.BDS)},
                {"TRANLM (maximum side friction)", at(p.TRANLM)},
                {"EL (elastic modulus of rock core)", at(p.EL)},
                {"RQD", at(p.RQD)},
                {"maximum end bearing", at(p.maxEndBearing)},
                {"side resistance factor", phis},
                {"base resistance factor", phib}};
    default: // 8 gravelly sand, 9 gravel
        return {{"GAMMA (total unit weight)", at(p.GAMMA)},
                {"BLOWS (blow count)", at(p.BLOWS)},
                {"beta (side coefficient)", at(p.sideCoefficient)},
                {"TRANLM (maximum side friction)", at(p.TRANLM)},
                {"maximum end bearing", at(p.maxEndBearing)},
                {"side resistance factor", phis},
                {"base resistance factor", phib}};
    }
}

// A real as short as it can be written and read back, for messages.
std::string shortest(float value) {
    // to_chars with no precision writes the shortest text that reads back to the same float; 32
    // characters are enough for any float.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Never returns, so a check that calls it needs no else branch.
[[noreturn]] void refuse(const RecordReader& reader, const std::string& item, std::string problem) {
    throw InputError(reader.fileName(), reader.lineNumber(), item, std::move(problem));
}

// Shaft geometry and layer depths are bounded well beyond any drilled shaft so that a
// mistyped value is reported instead of driving the stepping out of its tables. The limits
// are round numbers in the file's own units (ft or m).
struct LengthLimits {
    // Both limits are in the file's units, which are chosen by the unit system on record 2.
    float deepest;  // layer bottoms, TOPLENG and BS
    float diameter; // stem diameters
};
constexpr LengthLimits kEnglishLimits{2000.0f, 100.0f};
constexpr LengthLimits kSiLimits{600.0f, 30.0f};
constexpr float kLargestBaseRatio = 10.0f;

const LengthLimits& lengthLimits(bool si) {
    return si ? kSiLimits : kEnglishLimits;
}

void requireWithin(const RecordReader& reader, const std::string& item, float value, float low,
                   float high) {
    // Both ends are inclusive. A NaN fails both comparisons and is refused.
    if (value >= low && value <= high) return;
    refuse(reader, item,
           "the value must be " + shortest(low) + " to " + shortest(high) + ", found " +
               shortest(value));
}

void readLayer(RecordReader& reader, Profile& p, int i, bool si) {
    // Slot 2 is layer 1, slot 3 is layer 2, and so on.
    const int layer = i - 1; // layers are numbered from the top, starting at 1
    const std::string ofLayer = " of layer " + std::to_string(layer);

    reader.beginRecord();
    // SOIL is read as a real: 3.7 passes the range check below and is truncated to type 3.
    p.SOIL[i] = reader.readReal("SOIL (soil type)" + ofLayer);
    p.DEPTH[i] = reader.readReal("DEPTH (depth of the layer bottom)" + ofLayer);
    // Any other type would read the wrong number of values and take everything after it
    // from the wrong lines; the file is refused instead.
    if (!(p.SOIL[i] >= static_cast<float>(kFirstSoilTypeCode) &&
          p.SOIL[i] < static_cast<float>(kLastSoilTypeCode + 1)))
        refuse(reader, "SOIL (soil type)" + ofLayer,
               "the soil type must be 1 to 9, found " + shortest(p.SOIL[i]));
    // The range check above lets only non-negative values reach this cast, so truncation is a
    // floor.
    p.soilType[i] = static_cast<int>(p.SOIL[i]); // truncated toward zero
    // The first layer (i = 2) keeps the top depth already in the profile. Each later layer starts
    // at the bottom of the layer above: layer 2's top is DEPTH[2].
    if (i > 2) p.topDepth[i] = p.DEPTH[i - 1];
    const std::string depthItem = "DEPTH (depth of the layer bottom)" + ofLayer;
    requireWithin(reader, depthItem, p.DEPTH[i], 0.0f, lengthLimits(si).deepest);
    // The bottom must be strictly deeper. Equal depths are refused, so the depths rise layer after
    // layer.
    if (!(p.DEPTH[i] > p.topDepth[i]))
        refuse(reader, depthItem,
               "the bottom of a layer must lie below its top (" + shortest(p.topDepth[i]) +
                   "), found " + shortest(p.DEPTH[i]));

    const int type = p.soilType[i];
    // Both rows use the same item list, built once for the top slots and once for the bottom
    // slots.
    readRow(reader, rowItems(p, i, type, true), layer, true);
    readRow(reader, rowItems(p, i, type, false), layer, false);

    // Only sand layers carry this extra record.
    if (soil::isSand(type)) {
        reader.beginRecord();
        p.KOPT[i] = reader.readInteger("coefficient kind (1 Ko, 2 beta)" + ofLayer);
    }
    // The label differs by family, but both families store into sideCoefficient.
    if (soil::isSand(type) || soil::isCohesive(type)) {
        const char* name = soil::isSand(type) ? "side coefficient" : "alpha factor";
        reader.beginRecord();
        p.sideCoefficient.top[i] = reader.readReal(std::string(name) + ", top" + ofLayer);
        p.sideCoefficient.bottom[i] = reader.readReal(std::string(name) + ", bottom" + ofLayer);
    }
    // Gravel layers have no record for the kind, so it is set here after the rows are read.
    if (soil::isGravel(type)) p.KOPT[i] = 2; // their coefficient is always a beta

    // A limit entered as zero means there is none; a negative end bearing keeps its sign.
    for (TopBottom* limit : {&p.TRANLM, &p.maxEndBearing}) {
        // A value with magnitude below 1e-10, including -0, counts as zero. A negative TRANLM also
        // keeps its sign, since only the magnitude is tested.
        if (std::fabs(limit->top[i]) < 1e-10f) limit->top[i] = kNoLimit;
        if (std::fabs(limit->bottom[i]) < 1e-10f) limit->bottom[i] = kNoLimit;
    }
}

// Each echo block goes to the console first, then to the report.
template <typename Block> void toConsoleAndReport(InputStageOutputs& out, Block block) {
    // The same lambda runs on both writers, so the console and the report get identical text.
    block(out.console);
    block(out.report);
}

void echoGeneralData(const ProblemValues& problem, InputStageOutputs& out) {
    // The echoed value matches the computation mode: the design load in load mode, the proposed
    // depth in length mode.
    if (problem.specifyLoad()) {
        toConsoleAndReport(out, [&](FixedWriter& w) {
            w.emptyLines(2).spaces(5).text("TOTAL LOAD =").fixed(problem.P, 10, 1);
            w.line(problem.si ? " KN" : " TONS").spaces(5).line("------------").emptyLines(2);
        });
    } else {
        toConsoleAndReport(out, [&](FixedWriter& w) {
            w.emptyLines(2).spaces(5).text("PROPOSED DEPTH =").fixed(problem.DGH, 10, 1);
            w.line(problem.si ? " M" : " FT").spaces(5).line("----------------").emptyLines(2);
        });
    }
    // The uplift reduction factor goes to the report only, not to the console.
    if (problem.uplift()) {
        out.report.spaces(5).text("REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION =");
        out.report.fixed(problem.upliftReduction, 6, 3).endLine();
        out.report.spaces(5).line(std::string(46, '-')).emptyLines(2);
    }
    toConsoleAndReport(out, [&](FixedWriter& w) {
        w.spaces(5).text("NUMBER OF LAYERS =").integer(problem.layersEntered, 5).endLine();
        w.spaces(5).line("------------------").emptyLines(2);
    });
}

void echoWaterTable(const ProblemValues& problem, InputStageOutputs& out) {
    toConsoleAndReport(out, [&](FixedWriter& w) {
        w.spaces(5).text("WATER TABLE DEPTH =").fixed(problem.WTD, 10, 1);
        w.line(problem.si ? " M" : " FT.").spaces(5).line("-------------------").emptyLines(2);
    });
}

// The warning goes to whichever writer is passed; readInputData sends it to the notes and the
// report.
void warnOfShortProfile(FixedWriter& w) {
    writeWarningBanner(w).spaces(5).line(
        "PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER");
    w.spaces(5).line("THAN THE TIP OF DRILLED SHAFTS").emptyLines(2);
}

// The method set is an optional seventh item on line 3, after the design method: absent or
// 1, the 1999 methods; 2, the 2018 rational methods for sand and clay. A record 3 that ran
// on to the next line has none (what follows there is skipped, as it always was). The set
// is announced right after the title, which nothing else has followed yet.
void readMethodSet(RecordReader& reader, int recordLine, ProblemValues& problem,
                   InputStageOutputs& out) {
    // Reads nothing when record 3 has already spilled past its first line, or when its line has no
    // seventh value; problem.methodSet then keeps whatever it held.
    if (reader.lineNumber() != recordLine || !reader.valueFollowsOnLine()) {
        return;
    }
    const char* item = "method set (1 FHWA 1999, 2 FHWA GEC 10 2018)";
    problem.methodSet = reader.readInteger(item);
    if (problem.methodSet != 1 && problem.methodSet != 2)
        refuse(reader, item,
               "the method set must be 1 or 2, found " + std::to_string(problem.methodSet));
    // Set 1 is not announced; only the rational methods get a line.
    if (problem.rationalMethods()) {
        toConsoleAndReport(out, [](FixedWriter& w) {
            w.spaces(5).line("METHOD SET 2: FHWA GEC 10 (2018) RATIONAL METHODS FOR SAND AND CLAY");
        });
    }
}

} // namespace

void readInputData(RecordReader& reader, ProblemValues& problem, Profile& profile,
                   InputStageOutputs& out) {
    // The title is the first thing written, so the method-set line, when there is one, follows it
    // directly.
    problem.title = reader.readText("title", kTitleLength);
    out.console.spaces(5).line(problem.title);
    out.report.spaces(5).line(problem.title);

    reader.beginRecord();
    // Only 2 selects SI; any other integer leaves English units.
    problem.si = reader.readInteger("unit system (1 English, 2 SI)") == 2;

    reader.beginRecord();
    const int mode = reader.readInteger("computation mode (1 design load, 2 shaft length)");
    // The line of record 3's first value. readMethodSet compares it with the reader's line after
    // the sixth item to tell whether the record ran on to the next line.
    const int line3 = reader.lineNumber();
    if (mode != static_cast<int>(ComputationMode::SpecifyLoad) &&
        mode != static_cast<int>(ComputationMode::SpecifyLength))
        refuse(reader, "computation mode (1 design load, 2 shaft length)",
               "the computation mode must be 1 or 2, found " + std::to_string(mode));
    problem.computationMode = static_cast<ComputationMode>(mode);
    // These five items are stored as read, with no range check here.
    problem.loadDirection = reader.readInteger("load direction (1 compression, 2 uplift)");
    problem.upliftReduction = reader.readReal("uplift reduction factor");
    problem.outputIncrement = reader.readReal("output increment");
    problem.sandTipOption = reader.readInteger("sand tip option");
    problem.designMethod = reader.readInteger("design method (1 LRFD, 2 ASD)");
    readMethodSet(reader, line3, problem, out);

    reader.beginRecord();
    problem.DSTART = reader.readReal("DSTART (first stem diameter)");
    problem.DIALIM = reader.readReal("DIALIM (largest stem diameter)");
    problem.RATIO = reader.readReal("RATIO (base to stem diameter)");
    problem.BELANGL = reader.readReal("BELANGL (bell angle)");
    problem.TOPLENG = reader.readReal("TOPLENG (top length without side resistance)");
    problem.BS = reader.readReal("BS (bottom length without side resistance)");
    problem.Ec = reader.readReal("Ec (concrete modulus)");
    problem.EcEntered = problem.Ec;
    const LengthLimits& limits = lengthLimits(problem.si);
    // The diameter and length bounds depend on the unit system: an SI DSTART of 31 is refused,
    // while an English one of 31 passes.
    requireWithin(reader, "DSTART (first stem diameter)", problem.DSTART, 0.0f, limits.diameter);
    requireWithin(reader, "DIALIM (largest stem diameter)", problem.DIALIM, 0.0f, limits.diameter);
    requireWithin(reader, "RATIO (base to stem diameter)", problem.RATIO, 0.0f, kLargestBaseRatio);
    requireWithin(reader, "TOPLENG (top length without side resistance)", problem.TOPLENG, 0.0f,
                  limits.deepest);
    requireWithin(reader, "BS (bottom length without side resistance)", problem.BS, 0.0f,
                  limits.deepest);

    reader.beginRecord();
    const char* layerCountItem = "number of layers";
    problem.layersEntered = reader.readInteger(layerCountItem);
    // The count is checked before any layer is read, so the profile is never filled past
    // kMaxLayers layers.
    if (problem.layersEntered < 1 || problem.layersEntered > kMaxLayers)
        refuse(reader, layerCountItem,
               "the number of layers must be 1 to " + std::to_string(kMaxLayers) + ", found " +
                   std::to_string(problem.layersEntered));
    problem.WTD = reader.readReal("WTD (water table depth)");
    // One field whose meaning depends on the mode. It goes to P, or to both DGH and proposedDepth.
    const float loadOrLength =
        reader.readReal(problem.specifyLoad() ? "P (design load)" : "DGH (shaft length)");
    problem.FST = reader.readReal("FST (factor of safety on side resistance)");
    problem.FSB = reader.readReal("FSB (factor of safety on base resistance)");
    if (problem.specifyLoad()) {
        problem.P = loadOrLength;
    } else {
        problem.DGH = loadOrLength;
        problem.proposedDepth = loadOrLength;
    }

    echoGeneralData(problem, out);
    // One more than the layer count, because layer slots start at 2.
    profile.NLAY = problem.layersEntered + 1;
    echoWaterTable(problem, out);

    // The layers come in file order, top first; readLayer relies on this when it takes each top
    // from the layer above.
    for (int i = 2; i <= profile.NLAY; ++i) {
        readLayer(reader, profile, i, problem.si);
    }

    // DEPTH[NLAY] is the bottom of the deepest layer. In load mode proposedDepth is not set by
    // this function, so the test uses whatever value it held before.
    if (problem.proposedDepth > profile.DEPTH[profile.NLAY]) {
        warnOfShortProfile(out.notes);
        warnOfShortProfile(out.report);
    }
}

} // namespace vorlan::engine
