/*
 * Checks the binary column-definition stream of TGridTable: conversion between double and the
 * 10-byte x87 extended value, the integer and string forms of ColStreamWriter and ColStreamReader,
 * and the bytes ColData writes for the soil tables. Byte vectors built by hand with append,
 * appendShortString and commonPart feed SetColData with data in earlier layouts and in damaged
 * forms; readError turns the thrown ETableError into text so messages can be compared. The last
 * tests check that a template whose table leads back to itself is refused, both when read and when
 * rows are built later.
 */
#include "ColStream.h"
#include "EnumColumn.h"
#include "Extended80.h"
#include "FloatColumn.h"
#include "IntColumn.h"
#include "SoilTables.h"
#include "StringColumn.h"
#include "TableColumn.h"
#include "TableErrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vorlan::toolkit;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The cast keeps the low 8 bits of each value.
void append(Bytes& bytes, std::initializer_list<int> values) {
    for (int value : values)
        bytes.push_back(static_cast<std::uint8_t>(value));
}

// Only texts up to 255 bytes fit the one-byte length.
void appendShortString(Bytes& bytes, const std::string& text) {
    append(bytes, {0x06, static_cast<int>(text.size())});
    bytes.insert(bytes.end(), text.begin(), text.end());
}

bool startsWith(const Bytes& bytes, const Bytes& prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// Reads into a fresh table and returns the error text, or "(no error)" when SetColData succeeds,
// so a failed comparison shows what happened.
std::string readError(const Bytes& bytes) {
    TGridTable table;
    try {
        table.SetColData(bytes);
    } catch (const ETableError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(Extended80, KnownBitPatterns) {
    // 1.0: integer bit only, exponent 16383 = 0x3FFF
    EXPECT_EQ(EncodeExtended80(1.0), (Extended80Bytes{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
    // -2.5 = -1.25 * 2^1: mantissa 0xA000..., exponent 0x4000, sign bit
    EXPECT_EQ(EncodeExtended80(-2.5), (Extended80Bytes{0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}));
    // Zero encodes as ten zero bytes, the value-initialised array.
    EXPECT_EQ(EncodeExtended80(0.0), Extended80Bytes{});
    // double 0.1 = 0x1.999999999999Ap-4: the 53 mantissa bits left-justified
    EXPECT_EQ(EncodeExtended80(0.1),
              (Extended80Bytes{0x00, 0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}));
    // the extended 0.1 written by an x87 program reads back as the double 0.1
    EXPECT_EQ(DecodeExtended80({0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}), 0.1);
}

// Includes the largest, the smallest normal and subnormal doubles; the extended form's wider
// exponent holds them all, so each round trip is exact.
TEST(Extended80, RoundTripsEveryKindOfDouble) {
    for (double value : {1.0, -2.5, 0.1, 1.0 / 3.0, 224.8089237, 1e300, -1e-300,
                         std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                         std::numeric_limits<double>::denorm_min(), 5e-320})
        EXPECT_EQ(DecodeExtended80(EncodeExtended80(value)), value) << value;
    // -0.0 compares equal to 0.0, so EXPECT_EQ cannot see the sign; signbit checks that it
    // survives.
    EXPECT_TRUE(std::signbit(DecodeExtended80(EncodeExtended80(-0.0))));
}

TEST(Extended80, ValuesNoDoubleHoldsAreRejected) {
    // infinity: exponent all ones
    EXPECT_THROW(DecodeExtended80({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}), EStreamError);
    // 2^16000 is beyond the double range
    EXPECT_THROW(DecodeExtended80({0, 0, 0, 0, 0, 0, 0, 0x80, 0x7F, 0x7E}), EStreamError);
    EXPECT_THROW(EncodeExtended80(std::numeric_limits<double>::infinity()), EStreamError);
}

// 127/128 and 32767/32768 sit on either side of the one- and two-byte limits, and -129 is one past
// the one-byte low end, so each form is exercised at its edge.
TEST(ColStream, IntegersTakeTheSmallestForm) {
    ColStreamWriter writer;
    for (int value : {7, -1, 127, 128, -129, 32767, 32768, -2147483647 - 1})
        writer.WriteInteger(value);
    const Bytes expected = {0x02, 0x07, 0x02, 0xFF, 0x02, 0x7F, 0x03, 0x80, 0x00,
                            0x03, 0x7F, 0xFF, 0x03, 0xFF, 0x7F, 0x04, 0x00, 0x80,
                            0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x80};
    EXPECT_EQ(writer.Bytes(), expected);
    ColStreamReader reader(writer.Bytes());
    for (int value : {7, -1, 127, 128, -129, 32767, 32768, -2147483647 - 1})
        EXPECT_EQ(reader.ReadInteger(), value);
    // AtEnd confirms the reader consumed exactly the bytes written.
    EXPECT_TRUE(reader.AtEnd());
}

// A 300-character string does not fit the one-byte length, so the four-byte form is expected.
TEST(ColStream, LongStringsUseTheFourByteLength) {
    ColStreamWriter writer;
    const std::string text(300, 'x');
    writer.WriteString(text);
    EXPECT_EQ(Bytes(writer.Bytes().begin(), writer.Bytes().begin() + 5),
              (Bytes{0x0C, 0x2C, 0x01, 0x00, 0x00}));
    ColStreamReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadString(), text);
}

class SoilTableData : public ::testing::Test {
protected:
    SoilTables tables;
};

// Only the opening bytes are compared with startsWith; the rest of the stream is left unchecked.
TEST_F(SoilTableData, LayerTableBeginsAsStored) {
    Bytes expected;
    append(expected, {0x02, 0x07, 0x02, 0x00, 0x01, 0x06, 0x33});
    // The header text padded with 20 and 22 spaces, as stored.
    const std::string header = std::string(20, ' ') + "Soil Type" + std::string(22, ' ');
    expected.insert(expected.end(), header.begin(), header.end());
    append(expected, {0x00, 0x09, 0x08, 0x01});
    for (const char* item : {"sand (FHWA Spec.)", "clay (FHWA Spec.)", "shale (Reese &Aurora)",
                             "strong rock (FHWA - use either side friction or end bearing)",
                             "decomposed rock/gravel (FHWA Spec.)", "weak rock (FHWA Spec.)",
                             "strong rock (side friction+end bearing)",
                             "gravelly sand (Rollins et al)", "gravel (Rollins et al)"})
        appendShortString(expected, item);
    append(expected, {0x00});
    EXPECT_TRUE(startsWith(tables.D().ColData(), expected));
}

// The Total Unit Weight column of template 2, tagged FLOATCOLUMN2 with unit F/L2^3, ends its
// prefix with a float tag and ten zero bytes, the encoding of 0.0 shown above.
TEST_F(SoilTableData, ClayFloatColumnAsStored) {
    Bytes expected;
    append(expected, {0x02, 0x05, 0x02, 0x02, 0x01});
    appendShortString(expected, "Total Unit Weight");
    appendShortString(expected, " ");
    append(expected, {0x00, 0x09, 0x08, 0x08});
    appendShortString(expected, "FLOATCOLUMN2");
    appendShortString(expected, "F/L2^3");
    append(expected, {0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(startsWith(tables.Template(2).ColData(), expected));
}

// Each table's ColData must read back into a fresh table and write the identical bytes, with the
// same column count and headers; the caption labels failures.
TEST_F(SoilTableData, EveryTableReadsBackItsOwnDefinition) {
    for (TGridTable* table : tables.All()) {
        const Bytes data = table->ColData();
        TGridTable copy;
        copy.SetColData(data);
        EXPECT_EQ(copy.ColData(), data) << table->Caption();
        ASSERT_EQ(copy.ColumnCount(), table->ColumnCount());
        for (int c = 0; c < copy.ColumnCount(); ++c)
            EXPECT_EQ(copy.Columns(c).Headers(), table->Columns(c).Headers());
    }
    // the layer table's LRFD factor default survives as an extended float
    TGridTable copy;
    // Cell values exist only once a row does, hence SetRowCount(1) before reading the default and
    // the sub-table caption.
    copy.SetColData(tables.D().ColData());
    copy.SetRowCount(1);
    EXPECT_EQ(copy.Cells(5, 0).AsFloat(), 1.0);
    EXPECT_EQ(copy.Cells(2, 0).AsTable()->Caption(), "Sand Layer Data");
}

// A by-identifier entry naming no table (987654) is read back as -1, and a non-identifier entry of
// -3 resolves to no table; writing again yields the same bytes.
TEST(ColStreamColumns, TemplateResolvingToNoTableIsWrittenAsMinusOne) {
    TGridTable table;
    table.AddColumn(std::make_unique<TEnumColumn>(std::vector<std::string>{"Kind"},
                                                  std::vector<std::string>{"a", "b"}));
    table.AddColumn(std::make_unique<TTableColumn>(std::vector<std::string>{"Data"},
                                                   TGridTableList{{true, 987654}, {false, -3}}));
    const Bytes data = table.ColData();
    TGridTable copy;
    copy.SetColData(data);
    auto& flex = static_cast<TTableColumn&>(copy.Columns(1));
    ASSERT_EQ(flex.Templates.size(), 2u);
    EXPECT_TRUE(flex.Templates[0].ByIdentifier);
    EXPECT_EQ(flex.Templates[0].Value, -1);
    EXPECT_EQ(ResolveTemplate(flex.Templates[1]), nullptr);
    EXPECT_EQ(copy.ColData(), data);
}

TEST(ColStreamColumns, IntegerAndTextColumnsRoundTrip) {
    TGridTable table;
    // 70000 exceeds the two-byte integer range, so the maximum is stored in the four-byte form.
    table.AddColumn(std::make_unique<TIntColumn>(std::vector<std::string>{"n"}, 3, -5, 70000));
    table.AddColumn(std::make_unique<TStringColumn>(std::vector<std::string>{"Note"}, "none", 1.5));
    table.Columns(1).GroupShared = true;
    table.Columns(0).Visible = false;
    TGridTable copy;
    copy.SetColData(table.ColData());
    const auto& count = static_cast<TIntColumn&>(copy.Columns(0));
    EXPECT_EQ(count.DefaultValue, 3);
    EXPECT_EQ(count.MinValue, -5);
    EXPECT_EQ(count.MaxValue, 70000);
    EXPECT_FALSE(count.Visible);
    const auto& note = static_cast<TStringColumn&>(copy.Columns(1));
    EXPECT_EQ(note.DefaultText, "none");
    EXPECT_EQ(note.WidthInches, 1.5);
    EXPECT_TRUE(note.GroupShared);
}

// A column in the earlier layouts, built byte by byte.
Bytes commonPart(int typeCode, const std::string& header) {
    Bytes bytes;
    append(bytes, {0x02, typeCode, 0x01});
    appendShortString(bytes, header);
    append(bytes, {0x00, 0x09, 0x08});
    return bytes;
}

// No default follows the unit, so the column takes 0.0.
TEST(ColStreamEarlierLayouts, FloatColumnWithoutDefault) {
    Bytes data = {0x02, 0x01};
    const Bytes column = commonPart(2, "Depth");
    data.insert(data.end(), column.begin(), column.end());
    append(data, {0x08});
    appendShortString(data, "L2");
    TGridTable table;
    table.SetColData(data);
    const auto& depth = static_cast<TFloatColumn&>(table.Columns(0));
    EXPECT_EQ(depth.UnitTemplate, "L2");
    EXPECT_EQ(depth.DefaultValue, 0.0);
}

// Two columns: an enum with items a, b, c, then a flex column in the old form, ending with the
// registry index.
Bytes enumThenOldFlex(int registryIndex) {
    Bytes data = {0x02, 0x02};
    Bytes column = commonPart(0, "Kind");
    data.insert(data.end(), column.begin(), column.end());
    append(data, {0x01});
    for (const char* item : {"a", "b", "c"})
        appendShortString(data, item);
    append(data, {0x00});
    column = commonPart(3, "Data");
    data.insert(data.end(), column.begin(), column.end());
    appendShortString(data, "FLEXCOLUMN");
    append(data, {0x02, registryIndex});
    return data;
}

// Without the hardwired button the old flex column gets one by-identifier entry per item of the
// enum column before it, valued 1 to 3; with it, each entry takes the stored index 5; a flex
// column standing alone gets a single non-identifier entry holding its index.
TEST(ColStreamEarlierLayouts, FlexColumnEntriesFromTheItemColumn) {
    TGridTable table;
    table.SetColData(enumThenOldFlex(5));
    const auto& byItem = static_cast<TTableColumn&>(table.Columns(1)).Templates;
    ASSERT_EQ(byItem.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(byItem[static_cast<std::size_t>(i)].ByIdentifier);
        EXPECT_EQ(byItem[static_cast<std::size_t>(i)].Value, i + 1);
    }

    TGridTable hardwired;
    hardwired.SetHardwiredButton(true);
    hardwired.SetColData(enumThenOldFlex(5));
    for (const auto& entry : static_cast<TTableColumn&>(hardwired.Columns(1)).Templates) {
        EXPECT_FALSE(entry.ByIdentifier);
        EXPECT_EQ(entry.Value, 5);
    }

    Bytes alone = {0x02, 0x01};
    const Bytes column = commonPart(3, "Data");
    alone.insert(alone.end(), column.begin(), column.end());
    appendShortString(alone, "");
    append(alone, {0x02, 0x04});
    TGridTable single;
    single.SetColData(alone);
    const auto& entries = static_cast<TTableColumn&>(single.Columns(0)).Templates;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(entries[0].ByIdentifier);
    EXPECT_EQ(entries[0].Value, 4);
}

TEST(ColStreamDamage, MessagesNameTheColumnAndTheFault) {
    // An empty stream and a stream whose count is not an integer both fail before any column is
    // read.
    EXPECT_EQ(readError({}), "Error reading column count");
    EXPECT_EQ(readError({0x06, 0x00}), "Error reading column count");

    Bytes unknownClass = {0x02, 0x02};
    const Bytes first = commonPart(1, "n");
    unknownClass.insert(unknownClass.end(), first.begin(), first.end());
    append(unknownClass, {0x02, 0x00, 0x02, 0x00, 0x02, 0x09});
    append(unknownClass, {0x02, 0x09});
    // The message names column 1, so column 0 is read whole and the failure comes from the bytes
    // after it.
    EXPECT_EQ(readError(unknownClass),
              "Error occurred when creating column 1: Error Column Class not defined");

    SoilTables tables;
    Bytes truncated = tables.D().ColData();
    // Cut to 40 bytes, the stream ends inside column 0.
    truncated.resize(40);
    EXPECT_EQ(readError(truncated), "Error occurred when creating column 0: Stream read error");

    Bytes wrongTag = tables.D().ColData();
    wrongTag[4] = 0x08; // a boolean where the header list begins
    EXPECT_EQ(readError(wrongTag), "Error occurred when creating column 0: Invalid property value");

    // The string's four-byte length is larger than the data that follows, which is reported as a
    // read error.
    Bytes hugeString = {0x02, 0x01, 0x02, 0x04, 0x01, 0x0C, 0xFF, 0xFF, 0xFF, 0x7F, 'a'};
    EXPECT_EQ(readError(hugeString), "Error occurred when creating column 0: Stream read error");

    Bytes badFloat = tables.Template(2).ColData();
    // the first column's default: exponent bytes of the extended value set to all ones
    // count 2, code 2, list 1, header 2+17, header 2+1, end 1, three booleans 3,
    // "FLOATCOLUMN2" 2+12, "F/L2^3" 2+6, float tag 1
    const std::size_t defaultAt = 2 + 2 + 1 + 19 + 3 + 1 + 3 + 14 + 8 + 1;
    ASSERT_EQ(badFloat[defaultAt - 1], 0x05);
    badFloat[defaultAt + 8] = 0xFF;
    badFloat[defaultAt + 9] = 0x7F;
    EXPECT_EQ(readError(badFloat),
              "Error occurred when creating column 0: Invalid floating point value");
}

// "Col" data of one flex column whose single template entry names a table identifier.
Bytes flexNaming(int identifier) {
    TGridTable source;
    source.AddColumn(std::make_unique<TTableColumn>(std::vector<std::string>{"Data"},
                                                    TGridTableList{{true, identifier}}));
    return source.ColData();
}

// A template that leads back to the table being read, or to one above it, would copy itself
// without end; such data is refused like any damaged column.
TEST(ColStreamDamage, TemplatesLeadingBackToTheirOwnTableAreRefused) {
    const std::string refused = "Error occurred when creating column 0: Error sub-table "
                                "template refers back to its own table or a table above it";
    // self's only column would name self; the failed read must leave no columns behind.
    TGridTable self;
    self.SetRowCount(1);
    try {
        self.SetColData(flexNaming(self.Identifier()));
        ADD_FAILURE() << "a column naming its own table was read";
    } catch (const ETableError& error) {
        EXPECT_EQ(std::string(error.what()), refused);
    }
    EXPECT_EQ(self.ColumnCount(), 0);

    TGridTable top;
    // middle and below are built with a parent, so below sits under middle and top, and naming
    // either is refused.
    TGridTable middle(&top);
    TGridTable below(&middle);
    for (const TGridTable* named : {&top, &middle}) {
        try {
            below.SetColData(flexNaming(named->Identifier()));
            ADD_FAILURE() << "a column naming a table above it was read";
        } catch (const ETableError& error) {
            EXPECT_EQ(std::string(error.what()), refused);
        }
    }

    // a loop between two other tables: copying either would never end
    TGridTable first;
    TGridTable second;
    // first names second before second names anything, so it is accepted; second naming first
    // would close the loop and throws, while a third table naming first follows first to second
    // and stops.
    first.SetColData(flexNaming(second.Identifier()));
    EXPECT_THROW(second.SetColData(flexNaming(first.Identifier())), ETableError);
    TGridTable reader;
    EXPECT_NO_THROW(reader.SetColData(flexNaming(first.Identifier()))); // first -> second ends
    reader.SetRowCount(2);
    // With two rows the cell at row index 1 holds a sub-table whose ParentRow is 2.
    ASSERT_NE(reader.Cells(0, 1).AsTable(), nullptr);
    EXPECT_EQ(reader.Cells(0, 1).AsTable()->ParentRow(), 2);
}

// A loop can also close later, when a table takes the identifier a column named: building
// the rows then refuses the template instead of copying without end.
TEST(ColStreamDamage, LoopClosedByALaterTableIsRefusedWhenRowsAreBuilt) {
    constexpr int kLaterIdentifier = 987001;
    TGridTable table;
    {
        // The placeholder lends the identifier only while the data is read; once it is destroyed
        // the template names no table, as the ResolveTemplate check confirms.
        TGridTable placeholder; // only so that the data names the identifier
        placeholder.SetIdentifier(kLaterIdentifier);
        table.SetColData(flexNaming(kLaterIdentifier));
    } // now it names no table
    ASSERT_EQ(ResolveTemplate(static_cast<TTableColumn&>(table.Columns(0)).Templates[0]), nullptr);
    TGridTable later;
    // later names table, then takes the identifier table's template names, closing a loop neither
    // read could see; building a row in either must throw.
    later.SetColData(flexNaming(table.Identifier()));
    later.SetIdentifier(kLaterIdentifier);
    EXPECT_THROW(table.SetRowCount(1), ETableError);
    EXPECT_THROW(later.SetRowCount(1), ETableError);
}

} // namespace
