/*
 * Enumeration column. values_ holds one 1-based item number per row and runs parallel to the base
 * proxy list. lists_ holds the control slots lent to the editing window, one per shown row
 * starting at a top row. Setting a value updates the slot that shows that row, so the drop-down
 * stays in step with the data, and the table is notified once per changed row. The stored form is
 * the common part followed by the item list.
 */
#include "EnumColumn.h"

#include "CellEntry.h"
#include "ColStream.h"
#include "EntryErrors.h"
#include "GridTable.h"
#include "TableErrors.h"

#include <cmath>

namespace vorlan::toolkit {

TEnumColumn::TEnumColumn(std::vector<std::string> headers, std::vector<std::string> items)
    : Items(std::move(items)) {
    Headers() = std::move(headers);
}

std::unique_ptr<TColumn> TEnumColumn::CreateFromReader(TGridTable&, ColStreamReader& reader) {
    auto column = std::make_unique<TEnumColumn>();
    column->ReadCommon(reader);
    reader.ReadListBegin();
    while (!reader.EndOfList())
        column->Items.push_back(reader.ReadString());
    reader.ReadListEnd();
    return column;
}

void TEnumColumn::InsertRows(int row, int count) {
    // New rows start at item 1. Storage is inserted before the base adds its proxies, as the base
    // expects.
    values_.insert(values_.begin() + row, static_cast<std::size_t>(count), 1);
    TColumn::InsertRows(row, count);
}

void TEnumColumn::DeleteRow(int row) {
    // Checked first because neither this erase nor the base DeleteRow checks bounds.
    CheckRow(row);
    values_.erase(values_.begin() + row);
    TColumn::DeleteRow(row);
}

int TEnumColumn::GetInteger(int row) const {
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

void TEnumColumn::SetInteger(int row, int value) {
    // With GroupShared on and a group size of 2, setting row 3 to 4 visits rows 2 and 3. A row
    // that already holds 4 is skipped and not notified.
    const auto [first, last] = RowsToSet(row);
    for (int r = first; r < last; ++r) {
        if (values_[static_cast<std::size_t>(r)] == value) continue;
        values_[static_cast<std::size_t>(r)] = value;
        for (auto& list : lists_)
            if (list.Tag == r) list.SelectedIndex = value - 1;
        NotifyValueChanged(r);
    }
}

std::string TEnumColumn::GetText(int row) const {
    return std::to_string(GetInteger(row));
}

void TEnumColumn::SetText(int row, const std::string& text) {
    const double value = EvaluateCellEntry(text);
    // Rejects anything outside the int range and any fraction: "2.5" fails, while "3.0" is stored
    // as 3. A NaN fails the range comparison as well.
    if (!(value >= -2147483648.0 && value <= 2147483647.0) || value != std::trunc(value))
        throw EAssignError("Value must be an integer.");
    SetInteger(row, static_cast<int>(value));
}

int TEnumColumn::GetWidth(const TextWidthFunction& textWidth, int pixelsPerInch) const {
    // At least one and a half inches wide; at 96 pixels per inch that is 144 pixels.
    return std::max(TColumn::GetWidth(textWidth, pixelsPerInch), pixelsPerInch * 3 / 2);
}

void TEnumColumn::WriteColumn(ColStreamWriter& writer) const {
    TColumn::WriteColumn(writer);
    writer.WriteListBegin();
    for (const auto& item : Items)
        writer.WriteString(item);
    writer.WriteListEnd();
}

std::unique_ptr<TColumn> TEnumColumn::Clone() const {
    auto clone = std::make_unique<TEnumColumn>();
    CopyCommonTo(*clone);
    clone->Items = Items;
    return clone;
}

void TEnumColumn::AllocateControls(ControlParent parent, int topRow, int count) {
    if (parent == nullptr) throw ETableError("null parent");
    // Reallocating with the same parent only resizes the slot list and re-tags the slots.
    if (!lists_.empty() && parent_ != parent)
        throw ETableError("Error attempt to change parent with controls already allocated");
    parent_ = parent;
    lists_.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (int k = 0; k < static_cast<int>(lists_.size()); ++k) {
        CellControl& list = lists_[static_cast<std::size_t>(k)];
        list.Tag = topRow + k;
        // Slots below the last row get -1, meaning no selection.
        list.SelectedIndex =
            (list.Tag >= 0 && list.Tag < RowCount()) ? GetInteger(list.Tag) - 1 : -1;
    }
}

CellControl& TEnumColumn::GetControl(int index) {
    if (index < 0 || index >= static_cast<int>(lists_.size()))
        throw EListError("Index out of bounds");
    return lists_[static_cast<std::size_t>(index)];
}

void TEnumColumn::ReleaseControls() {
    lists_.clear();
    parent_ = nullptr;
}

void TEnumColumn::ChooseItem(int slot, int itemIndex) {
    const int row = GetControl(slot).Tag;
    if (row < 0) throw ETableError("Unexpected row for combobox");
    // itemIndex is 0-based, so choosing index 2 stores 3. Choosing the item that is already stored
    // does not call SetInteger.
    if (GetInteger(row) != itemIndex + 1) SetInteger(row, itemIndex + 1);
}

} // namespace vorlan::toolkit
