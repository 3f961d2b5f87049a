// The Python module vorlan._vorlan: problems as data, analysis and the two studies of the
// Vorlan engine. The package vorlan (python/vorlan/__init__.py) adds the typed layer
// classes on top. The analyses run without the interpreter's lock, so Python threads
// analyse in parallel.
#include "vorlan/Engine.h"
#include "vorlan/Exports.h"
#include "vorlan/Problem.h"
#include "vorlan/Studies.h"

#include <pybind11/operators.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <chrono>
#include <cmath>
#include <sstream>

namespace py = pybind11;
using namespace vorlan;

namespace {

// ---------------------------------------------------------------- values in and out

py::object number(double value) {
    // Non-finite values (NaN, infinity) become None, so Python sees a missing value rather than a
    // float nan.
    return std::isfinite(value) ? py::object(py::float_(value)) : py::object(py::none());
}

// A layer value: one number for both ends, or (top, bottom).
Ends endsFrom(const py::handle& value) {
    // A Python str is also a sequence, so it is excluded here; it falls through to the scalar
    // cast, which raises. (18, 19) sets top 18 and bottom 19, while 18 sets both ends.
    if (py::isinstance<py::sequence>(value) && !py::isinstance<py::str>(value)) {
        const auto pair = value.cast<py::sequence>();
        if (pair.size() != 2)
            throw py::value_error("a layer value is one number or a pair (top, bottom)");
        return {pair[0].cast<double>(), pair[1].cast<double>()};
    }
    const double both = value.cast<double>();
    return {both, both};
}

// The member pointer lets one template serve every Ends field. The getter always returns a (top,
// bottom) tuple, and the setter accepts whatever endsFrom accepts.
template <typename Class> void endsProperty(Class& c, const char* name, Ends Layer::*member) {
    c.def_property(
        name,
        [member](const Layer& l) { return py::make_tuple((l.*member).top, (l.*member).bottom); },
        [member](Layer& l, const py::handle& value) { l.*member = endsFrom(value); });
}

// Keyword arguments set the attributes of a new object through its properties.
template <typename T> T withAttributes(const py::kwargs& values) {
    // The object starts default-constructed. The non-owning view sends each keyword through the
    // registered property and its conversions, so an unknown name raises AttributeError. The view
    // never leaves this function, and made is returned by value.
    T made;
    py::object view = py::cast(&made, py::return_value_policy::reference);
    for (const auto& [name, value] : values)
        py::setattr(view, name, value);
    return made;
}

// The rows of a CSV export as dicts, the column names with their units; an empty field
// (a column the design method or load direction has not, a value that is not a number)
// is None.
py::list csvRows(const std::string& csv, bool firstNamesTheDocument = true) {
    // The first line gives the column names, and every later line becomes one dict. Each column is
    // converted by name: text columns stay str, whole-number columns become int, design_row is
    // True only for "1", and all others are float.
    py::list rows;
    std::istringstream in(csv);
    std::string line;
    std::vector<std::string> names;
    while (std::getline(in, line)) {
        // Drops the '\r' of a Windows line end so that the last field does not carry it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // fields separated by commas; a quoted field has its quotes doubled
        std::vector<std::string> fields(1);
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            // Inside quotes, a doubled quote is one literal quote: the line "a ""b"", c" gives the
            // single field a "b", c.
            if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += line[++i];
            else if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted)
                fields.emplace_back();
            else
                fields.back() += c;
        }
        // Only the first line is the header; later lines never replace the names.
        if (names.empty()) {
            names = fields;
            continue;
        }
        py::dict row;
        // the first column names the document, which a single result does not need
        for (std::size_t i = firstNamesTheDocument ? 1 : 0; i < names.size() && i < fields.size();
             ++i) {
            const std::string& field = fields[i];
            if (field.empty())
                row[names[i].c_str()] = py::none();
            else if (names[i] == "curve" || names[i] == "method" || names[i] == "rule")
                row[names[i].c_str()] = field;
            else if (names[i] == "tip_layer" || names[i] == "point" || names[i] == "layer" ||
                     names[i] == "soil_type")
                row[names[i].c_str()] = std::stoi(field);
            else if (names[i] == "design_row")
                row[names[i].c_str()] = field == "1";
            else
                row[names[i].c_str()] = std::stod(field);
        }
        rows.append(row);
    }
    return rows;
}

// A result the engine refused as input raises the engine's words; an unexpected failure
// raises RuntimeError. Other results (another soil layer needed, a load-settlement
// failure) come back with their code.
void raiseForFailure(const AnalysisResult& result) {
    // Only codes 5 (input refused) and 8 (unexpected failure) raise. The error messages are joined
    // one per line, and codeText is the fallback when there are none.
    if (result.code != 5 && result.code != 8) return;
    std::string text;
    for (const Message& m : result.messages)
        if (m.kind == MessageKind::Error) text += (text.empty() ? "" : "\n") + m.text;
    if (text.empty()) text = result.codeText;
    if (result.code == 5) throw ProblemError(text);
    // The std::runtime_error reaches Python as RuntimeError through pybind11's own translation.
    throw std::runtime_error(text);
}

Problem problemFrom(const py::handle& problemOrPath) {
    // A Problem is converted to a C++ value; anything else must convert to a filesystem path (str
    // or os.PathLike), and any other type raises.
    if (py::isinstance<Problem>(problemOrPath)) return problemOrPath.cast<Problem>();
    return Problem::fromFile(problemOrPath.cast<std::filesystem::path>());
}

// All casts from Python happen while the interpreter lock is held. Only the C++ copies are used
// once it is released, and the lock is taken back at the end of each block, before raiseForFailure
// can throw.
AnalysisResult analyseObject(const py::handle& problemOrPath, bool report, bool details) {
    AnalysisOptions options;
    options.report = report;
    options.details = details;
    AnalysisResult result;
    if (py::isinstance<Problem>(problemOrPath)) {
        const Problem problem = problemOrPath.cast<Problem>();
        py::gil_scoped_release unlocked;
        result = analyse(problem, options);
    } else {
        const auto path = problemOrPath.cast<std::filesystem::path>();
        py::gil_scoped_release unlocked;
        result = analyseFile(path, options);
    }
    raiseForFailure(result);
    return result;
}

py::dict statisticsDict(const Statistics& s) {
    py::dict d;
    // count stays an integer, while each statistic goes through number and may be None.
    d["count"] = s.count;
    d["mean"] = number(s.mean);
    d["standard_deviation"] = number(s.standardDeviation);
    d["p5"] = number(s.p5);
    d["p50"] = number(s.p50);
    d["p95"] = number(s.p95);
    return d;
}

// A design-length measure in "ft" gives "design_length_ft", and a capacity in "kN" gives "qu_kn";
// only "kN" is lower-cased.
std::string measureKey(const StudyMeasure& m) {
    return (m.designLength ? "design_length_" : "qu_") +
           std::string(m.unit == "kN" ? "kn" : m.unit);
}

py::list numbers(const std::vector<double>& values) {
    py::list list;
    for (double v : values)
        list.append(number(v));
    return list;
}

} // namespace

PYBIND11_MODULE(_vorlan, m) {
    m.doc() = "The Vorlan drilled-shaft engine: problems as data, analysis, studies.";
    // Being static, the exception type lives as long as the module. Because its base is
    // ValueError, Python callers can catch either name. The translator handles only ProblemError
    // and leaves other exceptions to pybind11's other translators.
    static py::exception<ProblemError> problemError(m, "ProblemError", PyExc_ValueError);
    py::register_exception_translator([](std::exception_ptr p) {
        try {
            if (p) std::rethrow_exception(p);
        } catch (const ProblemError& e) {
            problemError(e.what());
        }
    });

    // Every property below can also be given as a keyword to Layer(...), because the constructor
    // sets them through withAttributes.
    py::class_<Layer> layer(m, "Layer", "One soil or rock layer; values in the problem's units.");
    layer.def(py::init([](const py::kwargs& values) { return withAttributes<Layer>(values); }))
        .def_readwrite("soil_type", &Layer::soilType)
        .def_readwrite("bottom", &Layer::bottom)
        .def_readwrite("max_side_friction", &Layer::maxSideFriction)
        .def_readwrite("max_end_bearing", &Layer::maxEndBearing)
        .def_readwrite("side_factor", &Layer::sideFactor)
        .def_readwrite("base_factor", &Layer::baseFactor)
        .def_property(
            "interface",
            [](const Layer& l) { return py::make_tuple(l.interfaceTop, l.interfaceBottom); },
            [](Layer& l, const py::handle& value) {
                // interface accepts a number or a pair like the Ends values but stores whole
                // numbers, so 1.7 is kept as 1.
                const Ends e = endsFrom(value);
                l.interfaceTop = static_cast<int>(e.top);
                l.interfaceBottom = static_cast<int>(e.bottom);
            })
        .def("__repr__",
             [](const Layer& l) {
                 // Index 0 serves any soil type outside 1..9, and the raw number is then added:
                 // soilType 2 gives "Clay(bottom=10.0)", and soilType 12 gives "Layer(bottom=10.0,
                 // soil_type=12)".
                 static const char* const names[] = {"Layer",
                                                     "Sand",
                                                     "Clay",
                                                     "Shale",
                                                     "StrongRockSideOrBase",
                                                     "DecomposedRock",
                                                     "WeakRock",
                                                     "StrongRock",
                                                     "GravellySand",
                                                     "Gravel"};
                 const bool known = l.soilType >= 1 && l.soilType <= 9;
                 return std::string(names[known ? l.soilType : 0]) +
                        "(bottom=" + py::repr(py::float_(l.bottom)).cast<std::string>() +
                        (known ? ")" : ", soil_type=" + std::to_string(l.soilType) + ")");
             })
        .def(py::self == py::self);
    // Each name here becomes a property with the tuple-or-number convention of endsProperty.
    const std::pair<const char*, Ends Layer::*> ends[] = {
        {"unit_weight", &Layer::unitWeight},
        {"blows", &Layer::blows},
        {"phi", &Layer::frictionAngle},
        {"ko", &Layer::ko},
        {"beta", &Layer::beta},
        {"cu", &Layer::cohesion},
        {"alpha", &Layer::alpha},
        {"nc", &Layer::nc},
        {"qu", &Layer::rockStrength},
        {"concrete_strength", &Layer::concreteStrength},
        {"spacing", &Layer::spacing},
        {"thickness", &Layer::thickness},
        {"socket_diameter", &Layer::socketDiameter},
        {"modulus", &Layer::modulus},
        {"rqd", &Layer::rqd},
        {"poisson", &Layer::poissonRatio},
        {"slump", &Layer::slump},
        {"interface_friction", &Layer::interfaceFriction},
    };
    for (const auto& [name, member] : ends)
        endsProperty(layer, name, member);

    // With stl.h, reading layers returns a new Python list, so appending to problem.layers leaves
    // the problem unchanged; assigning a whole list replaces it.
    py::class_<Problem>(m, "Problem", "A drilled-shaft problem; values in its units.")
        .def(py::init([](const py::kwargs& values) { return withAttributes<Problem>(values); }))
        .def_readwrite("title", &Problem::title)
        .def_readwrite("units", &Problem::units)
        .def_readwrite("computation_mode", &Problem::computationMode)
        .def_readwrite("load_direction", &Problem::loadDirection)
        .def_readwrite("uplift_reduction", &Problem::upliftReduction)
        .def_readwrite("output_increment", &Problem::outputIncrement)
        .def_readwrite("sand_tip_option", &Problem::sandTipOption)
        .def_readwrite("design_method", &Problem::designMethod)
        .def_readwrite("method_set", &Problem::methodSet)
        .def_readwrite("min_diameter", &Problem::minDiameter)
        .def_readwrite("max_diameter", &Problem::maxDiameter)
        .def_readwrite("base_ratio", &Problem::baseRatio)
        .def_readwrite("bell_angle", &Problem::bellAngle)
        .def_readwrite("top_exclusion", &Problem::topExclusion)
        .def_readwrite("bottom_exclusion", &Problem::bottomExclusion)
        .def_readwrite("shaft_modulus", &Problem::shaftModulus)
        .def_readwrite("water_depth", &Problem::waterDepth)
        .def_readwrite("design_load", &Problem::designLoad)
        .def_readwrite("shaft_length", &Problem::shaftLength)
        .def_readwrite("side_safety_factor", &Problem::sideSafetyFactor)
        .def_readwrite("base_safety_factor", &Problem::baseSafetyFactor)
        .def_readwrite("layers", &Problem::layers)
        .def("text", &Problem::toText, "The input data text, as the desktop program saves it.")
        .def_static("read", &Problem::fromFile, py::arg("path"), "Reads an input data file.")
        .def_static("from_text", &Problem::fromText, py::arg("text"), py::arg("name") = "input.vrd")
        .def("value", &studyValue, py::arg("name"),
             "A value named as the studies name it (\"wtd\", \"layer2.cu\").")
        .def(py::self == py::self);

    // Every field is read-only; a Result comes only from analyse.
    py::class_<AnalysisResult>(m, "Result", "The results of one analysis.")
        .def_readonly("code", &AnalysisResult::code)
        .def_readonly("code_text", &AnalysisResult::codeText)
        .def_readonly("title", &AnalysisResult::title)
        .def_readonly("si", &AnalysisResult::si)
        .def_readonly("lrfd", &AnalysisResult::lrfd)
        .def_readonly("uplift", &AnalysisResult::uplift)
        .def_readonly("method_set", &AnalysisResult::methodSet)
        .def_readonly("report", &AnalysisResult::report)
        .def_property_readonly("messages",
                               [](const AnalysisResult& r) {
                                   // Only the texts are exposed; the message kinds are dropped.
                                   std::vector<std::string> texts;
                                   for (const Message& message : r.messages)
                                       texts.push_back(message.text);
                                   return texts;
                               })
        .def_property_readonly("diameters",
                               [](const AnalysisResult& r) {
                                   // One stem diameter per analysed diameter, in the order of the
                                   // results.
                                   std::vector<double> d;
                                   for (const DiameterResult& diameter : r.diameters)
                                       d.push_back(diameter.stemDiameter);
                                   return d;
                               })
        .def(
            "design_rows",
            [](const AnalysisResult& r) {
                // Builds the same dicts as capacity_rows and keeps those whose design_row is True.
                py::list rows;
                for (const py::handle row : csvRows([&] {
                         std::ostringstream csv;
                         // The document name is empty because csvRows drops that first column.
                         writeCapacityCsv(csv, {{"", &r}}, r.si);
                         return csv.str();
                     }()))
                    if (row["design_row"].cast<bool>()) rows.append(row);
                return rows;
            },
            "The design row of every diameter, as in capacity_rows().")
        .def(
            "capacity_rows",
            [](const AnalysisResult& r) {
                std::ostringstream csv;
                writeCapacityCsv(csv, {{"", &r}}, r.si);
                return csvRows(csv.str());
            },
            "One dict per diameter and shaft length, named as the CSV export names them.")
        .def(
            "settlement_points",
            [](const AnalysisResult& r) {
                std::ostringstream csv;
                writeSettlementCsv(csv, {{"", &r}}, r.si);
                return csvRows(csv.str());
            },
            "One dict per diameter, load-settlement curve and point.")
        .def(
            "step_rows",
            [](const AnalysisResult& r) {
                // Each diameter's step CSV has no document column, so all columns are kept. Every
                // row gets the stem diameter under a key built from r.lengthUnit().
                py::list rows;
                for (const DiameterResult& d : r.diameters) {
                    std::ostringstream csv;
                    writeStepDetailsCsv(csv, d);
                    for (const py::handle row : csvRows(csv.str(), false)) {
                        row[py::str(std::string("diameter_") + r.lengthUnit())] = d.stemDiameter;
                        rows.append(row);
                    }
                }
                return rows;
            },
            "With details=True: every one-foot step of every diameter.");

    m.def(
        "analyse",
        [](const py::object& problemOrPath, bool report, bool details) {
            return analyseObject(problemOrPath, report, details);
        },
        py::arg("problem"), py::arg("report") = false, py::arg("details") = false,
        "Analyses a Problem or an input data file; bad input raises ProblemError.");

    // For bench/python_call_overhead.py: the time of n analyses made without Python.
    m.def("_analysis_seconds", [](const Problem& problem, int n) {
        // The whole loop runs without the lock, and its results are discarded, so the time leaves
        // out Python's conversions; n of zero or less times an empty loop.
        py::gil_scoped_release unlocked;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i)
            static_cast<void>(analyse(problem));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });

    m.def(
        "sensitivity",
        [](const py::object& problemOrPath, const std::string& vary, int threads) {
            // The problem and the variations are prepared with the lock held, so bad input raises
            // before any analysis starts.
            const Problem problem = problemFrom(problemOrPath);
            const std::vector<Variation> variations = parseVariations(vary);
            SensitivityResult s;
            {
                py::gil_scoped_release unlocked;
                s = sensitivity(problem, variations, threads);
            }
            const std::string key = measureKey(s.measure);
            py::list rows;
            // Gives one dict per variation and diameter. A change is the low or high result minus
            // the base one: base 30.0 and low 27.5 give low_change -2.5, and a non-finite side
            // gives None.
            for (const SensitivityRow& row : s.rows)
                for (std::size_t d = 0; d < s.diameters.size(); ++d) {
                    py::dict r;
                    r["value"] = row.name;
                    r["diameter"] = s.diameters[d];
                    r["base_value"] = row.baseValue;
                    r["low_value"] = row.lowValue;
                    r["high_value"] = row.highValue;
                    r[py::str("base_" + key)] = number(s.base[d]);
                    r[py::str("low_" + key)] = number(row.low[d]);
                    r[py::str("high_" + key)] = number(row.high[d]);
                    r["low_change"] = number(row.low[d] - s.base[d]);
                    r["high_change"] = number(row.high[d] - s.base[d]);
                    rows.append(r);
                }
            return rows;
        },
        py::arg("problem"), py::arg("vary"), py::arg("threads") = 0,
        "One value at a time: vary=\"layer2.cu=20%,wtd=5:10\". One dict per value and "
        "diameter with the design length (or QU at the proposed length) at the base, low "
        "and high values.");

    m.def(
        "monte_carlo",
        [](const py::object& problemOrPath, std::size_t samples, const std::string& cov,
           std::uint64_t seed, int threads) {
            // As in sensitivity, the problem and scatter are prepared under the lock, and only
            // monteCarlo runs without it.
            const Problem problem = problemFrom(problemOrPath);
            const std::vector<Scatter> scatter = parseScatter(cov);
            MonteCarloResult mc;
            {
                py::gil_scoped_release unlocked;
                mc = monteCarlo(problem, scatter, samples, seed, threads);
            }
            py::dict out;
            const std::string key = measureKey(mc.measure);
            out["measure"] = key;
            out["diameters"] = mc.diameters;
            py::list statistics;
            for (const Statistics& s : mc.statistics)
                statistics.append(statisticsDict(s));
            out["statistics"] = statistics;
            // The failed runs are counted separately from the statistics: errors, runs that need
            // another layer, and samples not drawn.
            out["errors"] = mc.errors;
            out["need_another_layer"] = mc.needAnotherLayer;
            out["not_drawn"] = mc.notDrawn;
            py::list rows;
            for (std::size_t i = 0; i < mc.samples.size(); ++i) {
                const MonteCarloSample& sample = mc.samples[i];
                py::dict r;
                // Samples are numbered from 1 in the order monteCarlo returned them.
                r["sample"] = i + 1;
                // Drawn values are paired with the cov entries by position and keyed by their
                // names, such as "layer2.cu".
                for (std::size_t v = 0; v < scatter.size() && v < sample.values.size(); ++v)
                    r[py::str(scatter[v].name)] = sample.values[v];
                r["code"] = sample.code;
                // One value per diameter, with None for any non-finite result.
                r[py::str(key)] = numbers(sample.measure);
                rows.append(r);
            }
            out["samples"] = rows;
            return out;
        },
        py::arg("problem"), py::arg("samples"), py::arg("cov"), py::arg("seed") = 1,
        py::arg("threads") = 0,
        "Monte Carlo: cov=\"layer2.cu=0.3,layer3.phi=0.1\"; lognormal values with the "
        "entered mean. Returns the statistics per diameter, the failed runs and every sample.");
}
