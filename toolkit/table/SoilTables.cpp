/*
 * Defines the program's soil tables: a layer table with one row per soil layer, and nine two-row
 * detail tables that act as templates for each layer's sub-table. The constructor builds the
 * templates in the order of kTemplateIdentifiers and then the layer table. The layer table's flex
 * column lists those identifiers, so a row's soil type item selects its template. Template and
 * ClaimIdentifiers rely on templates_[i] pairing with kTemplateIdentifiers[i]. SetUnits and
 * ResetRows act on every table through All, and the comment setters rewrite help texts, also
 * pushing new sand and clay text into the layers' existing sub-tables.
 */
#include "SoilTables.h"

#include "EnumColumn.h"
#include "FloatColumn.h"
#include "IntColumn.h"
#include "TableColumn.h"
#include "TableErrors.h"

#include <limits>

namespace vorlan::toolkit {
namespace {

// Help text of the layer table without LRFD; kLrfdComments begins with the same text and adds the
// resistance factor paragraph.
const char* const kShortComments =
    "Max. Side Friction and Max. End Bearing:\r\xB7 If entries are left as zero, the program "
    "assumes no limits in side friction and end bearing computed by the program.";
const char* const kLrfdComments =
    "Max. Side Friction and Max. End Bearing:\r\xB7 If entries are left as zero, the program "
    "assumes no limits in side friction and end bearing computed by the program.\rLRFD "
    "Resistance Factors\r\xB7 Options for entering LRFD resistance factors for side friction "
    "and for tip resistance in each layer.";
// Base help texts of the sand and clay templates; SetCoefficientComments appends one of the
// method-set lines below, each starting with \r so it begins a new line.
const char* const kSandComments =
    "The user may optionally enter blow counts only in cases the friction angle is not readily "
    "available.\rWhen both friction angles and blow counts are entered, only friction angles "
    "are used for computation. \rIf the user intends to use Ko for side-friction computation, "
    "please leave Beta as zero. \rIf the user intends to use Beta coefficient for side-friction "
    "computation, please leave Ko as zero.\rIf the user designates zero values for both Ko and "
    "Beta, the program will internally generate Beta for \rside-friction computation.";
const char* const kClayComments =
    "The user may optionally enter blow counts only in cases the cohesion is not readily "
    "available.\rIf the user designates zero values for both Alpha factor and Nc,\rthe program "
    "will internally generate those values during computation.";
// The line under the sand and clay tables that says what a computed coefficient is under
// the document's method set.
const char* const kSandComputed1999 =
    "\rMethod set FHWA 1999: with Ko and Beta both zero, Beta is the 1999 default from the "
    "depth.";
const char* const kSandComputed2018 =
    "\rMethod set FHWA 2018 (GEC 10): with Ko and Beta both zero, Beta is the 2018 rational "
    "coefficient\rfrom the preconsolidation stress, OCR and Ko, computed at every step.";
const char* const kClayComputed1999 =
    "\rMethod set FHWA 1999: a zero Alpha factor means the 1999 default Alpha.";
const char* const kClayComputed2018 =
    "\rMethod set FHWA 2018 (GEC 10): a zero Alpha factor means the 2018 rational Alpha,\r"
    "0.30 + 0.17 pa/su (at most 1.0), computed at every step.";

using Lines = std::vector<std::string>;

// Corner caption of the detail tables, whose two fixed rows describe a layer's top and bottom.
constexpr const char* kLocationTopLeft = "Location, 1=Top, 2=Bottom";
// Upper limit of the blow count columns in the sand, clay, shale and decomposed rock tables; the
// two gravel tables leave the range open.
constexpr int kBlowCountMax = 100;

void addFloat(TGridTable& table, Lines headers, const std::string& unit = "",
              double defaultValue = 0.0) {
    table.AddColumn(std::make_unique<TFloatColumn>(std::move(headers), unit, defaultValue));
}

// Appends an integer column whose new rows start at 0 and whose typed entries are checked against
// minValue..maxValue.
void addInt(TGridTable& table, Lines headers, int minValue, int maxValue) {
    table.AddColumn(std::make_unique<TIntColumn>(std::move(headers), 0, minValue, maxValue));
}

// Common setup of a detail table: min and max rows both set to 2 fix it at exactly two rows, and
// locationRows both labels the corner and turns on the hardwired button.
std::unique_ptr<TGridTable> detailTable(int identifier, const std::string& caption,
                                        bool locationRows) {
    auto table = std::make_unique<TGridTable>();
    table->SetIdentifier(identifier);
    table->SetCaption(caption);
    table->SetMinRows(2);
    table->SetMaxRows(2);
    table->SetRowGroup(1);
    if (locationRows) table->SetTopLeft(kLocationTopLeft);
    table->SetHardwiredButton(locationRows);
    return table;
}

std::unique_ptr<TGridTable> sandTable() {
    auto table = detailTable(1, "Sand Layer Data", true);
    addFloat(*table, {"Total Unit Weight", " "}, "F/L2^3");
    addFloat(*table, {"  ", "Friction Angle"});
    addInt(*table, {"Blow Counts", "-Optional-"}, 0, kBlowCountMax);
    addFloat(*table, {"  ", "Ko  "});
    addFloat(*table, {"  ", "Beta  "});
    return table;
}

// Clay and shale share their columns.
std::unique_ptr<TGridTable> cohesiveTable(int identifier, const std::string& caption) {
    auto table = detailTable(identifier, caption, true);
    addFloat(*table, {"Total Unit Weight", " "}, "F/L2^3");
    addFloat(*table, {"Cohesion", " "}, "F/L2^2");
    addInt(*table, {"Blow Counts", "-Optional-"}, 0, kBlowCountMax);
    addFloat(*table, {"Alpha", "Factor"});
    addFloat(*table, {"Bearing Capacity", "Coefficient, Nc"});
    return table;
}

// Both strong-rock tables; the newer one spells two header lines differently.
std::unique_ptr<TGridTable> strongRockTable(int identifier, const std::string& thicknessLine,
                                            const Lines& rqdLines) {
    auto table = detailTable(identifier, "Strong Rock Layer Data", true);
    addFloat(*table, {"Rock Compressive", "Strength"}, "F/L2^2");
    addFloat(*table, {"Concrete Compressive", "Strength"}, "F/L2^2");
    addFloat(*table, {"Discontinuity", "Spacing"}, "L2");
    addFloat(*table, {thicknessLine, "Thickness"}, "L2");
    addFloat(*table, {"Socket", "Diameter"}, "L2");
    addFloat(*table, {"Elastic", "Modulus"}, "F/L^2");
    // The RQD column takes its header lines whole from the caller and has no unit.
    addFloat(*table, rqdLines);
    return table;
}

std::unique_ptr<TGridTable> decomposedRockTable() {
    auto table = detailTable(5, "Decomposed Geo. Layer Data", true);
    addFloat(*table, {"Total Unit Weight,", " "}, "F/L2^3");
    addInt(*table, {"Blow Counts", "(SPT Test)"}, 0, kBlowCountMax);
    addFloat(*table, {"Poisson's", "Ratio"});
    addFloat(*table, {"Young's Modulus", "-optional-"}, "F/L^2");
    addFloat(*table, {"Socket", "Diameter"}, "L2");
    return table;
}

std::unique_ptr<TGridTable> weakRockTable() {
    auto table = detailTable(6, "Weak Rock Layer Data", true);
    addFloat(*table, {"Rock Compressive", "Strength"}, "F/L2^2");
    // Interface condition is a choice among four fixed items rather than a number.
    table->AddColumn(std::make_unique<TEnumColumn>(
        Lines{"Interface", "Condition"},
        Lines{"Rough Surface w/closed joints", "Smooth Surface w/closed joints",
              "Rough Surface w/open joints", "Smooth Surface w/open joints"}));
    addFloat(*table, {"Concrete ", "Slump"}, "L");
    addFloat(*table, {"Interface Friction", "Angle, Deg."});
    addFloat(*table, {"Socket ", "Diameter"}, "L2");
    addFloat(*table, {"Elastic Modulus of", "Rock Core"}, "F/L^2");
    addFloat(*table, {"RQD", "(%)"});
    return table;
}

// Gravelly sand and gravel (Rollins et al) share their columns.
std::unique_ptr<TGridTable> rollinsTable(int identifier, const std::string& caption) {
    // False: these tables get no corner label and no hardwired button, though they still have two
    // fixed rows.
    auto table = detailTable(identifier, caption, false);
    addFloat(*table, {"Total Unit Weight", ""}, "F/L2^3");
    // Full int range, so any typed blow count passes the range check, unlike the 0..100 limit of
    // the other detail tables.
    addInt(*table, {"Blow Counts"}, std::numeric_limits<int>::min(),
           std::numeric_limits<int>::max());
    addFloat(*table, {"Beta", "(optional)"});
    return table;
}

// Column order here must match kSoilTypeColumn through kEndResistanceFactorColumn in SoilTables.h;
// the table holds between one and twenty layers.
std::unique_ptr<TGridTable> layerTable() {
    auto table = std::make_unique<TGridTable>();
    table->SetIdentifier(SoilTables::kLayerTableIdentifier);
    table->SetCaption("Soil Layer Data");
    table->SetMinRows(1);
    table->SetMaxRows(20);
    table->SetHardwiredButton(false);
    table->SetRowGroup(1);
    table->SetTopLeft("Layer");
    table->AddColumn(std::make_unique<TEnumColumn>(
        Lines{std::string(20, ' ') + "Soil Type" + std::string(22, ' ')},
        Lines{"sand (FHWA Spec.)", "clay (FHWA Spec.)", "shale (Reese &Aurora)",
              "strong rock (FHWA - use either side friction or end bearing)",
              "decomposed rock/gravel (FHWA Spec.)", "weak rock (FHWA Spec.)",
              "strong rock (side friction+end bearing)", "gravelly sand (Rollins et al)",
              "gravel (Rollins et al)"}));
    addFloat(*table, {"Depth at Bottom ", "of each Layer"}, "L2");
    TGridTableList templates;
    // One entry per soil type item, stored by identifier so each resolves to whatever registered
    // table holds that identifier; item 8, gravelly sand, resolves through entry 8 to identifier
    // 31.
    for (int identifier : SoilTables::kTemplateIdentifiers)
        templates.push_back({true, identifier});
    table->AddColumn(std::make_unique<TTableColumn>(
        Lines{std::string(19, ' ') + "Layer  Data", std::string(15, ' ')}, std::move(templates)));
    addFloat(*table, {"Max. Side ", "Friction"}, "F/L2^2");
    addFloat(*table, {"Max. End ", "Bearing"}, "F/L2^2");
    // Resistance factors start at 1.0 in new rows; ShowResistanceFactorColumns controls whether
    // these two columns are visible.
    addFloat(*table, {"LRFD Resistance Factor", "(Side Friction)"}, "", 1.0);
    addFloat(*table, {"LRFD Resistance Factor", "(End Bearing)"}, "", 1.0);
    return table;
}

} // namespace

SoilTables::SoilTables() {
    // Order must follow kTemplateIdentifiers, identifier 1 first and 31 and 32 last, because
    // lookups pair templates_[i] with kTemplateIdentifiers[i].
    templates_ = {
        sandTable(),
        cohesiveTable(2, "Clay Layer Data"),
        cohesiveTable(3, "Shale Layer Data"),
        strongRockTable(4, "Dicontinuity", {"  ", "RQD, %"}),
        decomposedRockTable(),
        weakRockTable(),
        strongRockTable(7, "Discontinuity", {"", "RQD,%"}),
        rollinsTable(31, "Gravelly Sand Layer Data"),
        rollinsTable(32, "Gravel Layer Data"),
    };
    layers_ = layerTable();
}

// ResolveTemplate returns the first registered table carrying an identifier, so after another set
// has used the same numbers, this assigns them again to D and these templates.
void SoilTables::ClaimIdentifiers() {
    layers_->SetIdentifier(kLayerTableIdentifier);
    for (std::size_t i = 0; i < kTemplateIdentifiers.size(); ++i)
        templates_[i]->SetIdentifier(kTemplateIdentifiers[i]);
}

// Linear search through the parallel identifier array; an identifier outside the list, such as 8
// or 30, throws EListError.
TGridTable& SoilTables::Template(int identifier) {
    for (std::size_t i = 0; i < kTemplateIdentifiers.size(); ++i)
        if (kTemplateIdentifiers[i] == identifier) return *templates_[i];
    throw EListError("Index out of bounds");
}

// Builds a fresh list on each call; the pointers stay owned by this object.
std::vector<TGridTable*> SoilTables::All() {
    std::vector<TGridTable*> tables{layers_.get()};
    for (auto& table : templates_)
        tables.push_back(table.get());
    return tables;
}

void SoilTables::SetUnits(int units) {
    for (TGridTable* table : All())
        table->SetUnits(units);
}

// Dropping to zero first removes every existing row, so the rows refilled up to MinRows get
// default values even when the count was already at its minimum.
void SoilTables::ResetRows() {
    for (TGridTable* table : All()) {
        table->SetRowCount(0);
        table->SetRowCount(table->MinRows());
    }
}

// Starting state: the allowable-stress layer text and the 1999 coefficient lines.
void SoilTables::SetHelpTexts() {
    SetLayerComments(false);
    SetCoefficientComments(false);
}

void SoilTables::SetCoefficientComments(bool rational2018) {
    TGridTable& sand = Template(1);
    TGridTable& clay = Template(2);
    sand.SetComments(std::string(kSandComments) +
                     (rational2018 ? kSandComputed2018 : kSandComputed1999));
    clay.SetComments(std::string(kClayComments) +
                     (rational2018 ? kClayComputed2018 : kClayComputed1999));
    // The layers' own tables were copied from the templates when they were made; an open
    // window of one shows its new text at once.
    TColumn& layerData = D().Columns(kLayerDataColumn);
    // Each layer's sub-table is matched to the sand or clay template by caption. Rows without a
    // sub-table and other soil types are skipped, and only differing texts are rewritten, so
    // unchanged tables raise no data-changed notice.
    for (int row = 0; row < D().RowCount(); ++row) {
        TGridTable* layer = layerData.GetTable(row);
        if (layer == nullptr) continue;
        const TGridTable* source = layer->Caption() == sand.Caption()   ? &sand
                                   : layer->Caption() == clay.Caption() ? &clay
                                                                        : nullptr;
        if (source != nullptr && layer->Comments() != source->Comments()) {
            layer->SetComments(source->Comments());
            layer->RaiseDataChanged();
        }
    }
}

void SoilTables::SetLayerComments(bool lrfd) {
    // Changes only the help text; the factor columns' visibility is set separately by
    // ShowResistanceFactorColumns.
    D().SetComments(lrfd ? kLrfdComments : kShortComments);
}

void SoilTables::ShowResistanceFactorColumns(bool lrfd) {
    // Both factor columns switch together, and the table then announces the change.
    D().Columns(kSideResistanceFactorColumn).Visible = lrfd;
    D().Columns(kEndResistanceFactorColumn).Visible = lrfd;
    D().RaiseDataChanged();
}

} // namespace vorlan::toolkit
