// The streams of one run. The entry opens them on files; tests hand in memory streams.
#pragma once

#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

namespace vorlan::engine {

struct LoadSettlementInput;

// TZDATA.DAT, the load-transfer detail: every load-settlement pass starts it afresh, so
// after a run it holds the last pass made.
class LoadTransferFile {
public:
    virtual ~LoadTransferFile() = default;
    virtual std::ostream& start() = 0; // opened for writing from its start
    virtual void close() = 0;
    // Starts the pass of this input. A file that keeps only the last pass may take the
    // input instead of the text and write that pass's text from it when asked.
    virtual std::ostream& startPass(const LoadSettlementInput&) { return start(); }
    // False when the text written after startPass is not kept (a pass made on another
    // thread then need not format it).
    virtual bool keepsPassText() const { return true; }
};

class DiskLoadTransferFile : public LoadTransferFile {
public:
    explicit DiskLoadTransferFile(std::filesystem::path path) : path_(std::move(path)) {}
    std::ostream& start() override {
        file_.close();
        file_.clear();
        file_.open(path_, std::ios::binary | std::ios::trunc);
        return file_;
    }
    void close() override { file_.close(); }

private:
    std::filesystem::path path_;
    std::ofstream file_;
};

class MemoryLoadTransferFile : public LoadTransferFile {
public:
    std::ostream& start() override {
        text_.str({});
        text_.clear();
        started_ = true;
        return text_;
    }
    void close() override {}
    bool started() const { return started_; }
    std::string text() const { return text_.str(); }

private:
    std::ostringstream text_;
    bool started_ = false;
};

struct RunStreams {
    std::istream* input;    // null when the input data file could not be opened
    std::string inputError; // why it could not be opened
    std::ostream& report;
    std::ostream& plot;
    std::ostream& notes;
    std::ostream& console; // copies of some report lines
    LoadTransferFile& loadTransfer;
};

} // namespace vorlan::engine
