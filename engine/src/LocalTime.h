// The machine's local date and time, behind a clock the run is given, so that a test can
// fix the moment a run starts.
#pragma once

#include <vorlan/Engine.h>

#include <functional>

namespace vorlan::engine {

// The moment of the report's date block is the public RunTime itself.
using LocalTime = RunTime;

using Clock = std::function<LocalTime()>;

LocalTime systemLocalTime();

} // namespace vorlan::engine
