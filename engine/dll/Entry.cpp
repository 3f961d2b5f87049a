#include <cstdint>
extern "C" __attribute__((visibility("default"))) int32_t IVORLAN(int32_t) {
    return 1;
}
