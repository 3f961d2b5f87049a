#pragma once

namespace vorlan::platform {

// The user's decimal separator, used for every number typed or shown in the front-end.
// Files exchanged with the engine always use "." and do not read this.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Sets the separator for the duration of an operation (an analysis run writes its files
// with ".") and restores the previous one on every way out, exceptions included.
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(char separator);
    ~ScopedDecimalSeparator();
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    char previous_;
};

} // namespace vorlan::platform
