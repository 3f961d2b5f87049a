#pragma once
// Computation > Compare Methods without a window: the document as it stands analysed under
// both method sets (1999 and the 2018 rational methods for sand and clay) and, per
// diameter, the design length (the design load is given) or QU at the proposed length (the
// shaft length is given) of each set with their difference in percent, as the table the
// window shows and prints (the same table vorlan-run --compare-methods prints).
#include <string>
#include <vector>

namespace vorlan::model {
class TProgramData;
}

namespace vorlan::app {

struct ComparedDiameter {
    double diameter = 0;          // stem diameter, ft or m
    double setOne = 0;            // not a number where set 1 found none
    double setTwo = 0;            // not a number where set 2 found none
    double differencePercent = 0; // (set 2 - set 1) / set 1 x 100; not a number where undefined
};

struct MethodComparisonView {
    // The engine's words for a document it refuses (the table is then empty); empty when
    // both sets were analysed.
    std::string error;
    bool designLength = false; // the measure: design length, or QU at the proposed length
    std::string unit;          // of the measure: ft, m, tons or kN
    std::vector<ComparedDiameter> rows;
    std::string table; // as shown and printed: heading lines, then one line per diameter
};

// `documentName` names the document in the table's heading and in the engine's messages.
// The document itself is left as it is (the values are taken as a save would write them).
MethodComparisonView CompareMethodSets(const model::TProgramData& document,
                                       const std::string& documentName);

} // namespace vorlan::app
