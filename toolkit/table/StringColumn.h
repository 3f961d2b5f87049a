/*
 * Declares the free-text column: one stored string per row, plus a default for new rows and a
 * minimum width in inches, both settings streamed and cloned with the column.
 */
#pragma once

#include "Column.h"

namespace vorlan::toolkit {

// Free text, stored as typed.
class TStringColumn : public TColumn {
public:
    TStringColumn() = default;
    TStringColumn(std::vector<std::string> headers, std::string defaultText,
                  double widthInches = 1.0);
    static std::unique_ptr<TColumn> CreateFromReader(TGridTable& table, ColStreamReader& reader);

    // Text placed in each inserted row.
    std::string DefaultText;
    // Minimum displayed width in inches, converted to pixels in GetWidth.
    double WidthInches = 1.0;

    void InsertRows(int row, int count) override;
    void DeleteRow(int row) override;
    std::string GetText(int row) const override;
    void SetText(int row, const std::string& text) override;
    int GetWidth(const TextWidthFunction& textWidth, int pixelsPerInch) const override;
    void WriteColumn(ColStreamWriter& writer) const override;
    std::unique_ptr<TColumn> Clone() const override;

private:
    std::vector<std::string> values_;
};

} // namespace vorlan::toolkit
