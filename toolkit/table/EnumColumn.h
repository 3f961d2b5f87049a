#pragma once

#include "Column.h"

namespace vorlan::toolkit {

// An item of a fixed list, stored as the item number (1-based); edited with drop-down
// lists lent to the editing window.
class TEnumColumn : public TColumn {
public:
    TEnumColumn() = default;
    TEnumColumn(std::vector<std::string> headers, std::vector<std::string> items);
    static std::unique_ptr<TColumn> CreateFromReader(TGridTable& table, ColStreamReader& reader);

    std::vector<std::string> Items;

    void InsertRows(int row, int count) override;
    void DeleteRow(int row) override;
    int GetInteger(int row) const override;
    // Stores and notifies only when the value differs from the stored one.
    void SetInteger(int row, int value) override;
    std::string GetText(int row) const override;
    void SetText(int row, const std::string& text) override;
    int GetWidth(const TextWidthFunction& textWidth, int pixelsPerInch) const override;
    void WriteColumn(ColStreamWriter& writer) const override;
    std::unique_ptr<TColumn> Clone() const override;

    bool UsesControls() const override { return true; }
    bool ControlsAllocated() const override { return parent_ != nullptr; }
    void AllocateControls(ControlParent parent, int topRow, int count) override;
    CellControl& GetControl(int index) override;
    void ReleaseControls() override;
    // The user chose item `itemIndex` (0-based) in the list of slot `slot`.
    void ChooseItem(int slot, int itemIndex);

private:
    std::vector<int> values_;
    std::vector<CellControl> lists_;
    ControlParent parent_ = nullptr;
};

} // namespace vorlan::toolkit
