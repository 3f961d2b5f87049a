/*
 * Keeps one double per row for a grid-table column and links pairs of depth columns: a column
 * flagged TopDepth and the float column right after it hold the top and bottom depth of each
 * layer. Inserting, deleting or setting a value copies depths across the pair, so each layer
 * begins where the one above ends. Typed text is parsed, checked against the table's ValueCheck,
 * then stored through SetFloat. Every store goes through storeAndNotify, so the table hears about
 * each changed row. A mark string versions the stream layout, so the older layout still loads.
 */
#include "FloatColumn.h"

#include "CellEntry.h"
#include "ColStream.h"
#include "EntryErrors.h"
#include "GridTable.h"
#include "NumberText.h"
#include "TableErrors.h"
#include "UnitTemplates.h"

#include <cmath>
#include <limits>

namespace vorlan::toolkit {
namespace {

// CreateFromReader compares the string after TopDepth with this mark; any other string is taken as
// the unit template of the older layout.
constexpr const char* kCurrentLayoutMark = "FLOATCOLUMN2";
constexpr int kCellDigits = 8;

} // namespace

TFloatColumn::TFloatColumn(std::vector<std::string> headers, std::string unitTemplate,
                           double defaultValue, bool topDepth)
    : TopDepth(topDepth), UnitTemplate(std::move(unitTemplate)), DefaultValue(defaultValue) {
    Headers() = std::move(headers);
}

std::unique_ptr<TColumn> TFloatColumn::CreateFromReader(TGridTable&, ColStreamReader& reader) {
    auto column = std::make_unique<TFloatColumn>();
    column->ReadCommon(reader);
    column->TopDepth = reader.ReadBoolean();
    const std::string mark = reader.ReadString();
    if (mark == kCurrentLayoutMark) {
        column->UnitTemplate = reader.ReadString();
        column->DefaultValue = reader.ReadFloat();
    } else {
        // The earlier layout stored only the unit template; the default stays 0.
        column->UnitTemplate = mark;
    }
    return column;
}

std::string TFloatColumn::GetHeader(int index) const {
    std::string line = TColumn::GetHeader(index);
    if (!UnitTemplate.empty() && index == HeaderCount() - 1) {
        const int units = Table() ? Table()->Units() : kEnglishUnits;
        line += " (" + UnitLabel(UnitTemplate, units) + ")  ";
    }
    return line;
}

TFloatColumn* TFloatColumn::topColumn() const {
    const int index = Index();
    if (index <= 0) return nullptr;
    // Only the column directly before this one counts, and only if it is a float column flagged
    // TopDepth; otherwise the result is nullptr and depth linking is off for this column.
    auto* previous = dynamic_cast<TFloatColumn*>(&Table()->Columns(index - 1));
    return (previous && previous->TopDepth) ? previous : nullptr;
}

TFloatColumn* TFloatColumn::bottomColumn() const {
    const int index = Index();
    if (!TopDepth || index < 0 || index + 1 >= Table()->ColumnCount()) return nullptr;
    return dynamic_cast<TFloatColumn*>(&Table()->Columns(index + 1));
}

void TFloatColumn::InsertRows(int row, int count) {
    if (count <= 0) return;
    TFloatColumn* bottom = nullptr;
    if (TopDepth) {
        bottom = bottomColumn();
        if (bottom == nullptr)
            throw ETableError(
                "If column if a topdepth then the next column must be a float column");
    }
    TFloatColumn* top = TopDepth ? nullptr : topColumn();
    // The table inserts rows one column at a time from the left. A top column therefore runs while
    // its bottom column still has its old rows, so the count is taken before the loop. A bottom
    // column runs after its top column has grown.
    const int bottomRowsBefore = bottom ? bottom->RowCount() : 0;
    for (int i = 0; i < count; ++i) {
        const int d = row + i;
        double value = DefaultValue;
        // Example: with three layers, inserting at row 1 gives a top depth equal to bottom row 0.
        // Appending at row 3 fails d <= 2 and keeps DefaultValue.
        if (bottom) {
            // A new layer starts where the layer above it ends.
            if (d >= 1 && d <= bottomRowsBefore - 1) value = bottom->GetFloat(d - 1);
        } else if (top) {
            // ... and ends where the layer below starts: zero thickness at the joint.
            if (d + 1 < top->RowCount()) value = top->GetFloat(d + 1);
        }
        values_.insert(values_.begin() + d, value);
        TColumn::InsertRows(d, 1);
    }
}

void TFloatColumn::DeleteRow(int row) {
    CheckRow(row);
    // Example: deleting row 1 of 4 first sets top row 2 to bottom row 0, then erases, so the new
    // row 1 starts where row 0 ends. The first and last rows are not relinked.
    if (TopDepth && row > 0 && row < RowCount() - 1) {
        // The following layer starts where the previous one ends.
        if (TFloatColumn* bottom = bottomColumn(); bottom && row - 1 < bottom->RowCount())
            storeAndNotify(row + 1, bottom->GetFloat(row - 1));
    }
    values_.erase(values_.begin() + row);
    TColumn::DeleteRow(row);
}

double TFloatColumn::GetFloat(int row) const {
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

void TFloatColumn::storeAndNotify(int row, double value) {
    values_[static_cast<std::size_t>(row)] = value;
    NotifyValueChanged(row);
}

void TFloatColumn::SetFloat(int row, double value) {
    if (!std::isfinite(value)) throw ETableError("Value is not a finite number");
    const auto [first, last] = RowsToSet(row);
    for (int r = first; r < last; ++r)
        storeAndNotify(r, value);
    if (GroupShared) return;
    // Layers stay contiguous: a top depth is the bottom of the layer above, and a bottom
    // depth is the top of the layer below.
    if (TopDepth) {
        // Neighbours are written through storeAndNotify rather than SetFloat, so the change does
        // not bounce back across the pair. Example: setting top row 2 to 10 also sets bottom row 1
        // to 10.
        TFloatColumn* bottom = bottomColumn();
        if (bottom && row - 1 >= 0 && row - 1 < bottom->RowCount())
            bottom->storeAndNotify(row - 1, value);
    } else if (TFloatColumn* top = topColumn(); top && row + 1 < top->RowCount()) {
        top->storeAndNotify(row + 1, value);
    }
}

std::string TFloatColumn::GetText(int row) const {
    return FormatGeneral(GetFloat(row), kCellDigits);
}

void TFloatColumn::SetText(int row, const std::string& text) {
    const double value = EvaluateCellEntry(text);
    // A value the analysis cannot use is refused where it is typed, with the reason.
    if (Table() != nullptr) {
        // A refused value throws before anything is stored, so the cell and its neighbour stay
        // unchanged.
        const std::string refused = Table()->CheckValue(Table()->IndexOf(*this), row, value);
        if (!refused.empty()) throw EAssignError(refused);
    }
    SetFloat(row, value);
    if (Table() != nullptr) Table()->RecheckMarks();
}

void TFloatColumn::SetUnits(int units) {
    const int from = Table() ? Table()->Units() : kEnglishUnits;
    // The factor converts from the table's current system, because the table updates Units only
    // after its columns convert.
    const double factor = UnitFactor(from, units, UnitTemplate);
    constexpr double largest = std::numeric_limits<double>::max();
    for (int r = 0; r < RowCount(); ++r) {
        double converted = values_[static_cast<std::size_t>(r)] * factor;
        // A value at the edge of the double range saturates instead of becoming infinite.
        if (!std::isfinite(converted)) converted = std::copysign(largest, converted);
        storeAndNotify(r, converted);
    }
}

int TFloatColumn::GetWidth(const TextWidthFunction& textWidth, int pixelsPerInch) const {
    return std::max(TColumn::GetWidth(textWidth, pixelsPerInch), pixelsPerInch / 2);
}

void TFloatColumn::WriteColumn(ColStreamWriter& writer) const {
    TColumn::WriteColumn(writer);
    writer.WriteBoolean(TopDepth);
    writer.WriteString(kCurrentLayoutMark);
    writer.WriteString(UnitTemplate);
    writer.WriteFloat(DefaultValue);
}

// Only the definition is copied; values_ stays empty until AddColumn inserts rows filled with
// DefaultValue.
std::unique_ptr<TColumn> TFloatColumn::Clone() const {
    auto clone = std::make_unique<TFloatColumn>();
    CopyCommonTo(*clone);
    clone->TopDepth = TopDepth;
    clone->UnitTemplate = UnitTemplate;
    clone->DefaultValue = DefaultValue;
    return clone;
}

} // namespace vorlan::toolkit
