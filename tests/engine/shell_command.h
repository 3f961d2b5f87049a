// Running a program of the build through the system's command interpreter, on Linux
// (/bin/sh) and on Windows (cmd.exe, also under Wine), for the tests of vorlan-run.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace vorlan::engine::testing {

// A program of the build folder by its name ("vorlan-run"), in the system's own form.
inline std::string buildProgram(const std::string& name) {
#ifdef _WIN32
    return std::filesystem::path(VORLAN_BIN_DIR "/" + name + ".exe").make_preferred().string();
#else
    return VORLAN_BIN_DIR "/" + name;
#endif
}

// One argument, quoted for the interpreter (names with blanks stay whole).
inline std::string quoted(const std::string& argument) {
#ifdef _WIN32
    return "\"" + argument + "\"";
#else
    std::string text = "'";
    for (char c : argument)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
#endif
}

// The command's output thrown away: " > /dev/null" or " > NUL".
inline std::string discard(const char* stream = ">") {
#ifdef _WIN32
    return std::string(" ") + stream + " NUL";
#else
    return std::string(" ") + stream + " /dev/null";
#endif
}

// "cd FOLDER && " for a command that must start in a folder.
inline std::string inFolder(const std::filesystem::path& folder) {
#ifdef _WIN32
    return "cd /d " + quoted(folder.string()) + " && ";
#else
    return "cd " + quoted(folder.string()) + " && ";
#endif
}

#ifdef _WIN32
// cmd.exe takes away the first and the last quote of a line that starts with one.
inline std::string forInterpreter(const std::string& command) {
    return "\"" + command + "\"";
}
#else
inline std::string forInterpreter(const std::string& command) {
    return command;
}
#endif

// The command's exit status, or -1 when it did not end normally.
inline int exitStatusOf(int status) {
#ifdef _WIN32
    return status;
#else
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

inline int runCommand(const std::string& command) {
    std::fflush(nullptr);
    return exitStatusOf(std::system(forInterpreter(command).c_str()));
}

struct CommandOutcome {
    int status = -1;
    std::string out;
};

// Runs the command and collects what it writes on standard output.
inline CommandOutcome runCapturing(const std::string& command) {
    CommandOutcome outcome;
    std::fflush(nullptr);
#ifdef _WIN32
    FILE* pipe = _popen(forInterpreter(command).c_str(), "rb");
#else
    FILE* pipe = popen(command.c_str(), "r");
#endif
    if (pipe == nullptr) return outcome;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        outcome.out.append(buffer, n);
#ifdef _WIN32
    outcome.status = exitStatusOf(_pclose(pipe));
#else
    outcome.status = exitStatusOf(pclose(pipe));
#endif
    return outcome;
}

} // namespace vorlan::engine::testing
