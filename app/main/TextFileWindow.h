#pragma once
// TTextFileWindow: a text file of a run read inside the program: the report or the run notes
// as the engine wrote them, in a fixed-width font, with find (Ctrl+F, F3 and Shift+F3),
// copy, print and save as PDF. Printed and PDF pages carry the document's name and the page
// number in their header. Dialogs, printers and message boxes go through the services handed
// in, so tests replace them.
#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPlainTextEdit;
class QPushButton;

namespace vorlan::platform {
class FileDialogService;
class MessageService;
} // namespace vorlan::platform
namespace vorlan::toolkit {
class PrinterService;
}

namespace vorlan::app {

struct TextFileWindowServices {
    platform::MessageService* messages = nullptr;   // required
    platform::FileDialogService* dialogs = nullptr; // required (Save as PDF)
    toolkit::PrinterService* printers = nullptr;    // nullptr: the system's printers
};

class TTextFileWindow : public QWidget {
    Q_OBJECT
public:
    // `title` names the kind of text: "Report", "Run Notes".
    TTextFileWindow(const std::string& title, TextFileWindowServices services,
                    QWidget* parent = nullptr);

    // Reads the file and shows it; a file that is not there (no run yet) is said in the
    // window itself. `documentName` heads the printed pages ("Pier 4").
    void ShowFile(const std::string& file, const std::string& documentName);
    const std::string& File() const { return file_; }
    bool HasText() const { return loaded_; }

    // Finds the find field's text after (or before) the cursor, ignoring case, going round
    // the end; false (and said under the text) when it is nowhere.
    bool FindNext(bool forward = true);
    // Opens the find field with the selected text (Ctrl+F).
    void StartFind();
    void CopySelection();
    // The print dialog, then the pages; false when cancelled or failed (a message says why).
    bool Print();
    // The save dialog (a .pdf in the document's folder), then the PDF written whole.
    bool SaveAsPdf();
    // Writes the pages as a PDF file; false with the reason when it could not be written.
    bool WritePdf(const std::string& path, std::string& reason) const;
    // Lays the text out on the pages of `device` (a printer or a PDF writer): returns the
    // number of pages.
    int PaintPages(QPagedPaintDevice& device) const;

    QPlainTextEdit* Text() const { return text_; }
    QLineEdit* FindField() const { return find_; }
    QLabel* FindState() const { return findState_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string headerText() const;
    std::string title_;
    TextFileWindowServices services_;
    std::string file_;
    std::string documentName_;
    bool loaded_ = false;
    QPlainTextEdit* text_ = nullptr;
    QLineEdit* find_ = nullptr;
    QLabel* findState_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* pdf_ = nullptr;
};

} // namespace vorlan::app
