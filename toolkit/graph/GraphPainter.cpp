/*
 * Paints a graph through a painter object that paintGraph builds for each call. The painter holds
 * the canvas, graph, state and legend, plus the plot rectangle, the value-to-pixel mapping, the
 * starting font, a font unit and the pixels per inch. paint runs a fixed order: background,
 * captions, ticks with grid and labels, curves, an optional legend box, the layer strip, and the
 * frame. Each step sets its own pen, brush, font or clip, and several steps put back the curve
 * pen, the white brush or the area clip for the steps after them. The two free measuring functions
 * save and restore the canvas font.
 */
#include "GraphPainter.h"

#include "AxisTicks.h"
#include "AxisUnitLabel.h"
#include "GeneralNumberFormat.h"
#include "GraphPalette.h"
#include "LayerFill.h"
#include "LegendPlacement.h"
#include "MarkerShape.h"
#include "PlotMapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vorlan::toolkit {
namespace {

using platform::Brush;
using platform::BrushStyle;
using platform::Canvas;
using platform::Font;
using platform::Pen;
using platform::PenStyle;
using platform::Point;
using platform::Rect;

constexpr int kBold = 700;
constexpr int kNormal = 400;
// An angle of 90 turns the y caption and y tick labels so they run along the vertical axis.
constexpr int kUpwards = 90;
// A zoomed-out or degenerate axis could ask for millions of ticks; none of them would be seen.
constexpr long long kMostTicksPerAxis = 100000;

const Brush kWhiteBrush{BrushStyle::Solid, platform::kWhite, platform::HatchStyle::Horizontal, 0};
// A clear brush lets drawFrame outline the plot without painting over the curves.
const Brush kClearBrush{BrushStyle::Clear, platform::kWhite, platform::HatchStyle::Horizontal, 0};

class GraphPainter {
public:
    // The font is captured at construction, so each later text font starts from it and paint can
    // put it back at the end.
    GraphPainter(Canvas& canvas, const TGraphPlot& graph, const GraphDrawingState& state,
                 const std::vector<LegendEntry>& legend)
        : canvas_(canvas), graph_(graph), state_(state), legend_(legend), plot_(state.layout.plot),
          mapping_(state.layout.plot, state.ranges, graph.XOnTop), baseFont_(canvas.font()),
          u_(canvasFontUnit(canvas, graph)), px_(state.pixelsPerInchX), py_(state.pixelsPerInchY) {}

    void paint() {
        canvas_.clearClip();
        canvas_.setBrush(kWhiteBrush);
        canvas_.fillRect(state_.area);
        // Example: at 96 pixels per inch, lround(0.32) is 0, so the width is WidthLine; at 600
        // pixels per inch it is 3 × WidthLine, so printed lines keep their thickness. A WidthLine
        // of 0 still gives 1.
        curvePen_ =
            Pen{platform::kBlack,
                std::max(1, (static_cast<int>(std::lround(px_ / 300.0)) + 1) * graph_.WidthLine),
                PenStyle::Solid, platform::PenMode::Copy};
        canvas_.setPen(curvePen_);
        // The background is filled before this test, so an area under an inch in either direction
        // is left blank white.
        if (state_.area.width() < px_ || state_.area.height() < py_) return; // under an inch
        canvas_.setClipRect(state_.area);
        drawCaptions();
        drawTicksGridAndLabels();
        drawCurves();
        if (state_.pictureMode) drawLegendBox();
        if (graph_.ShowLayers && state_.layout.layerStrip)
            drawLayerStrip(*state_.layout.layerStrip);
        drawFrame();
        canvas_.setFont(baseFont_);
    }

private:
    void useTextFont(int weight, int angle, platform::Color color = platform::kBlack,
                     int height = 0) {
        // Each text font starts from the base font, so sizes changed by fitTextFont do not carry
        // into the next text; a height of 0 means the font unit.
        Font font = baseFont_;
        font.face = "Times New Roman";
        font.height = height > 0 ? height : u_;
        font.weight = weight;
        font.angle = angle;
        font.color = color;
        canvas_.setFont(font);
    }

    // A caption longer than the room for it (a large text size on small paper) is written in
    // a font small enough to fit whole, rather than cut at the page's edges.
    platform::Size fitTextFont(const std::string& text, int room) {
        platform::Size size = canvas_.textExtent(text);
        Font font = canvas_.font();
        // Text width is not exactly proportional to font height, so the scaling is repeated, up to
        // 8 times. Example: height 40, width 1200, room 800 gives height 26. The last font stays
        // set for the textOut that follows.
        for (int tries = 0; tries < 8 && size.width > room && font.height > 1; ++tries) {
            font.height = std::max(1, static_cast<int>(static_cast<long long>(font.height) *
                                                       std::max(0, room) / size.width));
            canvas_.setFont(font);
            size = canvas_.textExtent(text);
        }
        return size;
    }

    void drawCaptions() {
        const Rect& area = state_.area;
        useTextFont(kBold, 0);
        const bool hasTitle = !graph_.Title.empty();
        const std::string xCaption = axisCaption(graph_.XCaption, graph_.XUnits, graph_.Units());
        const platform::Size xSize = fitTextFont(xCaption, area.width());
        const int xLeft = (area.left + area.right - xSize.width) / 2;
        if (graph_.XOnTop) {
            // When the title sits on the same edge as the x caption, the caption moves inward by
            // u_ + u_/8 (36 pixels for u_ = 32) to clear it.
            const int shift = hasTitle && graph_.TitleOnTop ? u_ / 8 + u_ : 0;
            canvas_.textOut(xLeft, area.top + shift, xCaption);
        } else {
            const int shift = hasTitle && !graph_.TitleOnTop ? u_ / 8 + u_ : 0;
            canvas_.textOut(xLeft, area.bottom - xSize.height - shift, xCaption);
        }
        if (hasTitle) {
            // The font is set again because fitting the x caption may have shrunk it.
            useTextFont(kBold, 0);
            const platform::Size titleSize = fitTextFont(graph_.Title, area.width());
            const int titleLeft = (area.left + area.right - titleSize.width) / 2;
            const int titleTop = graph_.TitleOnTop ? area.top : area.bottom - titleSize.height;
            canvas_.textOut(titleLeft, titleTop, graph_.Title);
        }
        useTextFont(kBold, kUpwards);
        const std::string yCaption = axisCaption(graph_.YCaption, graph_.YUnits, graph_.Units());
        const platform::Size ySize = fitTextFont(yCaption, area.height());
        // Turned text is as tall as its unturned width and is written from its lower end, so
        // starting at (bottom + top + width)/2 centres it vertically.
        canvas_.textOut(area.left, (area.bottom + area.top + ySize.width) / 2, yCaption);
    }

    void drawTicksGridAndLabels() {
        const int tickCountX = majorTickCount(plot_.right - plot_.left, u_);
        const int tickCountY = majorTickCount(plot_.bottom - plot_.top, u_);
        // Without room for at least one major tick on either axis, no grid, ticks or labels are
        // drawn at all.
        if (tickCountX == 0 || tickCountY == 0) return;
        const Pen gridPen{platform::kBlack, 1, PenStyle::Dotted, platform::PenMode::Copy};
        const Pen tickPen{platform::kBlack, 1, PenStyle::Solid, platform::PenMode::Copy};

        const AxisTicks ticksX =
            ticksWithRoomForLabels(computeAxisTicks(state_.ranges.x, tickCountX), state_.ranges.x,
                                   plot_.right - plot_.left);
        // An axis that still has kMostTicksPerAxis or more ticks after widening is skipped rather
        // than drawn tick by tick.
        if (ticksX.drawn() && ticksX.lastIndex - ticksX.firstIndex < kMostTicksPerAxis) {
            const int edge = graph_.XOnTop ? plot_.top : plot_.bottom;
            // Tick marks point into the plot: downward from a top axis and upward from a bottom
            // one, each 1/16 inch long.
            const int inward = graph_.XOnTop ? py_ / 16 : -(py_ / 16);
            for (long long i = ticksX.firstIndex; i <= ticksX.lastIndex; ++i) {
                const int x = mapping_.pixelX(ticksX.value(i));
                // Rounded pixel positions can fall just outside the plot; such ticks are dropped,
                // while the right edge itself is kept.
                if (x < plot_.left || x > plot_.right) continue;
                // Only major ticks get a dotted grid line and a label; every tick gets the short
                // mark below.
                if (AxisTicks::isMajor(i)) {
                    line(gridPen, {x, plot_.top}, {x, plot_.bottom});
                    useTextFont(kNormal, 0);
                    const std::string label = formatTickLabel(ticksX.value(i));
                    const platform::Size size = canvas_.textExtent(label);
                    // A label sits 1/32 inch above a top axis or 1/16 inch below a bottom axis.
                    const int top = graph_.XOnTop ? plot_.top - py_ / 32 - size.height
                                                  : plot_.bottom + py_ / 16;
                    // Centred on its tick, but never cut by the edge of the page or picture.
                    const int left =
                        std::max(state_.area.left,
                                 std::min(x - size.width / 2, state_.area.right - size.width));
                    canvas_.textOut(left, top, label);
                }
                line(tickPen, {x, edge}, {x, edge + inward});
            }
        }

        const AxisTicks ticksY =
            ticksWithRoomForLabels(computeAxisTicks(state_.ranges.y, tickCountY), state_.ranges.y,
                                   plot_.bottom - plot_.top);
        if (ticksY.drawn() && ticksY.lastIndex - ticksY.firstIndex < kMostTicksPerAxis) {
            for (long long i = ticksY.firstIndex; i <= ticksY.lastIndex; ++i) {
                const int y = mapping_.pixelY(ticksY.value(i));
                if (y < plot_.top || y > plot_.bottom) continue;
                if (AxisTicks::isMajor(i)) {
                    line(gridPen, {plot_.left, y}, {plot_.right, y});
                    useTextFont(kNormal, kUpwards);
                    const std::string label = formatTickLabel(ticksY.value(i));
                    const platform::Size size = canvas_.textExtent(label);
                    // Read upwards from its start; the deepest label is kept whole inside
                    // the area rather than cut to its last digits.
                    const int start = std::max(state_.area.top + size.width,
                                               std::min(y + size.width / 2, state_.area.bottom));
                    // The turned label stands left of the plot, set off by its own height plus
                    // 1/32 inch.
                    canvas_.textOut(plot_.left - size.height - px_ / 32, start, label);
                }
                line(tickPen, {plot_.left, y}, {plot_.left + px_ / 16, y});
            }
        }
        // line() leaves the last tick pen on the canvas, so the curve pen is restored for the
        // steps that follow.
        canvas_.setPen(curvePen_);
    }

    // Long labels (kN capacities such as "1.2E04") on a short axis would run into each other
    // at the stepped spacing and leave the axis unreadable; the major step then grows along
    // 1, 2, 5, 10 until every label has half a font unit of space to its neighbours.
    AxisTicks ticksWithRoomForLabels(AxisTicks ticks, const AxisRange& range, int pixelSpan) {
        // At most 12 widenings are tried; if labels are still crowded after that, the last set of
        // ticks is used as is.
        constexpr int kMostWidenings = 12;
        useTextFont(kNormal, 0);
        for (int widening = 0; widening < kMostWidenings && ticks.drawn(); ++widening) {
            if (ticks.lastIndex - ticks.firstIndex >= kMostTicksPerAxis) return ticks;
            // One major step spans five minor steps.
            const Extended major = 5 * ticks.minorStep;
            // Example: a range of 0..1000 over 400 pixels with minor step 20 gives a major step of
            // 100, which is 40 pixels; a widest label of 30 plus u_/2 = 8 fits.
            const Extended pixelsPerMajor = major / range.span() * std::abs(pixelSpan);
            int widest = 0;
            // Labels are measured unturned for both axes; for the turned y labels, this width also
            // runs along the axis.
            for (long long i = ticks.firstIndex; i <= ticks.lastIndex; ++i)
                if (AxisTicks::isMajor(i))
                    widest =
                        std::max(widest, canvas_.textExtent(formatTickLabel(ticks.value(i))).width);
            if (widest + u_ / 2 <= pixelsPerMajor) return ticks;
            ticks = axisTicksForMajorStep(range, nextLargerMajorStep(major));
        }
        return ticks;
    }

    void line(const Pen& pen, Point from, Point to) {
        // Every call sets its own pen and leaves it on the canvas.
        canvas_.setPen(pen);
        canvas_.moveTo(from.x, from.y);
        canvas_.lineTo(to.x, to.y);
    }

    void drawCurves() {
        // The point count is read from the first curve, so nothing is drawn unless each curve can
        // have at least two points.
        if (graph_.CurveCount() == 0 || graph_.Curves[0].Points.size() < 2) return;
        // Clipping to the plot cuts lines that leave the ranges off at the frame.
        canvas_.setClipRect(plot_);
        int colourSlot = 0;
        for (int index = 0; index < graph_.CurveCount(); ++index) {
            const TLine& curve = graph_.Curves[index];
            if (!curve.Active) continue;
            if (curve.Visible)
                drawCurve(curve, curve.MarkerShape >= 0 ? curve.MarkerShape : index,
                          paletteColor(colourSlot));
            ++colourSlot; // a hidden curve keeps its colour slot
        }
        canvas_.setClipRect(state_.area);
        curvePen_.color = platform::kBlack;
        canvas_.setPen(curvePen_);
        canvas_.setBrush(kWhiteBrush);
    }

    void drawCurve(const TLine& curve, int shape, platform::Color colour) {
        Pen pen = curvePen_;
        pen.color = colour;
        canvas_.setPen(pen);
        canvas_.setBrush(Brush{BrushStyle::Solid, colour, platform::HatchStyle::Horizontal, 0});
        bool penDown = false;
        for (std::size_t j = 0; j < curve.Points.size(); ++j) {
            const TFloatPoint& point = curve.Points[j];
            if (!std::isfinite(point.X) || !std::isfinite(point.Y)) {
                penDown = false; // a value that is not a number breaks the line
                continue;
            }
            const Point pixel = mapping_.toPixel(point);
            // Curves marked PointsOnly get a marker at every finite point and no connecting line.
            if (curve.PointsOnly) {
                canvas_.polygon(markerPolygon(pixel, shape, px_, py_));
                continue;
            }
            if (penDown)
                canvas_.lineTo(pixel.x, pixel.y);
            else
                canvas_.moveTo(pixel.x, pixel.y);
            penDown = true;
            // Markers counts by point index, including skipped non-finite points. Example: Markers
            // = 3 puts markers on points 0, 3, 6 and so on.
            if (graph_.Markers > 0 && j % static_cast<std::size_t>(graph_.Markers) == 0) {
                canvas_.polygon(markerPolygon(pixel, shape, px_, py_));
                // Moving back to the point after the marker makes the next segment start there.
                canvas_.moveTo(pixel.x, pixel.y);
            }
        }
    }

    void drawLegendBox() {
        int shown = 0;
        for (const LegendEntry& entry : legend_)
            if (isVisible(entry)) ++shown;
        // No visible curve, nothing to explain: an empty box would only hide part of the plot.
        if (shown == 0) return;
        // A box wider than the plot (a large text size on small paper) is written smaller, so
        // it stays whole on the page.
        int fontHeight = u_;
        int textHeight = 0;
        int rowHeight = 1;
        int rowsPerColumn = 1;
        int columns = 1;
        int columnWidth = 0;
        // Up to 8 sizes are tried, each scaled by room over width, until the columns fit the
        // plot's width or the font height reaches 1.
        for (int tries = 0; tries < 8; ++tries) {
            useTextFont(kNormal, 0, platform::kBlack, fontHeight);
            int widest = 0;
            // "Ag" gives a text height even before any entry is measured; after the loop below it
            // holds the last visible entry's height.
            textHeight = canvas_.textExtent("Ag").height;
            for (const LegendEntry& entry : legend_) {
                if (!isVisible(entry)) continue;
                const platform::Size size = canvas_.textExtent(entry.text);
                widest = std::max(widest, size.width);
                textHeight = size.height;
            }
            rowHeight = std::max(1, py_ / 32 + textHeight);
            // One column while the entries fit the plot's height; more, side by side, when
            // they do not: a single column of many diameters would run over the tick labels
            // and the captions and off the picture.
            const int rowsThatFit = (plot_.bottom - plot_.top - py_ / 32) / rowHeight;
            // Example: 25 entries, a 400-pixel plot, 96 pixels per inch and 20-pixel text give a
            // row height of 23 and 17 rows that fit, so 2 columns are used.
            rowsPerColumn = std::clamp(rowsThatFit, 1, shown);
            columns = (shown + rowsPerColumn - 1) / rowsPerColumn;
            // Beyond the widest name, each column leaves 3/16 inch for the marker and gaps.
            columnWidth = widest + (3 * px_) / 16;
            const int room = plot_.right - plot_.left;
            if (columnWidth * columns <= room || fontHeight <= 1) break;
            fontHeight = std::max(1, static_cast<int>(static_cast<long long>(fontHeight) *
                                                      std::max(1, room) / (columnWidth * columns)));
        }
        // The extra 1/32 inch is the top margin above the first row.
        Rect box = legendBoxPlace(columnWidth * columns, rowHeight * rowsPerColumn + py_ / 32);
        // A box that would start left of the area is shifted right, keeping its width.
        if (box.left < state_.area.left) {
            box.right += state_.area.left - box.left;
            box.left = state_.area.left;
        }
        canvas_.setBrush(kWhiteBrush);
        canvas_.rectangle(box);
        int drawnEntries = 0;
        for (std::size_t position = 0; position < legend_.size(); ++position) {
            const LegendEntry& entry = legend_[position];
            if (!isVisible(entry)) continue;
            // Entries fill a column top to bottom before moving to the next column; only visible
            // entries take places.
            const int x = box.left + (drawnEntries / rowsPerColumn) * columnWidth + px_ / 16;
            const int y = box.top + py_ / 32 + (drawnEntries % rowsPerColumn) * rowHeight;
            ++drawnEntries;
            // The colour slot is the entry's position in the whole legend, hidden entries
            // included, so an entry keeps its colour when others are hidden.
            const int slot = static_cast<int>(position);
            const int shape = graph_.Curves[entry.curveIndex].MarkerShape;
            // The marker is centred on the text's middle, and the name begins 1/16 inch to its
            // right.
            canvas_.polygon(
                markerPolygon({x, y + textHeight / 2}, shape >= 0 ? shape : slot, px_, py_));
            useTextFont(kNormal, 0, paletteColor(slot), fontHeight);
            canvas_.textOut(x + px_ / 16, y, entry.text);
        }
        // The black text font at the unit height is restored, whatever size the box used.
        useTextFont(kNormal, 0, platform::kBlack);
    }

    // The box goes to the freest corner of the plot (the graph window's legend follows the
    // same rule).
    Rect legendBoxPlace(int width, int height) const {
        return FreestLegendCorner(graph_, plot_, state_.ranges, width, height);
    }

    bool isVisible(const LegendEntry& entry) const {
        // The range check keeps entries whose curve index is outside the graph's curves from being
        // used as indexes.
        return entry.curveIndex >= 0 && entry.curveIndex < graph_.CurveCount() &&
               graph_.Curves[entry.curveIndex].Visible;
    }

    // Each layer's first point gives the y value of its bottom and, through its X, the fill. Bands
    // run downward from the strip's top, each starting at the previous layer's bottom, clamped to
    // the plot's bottom.
    void drawLayerStrip(const Rect& strip) {
        canvas_.setClipRect(strip);
        // Printing takes the large textures; the window and saved bitmaps take the small ones.
        const bool largeTextures = state_.pictureMode && !state_.bitmapMode; // printing
        const Pen outline{platform::kBlack, 1, PenStyle::Solid, platform::PenMode::Copy};
        Font nameFont = baseFont_;
        nameFont.weight = kNormal;
        nameFont.angle = 0;
        nameFont.color = platform::kBlack;
        int bandTop = strip.top;
        for (int i = 0; i < graph_.LayerCount(); ++i) {
            const TLine& layer = graph_.Layers[i];
            if (layer.Points.empty()) continue;
            const TFloatPoint& bottomPoint = layer.Points.front();
            if (!std::isfinite(bottomPoint.Y)) continue;
            const int y = std::min(mapping_.pixelY(bottomPoint.Y), plot_.bottom);
            if (y <= bandTop) continue; // above the previous layer's bottom: nothing to show
            const bool last = i == graph_.LayerCount() - 1;
            // Every band except the last ends one pixel below y, where the next band starts.
            const Rect band{strip.left, bandTop, strip.right - 1, last ? y : y + 1};
            canvas_.setPen(outline);
            canvas_.setBrush(layerFillBrush(bottomPoint.X, largeTextures));
            canvas_.rectangle(band);
            canvas_.setFont(nameFont);
            const platform::Size size = canvas_.textExtent(layer.Name);
            canvas_.textOut((band.left + band.right - size.width) / 2,
                            (band.top + band.bottom - size.height) / 2, layer.Name,
                            platform::kWhite);
            bandTop = y;
        }
        canvas_.setClipRect(state_.area);
        canvas_.setBrush(kWhiteBrush);
    }

    void drawFrame() {
        canvas_.setPen(Pen{platform::kBlack, 1, PenStyle::Solid, platform::PenMode::Copy});
        canvas_.setBrush(kClearBrush);
        // Right and bottom are grown by one pixel, because ticks at plot_.right and plot_.bottom
        // are still drawn as part of the plot.
        canvas_.rectangle(Rect{plot_.left, plot_.top, plot_.right + 1, plot_.bottom + 1});
        canvas_.setBrush(kWhiteBrush);
    }

    Canvas& canvas_;
    const TGraphPlot& graph_;
    const GraphDrawingState& state_;
    const std::vector<LegendEntry>& legend_;
    const Rect plot_;
    const PlotMapping mapping_;
    const Font baseFont_;
    const int u_;
    const int px_;
    const int py_;
    // Set in paint from the resolution and WidthLine; steps that change the pen put this one back
    // afterwards.
    Pen curvePen_;
};

} // namespace

// Measures in the canvas font at normal weight and without turning, like the layer strip's name
// font, then puts the font back; with no layers it returns 0.
int widestLayerNameWidth(Canvas& canvas, const TGraphPlot& graph) {
    const Font saved = canvas.font();
    Font nameFont = saved;
    nameFont.weight = kNormal;
    nameFont.angle = 0;
    canvas.setFont(nameFont);
    int widest = 0;
    for (int i = 0; i < graph.LayerCount(); ++i)
        widest = std::max(widest, canvas.textExtent(graph.Layers[i].Name).width);
    canvas.setFont(saved);
    return widest;
}

int canvasFontUnit(const Canvas& canvas, const TGraphPlot& graph) {
    return fontUnit(canvas.font().height, graph.SizeFont);
}

// A new painter for each call means no pens, fonts or colour slots carry over from an earlier
// paint.
void paintGraph(Canvas& canvas, const TGraphPlot& graph, const GraphDrawingState& state,
                const std::vector<LegendEntry>& legend) {
    GraphPainter(canvas, graph, state, legend).paint();
}

} // namespace vorlan::toolkit
