// The one exported entry of Vorlan2012_DLL, under the two names IVORLAN and _IVORLAN.
//
// The console copies of report lines (and the prompts for file names missing from
// names.dat) go nowhere unless the environment variable VORLAN_CONSOLE is 1; then they go
// to standard output and the answers come from standard input. A host without a console,
// such as the front-end, never waits on a prompt.
//
// On Windows the entry has the standard calling convention (the callee removes its
// argument; on x86-64 there is only one convention), and Vorlan2012_DLL.def gives it its two
// export names. Elsewhere the second name is an alias of the first.
#include "EngineEntry.h"
#include "NullStream.h"
#include "Portable.h"
#include "ReturnCodes.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>

namespace {

bool consoleWanted() {
    const char* value = std::getenv("VORLAN_CONSOLE");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

} // namespace

#ifdef _WIN32
#define VORLAN_EXPORT
#else
#define VORLAN_EXPORT __attribute__((visibility("default")))
#endif

extern "C" VORLAN_EXPORT int32_t VORLAN_STDCALL IVORLAN(int32_t argument) noexcept {
    using namespace vorlan::engine;
    if (argument != kRunArgument) return kWrongArgument;
    // Nothing may escape to the host or end its process.
    try {
        NullOutputStream noConsole;
        EmptyInputStream noAnswers;
        const bool console = consoleWanted();
        const EntryEnvironment environment{
            std::filesystem::current_path(),
            console ? static_cast<std::ostream&>(std::cout) : noConsole,
            console ? static_cast<std::istream&>(std::cin) : noAnswers, std::cerr, systemLocalTime};
        return runEngineEntry(argument, environment);
    } catch (const std::exception& e) {
        std::cerr << "Vorlan engine: the run failed unexpectedly: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "Vorlan engine: the run failed unexpectedly\n";
    }
    return kInternalError;
}

#ifndef _WIN32
// The second name of the same function; the front-end looks this one up.
extern "C" int32_t ivorlanUnderscored(int32_t argument) noexcept __asm__("_IVORLAN")
    __attribute__((alias("IVORLAN"), visibility("default")));
#endif
