#pragma once

#include "GridTable.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vorlan::toolkit {

// The program's soil tables, defined once: the soil layer table `D` (one row per layer)
// and the nine detail tables that serve as templates of each layer's sub-table, chosen by
// the layer's soil type. Owned by the main window for the life of the process. The templates
// are found by their identifiers, which the newest set takes: a second set made for a while
// (a file read on trial) leaves the first one to `ClaimIdentifiers` once it is gone.
class SoilTables {
public:
    // Soil type items of D's column 0 and the identifiers of their detail tables.
    static constexpr int kSoilTypeCount = 9;
    static constexpr std::array<int, kSoilTypeCount> kTemplateIdentifiers = {1, 2, 3,  4, 5,
                                                                             6, 7, 31, 32};
    static constexpr int kLayerTableIdentifier = 10;

    // Columns of D.
    static constexpr int kSoilTypeColumn = 0;
    static constexpr int kBottomDepthColumn = 1;
    static constexpr int kLayerDataColumn = 2;
    static constexpr int kMaxSideFrictionColumn = 3;
    static constexpr int kMaxEndBearingColumn = 4;
    static constexpr int kSideResistanceFactorColumn = 5;
    static constexpr int kEndResistanceFactorColumn = 6;

    SoilTables();

    TGridTable& D() { return *layers_; }
    // The detail table with this identifier (1 to 7, 31, 32).
    TGridTable& Template(int identifier);
    // D first, then the nine detail tables in identifier order.
    std::vector<TGridTable*> All();
    // The identifiers of D and of the nine templates taken back from any set made since.
    void ClaimIdentifiers();

    // Every table to the unit system (converting the layer values and sub-tables).
    void SetUnits(int units);
    // Every table emptied and refilled to its fewest rows with default values: D gets one
    // layer of the first soil type, each detail table two rows.
    void ResetRows();

    // The help texts under the tables: the layer table's and the sand and clay templates'.
    void SetHelpTexts();
    // The layer table for a design by load and resistance factors (`lrfd`) or by allowable
    // stress: its help text names the resistance factors, and their two columns are shown,
    // only for LRFD.
    void SetLayerComments(bool lrfd);
    // The help texts of the sand and clay tables say what a coefficient left at zero means:
    // the 2018 rational coefficient (`rational2018`, method set 2) or the 1999 default.
    void SetCoefficientComments(bool rational2018);
    void ShowResistanceFactorColumns(bool lrfd);

private:
    std::array<std::unique_ptr<TGridTable>, kSoilTypeCount> templates_;
    std::unique_ptr<TGridTable> layers_;
};

} // namespace vorlan::toolkit
