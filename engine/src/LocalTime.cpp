/*
 * Splits the current time into local calendar fields, with tm's year offset and zero-based month
 * made absolute; failure returns a default LocalTime.
 */
#include "LocalTime.h"

#include "Portable.h"

#include <ctime>

namespace vorlan::engine {

LocalTime systemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (!portable::localTime(now, parts)) return {};
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

} // namespace vorlan::engine
