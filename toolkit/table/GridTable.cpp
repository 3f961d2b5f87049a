/*
 * Holds a table of typed columns with its row count, unit system, cell marks and link to an
 * editing window, and keeps a process-wide list of live tables. Row operations update rowCount_
 * first, then forward to every column from left to right. Value changes flow back from the columns
 * through ColumnValueChanged and RaiseDataChanged into the callbacks stored by AttachWindow. Value
 * checks and re-marking walk the owner chain up to the outermost table. Column definitions are
 * stored as a type code followed by each column's own data, and read back through the matching
 * CreateFromReader.
 */
#include "GridTable.h"

#include "ColStream.h"
#include "ColumnTypeRegistry.h"
#include "EnumColumn.h"
#include "TableColumn.h"
#include "TableErrors.h"

#include <algorithm>

namespace vorlan::toolkit {
namespace {

// Every live table in creation order, and the counter that gives new tables their
// identifier. Process-wide, used on the GUI thread only.
std::vector<TGridTable*>& tableRegistry() {
    // Pointers that are not owned: the constructor adds a table and the destructor removes it.
    static std::vector<TGridTable*> tables;
    return tables;
}

int& identifierCounter() {
    // Counts up once per constructed table and is never reset.
    static int counter = 0;
    return counter;
}

TableWindowFactory& windowFactory() {
    static TableWindowFactory factory;
    return factory;
}

} // namespace

TGridTable::TGridTable(TGridTable* owner)
    : identifier_(identifierCounter()++), units_(owner ? owner->Units() : 1), owner_(owner) {
    tableRegistry().push_back(this);
}

TGridTable::~TGridTable() {
    // window_ is cleared before the window is told, so any call the window makes back during
    // TableDestroyed sees no window.
    if (window_ != nullptr) {
        TableWindow* window = window_;
        window_ = nullptr;
        window->TableDestroyed();
    }
    // The callbacks are dropped first, so deleting rows below raises no events into a window.
    cellChanged_ = nullptr;
    dataChanged_ = nullptr;
    // Rows go first, so sub-tables are freed while their owner is still whole.
    for (auto& column : columns_)
        while (column->RowCount() > 0)
            column->DeleteRow(column->RowCount() - 1);
    columns_.clear();
    auto& tables = tableRegistry();
    tables.erase(std::remove(tables.begin(), tables.end(), this), tables.end());
}

const std::vector<TGridTable*>& TGridTable::RegisteredTables() {
    return tableRegistry();
}

std::unique_ptr<TGridTable> TGridTable::CreateFromTemplate(TGridTable* owner, int parentRow,
                                                           const TGridTable& templateTable) {
    auto table = std::make_unique<TGridTable>(owner);
    table->caption_ = templateTable.caption_;
    table->comments_ = templateTable.comments_;
    table->topLeft_ = templateTable.topLeft_;
    // With zero rows, AddColumn creates no rows for each cloned column; the rows come in one pass
    // once every column is present. minRows_ is copied directly, bypassing the SetMinRows check.
    table->SetRowCount(0);
    table->minRows_ = templateTable.minRows_;
    table->maxRows_ = templateTable.maxRows_;
    for (const auto& column : templateTable.columns_)
        table->AddColumn(column->Clone());
    table->SetParentRow(parentRow);
    table->SetRowCount(table->minRows_);
    table->RaiseDataChanged();
    return table;
}

void TGridTable::SetIdentifier(int value) {
    if (value < 0) return;
    // The two identifiers are swapped rather than duplicated. Example: A has 3 and B has 5;
    // A.SetIdentifier(5) gives B 3 and A 5. A negative value is ignored.
    for (TGridTable* other : tableRegistry())
        if (other != this && other->identifier_ == value) other->identifier_ = identifier_;
    identifier_ = value;
}

void TGridTable::SetMinRows(int value) {
    if (value <= 0) {
        if (!loading_) throw ETableError("Value must be greater than 0");
        value = 1;
    }
    minRows_ = value;
}

void TGridTable::SetHelpPicture(std::vector<std::uint8_t> picture) {
    helpPicture_ = std::move(picture);
    if (window_) window_->HelpPictureChanged();
}

void TGridTable::SetRowCount(int count) {
    // A negative count becomes 0. Columns shrink from the last row and grow in steps of RowGroup.
    rowCount_ = std::max(0, count);
    for (auto& column : columns_) {
        while (column->RowCount() > rowCount_)
            column->DeleteRow(column->RowCount() - 1);
        while (column->RowCount() < rowCount_)
            column->InsertRows(column->RowCount(), rowGroup_);
    }
}

TColumn& TGridTable::Columns(int index) const {
    if (index < 0 || index >= ColumnCount()) throw EListError("Index out of bounds");
    return *columns_[static_cast<std::size_t>(index)];
}

TData& TGridTable::Cells(int column, int row) const {
    return Columns(column).Data(row);
}

void TGridTable::SetUnits(int units) {
    if (units == units_) return;
    // Columns convert while Units still names the system the values are in.
    for (auto& column : columns_)
        column->SetUnits(units);
    units_ = units;
    RaiseDataChanged();
}

bool TGridTable::Changed() const {
    if (changed_) return true;
    return std::any_of(columns_.begin(), columns_.end(),
                       [](const auto& column) { return column->GetChanged(); });
}

void TGridTable::SetChanged(bool changed) {
    changed_ = changed;
    // Setting true marks only the table; clearing also resets every column.
    if (!changed)
        for (auto& column : columns_)
            column->ResetChanged();
}

void TGridTable::SetParentRow(int row) {
    parentRow_ = row;
    if (window_) window_->SetCaption(WindowCaption());
}

std::string TGridTable::WindowCaption() const {
    std::vector<const TGridTable*> chain;
    // The path is built outermost first. Example: caption "Clay Layer Data" with parent row 2
    // gives "Clay Layer Data  2". Rows of 0 add nothing, leaving a trailing space.
    for (const TGridTable* table = this; table != nullptr; table = table->owner_)
        chain.push_back(table);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if ((*it)->parentRow_ != 0) path += " " + std::to_string((*it)->parentRow_);
    return caption_ + " " + path;
}

void TGridTable::AddRowGroup() {
    rowCount_ += rowGroup_;
    for (auto& column : columns_)
        column->InsertRows(column->RowCount(), rowGroup_);
    RaiseDataChanged();
}

void TGridTable::InsertRowGroup(int row) {
    if (row < 0 || row > rowCount_) throw EListError("Index out of bounds");
    // The row is rounded down to the start of its group. Example: with groups of 3, row 4 inserts
    // at 3. row == RowCount appends.
    const int at = rowGroup_ * (row / rowGroup_);
    rowCount_ += rowGroup_;
    for (auto& column : columns_)
        column->InsertRows(at, rowGroup_);
    RecheckMarks(); // a new layer of depth 0, or one no longer below the layer above
    RaiseDataChanged();
}

std::string TGridTable::CheckValue(int column, int row, double value) const {
    for (const TGridTable* table = this; table != nullptr; table = table->owner_)
        if (table->ValueCheck) return table->ValueCheck(*this, column, row, value);
    return {};
}

void TGridTable::RecheckMarks() {
    TGridTable* root = this;
    while (root->owner_ != nullptr)
        root = root->owner_;
    if (root->MarkCheck) root->MarkCheck(*root);
}

void TGridTable::SetCellMark(int column, int row, const std::string& message) {
    // An empty message removes the mark instead of storing it.
    if (message.empty())
        marks_.erase({column, row});
    else
        marks_[{column, row}] = message;
}

std::string TGridTable::CellMark(int column, int row) const {
    const auto found = marks_.find({column, row});
    return found == marks_.end() ? std::string() : found->second;
}

void TGridTable::DeleteRowGroup(int row) {
    if (row < 0 || row >= rowCount_) throw EListError("Index out of bounds");
    const int first = rowGroup_ * (row / rowGroup_);
    // The last group may be short. Example: 5 rows, groups of 2, row 4 gives first 4 and count 1.
    // Deleting repeatedly at first removes consecutive rows.
    const int count = std::min(rowGroup_, rowCount_ - first);
    rowCount_ -= count;
    for (auto& column : columns_)
        for (int i = 0; i < count; ++i)
            column->DeleteRow(first);
    RecheckMarks();
    RaiseDataChanged();
}

int TGridTable::VisibleColumnCount() const {
    return static_cast<int>(std::count_if(columns_.begin(), columns_.end(),
                                          [](const auto& column) { return column->Visible; }));
}

TColumn& TGridTable::VisibleColumns(int index) const {
    int seen = 0;
    for (const auto& column : columns_)
        if (column->Visible && seen++ == index) return *column;
    throw EListError("Index out of bounds");
}

int TGridTable::HeaderRowCount() const {
    int count = 0;
    for (const auto& column : columns_)
        if (column->Visible) count = std::max(count, column->HeaderCount());
    return count;
}

TColumn& TGridTable::AddColumn(std::unique_ptr<TColumn> column) {
    // table_ is set before InsertRows, because a column's row insertion can consult its table; a
    // float column looks up its depth neighbour, for example.
    column->table_ = this;
    column->InsertRows(0, rowCount_);
    if (window_ && controlParent_ && column->UsesControls() && rowCount_ > 0)
        column->AllocateControls(controlParent_, 0, rowCount_);
    columns_.push_back(std::move(column));
    SyncTemplates();
    return *columns_.back();
}

void TGridTable::SyncTemplates() {
    std::size_t length = 1;
    // The template list length is the first column's item count when that column is an enum
    // column, otherwise 1. New entries get {true, -1}, and existing entries are kept.
    if (!columns_.empty())
        if (auto* itemColumn = dynamic_cast<TEnumColumn*>(columns_.front().get()))
            length = itemColumn->Items.size();
    for (auto& column : columns_)
        if (auto* flex = dynamic_cast<TTableColumn*>(column.get()))
            flex->Templates.resize(length, TIntWrapper{true, -1});
}

void TGridTable::WriteColumns(ColStreamWriter& writer) const {
    writer.WriteInteger(ColumnCount());
    for (const auto& column : columns_) {
        writer.WriteInteger(ColumnTypeCode(*column));
        column->WriteColumn(writer);
    }
}

void TGridTable::ReadColumns(ColStreamReader& reader) {
    int count = 0;
    try {
        count = reader.ReadInteger();
    } catch (const std::exception&) {
        throw ETableError("Error reading column count");
    }
    for (int i = 0; i < count; ++i) {
        try {
            const TColumnTypeStorage* type = FindColumnType(reader.ReadInteger());
            if (type == nullptr) throw ETableError("Error Column Class not defined");
            AddColumn(type->CreateFromReader(*this, reader));
        } catch (const std::exception& error) {
            throw ETableError("Error occurred when creating column " + std::to_string(i) + ": " +
                              error.what());
        }
    }
    RaiseDataChanged();
}

std::vector<std::uint8_t> TGridTable::ColData() const {
    ColStreamWriter writer;
    WriteColumns(writer);
    return writer.Bytes();
}

void TGridTable::SetColData(const std::vector<std::uint8_t>& bytes) {
    ColStreamReader reader(bytes);
    // Read columns are added after any existing ones.
    ReadColumns(reader);
}

void TGridTable::SetWindowFactory(TableWindowFactory factory) {
    windowFactory() = std::move(factory);
}

void TGridTable::showWindow(bool modal) {
    // The call does nothing without a visible column, a factory, or a window from the factory. An
    // existing window is reused.
    if (VisibleColumnCount() == 0) return;
    if (window_ == nullptr) {
        if (!windowFactory()) return;
        window_ = windowFactory()(*this);
        if (window_ == nullptr) return;
    }
    window_->Show(modal);
}

void TGridTable::ShowWindow() {
    showWindow(false);
}

void TGridTable::ShowWindowModal() {
    showWindow(true);
}

void TGridTable::CloseWindow() {
    if (window_) window_->RequestClose();
}

void TGridTable::AttachWindow(ControlParent controlParent,
                              std::function<void(int, int)> cellChanged,
                              std::function<void()> dataChanged) {
    controlParent_ = controlParent;
    cellChanged_ = std::move(cellChanged);
    dataChanged_ = std::move(dataChanged);
}

void TGridTable::DetachWindow() {
    for (auto& column : columns_)
        column->ReleaseControls();
    controlParent_ = nullptr;
    cellChanged_ = nullptr;
    dataChanged_ = nullptr;
}

void TGridTable::ColumnValueChanged(const TColumn& column, int row) {
    const int index = IndexOf(column);
    // A change in an enum first column rebuilds that row in the first flex column only.
    // cellChanged_ fires only for a column of this table.
    if (index == 0 && dynamic_cast<const TEnumColumn*>(&column) != nullptr) {
        // A new soil type gets a fresh detail table of that type.
        for (auto& other : columns_)
            if (auto* flex = dynamic_cast<TTableColumn*>(other.get())) {
                flex->RebuildRow(row);
                break;
            }
    }
    if (cellChanged_ && index >= 0) cellChanged_(index, row);
}

void TGridTable::RaiseDataChanged() {
    if (dataChanged_) dataChanged_();
}

int TGridTable::IndexOf(const TColumn& column) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].get() == &column) return static_cast<int>(i);
    return -1;
}

} // namespace vorlan::toolkit
