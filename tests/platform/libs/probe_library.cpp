// A small library without the engine's entry: loading it works, _IVORLAN is not there.
#include <cstdint>

extern "C" std::int32_t vorlanProbe(std::int32_t value) {
    return value + 1;
}
