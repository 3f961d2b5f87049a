#pragma once

#include "Column.h"

namespace vorlan::toolkit {

// One template entry of a flex column: a table Identifier, or a position in the table
// registry.
struct TIntWrapper {
    bool ByIdentifier = true;
    int Value = -1;
};

using TGridTableList = std::vector<TIntWrapper>;

// Resolves a template entry to a live table, or nullptr.
TGridTable* ResolveTemplate(const TIntWrapper& entry);

// The flex column: each row owns a sub-table built from the template chosen by the row's
// item in column 0 (or an object of the application), opened by a button in the cell.
class TTableColumn : public TColumn {
public:
    TTableColumn() = default;
    TTableColumn(std::vector<std::string> headers, TGridTableList templates);
    ~TTableColumn() override;
    static std::unique_ptr<TColumn> CreateFromReader(TGridTable& table, ColStreamReader& reader);

    TGridTableList Templates;

    void InsertRows(int row, int count) override;
    void DeleteRow(int row) override;
    TGridTable* GetTable(int row) const override;
    TRowObject* GetObject(int row) const override;
    bool GetChanged() const override;
    void HideRows() override;
    void ResetChanged() override;
    void SetUnits(int units) override;
    int GetWidth(const TextWidthFunction& textWidth, int pixelsPerInch) const override;
    void WriteColumn(ColStreamWriter& writer) const override;
    std::unique_ptr<TColumn> Clone() const override;

    // Replaces the row's object by a fresh one for the row's present item.
    void RebuildRow(int row);
    // "1: Sand Layer Data": the row number and the row object's caption.
    std::string ButtonCaption(int row) const;

    bool UsesControls() const override { return true; }
    bool ControlsAllocated() const override { return parent_ != nullptr; }
    void AllocateControls(ControlParent parent, int topRow, int count) override;
    CellControl& GetControl(int index) override;
    void ReleaseControls() override;
    // The user pressed the button of slot `slot`: opens the row's sub-table window.
    void ClickButton(int slot);

private:
    // A column read for `table` whose templates would copy themselves without end (naming
    // the table, a table above it, or a loop of templates) raises ETableError.
    void refuseTemplateLoops(const TGridTable& table) const;
    std::unique_ptr<TRowObject> buildRowObject(int row);
    void renumberFrom(int row);
    void refreshButtonCaptions();
    std::vector<std::unique_ptr<TRowObject>> objects_;
    std::vector<CellControl> buttons_;
    ControlParent parent_ = nullptr;
};

} // namespace vorlan::toolkit
