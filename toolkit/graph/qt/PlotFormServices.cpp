#include "PlotFormServices.h"

#include <QDialog>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace vorlan::toolkit {
namespace {

class QtPrinters final : public PrinterService {
public:
    // A print can always go to a PDF file through the print dialog, so Print and Page Setup
    // are offered even on a machine without printers.
    bool HasPrinter() const override { return true; }

    bool RunPrintDialog(QPrinter& printer, QWidget* parent) override {
        if (QPrinterInfo::availablePrinters().isEmpty() && printer.outputFileName().isEmpty())
            printer.setOutputFormat(QPrinter::PdfFormat);
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        return dialog.exec() == QDialog::Accepted;
    }

    bool RunPageSetupDialog(QPrinter& printer, PageChoice& margins, QWidget* parent) override {
        printer.setPageMargins(QMarginsF(margins.marginLeft / 1000.0, margins.marginTop / 1000.0,
                                         margins.marginRight / 1000.0,
                                         margins.marginBottom / 1000.0),
                               QPageLayout::Inch);
        QPageSetupDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted) return false;
        const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Inch);
        margins.marginLeft = static_cast<int>(std::lround(chosen.left() * 1000));
        margins.marginTop = static_cast<int>(std::lround(chosen.top() * 1000));
        margins.marginRight = static_cast<int>(std::lround(chosen.right() * 1000));
        margins.marginBottom = static_cast<int>(std::lround(chosen.bottom() * 1000));
        return true;
    }
};

class QtSaveFileDialog final : public SaveFileService {
public:
    std::optional<std::string> AskSaveFileName(QWidget* parent, const std::string& filter,
                                               const std::string& defaultSuffix) override {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(QString::fromStdString(filter));
        dialog.setDefaultSuffix(QString::fromStdString(defaultSuffix));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().front().toStdString();
    }
};

} // namespace

int ExecDialog(QDialog& dialog) {
    return dialog.exec();
}

PrinterService& SystemPrinters() {
    static QtPrinters printers;
    return printers;
}

SaveFileService& SystemSaveFileDialog() {
    static QtSaveFileDialog dialog;
    return dialog;
}

} // namespace vorlan::toolkit
