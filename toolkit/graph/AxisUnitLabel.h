#pragma once
// Axis captions with the unit label of their template ("F2" tons or kN, "L2" ft or m, ...).
#include <string>

namespace vorlan::toolkit {

// The template with one force token kind and one length token kind replaced for the unit
// system: 1 English, 2 SI, 3 (or anything else) the template as written.
std::string unitLabel(const std::string& unitTemplate, int units);

// "caption" alone when the template is empty, else "caption (label)".
std::string axisCaption(const std::string& caption, const std::string& unitTemplate, int units);

} // namespace vorlan::toolkit
