// A stand-in for the engine library: _IVORLAN counts its calls, writes nothing and returns
// the number in VORLAN_FAKE_RESULT (0 when unset).
#include <cstdint>
#include <cstdlib>

namespace {
std::int32_t calls = 0;
}

extern "C" std::int32_t _IVORLAN(std::int32_t argument) {
    ++calls;
    if (argument != 13) return 1;
    const char* result = std::getenv("VORLAN_FAKE_RESULT");
    return result != nullptr ? std::atoi(result) : 0;
}

extern "C" std::int32_t fakeEngineCalls() {
    return calls;
}
