// What the engine entry returns to its host.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorlan::engine {

inline constexpr int32_t kRunArgument = 13; // the only argument that starts a run

enum ReturnCode : int32_t {
    kClean = 0,                 // the run ended without flagged errors
    kWrongArgument = 1,         // the argument was not 13; no file was touched
    kSoilCurveBeyondExtent = 2, // load-settlement: a side curve ran past the strength curve
    kNeedAnotherSoilLayer = 3,  // specify-load mode: no length in the profile carries the load
    kTipCurveBeyondExtent = 4,  // load-settlement: the tip lies below the strength curve
    kInputDataError = 5,        // input data file missing, unreadable or malformed
    kNamesFileError = 6,        // names.dat missing, empty or unreadable
    kOutputFileError = 7,       // a report, plot or run notes file could not be written
    kInternalError = 8,         // an unexpected failure inside the engine
};

// What a return code means, in the words the runner and the front-end show.
constexpr std::string_view describeReturnCode(int32_t code) {
    switch (code) {
    case kClean:
        return "the analysis completed";
    case kWrongArgument:
        return "the engine was called with a wrong argument";
    case kSoilCurveBeyondExtent:
    case kTipCurveBeyondExtent:
        return "the load-settlement analysis failed; see the report";
    case kNeedAnotherSoilLayer:
        return "no shaft length within the profile carries the design load; another soil layer "
               "is needed";
    case kInputDataError:
        return "the input data file is missing, unreadable or malformed; see the run notes";
    case kNamesFileError:
        return "names.dat is missing or unreadable";
    case kOutputFileError:
        return "an output file could not be written";
    case kInternalError:
        return "the engine failed unexpectedly";
    default:
        return "unknown result";
    }
}

} // namespace vorlan::engine
