#include "../../../platform/qt/GuiTestApplication.h"
#include "GraphPicture.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <vector>

using namespace vorlan::toolkit;

namespace {

// A capacity-against-depth graph: two diameters down to 60 ft, and three soil layers.
void fillCapacityGraph(TGraphPlot& graph) {
    graph.XCaption = "Ultimate Total Capacity ";
    graph.XUnits = "F2";
    graph.YCaption = "Depth ";
    graph.YUnits = "L2";
    graph.SetCurveCount(2);
    graph.SetPointCount(61);
    for (int c = 0; c < 2; ++c)
        for (int j = 0; j <= 60; ++j)
            graph.Curves[c].Points[j] = {(c + 1) * 12.0L * j, static_cast<long double>(j)};
    graph.SetLayerCount(3);
    graph.SetLayerPointCount(1);
    graph.Layers[0].Name = " SAND ";
    graph.Layers[0].Points[0] = {7, 20};
    graph.Layers[1].Name = " CLAY ";
    graph.Layers[1].Points[0] = {1, 40};
    graph.Layers[2].Name = " WEAK ROCK ";
    graph.Layers[2].Points[0] = {10, 60};
}

int darkPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++count;
    return count;
}

} // namespace

TEST(GraphPicture, SixByFourInchesAtSeventyTwoPixelsPerInch) {
    ensureGuiApplication();
    TGraphPlot graph;
    fillCapacityGraph(graph);
    std::string error;
    const QImage image = drawGraphPicture(graph, {6, 4, 72}, error);
    ASSERT_FALSE(image.isNull()) << error;
    EXPECT_EQ(image.size(), QSize(432, 288));
    EXPECT_EQ(image.dotsPerMeterX(), 2835);

    // Font 14 x 72 / 96 = 10.5 -> 11 pixels, u = 11: L = 22 + 9 + 1 = 32, R = 432 - 18 - 5 = 409,
    // T = 32, B = 288 - 18 - 5 = 265. The frame runs on those lines.
    EXPECT_EQ(image.pixel(32, 150), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(409, 150), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(200, 265), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(420, 150), qRgb(255, 255, 255)); // right of the plot: white margin
    // Blue ink of the second curve inside the plot.
    bool blue = false;
    for (int y = 33; y < 265 && !blue; ++y)
        for (int x = 33; x < 409 && !blue; ++x)
            blue = image.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_TRUE(blue);
}

TEST(GraphPicture, LayerStripIsTexturedAndWideEnoughForItsNames) {
    ensureGuiApplication();
    TGraphPlot graph;
    fillCapacityGraph(graph);
    graph.ShowLayers = true;
    std::string error;
    const QImage image = drawGraphPicture(graph, {6, 4, 96}, error);
    ASSERT_FALSE(image.isNull()) << error;
    ASSERT_EQ(image.size(), QSize(576, 384));
    // u = 14: the strip ends at 576 - 24 - 7 = 545, between T = 41 and B = 384 - 31 = 353.
    // Its bands' outlines are the only columns right of the plot's frame that are black from
    // T to B: the frame, the strip's left edge and its right edge at 545 - 2.
    std::vector<int> fullColumns;
    for (int x = 300; x < 576; ++x)
        if (darkPixels(image, QRect(x, 42, 1, 353 - 42)) == 353 - 42) fullColumns.push_back(x);
    ASSERT_EQ(fullColumns.size(), 3u);
    EXPECT_EQ(fullColumns[2], 543);
    const int stripLeft = fullColumns[1];
    // Wider than half an inch less a fifth (48 - 19 = 29 pixels): " WEAK ROCK " needs more.
    EXPECT_GT(545 - stripLeft, 29);
    // The sand band (T to depth 20) carries dots; the weak rock band (below 40) bricks.
    EXPECT_GT(darkPixels(image, QRect(stripLeft + 2, 43, 543 - stripLeft - 3, 8)), 0);
    EXPECT_GT(darkPixels(image, QRect(stripLeft + 2, 250, 543 - stripLeft - 3, 8)), 0);
}

TEST(GraphPicture, SavedBmpHasTheRequestedPixelSize) {
    ensureGuiApplication();
    TGraphPlot graph;
    fillCapacityGraph(graph);
    const vorlan::test_support::TemporaryFolder folder("vorlan-graph-picture-test-");
    const auto path = folder.path() / "graph.bmp";
    std::string error;
    ASSERT_TRUE(saveGraphPicture(graph, {6, 4, 72}, PictureFormat::Bmp, path.string(), error))
        << error;
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> header(54);
    file.read(reinterpret_cast<char*>(header.data()), 54);
    ASSERT_TRUE(file);
    EXPECT_EQ(header[0], 'B');
    EXPECT_EQ(header[18] | header[19] << 8, 432);
    EXPECT_EQ(header[22] | header[23] << 8, 288);
    EXPECT_EQ(std::filesystem::file_size(path), 54u + 432u * 3u * 288u);
}

TEST(GraphPicture, UnusableSizesAreRefusedWithAMessage) {
    ensureGuiApplication();
    TGraphPlot graph;
    fillCapacityGraph(graph);
    std::string error;
    EXPECT_TRUE(drawGraphPicture(graph, {0, 4, 72}, error).isNull());
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_TRUE(drawGraphPicture(graph, {6, 4, -5}, error).isNull());
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_TRUE(drawGraphPicture(graph, {600, 400, 1000}, error).isNull());
    EXPECT_EQ(error, "There is not enough memory to complete this task.");
}

TEST(GraphPicture, TextScalesWithTheResolution) {
    EXPECT_EQ(pictureFontHeight(96), 14);
    EXPECT_EQ(pictureFontHeight(72), 11);  // 10.5 rounded
    EXPECT_EQ(pictureFontHeight(300), 44); // 43.75 rounded
    EXPECT_EQ(pictureFontHeight(1), 1);
}
