#pragma once
// The capacity table of a report read back as numbers, for tests that check whole runs.
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan::test_support {

// Rows by length: the length and the seven values printed after it.
using CapacityRows = std::map<double, std::vector<double>>;

// The rows of the first capacity table of a report (the first diameter), by length. Lines
// between the rows that are not rows of eight numbers (the gravel blow-count warning) are
// skipped; the table ends at the next block (the load-settlement curve, the results of the
// next diameter, the most efficient shaft).
inline CapacityRows firstTable(const std::string& report) {
    CapacityRows rows;
    auto at = report.find("LENGTH  VOLUME");
    if (at == std::string::npos) return rows;
    at = report.find('\n', report.find('\n', at) + 1) + 1; // past the two heading lines
    std::istringstream in(report.substr(at));
    for (std::string line; std::getline(in, line);) {
        if (line.find("LOAD SETTLEMENT") != std::string::npos ||
            line.find("RESULT FROM") != std::string::npos ||
            line.find("DRILLED SHAFT INFORMATION") != std::string::npos ||
            line.find("MOST EFFICIENT") != std::string::npos)
            break;
        std::istringstream fields(line);
        std::vector<double> values;
        for (double v; fields >> v;)
            values.push_back(v);
        if (values.size() == 8 && fields.eof()) rows[values[0]] = values;
    }
    return rows;
}

} // namespace vorlan::test_support
