/*
 * Hosts the elevation window: a bar with the Pile Geometry label and a Print button, above a
 * drawing area whose paint, resize and mouse events this widget filters. The geometry member is
 * rebuilt from the document and layer table D on each activation, and refit to the area on each
 * resize. Painting and printing read the layers afresh and pass them, with the geometry, to
 * paintElevation or printElevation. Moving the pointer shows the depth under it in the window
 * title. Printing runs BeginLandscapeJob, paints one page, then calls EndJob, and reports failures
 * through the context's messages.
 */
#include "ElevationView.h"

#include "DataForm.h"
#include "DocumentCommands.h"
#include "ElevationPrinter.h"
#include "MessageService.h"
#include "QtCanvas.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintDevice>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vorlan::app {
namespace {

constexpr const char* kCaption = "Elevation View";
constexpr const char* kPrintTitle = "Soil-Pile Profile";

platform::Color colorOf(const QColor& color) {
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue())};
}

// A widget font on a device of `pixelsPerInch`.
platform::Font CanvasFont(const QFont& font, int pixelsPerInch) {
    platform::Font result;
    result.face = font.family().toStdString();
    // A font sized in pixels has no point size, so it falls back to 9 points. Example: 9 points at
    // 96 dpi is 12 pixels.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    result.height = static_cast<int>(std::lround(points * pixelsPerInch / 72.0));
    result.weight = font.bold() ? 700 : 400;
    return result;
}

} // namespace

TDlgSideView::TDlgSideView(DataWindowContext& context, ElevationPrinter& printer, QWidget* parent)
    : QWidget(parent), context_(context), printer_(printer) {
    setWindowTitle(kCaption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 4, 6, 4);
    pileGeometry_ = new QLabel("Pile Geometry", this);
    print_ = new QPushButton("Print", this);
    bar->addWidget(pileGeometry_);
    bar->addStretch(1);
    bar->addWidget(print_);
    layout->addLayout(bar);
    area_ = new QWidget(this);
    area_->setMouseTracking(true);
    // The background fill covers every pixel, so Qt need not clear the area first.
    area_->setAttribute(Qt::WA_OpaquePaintEvent);
    // The area has no class of its own; this widget handles its events.
    area_->installEventFilter(this);
    layout->addWidget(area_, 1);
    resize(sizeHint());
    connect(print_, &QPushButton::clicked, this, [this] { PrintClick(); });
}

ElevationColors TDlgSideView::Colors() const {
    return {colorOf(palette().color(QPalette::Window)),
            colorOf(palette().color(QPalette::WindowText))};
}

void TDlgSideView::FormActivate() {
    geometry_.Rebuild(context_.commands.Document(), context_.commands.Tables().D());
    geometry_.Fit(area_->width(), area_->height());
    area_->update();
}

bool TDlgSideView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != area_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        PaintArea();
        // The event is handled here, so the area's own paint handling is not called.
        return true;
    case QEvent::Resize:
        // The view's aspect depends on the area's size.
        geometry_.Fit(area_->width(), area_->height());
        area_->update();
        break;
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        const std::string caption = geometry_.DepthCaption(
            static_cast<int>(std::lround(move->position().y())), area_->height());
        // While the view is invalid, the title keeps its last caption.
        if (!caption.empty()) setWindowTitle(QString::fromStdString(caption));
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TDlgSideView::PaintArea() {
    const model::TProgramData& document = context_.commands.Document();
    const std::vector<ElevationLayer> layers = elevationLayers(context_.commands.Tables().D());
    ElevationOverlay overlay;
    overlay.waterDepth = document.WaterDepth;
    overlay.depthUnit = document.UnitSystem() == model::kSIUnitSystem ? "m" : "ft";
    {
        // The block ends this canvas's painting before the hint opens a second painter on the same
        // widget.
        platform::QtCanvas canvas(*area_, area_->logicalDpiX(), area_->logicalDpiY());
        canvas.setFont(CanvasFont(font(), area_->logicalDpiY()));
        paintElevation(canvas, geometry_, layers, area_->width(), area_->height(), Colors(),
                       overlay);
    }
    // Nothing to draw yet: one line says what brings the profile.
    if (!(printedDepth(geometry_, layers) > geometry_.GroundOffset())) {
        QPainter painter(area_);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(area_->rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         kNoProfileHint);
    }
}

bool HasElevationProfile(model::DocumentCommands& commands) {
    const std::vector<ElevationLayer> layers = elevationLayers(commands.Tables().D());
    // This is the same test Rebuild uses to decide that a profile exists, without its finiteness
    // check.
    return !layers.empty() && layers.back().bottom > 0.0;
}

bool TDlgSideView::PrintClick() {
    const std::vector<ElevationLayer> layers = elevationLayers(context_.commands.Tables().D());
    // A new document's profile has no depth: there is no page to scale it onto.
    if (!(printedDepth(geometry_, layers) > 0.0)) {
        context_.messages.ShowInformation(
            "There is no soil profile to print: enter the depth at the bottom of each layer first.",
            kPrintTitle);
        return false;
    }
    QString error;
    QPaintDevice* page = printer_.BeginLandscapeJob(kPrintTitle, error);
    if (page == nullptr) {
        if (!error.isEmpty()) context_.messages.ShowInformation(error.toStdString(), kPrintTitle);
        return false;
    }
    bool painted = false;
    {
        platform::QtCanvas canvas(*page, page->logicalDpiX(), page->logicalDpiY());
        // An inactive canvas means the device could not be painted on.
        painted = canvas.isActive();
        if (painted) {
            printElevation(canvas, geometry_, layers, page->width(), page->height(),
                           CanvasFont(pileGeometry_->font(), page->logicalDpiY()), Colors());
        }
    }
    printer_.EndJob();
    if (!painted)
        context_.messages.ShowInformation(
            "The page could not be printed: the printer cannot be used.", kPrintTitle);
    return painted;
}

void TDlgSideView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing builds the view and subscribes to activation.
    if (shown_) return;
    shown_ = true;
    FormActivate();
    // Every activation rebuilds; deactivation does nothing.
    followActivation(this, [this] { FormActivate(); }, {});
}

} // namespace vorlan::app
