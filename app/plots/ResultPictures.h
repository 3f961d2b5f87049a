#pragma once
// The result graphs of a reading as picture files: which graphs are drawn, with the soil
// layers beside the depth graphs, a title naming the problem, and file names that say what
// each shows ("pier4-total-capacity-ultimate.png").
#include "GraphPicture.h"
#include "ResultGraphs.h"

#include <string>
#include <vector>

namespace vorlan::model {
class TProgramData;
}

namespace vorlan::app {

struct ResultPicture {
    TGraphPlot* graph = nullptr;
    std::string fileStem; // what the graph shows, e.g. "total-capacity-asd"
    std::string title;    // e.g. "Total Capacity vs Depth (w/F.S.)"
    bool depthGraph = false;
};

// The graphs the Graphics menu would offer after this reading: all of them, but the bound
// and combined load-settlement graphs only when the file held settlement curves beyond the
// averaged one, and none without a diameter.
std::vector<ResultPicture> resultPictures(ResultGraphs& graphs,
                                          const model::TProgramData& document);

// Draws every picture into `folder` (created when missing) as PNG files named
// <prefix>-<stem>.png, depth graphs with their soil layers shown. Returns the paths written;
// stops at the first failure with `error` naming the file.
std::vector<std::string> writeResultPictures(const std::vector<ResultPicture>& pictures,
                                             const std::string& problemTitle,
                                             const std::string& folder, const std::string& prefix,
                                             const toolkit::GraphPictureSize& size,
                                             std::string& error);

} // namespace vorlan::app
