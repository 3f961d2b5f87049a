#pragma once

#include "Column.h"

namespace vorlan::toolkit {

// A real value with a unit template. A `TopDepth` column holds the top depth of each layer
// and keeps the layers contiguous with the bottom-depth float column that follows it.
class TFloatColumn : public TColumn {
public:
    TFloatColumn() = default;
    TFloatColumn(std::vector<std::string> headers, std::string unitTemplate,
                 double defaultValue = 0.0, bool topDepth = false);
    static std::unique_ptr<TColumn> CreateFromReader(TGridTable& table, ColStreamReader& reader);

    bool TopDepth = false;
    std::string UnitTemplate;
    double DefaultValue = 0.0;

    // The last header line carries the unit: "of each Layer (ft)  ".
    std::string GetHeader(int index) const override;
    void InsertRows(int row, int count) override;
    void DeleteRow(int row) override;
    double GetFloat(int row) const override;
    // Only finite values are stored.
    void SetFloat(int row, double value) override;
    // General format, 8 significant digits, the user's decimal separator.
    std::string GetText(int row) const override;
    void SetText(int row, const std::string& text) override;
    void SetUnits(int units) override;
    int GetWidth(const TextWidthFunction& textWidth, int pixelsPerInch) const override;
    void WriteColumn(ColStreamWriter& writer) const override;
    std::unique_ptr<TColumn> Clone() const override;

private:
    TFloatColumn* topColumn() const;    // the TopDepth column before this bottom column
    TFloatColumn* bottomColumn() const; // the column after this TopDepth column
    void storeAndNotify(int row, double value);
    std::vector<double> values_;
};

} // namespace vorlan::toolkit
