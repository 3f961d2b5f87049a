#pragma once
// The window that shows one graph: the pointer position in data units as a readout, zooming
// with the mouse (drag a box with the left button, right-click to zoom out), a legend list
// that can be dragged and whose entries switch their curves on and off with a double click,
// and the "&Plot" menu with the legend, soil-layer, marker, text-size and line-width settings,
// the graph title, legend names and active curves, printing, page setup and saving.
//
// The main window puts it into a QMdiSubWindow (ShowGraphWindow does, one window per graph)
// and merges PlotMenu() into its menu bar while the graph window is active. The window's
// caption is the graph's name from the moment it opens and never changes with the pointer
// (it is also the window's entry in the Window menu). The pointer readout is reported by
// pointerReadout for a status bar, and shown meanwhile in a small label in the window's
// bottom-left corner, outside the plot.
#include "DataRanges.h"
#include "GraphPainter.h"
#include "GraphPlot.h"
#include "LegendEntries.h"
#include "PageSetupRules.h"
#include "PlotFormServices.h"
#include "PlotLayout.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPainter;
class QPrinter;

namespace vorlan::toolkit {

class TLegendList;

class TPlotForm : public QWidget {
    Q_OBJECT
public:
    // Builds the window over the graph: data ranges, the active curves (at most 20 at first),
    // the legend and the curve items of the Plot menu, page margins of an inch.
    TPlotForm(TGraphPlot& graph, PlotFormServices services, QWidget* parent = nullptr);
    ~TPlotForm() override;

    TGraphPlot& Graph() const { return graph_; }
    // False when the graph's values cannot be scaled to axes: the window is then closed.
    bool IsUsable() const { return usable_; }

    QMenu* PlotMenu() const { return plotMenu_; }
    // The fixed items of the Plot menu, in menu order.
    QAction* LegendAction() const { return actLegend_; }
    QAction* SoilLayerAction() const { return actSoilLayer_; }
    QAction* WallGeometryAction() const { return actWall_; }
    QAction* PrintAction() const { return actPrint_; }
    QAction* PageSetupAction() const { return actPageSetup_; }
    QAction* SaveAction() const { return actSave_; }
    QMenu* MarkersMenu() const { return markersMenu_; }
    QMenu* FontSizeMenu() const { return fontSizeMenu_; }
    QMenu* LineWidthMenu() const { return lineWidthMenu_; }
    // The check items of the curves, after the fixed items, in legend order.
    std::vector<QAction*> CurveActions() const;
    // The label in the window's corner that shows the pointer readout.
    QLabel* ReadoutLabel() const { return readoutLabel_; }

    // Brings the menu's checks and visibility up to date, as when it opens.
    void UpdateMenu();

    // The legend list and its entries (curve indices and texts, in legend order).
    QWidget* LegendWidget() const;
    const std::vector<LegendEntry>& LegendEntries() const { return legend_; }
    // The text shown for legend entry k: its name, with " *" while its curve is drawn.
    std::string LegendText(int entry) const;

    // Drawing state.
    const DataRanges& Ranges() const { return state_.ranges; }
    const DataRanges& FullRanges() const { return fullRanges_; }
    const PlotLayout& Layout() const { return state_.layout; }
    int PixelsPerInchX() const { return state_.pixelsPerInchX; }
    int PixelsPerInchY() const { return state_.pixelsPerInchY; }

    // --- commands of the Plot menu and the legend
    void ToggleLegend();
    void ToggleSoilLayers();
    void SetMarkers(int markers);
    void SetFontSize(int sizeFont);
    void SetLineWidth(int widthLine);
    void EditGraphTitle();
    void EditLegendNames();
    void ChooseActiveCurves();
    void ToggleCurve(int legendEntry);
    void Print();
    void PageSetup();
    void SaveToDisk();

    // The page margins in thousandths of an inch and the page-setup options.
    TPageSetupDialog& PageSetupComponent() { return pageSetup_; }
    // Prints onto a printer that is already set up (the print dialog was confirmed): the
    // drawing area within the page margins, the legend box drawn into the page.
    bool PrintOn(QPrinter& printer, std::string& error);

signals:
    // "X: <x> Y: <y>" in data units whenever the pointer moves over the window; an empty text
    // when it leaves.
    void pointerReadout(const QString& readout);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class TLegendList;
    void buildMenu();
    void rebuildLegend();
    void resizeLegend();
    void layOut(bool legendToCorner);
    void invalidate();
    void showPointer(QPoint position);
    void curveActionToggled(int curveIndex);
    void restoreDrawingState();
    QPrinter& printer();
    PrinterService& printers() const;
    SaveFileService& files() const;

    TGraphPlot& graph_;
    PlotFormServices services_;
    bool usable_ = true;
    GraphDrawingState state_;
    DataRanges fullRanges_;
    std::vector<LegendEntry> legend_;
    QImage picture_; // the graph as last painted; the rubber band is drawn over it
    bool pictureValid_ = false;

    // The legend stays in the plot's corner through the first sizes of a new window (it is
    // made, then maximised) until the user drags it.
    bool legendInCorner_ = true;
    bool banding_ = false;
    QPoint bandStart_;
    QPoint bandEnd_;

    TPageSetupDialog pageSetup_;
    // The printer the page setup and the prints use, so paper and orientation carry over.
    std::unique_ptr<QPrinter> printer_;

    TLegendList* legendList_ = nullptr;
    QLabel* readoutLabel_ = nullptr;
    QMenu* plotMenu_ = nullptr;
    QAction* actLegend_ = nullptr;
    QAction* actSoilLayer_ = nullptr;
    QAction* actWall_ = nullptr;
    QMenu* markersMenu_ = nullptr;
    QMenu* fontSizeMenu_ = nullptr;
    QMenu* lineWidthMenu_ = nullptr;
    QAction* actFontSize_ = nullptr;
    QAction* actLineWidth_ = nullptr;
    QAction* actPrint_ = nullptr;
    QAction* actPageSetup_ = nullptr;
    QAction* actSave_ = nullptr;
    QAction* curveSeparator_ = nullptr;
    std::vector<QAction*> curveActions_;
};

// The graph's window in the MDI area, as the graph's ShowWindow: created on first use (opened
// maximised), shown, and restored to normal size when minimised. A graph whose values cannot
// be drawn gets no window (nullptr). Closing the window frees it.
TPlotForm* ShowGraphWindow(TGraphPlot& graph, QMdiArea& area, const PlotFormServices& services);
// The graph's open window, or nullptr.
TPlotForm* GraphWindowOf(const TGraphPlot& graph);
// Closes the graph's window if one is open (after new plot data, File New or Open).
void CloseGraphWindow(const TGraphPlot& graph);

} // namespace vorlan::toolkit
