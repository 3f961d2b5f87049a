/*
 * Keeps one int per row with a default and an allowed range. Typed text is evaluated, checked,
 * rounded and stored through SetInteger, which notifies the table for each row it writes. The
 * stream layout is the common part followed by the default, the minimum and the maximum.
 */
#include "IntColumn.h"

#include "CellEntry.h"
#include "ColStream.h"
#include "EntryErrors.h"
#include "GridTable.h"

#include <cmath>

namespace vorlan::toolkit {

TIntColumn::TIntColumn(std::vector<std::string> headers, int defaultValue, int minValue,
                       int maxValue)
    : DefaultValue(defaultValue), MinValue(minValue), MaxValue(maxValue) {
    Headers() = std::move(headers);
}

std::unique_ptr<TColumn> TIntColumn::CreateFromReader(TGridTable&, ColStreamReader& reader) {
    auto column = std::make_unique<TIntColumn>();
    column->ReadCommon(reader);
    column->DefaultValue = reader.ReadInteger();
    column->MinValue = reader.ReadInteger();
    column->MaxValue = reader.ReadInteger();
    return column;
}

void TIntColumn::InsertRows(int row, int count) {
    // New rows take DefaultValue, without any range check.
    values_.insert(values_.begin() + row, static_cast<std::size_t>(count), DefaultValue);
    TColumn::InsertRows(row, count);
}

void TIntColumn::DeleteRow(int row) {
    CheckRow(row);
    values_.erase(values_.begin() + row);
    TColumn::DeleteRow(row);
}

int TIntColumn::GetInteger(int row) const {
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

void TIntColumn::SetInteger(int row, int value) {
    const auto [first, last] = RowsToSet(row);
    for (int r = first; r < last; ++r) {
        values_[static_cast<std::size_t>(r)] = value;
        NotifyValueChanged(r);
    }
}

std::string TIntColumn::GetText(int row) const {
    return std::to_string(GetInteger(row));
}

void TIntColumn::SetText(int row, const std::string& text) {
    const double value = EvaluateCellEntry(text);
    const std::string rangeMessage = "Entry must be between " + std::to_string(MinValue) + " and " +
                                     std::to_string(MaxValue) + ".";
    // The integer and range checks run only while a window is attached; otherwise any value that
    // fits in 32 bits is taken. A NaN fails the comparison below and is refused. Example: "2.5"
    // rounds to 2 and "3.5" to 4.
    if (Table() != nullptr && Table()->HasWindow()) {
        if (std::fabs(value - std::trunc(value)) > 1e-10)
            throw EAssignError("Entry must be an integer.");
        if (value < MinValue || value > MaxValue) throw EAssignError(rangeMessage);
    }
    // Halves go to the even neighbour. A value beyond 32 bits cannot be stored at all.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) throw EAssignError(rangeMessage);
    SetInteger(row, static_cast<int>(rounded));
}

int TIntColumn::GetWidth(const TextWidthFunction& textWidth, int pixelsPerInch) const {
    // At least half an inch: 48 pixels at 96 per inch.
    return std::max(TColumn::GetWidth(textWidth, pixelsPerInch), pixelsPerInch / 2);
}

void TIntColumn::WriteColumn(ColStreamWriter& writer) const {
    TColumn::WriteColumn(writer);
    writer.WriteInteger(DefaultValue);
    writer.WriteInteger(MinValue);
    writer.WriteInteger(MaxValue);
}

// Values are not copied; rows come later from InsertRows with DefaultValue.
std::unique_ptr<TColumn> TIntColumn::Clone() const {
    auto clone = std::make_unique<TIntColumn>();
    CopyCommonTo(*clone);
    clone->DefaultValue = DefaultValue;
    clone->MinValue = MinValue;
    clone->MaxValue = MaxValue;
    return clone;
}

} // namespace vorlan::toolkit
