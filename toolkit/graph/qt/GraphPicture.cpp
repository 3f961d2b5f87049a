#include "GraphPicture.h"

#include "DataRanges.h"
#include "GraphPainter.h"
#include "LegendEntries.h"
#include "PictureFile.h"
#include "PlotLayout.h"
#include "QtCanvas.h"

#include <QGuiApplication>

#include <cmath>

namespace vorlan::toolkit {
namespace {

// The window's text height on the screen it was designed for.
constexpr int kWindowFontHeight = 14;
constexpr int kScreenPixelsPerInch = 96;
// QImage holds at most 32767 pixels a side; beyond a few hundred million pixels the memory is
// not there on the machines this runs on.
constexpr long long kMostPixelsPerSide = 32767;
constexpr long long kMostPixels = 256LL * 1024 * 1024;

const char* const kNotEnoughMemory = "There is not enough memory to complete this task.";

} // namespace

int pictureFontHeight(int pixelsPerInch) {
    return std::max(
        1, static_cast<int>(std::lround(kWindowFontHeight * static_cast<double>(pixelsPerInch) /
                                        kScreenPixelsPerInch)));
}

QImage drawGraphPicture(const TGraphPlot& graph, const GraphPictureSize& size, std::string& error) {
    if (!std::isfinite(size.widthInches) || !std::isfinite(size.heightInches) ||
        size.widthInches <= 0 || size.heightInches <= 0 || size.pixelsPerInch <= 0) {
        error = "The picture size must be positive: width " + std::to_string(size.widthInches) +
                " in, height " + std::to_string(size.heightInches) + " in, " +
                std::to_string(size.pixelsPerInch) + " pixels per inch.";
        return {};
    }
    const double width = std::round(size.pixelsPerInch * size.widthInches);
    const double height = std::round(size.pixelsPerInch * size.heightInches);
    if (width < 1 || height < 1 || width > kMostPixelsPerSide || height > kMostPixelsPerSide ||
        width * height > static_cast<double>(kMostPixels)) {
        error = kNotEnoughMemory;
        return {};
    }
    if (QGuiApplication::instance() == nullptr) {
        error = "Graph pictures need the Qt application to be started first.";
        return {};
    }
    const auto ranges = computeDataRanges(graph);
    if (!ranges) {
        error = "The values of the graph \"" + graph.Caption + "\" cannot be scaled to axes.";
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull()) {
        error = kNotEnoughMemory;
        return {};
    }
    const int dotsPerMetre = static_cast<int>(std::lround(size.pixelsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        platform::QtCanvas canvas(image, size.pixelsPerInch, size.pixelsPerInch);
        platform::Font font = canvas.font();
        font.height = pictureFontHeight(size.pixelsPerInch);
        canvas.setFont(font);

        GraphDrawingState state;
        state.area = {0, 0, image.width(), image.height()};
        state.pixelsPerInchX = size.pixelsPerInch;
        state.pixelsPerInchY = size.pixelsPerInch;
        state.layout =
            bitmapPlotLayout(graph, state.area, state.pixelsPerInchX, state.pixelsPerInchY,
                             canvasFontUnit(canvas, graph), widestLayerNameWidth(canvas, graph));
        state.ranges = *ranges;
        state.pictureMode = true;
        state.bitmapMode = true;
        paintGraph(canvas, graph, state, buildLegendEntries(graph));
    }
    return image;
}

bool saveGraphPicture(const TGraphPlot& graph, const GraphPictureSize& size, PictureFormat format,
                      const std::string& path, std::string& error) {
    const QImage image = drawGraphPicture(graph, size, error);
    if (image.isNull()) return false;
    return format == PictureFormat::Bmp
               ? platform::writeBmpFile(image, size.pixelsPerInch, path, error)
               : platform::writePngFile(image, size.pixelsPerInch, path, error);
}

} // namespace vorlan::toolkit
