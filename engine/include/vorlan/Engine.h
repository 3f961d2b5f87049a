// The Vorlan engine for programs: analyse a drilled-shaft problem given as input data text
// or as a file and get its results back as data.
//
//     vorlan::AnalysisOptions options;
//     options.report = true; // also the fixed-layout report as text
//     const vorlan::AnalysisResult result = vorlan::analyseFile("pier4.vrd", options);
//     for (const vorlan::DiameterResult& d : result.diameters)
//         if (const vorlan::CapacityRow* row = d.design()) use(d.stemDiameter, row->QU);
//
// No working folder, no names.dat and no file is read or written beyond the input file
// named: the report, the plot data, the run notes and the load-transfer detail come back as
// text when asked for. Every call is independent of every other, so several threads may
// analyse at once. The shared library's entry and vorlan-run run through these functions.
//
// Numbers are those the report and the plot data file print, at full precision, in the
// units of the problem: English (ft, cubic yards, tons, inches) or SI (m, cubic metres, kN,
// metres for movements). A value the report shows as asterisks because it is not a finite
// number stays so here; the exports (vorlan/Exports.h) write it as an empty field or null.
#pragma once

#include "vorlan/ComputationMode.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan {

// The moment a run starts, for the date block of the report.
struct RunTime {
    int year = 2000;
    int month = 1; // 1 = January
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

struct AnalysisOptions {
    // The texts to return besides the results.
    bool report = false;       // the fixed-layout report (.vro)
    bool plotData = false;     // the plot data file (.vrp)
    bool runNotes = false;     // the run notes (.vrr); their messages always come as data
    bool loadTransfer = false; // TZDATA.DAT: the load-transfer detail of the last pass
    // The calculation behind every number: each one-foot step and the zone behind each QB.
    bool details = false;

    // The names the report heading shows; the input name is also the one errors name.
    std::string inputName = "input.vrd";
    std::string reportName;
    std::string plotName;
    std::string notesName;
    std::string version = "2012.7.7"; // the heading's version text, at most 12 characters
    // The moment of the date block; the machine's local time when empty.
    std::function<RunTime()> clock;
};

// The calculation of one one-foot step of a pass.
struct StepDetail {
    double depth = 0;          // bottom of the step, ft below the ground
    int layer = 0;             // 1 for the first layer entered
    int soilType = 0;          // 1 to 9 as entered
    std::string method;        // how the step's side resistance was found
    double verticalStress = 0; // effective, at the bottom of the step, psf
    double midStepStress = 0;  // effective, at the middle of the step, psf
    double coefficient = 0;    // K, beta or alpha as used (0 where the method has none)
    double unitSide = 0;       // unit side resistance f, tsf
    double sideResistance = 0; // this step's side resistance, tons
    double runningSide = 0;    // QS down to this step, tons
    double baseResistance = 0; // the base resistance this step stores, tons
    int tipIndex = 0;          // the whole-foot shaft length the step serves
    // Method set 2, a sand layer whose coefficient is computed: the chain behind f (the
    // coefficient is beta). Not a number elsewhere.
    double preconsolidation = std::nan("");  // sigma'p, psf
    double ocr = std::nan("");               // overconsolidation ratio
    double frictionAngle = std::nan("");     // phi' used, degrees
    double k0 = std::nan("");                // K0 as used, at most Kp
    bool passiveLimited = false;             // Kp limited K0
};

// The zone of two base diameters below a reported length and the weights behind its QB:
// QB = sum(weights x values) / sum(weights) by the weighted-mean rule.
struct BaseDetail {
    double length = 0;  // the row's shaft length, ft
    int tipIndex = 0;   // the whole-foot shaft length of the row (its steps' tipIndex)
    double QB = 0;      // the row's QB (the shaft's weight under uplift), tons
    std::string rule;   // which rule gave QB
    int firstIndex = 0; // the whole-foot entries the zone spans
    int lastIndex = 0;
    double tipValue = 0;         // the base resistance stored just below the tip, tons
    std::vector<int> indices;    // per zone entry that holds a value
    std::vector<double> weights; // its weight
    std::vector<double> values;  // its base resistance as used, tons
};

// One capacity row: a shaft length of one diameter.
struct CapacityRow {
    double length = 0; // ft or m
    double volume = 0; // cubic yards or cubic metres
    double QS = 0;     // ultimate side resistance, tons or kN
    double QB = 0;     // ultimate base resistance; under uplift the shaft's weight WT
    double QU = 0;     // QS + QB
    double QBD = 0;    // allowable stress design: QB / FSB + QS
    double QDN = 0;    // allowable stress design: QB / FSB + QS / FST
    double QUperVolume = 0;
    double factoredSide = 0; // load and resistance factor design
    double factoredBase = 0;
    double factoredTotal = 0;
    int tipLayer = 0; // the layer holding the tip, 1 for the first layer entered
};

enum class CurveKind { Averaged, UpperBound, LowerBound, RockOrGeomaterial };

struct SettlementPoint {
    double topLoad = 0;     // tons or kN
    double topMovement = 0; // in or m
    double tipLoad = 0;
    double tipMovement = 0;
};

struct SettlementCurve {
    CurveKind kind = CurveKind::Averaged;
    std::vector<SettlementPoint> points;
};

struct DiameterResult {
    double stemDiameter = 0; // ft or m
    double baseDiameter = 0; // equal to the stem diameter for a straight shaft
    std::vector<CapacityRow> rows;
    // The design shaft: the row where the design load is first carried (specify-load mode)
    // or the proposed length is reached (specify-length mode), else the deepest row.
    std::optional<std::size_t> designRow;
    bool designFound = false; // specify-load mode: a length carries the design load
    std::vector<SettlementCurve> curves;
    std::vector<StepDetail> steps; // with AnalysisOptions::details
    std::vector<BaseDetail> bases; // with AnalysisOptions::details, one per row

    const CapacityRow* design() const { return designRow ? &rows[*designRow] : nullptr; }
};

struct MostEfficientShaft {
    double stemDiameter = 0;
    double baseDiameter = 0;
    double length = 0;
    double volume = 0;
    double QU = 0;
    double QUperVolume = 0;
};

enum class MessageKind { Warning, Error };

struct Message {
    MessageKind kind = MessageKind::Warning;
    std::string text; // its lines joined by line feeds, without banners and indentation
};

struct AnalysisResult {
    // The engine's result: 0 clean, 2 or 4 load-settlement failure, 3 another soil layer
    // needed, 5 input data error, 8 an unexpected failure.
    std::int32_t code = 0;
    std::string codeText; // what the code means

    std::string title; // without its trailing blanks
    bool si = false;
    bool lrfd = false;
    bool uplift = false;
    // 1 the 1999 methods (O'Neill and Reese), 2 the 2018 rational methods for sand and clay
    int methodSet = 1;
    ComputationMode computationMode = ComputationMode::SpecifyLength;
    double designLoad = 0;     // P, tons or kN (mode 1)
    double proposedLength = 0; // ft or m (mode 2)

    std::vector<DiameterResult> diameters;
    std::optional<MostEfficientShaft> mostEfficient;
    std::vector<Message> messages;

    // The texts asked for, byte for byte what the files would hold (CR LF line ends).
    std::string report;
    std::string plotData;
    std::string runNotes;
    std::string loadTransfer;
    bool loadTransferWritten = false; // a load-settlement pass wrote the detail

    // The unit names of the problem: "ft" or "m", "tons" or "kN", and so on.
    const char* lengthUnit() const { return si ? "m" : "ft"; }
    const char* forceUnit() const { return si ? "kN" : "tons"; }
    const char* volumeUnit() const { return si ? "m3" : "cy"; }
    const char* movementUnit() const { return si ? "m" : "in"; }
};

// Analyses the input data text. Never throws for bad input: its code is then 5 with the
// error among the messages.
AnalysisResult analyse(std::string_view inputText, const AnalysisOptions& options = {});

// Analyses an input data file; a file that cannot be read gives code 5. When the options'
// input name is the default, the path is the name the report and the errors show.
AnalysisResult analyseFile(const std::filesystem::path& path, AnalysisOptions options = {});

} // namespace vorlan
