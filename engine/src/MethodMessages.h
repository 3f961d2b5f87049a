// Where the side and base methods write their warnings: the run notes and the report.
#pragma once

#include "FixedWriter.h"

#include <string_view>

namespace vorlan::engine {

struct Messages {
    FixedWriter& notes;
    FixedWriter& report;
};

// The banners that open a warning or an error: two empty lines, then 5 blanks and the row of
// stars. Return the writer for the lines that follow.
FixedWriter& writeWarningBanner(FixedWriter& out);
FixedWriter& writeErrorBanner(FixedWriter& out);

// An error that stops the run: the error banner, the message and "The analysis has been
// stopped.", each indented by 5 blanks, then two empty lines.
void writeRunStopped(FixedWriter& out, std::string_view message);

// A warning about one layer of the profile, named by the user's layer number (position - 1):
//   (two empty lines)
//        *********************WARNING**********************
//        LAYER   3: <what>
//                   <consequence>
//   (one empty line)
void writeLayerWarning(FixedWriter& out, int layerPosition, std::string_view what,
                       std::string_view consequence);

} // namespace vorlan::engine
