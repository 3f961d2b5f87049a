// Where the side and base methods write their warnings: the run notes and the report.
#pragma once

#include "FixedWriter.h"

#include <string_view>

namespace vorlan::engine {

struct Messages {
    FixedWriter& notes;
    FixedWriter& report;
};

// A warning about one layer of the profile, named by the user's layer number (position - 1):
//   (two empty lines)
//        *********************WARNING**********************
//        LAYER   3: <what>
//                   <consequence>
//   (one empty line)
void writeLayerWarning(FixedWriter& out, int layerPosition, std::string_view what,
                       std::string_view consequence);

} // namespace vorlan::engine
