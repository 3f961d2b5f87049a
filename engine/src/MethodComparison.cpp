/*
 * Runs one problem under method set 1 and then under set 2, draws the chosen measure from each
 * result, and pairs the values by position with the stem diameter of the longer run and their
 * percentage difference. An input-data failure in either run is thrown as a ProblemError, so no
 * comparison comes back for input that cannot be analysed.
 */
#include "vorlan/MethodComparison.h"

#include "ReturnCodes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorlan {

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The problem is taken by value, so setting methodSet leaves the caller's copy as it was; the
// error text is the last message, or the code text when there are no messages.
AnalysisResult analyseUnder(Problem problem, int set) {
    problem.methodSet = set;
    AnalysisResult result = analyse(problem);
    if (result.code == engine::kInputDataError) {
        const std::string words = result.messages.empty() ? result.codeText
                                                          : result.messages.back().text;
        throw ProblemError(words);
    }
    return result;
}

} // namespace

MethodComparison compareMethodSets(const Problem& problem) {
    MethodComparison comparison;
    comparison.measure = measureOf(problem);
    const AnalysisResult one = analyseUnder(problem, 1);
    const AnalysisResult two = analyseUnder(problem, 2);
    comparison.codeSetOne = one.code;
    comparison.codeSetTwo = two.code;
    const std::vector<double> first = measuredValues(one, comparison.measure);
    const std::vector<double> second = measuredValues(two, comparison.measure);
    // both sets step the same diameters; a run that stopped early may hold fewer
    const AnalysisResult& longer = two.diameters.size() > one.diameters.size() ? two : one;
    // Rows follow the run that holds more diameters; a position past the end of either set's
    // values shows NaN there.
    for (std::size_t i = 0; i < longer.diameters.size(); ++i) {
        MethodComparisonRow row;
        row.diameter = longer.diameters[i].stemDiameter;
        row.setOne = i < first.size() ? first[i] : kNotANumber;
        row.setTwo = i < second.size() ? second[i] : kNotANumber;
        // Example: 120 under set 1 and 138 under set 2 give 15 percent; a zero, NaN or infinite
        // value gives NaN instead of a division.
        row.differencePercent = std::isfinite(row.setOne) && std::isfinite(row.setTwo) &&
                                        row.setOne != 0.0
                                    ? (row.setTwo - row.setOne) / row.setOne * 100.0
                                    : kNotANumber;
        comparison.rows.push_back(row);
    }
    return comparison;
}

} // namespace vorlan
