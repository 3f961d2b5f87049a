// Printing and saving of the graph window. Both draw with a drawing state of their own (the
// window's ranges, another area, resolution and layout, the legend box drawn into the
// picture), so the window's own state is untouched whether they succeed or fail; the window
// is laid out and repainted afterwards all the same.
#include "PlotForm.h"

#include "GraphPicture.h"
#include "PictureFileRules.h"
#include "QtCanvas.h"
#include "SaveAttributesDialog.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace vorlan::toolkit {
namespace {

QPageLayout::Orientation toQt(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait;
}

// Every way out of a print or a save lays the window out again and repaints it.
class RestoreWindowAfterOutput {
public:
    explicit RestoreWindowAfterOutput(std::function<void()> restore)
        : restore_(std::move(restore)) {}
    ~RestoreWindowAfterOutput() { restore_(); }
    RestoreWindowAfterOutput(const RestoreWindowAfterOutput&) = delete;
    RestoreWindowAfterOutput& operator=(const RestoreWindowAfterOutput&) = delete;

private:
    std::function<void()> restore_;
};

} // namespace

QPrinter& TPlotForm::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TPlotForm::restoreDrawingState() {
    layOut(false);
}

void TPlotForm::Print() {
    const RestoreWindowAfterOutput restore([this] { restoreDrawingState(); });
    QPrinter& target = printer();
    target.setDocName(platform::fromWindows1252(graph_.Caption));
    if (!printers().RunPrintDialog(target, this)) return;
    std::string error;
    if (!PrintOn(target, error) && services_.messages) services_.messages->ShowInformation(error);
}

bool TPlotForm::PrintOn(QPrinter& target, std::string& error) {
    if (!usable_) {
        error = "The values of the graph \"" + graph_.Caption + "\" cannot be scaled to axes.";
        return false;
    }
    // The page setup's paper and orientation go to the printer; its margins are applied by
    // the drawing area below, so the printer keeps only its unprintable edges.
    if (pageSetup_.PaperWidth() > 0 && pageSetup_.PaperLength() > 0)
        target.setPageSize(
            QPageSize(QSizeF(pageSetup_.PaperWidth() / 1000.0, pageSetup_.PaperLength() / 1000.0),
                      QPageSize::Inch, QString(), QPageSize::FuzzyMatch));
    target.setPageOrientation(toQt(pageSetup_.Orientation()));
    target.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    target.setDocName(platform::fromWindows1252(graph_.Caption));

    const int resolution = target.resolution();
    const QPageLayout layout = target.pageLayout();
    const QRect full = layout.fullRectPixels(resolution);
    const QRect printable = layout.paintRectPixels(resolution);
    PrinterPage page;
    page.pixelsPerInchX = resolution;
    page.pixelsPerInchY = resolution;
    page.offsetX = printable.left() - full.left();
    page.offsetY = printable.top() - full.top();
    page.width = printable.width();
    page.height = printable.height();

    platform::QtCanvas canvas(target, page.pixelsPerInchX, page.pixelsPerInchY);
    if (!canvas.isActive()) {
        const std::string where = target.outputFileName().isEmpty()
                                      ? target.printerName().toStdString()
                                      : target.outputFileName().toStdString();
        error = "The graph could not be printed: " + where + " cannot be written to.";
        return false;
    }
    platform::Font font = canvas.font();
    font.height = pictureFontHeight(page.pixelsPerInchY);
    canvas.setFont(font);

    GraphDrawingState printing = state_;
    printing.area = PrintDrawingArea(pageSetup_, page);
    printing.pixelsPerInchX = page.pixelsPerInchX;
    printing.pixelsPerInchY = page.pixelsPerInchY;
    printing.layout =
        printPlotLayout(graph_, printing.area, page.pixelsPerInchX, page.pixelsPerInchY,
                        canvasFontUnit(canvas, graph_), widestLayerNameWidth(canvas, graph_));
    printing.pictureMode = true;
    printing.bitmapMode = false;
    paintGraph(canvas, graph_, printing, legend_);
    return true;
}

void TPlotForm::PageSetup() {
    const RestoreWindowAfterOutput restore([this] { restoreDrawingState(); });
    PrinterService::PageChoice choice{pageSetup_.MarginLeft(), pageSetup_.MarginTop(),
                                      pageSetup_.MarginRight(), pageSetup_.MarginBottom()};
    QPrinter& target = printer();
    try {
        if (!printers().RunPageSetupDialog(target, choice, this)) return;
    } catch (const std::exception& failure) {
        if (services_.messages)
            services_.messages->ShowInformation(std::string("Error in TPageSetupDialog.Execute\r") +
                                                failure.what());
        return;
    }
    pageSetup_.SetMarginLeft(choice.marginLeft);
    pageSetup_.SetMarginTop(choice.marginTop);
    pageSetup_.SetMarginRight(choice.marginRight);
    pageSetup_.SetMarginBottom(choice.marginBottom);
    const QPageLayout layout = target.pageLayout();
    // Millimetres are exact for the metric papers; inches come rounded to hundredths.
    const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
    constexpr double kThousandthsOfInchPerMillimetre = 1000 / 25.4;
    pageSetup_.SetPaperSize(
        static_cast<int>(std::lround(paper.width() * kThousandthsOfInchPerMillimetre)),
        static_cast<int>(std::lround(paper.height() * kThousandthsOfInchPerMillimetre)));
    pageSetup_.SetOrientation(layout.orientation() == QPageLayout::Landscape
                                  ? PageOrientation::Landscape
                                  : PageOrientation::Portrait);
}

void TPlotForm::SaveToDisk() {
    const RestoreWindowAfterOutput restore([this] { restoreDrawingState(); });
    SaveFileService::Request request;
    request.filter = PictureFilterText();
    request.selectedFilter = LastPictureFilter(services_.settings).description;
    if (services_.pictureFolder) request.folder = services_.pictureFolder();
    const std::optional<SaveFileService::Answer> answer = files().AskSaveFileName(this, request);
    if (!answer || answer->fileName.empty()) return;
    const PictureFilter& chosen = PictureFilterOfDescription(answer->selectedFilter);
    const std::string path = PictureFileName(answer->fileName, chosen);
    platform::ScriptedMessageService silent;
    platform::MessageService& messages = services_.messages ? *services_.messages : silent;
    TdlgFormat dialog(messages, this);
    if (services_.runDialog(dialog) != QDialog::Accepted) return;
    std::string error;
    if (!saveGraphPicture(graph_, dialog.Size(), PictureFormatOfFileName(path), path, error,
                          &state_.ranges)) {
        messages.ShowInformation(error);
        return;
    }
    // The type written (a typed ".png" with Bitmap shown is a PNG) is offered next time.
    const auto dot = path.find_last_of('.');
    RememberPictureFilter(services_.settings, PictureFilterOfExtension(path.substr(dot + 1)));
}

} // namespace vorlan::toolkit
