// Helpers shared by the engine tests: a run held entirely in memory, the entry's body run
// in-process on a folder, and file access.
#pragma once

#include "EngineEntry.h"
#include "FileText.h"
#include "LocalTime.h"
#include "Run.h"
#include "RunFiles.h"
#include "RunStreams.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace vorlan::engine::testing {

// 7 March 2012, 9:05:31
inline LocalTime fixedStart() {
    return {2012, 3, 7, 9, 5, 31};
}

using test_support::fileText;

// One run over an input text, with every output captured.
struct MemoryRun {
    explicit MemoryRun(const std::string& inputText, bool inputOpens = true)
        : input(inputText), streams{inputOpens ? &input : nullptr,
                                    inputOpens ? "" : "No such file or directory",
                                    report,
                                    plot,
                                    notes,
                                    console,
                                    loadTransfer} {
        names.version = "2012.7.7";
        names.input = "/home/e/jobs/job.vrd";
        names.report = "/home/e/jobs/job.vro";
        names.plot = "/home/e/jobs/job.vrp";
        names.notes = "/home/e/jobs/job.vrr";
        run = std::make_unique<Run>(streams, names, fixedStart);
    }

    int execute() { return code = run->execute(); }

    // The report after the heading and the date block.
    std::string reportAfterDate() const {
        const std::string text = report.str();
        const size_t at = text.find("Time:  09:05:31\r\n");
        return at == std::string::npos ? text : text.substr(at + 17);
    }

    std::istringstream input;
    std::ostringstream report, plot, notes, console;
    MemoryLoadTransferFile loadTransfer;
    RunStreams streams;
    RunFileNames names;
    std::unique_ptr<Run> run;
    int code = -1;
};

// The entry's body in-process, with the folder given rather than changed to.
struct InProcessEntry {
    explicit InProcessEntry(const std::filesystem::path& folder)
        : environment{folder, console, answers, errors, fixedStart} {}
    std::ostringstream console, errors;
    std::istringstream answers;
    EntryEnvironment environment;
};

} // namespace vorlan::engine::testing
