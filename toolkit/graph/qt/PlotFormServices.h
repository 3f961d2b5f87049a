#pragma once
// What the graph window asks of the outside world: message boxes, modal dialogs, the printer
// and the save-file dialog. Each is a small interface so that tests replace it and no test
// ever waits on a dialog.
#include "MessageService.h"
#include "SettingsService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QDialog;
class QPrinter;
class QWidget;

namespace vorlan::toolkit {

// Runs a modal dialog and returns its result (QDialog::Accepted or QDialog::Rejected).
using DialogRunner = std::function<int(QDialog& dialog)>;

// The default: QDialog::exec.
int ExecDialog(QDialog& dialog);

// The printers of the system and their dialogs.
class PrinterService {
public:
    virtual ~PrinterService() = default;
    // True when the system has at least one printer (Print and Page Setup are offered then).
    virtual bool HasPrinter() const = 0;
    // The print dialog over `printer` (which may print to a PDF file); false when cancelled.
    virtual bool RunPrintDialog(QPrinter& printer, QWidget* parent) = 0;
    // The page-setup dialog: paper, orientation and margins in thousandths of an inch. False
    // when cancelled; the margins are changed only when confirmed.
    struct PageChoice {
        int marginLeft = 1000;
        int marginTop = 1000;
        int marginRight = 1000;
        int marginBottom = 1000;
    };
    virtual bool RunPageSetupDialog(QPrinter& printer, PageChoice& margins, QWidget* parent) = 0;
};

// The save-file dialog: the chosen file and the filter chosen with it, or nothing when
// cancelled.
class SaveFileService {
public:
    struct Request {
        std::string filter;         // "Bitmap (*.bmp);;PNG picture (*.png)"
        std::string selectedFilter; // the filter shown first
        std::string folder;         // where the dialog starts; empty: the dialog's own choice
    };
    struct Answer {
        std::string fileName;
        std::string selectedFilter;
    };
    virtual ~SaveFileService() = default;
    virtual std::optional<Answer> AskSaveFileName(QWidget* parent, const Request& request) = 0;
};

struct PlotFormServices {
    platform::MessageService* messages = nullptr; // required
    DialogRunner runDialog = ExecDialog;
    // Not owned; nullptr: the system's printers and file dialog.
    PrinterService* printers = nullptr;
    SaveFileService* files = nullptr;
    // Not owned; where Save To Disk keeps the picture type used last (nullptr: not kept).
    platform::SettingsService* settings = nullptr;
    // The folder Save To Disk starts in: the document's (empty or unset: the dialog's own).
    std::function<std::string()> pictureFolder;
};

// The system's printers (QPrinterInfo, QPrintDialog, QPageSetupDialog) and file dialog.
PrinterService& SystemPrinters();
SaveFileService& SystemSaveFileDialog();

} // namespace vorlan::toolkit
