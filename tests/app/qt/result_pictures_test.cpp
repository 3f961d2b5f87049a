// Which curves the pictures of a run draw: those a newly opened graph window would show.
#include "../../platform/qt/GuiTestApplication.h"

#include "ResultPictures.h"
#include "TemporaryFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using vorlan::toolkit::TGraphPlot;

// `count` curves along the same diagonal, so the drawn lines and the ranges do not depend on
// how many there are; only the legend and the colours laid over the line do.
void diagonalCurves(TGraphPlot& graph, int count) {
    graph.XCaption = "Load ";
    graph.XUnits = "F2";
    graph.YCaption = "Depth ";
    graph.YUnits = "L2";
    graph.SetCurveCount(count);
    graph.SetPointCount(2);
    for (int curve = 0; curve < count; ++curve)
        graph.Curves[curve].Points[1] = {10, 10};
}

QImage drawn(TGraphPlot& graph, const fs::path& folder, const std::string& prefix) {
    std::string error;
    const auto written = vorlan::app::writeResultPictures(
        {{&graph, "picture", "Curves", true}}, "", folder.string(), prefix, {8, 6, 100}, error);
    EXPECT_EQ(written.size(), 1u) << error;
    return written.empty() ? QImage() : QImage(QString::fromStdString(written.front()), "PNG");
}

TEST(ResultPictures, RunWithMoreThanTwentyDiametersDrawsTheFirstTwenty) {
    ensureGuiApplication();
    const vorlan::test_support::TemporaryFolder scratch("vorlan-result-pictures-");
    const fs::path& folder = scratch.path();
    TGraphPlot twenty;
    diagonalCurves(twenty, 20);
    TGraphPlot twentyFive;
    diagonalCurves(twentyFive, 25);
    twentyFive.Curves[22].Active = false; // as a window left it

    const QImage limited = drawn(twentyFive, folder, "twenty-five");
    const QImage reference = drawn(twenty, folder, "twenty");
    ASSERT_FALSE(limited.isNull());
    ASSERT_FALSE(reference.isNull());
    // Curves 21 to 25 neither drawn nor listed in the legend box.
    EXPECT_TRUE(limited == reference);
    // The graph keeps the states it had.
    EXPECT_TRUE(twentyFive.Curves[21].Active);
    EXPECT_FALSE(twentyFive.Curves[22].Active);
    EXPECT_TRUE(twentyFive.Curves[24].Active);
}

} // namespace
