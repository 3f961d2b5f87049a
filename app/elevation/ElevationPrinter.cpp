/*
 * Implements the two page targets of ElevationPrinter: the system printer behind a confirmation,
 * and a PDF writer. Each job is BeginLandscapeJob, then painting on the returned device, then
 * EndJob.
 */
#include "ElevationPrinter.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace vorlan::app {

QtElevationPrinter::QtElevationPrinter(QPrinter& printer, QWidget* dialogParent,
                                       Confirmation confirm)
    : printer_(printer), dialogParent_(dialogParent), confirm_(std::move(confirm)) {}

QPaintDevice* QtElevationPrinter::BeginLandscapeJob(const QString& title, QString& error) {
    error.clear();
    // Saved so that EndJob can give a shared printer back its own orientation.
    savedOrientation_ = static_cast<int>(printer_.pageLayout().orientation());
    // Landscape for this job only.
    printer_.setPageOrientation(QPageLayout::Landscape);
    printer_.setDocName(title);
    // A given confirmation takes the dialog's place.
    const bool confirmed = confirm_ ? confirm_(printer_) : [this, &title] {
        QPrintDialog dialog(&printer_, dialogParent_);
        dialog.setWindowTitle(title);
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!confirmed) {
        // A cancel also restores the orientation; error stays empty.
        EndJob();
        return nullptr;
    }
    // The dialog may have been left in portrait by the user's last choice: this page is
    // landscape whatever the printer's previous orientation.
    printer_.setPageOrientation(QPageLayout::Landscape);
    if (!printer_.isValid()) {
        error = "The printer cannot be used.";
        EndJob();
        return nullptr;
    }
    return &printer_;
}

void QtElevationPrinter::EndJob() {
    if (savedOrientation_ >= 0)
        printer_.setPageOrientation(static_cast<QPageLayout::Orientation>(savedOrientation_));
    // -1 marks that no orientation is saved, so a second EndJob leaves the printer alone.
    savedOrientation_ = -1;
}

PdfElevationPrinter::PdfElevationPrinter(QString fileName) : fileName_(std::move(fileName)) {}

PdfElevationPrinter::~PdfElevationPrinter() = default;

QPaintDevice* PdfElevationPrinter::BeginLandscapeJob(const QString& title, QString& error) {
    error.clear();
    // Each job gets a fresh writer: Letter, landscape, 300 dpi. Jobs and LastTitle record each
    // call.
    writer_ = std::make_unique<QPdfWriter>(fileName_);
    writer_->setTitle(title);
    writer_->setPageSize(QPageSize(QPageSize::Letter));
    writer_->setPageOrientation(QPageLayout::Landscape);
    writer_->setResolution(300);
    ++jobs_;
    lastTitle_ = title;
    return writer_.get();
}

void PdfElevationPrinter::EndJob() {
    writer_.reset(); // the file is complete once the writer is gone
}

} // namespace vorlan::app
