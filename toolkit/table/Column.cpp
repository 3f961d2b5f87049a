/*
 * Behaviour shared by every column class. Each row is a heap-allocated TData proxy, and a proxy
 * finds its row by searching the column's proxy list, so a proxy keeps its identity while rows are
 * inserted or deleted around it. TData forwards to the column's virtual accessors. The typed
 * accessors here raise EInvalidCast, so only the kinds a class overrides work; text reads empty
 * and text writes are ignored. WriteColumn and ReadCommon use the same order: header list, then
 * Visible, then GroupShared.
 */
#include "Column.h"

#include "ColStream.h"
#include "GridTable.h"
#include "TableErrors.h"

#include <algorithm>

namespace vorlan::toolkit {
namespace {

[[noreturn]] void raiseWrongType() {
    throw EInvalidCast("Data of wrong type");
}

} // namespace

double TData::AsFloat() const {
    return column_->GetFloat(Row());
}
void TData::SetAsFloat(double value) {
    column_->SetFloat(Row(), value);
}
int TData::AsInteger() const {
    return column_->GetInteger(Row());
}
void TData::SetAsInteger(int value) {
    column_->SetInteger(Row(), value);
}
std::string TData::AsString() const {
    return column_->GetText(Row());
}
TGridTable* TData::AsTable() const {
    return column_->GetTable(Row());
}
// Each call is a linear search over the rows, and the result is -1 once the proxy is no longer in
// the list.
int TData::Row() const {
    return column_->RowOf(*this);
}

std::string TColumn::GetHeader(int index) const {
    if (index < 0 || index >= HeaderCount()) throw EListError("Index out of bounds");
    return headers_[static_cast<std::size_t>(index)];
}

TData& TColumn::Data(int row) {
    if (row < 0 || row >= RowCount()) throw EListError("Index out of bounds");
    return *proxies_[static_cast<std::size_t>(row)];
}

int TColumn::RowOf(const TData& data) const {
    for (std::size_t i = 0; i < proxies_.size(); ++i)
        if (proxies_[i].get() == &data) return static_cast<int>(i);
    return -1;
}

// No bounds check here. Concrete classes insert their own storage at the same position first, so
// storage and proxies stay the same length.
void TColumn::InsertRows(int row, int count) {
    for (int i = 0; i < count; ++i)
        proxies_.insert(proxies_.begin() + row + i, std::make_unique<TData>(*this));
}

void TColumn::DeleteRow(int row) {
    proxies_.erase(proxies_.begin() + row);
}

TGridTable* TColumn::GetTable(int) const {
    raiseWrongType();
}
double TColumn::GetFloat(int) const {
    raiseWrongType();
}
void TColumn::SetFloat(int, double) {
    raiseWrongType();
}
int TColumn::GetInteger(int) const {
    raiseWrongType();
}
void TColumn::SetInteger(int, int) {
    raiseWrongType();
}
TRowObject* TColumn::GetObject(int) const {
    raiseWrongType();
}
std::string TColumn::GetText(int) const {
    return {};
}
void TColumn::SetText(int, const std::string&) {}
void TColumn::SetUnits(int) {}

int TColumn::RowGroupSize() const {
    return table_ ? table_->RowGroup() : 1;
}

// The base ignores pixelsPerInch, and a column with no headers measures 0.
int TColumn::GetWidth(const TextWidthFunction& textWidth, int) const {
    int width = 0;
    for (int i = 0; i < HeaderCount(); ++i)
        width = std::max(width, textWidth(GetHeader(i) + "  "));
    return width;
}

void TColumn::WriteColumn(ColStreamWriter& writer) const {
    writer.WriteListBegin();
    for (const auto& line : headers_)
        writer.WriteString(line);
    writer.WriteListEnd();
    writer.WriteBoolean(Visible);
    writer.WriteBoolean(GroupShared);
}

// Clears the headers first, so reading replaces any existing header lines instead of appending to
// them.
void TColumn::ReadCommon(ColStreamReader& reader) {
    reader.ReadListBegin();
    headers_.clear();
    while (!reader.EndOfList())
        headers_.push_back(reader.ReadString());
    reader.ReadListEnd();
    Visible = reader.ReadBoolean();
    GroupShared = reader.ReadBoolean();
}

// Copies only the headers and Visible, and copies no rows, so the clone starts empty.
void TColumn::CopyCommonTo(TColumn& clone) const {
    clone.headers_ = headers_;
    clone.Visible = Visible;
}

void TColumn::AllocateControls(ControlParent, int, int) {}

CellControl& TColumn::GetControl(int) {
    throw EListError("Index out of bounds");
}

int TColumn::Index() const {
    return table_ ? table_->IndexOf(*this) : -1;
}

void TColumn::CheckRow(int row) const {
    if (row < 0 || row >= RowCount()) throw EListError("Index out of bounds");
}

// Returns a half-open range. With a group size of 3, row 7 gives first = 6 and the range [6, 9);
// with only 8 rows it is capped to [6, 8). A detached column has a group size of 1, so the range
// is just [row, row + 1).
std::pair<int, int> TColumn::RowsToSet(int row) const {
    CheckRow(row);
    if (!GroupShared) return {row, row + 1};
    const int group = RowGroupSize();
    const int first = group * (row / group);
    return {first, std::min(first + group, RowCount())};
}

void TColumn::NotifyValueChanged(int row) {
    if (table_) table_->ColumnValueChanged(*this, row);
}

} // namespace vorlan::toolkit
