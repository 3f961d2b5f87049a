/*
 * Checks the entry argument, reads the run-control file in the working folder and passes the names
 * it yields to runNamedFiles, whose code the entry returns. A run-control file that cannot be
 * opened or yields no names is reported on the errors stream and returns kNamesFileError without
 * calling runNamedFiles.
 */
#include "EngineEntry.h"

#include "DocumentRun.h"
#include "EngineApi.h"
#include "ReturnCodes.h"
#include "RunFiles.h"
#include "vorlan/RunFileNames.h"

#include <cerrno>
#include <fstream>
#include <optional>

namespace vorlan::engine {

namespace fs = std::filesystem;

int32_t runEngineEntry(int32_t argument, const EntryEnvironment& env) {
    if (argument != kRunArgument) return kWrongArgument;

    const fs::path namesPath = env.workingDirectory / kRunControlFileName;
    std::optional<RunFileNames> names;
    {
        // Cleared first so the reason printed comes from this open and not from an earlier failed
        // call.
        errno = 0;
        std::ifstream namesFile(namesPath, std::ios::binary);
        if (!namesFile) {
            env.errors << "Vorlan engine: the run-control file " << namesPath.string()
                       << " cannot be opened (" << describeErrno(errno) << ")\n";
            return kNamesFileError;
        }
        names = readNamesFile(namesFile, env.console, env.consoleInput);
        if (!names) {
            env.errors << "Vorlan engine: the run-control file " << namesPath.string()
                       << " is empty or unreadable: line 1 (the version text) is missing\n";
            return kNamesFileError;
        }
    }

    return runNamedFiles(*names, env);
}

} // namespace vorlan::engine
