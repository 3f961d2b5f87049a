/*
 * Draws a graph into a picture whose size is given in inches at a resolution, as a raster image or
 * a PDF page. planPicture checks the size, the pixel count and the running Qt application and
 * picks the axis ranges. drawGraphPicture paints into a white QImage that saveGraphPicture hands
 * to the BMP or PNG writer, while PDF goes through savePdf and paints straight onto a QPdfWriter
 * page. Both paths draw through paintPicture, which sets the picture's font, computes the bitmap
 * layout and calls paintGraph in picture and bitmap mode.
 */
#include "GraphPicture.h"

#include "DataRanges.h"
#include "GraphPainter.h"
#include "LegendEntries.h"
#include "PictureFile.h"
#include "PlotLayout.h"
#include "QtCanvas.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

#include <cmath>

namespace vorlan::toolkit {
namespace {

// The window's text height on the screen it was designed for.
constexpr int kWindowFontHeight = 14;
// With kWindowFontHeight this gives the ratio by which text scales with resolution.
constexpr int kScreenPixelsPerInch = 96;
// QImage holds at most 32767 pixels a side; beyond a few hundred million pixels the memory is
// not there on the machines this runs on.
constexpr long long kMostPixelsPerSide = 32767;
// 268,435,456 pixels; at four bytes a pixel in Format_RGB32 that is 1 GiB of image.
constexpr long long kMostPixels = 256LL * 1024 * 1024;

const char* const kNotEnoughMemory = "There is not enough memory to complete this task.";

} // namespace

// Example: 300 pixels per inch gives 14 × 300 / 96 = 43.75, rounded to 44; 72 gives 10.5, rounded
// away from zero to 11; 1 gives 0.15, rounded to 0 and raised to 1.
int pictureFontHeight(int pixelsPerInch) {
    return std::max(
        1, static_cast<int>(std::lround(kWindowFontHeight * static_cast<double>(pixelsPerInch) /
                                        kScreenPixelsPerInch)));
}

namespace {

// Draws the graph on a device of the picture's size: picture and bitmap mode, the font of the
// window's text at the picture's resolution.
void paintPicture(QPaintDevice& device, int width, int height, const TGraphPlot& graph,
                  int pixelsPerInch, const DataRanges& ranges) {
    // The same resolution serves both axes, so picture pixels are square.
    platform::QtCanvas canvas(device, pixelsPerInch, pixelsPerInch);
    platform::Font font = canvas.font();
    font.height = pictureFontHeight(pixelsPerInch);
    canvas.setFont(font);

    GraphDrawingState state;
    state.area = {0, 0, width, height};
    state.pixelsPerInchX = pixelsPerInch;
    state.pixelsPerInchY = pixelsPerInch;
    // The font unit and the widest layer name are measured on this canvas after its font is set,
    // so both follow the picture's text height. The area is the planned pixel size, not the
    // device's own size.
    state.layout =
        bitmapPlotLayout(graph, state.area, state.pixelsPerInchX, state.pixelsPerInchY,
                         canvasFontUnit(canvas, graph), widestLayerNameWidth(canvas, graph));
    state.ranges = ranges;
    state.pictureMode = true;
    state.bitmapMode = true;
    // The legend entries are built from the graph itself.
    paintGraph(canvas, graph, state, buildLegendEntries(graph));
}

bool savePdf(const TGraphPlot& graph, const GraphPictureSize& size, const DataRanges& ranges,
             int width, int height, const std::string& path, std::string& error) {
    {
        // QPdfWriter reports nothing when its file cannot be made: find out first, with the
        // system's reason.
        QFile probe(QString::fromStdString(path));
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            error = "Cannot write the picture file " + path + ": " +
                    probe.errorString().toStdString() + ".";
            return false;
        }
    }
    // The probe's block has ended, so its file handle is closed before the writer opens the same
    // path; the probe has already truncated the file.
    QPdfWriter writer(QString::fromStdString(path));
    // With the resolution equal to the picture's pixels per inch, a device unit is one planned
    // pixel: 6 inches at 72 give 432 units across.
    writer.setResolution(size.pixelsPerInch);
    // ExactMatch keeps the custom page size instead of letting Qt snap it to a nearby standard
    // size.
    writer.setPageSize(QPageSize(QSizeF(size.widthInches, size.heightInches), QPageSize::Inch,
                                 QString(), QPageSize::ExactMatch));
    // Zero margins make the whole page the paint area, matching the planned width and height.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setCreator(QStringLiteral("Vorlan"));
    writer.setTitle(QString::fromStdString(graph.Caption));
    paintPicture(writer, width, height, graph, size.pixelsPerInch, ranges);
    return true;
}

} // namespace

// toLower makes the test case-blind: "Graph.PNG" is Png, while ".bmp", any other ending or none at
// all is Bmp.
PictureFormat PictureFormatOfFileName(const std::string& path) {
    const QString name = QString::fromStdString(path).toLower();
    if (name.endsWith(QStringLiteral(".png"))) return PictureFormat::Png;
    if (name.endsWith(QStringLiteral(".pdf"))) return PictureFormat::Pdf;
    return PictureFormat::Bmp;
}

namespace {

// What a picture of this size is drawn with: its pixel size and the ranges of its axes. False
// with a message when the size is not usable or the graph's values cannot be scaled.
struct PicturePlan {
    int width = 0;
    int height = 0;
    DataRanges ranges;
};

// The size is checked before the application, so a bad size gets its own message first; the ranges
// come last and are chosen only when drawing can go ahead.
bool planPicture(const TGraphPlot& graph, const GraphPictureSize& size,
                 const DataRanges* givenRanges, PicturePlan& plan, std::string& error) {
    // NaN fails isfinite, and zero or negative values fail the comparisons.
    if (!std::isfinite(size.widthInches) || !std::isfinite(size.heightInches) ||
        size.widthInches <= 0 || size.heightInches <= 0 || size.pixelsPerInch <= 0) {
        error = "The picture size must be positive: width " + std::to_string(size.widthInches) +
                " in, height " + std::to_string(size.heightInches) + " in, " +
                std::to_string(size.pixelsPerInch) + " pixels per inch.";
        return false;
    }
    // Example: 6 × 4 inches at 72 pixels per inch gives 432 by 288 pixels.
    const double width = std::round(size.pixelsPerInch * size.widthInches);
    const double height = std::round(size.pixelsPerInch * size.heightInches);
    // The product is taken in double so it cannot overflow: 20 × 20 inches at 1000 pixels per inch
    // is 20000 a side, within the side limit, but 400 million pixels is over kMostPixels and is
    // refused.
    if (width < 1 || height < 1 || width > kMostPixelsPerSide || height > kMostPixelsPerSide ||
        width * height > static_cast<double>(kMostPixels)) {
        error = kNotEnoughMemory;
        return false;
    }
    // The fonts of the canvas need a running Qt application.
    if (QGuiApplication::instance() == nullptr) {
        error = "Graph pictures need the Qt application to be started first.";
        return false;
    }
    // Given ranges are copied; otherwise computeDataRanges gives no value when the graph's values
    // cannot be scaled.
    const auto ranges =
        givenRanges ? std::optional<DataRanges>(*givenRanges) : computeDataRanges(graph);
    if (!ranges) {
        error = "The values of the graph \"" + graph.Caption + "\" cannot be scaled to axes.";
        return false;
    }
    // The casts are exact: both values are whole numbers between 1 and 32767.
    plan = {static_cast<int>(width), static_cast<int>(height), *ranges};
    return true;
}

} // namespace

QImage drawGraphPicture(const TGraphPlot& graph, const GraphPictureSize& size, std::string& error,
                        const DataRanges* givenRanges) {
    PicturePlan plan;
    // planPicture has set the message already.
    if (!planPicture(graph, size, givenRanges, plan, error)) return {};
    QImage image(plan.width, plan.height, QImage::Format_RGB32);
    // A null image means the pixel memory could not be allocated.
    if (image.isNull()) {
        error = kNotEnoughMemory;
        return {};
    }
    // Dots per metre is pixels per inch divided by 0.0254 metres: 72 gives 2834.6, stored as 2835.
    const int dotsPerMetre = static_cast<int>(std::lround(size.pixelsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // Filled white first: the graph is painted on top and leaves its background untouched.
    image.fill(Qt::white);
    paintPicture(image, image.width(), image.height(), graph, size.pixelsPerInch, plan.ranges);
    return image;
}

bool saveGraphPicture(const TGraphPlot& graph, const GraphPictureSize& size, PictureFormat format,
                      const std::string& path, std::string& error, const DataRanges* ranges) {
    // PDF needs no raster image; planning still runs for the same checks and ranges.
    if (format == PictureFormat::Pdf) {
        PicturePlan plan;
        if (!planPicture(graph, size, ranges, plan, error)) return false;
        return savePdf(graph, size, plan.ranges, plan.width, plan.height, path, error);
    }
    // drawGraphPicture plans again itself; a null image comes with its message already set.
    const QImage image = drawGraphPicture(graph, size, error, ranges);
    if (image.isNull()) return false;
    if (format == PictureFormat::Bmp)
        return platform::writeBmpFile(image, size.pixelsPerInch, path, error);
    return platform::writePngFile(image, size.pixelsPerInch, path, error);
}

} // namespace vorlan::toolkit
