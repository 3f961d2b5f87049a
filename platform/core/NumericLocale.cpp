/*
 * Copies the LC_NUMERIC name before switching to "C", because the string setlocale returns may
 * change on the next call, and restores it on destruction.
 */
#include "NumericLocale.h"

#include <clocale>

namespace vorlan::platform {

ScopedCNumericLocale::ScopedCNumericLocale() {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    previous_ = current != nullptr ? current : "C";
    std::setlocale(LC_NUMERIC, "C");
}

ScopedCNumericLocale::~ScopedCNumericLocale() {
    std::setlocale(LC_NUMERIC, previous_.c_str());
}

} // namespace vorlan::platform
