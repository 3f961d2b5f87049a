/*
 * Runs the graph window: a GraphDrawingState holds its layout, ranges and resolution, and
 * paintGraph draws into a cached QImage that is redrawn only after invalidate or a resize and is
 * copied to the screen in paintEvent, with the zoom band inverted on top. A left drag marks a band
 * that PlotMapping turns into new data ranges; a right click zooms out around its point, both kept
 * within fullRanges_. Plot-menu actions and the movable TLegendList change graph flags, then call
 * layOut when margins or the legend's place change, or only invalidate when just the drawing does.
 * ShowGraphWindow keeps at most one live window per graph in openWindows.
 */
#include "PlotForm.h"

#include "MenuAccelerators.h"

#include "QtConversions.h"

#include "GraphDialogs.h"
#include "GraphPalette.h"
#include "GraphPicture.h"
#include "GraphWindowRules.h"
#include "LegendPlacement.h"
#include "PlotMapping.h"
#include "QtCanvas.h"
#include "SaveAttributesDialog.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

#include <map>

namespace vorlan::toolkit {

using platform::fromQt;
using platform::toQColor;
using platform::toQt;
namespace {

// Used both as the canvas font height and as the basis of fontUnit for the window's margins.
constexpr int kWindowFontHeight = 14; // "Times New Roman", 14 pixels
constexpr int kLegendFontPixels = 15;
// Checked by the static_assert in rebuildLegend.
constexpr int kFixedMenuItems = 14;
// The accelerators of the fixed items of the Plot menu.
constexpr const char* kFixedAccelerators = "LSWMFIGEAPUD";

platform::Point toPoint(QPoint point) {
    return {point.x(), point.y()};
}

// The open window of each graph: one per graph at a time.
std::map<const TGraphPlot*, QPointer<TPlotForm>>& openWindows() {
    // The entries are QPointers, so a window that Qt deletes leaves a null pointer behind, not a
    // dangling one; every lookup checks isNull.
    static std::map<const TGraphPlot*, QPointer<TPlotForm>> windows;
    return windows;
}

} // namespace

// The legend list: the active curves in their colours, " *" after the drawn ones. It is
// dragged with the mouse, and a double click on an entry switches its curve on or off.
class TLegendList : public QWidget {
public:
    // The pixel size set here is replaced when resizeLegend sets a point size on the list's font.
    explicit TLegendList(TPlotForm& form) : QWidget(&form), form_(form) {
        QFont font(QStringLiteral("Times New Roman"));
        font.setStyleHint(QFont::Serif);
        font.setPixelSize(kLegendFontPixels);
        setFont(font);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
        setCursor(Qt::SizeAllCursor);
    }

    // Set by resizeLegend from the legend's point size; painting and double-click hit testing use
    // the same value, so rows and hits line up.
    int itemHeight = kLegendItemHeight;

    // Each entry is measured with " *" appended, so the list is already wide enough when a curve
    // is switched on and its mark appears.
    int widestMarkedText() const {
        const QFontMetrics metrics(font());
        int widest = 0;
        for (const LegendEntry& entry : form_.legend_)
            widest = std::max(widest, metrics.horizontalAdvance(toQt(entry.text + " *")));
        return widest;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setFont(font());
        for (int entry = 0; entry < static_cast<int>(form_.legend_.size()); ++entry) {
            painter.setPen(toQColor(paletteColor(entry)));
            // Entry i fills the band from i × itemHeight to the next, indented 4 pixels.
            const QRect line(4, entry * itemHeight, width() - 4, itemHeight);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, toQt(form_.LegendText(entry)));
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        dragging_ = true;
        // Where inside the list the press landed, so the list keeps that point under the cursor
        // while it moves.
        grabOffset_ = event->position().toPoint();
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!dragging_) return;
        // Any drag stops the corner placement: layOut will no longer move the list to the freest
        // corner.
        form_.legendInCorner_ = false;
        // mapToParent turns the cursor into form coordinates; less the grab offset that is the
        // list's new top-left, then kept wholly inside the form.
        const QPoint wanted = mapToParent(event->position().toPoint()) - grabOffset_;
        const platform::Point inside =
            KeepInsideClient(toPoint(wanted), width(), height(), form_.width(), form_.height());
        move(inside.x, inside.y);
    }

    void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // The y position picks a row by itemHeight; a negative result means no entry was hit.
        const int entry = LegendEntryAt(event->position().toPoint().y(), itemHeight,
                                        static_cast<int>(form_.legend_.size()));
        if (entry >= 0) form_.ToggleCurve(entry);
    }

private:
    TPlotForm& form_;
    bool dragging_ = false;
    QPoint grabOffset_;
};

TPlotForm::TPlotForm(TGraphPlot& graph, PlotFormServices services, QWidget* parent)
    : QWidget(parent), graph_(graph), services_(std::move(services)) {
    // Without a given dialog runner, dialogs run through ExecDialog.
    if (!services_.runDialog) services_.runDialog = ExecDialog;
    setWindowTitle(toQt(GraphWindowCaption(graph_)));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setMouseTracking(true);
    // paintEvent covers the whole widget with the cached image, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(120, 90);
    // A resolution of zero from the system becomes 1, so the value never reaches the layout as
    // zero.
    state_.pixelsPerInchX = std::max(1, logicalDpiX());
    state_.pixelsPerInchY = std::max(1, logicalDpiY());

    const auto ranges = computeDataRanges(graph_);
    // An unusable form is deleted by ShowGraphWindow and paints only white; state_.ranges keeps
    // its default then.
    usable_ = ranges.has_value();
    if (ranges) {
        state_.ranges = *ranges;
        // The full ranges bound every zoom in and out.
        fullRanges_ = *ranges;
    }
    graph_.activateCurvesWithLimit();

    legendList_ = new TLegendList(*this);
    readoutLabel_ = new QLabel(this);
    readoutLabel_->setAutoFillBackground(true);
    readoutLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    readoutLabel_->hide();
    buildMenu();
    rebuildLegend();
    // The list font still carries the pixel size set in TLegendList's constructor, so pointSize()
    // is -1 here and LegendFont keeps the graph's own value, which resizeLegend reads next.
    graph_.LegendFont =
        legendList_->font().pointSize() > 0 ? legendList_->font().pointSize() : graph_.LegendFont;
    // Needs legend_ from rebuildLegend to size the list, and must come before layOut, which places
    // the list by its size.
    resizeLegend();
    legendList_->setVisible(graph_.CurveCount() > 0 && graph_.ShowLegend);
    SetGraphWindowPageDefaults(pageSetup_);
    resize(640, 480);
    // resize on a hidden widget only records the size, so the layout and the legend's corner are
    // computed here for 640 × 480.
    layOut(true);
}

// The entry is erased only when it is this form or already null, so a newer window registered for
// the same graph after CloseGraphWindow is kept.
TPlotForm::~TPlotForm() {
    auto& windows = openWindows();
    auto found = windows.find(&graph_);
    if (found != windows.end() && (found->second == this || found->second.isNull()))
        windows.erase(found);
}

QWidget* TPlotForm::LegendWidget() const {
    return legendList_;
}

// The mark follows the curve's Visible flag; a curve index past the curve count counts as not
// drawn.
std::string TPlotForm::LegendText(int entry) const {
    if (entry < 0 || entry >= static_cast<int>(legend_.size())) return {};
    const LegendEntry& legendEntry = legend_[static_cast<std::size_t>(entry)];
    const bool visible = legendEntry.curveIndex < graph_.CurveCount() &&
                         graph_.Curves[legendEntry.curveIndex].Visible;
    return LegendEntryText(legendEntry.text, visible);
}

PrinterService& TPlotForm::printers() const {
    return services_.printers ? *services_.printers : SystemPrinters();
}

SaveFileService& TPlotForm::files() const {
    return services_.files ? *services_.files : SystemSaveFileDialog();
}

void TPlotForm::buildMenu() {
    plotMenu_ = new QMenu(tr("&Plot"), this);
    actLegend_ = plotMenu_->addAction(tr("Show &Legend"), this, &TPlotForm::ToggleLegend);
    actLegend_->setCheckable(true);
    actSoilLayer_ =
        plotMenu_->addAction(tr("Show &Soil Layer"), this, &TPlotForm::ToggleSoilLayers);
    actSoilLayer_->setCheckable(true);
    actWall_ = plotMenu_->addAction(tr("Show &Wall Geometry"));
    actWall_->setVisible(graph_.WallLineCount > 0);

    markersMenu_ = plotMenu_->addMenu(tr("Show &Markers"));
    auto* markerGroup = new QActionGroup(markersMenu_);
    // ExclusiveOptional allows at most one checked item, and none when graph_.Markers matches no
    // item.
    markerGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const std::pair<const char*, int> markerItems[] = {{"&Never", 0},
                                                       {"Every &Increment", 1},
                                                       {"Every &2 Increments", 2},
                                                       {"Every &3 Increments", 3},
                                                       {"Every &5 Increments", 5},
                                                       {"Every 1&0 Increments", 10}};
    for (const auto& [caption, number] : markerItems) {
        QAction* action = markersMenu_->addAction(tr(caption));
        action->setCheckable(true);
        action->setData(number);
        markerGroup->addAction(action);
        // The init-capture copies the structured binding, which a lambda cannot capture by name in
        // C++17.
        connect(action, &QAction::triggered, this, [this, number = number] { SetMarkers(number); });
    }
    // The checks are reset from graph_.Markers each time the menu opens.
    connect(markersMenu_, &QMenu::aboutToShow, this, [this] {
        for (QAction* action : markersMenu_->actions())
            action->setChecked(action->data().toInt() == graph_.Markers);
    });

    fontSizeMenu_ = plotMenu_->addMenu(tr("&Font Size"));
    actFontSize_ = fontSizeMenu_->menuAction();
    // The numbers are SizeFont in tenths: fontUnit divides by 10, so 15 gives one and a half times
    // the default unit.
    const std::pair<const char*, int> fontItems[] = {{"&Default", 10},      {"&1.5 * Default", 15},
                                                     {"&2 * Default", 20},  {"2.&5 * Default", 25},
                                                     {"&3 * Default", 30},  {"&4 * Default", 40}};
    for (const auto& [caption, number] : fontItems) {
        QAction* action = fontSizeMenu_->addAction(tr(caption));
        action->setData(number);
        connect(action, &QAction::triggered, this,
                [this, number = number] { SetFontSize(number); });
    }
    lineWidthMenu_ = plotMenu_->addMenu(tr("Line W&idth"));
    actLineWidth_ = lineWidthMenu_->menuAction();
    const std::pair<const char*, int> widthItems[] = {{"&Default", 1},
                                                      {"&2 * Default", 2},
                                                      {"&4 * Default", 4},
                                                      {"&6 * Default", 6},
                                                      {"1&0 * Default", 10}};
    for (const auto& [caption, number] : widthItems) {
        QAction* action = lineWidthMenu_->addAction(tr(caption));
        action->setData(number);
        connect(action, &QAction::triggered, this,
                [this, number = number] { SetLineWidth(number); });
    }

    plotMenu_->addAction(tr("&Graph Title"), this, &TPlotForm::EditGraphTitle);
    plotMenu_->addAction(tr("&Edit Legend"), this, &TPlotForm::EditLegendNames);
    plotMenu_->addAction(tr("&Active Curves"), this, &TPlotForm::ChooseActiveCurves);
    plotMenu_->addSeparator();
    actPrint_ = plotMenu_->addAction(tr("&Print..."), this, &TPlotForm::Print);
    actPageSetup_ = plotMenu_->addAction(tr("Page Set&up"), this, &TPlotForm::PageSetup);
    actSave_ = plotMenu_->addAction(tr("Save To &Disk..."), this, &TPlotForm::SaveToDisk);
    // rebuildLegend appends the curve items after this separator, at the end of the menu.
    curveSeparator_ = plotMenu_->addSeparator();
    connect(plotMenu_, &QMenu::aboutToShow, this, &TPlotForm::UpdateMenu);
    UpdateMenu();

    // Ctrl+Z opens the Plot menu over the window.
    auto* openMenu = new QAction(this);
    // With this context the shortcut works only while focus is in this form or its children, so
    // several graph windows do not compete for Ctrl+Z.
    openMenu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    openMenu->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(openMenu, &QAction::triggered, this,
            [this] { plotMenu_->popup(mapToGlobal(QPoint(0, 0))); });
    addAction(openMenu);
}

void TPlotForm::UpdateMenu() {
    actLegend_->setChecked(graph_.ShowLegend);
    actSoilLayer_->setChecked(graph_.ShowLayers);
    actSoilLayer_->setVisible(graph_.LayerCount() > 0);
    actWall_->setVisible(graph_.WallLineCount > 0);
    actFontSize_->setVisible(graph_.ShowFontWidth);
    actLineWidth_->setVisible(graph_.ShowFontWidth);
    const bool hasPrinter = printers().HasPrinter();
    actPrint_->setEnabled(hasPrinter);
    actPageSetup_->setEnabled(hasPrinter);
    for (QAction* action : curveActions_) {
        const int curve = action->data().toInt();
        // The action's signals are blocked while its check is set from the graph, so this sync is
        // not taken for a user's choice.
        const QSignalBlocker blocker(action);
        action->setChecked(curve < graph_.CurveCount() && graph_.Curves[curve].Visible);
    }
}

std::vector<QAction*> TPlotForm::CurveActions() const {
    return curveActions_;
}

// The old curve items are deleted and new ones made on each call, one per legend entry, so the
// menu always matches legend_.
void TPlotForm::rebuildLegend() {
    legend_ = buildLegendEntries(graph_);
    for (QAction* action : curveActions_) {
        plotMenu_->removeAction(action);
        delete action;
    }
    curveActions_.clear();
    for (const LegendEntry& entry : legend_) {
        // numbered, then lettered with what the fixed items leave free
        auto* action = new QAction(
            toQt(platform::ListItemCaption(curveActions_.size(), entry.text, kFixedAccelerators)),
            plotMenu_);
        action->setCheckable(true);
        action->setChecked(graph_.Curves[entry.curveIndex].Visible);
        action->setData(entry.curveIndex); // the item's tag: the curve's index
        // The handler works on curve indices; ToggleCurve turns a legend position into curveIndex
        // before making the same call.
        const int curve = entry.curveIndex;
        connect(action, &QAction::triggered, this, [this, curve] { curveActionToggled(curve); });
        plotMenu_->addAction(action);
        curveActions_.push_back(action);
    }
    static_assert(kFixedMenuItems == 14);
    if (legendList_) legendList_->update();
}

// The new point size is set before widestMarkedText, so the width is measured in the font the list
// will paint with.
void TPlotForm::resizeLegend() {
    const int points = LegendFontPoints(graph_.SizeFont, graph_.LegendFont);
    QFont font = legendList_->font();
    font.setPointSize(points);
    legendList_->setFont(font);
    legendList_->itemHeight = LegendItemHeight(points);
    const LegendListSize size =
        LegendSize(static_cast<int>(legend_.size()), legendList_->itemHeight,
                   legendList_->widestMarkedText(), state_.pixelsPerInchX);
    legendList_->resize(size.width, size.height);
}

void TPlotForm::layOut(bool legendToCorner) {
    state_.area = {0, 0, width(), height()};
    int layerNameWidth = 0;
    {
        // A 1 × 1 image gives a canvas to measure layer names without painting on the window; the
        // widest name widens the layer strip. The margins' font unit is 14 × SizeFont / 10, so
        // SizeFont 15 gives 21.
        QImage probe(1, 1, QImage::Format_RGB32);
        platform::QtCanvas canvas(probe, state_.pixelsPerInchX, state_.pixelsPerInchY);
        layerNameWidth = widestLayerNameWidth(canvas, graph_);
    }
    state_.layout =
        screenPlotLayout(graph_, state_.area, state_.pixelsPerInchX, state_.pixelsPerInchY,
                         fontUnit(kWindowFontHeight, graph_.SizeFont), layerNameWidth);
    // legendToCorner forces the corner; legendInCorner_ keeps an undragged list following the
    // plot.
    if (legendToCorner || legendInCorner_) {
        // The freest corner, as in printed and saved pictures, until the user drags the list.
        const platform::Rect corner = FreestLegendCorner(
            graph_, state_.layout.plot, state_.ranges, legendList_->width(), legendList_->height());
        legendList_->move(corner.left, corner.top);
    }
    // Run after any move, so a shrunken window never leaves the list partly outside.
    const platform::Point inside =
        KeepInsideClient(toPoint(legendList_->pos()), legendList_->width(), legendList_->height(),
                         width(), height());
    legendList_->move(inside.x, inside.y);
    state_.pictureMode = false;
    state_.bitmapMode = false;
    invalidate();
}

void TPlotForm::invalidate() {
    pictureValid_ = false;
    update();
    if (legendList_) legendList_->update();
}

void TPlotForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut(false);
}

void TPlotForm::paintEvent(QPaintEvent*) {
    // Only an invalidated or resized cache is redrawn; pointer moves and band updates just copy
    // the image. Sizes are at least 1 so the image is never null.
    if (!pictureValid_ || picture_.size() != size()) {
        picture_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
        picture_.fill(Qt::white);
        if (usable_) {
            platform::QtCanvas canvas(picture_, state_.pixelsPerInchX, state_.pixelsPerInchY);
            platform::Font font = canvas.font();
            font.height = kWindowFontHeight;
            canvas.setFont(font);
            paintGraph(canvas, graph_, state_, legend_);
        }
        pictureValid_ = true;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    if (banding_) {
        // NotDestination inverts the pixels under the rectangle, so the band shows on any colour;
        // normalized handles a drag up or to the left.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(bandStart_, bandEnd_).normalized());
    }
}

// The pointer is clamped to the plot first, so outside it the readout shows edge values instead of
// the (0, 0) toData gives left or right of the plot.
void TPlotForm::showPointer(QPoint position) {
    const platform::Point inside = ClampToPlot(toPoint(position), state_.layout.plot);
    const TFloatPoint value =
        PlotMapping(state_.layout.plot, state_.ranges, graph_.XOnTop).toData(inside.x, inside.y);
    const QString readout = toQt(PointerReadout(value.X, value.Y));
    readoutLabel_->setText(readout);
    readoutLabel_->adjustSize();
    // Bottom-left, 2 pixels in from each edge, and never above the top.
    readoutLabel_->move(2, std::max(0, height() - readoutLabel_->height() - 2));
    readoutLabel_->show();
    readoutLabel_->raise();
    emit pointerReadout(readout);
}

void TPlotForm::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    readoutLabel_->hide();
    emit pointerReadout(QString());
}

void TPlotForm::mousePressEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    // Presses outside the plot, or in a window whose values could not be scaled, are ignored.
    if (!usable_ || !InsidePlot(toPoint(position), state_.layout.plot)) return;
    if (event->button() == Qt::LeftButton) {
        banding_ = true;
        bandStart_ = position;
        bandEnd_ = position;
    } else if (event->button() == Qt::RightButton) {
        // The right click zooms out around the data point under the cursor, within fullRanges_.
        const TFloatPoint at = PlotMapping(state_.layout.plot, state_.ranges, graph_.XOnTop)
                                   .toData(position.x(), position.y());
        state_.ranges.x = ZoomOutRange(fullRanges_.x, state_.ranges.x, at.X);
        state_.ranges.y = ZoomOutRange(fullRanges_.y, state_.ranges.y, at.Y);
        invalidate();
    }
}

void TPlotForm::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    showPointer(position);
    if (banding_) {
        const platform::Point end = ClampToPlot(toPoint(position), state_.layout.plot);
        // The band's end is kept inside the plot; its start is inside already, since the press had
        // to be.
        bandEnd_ = QPoint(end.x, end.y);
        update();
    }
}

void TPlotForm::mouseReleaseEvent(QMouseEvent* event) {
    if (!banding_ || event->button() != Qt::LeftButton) return;
    banding_ = false;
    const QPoint position = event->position().toPoint();
    // A release on the start's column or row gives a band with no width or height: no zoom, only a
    // repaint that removes the band. Example: start (100, 50), release (100, 80).
    if (position.x() == bandStart_.x() || position.y() == bandStart_.y()) {
        update();
        return;
    }
    const platform::Point end = ClampToPlot(toPoint(position), state_.layout.plot);
    const PlotMapping mapping(state_.layout.plot, state_.ranges, graph_.XOnTop);
    const TFloatPoint from = mapping.toData(bandStart_.x(), bandStart_.y());
    const TFloatPoint to = mapping.toData(end.x, end.y);
    // from and to may come in either order; ZoomInRange gets both with the full range as bound.
    state_.ranges.x = ZoomInRange(fullRanges_.x, from.X, to.X);
    state_.ranges.y = ZoomInRange(fullRanges_.y, from.Y, to.Y);
    invalidate();
}

void TPlotForm::ToggleLegend() {
    graph_.ShowLegend = !graph_.ShowLegend;
    // The list stays hidden while the graph has no curves, whatever ShowLegend says.
    legendList_->setVisible(graph_.CurveCount() > 0 && graph_.ShowLegend);
    UpdateMenu();
}

void TPlotForm::ToggleSoilLayers() {
    graph_.ShowLayers = !graph_.ShowLayers;
    // A legend the user placed stays there; one still in its corner follows the plot.
    layOut(false);
    UpdateMenu();
}

void TPlotForm::SetMarkers(int markers) {
    graph_.Markers = markers;
    invalidate();
}

void TPlotForm::SetFontSize(int sizeFont) {
    graph_.SizeFont = sizeFont;
    // The list is resized first so that layOut(true) puts a list of its new size in the freest
    // corner, also when the user had dragged it.
    resizeLegend();
    layOut(true);
}

void TPlotForm::SetLineWidth(int widthLine) {
    graph_.WidthLine = widthLine;
    invalidate();
}

void TPlotForm::ToggleCurve(int legendEntry) {
    if (legendEntry < 0 || legendEntry >= static_cast<int>(legend_.size())) return;
    curveActionToggled(legend_[static_cast<std::size_t>(legendEntry)].curveIndex);
}

void TPlotForm::curveActionToggled(int curveIndex) {
    // Shared by the menu items and the legend's double click; indices outside the curves are
    // ignored.
    if (curveIndex < 0 || curveIndex >= graph_.CurveCount()) return;
    TLine& curve = graph_.Curves[curveIndex];
    curve.Visible = !curve.Visible;
    UpdateMenu();
    invalidate();
}

void TPlotForm::EditGraphTitle() {
    TGraphCaptionDialog dialog(graph_.Title, graph_.TitleOnTop, this);
    services_.runDialog(dialog);
    // However the dialog was closed, the window takes what it shows.
    graph_.Title = dialog.Title();
    graph_.TitleOnTop = dialog.TitleOnTop();
    layOut(false);
}

void TPlotForm::EditLegendNames() {
    // Without a given message service, messages go to a local ScriptedMessageService.
    platform::ScriptedMessageService silent;
    platform::MessageService& messages = services_.messages ? *services_.messages : silent;
    TLegendNamesDialog dialog(graph_, messages, this);
    if (services_.runDialog(dialog) != QDialog::Accepted) return;
    // Applied only on Accept; the legend is rebuilt for the new names, resized and kept inside the
    // window.
    dialog.Editing().applyTo(graph_);
    rebuildLegend();
    resizeLegend();
    const platform::Point inside =
        KeepInsideClient(toPoint(legendList_->pos()), legendList_->width(), legendList_->height(),
                         width(), height());
    legendList_->move(inside.x, inside.y);
    invalidate();
}

void TPlotForm::ChooseActiveCurves() {
    TActiveCurvesDialog dialog(graph_, this);
    if (services_.runDialog(dialog) != QDialog::Accepted) return;
    dialog.Choice().applyTo(graph_);
    rebuildLegend();
    resizeLegend();
    // Same visibility rule as ToggleLegend, checked again after the new choice is applied.
    legendList_->setVisible(graph_.CurveCount() > 0 && graph_.ShowLegend);
    const platform::Point inside =
        KeepInsideClient(toPoint(legendList_->pos()), legendList_->width(), legendList_->height(),
                         width(), height());
    legendList_->move(inside.x, inside.y);
    invalidate();
}

TPlotForm* ShowGraphWindow(TGraphPlot& graph, QMdiArea& area, const PlotFormServices& services) {
    auto& windows = openWindows();
    // A live window is brought forward and returned instead of a second one being made.
    if (auto found = windows.find(&graph); found != windows.end() && !found->second.isNull()) {
        TPlotForm* form = found->second;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
            if (sub->isMinimized()) sub->showNormal();
            sub->show();
            area.setActiveSubWindow(sub);
        } else {
            form->show();
        }
        return form;
    }
    auto* form = new TPlotForm(graph, services);
    if (!form->IsUsable()) {
        delete form; // values that cannot be scaled: the window closes as it is made
        return nullptr;
    }
    // Form and subwindow are both deleted on close; the map's QPointer then turns null.
    form->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = area.addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    windows[&graph] = form;
    sub->showMaximized();
    area.setActiveSubWindow(sub);
    return form;
}

TPlotForm* GraphWindowOf(const TGraphPlot& graph) {
    auto& windows = openWindows();
    auto found = windows.find(&graph);
    // Null when the graph has no entry, or when its window has already been destroyed.
    return found == windows.end() ? nullptr : found->second.data();
}

void CloseGraphWindow(const TGraphPlot& graph) {
    TPlotForm* form = GraphWindowOf(graph);
    if (form == nullptr) return;
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    // A closed window is deleted only on the next turn of the event loop: forgotten now, so
    // that a graph shown again at once gets a window of its own and not the dying one.
    if (sub != nullptr ? sub->close() : form->close()) openWindows().erase(&graph);
}

} // namespace vorlan::toolkit
