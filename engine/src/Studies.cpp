/*
 * Runs parameter studies on a Problem. A sensitivity study analyses the problem with each named
 * value moved low and high. A Monte Carlo study scales named values by random lognormal factors.
 * Names such as "p" or "layer2.cu" resolve through valuesNamed to pointers into a Problem copy,
 * and a layer value with top and bottom ends changes at both. Each study checks its problems,
 * analyses them in parallel through runJobs, each job writing only its own slot, and reads the
 * design length or QU per diameter through measuredValues.
 */
#include "vorlan/Studies.h"
#include "vorlan/SoilType.h"

#include "ProblemCheck.h"
#include "ReturnCodes.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <thread>

namespace vorlan {

namespace {

// Marks a diameter with no value; statisticsOf drops such entries.
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
// The attempts per Monte Carlo sample before it counts as not drawn.
constexpr int kMostDraws = 100;

// ---------------------------------------------------------------- value names

struct ProblemValueName {
    const char* name;
    double Problem::*value;
};
// Names are matched after lower(), so "WTD" and "wtd" name the same value.
const ProblemValueName kProblemValues[] = {
    {"wtd", &Problem::waterDepth},       {"ec", &Problem::shaftModulus},
    {"p", &Problem::designLoad},         {"length", &Problem::shaftLength},
    {"fst", &Problem::sideSafetyFactor}, {"fsb", &Problem::baseSafetyFactor},
    {"dstart", &Problem::minDiameter},   {"dialim", &Problem::maxDiameter},
    {"ratio", &Problem::baseRatio},      {"topleng", &Problem::topExclusion},
    {"bs", &Problem::bottomExclusion},   {"uplift", &Problem::upliftReduction},
};

// A layer value and the soil types that have it (bit n for type n).
struct LayerValueName {
    const char* name;
    Ends Layer::*ends;
    double Layer::*single;
    unsigned types;
};
// Sets bit n for each type code n; for example {1, 2} gives 6.
constexpr unsigned bits(std::initializer_list<int> types) {
    unsigned mask = 0;
    for (int t : types)
        mask |= 1u << t;
    return mask;
}
// fmax and qmax are single numbers, not ends, and belong to all nine types.
const LayerValueName kLayerValues[] = {
    {"gamma", &Layer::unitWeight, nullptr, bits({1, 2, 3, 5, 8, 9})},
    {"n", &Layer::blows, nullptr, bits({1, 2, 3, 5, 8, 9})},
    {"phi", &Layer::frictionAngle, nullptr, bits({1})},
    {"ko", &Layer::ko, nullptr, bits({1})},
    {"beta", &Layer::beta, nullptr, bits({1, 8, 9})},
    {"cu", &Layer::cohesion, nullptr, bits({2, 3})},
    {"alpha", &Layer::alpha, nullptr, bits({2, 3})},
    {"nc", &Layer::nc, nullptr, bits({2, 3})},
    {"qu", &Layer::rockStrength, nullptr, bits({4, 6, 7})},
    {"fc", &Layer::concreteStrength, nullptr, bits({4, 7})},
    {"spacing", &Layer::spacing, nullptr, bits({4, 7})},
    {"thickness", &Layer::thickness, nullptr, bits({4, 7})},
    {"socket", &Layer::socketDiameter, nullptr, bits({4, 5, 6, 7})},
    {"e", &Layer::modulus, nullptr, bits({4, 5, 6, 7})},
    {"rqd", &Layer::rqd, nullptr, bits({4, 6, 7})},
    {"nu", &Layer::poissonRatio, nullptr, bits({5})},
    {"slump", &Layer::slump, nullptr, bits({6})},
    {"delta", &Layer::interfaceFriction, nullptr, bits({6})},
    {"fmax", nullptr, &Layer::maxSideFriction, bits({1, 2, 3, 4, 5, 6, 7, 8, 9})},
    {"qmax", nullptr, &Layer::maxEndBearing, bits({1, 2, 3, 4, 5, 6, 7, 8, 9})},
};

// Indexed by soil type code; position 0 is unused.
const char* const kSoilNames[] = {"",
                                  "sand",
                                  "clay",
                                  "shale",
                                  "strong rock (side or base)",
                                  "decomposed rock/gravel",
                                  "weak rock",
                                  "strong rock",
                                  "gravelly sand",
                                  "gravel"};

// Lowers ASCII letters only, whatever the locale.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The doubles a name stands for: one for a problem value, two for a layer value's ends.
std::vector<double*> valuesNamed(Problem& problem, std::string_view given) {
    // Problem names are tried first. Otherwise the name must be "layerN.value". N is read by
    // from_chars between "layer" and the first dot and must run 1 to the layer count. The value
    // must then belong to that layer's soil type. The pointers returned point into problem itself.
    const std::string name = lower(given);
    for (const ProblemValueName& v : kProblemValues)
        if (name == v.name) return {&(problem.*v.value)};
    const auto unknown = [&] {
        return ProblemError("unknown value \"" + std::string(given) + "\"; the values are " +
                            studyValueNames());
    };
    if (name.rfind("layer", 0) != 0) throw unknown();
    const std::size_t dot = name.find('.');
    int layer = 0;
    const char* first = name.data() + 5;
    const char* last = name.data() + (dot == std::string::npos ? name.size() : dot);
    const auto [end, error] = std::from_chars(first, last, layer);
    // A missing dot, an empty or non-numeric N, or characters after it ("layer2x.cu") all give the
    // unknown-name error.
    if (dot == std::string::npos || error != std::errc() || end != last) throw unknown();
    if (layer < 1 || static_cast<std::size_t>(layer) > problem.layers.size())
        throw ProblemError("\"" + std::string(given) + "\": the problem has layers 1 to " +
                           std::to_string(problem.layers.size()));
    Layer& l = problem.layers[static_cast<std::size_t>(layer) - 1];
    const std::string valueName = name.substr(dot + 1);
    for (const LayerValueName& v : kLayerValues) {
        if (valueName != v.name) continue;
        const bool typeKnown = isSoilTypeCode(l.soilType);
        bool has = typeKnown && (v.types & (1u << l.soilType)) != 0;
        // a sand uses either Ko or beta, the one the file holds
        if (has && l.soilType == soil::kSand && v.ends == &Layer::ko) has = l.ko.bottom > 0;
        if (has && l.soilType == soil::kSand && v.ends == &Layer::beta) has = !(l.ko.bottom > 0);
        if (!has)
            throw ProblemError("\"" + std::string(given) + "\": layer " + std::to_string(layer) +
                               " (" + (typeKnown ? kSoilNames[l.soilType] : "unknown soil type") +
                               ") has no value " + valueName);
        if (v.single != nullptr) return {&(l.*v.single)};
        return {&(l.*v.ends).top, &(l.*v.ends).bottom};
    }
    throw unknown();
}

// ---------------------------------------------------------------- drawing values

// A small generator of its own, so that a seed gives the same numbers with every standard
// library (splitmix64).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in (0, 1): never 0, so its logarithm is finite.
    double uniform() { return (static_cast<double>(next() >> 11) + 0.5) * 0x1.0p-53; }
    // Standard normal (Box-Muller, one of the pair).
    double normal() {
        const double u = uniform();
        const double v = uniform();
        // Two uniforms give one normal; the sine partner is not kept.
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
    }

private:
    std::uint64_t state_;
};

// A lognormal multiplier of mean 1 and the given coefficient of variation.
double lognormalFactor(Random& random, double cov) {
    // The log has variance ln(1 + cov^2) and mean minus half of that, so the factor's mean is 1.
    // For cov 0.3 the variance is about 0.0862, giving a sigma near 0.294 and a mean near -0.043.
    if (cov == 0) return 1.0;
    const double variance = std::log1p(cov * cov);
    return std::exp(-0.5 * variance + std::sqrt(variance) * random.normal());
}

// Runs `count` jobs on `threads` threads, job i writing only its own results.
void runJobs(std::size_t count, int threads, const StudyProgress& progress,
             const std::function<void(std::size_t)>& job) {
    // Zero or negative threads ask the hardware, with at least 1 since hardware_concurrency may
    // report 0. There are never more workers than jobs, and the calling thread is one of them.
    const auto wanted = threads > 0 ? static_cast<std::size_t>(threads)
                                    : std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::max<std::size_t>(1, std::min(wanted, count));
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex progressLock;
    std::exception_ptr failure;
    const auto work = [&] {
        // The atomic counter gives each index to exactly one worker.
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(progressLock);
                if (!failure) failure = std::current_exception();
            }
            const std::size_t finished = ++done;
            if (progress) {
                // The lock keeps the callback from running on two threads at once.
                const std::lock_guard<std::mutex> lock(progressLock);
                progress(finished, count);
            }
        }
    };
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < workers; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& thread : pool)
        thread.join();
    if (failure) std::rethrow_exception(failure);
}

double parseNumber(std::string_view text, const std::string& item) {
    double value = 0;
    // A leading '+' is skipped, since from_chars does not take one. The whole text must parse and
    // be finite, so empty text, "inf" or trailing characters are refused.
    const char* first = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        throw ProblemError("\"" + item + "\": \"" + std::string(text) + "\" is not a number");
    return value;
}

// "name=value" items separated by commas.
std::vector<std::pair<std::string, std::string>> namedItems(std::string_view list,
                                                            const char* example) {
    std::vector<std::pair<std::string, std::string>> items;
    std::size_t start = 0;
    // The loop runs while start <= size. An empty list or a trailing comma thus yields an empty
    // item, which fails the form check; "a=1,b=2" gives two pairs.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string item(list.substr(start, comma - start));
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == item.size())
            throw ProblemError("\"" + item + "\" is not of the form " + example);
        items.emplace_back(item.substr(0, equals), item.substr(equals + 1));
        start = comma + 1;
    }
    return items;
}

} // namespace

std::string studyValueNames() {
    std::string names;
    for (const ProblemValueName& v : kProblemValues)
        names += std::string(names.empty() ? "" : ", ") + v.name;
    for (const LayerValueName& v : kLayerValues)
        names += std::string(", layerN.") + v.name;
    return names;
}

double studyValue(const Problem& problem, std::string_view name) {
    // valuesNamed takes a non-const problem, but here the values are only read. Two ends give
    // their mean.
    const std::vector<double*> values = valuesNamed(const_cast<Problem&>(problem), name);
    return values.size() == 1 ? *values[0] : 0.5 * (*values[0] + *values[1]);
}

void scaleStudyValue(Problem& problem, std::string_view name, double factor) {
    for (double* value : valuesNamed(problem, name))
        *value *= factor;
}

// Two ends are scaled so that their mean becomes value, keeping their ratio: ends 1 and 3 set to 4
// become 2 and 6. A mean of 0 sets both ends to value.
void setStudyValue(Problem& problem, std::string_view name, double value) {
    const std::vector<double*> values = valuesNamed(problem, name);
    const double mean = values.size() == 1 ? *values[0] : 0.5 * (*values[0] + *values[1]);
    for (double* v : values)
        *v = (values.size() == 1 || mean == 0) ? value : *v * (value / mean);
}

void checkProblem(const Problem& problem) {
    // Only the check matters; it throws ProblemError, and the text is discarded.
    static_cast<void>(engine::checkedText(problem));
}

StudyMeasure measureOf(const Problem& problem) {
    StudyMeasure measure;
    measure.designLength =
        problem.computationMode == static_cast<int>(ComputationMode::SpecifyLoad);
    measure.name = measure.designLength ? "design length" : "QU";
    measure.unit =
        measure.designLength ? (problem.si() ? "m" : "ft") : (problem.si() ? "kN" : "tons");
    return measure;
}

std::vector<double> measuredValues(const AnalysisResult& result, const StudyMeasure& measure) {
    std::vector<double> values;
    // An analysis that is not clean gives no values at all. A diameter without a design row gives
    // NaN.
    if (result.code != engine::kClean) return values;
    for (const DiameterResult& d : result.diameters) {
        const CapacityRow* row = d.design();
        values.push_back(row == nullptr ? kNotANumber
                                        : (measure.designLength ? row->length : row->QU));
    }
    return values;
}

// ---------------------------------------------------------------- sensitivity

std::vector<Variation> parseVariations(std::string_view list) {
    std::vector<Variation> variations;
    // "LOW:HIGH" sets the values directly, swapped if given reversed. "20%" and "0.2" both mean a
    // relative change of 0.2, giving factors 0.8 and 1.2. A relative change must lie strictly
    // between 0 and 1, so the low factor stays positive.
    for (const auto& [name, change] : namedItems(list, "NAME=20% or NAME=LOW:HIGH")) {
        Variation v;
        v.name = name;
        const std::string item = name + "=" + change;
        const std::size_t colon = change.find(':');
        if (colon != std::string::npos) {
            v.relative = false;
            v.low = parseNumber(std::string_view(change).substr(0, colon), item);
            v.high = parseNumber(std::string_view(change).substr(colon + 1), item);
            if (v.low > v.high) std::swap(v.low, v.high);
        } else if (change.back() == '%') {
            v.change =
                parseNumber(std::string_view(change).substr(0, change.size() - 1), item) / 100.0;
        } else {
            v.change = parseNumber(change, item);
        }
        if (v.relative && !(v.change > 0 && v.change < 1))
            throw ProblemError("\"" + item + "\": a relative change must lie between 0 and 100 %");
        variations.push_back(v);
    }
    return variations;
}

SensitivityResult sensitivity(const Problem& problem, const std::vector<Variation>& variations,
                              int threads, const StudyProgress& progress) {
    checkProblem(problem);
    SensitivityResult result;
    result.measure = measureOf(problem);
    // every changed problem is made and checked before anything is analysed
    std::vector<Problem> problems{problem};
    for (const Variation& v : variations) {
        SensitivityRow row;
        row.name = v.name;
        // The base value is read before any change. The low and high values are read back after
        // the change, so a two-end value shows the mean actually set.
        row.baseValue = studyValue(problem, v.name);
        for (const bool low : {true, false}) {
            Problem changed = problem;
            if (v.relative)
                scaleStudyValue(changed, v.name, low ? 1.0 - v.change : 1.0 + v.change);
            else
                setStudyValue(changed, v.name, low ? v.low : v.high);
            (low ? row.lowValue : row.highValue) = studyValue(changed, v.name);
            try {
                checkProblem(changed);
            } catch (const ProblemError& error) {
                // The check error is re-thrown naming the value and which side failed.
                throw ProblemError(v.name + " at " + (low ? "the low" : "the high") +
                                   " value: " + error.what());
            }
            problems.push_back(std::move(changed));
        }
        result.rows.push_back(std::move(row));
    }

    std::vector<AnalysisResult> results(problems.size());
    runJobs(problems.size(), threads, progress,
            [&](std::size_t i) { results[i] = analyse(problems[i]); });

    result.baseCode = results[0].code;
    result.base = measuredValues(results[0], result.measure);
    // The diameters are those of the base run; the rows are sized to them.
    for (const DiameterResult& d : results[0].diameters)
        result.diameters.push_back(d.stemDiameter);
    const std::size_t count = result.diameters.size();
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
        SensitivityRow& row = result.rows[r];
        const AnalysisResult& low = results[1 + 2 * r];
        const AnalysisResult& high = results[2 + 2 * r];
        row.lowCode = low.code;
        row.highCode = high.code;
        row.low = measuredValues(low, result.measure);
        row.high = measuredValues(high, result.measure);
        // a changed value may change the diameters of the pass; what is missing failed
        row.low.resize(count, kNotANumber);
        row.high.resize(count, kNotANumber);
    }
    // A base run that failed still gives one NaN per diameter.
    if (result.base.empty()) result.base.assign(count, kNotANumber);
    return result;
}

// ---------------------------------------------------------------- Monte Carlo

std::vector<Scatter> parseScatter(std::string_view list) {
    std::vector<Scatter> scatter;
    for (const auto& [name, cov] : namedItems(list, "NAME=COV (e.g. layer2.cu=0.3)")) {
        Scatter s{name, parseNumber(cov, name + "=" + cov)};
        // Only the sign is checked here; monteCarlo checks the coefficients again.
        if (s.cov < 0)
            throw ProblemError("\"" + name + "=" + cov +
                               "\": a coefficient of variation cannot be below 0");
        scatter.push_back(s);
    }
    return scatter;
}

// The values are taken by copy so they can be sorted. Percentiles interpolate linearly at p(n - 1)
// along the sorted values. With 11 values, p5 lies halfway between the first two and p95 halfway
// between the last two. A single value gives every statistic that value and a standard deviation
// of 0.
Statistics statisticsOf(std::vector<double> values) {
    Statistics s;
    values.erase(
        std::remove_if(values.begin(), values.end(), [](double v) { return !std::isfinite(v); }),
        values.end());
    s.count = values.size();
    if (values.empty()) {
        s.mean = s.standardDeviation = s.p5 = s.p50 = s.p95 = kNotANumber;
        return s;
    }
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (double v : values)
        sum += v;
    s.mean = sum / static_cast<double>(values.size());
    double squares = 0;
    for (double v : values)
        squares += (v - s.mean) * (v - s.mean);
    // the sample standard deviation (n - 1)
    s.standardDeviation =
        values.size() > 1 ? std::sqrt(squares / static_cast<double>(values.size() - 1)) : 0.0;
    const auto percentile = [&](double p) {
        const double h = p * static_cast<double>(values.size() - 1);
        const auto below = static_cast<std::size_t>(std::floor(h));
        const std::size_t above = std::min(below + 1, values.size() - 1);
        return values[below] + (h - static_cast<double>(below)) * (values[above] - values[below]);
    };
    s.p5 = percentile(0.05);
    s.p50 = percentile(0.50);
    s.p95 = percentile(0.95);
    return s;
}

MonteCarloResult monteCarlo(const Problem& problem, const std::vector<Scatter>& scatter,
                            std::size_t samples, std::uint64_t seed, int threads,
                            const StudyProgress& progress) {
    if (samples == 0) throw ProblemError("the number of samples must be 1 or more");
    checkProblem(problem);
    // Names and coefficients are checked before any analysis; !(cov >= 0) also refuses NaN.
    for (const Scatter& s : scatter) {
        static_cast<void>(studyValue(problem, s.name)); // an unknown name is refused now
        if (!(s.cov >= 0) || !std::isfinite(s.cov))
            throw ProblemError("\"" + s.name + "\": a coefficient of variation cannot be below 0");
    }
    MonteCarloResult result;
    result.measure = measureOf(problem);
    result.samples.resize(samples);
    // The base run supplies only the diameter list. Sample values beyond its length are ignored
    // below.
    const AnalysisResult base = analyse(problem);
    for (const DiameterResult& d : base.diameters)
        result.diameters.push_back(d.stemDiameter);

    runJobs(samples, threads, progress, [&](std::size_t i) {
        MonteCarloSample& sample = result.samples[i];
        // each sample its own stream of numbers, whichever thread draws it
        Random random(seed ^ (0xD1B54A32D192ED03ull * (static_cast<std::uint64_t>(i) + 1)));
        // Each draw starts from a fresh copy and redraws every scattered value. sample.values is
        // cleared first, so only the accepted draw's values remain.
        for (int draw = 0; draw < kMostDraws; ++draw) {
            Problem drawn = problem;
            sample.values.clear();
            for (const Scatter& s : scatter) {
                scaleStudyValue(drawn, s.name, lognormalFactor(random, s.cov));
                sample.values.push_back(studyValue(drawn, s.name));
            }
            std::string text;
            try {
                text = engine::checkedText(drawn);
            } catch (const ProblemError&) {
                continue; // drawn outside the limits: drawn again
            }
            // The text the check produced is analysed, so the problem is not converted twice.
            const AnalysisResult analysed = analyse(text);
            sample.code = analysed.code;
            sample.measure = measuredValues(analysed, result.measure);
            return;
        }
        // After kMostDraws refused draws the sample is marked -1 and counted as not drawn.
        sample.code = -1;
    });

    for (const MonteCarloSample& sample : result.samples) {
        if (sample.code == -1)
            ++result.notDrawn;
        else if (sample.code == engine::kNeedAnotherSoilLayer)
            ++result.needAnotherLayer;
        else if (sample.code != engine::kClean)
            ++result.errors;
    }
    // Samples that failed have no measure and are skipped. NaN entries for a diameter without a
    // design row are dropped by statisticsOf.
    for (std::size_t d = 0; d < result.diameters.size(); ++d) {
        std::vector<double> values;
        for (const MonteCarloSample& sample : result.samples)
            if (d < sample.measure.size()) values.push_back(sample.measure[d]);
        result.statistics.push_back(statisticsOf(std::move(values)));
    }
    return result;
}

} // namespace vorlan
