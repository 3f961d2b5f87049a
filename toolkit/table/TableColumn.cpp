/*
 * Implements the flex column, in which every row owns a row object: either a sub-table copied from
 * a template chosen by the row's item in column 0, or an object made by the table's OnInitRow
 * callback. Templates holds one entry per item, resolved through the table registry by identifier
 * or by registry index. Per-row operations such as change tracking, hiding, units and button
 * clicks go to the sub-table when there is one, and otherwise to the matching table callback.
 * Template loops are refused twice: when a column is read, by walking template chains, and when
 * rows are built, through a shared stack of templates being copied.
 */
#include "TableColumn.h"

#include "ColStream.h"
#include "EnumColumn.h"
#include "GridTable.h"
#include "TableErrors.h"

#include <algorithm>

namespace vorlan::toolkit {
namespace {

// Written before the template list; any other string read there means the earlier layout with a
// single index.
constexpr const char* kCurrentLayoutMark = "FLEXCOLUMN2";
constexpr const char* kTemplateLoop =
    "Error sub-table template refers back to its own table or a table above it";

// The templates whose copies are being built right now, outermost first.
std::vector<const TGridTable*>& templatesInProgress() {
    // One stack shared by every column, so a nested copy sees the templates of all builds around
    // it.
    static std::vector<const TGridTable*> tables;
    return tables;
}

// True when candidate is table itself or any of its owners, walking the Owner chain to the top.
bool isSelfOrAbove(const TGridTable* candidate, const TGridTable* table) {
    for (const TGridTable* t = table; t != nullptr; t = t->Owner())
        if (t == candidate) return true;
    return false;
}

// True when copying `start` as a sub-table of `table` would never end: a template reached
// from it, directly or through the templates of its own flex columns, is `table`, a table
// above it, or one already on the way.
bool leadsBack(const TGridTable* start, const TGridTable& table,
               std::vector<const TGridTable*>& path, std::vector<const TGridTable*>& cleared) {
    // path holds the templates on the current walk and cleared holds those already proven
    // loop-free, so a template shared by several entries is walked once. Example: if A's flex
    // column lists B and B's lists A, checking A puts A on path, visits B, and finds A on path
    // again.
    if (isSelfOrAbove(start, &table) || std::find(path.begin(), path.end(), start) != path.end())
        return true;
    if (std::find(cleared.begin(), cleared.end(), start) != cleared.end()) return false;
    path.push_back(start);
    for (int c = 0; c < start->ColumnCount(); ++c)
        if (auto* flex = dynamic_cast<const TTableColumn*>(&start->Columns(c)))
            for (const TIntWrapper& entry : flex->Templates)
                if (const TGridTable* next = ResolveTemplate(entry))
                    if (leadsBack(next, table, path, cleared)) return true;
    path.pop_back();
    cleared.push_back(start);
    return false;
}

// Marks a template as being copied for as long as the copy is built.
class TemplateInProgress {
public:
    // Pushes in the constructor and pops in the destructor, so the stack unwinds even when
    // CreateFromTemplate throws.
    explicit TemplateInProgress(const TGridTable* table) { templatesInProgress().push_back(table); }
    ~TemplateInProgress() { templatesInProgress().pop_back(); }
    TemplateInProgress(const TemplateInProgress&) = delete;
    TemplateInProgress& operator=(const TemplateInProgress&) = delete;
};

} // namespace

// By identifier, the first registered table with that identifier wins; otherwise Value is a
// registry position. Unknown identifiers and positions out of range give nullptr.
TGridTable* ResolveTemplate(const TIntWrapper& entry) {
    const auto& tables = TGridTable::RegisteredTables();
    if (entry.ByIdentifier) {
        for (TGridTable* table : tables)
            if (table->Identifier() == entry.Value) return table;
        return nullptr;
    }
    if (entry.Value < 0 || entry.Value >= static_cast<int>(tables.size())) return nullptr;
    return tables[static_cast<std::size_t>(entry.Value)];
}

TTableColumn::TTableColumn(std::vector<std::string> headers, TGridTableList templates)
    : Templates(std::move(templates)) {
    Headers() = std::move(headers);
}

// Sub-tables are freed before the proxies and the rest of the column.
TTableColumn::~TTableColumn() {
    objects_.clear();
}

std::unique_ptr<TColumn> TTableColumn::CreateFromReader(TGridTable& table,
                                                        ColStreamReader& reader) {
    auto column = std::make_unique<TTableColumn>();
    column->ReadCommon(reader);
    const std::string mark = reader.ReadString();
    // Current layout: a list of identifiers, each kept as a by-identifier entry.
    if (mark == kCurrentLayoutMark) {
        reader.ReadListBegin();
        while (!reader.EndOfList())
            column->Templates.push_back({true, reader.ReadInteger()});
        reader.ReadListEnd();
        column->refuseTemplateLoops(table);
        return column;
    }
    // The earlier layout stored one registry index for the whole column.
    const int index = reader.ReadInteger();
    auto* itemColumn =
        table.ColumnCount() > 0 ? dynamic_cast<TEnumColumn*>(&table.Columns(0)) : nullptr;
    if (itemColumn == nullptr) {
        column->Templates.push_back({false, index});
    } else {
        for (std::size_t i = 0; i < itemColumn->Items.size(); ++i) {
            if (table.HardwiredButton())
                column->Templates.push_back({false, index});
            else
                column->Templates.push_back({true, static_cast<int>(i) + 1});
        }
    }
    // A loop throws ETableError here, and the half-read column is freed with its unique_ptr.
    column->refuseTemplateLoops(table);
    return column;
}

// path and cleared are shared across all entries, so templates already cleared through one entry
// are not walked again.
void TTableColumn::refuseTemplateLoops(const TGridTable& table) const {
    std::vector<const TGridTable*> path;
    std::vector<const TGridTable*> cleared;
    for (const TIntWrapper& entry : Templates)
        if (const TGridTable* resolved = ResolveTemplate(entry))
            if (leadsBack(resolved, table, path, cleared)) throw ETableError(kTemplateLoop);
}

std::unique_ptr<TRowObject> TTableColumn::buildRowObject(int row) {
    TGridTable* table = Table();
    if (table == nullptr) return nullptr;
    // Items are 1-based: item n uses Templates[n-1], and a table without an enum first column uses
    // item 1.
    int item = 1;
    if (table->ColumnCount() > 0)
        if (auto* itemColumn = dynamic_cast<TEnumColumn*>(&table->Columns(0)))
            item = itemColumn->GetInteger(row);
    // An item beyond the template list has no template: the row gets no sub-table.
    TGridTable* templateTable = nullptr;
    if (item >= 1 && item <= static_cast<int>(Templates.size()))
        templateTable = ResolveTemplate(Templates[static_cast<std::size_t>(item - 1)]);
    if (templateTable != nullptr) {
        // Templates are resolved when rows are built, so a loop can also close through a
        // table registered after the column was read.
        const auto& inProgress = templatesInProgress();
        if (isSelfOrAbove(templateTable, table) ||
            std::find(inProgress.begin(), inProgress.end(), templateTable) != inProgress.end())
            throw ETableError(kTemplateLoop);
        const TemplateInProgress copying(templateTable);
        // The sub-table gets a 1-based parent row, row + 1, matching renumberFrom, while OnSetRow
        // callbacks get 0-based rows.
        return TGridTable::CreateFromTemplate(table, row + 1, *templateTable);
    }
    // With no template, the row's object comes from OnInitRow, which may leave it null; without
    // that callback the row holds nothing.
    if (!table->OnInitRow) return nullptr;
    std::unique_ptr<TRowObject> object;
    table->OnInitRow(*table, Index(), row, item, object);
    if (table->OnSetRow) table->OnSetRow(*table, Index(), object.get(), row);
    return object;
}

void TTableColumn::RebuildRow(int row) {
    CheckRow(row);
    auto fresh = buildRowObject(row);
    // The previous object is freed only once its replacement exists.
    objects_[static_cast<std::size_t>(row)] = std::move(fresh);
    refreshButtonCaptions();
}

void TTableColumn::InsertRows(int row, int count) {
    // Empty placeholders go in first so that objects_ lines up with the rows the base class counts
    // before the objects are built.
    for (int i = 0; i < count; ++i)
        objects_.insert(objects_.begin() + row, nullptr);
    TColumn::InsertRows(row, count);
    for (int r = row; r < row + count; ++r)
        objects_[static_cast<std::size_t>(r)] = buildRowObject(r);
    // Rows after the inserted block move down: inserting 2 rows at row 3 renumbers rows 5 onward,
    // whose sub-tables get parent rows 6 and up.
    renumberFrom(row + count);
    refreshButtonCaptions();
}

void TTableColumn::DeleteRow(int row) {
    CheckRow(row);
    // Erasing frees the row's object; later rows then move up and are renumbered from row.
    objects_.erase(objects_.begin() + row);
    TColumn::DeleteRow(row);
    renumberFrom(row);
    refreshButtonCaptions();
}

void TTableColumn::renumberFrom(int row) {
    TGridTable* table = Table();
    for (int r = row; r < RowCount(); ++r) {
        TRowObject* object = objects_[static_cast<std::size_t>(r)].get();
        if (auto* subTable = dynamic_cast<TGridTable*>(object))
            subTable->SetParentRow(r + 1);
        else if (object && table && table->OnSetRow)
            table->OnSetRow(*table, Index(), object, r);
    }
}

// A null object gives nullptr; an object that is not a grid table throws EInvalidCast.
TGridTable* TTableColumn::GetTable(int row) const {
    TRowObject* object = GetObject(row);
    if (object == nullptr) return nullptr;
    auto* subTable = dynamic_cast<TGridTable*>(object);
    if (subTable == nullptr) throw EInvalidCast("Invalid class typecast");
    return subTable;
}

TRowObject* TTableColumn::GetObject(int row) const {
    CheckRow(row);
    return objects_[static_cast<std::size_t>(row)].get();
}

// Stops at the first changed row; rows without a sub-table ask OnGetChanged, and count as
// unchanged when that callback is missing.
bool TTableColumn::GetChanged() const {
    TGridTable* table = Table();
    for (int r = 0; r < RowCount(); ++r) {
        TRowObject* object = objects_[static_cast<std::size_t>(r)].get();
        if (auto* subTable = dynamic_cast<TGridTable*>(object)) {
            if (subTable->Changed()) return true;
        } else if (table && table->OnGetChanged) {
            bool changed = false;
            table->OnGetChanged(*table, Index(), r, object, changed);
            if (changed) return true;
        }
    }
    return false;
}

void TTableColumn::HideRows() {
    TGridTable* table = Table();
    for (int r = 0; r < RowCount(); ++r) {
        TRowObject* object = objects_[static_cast<std::size_t>(r)].get();
        if (auto* subTable = dynamic_cast<TGridTable*>(object))
            subTable->CloseWindow();
        else if (table && table->OnHide)
            table->OnHide(*table, Index(), r, object);
    }
}

void TTableColumn::ResetChanged() {
    TGridTable* table = Table();
    for (int r = 0; r < RowCount(); ++r) {
        TRowObject* object = objects_[static_cast<std::size_t>(r)].get();
        if (auto* subTable = dynamic_cast<TGridTable*>(object))
            subTable->SetChanged(false);
        else if (table && table->OnResetChanged)
            table->OnResetChanged(*table, Index(), r, object);
    }
}

void TTableColumn::SetUnits(int units) {
    TGridTable* table = Table();
    for (int r = 0; r < RowCount(); ++r) {
        TRowObject* object = objects_[static_cast<std::size_t>(r)].get();
        if (auto* subTable = dynamic_cast<TGridTable*>(object))
            subTable->SetUnits(units);
        else if (table && table->OnSetUnits)
            table->OnSetUnits(*table, Index(), r, object, units);
    }
}

int TTableColumn::GetWidth(const TextWidthFunction& textWidth, int pixelsPerInch) const {
    // At least two inches: 96 pixels per inch gives a floor of 192 pixels.
    return std::max(TColumn::GetWidth(textWidth, pixelsPerInch), 2 * pixelsPerInch);
}

// Each entry is written as the identifier it resolves to now, or -1 when unresolved, so index
// entries come back by identifier when read.
void TTableColumn::WriteColumn(ColStreamWriter& writer) const {
    TColumn::WriteColumn(writer);
    writer.WriteString(kCurrentLayoutMark);
    writer.WriteListBegin();
    for (const auto& entry : Templates) {
        const TGridTable* resolved = ResolveTemplate(entry);
        writer.WriteInteger(resolved ? resolved->Identifier() : -1);
    }
    writer.WriteListEnd();
}

std::unique_ptr<TColumn> TTableColumn::Clone() const {
    auto clone = std::make_unique<TTableColumn>();
    CopyCommonTo(*clone);
    // Each entry is copied as the registry position it resolves to now.
    const auto& tables = TGridTable::RegisteredTables();
    for (const auto& entry : Templates) {
        // -1 means unresolved, which ResolveTemplate later maps to nullptr; the row objects are
        // not copied.
        int index = -1;
        if (const TGridTable* resolved = ResolveTemplate(entry))
            for (std::size_t i = 0; i < tables.size(); ++i)
                if (tables[i] == resolved) index = static_cast<int>(i);
        clone->Templates.push_back({false, index});
    }
    return clone;
}

std::string TTableColumn::ButtonCaption(int row) const {
    TRowObject* object = GetObject(row);
    std::string caption;
    if (auto* subTable = dynamic_cast<TGridTable*>(object)) {
        caption = subTable->Caption();
    } else if (TGridTable* table = Table(); table && table->OnGetButtonCaption) {
        table->OnGetButtonCaption(*table, Index(), row, object, caption);
    }
    // Example: row 2 with a sand sub-table shows "3: Sand Layer Data".
    return std::to_string(row + 1) + ": " + caption;
}

void TTableColumn::refreshButtonCaptions() {
    // A button whose Tag is no longer a row, as after a delete, gets an empty caption.
    for (auto& button : buttons_)
        button.Caption = (button.Tag >= 0 && button.Tag < RowCount()) ? ButtonCaption(button.Tag)
                                                                      : std::string();
}

void TTableColumn::AllocateControls(ControlParent parent, int topRow, int count) {
    if (parent == nullptr) throw ETableError("null parent");
    // Controls stay bound to one parent until ReleaseControls. The rows must fit: with 5 rows,
    // topRow 3 allows count 2 but not 3.
    if (!buttons_.empty() && parent_ != parent)
        throw ETableError("Attempt to change parent with controls already allocated");
    if (topRow < 0 || topRow >= RowCount()) throw ETableError("ATopRow " + std::to_string(topRow));
    if (count < 1 || topRow + count > RowCount())
        throw ETableError("ACount " + std::to_string(count));
    parent_ = parent;
    buttons_.resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        buttons_[static_cast<std::size_t>(k)].Tag = topRow + k;
    refreshButtonCaptions();
}

CellControl& TTableColumn::GetControl(int index) {
    if (index < 0 || index >= static_cast<int>(buttons_.size()))
        throw EListError("Index out of bounds");
    return buttons_[static_cast<std::size_t>(index)];
}

void TTableColumn::ReleaseControls() {
    buttons_.clear();
    parent_ = nullptr;
}

void TTableColumn::ClickButton(int slot) {
    const int row = GetControl(slot).Tag;
    TRowObject* object = GetObject(row);
    TGridTable* table = Table();
    if (auto* subTable = dynamic_cast<TGridTable*>(object)) {
        // A sub-table opens modal when the owning table's window is modal and modeless otherwise;
        // objects that are not tables go to OnButtonClick.
        const bool modal = table && table->Window() && table->Window()->IsModal();
        if (modal)
            subTable->ShowWindowModal();
        else
            subTable->ShowWindow();
    } else if (table && table->OnButtonClick) {
        table->OnButtonClick(*table, Index(), row, object);
    }
}

} // namespace vorlan::toolkit
