// The one exported entry of Vorlan2012_DLL, under the two names IVORLAN and _IVORLAN.
//
// The console copies of report lines (and the prompts for file names missing from
// names.dat) go nowhere unless the environment variable VORLAN_CONSOLE is 1; then they go
// to standard output and the answers come from standard input. A host without a console,
// such as the front-end, never waits on a prompt.
#include "EngineEntry.h"
#include "NullStream.h"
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

extern "C" __attribute__((visibility("default"))) int32_t IVORLAN(int32_t argument) noexcept {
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

// The second name of the same function; the front-end looks this one up.
extern "C" int32_t ivorlanUnderscored(int32_t argument) noexcept __asm__("_IVORLAN")
    __attribute__((alias("IVORLAN"), visibility("default")));
