/*
 * Runs the engine on one input with every output held in memory, then turns what the run left into
 * an AnalysisResult. analyseStream builds the text streams and a LastPassLoadTransfer, hands them
 * to a Run, and when details are asked for attaches a DetailCollector as the run's observer. After
 * execute, gatherResults converts each PassSummary to display units, and messagesOf splits the run
 * notes into warnings and errors. The load-settlement text is made only at the end, by running the
 * last pass's kept input again. analyse and analyseFile are thin entries that supply the input
 * stream.
 */
#include "EngineApi.h"

#include "FixedWriter.h"
#include "LoadSettlement.h"
#include "Portable.h"
#include "ProfilePreparation.h"
#include "ReturnCodes.h"
#include "Run.h"
#include "RunStreams.h"
#include "SoilClasses.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace vorlan {

namespace engine {

namespace {

using Mode = TextBuffer::Mode;

// An output that is not asked for is discarded as it is written, so no text is held for it.
Mode modeFor(bool wanted) {
    return wanted ? Mode::Keep : Mode::Discard;
}

// TZDATA.DAT in memory. Every load-settlement pass starts it afresh, so only the last
// pass's text is kept: the passes write to nothing and the last one's input is kept, to
// write its text again, byte for byte, when the run is over (one pass more instead of
// the text of every pass).
// The room reserved for a long output text (TextBuffer::reserve): the report and the plot
// data of a run of many diameters with load-settlement curves are a few hundred kilobytes.
constexpr std::size_t kRoomForLongText = std::size_t{1} << 20;

class LastPassLoadTransfer : public LoadTransferFile {
public:
    explicit LastPassLoadTransfer(bool wanted) : wanted_(wanted) {}
    // The engine starts every pass through startPass; a pass started without its input
    // leaves no text to write again.
    std::ostream& start() override {
        started_ = true;
        last_.reset();
        return nowhere_;
    }
    // started_ is set even when the input is not kept, so started() reports that TZDATA.DAT would
    // have been written whatever the options ask.
    std::ostream& startPass(const LoadSettlementInput& input) override {
        start();
        if (wanted_) last_ = input;
        return nowhere_;
    }
    void close() override {}
    // False, so the driver's per-pass recordings also discard their load-transfer text: this class
    // keeps inputs, not text.
    bool keepsPassText() const override { return false; }
    bool started() const { return started_; }
    // Empty when no pass started or no input was kept (the text was not wanted). Otherwise the
    // last input is run again with its report and notes discarded, and only its TZDATA.DAT text is
    // returned.
    std::string text() const {
        if (!started_ || !last_) return {};
        TextStream tz;
        tz.buffer().reserve(kRoomForLongText);
        TextStream report(Mode::Discard), notes(Mode::Discard);
        runLoadSettlementPass(*last_, {report, notes, tz});
        return tz.takeText();
    }

private:
    bool wanted_;
    bool started_ = false;
    std::optional<LoadSettlementInput> last_;
    TextStream nowhere_{Mode::Discard};
};

// How a step's side resistance was found, in the words of the methods.
std::string methodOf(const StepObservation& s) {
    // soilType arrives as a plain number, and a value outside the listed types falls through to
    // "none". Sand picks the rational method first, then coefficientOption: option 2 gives "sand,
    // beta" and option 1 gives "sand, K".
    switch (static_cast<SoilType>(s.soilType)) {
    case SoilType::Sand:
        if (s.rationalSand) return "sand, rational beta (2018)";
        return s.coefficientOption > 1 ? "sand, beta" : "sand, K";
    case SoilType::Clay:
        return s.rationalClay ? "clay, alpha (2018)" : "clay, alpha";
    case SoilType::Shale:
        return "shale, alpha";
    case SoilType::StrongRockSideOrBase:
    case SoilType::StrongRock:
        return "strong rock";
    case SoilType::IntermediateGeomaterial:
        return "intermediate geomaterial";
    case SoilType::WeakRock:
        return "weak rock";
    case SoilType::GravellySand:
        return "gravelly sand, beta";
    case SoilType::Gravel:
        return "gravel, beta";
    }
    return "none";
}

const char* ruleOf(BaseZone::Rule rule) {
    // ShaftWeight shares the final return with any value the switch does not list.
    switch (rule) {
    case BaseZone::Rule::WeightedMean:
        return "weighted mean over two base diameters";
    case BaseZone::Rule::ValueBelowTip:
        return "value below the tip";
    case BaseZone::Rule::ShaftWeight:
        break;
    }
    return "uplift: the shaft's weight";
}

// The calculation of every pass, as the driver reports it.
class DetailCollector : public CalculationObserver {
public:
    // Each pass opens a new entry; step and base append to the newest one, so they rely on
    // passStarted having come first.
    void passStarted(float) override { passes.emplace_back(); }
    void step(const StepObservation& s) override {
        // layer - 1 numbers the layers from the first soil layer, since position 1 is the ground
        // surface: the driver's layer 2 is reported as 1.
        StepDetail detail{s.depth,          s.layer - 1,   s.soilType,
                          methodOf(s),      s.verticalStress, s.midStepStress,
                          s.coefficient,    s.unitSide,    s.sideResistance,
                          s.runningSide,    s.baseResistance, s.tipIndex};
        // The sand quantities exist only for the rational sand method; for the other steps the
        // StepDetail defaults stay.
        if (s.rationalSand) {
            detail.preconsolidation = s.sand.preconsolidation;
            detail.ocr = s.sand.ocr;
            detail.frictionAngle = s.sand.phi;
            detail.k0 = s.sand.k0;
            detail.passiveLimited = s.sand.passiveLimited;
        }
        passes.back().steps.push_back(std::move(detail));
    }
    void base(const BaseObservation& b) override {
        BaseDetail detail;
        detail.length = b.length;
        detail.tipIndex = b.tipIndex;
        detail.QB = b.QB;
        detail.rule = ruleOf(b.zone.rule);
        detail.firstIndex = b.zone.firstIndex;
        detail.lastIndex = b.zone.lastIndex;
        detail.tipValue = b.zone.valueBelowTip;
        detail.weights.assign(b.zone.weights.begin(), b.zone.weights.end());
        detail.values.assign(b.zone.values.begin(), b.zone.values.end());
        detail.indices = b.zone.indices;
        passes.back().bases.push_back(std::move(detail));
    }

    struct Pass {
        std::vector<StepDetail> steps;
        std::vector<BaseDetail> bases;
    };
    std::vector<Pass> passes;
};

double display(float feet, bool si) {
    return si ? feet / kFeetPerMetre : feet;
}

// A ReportRow's last three columns serve either ASD or LRFD, so the row is converted twice. From
// the allowable form they give QBD, QDN and QU per volume; from the factored form, the factored
// side, base and total.
CapacityRow capacityRow(const ResultRow& row, bool si) {
    const ReportRow allowable = displayRow(row, si, false);
    const ReportRow factored = displayRow(row, si, true);
    CapacityRow out;
    out.length = allowable.length;
    out.volume = allowable.volume;
    out.QS = allowable.QS;
    out.QB = allowable.QB;
    out.QU = allowable.QU;
    out.QBD = allowable.QBDorFactoredQS;
    out.QDN = allowable.QDNorFactoredQB;
    out.QUperVolume = allowable.QUperVolumeOrFactoredQU;
    out.factoredSide = factored.QBDorFactoredQS;
    out.factoredBase = factored.QDNorFactoredQB;
    out.factoredTotal = factored.QUperVolumeOrFactoredQU;
    out.tipLayer = row.tipLayer - 1; // position 1 is the ground surface
    return out;
}

vorlan::SettlementCurve settlementCurve(const SettlementCurve& curve, CurveKind kind) {
    vorlan::SettlementCurve out;
    out.kind = kind;
    for (const SettlementPoint& p : curve)
        out.points.push_back({p.topLoad, p.topMovement, p.tipLoad, p.tipMovement});
    return out;
}

// designRow is set only when the pass had rows (-1 otherwise). Three curves mean a soil tip and
// are labelled averaged, upper and lower bound in that order, matching PassSummary. Any other
// count is labelled rock or geomaterial.
DiameterResult diameterResult(const PassSummary& pass, bool si) {
    DiameterResult out;
    out.stemDiameter = display(pass.geometry.D, si);
    out.baseDiameter = display(pass.geometry.B, si);
    for (const ResultRow& row : pass.rows)
        out.rows.push_back(capacityRow(row, si));
    if (pass.designRow >= 0) out.designRow = static_cast<std::size_t>(pass.designRow);
    out.designFound = pass.designFound;
    static constexpr CurveKind kBounds[] = {CurveKind::Averaged, CurveKind::UpperBound,
                                            CurveKind::LowerBound};
    const bool soil = pass.settlementCurves.size() == 3;
    for (std::size_t i = 0; i < pass.settlementCurves.size(); ++i)
        out.curves.push_back(settlementCurve(pass.settlementCurves[i],
                                             soil ? kBounds[i] : CurveKind::RockOrGeomaterial));
    return out;
}

// Only spaces and tabs are stripped: "  A B \t" gives "A B", and a blank line gives an empty
// string.
std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// The words of a banner such as "*** NEED ANOTHER SOIL LAYER ***"; a banner that only
// says WARNING or ERROR, or a rule of asterisks, has none.
std::string bannerWords(const std::string& line) {
    // Strips the asterisks at both ends, then the blanks: "*** NEED ANOTHER SOIL LAYER ***" gives
    // "NEED ANOTHER SOIL LAYER", and "*****" gives nothing.
    const std::size_t first = line.find_first_not_of('*');
    if (first == std::string::npos) return {};
    const std::string words = trimmed(line.substr(first, line.find_last_not_of('*') + 1 - first));
    return words == "WARNING" || words == "ERROR" ? "" : words;
}

// At least two characters, starting and ending with an asterisk; a lone "*" is kept as text.
bool isBanner(const std::string& line) {
    return line.size() > 1 && line.front() == '*' && line.back() == '*';
}

// The free-format integer lines the load-settlement stage writes for its own records.
bool isNumbersOnly(const std::string& line) {
    return line.find_first_not_of("0123456789 -") == std::string::npos;
}

// The messages of the run notes: each block between empty lines is one message, an error
// when it says so or stops the analysis.
std::vector<Message> messagesOf(const std::string& notes) {
    // The kind of the current block is decided only when finish runs, on an empty line or at the
    // end, so one ERROR line anywhere in a block makes the whole block an error.
    std::vector<Message> messages;
    Message current;
    bool error = false;
    const auto finish = [&] {
        if (!current.text.empty()) {
            current.kind = error ? MessageKind::Error : MessageKind::Warning;
            messages.push_back(std::move(current));
        }
        current = {};
        error = false;
    };
    std::istringstream lines(notes);
    std::string raw;
    while (std::getline(lines, raw)) {
        // Everything from a carriage return on is cut, so notes with CRLF line ends split the same
        // as LF ones.
        const std::string line = trimmed(raw.substr(0, raw.find('\r')));
        if (line.empty()) {
            finish();
            continue;
        }
        // Tested on the full line before banners are reduced, so a "*** ERROR ***" banner whose
        // words are dropped still marks its block.
        if (line.find("ERROR") != std::string::npos ||
            line.find("NEED ANOTHER SOIL LAYER") != std::string::npos)
            error = true;
        if (isNumbersOnly(line)) continue;
        const std::string words = isBanner(line) ? bannerWords(line) : line;
        if (words.empty()) continue;
        if (!current.text.empty()) current.text += '\n';
        current.text += words;
    }
    // Closes a last block that has no empty line after it.
    finish();
    return messages;
}

// Values are stored internally in feet and tons; lengths are divided by kFeetPerMetre and the
// design load by kTonsPerKilonewton when the run is in SI. A best shaft is reported only when some
// pass had a design row (D above 0), as in the driver.
void gatherResults(Run& run, AnalysisResult& result) {
    const ProblemValues& problem = run.problem();
    const bool si = problem.si;
    result.title = trimmed(problem.title);
    result.si = si;
    result.lrfd = problem.lrfd();
    result.uplift = problem.uplift();
    result.methodSet = problem.methodSet;
    result.computationMode = problem.computationMode;
    result.designLoad = si ? problem.P / kTonsPerKilonewton : problem.P;
    result.proposedLength = display(problem.proposedDepth, si);
    for (const PassSummary& pass : run.passes())
        result.diameters.push_back(diameterResult(pass, si));
    const MostEfficientShaft& best = run.mostEfficient();
    if (best.D > 0.0f)
        result.mostEfficient = vorlan::MostEfficientShaft{best.D,      best.B,  best.length,
                                                          best.volume, best.QU, best.QUperVolume};
}

} // namespace

std::string describeErrno(int error) {
    return portable::errorText(error);
}

// An empty path or a folder is refused before opening, with a reason of its own. is_directory's
// error is ignored, so a path it cannot examine is tried as a file. errno is cleared first, so the
// reason describes this open.
bool openInputFile(const std::filesystem::path& path, std::ifstream& file, std::string& reason) {
    std::error_code ignored;
    if (path.empty()) {
        reason = "no file name was given";
        return false;
    }
    if (std::filesystem::is_directory(path, ignored)) {
        reason = "it is a folder";
        return false;
    }
    errno = 0;
    file.open(path, std::ios::binary);
    if (!file) reason = describeErrno(errno);
    return file.is_open();
}

AnalysisResult analyseStream(std::istream* input, const std::string& inputError,
                             const AnalysisOptions& options, std::ostream* console) {
    AnalysisResult result;
    TextStream report(modeFor(options.report));
    TextStream plot(modeFor(options.plotData));
    // Always kept, even when the run notes are not asked for, because the messages are read from
    // it.
    TextStream notes(Mode::Keep); // its messages are always wanted
    TextStream noConsole(Mode::Discard);
    report.buffer().reserve(kRoomForLongText);
    plot.buffer().reserve(kRoomForLongText);
    LastPassLoadTransfer loadTransfer(options.loadTransfer);
    RunStreams streams{input,       inputError, report,
                       plot,        notes,      console != nullptr ? *console : noConsole,
                       loadTransfer};
    // The version text is cut to kVersionTextLength characters.
    RunFileNames names{options.version.substr(0, kVersionTextLength), options.inputName,
                       options.reportName, options.plotName, options.notesName};
    Clock clock = systemLocalTime;
    if (options.clock) {
        // The caller's clock is captured by reference; options outlives run, which is local to
        // this function.
        clock = [&options] {
            const RunTime t = options.clock();
            return LocalTime{t.year, t.month, t.day, t.hour, t.minute, t.second};
        };
    }
    Run run(streams, names, clock);
    DetailCollector details;
    if (options.details) run.observe(&details);
    try {
        result.code = run.execute();
        gatherResults(run, result);
        // Details go to diameters by index. If the two counts differ, only the shorter run of
        // passes receives them.
        for (std::size_t d = 0; d < result.diameters.size() && d < details.passes.size(); ++d) {
            result.diameters[d].steps = std::move(details.passes[d].steps);
            result.diameters[d].bases = std::move(details.passes[d].bases);
        }
    } catch (const std::exception& e) {
        // Only std::exception is caught here. The failure message ends up after the notes'
        // messages, because those are inserted at the front below.
        result.code = kInternalError;
        result.messages.push_back(
            {MessageKind::Error, std::string("the run failed unexpectedly: ") + e.what()});
    }
    result.codeText = std::string(describeReturnCode(result.code));
    std::vector<Message> noted = messagesOf(notes.text());
    result.messages.insert(result.messages.begin(), noted.begin(), noted.end());
    const bool errorGiven =
        std::any_of(result.messages.begin(), result.messages.end(),
                    [](const Message& m) { return m.kind == MessageKind::Error; });
    // A failing code that no note marked as an error still yields one error, worded as the code's
    // text.
    if (result.code != kClean && !errorGiven)
        result.messages.push_back({MessageKind::Error, result.codeText});

    if (options.report) result.report = report.takeText();
    if (options.plotData) result.plotData = plot.takeText();
    if (options.runNotes) result.runNotes = notes.takeText();
    result.loadTransferWritten = loadTransfer.started();
    if (options.loadTransfer) result.loadTransfer = loadTransfer.text();
    return result;
}

} // namespace engine

// The text is copied into a stream of its own, and no input error is passed on.
AnalysisResult analyse(std::string_view inputText, const AnalysisOptions& options) {
    std::istringstream input{std::string(inputText)};
    return engine::analyseStream(&input, {}, options);
}

AnalysisResult analyseFile(const std::filesystem::path& path, AnalysisOptions options) {
    // The path is used as the input name only when the caller left the default name.
    if (options.inputName == AnalysisOptions{}.inputName) options.inputName = path.string();
    std::ifstream file;
    std::string reason;
    const bool opened = engine::openInputFile(path, file, reason);
    // When the file cannot be opened the stream is null, and the reason goes on as the input
    // error.
    return engine::analyseStream(opened ? &file : nullptr, reason, options);
}

} // namespace vorlan
