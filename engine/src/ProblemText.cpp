// A problem as data and its input data text, in both directions.
//
// Reading first lets the engine's own input stage read the text, so a file is refused
// exactly where and with the words the engine would refuse it; the values are then read
// again at double precision, the precision the desktop program keeps and writes back.
// Writing follows the desktop program's save: reals in the general format of at most 8
// significant digits, blow counts and codes as plain integers, one blank after each value
// except at the end of L3, L4, L5 and the alpha line of clay and shale.
#include "vorlan/Problem.h"

#include "vorlan/InputLimits.h"

#include "EngineApi.h"
#include "InputError.h"
#include "InputStage.h"
#include "NullStream.h"
#include "ProblemCheck.h"
#include "RecordReader.h"
#include "ReturnCodes.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace vorlan {

// The input data file's code of the specify-load mode (the design load is given).
constexpr int kSpecifyLoadCode = static_cast<int>(ComputationMode::SpecifyLoad);

namespace {

// Every line the writer emits ends with CR LF, the last line included. The reader strips a CR that
// ends the title line, so text from this writer reads back the same title.
constexpr const char* kLineEnd = "\r\n";
// This gives to_chars a precision of 7 digits after the point, which is 8 significant digits. It
// is also the decimal exponent from which generalText switches to scientific notation.
constexpr int kSignificantDigits = 8;

// One item of a layer's data row, with the name the engine gives it.
struct RowItem {
    // Placeholder items are read and thrown away, and written as 0.0. Value and Count both fill
    // one end of an Ends, but Count is written as an integer when it is whole. Interface is an
    // integer code held per end. The last four kinds hold one value per layer and are written in
    // both rows.
    enum Kind { Placeholder, Value, Count, Interface, MaxSide, MaxEnd, SideFactor, BaseFactor };
    Kind kind;
    const char* name;
    // Only Value and Count items dereference this member pointer, so those kinds must set it. The
    // other kinds leave it null.
    Ends Layer::*ends = nullptr;
};

using Row = std::vector<RowItem>;

// This is the order of items on each of a layer's two data rows, chosen by soil type. writeLayer
// and readLayer both walk it, so the text written and the text read stay in step. The tables are
// built once, on first use, and are returned by reference.
const Row& rowOf(int soilType) {
    using K = RowItem::Kind;
    // These items appear in several rows and are defined once. The four per-layer items carry no
    // member pointer.
    static const RowItem maxSide{K::MaxSide, "TRANLM (maximum side friction)"};
    static const RowItem maxEnd{K::MaxEnd, "maximum end bearing"};
    static const RowItem sideFactor{K::SideFactor, "side resistance factor"};
    static const RowItem baseFactor{K::BaseFactor, "base resistance factor"};
    static const RowItem gamma{K::Value, "GAMMA (total unit weight)", &Layer::unitWeight};
    static const RowItem blows{K::Count, "BLOWS (blow count)", &Layer::blows};
    static const RowItem strength{K::Value, "QUR (rock compressive strength)",
                                  &Layer::rockStrength};
    static const RowItem socket{K::Value, "BDS (socket diameter)", &Layer::socketDiameter};
    static const RowItem rqd{K::Value, "RQD", &Layer::rqd};
    // The sand row has nine items. The NC and CU slots are placeholders, so sand keeps the same
    // column positions as the cohesive row.
    static const Row sand{{K::Placeholder, "NC (bearing capacity factor)"},
                          gamma,
                          {K::Value, "PHI (friction angle)", &Layer::frictionAngle},
                          {K::Placeholder, "CU (cohesion)"},
                          blows,
                          maxSide,
                          maxEnd,
                          sideFactor,
                          baseFactor};
    // The clay and shale row has the same nine slots as sand, with PHI as the unused slot.
    static const Row cohesive{{K::Value, "NC (bearing capacity factor)", &Layer::nc},
                              gamma,
                              {K::Placeholder, "PHI (friction angle)"},
                              {K::Value, "CU (cohesion)", &Layer::cohesion},
                              blows,
                              maxSide,
                              maxEnd,
                              sideFactor,
                              baseFactor};
    // The strong rock row has eleven items. The side limit sits sixth, before EL and RQD, and the
    // end-bearing limit follows them.
    static const Row strongRock{
        strength,
        {K::Value, "QUCON (concrete compressive strength)", &Layer::concreteStrength},
        {K::Value, "CS (discontinuity spacing)", &Layer::spacing},
        {K::Value, "DISCT (discontinuity thickness)", &Layer::thickness},
        socket,
        maxSide,
        {K::Value, "EL (elastic modulus)", &Layer::modulus},
        rqd,
        maxEnd,
        sideFactor,
        baseFactor};
    static const Row geomaterial{gamma,
                                 blows,
                                 {K::Value, "Poisson's ratio", &Layer::poissonRatio},
                                 {K::Value, "EL (Young's modulus)", &Layer::modulus},
                                 socket,
                                 maxSide,
                                 maxEnd,
                                 sideFactor,
                                 baseFactor};
    // The interface condition is the second item, read and written as an integer for each end.
    static const Row weakRock{strength,
                              {K::Interface, "interface condition (an integer)"},
                              {K::Value, "concrete slump", &Layer::slump},
                              {K::Value, "interface friction angle", &Layer::interfaceFriction},
                              socket,
                              maxSide,
                              {K::Value, "EL (elastic modulus of rock core)", &Layer::modulus},
                              rqd,
                              maxEnd,
                              sideFactor,
                              baseFactor};
    // Every soil type not matched below takes this seven-item row, types 8 and 9 among them.
    static const Row gravels{gamma,     blows,  {K::Value, "beta (side coefficient)", &Layer::beta},
                             maxSide,   maxEnd, sideFactor,
                             baseFactor};
    switch (soilType) {
    case soil::kSand:
        return sand;
    case soil::kClay:
    case soil::kShale:
        return cohesive;
    case soil::kStrongRockSideOrBase:
    case soil::kStrongRock:
        return strongRock;
    case soil::kDecomposedRock:
        return geomaterial;
    case soil::kWeakRock:
        return weakRock;
    default:
        return gravels;
    }
}

// This accepts kSand through kGravel, the range the writer's refusal calls 1 to 9.
bool validSoilType(int type) {
    return type >= soil::kSand && type <= soil::kGravel;
}

// ---------------------------------------------------------------- writing

// A real in the general format: the shortest digits that read back as the value, rounded
// to 8 significant digits when there are more; scientific notation (1E-6, 1.2345679E8) below
// 0.00001 in magnitude or from 8 digits before the point on.
std::string generalText(double value) {
    // This branch is needed because an all-zero digit string would be trimmed to nothing. Negative
    // zero also compares equal here, so it is written as 0.
    if (value == 0.0) return "0";
    std::array<char, 64> buffer{};
    // The value is rounded to 8 significant digits, always as d.ddddddde±xx. For example,
    // 123456789 gives 1.2345679e+08.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    const std::string scientific(buffer.data(), written.ptr); // [-]d.ddddddde[+-]xx
    const std::size_t e = scientific.find('e');
    // The sign is handled on its own so that digits holds only the mantissa.
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    // Trailing zeros are dropped, for example 15000000 becomes 15. The first digit of a nonzero
    // value is never 0, so at least one digit remains.
    digits.erase(digits.find_last_not_of('0') + 1);
    // The exponent text keeps its sign: +08 gives 8 and -01 gives -1.
    const int exponent = std::stoi(scientific.substr(e + 1));

    std::string text = negative ? "-" : "";
    // Scientific form is used from exponent 8 up and below -5. For example, 1.2345679e+08 gives
    // 1.2345679E8, 1e-06 gives 1E-6, and 3e9 gives 3E9.
    if (exponent >= kSignificantDigits || exponent < -5) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        return text + "E" + std::to_string(exponent);
    }
    // Exponents -1 to -5 are written with leading zeros. For example, 0.5 has exponent -1 and
    // gives 0.5; 1e-05 gives 0.00001.
    if (exponent < 0) return text + "0." + std::string(-exponent - 1, '0') + digits;
    // whole is the number of digits before the point.
    const auto whole = static_cast<std::size_t>(exponent + 1);
    // If all digits come before the point, the number is padded with zeros. For example, 1500
    // gives digits 15 with whole 4, so 1500.
    if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
    // Otherwise the point splits the digits. For example, 12.25 gives digits 1225 with whole 2, so
    // 12.25.
    return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

// The whole text builds up in one string, and each value is followed by one blank. endLine decides
// whether that blank stays before the CR LF.
class TextWriter {
public:
    void integer(long long value) { text_ += std::to_string(value) + ' '; }
    // A NaN or an infinity is refused with a ProblemError naming the item, before any digits are
    // formed.
    void real(double value, const std::string& item) {
        if (!std::isfinite(value))
            throw ProblemError("The value of " + item + " is not a finite number.");
        text_ += generalText(value) + ' ';
    }
    // A blow count is written as the whole number the layer table holds.
    void count(double value, const std::string& item) {
        // A whole blow count below 2e9 in magnitude fits a 32-bit integer. For example, 12.0 is
        // written as 12. A count of 12.5 or 3e9 goes through real instead and is written 12.5 or
        // 3E9.
        if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 2e9)
            integer(static_cast<long long>(value));
        else
            real(value, item);
    }
    // The slot's contents are not kept, so a fixed 0.0 fills it.
    void placeholder() { text_ += "0.0 "; }
    // With trailingBlank false, only the blank after the last value is removed. An empty line gets
    // just the CR LF.
    void endLine(bool trailingBlank = true) {
        if (!trailingBlank && !text_.empty() && text_.back() == ' ') text_.pop_back();
        text_ += kLineEnd;
    }
    void line(const std::string& text) { text_ += text + kLineEnd; }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// A layer is written as one line with the type and bottom depth, then the top row, then the bottom
// row. Sand adds a coefficient-kind line and a coefficient line; clay and shale add an alpha line.
void writeLayer(TextWriter& out, const Layer& layer, int number) {
    const std::string of = " of layer " + std::to_string(number);
    // A type outside 1 to 9 is refused before anything of the layer is written.
    if (!validSoilType(layer.soilType))
        throw ProblemError("Layer " + std::to_string(number) + " has no soil type from 1 to 9.");
    out.integer(layer.soilType);
    out.real(layer.bottom, "the bottom depth" + of);
    out.endLine();
    // The top row is written first and the bottom row second, the order readLayer expects.
    for (const bool top : {true, false}) {
        for (const RowItem& item : rowOf(layer.soilType)) {
            const std::string name = item.name + of;
            switch (item.kind) {
            case RowItem::Placeholder: // no Nc and no cohesion in sand, no angle in clay
                out.placeholder();
                break;
            case RowItem::Value:
                out.real(top ? (layer.*item.ends).top : (layer.*item.ends).bottom, name);
                break;
            case RowItem::Count:
                out.count(top ? (layer.*item.ends).top : (layer.*item.ends).bottom, name);
                break;
            case RowItem::Interface:
                out.integer(top ? layer.interfaceTop : layer.interfaceBottom);
                break;
            // These per-layer values are written in both rows. The reader keeps the second one.
            case RowItem::MaxSide:
                out.real(layer.maxSideFriction, name);
                break;
            case RowItem::MaxEnd:
                out.real(layer.maxEndBearing, name);
                break;
            case RowItem::SideFactor:
                out.real(layer.sideFactor, name);
                break;
            case RowItem::BaseFactor:
                out.real(layer.baseFactor, name);
                break;
            }
        }
        out.endLine();
    }
    if (layer.soilType == soil::kSand) {
        const bool ko = layer.ko.bottom > 0.0;
        const Ends& coefficient = ko ? layer.ko : layer.beta;
        out.integer(ko ? 1 : 2);
        out.endLine();
        out.real(coefficient.top, "the side coefficient" + of);
        out.real(coefficient.bottom, "the side coefficient" + of);
        out.endLine();
    } else if (layer.soilType == soil::kClay || layer.soilType == soil::kShale) {
        out.real(layer.alpha.top, "the alpha factor" + of);
        out.real(layer.alpha.bottom, "the alpha factor" + of);
        // The alpha line ends without a trailing blank, unlike the sand coefficient line above.
        out.endLine(false);
    }
}

// ---------------------------------------------------------------- reading

void readLayer(engine::RecordReader& reader, Layer& layer, int number) {
    const std::string of = " of layer " + std::to_string(number);
    reader.beginRecord();
    // The cast truncates toward zero, so 2.7 reads as type 2. The truncated type picks the row
    // layout for both data rows.
    layer.soilType = static_cast<int>(reader.readDouble("SOIL (soil type)" + of));
    layer.bottom = reader.readDouble("DEPTH (depth of the layer bottom)" + of);
    for (const bool top : {true, false}) {
        reader.beginRecord();
        // The item name for messages says which row, top or bottom, holds the value.
        const std::string where =
            std::string(top ? ", top of layer " : ", bottom of layer ") + std::to_string(number);
        for (const RowItem& item : rowOf(layer.soilType)) {
            const std::string name = item.name + where;
            switch (item.kind) {
            case RowItem::Placeholder:
                // The value must still be read so that later items keep their positions on the
                // line.
                reader.readDouble(name);
                break;
            case RowItem::Value:
            case RowItem::Count:
                (top ? (layer.*item.ends).top : (layer.*item.ends).bottom) =
                    reader.readDouble(name);
                break;
            case RowItem::Interface:
                (top ? layer.interfaceTop : layer.interfaceBottom) = reader.readInteger(name);
                break;
            // the layer table holds one limit and one factor per layer: the bottom row's
            case RowItem::MaxSide:
                layer.maxSideFriction = reader.readDouble(name);
                break;
            case RowItem::MaxEnd:
                layer.maxEndBearing = reader.readDouble(name);
                break;
            case RowItem::SideFactor:
                layer.sideFactor = reader.readDouble(name);
                break;
            case RowItem::BaseFactor:
                layer.baseFactor = reader.readDouble(name);
                break;
            }
        }
    }
    // Option 1 fills Ko and any other code fills beta. The coefficient that is not chosen keeps
    // its default.
    if (layer.soilType == soil::kSand) {
        reader.beginRecord();
        const int option = reader.readInteger("coefficient kind (1 Ko, 2 beta)" + of);
        Ends& coefficient = option == 1 ? layer.ko : layer.beta;
        reader.beginRecord();
        coefficient.top = reader.readDouble("side coefficient, top" + of);
        coefficient.bottom = reader.readDouble("side coefficient, bottom" + of);
    } else if (layer.soilType == soil::kClay || layer.soilType == soil::kShale) {
        reader.beginRecord();
        layer.alpha.top = reader.readDouble("alpha factor, top" + of);
        layer.alpha.bottom = reader.readDouble("alpha factor, bottom" + of);
    }
}

Problem readProblem(std::string_view text, const std::string& name) {
    // RecordReader reads from a private copy of the text.
    std::istringstream in{std::string(text)};
    engine::RecordReader reader(in, name);
    Problem p;
    // If the text has no newline, find returns npos and substr takes the whole text as the title
    // line.
    std::string_view firstLine = text.substr(0, text.find('\n'));
    if (!firstLine.empty() && firstLine.back() == '\r') firstLine.remove_suffix(1);
    // The length of the first line is passed, so the title keeps all of that line, blanks
    // included.
    p.title = reader.readText("title", firstLine.size()); // the whole line

    reader.beginRecord();
    // Any unit code other than 2 is kept as 1.
    p.units = reader.readInteger("unit system (1 English, 2 SI)") == 2 ? 2 : 1;
    reader.beginRecord();
    p.computationMode = reader.readInteger("computation mode (1 design load, 2 shaft length)");
    // The line of the third record is noted before its items are read. This lets the optional
    // method set be read only when it stands on that same line; otherwise methodSet keeps its
    // default.
    const int line3 = reader.lineNumber();
    p.loadDirection = reader.readInteger("load direction (1 compression, 2 uplift)");
    p.upliftReduction = reader.readDouble("uplift reduction factor");
    p.outputIncrement = reader.readDouble("output increment");
    p.sandTipOption = reader.readInteger("sand tip option");
    p.designMethod = reader.readInteger("design method (1 LRFD, 2 ASD)");
    if (reader.lineNumber() == line3 && reader.valueFollowsOnLine())
        p.methodSet = reader.readInteger("method set (1 FHWA 1999, 2 FHWA GEC 10 2018)");

    reader.beginRecord();
    p.minDiameter = reader.readDouble("DSTART (first stem diameter)");
    p.maxDiameter = reader.readDouble("DIALIM (largest stem diameter)");
    p.baseRatio = reader.readDouble("RATIO (base to stem diameter)");
    p.bellAngle = reader.readDouble("BELANGL (bell angle)");
    p.topExclusion = reader.readDouble("TOPLENG (top length without side resistance)");
    p.bottomExclusion = reader.readDouble("BS (bottom length without side resistance)");
    p.shaftModulus = reader.readDouble("Ec (concrete modulus)");

    reader.beginRecord();
    const int layerCount = reader.readInteger("number of layers");
    p.waterDepth = reader.readDouble("WTD (water table depth)");
    (p.computationMode == kSpecifyLoadCode ? p.designLoad : p.shaftLength) = reader.readDouble(
        p.computationMode == kSpecifyLoadCode ? "P (design load)" : "DGH (shaft length)");
    p.sideSafetyFactor = reader.readDouble("FST (factor of safety on side resistance)");
    p.baseSafetyFactor = reader.readDouble("FSB (factor of safety on base resistance)");
    // The layer vector gets its size from the count read before it, and each layer is read in
    // order, numbered from 1.
    p.layers.resize(static_cast<std::size_t>(layerCount));
    for (std::size_t i = 0; i < p.layers.size(); ++i)
        readLayer(reader, p.layers[i], static_cast<int>(i) + 1);
    return p;
}

// The values of a layer's detail table in its columns' order, as the limits name them.
std::vector<const Ends*> detailColumns(const Layer& l) {
    // The position of each entry is the column index that soilValueLimit expects, so this order
    // must match the limit tables.
    switch (l.soilType) {
    case soil::kSand:
        return {&l.unitWeight, &l.frictionAngle, &l.blows, &l.ko, &l.beta};
    case soil::kClay:
    case soil::kShale:
        return {&l.unitWeight, &l.cohesion, &l.blows, &l.alpha, &l.nc};
    case soil::kStrongRockSideOrBase:
    case soil::kStrongRock:
        return {&l.rockStrength,   &l.concreteStrength, &l.spacing, &l.thickness,
                &l.socketDiameter, &l.modulus,          &l.rqd};
    case soil::kDecomposedRock:
        return {&l.unitWeight, &l.blows, &l.poissonRatio, &l.modulus, &l.socketDiameter};
    // The null entry keeps the later columns at their indexes. checkLimits skips it.
    case soil::kWeakRock: // the interface condition is a code, not a value with a limit
        return {&l.rockStrength,   nullptr,    &l.slump, &l.interfaceFriction,
                &l.socketDiameter, &l.modulus, &l.rqd};
    default:
        return {&l.unitWeight, &l.blows, &l.beta};
    }
}

// Finite values are shown as generalText writes them. NaN and the infinities are all shown as not
// a number.
[[noreturn]] void refuseValue(const std::string& where, std::string_view message, double value) {
    const std::string found = std::isfinite(value) ? generalText(value) : "not a number";
    throw ProblemError(where + ": " + std::string(message) + " (found " + found + ")");
}

// An empty message from checkInputValue means the value is within its limits.
void checkValue(LimitedValue limited, double value, const std::string& where) {
    const std::string message = checkInputValue(limited, value);
    if (!message.empty())
        refuseValue(where + ", " + std::string(inputLimit(limited).name), message, value);
}

} // namespace

// The checks run in this order: the design load or the shaft length, whichever the mode uses, then
// each layer's bottom, its side and end limits, and its detail columns at top and bottom. The
// first value out of range throws.
void Problem::checkLimits() const {
    if (computationMode == kSpecifyLoadCode)
        checkValue(LimitedValue::DesignLoad, designLoad, "The problem");
    else
        checkValue(LimitedValue::ProposedLength, shaftLength, "The problem");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& l = layers[i];
        const std::string where = "Layer " + std::to_string(i + 1);
        // Each bottom is judged against the previous layer's bottom. The first layer has none to
        // compare with.
        const std::string bottomMessage = checkLayerBottom(
            l.bottom, i == 0 ? std::nullopt : std::optional<double>(layers[i - 1].bottom));
        if (!bottomMessage.empty())
            refuseValue(where + ", " + std::string(inputLimit(LimitedValue::LayerBottom).name),
                        bottomMessage, l.bottom);
        checkValue(LimitedValue::MaxSideFriction, l.maxSideFriction, where);
        checkValue(LimitedValue::MaxEndBearing, l.maxEndBearing, where);
        const std::vector<const Ends*> columns = detailColumns(l);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // soilValueLimit gives nothing for a column without a limit, and that column is
            // skipped.
            const auto limited = soilValueLimit(l.soilType, static_cast<int>(c));
            if (!limited || columns[c] == nullptr) continue;
            checkValue(*limited, columns[c]->top, where + " (top)");
            checkValue(*limited, columns[c]->bottom, where + " (bottom)");
        }
    }
}

namespace engine {

// The engine's own input stage reads the text into throwaway values. Its report, console and notes
// all go to a null stream, so only a refusal has any effect.
void checkInputText(std::string_view text, const std::string& name) {
    try {
        std::istringstream in{std::string(text)};
        RecordReader reader(in, name);
        ProblemValues values;
        Profile profile;
        NullOutputStream nowhere;
        FixedWriter report(nowhere), console(nowhere), notes(nowhere);
        InputStageOutputs outputs{report, console, notes};
        readInputData(reader, values, profile, outputs);
    } catch (const InputError& error) {
        // The InputError's text, with file, line and item, becomes the ProblemError message.
        throw ProblemError(error.what());
    }
}

// Limits are checked first, so an out-of-range value is reported by name before the text is
// formed. The written text is then read back by the engine stage under the name "the problem".
std::string checkedText(const Problem& problem) {
    problem.checkLimits();
    std::string text = problem.toText();
    checkInputText(text, "the problem");
    return text;
}

} // namespace engine

Problem Problem::fromText(std::string_view text, const std::string& name) {
    // the engine's refusals first, in its words
    engine::checkInputText(text, name);
    try {
        // readProblem runs only on text the engine stage has accepted. Its own InputError is
        // converted the same way.
        return readProblem(text, name);
    } catch (const engine::InputError& error) {
        throw ProblemError(error.what());
    }
}

Problem Problem::fromFile(const std::filesystem::path& path) {
    std::ifstream file;
    std::string reason;
    if (!engine::openInputFile(path, file, reason))
        throw ProblemError(engine::InputError(path.string(), 0, "", reason).what());
    std::ostringstream text;
    // The whole file is read into memory before parsing.
    text << file.rdbuf();
    if (file.bad())
        throw ProblemError(
            engine::InputError(path.string(), 0, "", "the file cannot be read").what());
    // The path is the name used in messages.
    return fromText(text.str(), path.string());
}

std::string Problem::toText() const {
    TextWriter out;
    // The title is copied so that line breaks can be replaced without changing the problem.
    std::string title = this->title;
    // a line break would split the first record
    for (char& c : title)
        if (c == '\r' || c == '\n') c = ' ';
    out.line(title);
    out.integer(units == 2 ? 2 : 1);
    out.endLine();

    // The mode is written as its input-file code. The same code decides below whether the load or
    // the length is written.
    out.integer(computationMode);
    out.integer(loadDirection);
    out.real(upliftReduction, "the uplift reduction factor");
    out.real(outputIncrement, "the output increment");
    out.integer(sandTipOption);
    out.integer(designMethod);
    // Set 1 is written as the older builds wrote it, without the seventh item; any other
    // value is written so that the engine refuses it instead of analysing set 1.
    if (methodSet != 1) out.integer(methodSet);
    // The third line ends with no blank after its last item, whether that item is the design
    // method or the method set.
    out.endLine(false);

    out.real(minDiameter, "the minimum diameter");
    out.real(maxDiameter, "the maximum diameter");
    out.real(baseRatio, "the base ratio");
    out.real(bellAngle, "the bell angle");
    out.real(topExclusion, "the top exclusion");
    out.real(bottomExclusion, "the bottom exclusion");
    out.real(shaftModulus, "the shaft modulus");
    out.endLine(false);

    // The layer count comes from the vector, so it always matches the layers written after it.
    out.integer(static_cast<long long>(layers.size()));
    out.real(waterDepth, "the water table depth");
    if (computationMode == kSpecifyLoadCode)
        out.real(designLoad, "the design load");
    else
        out.real(shaftLength, "the shaft length");
    out.real(sideSafetyFactor, "the side factor of safety");
    out.real(baseSafetyFactor, "the base factor of safety");
    out.endLine(false);

    for (std::size_t i = 0; i < layers.size(); ++i)
        writeLayer(out, layers[i], static_cast<int>(i) + 1);
    return out.take();
}

// Limit and writing failures come back as a result carrying the input-data error code, with the
// message as an error entry, instead of as an exception. The title and unit system are kept so the
// result can still be labelled.
AnalysisResult analyse(const Problem& problem, const AnalysisOptions& options) {
    std::string text;
    try {
        problem.checkLimits();
        text = problem.toText();
    } catch (const ProblemError& error) {
        AnalysisResult refused;
        refused.code = engine::kInputDataError;
        refused.codeText = std::string(engine::describeReturnCode(refused.code));
        refused.title = problem.title;
        refused.si = problem.si();
        refused.messages.push_back({MessageKind::Error, error.what()});
        return refused;
    }
    // Accepted problems are analysed through the text overload, so the engine sees exactly the
    // text toText writes.
    return analyse(text, options);
}

} // namespace vorlan
