// The CSV and JSON exports against the report and the plot data file of the same run: on
// problems of every soil type, both computation modes, both design methods, uplift and SI,
// every exported number read back from its text equals what the report and the plot data
// file print, to the precision they print it.
#include "json_reader.h"
#include "vorlan/Engine.h"
#include "vorlan/Exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vorlan {
namespace {

using testing::Json;
using testing::JsonReader;

// A printed number and half a unit of its last printed digit: "0.123E+05" gives 12300 and
// 5, " 12.35" gives 12.35 and 0.005.
struct Printed {
    double value = 0;
    double halfUnit = 0;
};

// Returns the value and half a unit of the token's last printed digit. It counts the digits
// between the point and the first E, D or sign after it, then reads the exponent after an 'E'.
// Traced: for " 12.35" there are 2 decimals and no exponent, giving 0.005. For "0.123E+05" there
// are 3 decimals and exponent 5, giving 0.5·10^2 = 50.
Printed printed(const std::string& token) {
    Printed p;
    p.value = std::stod(token);
    const std::size_t point = token.find('.');
    std::size_t end = token.find_first_of("EeDd+-", point == std::string::npos ? 0 : point);
    if (end == std::string::npos) end = token.size();
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(end - point - 1);
    const int exponent =
        end < token.size() ? std::stoi(token.substr(token[end] == 'E' ? end + 1 : end)) : 0;
    p.halfUnit = 0.5 * std::pow(10.0, exponent - decimals);
    return p;
}

// Passes when the exported value lies within half a printed unit. The factor 1.0001 and the 1e-12
// absorb binary rounding at the boundary. For " 12.35", 12.354 passes (difference 0.004) and
// 12.356 fails.
void expectAsPrinted(double exported, const std::string& token, const std::string& what) {
    const Printed p = printed(token);
    EXPECT_LE(std::fabs(exported - p.value), p.halfUnit * 1.0001 + 1e-12)
        << what << ": exported " << exported << ", printed " << token;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// A word counts as a number only when strtod consumes all of it and it is not empty. "33.0"
// passes; "LAYER" and "3ft" do not.
bool isNumber(const std::string& word) {
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    return end != nullptr && *end == '\0' && !word.empty();
}

// The plot data file: per diameter, its capacity rows (7 values) and its curves.
struct PlotBlockText {
    // One entry per capacity row after the first two; each entry holds the 7 words of that row.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::vector<std::vector<std::string>>> curves; // curve, point, 4 values
};

// Each block starts with 3 header numbers: the second is the row count, and a third above 1 means
// three curves, otherwise one. The header and the first two rows, 3 + 14 words, are skipped, so a
// header of 27 rows keeps 25 rows of 7. Each curve is 15 points of 4 values.
std::vector<PlotBlockText> plotBlocks(const std::string& text) {
    const std::vector<std::string> t = words(text);
    std::vector<PlotBlockText> blocks;
    std::size_t at = 0;
    while (at + 3 <= t.size()) {
        const int rows = std::stoi(t[at + 1]);
        const int curves = std::stoi(t[at + 2]) > 1 ? 3 : 1;
        at += 3 + 14; // the header, the zero row and the first-depth row
        PlotBlockText block;
        for (int r = 2; r < rows; ++r, at += 7)
            block.rows.emplace_back(t.begin() + static_cast<long>(at),
                                    t.begin() + static_cast<long>(at + 7));
        for (int c = 0; c < curves; ++c) {
            block.curves.emplace_back();
            for (int p = 0; p < 15; ++p, at += 4)
                block.curves.back().emplace_back(t.begin() + static_cast<long>(at),
                                                 t.begin() + static_cast<long>(at + 4));
        }
        blocks.push_back(std::move(block));
    }
    // Words left over mean a header count was misread, which would shift every later block.
    EXPECT_EQ(at, t.size()) << "the plot data file was not read to its end";
    return blocks;
}

// The report's capacity table rows (eight numbers) of every diameter, in order.
std::vector<std::vector<std::vector<std::string>>> reportTables(const std::string& report) {
    // A new table begins at each "DRILLED SHAFT INFORMATION" line, and lines before the first such
    // line are ignored. A line is kept only if it has exactly eight words, all numbers and none
    // containing 'E'.
    std::vector<std::vector<std::vector<std::string>>> tables;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("DRILLED SHAFT INFORMATION") != std::string::npos) tables.emplace_back();
        const std::vector<std::string> w = words(line);
        if (tables.empty() || w.size() != 8) continue;
        bool numbers = true;
        for (const std::string& word : w)
            numbers = numbers && isNumber(word) && word.find('E') == std::string::npos;
        if (numbers) tables.back().push_back(w);
    }
    return tables;
}

// capacity.csv as a table of named columns.
struct Csv {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    // Finds the column by a linear search of the header. An unknown column records a non-fatal
    // failure and returns an empty text. rows.at and the inner at throw on a row or field out of
    // range.
    std::string at(std::size_t row, const std::string& column) const {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == column) return rows.at(row).at(i);
        ADD_FAILURE() << "no column " << column;
        return "";
    }
    double number(std::size_t row, const std::string& column) const {
        return std::stod(at(row, column));
    }
};

// Every record must end in CR LF. A missing final CR LF records a failure and drops the rest of
// the text. A quote toggles quoting, and a doubled quote inside quotes yields one quote, so "a,b
// ""x"".vrd" reads back as a,b "x".vrd. The first record becomes the header, and every record must
// have as many fields as the header.
Csv readCsv(const std::string& text) {
    Csv csv;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every record ends with CR LF";
        if (end == std::string::npos) break;
        std::vector<std::string> fields;
        std::string field;
        bool quoted = false;
        for (std::size_t i = start; i < end; ++i) {
            const char c = text[i];
            if (quoted && c == '"' && i + 1 < end && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                fields.push_back(field);
                field.clear();
            } else {
                field += c;
            }
        }
        fields.push_back(field);
        if (csv.header.empty())
            csv.header = fields;
        else
            csv.rows.push_back(fields);
        EXPECT_EQ(fields.size(), csv.header.size());
        start = end + 2;
    }
    return csv;
}

// The flags each fixture is expected to produce. The test asserts them against the result before
// comparing any numbers.
struct ExportCase {
    const char* fixture;
    bool si;
    bool lrfd;
    bool uplift;
};

class ExportsMatchTheFiles : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ExportsMatchTheFiles, NumbersAsTheReportAndThePlotDataPrintThem) {
    const ExportCase& c = GetParam();
    AnalysisOptions options;
    options.report = options.plotData = true;
    const AnalysisResult result =
        analyseFile(std::string(VORLAN_FIXTURES "/") + c.fixture, options);
    // Result 3, the need for another soil layer, still produces rows and is compared like a clean
    // run.
    ASSERT_TRUE(result.code == 0 || result.code == 3) << result.codeText;
    ASSERT_EQ(result.si, c.si);
    ASSERT_EQ(result.lrfd, c.lrfd);
    ASSERT_EQ(result.uplift, c.uplift);
    ASSERT_FALSE(result.diameters.empty());

    std::ostringstream capacityText, jsonText;
    const std::vector<NamedResult> named{{c.fixture, &result}};
    // Both exports are written from the same single named result. The CSV suffixes follow the unit
    // flag passed here.
    writeCapacityCsv(capacityText, named, c.si);
    writeJson(jsonText, named.front());
    const Csv csv = readCsv(capacityText.str());
    const Json json = JsonReader::parse(jsonText.str());
    // Suffixes appended to the column names, so for example "qs" becomes "qs_tons" in English and
    // "qs_kn" in SI.
    const std::string L = c.si ? "_m" : "_ft";
    const std::string F = c.si ? "_kn" : "_tons";
    EXPECT_EQ(json["units"].text(), c.si ? "SI" : "English");

    const std::vector<PlotBlockText> plot = plotBlocks(result.plotData);
    const auto tables = reportTables(result.report);
    // a pass that found no length carrying the load (result 3) ends the run before its
    // plot data block
    const std::size_t blocks = result.diameters.size() - (result.code == 3 ? 1 : 0);
    ASSERT_EQ(plot.size(), blocks);
    ASSERT_EQ(tables.size(), result.diameters.size());
    // In uplift the tip column is "wt" instead of "qb". It is used both in the plot positions and
    // in the report columns.
    const std::string qb = c.uplift ? "wt" : "qb";
    const std::vector<std::string> reduced =
        c.lrfd ? std::vector<std::string>{"lrfd_qs", "lrfd_" + qb, "lrfd_qu"}
               : std::vector<std::string>{"qbd", "qdn", "qu_per_volume"};
    std::size_t csvRow = 0;
    std::size_t reportRowsMatched = 0;
    for (std::size_t d = 0; d < result.diameters.size(); ++d) {
        const Json& jd = json["diameters"][d];
        const std::size_t rows = result.diameters[d].rows.size();
        ASSERT_EQ(jd["rows"].array().size(), rows);
        if (d < blocks) {
            ASSERT_EQ(plot[d].rows.size(), rows);
        }
        for (std::size_t k = 0; k < rows; ++k, ++csvRow) {
            const Json& jr = jd["rows"][k];
            const std::string where =
                std::string(c.fixture) + " D" + std::to_string(d) + " row " + std::to_string(k);
            // plot data: length, QS, QB (WT), QU, reduced side, tip and total
            const std::pair<std::string, std::size_t> plotted[] = {
                {"length" + L, 0},
                {"qs" + F, 1},
                {qb + F, 2},
                {"qu" + F, 3},
                {(c.lrfd ? "lrfd_qu" : "qdn") + F, 6}};
            // Pairs each column with its word position in a plot data row. Positions 4 and 5 are
            // not compared; 6 holds the reduced total.
            for (const auto& [column, i] : plotted) {
                if (d >= blocks) break;
                const std::string& p = plot[d].rows[k][i];
                expectAsPrinted(csv.number(csvRow, column), p, where + " csv " + column);
                expectAsPrinted(jr[column].number(), p, where + " json " + column);
            }
            // The report row of the same length: in the specify-load mode the table holds
            // every computed row in turn; otherwise the rows at the output increment, of
            // which those at a computed length hold its values.
            const double length = csv.number(csvRow, "length" + L);
            for (std::size_t t = 0; t < tables[d].size(); ++t) {
                const std::vector<std::string>& r = tables[d][t];
                // In specify-load mode the k-th table row is the k-th computed row. Otherwise a
                // table row matches when its length is within 1e-3 of the exported length, and
                // table rows at other lengths are skipped.
                if (result.computationMode == ComputationMode::SpecifyLoad
                        ? t != k
                        : std::fabs(std::stod(r[0]) - length) > 1e-3)
                    continue;
                ++reportRowsMatched;
                const std::string per = "_per_" + std::string(c.si ? "m3" : "cy");
                const std::string columns[] = {
                    "length" + L,   std::string("volume_") + (c.si ? "m3" : "cy"),
                    "qs" + F,       qb + F,
                    "qu" + F,       reduced[0] + F,
                    reduced[1] + F, reduced[2] + F + (c.lrfd ? "" : per)};
                for (std::size_t i = 0; i < 8; ++i)
                    expectAsPrinted(csv.number(csvRow, columns[i]), r[i],
                                    where + " report " + columns[i]);
                // Stops after the first matching report row, so each computed row is counted at
                // most once.
                break;
            }
        }
        // the curves of the diameter are those its plot data block carries first
        const DiameterResult& dr = result.diameters[d];
        // A diameter whose pass ended the run has no plot data block, and so must export no
        // settlement curves.
        if (d >= blocks) {
            EXPECT_TRUE(dr.curves.empty());
            continue;
        }
        // The exported curves are compared against the first curves of the block. The block may
        // carry more curves than the result.
        ASSERT_LE(dr.curves.size(), plot[d].curves.size());
        for (std::size_t cv = 0; cv < dr.curves.size(); ++cv)
            for (std::size_t i = 0; i < 15; ++i) {
                const Json& point = jd["settlement_curves"][cv]["points"][i];
                // Movements use inches in English rather than feet, and metres in SI.
                const std::string M = c.si ? "_m" : "_in";
                const std::string names[] = {"top_load" + F, "top_movement" + M, "tip_load" + F,
                                             "tip_movement" + M};
                for (std::size_t v = 0; v < 4; ++v)
                    expectAsPrinted(point[names[v]].number(), plot[d].curves[cv][i][v],
                                    std::string(c.fixture) + " curve " + names[v]);
            }
    }
    // The CSV holds the rows of all diameters in order, so its row count must equal the sum
    // counted here.
    EXPECT_EQ(csvRow, csv.rows.size());
    // SI lengths of whole feet never fall on an increment of the specify-length table
    if (!(c.si && result.computationMode == ComputationMode::SpecifyLength)) {
        EXPECT_GT(reportRowsMatched, 0u) << "no report row was compared";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ExportsMatchTheFiles,
    ::testing::Values(ExportCase{"accept_clay.vrd", false, false, false},
                      ExportCase{"accept_sand_n_only.vrd", false, false, false},
                      ExportCase{"accept_gravels.vrd", false, false, false},
                      ExportCase{"accept_belled_clay.vrd", false, false, false},
                      ExportCase{"accept_rock_under_clay.vrd", false, false, false},
                      ExportCase{"accept_weak_rock_tip.vrd", false, false, false},
                      ExportCase{"accept_geomaterial_tip.vrd", false, false, false},
                      ExportCase{"accept_small_diameter.vrd", false, false, false},
                      ExportCase{"accept_load_clay_en.vrd", false, false, false},
                      ExportCase{"accept_load_clay_si.vrd", true, false, false},
                      ExportCase{"accept_si_clay_sand.vrd", true, false, false},
                      ExportCase{"accept_lrfd_two_layers.vrd", false, true, false},
                      ExportCase{"accept_uplift_sand_beta.vrd", false, false, true},
                      ExportCase{"input_english_all_types.vrd", false, true, true},
                      ExportCase{"plot_three_diameters_si.vrd", true, true, false},
                      ExportCase{"plot_rock_then_soil.vrd", false, false, false},
                      ExportCase{"driver_clay_needs_layer.vrd", false, false, false}),
    [](const ::testing::TestParamInfo<ExportCase>& info) {
        // Names each case after its fixture without the extension, for example "accept_clay".
        std::string name = info.param.fixture;
        return name.substr(0, name.find('.'));
    });

TEST(JsonExport, ParsesWithoutNonNumbersAndEscapesItsTexts) {
    // An empty document gives result 5 and an error message. The title and the row values are then
    // set by hand to test escaping and non-finite numbers.
    AnalysisResult result = analyse("");
    ASSERT_EQ(result.code, 5);
    // The title contains a quote, a backslash, a tab and control character 0x01, all of which must
    // survive a JSON round trip.
    result.title = "Pier \"4\"\\north\tside\x01";
    result.diameters.push_back({});
    result.diameters[0].rows.push_back({});
    result.diameters[0].rows[0].QS = std::nan("");
    result.diameters[0].rows[0].QB = HUGE_VAL;
    std::ostringstream text;
    // Given several named results, writeJson writes them under "problems", one per result, in the
    // order given.
    writeJson(text, std::vector<NamedResult>{{"a,b.vrd", &result}, {"c.vrd", &result}});
    EXPECT_EQ(text.str().find("nan"), std::string::npos);
    EXPECT_EQ(text.str().find("inf"), std::string::npos);
    const Json json = JsonReader::parse(text.str());
    const Json& first = json["problems"][0];
    EXPECT_EQ(first["title"].text(), result.title);
    EXPECT_EQ(first["document"].text(), "a,b.vrd");
    EXPECT_EQ(first["result"].number(), 5);
    // NaN and infinity must both become JSON null, never the texts nan or inf.
    EXPECT_TRUE(first["diameters"][0]["rows"][0]["qs_tons"].isNull());
    EXPECT_TRUE(first["diameters"][0]["rows"][0]["qb_tons"].isNull());
    EXPECT_EQ(first["messages"][0]["kind"].text(), "error");
    EXPECT_NE(first["messages"][0]["text"].text().find("input data file"), std::string::npos);

    std::ostringstream csvText;
    // A document name containing a comma and quotes must be quoted in the CSV so that it reads
    // back intact.
    writeCapacityCsv(csvText, {{"a,b \"x\".vrd", &result}}, false);
    const Csv csv = readCsv(csvText.str());
    ASSERT_EQ(csv.rows.size(), 1u);
    EXPECT_EQ(csv.at(0, "document"), "a,b \"x\".vrd"); // RFC 4180 quoting read back
    EXPECT_EQ(csv.at(0, "qs_tons"), "");               // not a number: an empty field
}

TEST(NumberText, ShortestTextThatReadsBackTheSameValue) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},   {static_cast<double>(0.1f), "0.1"}, // came from single precision
        {0.1, "0.1"}, {1.0 / 3.0, "0.3333333333333333"},  {-250.125, "-250.125"}, {1e-7, "1e-07"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberText(value), text) << value;
    EXPECT_EQ(numberText(std::nan("")), "");
    EXPECT_EQ(numberText(-HUGE_VAL), "");
}

} // namespace
} // namespace vorlan
