/*
 * Turns a document and its soil tables into the text of an input data file, and reads such text
 * back. DocumentText writes three header lines and then each layer through LineWriter, and
 * rowItems decides, for each soil type, which sub-table cell, layer-table column or placeholder
 * fills each position of a layer's two data rows. Reading follows the same order: startReading
 * resets the document and empties every table, readBody takes the tokens from a TWordReader, and
 * finishReading gives every table its fewest rows and clears its change mark, whether or not
 * reading failed. Both directions set '.' as the decimal separator while they work.
 */
#include "DocumentFile.h"

#include "DataUnit.h"
#include "DecimalSeparator.h"
#include "NumberText.h"
#include "SafeFile.h"
#include "SoilTables.h"

#include <vorlan/SoilType.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace vorlan::model {
namespace {

using toolkit::SoilTables;
using toolkit::TGridTable;

// Lines end in CR LF on every platform.
constexpr const char* kLineEnd = "\r\n";
// The digit count passed to FormatGeneral for the reals this writer formats itself; cells are
// written as their own text.
constexpr int kRealDigits = 8;

// One item of a layer's data row up to its maximum end bearing; the two LRFD resistance
// factors follow in the current layout.
struct RowItem {
    enum class Kind {
        // Kind says where the value at each position of a layer's data row comes from.
        Placeholder,     // written as 0.0, read and dropped
        Real,            // a float cell of the sub-table
        Whole,           // an integer or enumeration cell of the sub-table
        MaxSideFriction, // column 3 of D
        MaxEndBearing    // column 4 of D
    };
    Kind kind;
    // Used only by Real and Whole items; the other kinds leave it at -1.
    int column = -1;
};

using Kind = RowItem::Kind;

// Writing and reading walk the same vector, so its order is the file's order for that type.
// Example: a sand row has seven items, and nine with the two resistance factors.
const std::vector<RowItem>& rowItems(int soilType) {
    static const std::vector<RowItem> sand{
        {Kind::Placeholder}, {Kind::Real, 0},         {Kind::Real, 1},      {Kind::Placeholder},
        {Kind::Whole, 2},    {Kind::MaxSideFriction}, {Kind::MaxEndBearing}};
    // Nc first, then unit weight, no friction angle, cohesion and blow count.
    static const std::vector<RowItem> cohesive{
        {Kind::Real, 4},  {Kind::Real, 0},         {Kind::Placeholder},  {Kind::Real, 1},
        {Kind::Whole, 2}, {Kind::MaxSideFriction}, {Kind::MaxEndBearing}};
    // In strong rock rows the maximum side friction comes sixth, and the maximum end bearing comes
    // last, after columns 5 and 6.
    static const std::vector<RowItem> strongRock{
        {Kind::Real, 0}, {Kind::Real, 1}, {Kind::Real, 2},
        {Kind::Real, 3}, {Kind::Real, 4}, {Kind::MaxSideFriction},
        {Kind::Real, 5}, {Kind::Real, 6}, {Kind::MaxEndBearing}};
    static const std::vector<RowItem> decomposedRock{
        {Kind::Real, 0}, {Kind::Whole, 1},        {Kind::Real, 2},      {Kind::Real, 3},
        {Kind::Real, 4}, {Kind::MaxSideFriction}, {Kind::MaxEndBearing}};
    static const std::vector<RowItem> weakRock{
        {Kind::Real, 0}, {Kind::Whole, 1}, {Kind::Real, 2},
        {Kind::Real, 3}, {Kind::Real, 4},  {Kind::MaxSideFriction},
        {Kind::Real, 5}, {Kind::Real, 6},  {Kind::MaxEndBearing}};
    static const std::vector<RowItem> rollins{{Kind::Real, 0},
                                              {Kind::Whole, 1},
                                              {Kind::Real, 2},
                                              {Kind::MaxSideFriction},
                                              {Kind::MaxEndBearing}};
    // Both callers check the type range before calling here, so the default case only sees the
    // remaining valid codes.
    switch (static_cast<SoilType>(soilType)) {
    case SoilType::Sand:
        return sand;
    case SoilType::Clay:
    case SoilType::Shale:
        return cohesive;
    case SoilType::StrongRockSideOrBase:
    case SoilType::StrongRock:
        return strongRock;
    case SoilType::IntermediateGeomaterial:
        return decomposedRock;
    case SoilType::WeakRock:
        return weakRock;
    default: // gravelly sand and gravel
        return rollins;
    }
}

// Sand's side-friction coefficient: Ko or beta, one of them stored.
constexpr int kSandKoColumn = 3;
constexpr int kSandBetaColumn = 4;
constexpr int kCohesiveAlphaColumn = 3;
// This option number is written before sand's coefficient line and tells the reader which column
// the pair belongs in.
constexpr int kKoOption = 1;
constexpr int kBetaOption = 2;

bool validSoilType(int type) {
    // The same range check guards both writeLayer and readLayer.
    return type >= kFirstSoilTypeCode && type <= SoilTables::kSoilTypeCount;
}

// ---------------------------------------------------------------- writing

class LineWriter {
public:
    // Every value is followed by one blank, so a line is a run of blank-separated tokens.
    void integer(int value) { text_ += std::to_string(value) + ' '; }
    void real(double value, const char* item) {
        // An infinite or NaN value stops the whole write, and the message names the field.
        if (!std::isfinite(value))
            throw EDocumentWriteError(std::string("The value of ") + item +
                                      " is not a finite number.");
        text_ += toolkit::FormatGeneral(value, kRealDigits) + ' ';
    }
    void cell(const TGridTable& table, int column, int row) {
        text_ += table.Cells(column, row).AsString() + ' ';
    }
    void placeholder() { text_ += "0.0 "; }
    // Ends the line; some lines end without a blank after their last value.
    void endLine(bool trailingBlank = true) {
        // At most one trailing blank is dropped; on an empty line this only adds the line end.
        if (!trailingBlank && !text_.empty() && text_.back() == ' ') text_.pop_back();
        text_ += kLineEnd;
    }
    void line(const std::string& text) { text_ += text + kLineEnd; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A title is one line: a line break in it would split the file's first record.
std::string singleLine(std::string title) {
    // Example: "Pier 4\r\nEast" becomes "Pier 4  East".
    for (char& c : title)
        if (c == '\r' || c == '\n') c = ' ';
    return title;
}

// Writes, in order, a type-and-depth line, two data lines (locations 0 and 1) each ending in the
// two resistance factors, then a Ko-or-beta option line and its pair for sand, or one alpha line
// for types 2 and 3.
void writeLayer(LineWriter& out, const TGridTable& layers, int row) {
    const int type = layers.Cells(SoilTables::kSoilTypeColumn, row).AsInteger();
    const TGridTable* detail = layers.Cells(SoilTables::kLayerDataColumn, row).AsTable();
    // A sub-table with fewer than two rows would have no cells for location 1.
    if (!validSoilType(type) || detail == nullptr || detail->RowCount() < 2)
        throw EDocumentWriteError("Layer " + std::to_string(row + 1) +
                                  " has no soil type from 1 to 9.");
    out.integer(type);
    out.cell(layers, SoilTables::kBottomDepthColumn, row);
    out.endLine();
    for (int location = 0; location < 2; ++location) {
        for (const RowItem& item : rowItems(type)) {
            switch (item.kind) {
            case Kind::Placeholder:
                out.placeholder();
                break;
            case Kind::Real:
                out.cell(*detail, item.column, location);
                break;
            case Kind::Whole: // blow counts and the interface condition's item number
                out.integer(detail->Cells(item.column, location).AsInteger());
                break;
            case Kind::MaxSideFriction:
                out.cell(layers, SoilTables::kMaxSideFrictionColumn, row);
                break;
            case Kind::MaxEndBearing:
                out.cell(layers, SoilTables::kMaxEndBearingColumn, row);
                break;
            }
        }
        out.cell(layers, SoilTables::kSideResistanceFactorColumn, row);
        out.cell(layers, SoilTables::kEndResistanceFactorColumn, row);
        out.endLine();
    }
    if (type == 1) {
        // Sand keeps either Ko or beta. Ko wins when row 1's Ko cell is positive: for example, 0.5
        // there writes option 1 and then column 3 for both rows; 0 writes option 2 and column 4.
        const bool ko = detail->Cells(kSandKoColumn, 1).AsFloat() > 0.0;
        const int column = ko ? kSandKoColumn : kSandBetaColumn;
        out.integer(ko ? kKoOption : kBetaOption);
        out.endLine();
        out.cell(*detail, column, 0);
        out.cell(*detail, column, 1);
        out.endLine();
    } else if (type == 2 || type == 3) {
        out.cell(*detail, kCohesiveAlphaColumn, 0);
        out.cell(*detail, kCohesiveAlphaColumn, 1);
        // The alpha pair closes the layer without a trailing blank.
        out.endLine(false);
    }
}

// ---------------------------------------------------------------- reading

// The position of the token just taken, for messages of our own.
EInOutError tokenError(const TWordReader& reader, const std::string& fault) {
    // The reader counts lines from zero; messages count from one.
    const int line = reader.CurrentLine() + 1;
    const int item = reader.CurrentItem();
    return EInOutError(TokenErrorMessage(line, item, fault), line, item);
}

void readLayer(TWordReader& reader, TGridTable& layers, int row) {
    const int type = reader.ReadInteger();
    // Any other number would leave the layer without data rows and every later value
    // taken from the wrong place.
    if (!validSoilType(type)) throw tokenError(reader, kSoilTypeExpectedMessage);
    layers.Cells(SoilTables::kSoilTypeColumn, row).SetAsInteger(type);
    layers.Cells(SoilTables::kBottomDepthColumn, row).SetAsFloat(reader.ReadFloat());
    TGridTable* detail = layers.Cells(SoilTables::kLayerDataColumn, row).AsTable();
    // The parent row number is one-based. The sub-table is set to its fewest rows so that
    // locations 0 and 1 exist before they are filled.
    detail->SetParentRow(row + 1);
    detail->SetRowCount(detail->MinRows());

    const std::vector<RowItem>& items = rowItems(type);
    // Example: sand gives 7 + 2 = 9. A 9-token line carries resistance factors, while a 7-token
    // line leaves those cells as they are.
    const int fullCount = static_cast<int>(items.size()) + 2;
    for (int location = 0; location < 2; ++location) {
        for (const RowItem& item : items) {
            switch (item.kind) {
            case Kind::Placeholder:
                reader.ReadFloat();
                break;
            case Kind::Real:
                detail->Cells(item.column, location).SetAsFloat(reader.ReadFloat());
                break;
            case Kind::Whole:
                detail->Cells(item.column, location).SetAsInteger(reader.ReadInteger());
                break;
            case Kind::MaxSideFriction:
                layers.Cells(SoilTables::kMaxSideFrictionColumn, row)
                    .SetAsFloat(reader.ReadFloat());
                break;
            case Kind::MaxEndBearing:
                layers.Cells(SoilTables::kMaxEndBearingColumn, row).SetAsFloat(reader.ReadFloat());
                break;
            }
        }
        // The resistance factors are there only when the row's line holds every item of
        // the current layout; an older row ends at its maximum end bearing.
        if (reader.TokenCount() == fullCount) {
            layers.Cells(SoilTables::kSideResistanceFactorColumn, row)
                .SetAsFloat(reader.ReadFloat());
            layers.Cells(SoilTables::kEndResistanceFactorColumn, row)
                .SetAsFloat(reader.ReadFloat());
        }
    }
    if (type == 1) {
        const int option = reader.ReadInteger();
        // Any option other than 1 is read as beta.
        const int column = option == kKoOption ? kSandKoColumn : kSandBetaColumn;
        detail->Cells(column, 0).SetAsFloat(reader.ReadFloat());
        detail->Cells(column, 1).SetAsFloat(reader.ReadFloat());
    } else if (type == 2 || type == 3) {
        detail->Cells(kCohesiveAlphaColumn, 0).SetAsFloat(reader.ReadFloat());
        detail->Cells(kCohesiveAlphaColumn, 1).SetAsFloat(reader.ReadFloat());
    }
}

void readBody(TProgramData& document, TWordReader& reader, DocumentLayout layout) {
    // Create left English units, zero lengths and empty tables, so switching the units here
    // converts nothing real, and every later value is kept exactly as the file gives it.
    document.Title = reader.ReadLine();
    document.SetUnitSystem(reader.ReadInteger());

    // The mode is not checked: any value other than kDesignLoadGiven later reads a shaft length.
    document.ComputationMode = reader.ReadInteger();
    document.LoadDirection = reader.ReadInteger();
    document.UpliftReduction = reader.ReadFloat();
    document.OutputIncrement = reader.ReadFloat();
    if (layout == DocumentLayout::Current) {
        document.SandTipOption = reader.ReadInteger();
        document.DesignMethod = reader.ReadInteger();
        // A seventh value is the method set, read only when line 3 holds exactly seven
        // values (six is the layout without it; all six read from this one line).
        if (reader.CurrentItem() == 6 && reader.TokenCount() == 7)
            document.MethodSet = reader.ReadInteger();
    } else if (reader.TokenCount() == 5) {
        document.SandTipOption = reader.ReadInteger();
    }

    for (double* value :
         {&document.MinDiameter, &document.MaxDiameter, &document.BaseRatio, &document.BellAngle,
          &document.TopExclusion, &document.BottomExclusion, &document.ShaftModulus})
        *value = reader.ReadFloat();

    TGridTable& layers = document.Tables().D();
    const int layerCount = reader.ReadInteger();
    // A count the layer table cannot hold is refused before any row is made.
    if (layerCount < 0 || layerCount > layers.MaxRows())
        throw tokenError(reader, kLayerCountExpectedMessage);
    // The rows are made before their data is read, so readLayer can address each row's sub-table.
    layers.SetRowCount(layerCount);
    document.WaterDepth = reader.ReadFloat();
    // The file holds only one of the two, chosen by the mode just read; the other is set to 0.
    if (document.ComputationMode == kDesignLoadGiven) {
        document.DesignLoad = reader.ReadFloat();
        document.ShaftLength = 0.0;
    } else {
        document.ShaftLength = reader.ReadFloat();
        document.DesignLoad = 0.0;
    }
    document.SideSafetyFactor = reader.ReadFloat();
    document.BaseSafetyFactor = reader.ReadFloat();

    for (int row = 0; row < layers.RowCount(); ++row)
        readLayer(reader, layers, row);
}

// Every table gets at least its fewest rows and starts unchanged.
void finishReading(TProgramData& document) {
    for (TGridTable* table : document.Tables().All()) {
        // This also runs after a failed read, so partly read tables still have their fewest rows.
        if (table->RowCount() < table->MinRows()) table->SetRowCount(table->MinRows());
        table->SetChanged(false);
    }
}

std::optional<EInOutError> readPrepared(TProgramData& document, TWordReader* reader,
                                        const std::string& fileName, DocumentLayout layout) {
    std::optional<EInOutError> failure;
    // A null reader means the file itself is opened. A format error becomes the returned failure
    // and keeps whatever was read; any other exception is thrown on after the tables are finished.
    try {
        if (reader != nullptr) {
            readBody(document, *reader, layout);
        } else {
            TWordReader fileReader(fileName);
            readBody(document, fileReader, layout);
        }
    } catch (const EInOutError& error) {
        failure = error;
    } catch (...) {
        finishReading(document);
        throw;
    }
    finishReading(document);
    return failure;
}

void startReading(TProgramData& document, std::string fileName, DocumentLayout layout) {
    // Create resets the values and the table units. The given name then replaces the new-document
    // name, and CurrentFormat records which layout is being read.
    document.Create();
    document.FileName = std::move(fileName);
    document.CurrentFormat = layout == DocumentLayout::Current;
    // Every table is emptied, so rows come only from the text being read.
    for (TGridTable* table : document.Tables().All())
        table->SetRowCount(0);
}

} // namespace

std::string DocumentText(const TProgramData& document) {
    platform::ScopedDecimalSeparator point('.');
    LineWriter out;
    out.line(singleLine(document.Title));
    // The second line holds only the unit system code.
    out.integer(document.UnitSystem());
    out.endLine();

    out.integer(document.ComputationMode);
    out.integer(document.LoadDirection);
    out.real(document.UpliftReduction, "the uplift reduction factor");
    out.real(document.OutputIncrement, "the output increment");
    out.integer(document.SandTipOption);
    out.integer(document.DesignMethod);
    // Set 1 is written without the seventh value, so a set-1 document stays as older
    // builds wrote it; any other value is kept for the engine to judge.
    if (document.MethodSet != kMethodSet1999) out.integer(document.MethodSet);
    out.endLine(false);

    out.real(document.MinDiameter, "the minimum diameter");
    out.real(document.MaxDiameter, "the maximum diameter");
    out.real(document.BaseRatio, "the base ratio");
    out.real(document.BellAngle, "the bell angle");
    out.real(document.TopExclusion, "the top exclusion");
    out.real(document.BottomExclusion, "the bottom exclusion");
    out.real(document.ShaftModulus, "the shaft modulus");
    out.endLine(false);

    const TGridTable& layers = document.Tables().D();
    // The layer count written is the table's row count, which the reader checks against MaxRows.
    out.integer(layers.RowCount());
    out.real(document.WaterDepth, "the water table depth");
    // This mirrors readBody: only the value for the document's mode is written.
    if (document.ComputationMode == kDesignLoadGiven)
        out.real(document.DesignLoad, "the design load");
    else
        out.real(document.ShaftLength, "the shaft length");
    out.real(document.SideSafetyFactor, "the side factor of safety");
    out.real(document.BaseSafetyFactor, "the base factor of safety");
    out.endLine(false);

    for (int row = 0; row < layers.RowCount(); ++row)
        writeLayer(out, layers, row);
    return out.text();
}

void WriteDocumentFile(const TProgramData& document, const std::string& fileName) {
    // The text is built in full before the file is touched, so a bad value or layer throws before
    // anything is written.
    const std::string text = DocumentText(document);
    std::string reason;
    // The message joins the file name and the system's reason.
    if (!platform::WriteFileWhole(fileName, text, reason))
        throw EDocumentWriteError(platform::FileWriteMessage(fileName, reason));
}

std::optional<EInOutError> ReadDocumentFile(TProgramData& document, const std::string& fileName,
                                            DocumentLayout layout) {
    platform::ScopedDecimalSeparator point('.');
    // The name given becomes the document's FileName.
    startReading(document, fileName, layout);
    return readPrepared(document, nullptr, fileName, layout);
}

std::optional<EInOutError> ReadDocument(TProgramData& document, TWordReader& reader,
                                        DocumentLayout layout) {
    platform::ScopedDecimalSeparator point('.');
    // startReading takes its name by value, so the document's FileName is copied before Create
    // overwrites it, and the document keeps its own name.
    startReading(document, document.FileName, layout);
    return readPrepared(document, &reader, document.FileName, layout);
}

} // namespace vorlan::model
