/*
 * Turns analysis results into CSV files, JSON documents and a fixed-width text table. The small
 * writers here (CsvWriter, JsonObject, jsonArray) track only whether a separator is due, and every
 * number passes through numberText, so a non-finite value becomes an empty CSV field or a JSON
 * null. The capacity and settlement CSVs take a list of named results and keep only those of the
 * requested unit system, so one call writes one system with its own column names. The step and
 * base detail CSVs write one diameter's trace, and the method comparison writers set the two
 * method sets side by side.
 */
#include "vorlan/Exports.h"
#include "vorlan/MethodComparison.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace vorlan {

namespace {

// Quotes only text holding a comma, quote, CR or LF, doubling each quote inside: a"b becomes
// "a""b". Other text, the empty string included, is written bare.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Writes CSV records: fields separated by commas, each record ended by CR LF.
class CsvWriter {
public:
    explicit CsvWriter(std::ostream& out) : out_(out) {}
    CsvWriter& text(std::string_view value) {
        separate();
        out_ << csvField(value);
        return *this;
    }
    CsvWriter& number(double value) {
        separate();
        // A non-finite value gives an empty field, the same as empty().
        out_ << numberText(value);
        return *this;
    }
    CsvWriter& integer(long long value) {
        separate();
        out_ << value;
        return *this;
    }
    // Writes only the separator, leaving a blank field so later columns keep their place under the
    // header.
    CsvWriter& empty() {
        separate();
        return *this;
    }
    void end() {
        out_ << "\r\n";
        first_ = true;
    }

private:
    // first_ suppresses the comma before a record's first field; end() sets it again for the next
    // record.
    void separate() {
        if (!first_) out_ << ',';
        first_ = false;
    }
    std::ostream& out_;
    bool first_ = true;
};

struct UnitNames {
    std::string length, force, volume, movement;
};

// The suffixes of column and member names; SI force is lowercase "kn" and SI movement is metres,
// English movement inches.
UnitNames unitNames(bool si) {
    if (si) return {"m", "kn", "m3", "m"};
    return {"ft", "tons", "cy", "in"};
}

// RockOrGeomaterial breaks to the return after the switch, so a value outside the four named kinds
// is also written as "rock_or_geomaterial".
const char* curveName(CurveKind kind) {
    switch (kind) {
    case CurveKind::Averaged:
        return "averaged";
    case CurveKind::UpperBound:
        return "upper_bound";
    case CurveKind::LowerBound:
        return "lower_bound";
    case CurveKind::RockOrGeomaterial:
        break;
    }
    return "rock_or_geomaterial";
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                static constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[u >> 4];
                out += kHex[u & 15];
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

// JSON has no NaN or infinity, so the empty text numberText gives for them becomes null.
std::string jsonNumber(double value) {
    const std::string text = numberText(value);
    return text.empty() ? "null" : text;
}

// Writes the members of one JSON object: "name": value, separated by commas.
class JsonObject {
public:
    // The opening brace is written at construction and the closing one only by close(), so every
    // JsonObject must be closed before its stream is used for a sibling value.
    explicit JsonObject(std::ostream& out) : out_(out) { out_ << '{'; }
    JsonObject& raw(std::string_view name, std::string_view value) {
        out_ << (first_ ? "" : ",") << jsonString(name) << ':' << value;
        first_ = false;
        return *this;
    }
    JsonObject& text(std::string_view name, std::string_view value) {
        return raw(name, jsonString(value));
    }
    JsonObject& number(std::string_view name, double value) { return raw(name, jsonNumber(value)); }
    JsonObject& integer(std::string_view name, long long value) {
        return raw(name, std::to_string(value));
    }
    JsonObject& boolean(std::string_view name, bool value) {
        return raw(name, value ? "true" : "false");
    }
    // Starts a member whose value the caller writes next.
    std::ostream& member(std::string_view name) {
        out_ << (first_ ? "" : ",") << jsonString(name) << ':';
        first_ = false;
        return out_;
    }
    void close() { out_ << '}'; }

private:
    std::ostream& out_;
    bool first_ = true;
};

// The callback must write its item to the same stream as out; only the brackets and commas come
// from here.
template <typename T, typename Write>
void jsonArray(std::ostream& out, const std::vector<T>& items, Write write) {
    out << '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out << ',';
        write(items[i]);
    }
    out << ']';
}

// Member names carry the unit suffix, e.g. qs_tons or qs_kn. Under uplift QB is written as wt_,
// and LRFD rows carry the three factored values in place of QBD and QDN.
void writeRowJson(std::ostream& out, const CapacityRow& row, const AnalysisResult& r) {
    const UnitNames u = unitNames(r.si);
    JsonObject o(out);
    o.number("length_" + u.length, row.length).number("volume_" + u.volume, row.volume);
    o.number("qs_" + u.force, row.QS);
    o.number((r.uplift ? "wt_" : "qb_") + u.force, row.QB);
    o.number("qu_" + u.force, row.QU);
    if (r.lrfd) {
        o.number("lrfd_qs_" + u.force, row.factoredSide);
        o.number(std::string(r.uplift ? "lrfd_wt_" : "lrfd_qb_") + u.force, row.factoredBase);
        o.number("lrfd_qu_" + u.force, row.factoredTotal);
    } else {
        o.number("qbd_" + u.force, row.QBD).number("qdn_" + u.force, row.QDN);
    }
    o.number("qu_per_volume_" + u.force + "_per_" + u.volume, row.QUperVolume);
    o.integer("tip_layer", row.tipLayer);
    o.close();
}

void writeCurveJson(std::ostream& out, const SettlementCurve& curve, const AnalysisResult& r) {
    const UnitNames u = unitNames(r.si);
    JsonObject o(out);
    o.text("curve", curveName(curve.kind));
    jsonArray(o.member("points"), curve.points, [&](const SettlementPoint& p) {
        JsonObject point(out);
        point.number("top_load_" + u.force, p.topLoad);
        point.number("top_movement_" + u.movement, p.topMovement);
        point.number("tip_load_" + u.force, p.tipLoad);
        point.number("tip_movement_" + u.movement, p.tipMovement);
        point.close();
    });
    o.close();
}

void writeDiameterJson(std::ostream& out, const DiameterResult& d, const AnalysisResult& r) {
    const UnitNames u = unitNames(r.si);
    JsonObject o(out);
    o.number("diameter_" + u.length, d.stemDiameter);
    o.number("base_diameter_" + u.length, d.baseDiameter);
    if (const CapacityRow* design = d.design())
        o.number((r.computationMode == ComputationMode::SpecifyLength ? "proposed_length_"
                                                                      : "design_length_") +
                     u.length,
                 design->length);
    else
        o.raw("design_length_" + u.length, "null");
    o.boolean("design_load_carried", d.designFound);
    jsonArray(o.member("rows"), d.rows, [&](const CapacityRow& row) { writeRowJson(out, row, r); });
    jsonArray(o.member("settlement_curves"), d.curves,
              [&](const SettlementCurve& c) { writeCurveJson(out, c, r); });
    o.close();
}

// Null results are skipped, as are results of the other unit system.
bool belongs(const NamedResult& named, bool si) {
    return named.result != nullptr && named.result->si == si;
}

} // namespace

std::string numberText(double value) {
    if (!std::isfinite(value)) return {};
    char buffer[64];
    const auto single = static_cast<float>(value);
    const bool fromSingle = std::isfinite(single) && static_cast<double>(single) == value;
    const auto written = fromSingle ? std::to_chars(buffer, buffer + sizeof buffer, single)
                                    : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

// One header serves compression and uplift, ASD and LRFD: each record fills the 19 columns that
// apply and leaves the rest empty. An uplift ASD row, for example, leaves qb empty, puts QB under
// wt, fills qbd and qdn and leaves all four lrfd columns empty.
void writeCapacityCsv(std::ostream& out, const std::vector<NamedResult>& results, bool si) {
    const UnitNames u = unitNames(si);
    const std::string f = "_" + u.force;
    CsvWriter csv(out);
    for (const std::string& name :
         {std::string("document"), "diameter_" + u.length, "base_diameter_" + u.length,
          "length_" + u.length, "volume_" + u.volume, "qs" + f, "qb" + f, "wt" + f, "qu" + f,
          "qbd" + f, "qdn" + f, "qu_per_volume" + f + "_per_" + u.volume, "lrfd_qs" + f,
          "lrfd_qb" + f, "lrfd_wt" + f, "lrfd_qu" + f, std::string("tip_layer"),
          std::string("design_row"), std::string("method_set")})
        csv.text(name);
    csv.end();
    for (const NamedResult& named : results) {
        if (!belongs(named, si)) continue;
        const AnalysisResult& r = *named.result;
        for (const DiameterResult& d : r.diameters) {
            for (std::size_t i = 0; i < d.rows.size(); ++i) {
                const CapacityRow& row = d.rows[i];
                csv.text(named.document).number(d.stemDiameter).number(d.baseDiameter);
                csv.number(row.length).number(row.volume).number(row.QS);
                // Uplift puts QB in the wt column, compression in the qb column; the other stays
                // empty.
                if (r.uplift)
                    csv.empty().number(row.QB);
                else
                    csv.number(row.QB).empty();
                csv.number(row.QU);
                if (r.lrfd)
                    csv.empty().empty();
                else
                    csv.number(row.QBD).number(row.QDN);
                csv.number(row.QUperVolume);
                if (!r.lrfd)
                    csv.empty().empty().empty().empty();
                else if (r.uplift)
                    csv.number(row.factoredSide).empty().number(row.factoredBase);
                else
                    csv.number(row.factoredSide).number(row.factoredBase).empty();
                if (r.lrfd) csv.number(row.factoredTotal);
                // design_row is 1 only on the row whose index equals the diameter's designRow.
                csv.integer(row.tipLayer).integer(d.designRow == i ? 1 : 0);
                csv.integer(r.methodSet);
                csv.end();
            }
        }
    }
}

// One record per curve point, numbered from 1 within each curve; points of every curve of every
// diameter follow one another.
void writeSettlementCsv(std::ostream& out, const std::vector<NamedResult>& results, bool si) {
    const UnitNames u = unitNames(si);
    CsvWriter csv(out);
    for (const std::string& name :
         {std::string("document"), "diameter_" + u.length, std::string("curve"),
          std::string("point"), "top_load_" + u.force, "top_movement_" + u.movement,
          "tip_load_" + u.force, "tip_movement_" + u.movement})
        csv.text(name);
    csv.end();
    for (const NamedResult& named : results) {
        if (!belongs(named, si)) continue;
        for (const DiameterResult& d : named.result->diameters)
            for (const SettlementCurve& curve : d.curves)
                for (std::size_t i = 0; i < curve.points.size(); ++i) {
                    const SettlementPoint& p = curve.points[i];
                    csv.text(named.document).number(d.stemDiameter).text(curveName(curve.kind));
                    csv.integer(static_cast<long long>(i + 1)).number(p.topLoad);
                    csv.number(p.topMovement).number(p.tipLoad).number(p.tipMovement);
                    csv.end();
                }
    }
}

// The header names English units and does not change with the run's unit system.
void writeStepDetailsCsv(std::ostream& out, const DiameterResult& diameter) {
    CsvWriter csv(out);
    for (const char* name : {"depth_ft", "layer", "soil_type", "method", "vertical_stress_psf",
                             "mid_step_stress_psf", "coefficient", "unit_side_tsf",
                             "step_side_tons", "running_qs_tons", "step_base_tons", "tip_index_ft",
                             "preconsolidation_psf", "ocr", "friction_angle_deg", "k0",
                             "k0_limited_by_kp"})
        csv.text(name);
    csv.end();
    for (const StepDetail& s : diameter.steps) {
        csv.number(s.depth).integer(s.layer).integer(s.soilType).text(s.method);
        csv.number(s.verticalStress).number(s.midStepStress).number(s.coefficient);
        csv.number(s.unitSide).number(s.sideResistance).number(s.runningSide);
        csv.number(s.baseResistance).integer(s.tipIndex);
        // the 2018 sand chain; empty where the step did not use it
        csv.number(s.preconsolidation).number(s.ocr).number(s.frictionAngle).number(s.k0);
        // The limit flag is left empty when k0 is not finite, as the other 2018 sand fields are by
        // numberText.
        if (std::isfinite(s.k0))
            csv.integer(s.passiveLimited ? 1 : 0);
        else
            csv.empty();
        csv.end();
    }
}

// One record per entry of a base's zone, the six leading fields repeated on each; indices and
// values must have at least as many entries as weights.
void writeBaseDetailsCsv(std::ostream& out, const DiameterResult& diameter) {
    CsvWriter csv(out);
    for (const char* name :
         {"length_ft", "tip_index_ft", "qb_tons", "rule", "zone_first_index_ft",
          "zone_last_index_ft", "entry_index_ft", "weight", "base_resistance_tons"})
        csv.text(name);
    csv.end();
    // Writes the shared leading fields and returns the writer so each caller chains the rest of
    // the record.
    const auto row = [&](const BaseDetail& b) -> CsvWriter& {
        csv.number(b.length).integer(b.tipIndex).number(b.QB).text(b.rule);
        return csv.integer(b.firstIndex).integer(b.lastIndex);
    };
    for (const BaseDetail& b : diameter.bases) {
        // a rule without a zone shows the value below the tip it took
        if (b.weights.empty()) {
            // entry_index_ft and weight stay empty and base_resistance_tons holds the tip value.
            row(b).empty().empty().number(b.tipValue).end();
            continue;
        }
        for (std::size_t i = 0; i < b.weights.size(); ++i)
            row(b).integer(b.indices[i]).number(b.weights[i]).number(b.values[i]).end();
    }
}

// named.result is dereferenced without a check, so it must not be null here, unlike in the CSV
// writers.
void writeJson(std::ostream& out, const NamedResult& named) {
    const AnalysisResult& r = *named.result;
    const UnitNames u = unitNames(r.si);
    JsonObject o(out);
    o.text("document", named.document).text("title", r.title);
    o.text("units", r.si ? "SI" : "English");
    {
        JsonObject units(o.member("unit_names"));
        units.text("length", r.lengthUnit()).text("force", r.forceUnit());
        units.text("volume", r.volumeUnit()).text("movement", r.movementUnit());
        units.close();
    }
    o.text("design_method", r.lrfd ? "LRFD" : "ASD");
    o.integer("method_set", r.methodSet);
    o.text("load_direction", r.uplift ? "uplift" : "compression");
    // Only the input of the chosen mode is written: design_load_ for SpecifyLoad, proposed_length_
    // for any other mode.
    const bool specifyLoad = r.computationMode == ComputationMode::SpecifyLoad;
    o.text("computation_mode", specifyLoad ? "specify_load" : "specify_length");
    if (specifyLoad)
        o.number("design_load_" + u.force, r.designLoad);
    else
        o.number("proposed_length_" + u.length, r.proposedLength);
    o.integer("result", r.code).text("result_text", r.codeText);
    jsonArray(o.member("diameters"), r.diameters,
              [&](const DiameterResult& d) { writeDiameterJson(out, d, r); });
    // An absent most efficient shaft is written as null so the member is always present.
    if (r.mostEfficient) {
        const MostEfficientShaft& m = *r.mostEfficient;
        JsonObject best(o.member("most_efficient_shaft"));
        best.number("diameter_" + u.length, m.stemDiameter);
        best.number("base_diameter_" + u.length, m.baseDiameter);
        best.number("length_" + u.length, m.length).number("volume_" + u.volume, m.volume);
        best.number("qu_" + u.force, m.QU);
        best.number("qu_per_volume_" + u.force + "_per_" + u.volume, m.QUperVolume);
        best.close();
    } else {
        o.raw("most_efficient_shaft", "null");
    }
    jsonArray(o.member("messages"), r.messages, [&](const Message& m) {
        JsonObject message(out);
        // Any kind other than Error is labelled warning.
        message.text("kind", m.kind == MessageKind::Error ? "error" : "warning");
        message.text("text", m.text);
        message.close();
    });
    o.close();
}

// Wraps every result in {"problems":[...]} and ends the document with a newline.
void writeJson(std::ostream& out, const std::vector<NamedResult>& results) {
    JsonObject o(out);
    jsonArray(o.member("problems"), results, [&](const NamedResult& r) { writeJson(out, r); });
    o.close();
    out << '\n';
}

// ---------------------------------------------------------------- method sets compared

namespace {

// The measure's name in the column names: "design_length_ft", "qu_tons".
std::string measureColumn(const StudyMeasure& measure) {
    // The unit is lowercased, so a QU measure in kN gives qu_kn and a design length in ft gives
    // design_length_ft.
    std::string unit = measure.unit;
    for (char& c : unit)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (measure.designLength ? "design_length_" : "qu_") + unit;
}

// A value of the table: fixed with `decimals`, or the words for a value that is missing.
std::string tableValue(double value, int decimals, const char* missing, bool sign = false) {
    // A non-finite value prints the caller's words for a missing value instead of a number.
    if (!std::isfinite(value)) return missing;
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    const std::string fixed(text, written.ptr);
    // The plus sign goes only on positive values whose rounded text has a nonzero digit: 12.3
    // prints +12.3 but 0.04 at one decimal prints 0.0; negative values keep to_chars's minus.
    return sign && value > 0.0 && fixed.find_first_not_of("0.") != std::string::npos
               ? "+" + fixed
               : fixed;
}

std::string rightAligned(const std::string& text, std::size_t width) {
    // Pads on the left only; longer text is not cut, so it pushes the following columns right.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

} // namespace

void writeMethodComparisonTable(std::ostream& out, const std::string& document,
                                const MethodComparison& comparison) {
    const StudyMeasure& m = comparison.measure;
    // The unit system is judged from the measure's unit: m or kN counts as SI, anything else as
    // English.
    const bool si = m.unit == "m" || m.unit == "kN";
    out << "Method sets compared: " << document << "\n";
    out << (m.designLength ? "Design length" : "QU at the proposed length") << " (" << m.unit
        << ") per diameter; set 1 = FHWA 1999 (O'Neill and Reese), set 2 = FHWA 2018 (GEC 10)"
        << " for sand and clay\n\n";
    out << rightAligned(si ? "diameter (m)" : "diameter (ft)", 14) << rightAligned("set 1", 14)
        << rightAligned("set 2", 14) << rightAligned("difference (%)", 17) << "\n";
    // Missing set values print none found for design lengths or none for QU; a missing difference
    // prints a dash and a missing diameter nothing.
    const char* none = m.designLength ? "none found" : "none";
    for (const MethodComparisonRow& row : comparison.rows) {
        // Design lengths print with one decimal and QU with two; diameters always with two.
        out << rightAligned(tableValue(row.diameter, 2, ""), 14)
            << rightAligned(tableValue(row.setOne, m.designLength ? 1 : 2, none), 14)
            << rightAligned(tableValue(row.setTwo, m.designLength ? 1 : 2, none), 14)
            << rightAligned(tableValue(row.differencePercent, 1, "-", true), 17) << "\n";
    }
}

void writeMethodComparisonCsv(std::ostream& out, const std::string& document,
                              const MethodComparison& comparison) {
    const std::string measure = measureColumn(comparison.measure);
    const bool si = comparison.measure.unit == "m" || comparison.measure.unit == "kN";
    CsvWriter csv(out);
    for (const std::string& name :
         {std::string("document"), std::string(si ? "diameter_m" : "diameter_ft"),
          "set1_" + measure, "set2_" + measure, std::string("difference_percent")})
        csv.text(name);
    csv.end();
    for (const MethodComparisonRow& row : comparison.rows) {
        // Missing values become empty fields through numberText rather than the table's words.
        csv.text(document).number(row.diameter).number(row.setOne).number(row.setTwo);
        csv.number(row.differencePercent).end();
    }
}

void writeMethodComparisonJson(std::ostream& out, const std::string& document,
                               const MethodComparison& comparison) {
    const std::string measure = measureColumn(comparison.measure);
    const bool si = comparison.measure.unit == "m" || comparison.measure.unit == "kN";
    JsonObject o(out);
    o.text("document", document);
    o.text("measure", comparison.measure.designLength ? "design_length" : "qu");
    o.text("unit", comparison.measure.unit);
    o.integer("result_set1", comparison.codeSetOne).integer("result_set2", comparison.codeSetTwo);
    jsonArray(o.member("diameters"), comparison.rows, [&](const MethodComparisonRow& row) {
        JsonObject r(out);
        // Missing values become null through jsonNumber.
        r.number(si ? "diameter_m" : "diameter_ft", row.diameter);
        r.number("set1_" + measure, row.setOne).number("set2_" + measure, row.setTwo);
        r.number("difference_percent", row.differencePercent);
        r.close();
    });
    o.close();
    out << '\n';
}

} // namespace vorlan
