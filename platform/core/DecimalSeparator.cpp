#include "DecimalSeparator.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace vorlan::platform {
namespace {

// The separator of the numeric locale named by the environment (LC_ALL, LC_NUMERIC,
// LANG), read without touching the process's global C locale.
char separatorFromEnvironment() {
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (numeric == static_cast<locale_t>(0)) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
    char separator = '.';
    // A multi-byte separator cannot be typed into a single-byte entry; keep ".".
    if (radix != nullptr && std::strlen(radix) == 1) separator = radix[0];
    freelocale(numeric);
    return separator;
}

std::atomic<char>& currentSeparator() {
    static std::atomic<char> separator{separatorFromEnvironment()};
    return separator;
}

} // namespace

char DecimalSeparator() {
    return currentSeparator().load();
}

void SetDecimalSeparator(char separator) {
    currentSeparator().store(separator);
}

ScopedDecimalSeparator::ScopedDecimalSeparator(char separator) : previous_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
}

ScopedDecimalSeparator::~ScopedDecimalSeparator() {
    SetDecimalSeparator(previous_);
}

} // namespace vorlan::platform
