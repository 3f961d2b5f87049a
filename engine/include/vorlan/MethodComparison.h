// The two method sets side by side: a problem analysed under the 1999 methods (set 1) and
// under the 2018 rational methods for sand and clay (set 2), with, per diameter, the design
// length (the design load is given) or QU at the proposed length (the shaft length is
// given) of each set and their difference in percent.
#pragma once

#include "vorlan/Problem.h"
#include "vorlan/Studies.h"

#include <ostream>
#include <string>
#include <vector>

namespace vorlan {

struct MethodComparisonRow {
    double diameter = 0;          // stem diameter, ft or m
    double setOne = 0;            // NaN where set 1 found none (no length carries the load)
    double setTwo = 0;            // NaN where set 2 found none
    double differencePercent = 0; // (set 2 - set 1) / set 1 x 100; NaN where undefined
};

struct MethodComparison {
    StudyMeasure measure; // design length or QU, with its unit
    std::vector<MethodComparisonRow> rows;
    int codeSetOne = 0; // the engine's result of each analysis
    int codeSetTwo = 0;
};

// Analyses the problem under both sets (whatever set it holds). Throws ProblemError, with
// the engine's words, for a problem the engine refuses.
MethodComparison compareMethodSets(const Problem& problem);

// The comparison as a table for the terminal, as CSV (one row per diameter, CR LF) and as
// one JSON object; `document` names the problem.
void writeMethodComparisonTable(std::ostream& out, const std::string& document,
                                const MethodComparison& comparison);
void writeMethodComparisonCsv(std::ostream& out, const std::string& document,
                              const MethodComparison& comparison);
void writeMethodComparisonJson(std::ostream& out, const std::string& document,
                               const MethodComparison& comparison);

} // namespace vorlan
