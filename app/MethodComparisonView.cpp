#include "MethodComparisonView.h"

#include "DataUnit.h"
#include "DocumentFile.h"
#include "NumericLocale.h"
#include "vorlan/MethodComparison.h"

#include <exception>
#include <sstream>

namespace vorlan::app {

MethodComparisonView CompareMethodSets(const model::TProgramData& document,
                                       const std::string& documentName) {
    // The engine reads numbers with "." whatever the user's locale.
    const platform::ScopedCNumericLocale pointNumbers;
    MethodComparisonView view;
    try {
        // the values as a save writes them (the mode follows the shaft length), the
        // document itself untouched
        model::TProgramData saved = document;
        saved.PrepareForSaving();
        const Problem problem = Problem::fromText(model::DocumentText(saved), documentName);
        const MethodComparison comparison = compareMethodSets(problem);
        view.designLength = comparison.measure.designLength;
        view.unit = comparison.measure.unit;
        for (const MethodComparisonRow& row : comparison.rows)
            view.rows.push_back({row.diameter, row.setOne, row.setTwo, row.differencePercent});
        std::ostringstream table;
        writeMethodComparisonTable(table, documentName, comparison);
        view.table = table.str();
    } catch (const std::exception& e) {
        // ProblemError carries the engine's words naming the document, the line and the item
        view = MethodComparisonView{};
        view.error = e.what();
    }
    return view;
}

} // namespace vorlan::app
