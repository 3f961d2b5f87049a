/*
 * Implements a free-text column that keeps one string per row in values_, alongside the base
 * class's row bookkeeping. New rows are filled with DefaultText. The column's settings travel
 * through the stream as common data, then DefaultText, then WidthInches, and CreateFromReader and
 * WriteColumn must keep that same order. Clone copies the settings but not the row values.
 */
#include "StringColumn.h"

#include "ColStream.h"

#include <cmath>

namespace vorlan::toolkit {

TStringColumn::TStringColumn(std::vector<std::string> headers, std::string defaultText,
                             double widthInches)
    : DefaultText(std::move(defaultText)), WidthInches(widthInches) {
    Headers() = std::move(headers);
}

std::unique_ptr<TColumn> TStringColumn::CreateFromReader(TGridTable&, ColStreamReader& reader) {
    auto column = std::make_unique<TStringColumn>();
    column->ReadCommon(reader);
    column->DefaultText = reader.ReadString();
    column->WidthInches = reader.ReadFloat();
    return column;
}

void TStringColumn::InsertRows(int row, int count) {
    // values_ grows before the base class records the new rows, with count copies of DefaultText
    // going in at row.
    values_.insert(values_.begin() + row, static_cast<std::size_t>(count), DefaultText);
    TColumn::InsertRows(row, count);
}

void TStringColumn::DeleteRow(int row) {
    CheckRow(row);
    values_.erase(values_.begin() + row);
    TColumn::DeleteRow(row);
}

std::string TStringColumn::GetText(int row) const {
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

void TStringColumn::SetText(int row, const std::string& text) {
    // Writes the same text to every row in the range RowsToSet gives and notifies each row
    // separately.
    const auto [first, last] = RowsToSet(row);
    for (int r = first; r < last; ++r) {
        values_[static_cast<std::size_t>(r)] = text;
        NotifyValueChanged(r);
    }
}

int TStringColumn::GetWidth(const TextWidthFunction& textWidth, int pixelsPerInch) const {
    // A damaged stored width must not turn into a nonsensical pixel count.
    const double pixels = WidthInches * pixelsPerInch;
    // Example: 1.0 inch at 96 pixels per inch gives a 96-pixel minimum; zero, negative, NaN or
    // huge widths give 0, which leaves the base width.
    const int minimum =
        (pixels > 0.0 && pixels < 100000.0) ? static_cast<int>(std::lround(pixels)) : 0;
    return std::max(TColumn::GetWidth(textWidth, pixelsPerInch), minimum);
}

void TStringColumn::WriteColumn(ColStreamWriter& writer) const {
    TColumn::WriteColumn(writer);
    writer.WriteString(DefaultText);
    writer.WriteFloat(WidthInches);
}

std::unique_ptr<TColumn> TStringColumn::Clone() const {
    auto clone = std::make_unique<TStringColumn>();
    CopyCommonTo(*clone);
    clone->DefaultText = DefaultText;
    clone->WidthInches = WidthInches;
    return clone;
}

} // namespace vorlan::toolkit
