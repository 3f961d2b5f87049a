/*
 * Draws a run's graphs through the separate vorlan-plots program. The Windows build only reports
 * that drawing is not part of it and returns false. Elsewhere the program is started with
 * posix_spawn, with its standard output fed into a pipe. Each line it prints is echoed as a Graph:
 * line on `out`, then the program is waited for. Success needs exit status 0.
 */
#include "RunPictures.h"

#ifdef _WIN32

namespace vorlan::runner {

// The pictures are drawn by vorlan-plots, which needs the desktop program's libraries; the
// Windows build has the engine and the runner only.
bool drawRunPictures(const std::filesystem::path&, const std::filesystem::path&,
                     const std::filesystem::path&, const std::filesystem::path&, std::ostream&,
                     std::ostream& err) {
    err << "vorlan-run: no pictures: drawing the graphs is not part of the Windows build\n";
    return false;
}

} // namespace vorlan::runner

#else

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace vorlan::runner {
namespace {

// Closes a descriptor once, whichever way the function is left.
struct Descriptor {
    // close() resets fd to -1, so an early close, as done for the write end, leaves the destructor
    // nothing to close again.
    int fd = -1;
    ~Descriptor() { close(); }
    void close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

} // namespace

bool drawRunPictures(const std::filesystem::path& programFolder,
                     const std::filesystem::path& document, const std::filesystem::path& plotFile,
                     const std::filesystem::path& folder, std::ostream& out, std::ostream& err) {
    const std::filesystem::path program = programFolder / "vorlan-plots";
    if (access(program.c_str(), X_OK) != 0) {
        err << "vorlan-run: no pictures: " << program.string() << " is missing\n";
        return false;
    }
    int ends[2];
    if (pipe(ends) != 0) {
        err << "vorlan-run: no pictures: " << std::strerror(errno) << "\n";
        return false;
    }
    Descriptor readEnd{ends[0]};
    Descriptor writeEnd{ends[1]};

    // These run in the child before the program starts: drop the read end, make the write end
    // standard output, then close its original number.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, readEnd.fd);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.fd, STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, writeEnd.fd);

    std::vector<std::string> arguments = {program.string(), "--", document.string(),
                                          plotFile.string(), folder.string()};
    // posix_spawn wants non-const char pointers, so argv points into the strings of `arguments`,
    // which stay alive until the spawn is done.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    // posix_spawn returns the error number itself instead of setting errno, hence
    // strerror(spawnError) below.
    const int spawnError =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading; otherwise read never sees end of file
    // when the child exits and the loop below blocks.
    writeEnd.close();
    if (spawnError != 0) {
        err << "vorlan-run: no pictures: cannot start " << program.string() << ": "
            << std::strerror(spawnError) << "\n";
        return false;
    }

    // One picture path per line.
    std::string pending;
    char buffer[4096];
    // Reads cut short by a signal are retried. A line split across reads waits in `pending`:
    // "a.png\nb.p" then "ng\n" lists a.png, then b.png.
    for (;;) {
        const ssize_t count = read(readEnd.fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(count));
        std::size_t lineEnd;
        while ((lineEnd = pending.find('\n')) != std::string::npos) {
            out << "Graph:          " << pending.substr(0, lineEnd) << "\n";
            pending.erase(0, lineEnd + 1);
        }
    }
    if (!pending.empty()) out << "Graph:          " << pending << "\n";

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            err << "vorlan-run: lost track of " << program.string() << "\n";
            return false;
        }
    }
    // A child killed by a signal is not WIFEXITED and fails like a nonzero exit.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    err << "vorlan-run: the pictures were not all drawn ("
        << (WIFEXITED(status) ? "vorlan-plots returned " + std::to_string(WEXITSTATUS(status))
                              : std::string("vorlan-plots stopped abnormally"))
        << ")\n";
    return false;
}

} // namespace vorlan::runner

#endif
