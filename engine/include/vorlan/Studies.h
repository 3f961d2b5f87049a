// Studies of a problem made of many analyses: how the result moves when one value changes
// (sensitivity, one value at a time), and how it scatters when values scatter (Monte Carlo
// with lognormal values).
//
// A value is named as the study names it: a value of the problem ("wtd", "ec", "p",
// "length", "fst", "fsb", "dstart", "dialim", "ratio", "topleng", "bs", "uplift") or a value
// of a layer, counted from the top ("layer2.cu", "layer3.phi", "layer1.n"); a layer value
// changes at the layer's top and bottom together. The result of each analysis is, per
// diameter, the design length (the design load is given) or QU at the proposed length (the
// shaft length is given).
#pragma once

#include "vorlan/Problem.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan {

// The names a study knows, for messages and help: "wtd, ec, ..., layerN.gamma, ...".
std::string studyValueNames();

// The current value of a named value (the mean of a layer value's two ends). Throws
// ProblemError for a name the problem does not have (an unknown name, a layer beyond the
// last, a value the layer's soil type has not).
double studyValue(const Problem& problem, std::string_view name);
// Multiplies a named value (both ends of a layer value) by `factor`.
void scaleStudyValue(Problem& problem, std::string_view name, double factor);
// Sets a named value; a layer value's two ends are scaled so their mean becomes `value`
// (both ends take it when their mean is 0).
void setStudyValue(Problem& problem, std::string_view name, double value);

// Refuses, with the engine's words or the limits' message, a problem the engine would not
// analyse as it stands. Throws ProblemError.
void checkProblem(const Problem& problem);

// What each analysis of a study gives: one number per diameter.
struct StudyMeasure {
    bool designLength = false; // true: the design length; false: QU at the proposed length
    std::string name;          // "design length" or "QU"
    std::string unit;          // ft, m, tons or kN
};
StudyMeasure measureOf(const Problem& problem);
// The measure per diameter of a result; empty when the run ended with an error (or when
// no length carries the design load).
std::vector<double> measuredValues(const AnalysisResult& result, const StudyMeasure& measure);

// Called now and then with the analyses done and their total.
using StudyProgress = std::function<void(std::size_t done, std::size_t total)>;

// ---------------------------------------------------------------- sensitivity

struct Variation {
    std::string name;
    bool relative = true; // true: +/- change, a fraction; false: from low to high
    double change = 0;
    double low = 0;
    double high = 0;
};
// "layer2.cu=20%,wtd=5:10,layer3.phi=0.1": a relative change in percent (or as a fraction),
// or a range low:high in the units of the problem. Throws ProblemError.
std::vector<Variation> parseVariations(std::string_view list);

struct SensitivityRow {
    std::string name;
    double baseValue = 0, lowValue = 0, highValue = 0;
    int lowCode = 0, highCode = 0; // the engine's results of the two analyses
    std::vector<double> low, high; // the measure per diameter; NaN where the run failed
};

struct SensitivityResult {
    StudyMeasure measure;
    std::vector<double> diameters; // stem diameters of the base analysis
    std::vector<double> base;      // the measure of the base analysis per diameter
    int baseCode = 0;
    std::vector<SensitivityRow> rows;
};

// Checks every changed problem before any analysis (throws ProblemError), then runs the
// base problem and two analyses per variation on `threads` threads.
SensitivityResult sensitivity(const Problem& problem, const std::vector<Variation>& variations,
                              int threads = 0, const StudyProgress& progress = {});

// ---------------------------------------------------------------- Monte Carlo

struct Scatter {
    std::string name;
    double cov = 0; // coefficient of variation
};
// "layer2.cu=0.3,layer3.phi=0.1". Throws ProblemError (a COV below 0, an unknown name).
std::vector<Scatter> parseScatter(std::string_view list);

// Percentiles by linear interpolation between order statistics.
struct Statistics {
    std::size_t count = 0;
    double mean = 0, standardDeviation = 0, p5 = 0, p50 = 0, p95 = 0;
};
Statistics statisticsOf(std::vector<double> values);

struct MonteCarloSample {
    std::vector<double> values;  // the drawn values, one per scattered name
    int code = 0;                // the engine's result, -1 when no valid values were drawn
    std::vector<double> measure; // per diameter; empty when the sample failed
};

struct MonteCarloResult {
    StudyMeasure measure;
    std::vector<double> diameters;
    std::vector<Statistics> statistics; // per diameter, over the samples that ran clean
    std::size_t errors = 0;             // runs that ended with an error
    std::size_t needAnotherLayer = 0;   // runs where no length carried the design load
    std::size_t notDrawn = 0;           // samples without valid values after 100 draws
    std::vector<MonteCarloSample> samples;
};

// N samples, each value drawn from a lognormal distribution with the value as entered as
// its mean and the given COV; a drawn problem outside the limits is drawn again (at most 100
// times). The same seed gives the same samples on any number of threads. Throws
// ProblemError for N of 0 or a problem that cannot be analysed as entered.
MonteCarloResult monteCarlo(const Problem& problem, const std::vector<Scatter>& scatter,
                            std::size_t samples, std::uint64_t seed, int threads = 0,
                            const StudyProgress& progress = {});

} // namespace vorlan
