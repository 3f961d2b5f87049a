#include "Driver.h"

#include "BaseResistance.h"
#include "LayerStepping.h"
#include "MethodMessages.h"
#include "ProfilePreparation.h"
#include "ReturnCodes.h"
#include "RockCurves.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace vorlan::engine {

// Feet stepped in all passes (diameters times the depth of the profile) from which the
// curves are made on a second thread.
constexpr float kStepsWorthAThread = 500.0f;

// What one pass makes and hands from its capacity stages to its curves and its end.
struct CapacityDriver::PassWork {
    PassGeometry g;
    SteppedPass stepped;
    PassRows rows;
    PassSummary summary;
    bool curvesWanted = false; // rows were made and the run asks for curves
};

namespace {

// TZDATA.DAT of the passes made on another thread: every pass started, with its input and
// its text, to be started again in the same order on the run's own file.
class RecordedLoadTransfer : public LoadTransferFile {
public:
    explicit RecordedLoadTransfer(bool keepText)
        : mode_(keepText ? TextBuffer::Mode::Keep : TextBuffer::Mode::Discard) {}
    std::ostream& start() override { return passes_.emplace_back(mode_).text; }
    std::ostream& startPass(const LoadSettlementInput& input) override {
        Pass& pass = passes_.emplace_back(mode_);
        pass.input = input;
        return pass.text;
    }
    void close() override {}
    bool keepsPassText() const override { return mode_ == TextBuffer::Mode::Keep; }

    void replayOn(LoadTransferFile& file) const {
        for (const Pass& pass : passes_) {
            std::ostream& out = pass.input ? file.startPass(*pass.input) : file.start();
            const std::string& text = pass.text.text();
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            file.close();
        }
    }

private:
    struct Pass {
        explicit Pass(TextBuffer::Mode mode) : text(mode) {}
        std::optional<LoadSettlementInput> input;
        TextStream text;
    };
    TextBuffer::Mode mode_;
    std::deque<Pass> passes_; // a deque: a started pass's stream stays where it is
};

// A stream that keeps what the run's stream behind `writer` keeps: nothing when that one
// discards its text.
TextBuffer::Mode modeOf(FixedWriter& writer) {
    const auto* buffer = dynamic_cast<const TextBuffer*>(writer.stream().rdbuf());
    return buffer != nullptr ? buffer->mode() : TextBuffer::Mode::Keep;
}

// The text of one pass, written while earlier passes may still be making their curves.
struct PassText {
    PassText(const DriverStreams& run)
        : report(modeOf(run.report)), console(modeOf(run.console)), notes(modeOf(run.notes)),
          loadTransfer(run.loadTransfer.keepsPassText()) {}
    TextStream report, console, notes;
    RecordedLoadTransfer loadTransfer;

    // Written, the text is let go, so that the memory serves the passes still to come.
    void writeTo(const DriverStreams& run) {
        run.report.text(report.takeText());
        run.console.text(console.takeText());
        run.notes.text(notes.takeText());
        loadTransfer.replayOn(run.loadTransfer);
    }
};

// Jobs run in the order they were added by a second thread and by the thread that waits for
// one: a waiting thread takes the next job not yet started rather than sit idle. Without a
// second thread (none could be started) every job runs in the waiting thread.
class JobQueue {
public:
    JobQueue() {
        try {
            worker_ = std::thread([this] { work(); });
        } catch (const std::system_error&) {
        }
    }
    ~JobQueue() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (worker_.joinable()) worker_.join();
    }
    JobQueue(const JobQueue&) = delete;
    JobQueue& operator=(const JobQueue&) = delete;

    std::size_t add(std::function<void()> job) {
        std::size_t number = 0;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            number = jobs_.size();
            jobs_.push_back({std::move(job), false, nullptr});
        }
        changed_.notify_all();
        return number;
    }
    bool done(std::size_t number) {
        const std::lock_guard<std::mutex> lock(mutex_);
        return jobs_[number].done;
    }
    // Returns when job `number` has run; what it threw is thrown again here.
    void finish(std::size_t number) {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!jobs_[number].done) {
            if (next_ < jobs_.size()) {
                runNext(lock);
            } else {
                changed_.wait(lock);
            }
        }
        if (jobs_[number].error) std::rethrow_exception(jobs_[number].error);
    }

private:
    struct Job {
        std::function<void()> run;
        bool done;
        std::exception_ptr error;
    };
    void runNext(std::unique_lock<std::mutex>& lock) {
        const std::size_t number = next_++;
        const std::function<void()> run = std::move(jobs_[number].run);
        lock.unlock();
        std::exception_ptr error;
        try {
            run();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        jobs_[number].done = true;
        jobs_[number].error = error;
        changed_.notify_all();
    }
    void work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || next_ < jobs_.size(); });
            if (stopping_) return;
            runNext(lock);
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::size_t next_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace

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

    std::vector<float> diameters;
    for (int k = 0;; ++k) {
        const float D = problem_.DSTART + 0.5f * static_cast<float>(k);
        if (!(D < problem_.DIALIM + 0.02f) || k >= 1000) {
            break;
        }
        diameters.push_back(D);
    }
    // An observer is told of the steps in the order they are made, on the caller's thread.
    bool together = threads_ != PassThreads::One && diameters.size() > 1 && settlementCurves_ &&
                    out_.observer == nullptr;
    if (together && threads_ == PassThreads::Automatic) {
        // The work grows with the diameters and the depth stepped; below about 500 ft of
        // stepping in all (a few diameters in a shallow profile) a run takes little more
        // than starting and ending a thread costs.
        float deepest = 0.0f;
        for (int layer = 2; layer <= std::min(profile_.NLAY, kTablePositions); ++layer) {
            deepest = std::max(deepest, profile_.DEPTH[layer]);
        }
        together = static_cast<float>(diameters.size()) * deepest >= kStepsWorthAThread &&
                   std::thread::hardware_concurrency() > 1;
    }
    if (const int32_t code = together ? runPassesTogether(diameters) : runPassesInTurn(diameters);
        code != 0) {
        return code;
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

int32_t CapacityDriver::runPassesInTurn(const std::vector<float>& diameters) {
    for (const float D : diameters) {
        if (const int32_t code = runPass(D); code != 0) {
            return code;
        }
    }
    return 0;
}

// The capacity stages of every pass in turn on this thread, each into text of its own; the
// curves of each pass as a job that the second thread (or this one, when it waits) runs; the
// text of each pass and its end written in the order of the passes.
int32_t CapacityDriver::runPassesTogether(const std::vector<float>& diameters) {
    struct Pass {
        explicit Pass(const DriverStreams& run) : text(run) {}
        PassWork work;
        PassText text;
        int32_t stop = 0;
        RunDepthTables tables; // as the pass left them, for its curves
        std::size_t job = 0;
        SettlementOutcome outcome;
    };
    std::deque<std::unique_ptr<Pass>> passes; // made and not yet written, in order
    JobQueue jobs; // after the passes: stopped and joined before they go
    // Writes the first pass held and lets it go; `code` is what ends the run, if anything.
    const auto writeFirst = [&](int32_t& code) {
        Pass& pass = *passes.front();
        const bool curves = pass.stop == 0 && pass.work.curvesWanted;
        if (curves) {
            jobs.finish(pass.job);
        }
        pass.text.writeTo(out_);
        if (pass.stop != 0) {
            passes_.push_back(std::move(pass.work.summary));
            code = pass.stop;
        } else if (curves && pass.outcome.error > 0) {
            code = pass.outcome.error;
        } else {
            finishPass(pass.work, curves ? &pass.outcome : nullptr);
        }
        passes.pop_front();
    };
    int32_t code = 0;
    for (const float D : diameters) {
        Pass& pass = *passes.emplace_back(std::make_unique<Pass>(out_));
        FixedWriter report(pass.text.report), console(pass.text.console), notes(pass.text.notes);
        pass.stop = capacityStages(pass.work, D, PassWriters{report, console, notes});
        if (pass.stop != 0) {
            break;
        }
        if (pass.work.curvesWanted) {
            pass.tables = runTables_;
            pass.job = jobs.add([this, &pass] {
                FixedWriter report(pass.text.report), notes(pass.text.notes);
                pass.outcome = settlementCurves(
                    problem_, profile_, pass.work.g, pass.work.stepped, pass.work.rows,
                    pass.tables, SettlementStreams{report, notes, pass.text.loadTransfer});
            });
        }
        // The passes whose curves are made already are written as soon as they can be, so
        // that few are held at once.
        while (code == 0 && passes.size() > 1 &&
               (!passes.front()->work.curvesWanted || jobs.done(passes.front()->job))) {
            writeFirst(code);
        }
        if (code != 0) {
            return code;
        }
    }
    while (code == 0 && !passes.empty()) {
        writeFirst(code);
    }
    return code;
}

// The shaft block (BS as entered), the legend and the column headings.
void CapacityDriver::writePassHeadings(const PassGeometry& g, const PassWriters& to) {
    const ShaftBlockValues shaft{
        g.D,         g.B,         g.bellHeight,       problem_.BELANGL, problem_.topLengthEntered,
        problem_.BS, g.steelArea, problem_.EcEntered, g.bellVolume};
    for (FixedWriter* w : {&to.console, &to.report}) {
        writeShaftBlock(*w, shaft, problem_.si);
        writeLegend(*w, problem_.lrfd());
        writeColumnHeadings(*w, problem_.si, problem_.lrfd(), problem_.uplift());
    }
}

// Every row to the console; in the specify-load mode to the report as well.
void CapacityDriver::writeRows(const PassRows& rows, const PassWriters& to) {
    for (const ResultRow& row : rows.rows) {
        const ReportRow shown = displayRow(row, problem_.si, problem_.lrfd());
        writeTableRow(to.console, shown, problem_.si);
        if (problem_.specifyLoad()) {
            writeTableRow(to.report, shown, problem_.si);
        }
    }
    // The user of the desktop program sees the run notes, not the console: a table that
    // stops short of the proposed length is told in both.
    if (problem_.specifyLength() && !rows.reachedProposed) {
        writeProposedLengthBelowProfile(to.console);
        writeProposedLengthBelowProfile(to.notes);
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
    PassWork pass;
    if (const int32_t stop = capacityStages(pass, D, {out_.report, out_.console, out_.notes});
        stop != 0) {
        passes_.push_back(std::move(pass.summary));
        return stop;
    }
    if (!pass.curvesWanted) {
        finishPass(pass, nullptr);
        return 0;
    }
    const SettlementOutcome outcome =
        settlementCurves(problem_, profile_, pass.g, pass.stepped, pass.rows, runTables_,
                         SettlementStreams{out_.report, out_.notes, out_.loadTransfer});
    if (outcome.error > 0) {
        return outcome.error;
    }
    finishPass(pass, &outcome);
    return 0;
}

int32_t CapacityDriver::capacityStages(PassWork& pass, float D, const PassWriters& to) {
    pass.g = passGeometry(problem_, D);
    const PassGeometry& g = pass.g;
    Messages messages{to.notes, to.report};
    writePassHeadings(g, to);
    if (out_.observer != nullptr) out_.observer->passStarted(D);

    pass.stepped = stepLayers(problem_, profile_, g, messages, out_.observer);
    const SteppedPass& stepped = pass.stepped;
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
        writeProfileTooShortForBase(to.notes);
    }

    pass.rows = buildRows(problem_, profile_, g, stepped, runTables_.length);
    const PassRows& rows = pass.rows;
    if (out_.observer != nullptr) observeBases(g, stepped, rows);
    writeRows(rows, to);
    PassSummary& summary = pass.summary;
    summary.geometry = g;
    summary.rows = rows.rows;
    summary.designFound = rows.designFound;
    summary.designRow = static_cast<int>(rows.rows.size()) - 1;
    designFoundInRun_ = designFoundInRun_ || rows.designFound;
    if (problem_.specifyLength() || !rows.designFound) {
        summary.incrementRows = incrementTable(problem_, g, rows.rows);
        for (const ReportRow& row : summary.incrementRows) {
            writeTableRow(to.report, row, problem_.si);
        }
    }

    if (problem_.specifyLoad() && !designFoundInRun_) {
        for (FixedWriter* w : {&to.console, &to.notes, &to.report}) {
            writeNeedAnotherSoilLayer(*w);
        }
        return kNeedAnotherSoilLayer;
    }
    pass.curvesWanted = !rows.rows.empty() && settlementCurves_;
    return 0;
}

void CapacityDriver::finishPass(PassWork& pass, const SettlementOutcome* outcome) {
    PassSummary& summary = pass.summary;
    if (outcome != nullptr) {
        if (outcome->soilTip) {
            curves_.soilTip(outcome->curves[0], outcome->curves[1], outcome->curves[2]);
            summary.settlementCurves.assign(outcome->curves.begin(),
                                            outcome->curves.begin() + 3);
        } else {
            curves_.rockTip(outcome->curves[0]);
            summary.settlementCurves = {outcome->curves[0]};
        }
    }
    if (!pass.rows.rows.empty()) {
        keepMostEfficient(pass.g, pass.rows.rows.back());
    }

    PlotBlock block;
    block.diameterCount = plotDiameterCount(problem_.DSTART, problem_.DIALIM);
    block.rows = plotCapacityRows(problem_, pass.rows.rows);
    writePlotBlock(out_.plot, block, curves_, problem_.si, nullptr);
    passes_.push_back(std::move(summary));
}

} // namespace vorlan::engine
