#pragma once
#include <string>

namespace vorlan::platform {

// The C library's numeric locale set to "C" for a scope and put back afterwards on every
// way out. The engine runs inside the program and formats its numbers with the C library;
// a desktop program takes the user's locale at start, which would give it "," in a German
// setting.
class ScopedCNumericLocale {
public:
    ScopedCNumericLocale();
    ~ScopedCNumericLocale();
    ScopedCNumericLocale(const ScopedCNumericLocale&) = delete;
    ScopedCNumericLocale& operator=(const ScopedCNumericLocale&) = delete;

private:
    std::string previous_;
};

} // namespace vorlan::platform
