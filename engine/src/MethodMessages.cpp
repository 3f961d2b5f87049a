/*
 * Writes fixed-layout warning and error blocks. Each block opens with two empty lines and a banner
 * indented five blanks, and the stop message or the layer lines follow that banner.
 */
#include "MethodMessages.h"

namespace vorlan::engine {

FixedWriter& writeWarningBanner(FixedWriter& out) {
    return out.emptyLines(2).spaces(5).line("*********************WARNING**********************");
}

FixedWriter& writeErrorBanner(FixedWriter& out) {
    return out.emptyLines(2).spaces(5).line("*********************ERROR**********************");
}

void writeRunStopped(FixedWriter& out, std::string_view message) {
    writeErrorBanner(out).spaces(5).line(message);
    out.spaces(5).line("The analysis has been stopped.").emptyLines(2);
}

void writeLayerWarning(FixedWriter& out, int layerPosition, std::string_view what,
                       std::string_view consequence) {
    writeWarningBanner(out);
    // Layer positions start at 2 while the user counts from 1, hence the minus one: position 4
    // prints as LAYER followed by 3 in a four-wide field.
    out.spaces(5).text("LAYER").integer(layerPosition - 1, 4).text(": ").line(what);
    out.spaces(16).line(consequence);
    out.emptyLines(1);
}

} // namespace vorlan::engine
