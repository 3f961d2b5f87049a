#pragma once

#include "Column.h"
#include "TableWindow.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vorlan::toolkit {

class ColStreamReader;
class ColStreamWriter;

// Events of a flex column whose row objects are not grid tables. ACol is the flex
// column's index among all columns, ARow the 0-based row.
using TButtonClickEvent =
    std::function<void(TGridTable& sender, int ACol, int ARow, TRowObject* AData)>;
using TGetButtonCaptionEvent = std::function<void(TGridTable& sender, int ACol, int ARow,
                                                  TRowObject* AData, std::string& ACaption)>;
using TGetChangedEvent =
    std::function<void(TGridTable& sender, int ACol, int ARow, TRowObject* AData, bool& AChanged)>;
using THideEvent = std::function<void(TGridTable& sender, int ACol, int ARow, TRowObject* AData)>;
using TInitRowEvent = std::function<void(TGridTable& sender, int ACol, int ARow, int AEnumType,
                                         std::unique_ptr<TRowObject>& AData)>;
using TResetChangedEvent =
    std::function<void(TGridTable& sender, int ACol, int ARow, TRowObject* AData)>;
using TSetRowEvent = std::function<void(TGridTable& sender, int ACol, TRowObject* AData, int ARow)>;
using TSetUnitsEvent =
    std::function<void(TGridTable& sender, int ACol, int ARow, TRowObject* AData, int AValue)>;
using TNotifyEvent = std::function<void(TGridTable& sender)>;

// One table of typed columns: the soil layer table and each layer's detail table.
// A table owns its columns; a column owns the values of all rows; a flex column owns one
// sub-table per row. Needs no window: the editing window attaches while it is open.
//
// Order of use: create, set the properties, add columns (or ReadColumns), then set
// RowCount and fill the cells through Cells(col, row).
class TGridTable : public TRowObject {
public:
    // Create(AOwner): a sub-table takes its owner's unit system; others start English.
    explicit TGridTable(TGridTable* owner = nullptr);
    ~TGridTable() override;
    TGridTable(const TGridTable&) = delete;
    TGridTable& operator=(const TGridTable&) = delete;

    // A table with the template's captions, row limits and column definitions, filled with
    // MinRows rows of default values and numbered as row `parentRow` of its owner.
    static std::unique_ptr<TGridTable> CreateFromTemplate(TGridTable* owner, int parentRow,
                                                          const TGridTable& templateTable);

    // --- published properties
    int Identifier() const { return identifier_; }
    // Takes v; a table that already had v gets this table's previous identifier.
    void SetIdentifier(int value);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    const std::string& Comments() const { return comments_; }
    void SetComments(const std::string& comments) { comments_ = comments; }
    int MinRows() const { return minRows_; }
    void SetMinRows(int value);
    int MaxRows() const { return maxRows_; }
    void SetMaxRows(int value) { maxRows_ = value; }
    bool HardwiredButton() const { return hardwiredButton_; }
    void SetHardwiredButton(bool value) { hardwiredButton_ = value; }
    int RowGroup() const { return rowGroup_; }
    void SetRowGroup(int value) { rowGroup_ = value < 1 ? 1 : value; }
    const std::string& TopLeft() const { return topLeft_; }
    void SetTopLeft(const std::string& text) { topLeft_ = text; }
    // The picture's file data (PNG, BMP, JPEG); shown under the comments.
    const std::vector<std::uint8_t>& HelpPicture() const { return helpPicture_; }
    void SetHelpPicture(std::vector<std::uint8_t> picture);
    // When set, the editing window is placed inside this control without border.
    const void* FormParent() const { return formParent_; }
    void SetFormParent(const void* parent) { formParent_ = parent; }

    TNotifyEvent OnResize;
    TButtonClickEvent OnButtonClick;
    TGetButtonCaptionEvent OnGetButtonCaption;
    TGetChangedEvent OnGetChanged;
    THideEvent OnHide;
    TInitRowEvent OnInitRow;
    TResetChangedEvent OnResetChanged;
    TSetRowEvent OnSetRow;
    TSetUnitsEvent OnSetUnits;

    // Checks of the values the user types: the message refusing `value` for the cell
    // (column index, row) of `table` (this table or a sub-table below it), or "" to take
    // it. Set on the outermost table; sub-tables use their owner's.
    std::function<std::string(const TGridTable& table, int column, int row, double value)>
        ValueCheck;
    // Marks again every cell of this table and the tables below it whose value the checks
    // refuse (a document from elsewhere, a row inserted or deleted); set on the outermost
    // table.
    std::function<void(TGridTable& table)> MarkCheck;
    // The message refusing a typed value, "" when it is taken or nobody checks.
    std::string CheckValue(int column, int row, double value) const;
    // Runs the outermost table's MarkCheck.
    void RecheckMarks();

    // A cell's mark: the message of a value the checks refuse, shown with the cell.
    void SetCellMark(int column, int row, const std::string& message);
    std::string CellMark(int column, int row) const;
    void ClearCellMarks() { marks_.clear(); }
    bool HasCellMarks() const { return !marks_.empty(); }

    // While the stored definitions are loaded, MinRows ≤ 0 becomes 1 instead of failing.
    void SetLoading(bool loading) { loading_ = loading; }

    // --- state
    int RowCount() const { return rowCount_; }
    void SetRowCount(int count);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TColumn& Columns(int index) const;
    TData& Cells(int column, int row) const;
    int Units() const { return units_; }
    // Converts every float column and sub-table to the new unit system.
    void SetUnits(int units);
    bool Changed() const;
    void SetChanged(bool changed);
    int ParentRow() const { return parentRow_; }
    void SetParentRow(int row);
    TGridTable* Owner() const { return owner_; }
    // Caption and row path: "Soil Layer Data " or "Clay Layer Data  2".
    std::string WindowCaption() const;

    void AddRowGroup();
    void InsertRowGroup(int row);
    void DeleteRowGroup(int row);

    int VisibleColumnCount() const;
    TColumn& VisibleColumns(int index) const;
    int HeaderRowCount() const;

    // Attaches a column: rows are created up to RowCount, controls allocated when a
    // window is attached, and the flex columns' template lists are synchronised.
    TColumn& AddColumn(std::unique_ptr<TColumn> column);
    void SyncTemplates();

    // The "Col" property: the column definitions in the component stream encoding.
    void WriteColumns(ColStreamWriter& writer) const;
    void ReadColumns(ColStreamReader& reader);
    std::vector<std::uint8_t> ColData() const;
    void SetColData(const std::vector<std::uint8_t>& bytes);

    // --- the editing window
    static void SetWindowFactory(TableWindowFactory factory);
    void ShowWindow();
    void ShowWindowModal();
    void CloseWindow();
    TableWindow* Window() const { return window_; }
    bool HasWindow() const { return window_ != nullptr; }
    // Called by the window when it closes and frees itself.
    void WindowClosed() { window_ = nullptr; }
    void AttachWindow(ControlParent controlParent, std::function<void(int, int)> cellChanged,
                      std::function<void()> dataChanged);
    void DetachWindow();
    ControlParent WindowControlParent() const { return controlParent_; }

    // Every live table in creation order.
    static const std::vector<TGridTable*>& RegisteredTables();

    // --- used by the columns
    void ColumnValueChanged(const TColumn& column, int row);
    void RaiseDataChanged();
    int IndexOf(const TColumn& column) const;

private:
    void showWindow(bool modal);

    int identifier_;
    std::string caption_;
    std::string comments_;
    int minRows_ = 1;
    int maxRows_ = 0;
    bool hardwiredButton_ = false;
    int rowGroup_ = 1;
    std::string topLeft_;
    std::vector<std::uint8_t> helpPicture_;
    const void* formParent_ = nullptr;
    bool loading_ = false;

    int rowCount_ = 0;
    int units_ = 1;
    bool changed_ = false;
    int parentRow_ = 0;
    TGridTable* owner_;
    std::vector<std::unique_ptr<TColumn>> columns_;

    std::map<std::pair<int, int>, std::string> marks_;

    TableWindow* window_ = nullptr;
    ControlParent controlParent_ = nullptr;
    std::function<void(int, int)> cellChanged_;
    std::function<void()> dataChanged_;
};

} // namespace vorlan::toolkit
