#pragma once
// The data and display settings of one x-y graph: its curves, the soil-layer lines of the layer
// strip, axis captions with unit templates, and legend, marker, text-size and line-width
// settings. Values are held as they are to be plotted; nothing is converted.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorlan::toolkit {

using Extended = long double;

struct TFloatPoint {
    Extended X = 0;
    Extended Y = 0;
};

class TGraphPlot;

struct TLine {
    std::vector<TFloatPoint> Points; // drawn in list order
    Extended Number = 0;             // the owner's curve count + 1 when the line was made
    std::string Name;                // legend name; empty: the default name is shown
    bool Visible = true;             // drawn
    bool Active = true;              // listed in legend and menu, and given a colour slot
    // Measured points (a load test) rather than a computed curve: a marker at every point and
    // no line between them.
    bool PointsOnly = false;
    int MarkerShape = -1; // the marker's shape number; -1: the curve's index (legend position)
    TGraphPlot* owner = nullptr;
};

// An owned, ordered list of lines. Its length is changed only through the graph, which keeps
// the point-count rules; out-of-range access throws std::out_of_range.
class TLineList {
public:
    TLine& operator[](int index) { return *lines_.at(static_cast<std::size_t>(index)); }
    const TLine& operator[](int index) const { return *lines_.at(static_cast<std::size_t>(index)); }
    int size() const { return static_cast<int>(lines_.size()); }
    bool empty() const { return lines_.empty(); }

private:
    friend class TGraphPlot;
    std::vector<std::unique_ptr<TLine>> lines_;
};

// Changes the legend text of curve `index` when a window builds its legend.
using TGetCaptionEvent = std::function<void(int index, std::string& value)>;

class TGraphPlot {
public:
    TGraphPlot() = default;
    TGraphPlot(const TGraphPlot&) = delete;
    TGraphPlot& operator=(const TGraphPlot&) = delete;

    // Stored settings.
    std::string Caption;
    std::string CurveName = "Curve #";
    std::string XCaption, XUnits;
    std::string YCaption, YUnits;
    bool XOnTop = true;
    bool ShowLegend = true;
    bool ShowLayers = false;
    bool ShowFontWidth = true;
    int Markers = 1;
    int SizeFont = 10;
    int LegendFont = 11;
    int WidthLine = 1;
    bool ShowWall = false;
    bool ShowThree = false;
    int WallLineCount = 0;
    std::string XCaption2, XUnits2, YCaption2, YUnits2;
    std::string XCaption3, XUnits3, YCaption3, YUnits3;
    TGetCaptionEvent onGetCaption;

    // Run-time state.
    TLineList Curves;
    TLineList Layers;
    std::string Title;
    bool TitleOnTop = false;
    std::vector<std::string> Names; // default curve names by index
    // Set on creation: a new window lists and draws at most 20 curves at first.
    bool limitActiveCurves = true;

    int Units() const { return units_; }
    void SetUnits(int units); // clamped to 1 (English) .. 3 (templates as written)

    int CurveCount() const { return Curves.size(); }
    void SetCurveCount(int count);
    // Points of the first curve; 0 when there is no curve.
    int PointCount() const;
    void SetPointCount(int count);

    int LayerCount() const { return Layers.size(); }
    void SetLayerCount(int count);
    void SetLayerPointCount(int count);

    // Name shown in legend, menus and dialogs: Name, else Names[index], else CurveName + Number.
    std::string displayName(int index) const;

    // What a new window does first: every curve active, then, under the limit, curves from the
    // 21st on inactive.
    void activateCurvesWithLimit();

    static constexpr int kActiveCurveLimit = 20;

private:
    void resizeLines(TLineList& list, int count, int pointsOfNewLine);
    static void resizePoints(TLineList& list, int count);

    int units_ = 1;
};

} // namespace vorlan::toolkit
