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
    std::optional<Answer> AskSaveFileName(QWidget* parent, const Request& request) override {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(QString::fromStdString(request.filter));
        if (!request.selectedFilter.empty())
            dialog.selectNameFilter(QString::fromStdString(request.selectedFilter));
        if (!request.folder.empty()) dialog.setDirectory(QString::fromStdString(request.folder));
        // The dialog adds the extension of the type shown to a name typed without one, and
        // asks before replacing a file of that full name.
        const auto suffixOf = [](const QString& filter) {
            const int star = filter.lastIndexOf(QStringLiteral("*."));
            return star < 0 ? QString() : filter.mid(star + 2).chopped(1);
        };
        dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, suffixOf](const QString& filter) {
                             dialog.setDefaultSuffix(suffixOf(filter));
                         });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        // The extension of the chosen type is added by the caller, from the filter.
        return Answer{dialog.selectedFiles().front().toStdString(),
                      dialog.selectedNameFilter().toStdString()};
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
