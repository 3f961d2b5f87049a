#pragma once
// The limits of the values the analysis can use, applied to the document: a typed value
// outside them is refused in its cell with the reason, and the values of a document from
// elsewhere (or of a layer just inserted) that lie outside them are marked in their cells and
// listed, so nothing of the document is lost and nothing wrong goes unseen.
#include <string>
#include <vector>

namespace vorlan::toolkit {
class SoilTables;
}

namespace vorlan::model {

class TProgramData;

// Sets the checks of typed values and the marking on the layer table and its sub-tables.
void InstallInputChecks(toolkit::SoilTables& tables);

// One value outside its limits: where it is and why.
struct ValueProblem {
    std::string where;   // "Layer 2, Total Unit Weight at the top", "Proposed Shaft Length"
    std::string message; // the limit's message
};

// Marks again every layer value outside its limits and lists them, then the scalar value
// in use (the proposed length or the design load).
std::vector<ValueProblem> CheckDocumentValues(TProgramData& document);

// The box shown when an opened document holds such values (empty when it holds none).
std::string DocumentValuesMessage(const std::vector<ValueProblem>& problems);

} // namespace vorlan::model
