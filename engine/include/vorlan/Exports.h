// The results of vorlan/Engine.h in forms spreadsheets and scripts read.
//
// CSV (RFC 4180: comma separated, CR LF line ends, a field holding a comma, a quote or a
// line end in double quotes with its quotes doubled) and JSON. Column and member names
// carry their units (length_ft or length_m, qs_tons or qs_kn). Numbers are written at full
// precision (the shortest text that reads back as the same value); a value that is not a
// number or is infinite is written as an empty field in CSV and as null in JSON.
#pragma once

#include "vorlan/Engine.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan {

// A problem's results with the name of its document (for a batch of several).
struct NamedResult {
    std::string document;
    const AnalysisResult* result = nullptr;
};

// One row per diameter and shaft length. The columns are in the units of `si`; documents
// of the other unit system are left out (write them to a second file).
void writeCapacityCsv(std::ostream& out, const std::vector<NamedResult>& results, bool si);
// One row per diameter, curve and point.
void writeSettlementCsv(std::ostream& out, const std::vector<NamedResult>& results, bool si);

// The calculation behind the numbers of one diameter: one row per one-foot step, and one
// row per reported length with the zone and weights behind its QB.
void writeStepDetailsCsv(std::ostream& out, const DiameterResult& diameter);
void writeBaseDetailsCsv(std::ostream& out, const DiameterResult& diameter);

// One problem as a JSON object: document, title, units, design method, result code, every
// diameter's rows and curves, the most efficient shaft and the messages.
void writeJson(std::ostream& out, const NamedResult& result);
// Several problems: {"problems": [ ... ]}.
void writeJson(std::ostream& out, const std::vector<NamedResult>& results);

// The shortest text of a number that reads back as the same value (a value that came from
// single precision is written as that single-precision value), "" when it is not finite.
std::string numberText(double value);

} // namespace vorlan
