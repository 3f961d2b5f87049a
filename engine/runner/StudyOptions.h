// The study options of vorlan-run: --vary, --monte-carlo, --cov, --seed and
// --compare-methods.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vorlan::runner {

struct StudyOptions {
    std::string vary;        // --vary NAME=CHANGE[,...]
    bool monteCarlo = false; // --monte-carlo N given
    std::size_t samples = 0; // N
    std::string cov;         // --cov NAME=COV[,...]
    std::uint64_t seed = 1;  // --seed S
    bool seedGiven = false;
    bool compareMethods = false; // --compare-methods: the two method sets side by side

    bool any() const {
        return !vary.empty() || monteCarlo || !cov.empty() || seedGiven || compareMethods;
    }
};

// Takes the study option at arguments[i] (and its value) when it is one: true then, with
// `error` set when its value is wrong. False for any other argument.
bool parseStudyOption(const std::vector<std::string>& arguments, std::size_t& i,
                      StudyOptions& options, std::string& error);

// What is wrong with the study options taken together ("" when nothing).
std::string checkStudyOptions(const StudyOptions& options, std::size_t documentCount);

} // namespace vorlan::runner
