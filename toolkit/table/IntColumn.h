#pragma once

#include "Column.h"

#include <cstdint>
#include <limits>

namespace vorlan::toolkit {

// A whole number with a default and a range; the range is checked on entries typed while
// the table's window is open.
class TIntColumn : public TColumn {
public:
    TIntColumn() = default;
    TIntColumn(std::vector<std::string> headers, int defaultValue, int minValue, int maxValue);
    static std::unique_ptr<TColumn> CreateFromReader(TGridTable& table, ColStreamReader& reader);

    int DefaultValue = 0;
    int MinValue = std::numeric_limits<std::int32_t>::min();
    int MaxValue = std::numeric_limits<std::int32_t>::max();

    void InsertRows(int row, int count) override;
    void DeleteRow(int row) override;
    int GetInteger(int row) const override;
    // Stores and notifies even when the value is unchanged.
    void SetInteger(int row, int value) override;
    std::string GetText(int row) const override;
    void SetText(int row, const std::string& text) override;
    int GetWidth(const TextWidthFunction& textWidth, int pixelsPerInch) const override;
    void WriteColumn(ColStreamWriter& writer) const override;
    std::unique_ptr<TColumn> Clone() const override;

private:
    std::vector<int> values_;
};

} // namespace vorlan::toolkit
