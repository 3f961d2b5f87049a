/*
 * Applies the analysis's value limits to the soil layer table and its per-layer sub-tables.
 * InstallInputChecks hooks checkCell onto the layer table to refuse typed values and markLayers to
 * mark cells. CheckDocumentValues runs the same marking but also collects each problem, then
 * checks the one scalar value the computation mode uses. DocumentValuesMessage turns that list
 * into the text of a message box.
 */
#include "InputChecks.h"

#include "DataUnit.h"
#include "SoilTables.h"
#include "vorlan/InputLimits.h"

#include <optional>

namespace vorlan::model {
namespace {

using toolkit::SoilTables;
using toolkit::TGridTable;

// At most this many problems are written out one by one; the rest are only counted in a closing
// line.
constexpr std::size_t kListedProblems = 12;

// The soil type of a layer's sub-table: the type chosen in its row of the layer table.
int soilTypeOf(const TGridTable& detail) {
    // ParentRow minus one is used as the sub-table's row in the layer table; a sub-table without
    // an owner, or whose row lies outside the table, gets soil type 0.
    const TGridTable* layers = detail.Owner();
    const int row = detail.ParentRow() - 1;
    if (layers == nullptr || row < 0 || row >= layers->RowCount()) return 0;
    return layers->Cells(SoilTables::kSoilTypeColumn, row).AsInteger();
}

// A layer's bottom is checked against the bottom of the layer above it. Row 0 has none, and
// neither does any row past the table; for example, row 2 reads the bottom depth of row 1.
std::optional<double> bottomAbove(const TGridTable& layers, int row) {
    if (row <= 0 || row > layers.RowCount()) return std::nullopt;
    return layers.Cells(SoilTables::kBottomDepthColumn, row - 1).AsFloat();
}

// The bottom depth is checked against the layer above. Any other column is checked against its own
// limit, and a column with no limit gives an empty message, so its value is accepted.
std::string checkLayerValue(const TGridTable& layers, int column, int row, double value) {
    if (column == SoilTables::kBottomDepthColumn)
        return checkLayerBottom(value, bottomAbove(layers, row));
    const std::optional<LimitedValue> limit = layerValueLimit(column);
    return limit ? checkInputValue(*limit, value) : std::string();
}

std::string checkCell(const TGridTable& table, int column, int row, double value) {
    // Only the layer table itself has no owner; a sub-table's cell is judged by the soil type
    // chosen in its parent row.
    if (table.Owner() == nullptr) return checkLayerValue(table, column, row, value);
    return checkSoilValue(soilTypeOf(table), column, value);
}

std::string layerName(int row) {
    return "Layer " + std::to_string(row + 1);
}

// Marks the cells of the layer table and its sub-tables; lists what it marked.
void markLayers(TGridTable& layers, std::vector<ValueProblem>* problems) {
    // Marks are cleared first, so values corrected since the last check lose their mark.
    layers.ClearCellMarks();
    const auto note = [&](TGridTable& table, int column, int row, const std::string& where,
                          const std::string& message) {
        // The mark is set for every checked cell, even with an empty message. Only non-empty
        // messages go into the list, and only when a list was asked for.
        table.SetCellMark(column, row, message);
        if (problems && !message.empty()) problems->push_back({where, message});
    };
    for (int row = 0; row < layers.RowCount(); ++row) {
        for (int column : {SoilTables::kBottomDepthColumn, SoilTables::kMaxSideFrictionColumn,
                           SoilTables::kMaxEndBearingColumn}) {
            const std::optional<LimitedValue> limit = layerValueLimit(column);
            note(layers, column, row, layerName(row) + ", " + std::string(inputLimit(*limit).name),
                 checkLayerValue(layers, column, row, layers.Cells(column, row).AsFloat()));
        }
        TGridTable* detail = layers.Cells(SoilTables::kLayerDataColumn, row).AsTable();
        // A layer row without a sub-table has no soil values to check.
        if (detail == nullptr) continue;
        detail->ClearCellMarks();
        const int soilType = soilTypeOf(*detail);
        for (int column = 0; column < detail->ColumnCount(); ++column) {
            const std::optional<LimitedValue> limit = soilValueLimit(soilType, column);
            // Columns that have no limit for this soil type are left unmarked.
            if (!limit) continue;
            // Row 0 of a sub-table is named "at the top" and every later row "at the bottom".
            for (int location = 0; location < detail->RowCount(); ++location)
                note(*detail, column, location,
                     layerName(row) + ", " + std::string(inputLimit(*limit).name) +
                         (location == 0 ? " at the top" : " at the bottom"),
                     checkInputValue(*limit, detail->Cells(column, location).AsFloat()));
        }
    }
}

} // namespace

void InstallInputChecks(SoilTables& tables) {
    TGridTable& layers = tables.D();
    // Typed values go through checkCell, while whole-table marking lists nothing, because only
    // CheckDocumentValues collects problems.
    layers.ValueCheck = checkCell;
    layers.MarkCheck = [](TGridTable& table) { markLayers(table, nullptr); };
}

std::vector<ValueProblem> CheckDocumentValues(TProgramData& document) {
    std::vector<ValueProblem> problems;
    markLayers(document.Tables().D(), &problems);
    // Only the scalar value of the mode in use is checked: the proposed length when the shaft
    // length is given, otherwise the design load.
    const bool lengthGiven = document.ComputationMode == kShaftLengthGiven;
    const LimitedValue scalar =
        lengthGiven ? LimitedValue::ProposedLength : LimitedValue::DesignLoad;
    const std::string message =
        checkInputValue(scalar, lengthGiven ? document.ShaftLength : document.DesignLoad);
    if (!message.empty()) problems.push_back({std::string(inputLimit(scalar).name), message});
    return problems;
}

std::string DocumentValuesMessage(const std::vector<ValueProblem>& problems) {
    if (problems.empty()) return {};
    std::string text = "The document holds values the analysis cannot use. They are kept as "
                       "they are and marked in the soil layer tables:";
    // Entries are separated by "\r". With 15 problems, 12 are listed and the text ends with "and 3
    // more."
    for (std::size_t i = 0; i < problems.size() && i < kListedProblems; ++i)
        text += "\r" + problems[i].where + ": " + problems[i].message;
    if (problems.size() > kListedProblems)
        text += "\rand " + std::to_string(problems.size() - kListedProblems) + " more.";
    return text;
}

} // namespace vorlan::model
