#pragma once

#include "TableWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorlan::toolkit {

class ColStreamReader;
class ColStreamWriter;
class TColumn;
class TGridTable;

// A row object of a flex column: a sub-table or an object of the application.
class TRowObject {
public:
    virtual ~TRowObject() = default;
};

// Proxy of one cell: its column; its row is its position in the column's proxy list.
class TData {
public:
    explicit TData(TColumn& column) : column_(&column) {}

    double AsFloat() const;
    void SetAsFloat(double value);
    int AsInteger() const;
    void SetAsInteger(int value);
    std::string AsString() const;
    // The row's sub-table; nullptr when the row has no object.
    TGridTable* AsTable() const;

    TColumn& Column() const { return *column_; }
    int Row() const;

private:
    TColumn* column_;
};

// One in-cell control slot lent to the editing window (a drop-down list or a button).
// The window draws a widget per slot from these fields.
struct CellControl {
    int Tag = -1;           // the table row the control stands on
    int SelectedIndex = -1; // drop-down list: the selected item (value - 1)
    std::string Caption;    // button: "1: Sand Layer Data"
};

// Measures text for column widths (the window's canvas).
using TextWidthFunction = std::function<int(const std::string&)>;

// Abstract column: header lines, flags and one TData proxy per row.
class TColumn {
public:
    TColumn() = default;
    virtual ~TColumn() = default;
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;

    // Header lines, top to bottom.
    std::vector<std::string>& Headers() { return headers_; }
    const std::vector<std::string>& Headers() const { return headers_; }
    int HeaderCount() const { return static_cast<int>(headers_.size()); }
    virtual std::string GetHeader(int index) const;

    bool Visible = true;
    // Setting a value on one row sets every row of that row's row group.
    bool GroupShared = false;

    int RowCount() const { return static_cast<int>(proxies_.size()); }
    TData& Data(int row);
    int RowOf(const TData& data) const;

    // Storage is created by the concrete classes before they call the base.
    virtual void InsertRows(int row, int count);
    virtual void DeleteRow(int row);

    virtual TGridTable* GetTable(int row) const;
    virtual double GetFloat(int row) const;
    virtual void SetFloat(int row, double value);
    virtual int GetInteger(int row) const;
    virtual void SetInteger(int row, int value);
    virtual TRowObject* GetObject(int row) const;
    virtual std::string GetText(int row) const;
    virtual void SetText(int row, const std::string& text);
    virtual bool GetChanged() const { return false; }
    virtual void HideRows() {}
    virtual void ResetChanged() {}
    virtual void SetUnits(int units);

    int RowGroupSize() const;
    // Widest header line plus two blanks, at least the class's minimum width.
    virtual int GetWidth(const TextWidthFunction& textWidth, int pixelsPerInch) const;

    // Writes the common part and the class part of the "Col" data.
    virtual void WriteColumn(ColStreamWriter& writer) const;
    // New column of the same class with the same definition, without values.
    virtual std::unique_ptr<TColumn> Clone() const = 0;

    virtual bool UsesControls() const { return false; }
    virtual bool ControlsAllocated() const { return false; }
    virtual void AllocateControls(ControlParent parent, int topRow, int count);
    virtual CellControl& GetControl(int index);
    virtual void ReleaseControls() {}

    TGridTable* Table() const { return table_; }
    // Position among all columns of the table; -1 when not attached.
    int Index() const;

protected:
    // Raises EListError "Index out of bounds" for a row the column does not hold.
    void CheckRow(int row) const;
    void ReadCommon(ColStreamReader& reader);
    void CopyCommonTo(TColumn& clone) const;
    // Rows that a value set on `row` goes to: its row group when group-shared.
    std::pair<int, int> RowsToSet(int row) const;
    void NotifyValueChanged(int row);

private:
    friend class TGridTable;
    std::vector<std::string> headers_;
    std::vector<std::unique_ptr<TData>> proxies_;
    TGridTable* table_ = nullptr;
};

} // namespace vorlan::toolkit
