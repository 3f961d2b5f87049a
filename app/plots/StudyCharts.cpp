/*
 * Reads a tab-separated chart description into a StudyChart and paints it as a PNG 900 pixels
 * wide: either a tornado of bars around a base result or a histogram of sample values with
 * labelled marks. readStudyChart fills one StudyChart line by line. binsOf splits its values for
 * the histogram. drawStudyChart picks tornado or histogram by the chart's kind and saves the image
 * through QSaveFile. studyChartCommand chains these for the command line, which main reaches only
 * after creating an offscreen QGuiApplication, and gives a wrong description and a failed write
 * different exit statuses.
 */
#include "StudyCharts.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

namespace vorlan::app {

namespace {

// The same status values main uses under its own names, so both paths of the program report alike.
constexpr int kExitUnreadable = 65;
constexpr int kExitCannotWrite = 73;
constexpr int kWidth = 900;
// Marks a failed run in a bar or a mark; the drawing code tests for it with std::isfinite.
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// Every tab starts a new field, so "bar\tA\t1\t\t" gives "bar", "A", "1", "", "". A carriage
// return is dropped, so CRLF files read the same. There is always at least one field, which lets
// readStudyChart read f[0] without a size check.
std::vector<std::string> tabFields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t')
            fields.emplace_back();
        else if (c != '\r')
            fields.back() += c;
    }
    return fields;
}

// A number of the description; an empty field is a failed result (NaN).
bool numberOf(const std::string& text, double& value) {
    // An empty field is accepted as NaN so that a bar or a mark can record a failed result; the
    // callers for base and value reject it afterwards through their own isfinite checks.
    if (text.empty()) {
        value = kNotANumber;
        return true;
    }
    // The whole field must be consumed, so "12.5 " fails because parsing stops at the space.
    // Leading spaces and a '+' are not accepted. "inf" and "nan" parse, but isfinite turns them
    // away.
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    return fault == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

QString text(const std::string& s) {
    return QString::fromUtf8(s.c_str());
}

QString numberLabel(double value) {
    return QString::number(value, 'g', 6);
}

// Round steps of 1, 2 or 5 times a power of ten for an axis over [low, high].
double tickStep(double low, double high, int most) {
    // The floor keeps log10 finite when low equals high. Example: low 0, high 37, most 8 gives
    // rough 4.625 and power 1; factor 1 is too small, factor 5 reaches it, so the step is 5.
    const double span = std::max(high - low, 1e-12);
    const double rough = span / most;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough) return factor * power;
    return 10 * power;
}

struct Axis {
    double low, high;
    int left, right;
    // Linear map from a value to a pixel column; it divides by high - low, which paddedAxis keeps
    // above zero.
    double x(double value) const { return left + (value - low) / (high - low) * (right - left); }
};

// The horizontal value axis below the plot area with its ticks and label.
void drawValueAxis(QPainter& p, const Axis& axis, int top, int bottom, const QString& label) {
    const double step = tickStep(axis.low, axis.high, 8);
    const QFontMetrics metrics(p.font());
    // Starts at the first multiple of step at or above low. The small allowance past high keeps
    // the last tick that accumulated rounding puts a hair beyond the end.
    for (double tick = std::ceil(axis.low / step) * step; tick <= axis.high + step * 1e-9;
         tick += step) {
        const int x = static_cast<int>(std::lround(axis.x(tick)));
        p.setPen(QColor(225, 225, 225));
        p.drawLine(x, top, x, bottom);
        p.setPen(Qt::black);
        p.drawLine(x, bottom, x, bottom + 5);
        // Repeated additions can leave a tick such as -1e-17 where zero is meant; such a tick is
        // labelled 0.
        const QString value = numberLabel(std::fabs(tick) < step * 1e-9 ? 0.0 : tick);
        p.drawText(x - metrics.horizontalAdvance(value) / 2, bottom + 8 + metrics.ascent(), value);
    }
    p.drawLine(axis.left, bottom, axis.right, bottom);
    p.drawText(QRect(axis.left, bottom + 12 + metrics.height(), axis.right - axis.left,
                     metrics.height() + 4),
               Qt::AlignHCenter, label);
}

Axis paddedAxis(double low, double high, int left, int right) {
    // The negated test also catches NaN bounds. Example: low = high = 100 gives a pad of 5, so 95
    // to 105; the 8% margin of 0.8 then yields 94.2 to 105.8.
    if (!(high > low)) {
        const double pad = std::max(std::fabs(low) * 0.05, 1.0);
        low -= pad;
        high += pad;
    }
    const double pad = (high - low) * 0.08;
    return {low - pad, high + pad, left, right};
}

void drawTitle(QPainter& p, const StudyChart& chart, int width) {
    QFont bold = p.font();
    bold.setBold(true);
    bold.setPixelSize(17);
    // save and restore keep the bold title font from reaching the axis labels drawn later.
    p.save();
    p.setFont(bold);
    p.drawText(QRect(0, 10, width, 30), Qt::AlignHCenter, text(chart.title));
    p.restore();
}

QImage blankImage(int height) {
    QImage image(kWidth, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The painter's font and the title; returns the font of the labels.
QFont startChart(QPainter& p, const StudyChart& chart) {
    p.setRenderHint(QPainter::Antialiasing);
    // Qt substitutes another family when this one is not installed; the label size stays 13
    // pixels.
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    p.setFont(font);
    drawTitle(p, chart, kWidth);
    return font;
}

QImage tornado(const StudyChart& chart) {
    const int rowHeight = 44;
    const int top = 60;
    // At least one 44-pixel row is kept, so a chart with no bars still has a plot area. The 110
    // pixels below it hold the axis numbers, the axis label and the legend.
    const int plotBottom = top + std::max<int>(1, static_cast<int>(chart.bars.size())) * rowHeight;
    QImage image = blankImage(plotBottom + 110);
    QPainter p(&image);
    const QFont font = startChart(p, chart);

    // The range starts at the base so the base line always lies on the axis; failed (NaN) results
    // do not widen it.
    double low = chart.base, high = chart.base;
    for (const ChartBar& bar : chart.bars)
        for (double v : {bar.low, bar.high})
            if (std::isfinite(v)) low = std::min(low, v), high = std::max(high, v);
    const int left = 190;
    const Axis axis = paddedAxis(low, high, left, kWidth - 40);
    drawValueAxis(p, axis, top, plotBottom, text(chart.axis));

    const QColor lowColour(52, 101, 164), highColour(230, 126, 34);
    const QFontMetrics metrics(font);
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const ChartBar& bar = chart.bars[i];
        // Bars are drawn in the order of the description, the first at the top, each 28 pixels
        // high and inset 8 pixels within its row.
        const int y = top + static_cast<int>(i) * rowHeight + 8;
        const int h = rowHeight - 16;
        p.setPen(Qt::black);
        p.drawText(QRect(8, y, left - 16, h / 2 + 2), Qt::AlignRight | Qt::AlignVCenter,
                   text(bar.name));
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRect(8, y + h / 2, left - 16, h / 2 + 4), Qt::AlignRight | Qt::AlignVCenter,
                   text(bar.lowLabel) + QStringLiteral(" / ") + text(bar.highLabel));
        // Draws from the base to the result on whichever side it lies. A width of at least 1.5
        // pixels keeps a zero effect visible. A failed result is written in red just right of the
        // base line instead of a bar.
        const auto part = [&](double value, const QColor& colour, const QString& which) {
            if (!std::isfinite(value)) {
                p.setPen(Qt::red);
                p.drawText(QRect(static_cast<int>(axis.x(chart.base)) + 6, y, 200, h),
                           Qt::AlignLeft | Qt::AlignVCenter, which + QStringLiteral(" failed"));
                return;
            }
            const double a = axis.x(chart.base), b = axis.x(value);
            const QRectF rect(std::min(a, b), y, std::max(std::fabs(b - a), 1.5), h);
            p.fillRect(rect, colour);
        };
        part(bar.low, lowColour, QStringLiteral("low"));
        part(bar.high, highColour, QStringLiteral("high"));
    }
    // the base result
    p.setPen(QPen(Qt::black, 2));
    const int baseX = static_cast<int>(std::lround(axis.x(chart.base)));
    p.drawLine(baseX, top - 6, baseX, plotBottom);
    p.setPen(Qt::black);
    const QString baseText = QStringLiteral("base ") + numberLabel(chart.base);
    p.drawText(baseX - metrics.horizontalAdvance(baseText) / 2, top - 10, baseText);
    // legend
    const int legendY = plotBottom + 60;
    p.fillRect(QRect(left, legendY, 14, 14), lowColour);
    p.drawText(left + 20, legendY + 12, QStringLiteral("at the low value"));
    p.fillRect(QRect(left + 170, legendY, 14, 14), highColour);
    p.drawText(left + 190, legendY + 12, QStringLiteral("at the high value"));
    p.drawText(left + 340, legendY + 12, QStringLiteral("labels: low / high value"));
    return image;
}

QImage histogram(const StudyChart& chart) {
    const int height = 600;
    const int top = 60, bottom = height - 80, left = 80, right = kWidth - 40;
    QImage image = blankImage(height);
    QPainter p(&image);
    const QFont font = startChart(p, chart);

    const Bins bins = binsOf(chart.values);
    // The right end of the last bin. Together with the finite marks it sets the axis, so a mark
    // outside the samples still shows.
    const double binsHigh = bins.low + bins.width * static_cast<double>(bins.counts.size());
    double low = bins.low, high = binsHigh;
    for (const ChartMark& mark : chart.marks)
        if (std::isfinite(mark.value))
            low = std::min(low, mark.value), high = std::max(high, mark.value);
    const Axis axis = paddedAxis(low, high, left, right);
    drawValueAxis(p, axis, top, bottom, text(chart.axis));

    // binsOf always returns at least one bin, so max_element has an element; the floor of 1 avoids
    // dividing by zero when there are no samples.
    const int most = std::max(1, *std::max_element(bins.counts.begin(), bins.counts.end()));
    const double countStep = std::max(1.0, tickStep(0, most, 6));
    // room above the tallest bar for the marks' labels
    const double countTop = std::ceil(most * 1.12 / countStep) * countStep;
    const QFontMetrics metrics(font);
    p.setPen(Qt::black);
    p.drawLine(left, top, left, bottom);
    for (double c = 0; c <= countTop + 1e-9; c += countStep) {
        const int y = static_cast<int>(std::lround(bottom - c / countTop * (bottom - top)));
        p.drawLine(left - 5, y, left, y);
        const QString label = numberLabel(c);
        p.drawText(left - 8 - metrics.horizontalAdvance(label), y + metrics.ascent() / 2, label);
    }
    p.save();
    // The origin moves to the middle of the left margin before rotating, so the centred rectangle
    // puts "samples" upright along the count axis.
    p.translate(18, (top + bottom) / 2);
    p.rotate(-90);
    p.drawText(QRect(-100, -10, 200, 20), Qt::AlignCenter, QStringLiteral("samples"));
    p.restore();

    for (std::size_t i = 0; i < bins.counts.size(); ++i) {
        const double from = bins.low + bins.width * static_cast<double>(i);
        const double x0 = axis.x(from), x1 = axis.x(from + bins.width);
        const double h = bins.counts[i] / countTop * (bottom - top);
        const QRectF bar(x0, bottom - h, std::max(x1 - x0, 1.0), h);
        p.fillRect(bar, QColor(52, 101, 164));
        p.setPen(QColor(255, 255, 255));
        p.drawRect(bar);
    }
    const QColor markColour(204, 0, 0);
    for (std::size_t m = 0; m < chart.marks.size(); ++m) {
        const ChartMark& mark = chart.marks[m];
        if (!std::isfinite(mark.value)) continue;
        const int x = static_cast<int>(std::lround(axis.x(mark.value)));
        p.setPen(QPen(markColour, 2, Qt::DashLine));
        p.drawLine(x, top + 18, x, bottom);
        p.setPen(markColour);
        const QString label = text(mark.label) + QStringLiteral(": ") + numberLabel(mark.value);
        // the labels step down so that close marks stay readable
        const int y = top + 14 + static_cast<int>(m % 3) * 16;
        p.drawText(x + 4, y, label);
    }
    return image;
}

} // namespace

// The first line must name the kind; only its first field is read. Lines whose first field is
// empty are skipped, but every line counts toward the number in the error. A repeated title, axis
// or base line replaces the earlier one. A known item with the wrong field count is reported as an
// unknown item.
std::optional<StudyChart> readStudyChart(const std::string& description, std::string& error) {
    std::istringstream in(description);
    std::string line;
    StudyChart chart;
    int number = 0;
    const auto fault = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++number;
        const std::vector<std::string> f = tabFields(line);
        if (number == 1) {
            if (f[0] == "tornado")
                chart.kind = StudyChart::Kind::Tornado;
            else if (f[0] == "histogram")
                chart.kind = StudyChart::Kind::Histogram;
            else
                return fault("the chart is \"tornado\" or \"histogram\"");
            continue;
        }
        if (f[0].empty()) continue;
        if (f[0] == "title" && f.size() == 2) {
            chart.title = f[1];
        } else if (f[0] == "axis" && f.size() == 2) {
            chart.axis = f[1];
        } else if (f[0] == "base" && f.size() == 2) {
            // Unlike bars and marks, the base may not be empty, since the tornado centres on it.
            if (!numberOf(f[1], chart.base) || !std::isfinite(chart.base))
                return fault("the base is not a number");
        } else if (f[0] == "bar" && f.size() == 6) {
            // Field order: name, result at low, result at high, low label, high label.
            ChartBar bar{f[1], 0, 0, f[4], f[5]};
            if (!numberOf(f[2], bar.low) || !numberOf(f[3], bar.high))
                return fault("a bar's results are numbers");
            chart.bars.push_back(bar);
        } else if (f[0] == "mark" && f.size() == 3) {
            ChartMark mark{f[1], 0};
            if (!numberOf(f[2], mark.value)) return fault("a mark's value is a number");
            chart.marks.push_back(mark);
        } else if (f[0] == "value" && f.size() == 2) {
            double value = 0;
            if (!numberOf(f[1], value) || !std::isfinite(value))
                return fault("a value is a number");
            chart.values.push_back(value);
        } else {
            return fault("unknown item \"" + f[0] + "\"");
        }
    }
    // Only input with no lines at all is refused here; a description holding just the kind line
    // gives an empty chart.
    if (number == 0) {
        error = "the description is empty";
        return std::nullopt;
    }
    return chart;
}

Bins binsOf(const std::vector<double>& values) {
    Bins bins;
    if (values.empty()) {
        bins.counts.assign(1, 0);
        return bins;
    }
    // Example: 100 values give 10 bins; 3 values give 5, and 2000 give 40.
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    // about the square root of the count, from 5 to 40 bins
    const int count =
        std::clamp(static_cast<int>(std::sqrt(static_cast<double>(values.size()))), 5, 40);
    double span = *highest - *lowest;
    // When every value is equal, the bins span one unit centred on that value, so the single spike
    // lands in a middle bin.
    if (!(span > 0)) {
        bins.low = *lowest - 0.5;
        bins.width = 1.0 / count;
        span = 1;
    } else {
        bins.low = *lowest;
        bins.width = span / count;
    }
    bins.counts.assign(static_cast<std::size_t>(count), 0);
    for (double v : values) {
        // v is never below low, so the index is not negative. The highest value gives an index
        // equal to count, and the min below moves it into the last bin, closing that bin at its
        // top.
        auto i = static_cast<std::size_t>(std::floor((v - bins.low) / bins.width));
        ++bins.counts[std::min(i, bins.counts.size() - 1)];
    }
    return bins;
}

bool drawStudyChart(const StudyChart& chart, const std::string& path, std::string& error) {
    // Any kind other than Tornado is drawn as a histogram.
    const QImage image =
        chart.kind == StudyChart::Kind::Tornado ? tornado(chart) : histogram(chart);
    QSaveFile file(text(path));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any earlier picture in place; the conditions run in order and stop at the first
    // failure.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        error = "cannot write " + path + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

int studyChartCommand(const std::string& description, const std::string& picture) {
    // Read in binary so the text reaches tabFields unaltered. A file that fails to open leaves
    // `in` failed, which the check below reports.
    std::ifstream in(description, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    std::string error;
    if (!in) {
        std::cerr << "vorlan-plots: cannot read the chart description " << description << "\n";
        return kExitUnreadable;
    }
    const auto chart = readStudyChart(content.str(), error);
    if (!chart) {
        std::cerr << "vorlan-plots: " << description << ", " << error << "\n";
        return kExitUnreadable;
    }
    if (!drawStudyChart(*chart, picture, error)) {
        std::cerr << "vorlan-plots: " << error << "\n";
        return kExitCannotWrite;
    }
    return 0;
}

} // namespace vorlan::app
