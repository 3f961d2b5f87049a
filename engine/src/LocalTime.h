// The machine's local date and time, behind a clock the run is given, so that a test can
// fix the moment a run starts.
#pragma once

#include <functional>

namespace vorlan::engine {

struct LocalTime {
    int year = 2000;
    int month = 1; // 1 = January
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

using Clock = std::function<LocalTime()>;

LocalTime systemLocalTime();

} // namespace vorlan::engine
