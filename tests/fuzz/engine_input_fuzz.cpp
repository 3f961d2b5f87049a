// The engine's input stage over any bytes: the only error it may raise is InputError, which
// names the file, the line and the item.
#include "FixedWriter.h"
#include "InputError.h"
#include "InputStage.h"
#include "NullStream.h"
#include "Problem.h"
#include "RecordReader.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

using namespace vorlan::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    RecordReader reader(in, "fuzz.vrd");
    ProblemValues problem;
    Profile profile;
    NullOutputStream sink;
    FixedWriter report(sink);
    FixedWriter console(sink);
    FixedWriter notes(sink);
    InputStageOutputs outputs{report, console, notes};
    try {
        readInputData(reader, problem, profile, outputs);
    } catch (const InputError&) {
    }
    return 0;
}
