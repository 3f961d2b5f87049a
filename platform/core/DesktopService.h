#pragma once
// Starting other programs: a program with its arguments (the user's text editor), a file
// with the program the desktop associates with it (manuals, text files when no editor is
// set), and a web or mail address in the user's browser or mail program.
#include <string>
#include <vector>

namespace vorlan::platform {

class DesktopService {
public:
    virtual ~DesktopService() = default;
    // Starts the program without waiting for it; each argument reaches it unchanged (no
    // command line is put together, so blanks and quotes in names are harmless). False when
    // it could not be started.
    virtual bool StartProgram(const std::string& program,
                              const std::vector<std::string>& arguments) = 0;
    // Opens a local file with the desktop's program for it. False when that failed.
    virtual bool OpenFile(const std::string& path) = 0;
    // Opens a web page or a "mailto:" address. False when that failed.
    virtual bool OpenUrl(const std::string& url) = 0;
};

// Records what would have been started, for tests; every request succeeds unless told.
class ScriptedDesktopService : public DesktopService {
public:
    struct Started {
        enum class Kind { Program, File, Url };
        Kind kind = Kind::Program;
        std::string target;
        std::vector<std::string> arguments;
    };

    bool StartProgram(const std::string& program,
                      const std::vector<std::string>& arguments) override {
        started_.push_back({Started::Kind::Program, program, arguments});
        return succeed_;
    }
    bool OpenFile(const std::string& path) override {
        started_.push_back({Started::Kind::File, path, {}});
        return succeed_;
    }
    bool OpenUrl(const std::string& url) override {
        started_.push_back({Started::Kind::Url, url, {}});
        return succeed_;
    }

    void SetSucceeds(bool succeed) { succeed_ = succeed; }
    const std::vector<Started>& StartedList() const { return started_; }

private:
    std::vector<Started> started_;
    bool succeed_ = true;
};

} // namespace vorlan::platform
