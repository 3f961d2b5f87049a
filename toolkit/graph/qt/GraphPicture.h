#pragma once
// A graph drawn into a picture of a size in inches at a resolution, as the graph window's
// Save To Disk and the command-line runner make them: legend box drawn into the picture, the
// screen textures, a layer strip half as wide as the window's. Needs a running
// QGuiApplication (fonts).
#include "DataRanges.h"
#include "GraphPlot.h"

#include <QImage>

#include <string>

namespace vorlan::toolkit {

struct GraphPictureSize {
    double widthInches = 6;
    double heightInches = 4;
    int pixelsPerInch = 72;
};

// The height of the window's text (14 pixels on a 96 pixels-per-inch screen) at a resolution.
int pictureFontHeight(int pixelsPerInch);

// round(PPI x width) by round(PPI x height) pixels. A null image and a message when the size
// is not usable or the memory for it cannot be had. The axes take the given ranges (a zoomed
// window's), or those of every curve when none are given.
QImage drawGraphPicture(const TGraphPlot& graph, const GraphPictureSize& size, std::string& error,
                        const DataRanges* ranges = nullptr);

enum class PictureFormat { Bmp, Png, Pdf };

// The format a file name asks for: a name ending in ".png" or ".pdf" (any case) that format,
// any other name a BMP picture.
PictureFormat PictureFormatOfFileName(const std::string& path);

// Writes the picture; PDF as vector graphics on a page of the picture's size. False with a
// message naming the file and the reason when it cannot be written.
bool saveGraphPicture(const TGraphPlot& graph, const GraphPictureSize& size, PictureFormat format,
                      const std::string& path, std::string& error,
                      const DataRanges* ranges = nullptr);

} // namespace vorlan::toolkit
