#include "ResultPictures.h"

#include "DataUnit.h"
#include "PlotLayout.h"
#include "QtCanvas.h"

#include <QImage>

#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

namespace vorlan::app {
namespace fs = std::filesystem;

namespace {

// "<problem title>: <what the graph shows>", the problem title shortened with "..." where the
// line would run past the picture's edges (titles may be 80 characters long). The title is
// measured in the bold face and size the graph drawing gives it.
std::string fittedTitle(const TGraphPlot& graph, const std::string& problemTitle,
                        const std::string& description, const toolkit::GraphPictureSize& size) {
    if (problemTitle.empty()) return description;
    const int width = static_cast<int>(std::lround(size.pixelsPerInch * size.widthInches));
    QImage scratch(1, 1, QImage::Format_RGB32);
    platform::QtCanvas canvas(scratch, size.pixelsPerInch, size.pixelsPerInch);
    platform::Font font = canvas.font();
    font.face = "Times New Roman";
    font.height = toolkit::fontUnit(toolkit::pictureFontHeight(size.pixelsPerInch), graph.SizeFont);
    font.weight = 700;
    canvas.setFont(font);
    const int room = width - 2 * font.height;
    const std::string separator = ": ";
    std::string shown = problemTitle;
    if (canvas.textExtent(shown + separator + description).width <= room)
        return shown + separator + description;
    while (!shown.empty()) {
        shown.pop_back();
        while (!shown.empty() && shown.back() == ' ')
            shown.pop_back();
        const std::string candidate = shown + "..." + separator + description;
        if (!shown.empty() && canvas.textExtent(candidate).width <= room) return candidate;
    }
    return description;
}

} // namespace

std::vector<ResultPicture> resultPictures(ResultGraphs& graphs,
                                          const model::TProgramData& document) {
    if (graphs.pltSkin.CurveCount() < 1 || graphs.pltSkin.PointCount() < 1) return {};
    const bool lrfd = document.DesignMethod == model::kLoadResistanceFactorDesign;
    const bool uplift = document.LoadDirection > model::kCompression;
    const std::string method = lrfd ? "lrfd" : "asd";
    const std::string reduced = lrfd ? " (LRFD)" : " (w/F.S.)";
    // the combined graphs show the first diameter only
    const std::string firstDiameter = ", " + graphs.pltSkin.displayName(0);

    std::vector<ResultPicture> pictures = {
        {&graphs.pltSkin, "skin-friction-ultimate", "Ultimate Skin Friction vs Depth", true}};
    // Under uplift the tip column of the plot data holds the shaft's self-weight, which the
    // reduced tip graph already shows captioned "Self-Weight"; a picture of the same curve
    // under "Ultimate Tip Resistance" would be read as a base resistance that uplift does not
    // have.
    if (!uplift)
        pictures.push_back(
            {&graphs.pltTip, "tip-resistance-ultimate", "Ultimate Tip Resistance vs Depth", true});
    const std::vector<ResultPicture> rest = {
        {&graphs.pltTotal, "total-capacity-ultimate", "Ultimate Total Capacity vs Depth", true},
        {&graphs.FSpltSkin, "skin-friction-" + method, "Skin Friction vs Depth" + reduced, true},
        uplift ? ResultPicture{&graphs.FSpltTip, "self-weight", "Self-Weight vs Depth", true}
               : ResultPicture{&graphs.FSpltTip, "tip-resistance-" + method,
                               "Tip Resistance vs Depth" + reduced, true},
        {&graphs.FSpltTotal, "total-capacity-" + method, "Total Capacity vs Depth" + reduced, true},
        {&graphs.pltCombine, "combined-ultimate",
         "Axial Capacity vs Depth (Ultimate)" + firstDiameter, true},
        {&graphs.pltCombineD, "combined-" + method,
         "Axial Capacity vs Depth" + (lrfd ? std::string(" (LRFD)") : " (w/Factor of Safety)") +
             firstDiameter,
         true},
        {&graphs.pltAxial, "load-settlement-averaged", "Axial Load vs Settlement (averaged)",
         false}};
    pictures.insert(pictures.end(), rest.begin(), rest.end());
    if (document.SettlementCurveCount != 0) {
        pictures.push_back({&graphs.pltUpper, "load-settlement-upper-bound",
                            "Axial Load vs Settlement (upper bound)", false});
        pictures.push_back({&graphs.pltLower, "load-settlement-lower-bound",
                            "Axial Load vs Settlement (lower bound)", false});
        pictures.push_back({&graphs.pltCombinedSettle, "load-settlement-combined",
                            "Load vs Settlement" + firstDiameter, false});
    }
    return pictures;
}

std::vector<std::string> writeResultPictures(const std::vector<ResultPicture>& pictures,
                                             const std::string& problemTitle,
                                             const std::string& folder, const std::string& prefix,
                                             const toolkit::GraphPictureSize& size,
                                             std::string& error) {
    std::error_code fsError;
    fs::create_directories(folder, fsError);
    if (fsError || !fs::is_directory(folder)) {
        error = "cannot make the folder " + folder + (fsError ? ": " + fsError.message() : "");
        return {};
    }
    std::vector<std::string> written;
    for (const ResultPicture& picture : pictures) {
        TGraphPlot& graph = *picture.graph;
        // The picture's own title and strip; the graph window's settings come back afterwards.
        const std::string keptTitle = graph.Title;
        const bool keptTitleOnTop = graph.TitleOnTop;
        const bool keptShowLayers = graph.ShowLayers;
        graph.Title = fittedTitle(graph, problemTitle, picture.title, size);
        graph.TitleOnTop = true;
        graph.ShowLayers = picture.depthGraph && graph.LayerCount() > 0;
        // The curves a newly opened graph window draws: all, but only the first 20 of a run
        // with more diameters. Beyond that the legend box outgrows the plot and covers the
        // axis labels and the title.
        std::vector<bool> keptActive;
        for (int curve = 0; curve < graph.CurveCount(); ++curve)
            keptActive.push_back(graph.Curves[curve].Active);
        graph.activateCurvesWithLimit();
        const std::string path =
            (fs::path(folder) / (prefix + "-" + picture.fileStem + ".png")).string();
        const bool saved =
            toolkit::saveGraphPicture(graph, size, toolkit::PictureFormat::Png, path, error);
        graph.Title = keptTitle;
        graph.TitleOnTop = keptTitleOnTop;
        graph.ShowLayers = keptShowLayers;
        for (int curve = 0; curve < graph.CurveCount(); ++curve)
            graph.Curves[curve].Active = keptActive[static_cast<std::size_t>(curve)];
        if (!saved) {
            if (error.find(path) == std::string::npos) error = path + ": " + error;
            return written;
        }
        written.push_back(path);
    }
    return written;
}

} // namespace vorlan::app
