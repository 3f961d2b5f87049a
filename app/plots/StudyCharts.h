#pragma once
// The charts of vorlan-run's studies, drawn from a small description file:
//
//   tornado                          histogram
//   title<TAB>text                   title<TAB>text
//   axis<TAB>label                   axis<TAB>label
//   base<TAB>value                   mark<TAB>label<TAB>value   (any number)
//   bar<TAB>name<TAB>result at low   value<TAB>value            (one per sample)
//       <TAB>result at high<TAB>low label<TAB>high label
//
// A tornado chart shows one bar per varied value, largest effect on top, the part of the
// bar from the base result to the result at the low value in one colour and to the result
// at the high value in another, the base result as a vertical line. A histogram shows the
// samples in bins with the marks (percentiles) as labelled vertical lines.
#include <optional>
#include <string>
#include <vector>

namespace vorlan::app {

struct ChartBar {
    std::string name;
    double low = 0, high = 0; // the results at the low and the high value (NaN: failed)
    std::string lowLabel, highLabel;
};

struct ChartMark {
    std::string label;
    double value = 0;
};

struct StudyChart {
    enum class Kind { Tornado, Histogram } kind = Kind::Tornado;
    std::string title, axis;
    double base = 0;
    std::vector<ChartBar> bars;
    std::vector<ChartMark> marks;
    std::vector<double> values;
};

// Reads a description; nothing with `error` naming the line when it is wrong.
std::optional<StudyChart> readStudyChart(const std::string& text, std::string& error);

// The bins of a histogram: count per bin over [low, high); at least one bin.
struct Bins {
    double low = 0, width = 1;
    std::vector<int> counts;
};
Bins binsOf(const std::vector<double>& values);

// Draws the chart as a PNG picture (written whole or not at all); false with `error`.
bool drawStudyChart(const StudyChart& chart, const std::string& path, std::string& error);

// vorlan-plots --chart DESCRIPTION PICTURE: the exit status.
int studyChartCommand(const std::string& description, const std::string& picture);

} // namespace vorlan::app
