#include "MethodMessages.h"

namespace vorlan::engine {

void writeLayerWarning(FixedWriter& out, int layerPosition, std::string_view what,
                       std::string_view consequence) {
    out.emptyLines(2);
    out.spaces(5).line("*********************WARNING**********************");
    out.spaces(5).text("LAYER").integer(layerPosition - 1, 4).text(": ").line(what);
    out.spaces(16).line(consequence);
    out.emptyLines(1);
}

} // namespace vorlan::engine
