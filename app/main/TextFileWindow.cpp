/*
 * Shows one text file of a run read-only in a fixed-width, unwrapped view, with a find bar, copy,
 * printing and PDF export. ShowFile loads the file, records whether it was there and enables
 * printing and PDF only when it was. Find goes through StartFind and FindNext, reached from the
 * buttons, Return in the field, and keys that eventFilter intercepts on both the text and the
 * field. Print and WritePdf both hand a paged device to PaintPages, which lays the widget's
 * current text onto pages under a header built by headerText. PaintPages returning zero pages is
 * how both detect a failure.
 */
#include "TextFileWindow.h"

#include "FileDialogService.h"
#include "MessageService.h"
#include "PlotFormServices.h"
#include "QtServices.h"
#include "SafeFile.h"
#include "TextPages.h"
#include "app/RunFiles.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vorlan::app {

namespace {

QFont fixedFont() {
    // The family list puts the system's fixed font first and other fixed-width families after it
    // as fallbacks, and the style hint and fixed pitch steer any remaining substitution towards a
    // monospace face.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // the system's choice first, then fixed-width families most desktops have
    QStringList families{font.family(), "DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono",
                         "Courier New", "Monospace"};
    font.setFamilies(families);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

std::string readWhole(const std::string& file, bool& ok) {
    // The file is read in binary, so bytes reach the caller unchanged, and ok is false only when
    // the file cannot be opened.
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    if (ok) text << in.rdbuf();
    return text.str();
}

// The largest fixed-width font, at most 10 points and at least 5, in which the longest line
// fits the page's width.
QFont pageFont(QPagedPaintDevice& device, std::size_t longest, double width) {
    QFont font = fixedFont();
    // The sizes tried are 10, 9.5 and so on down to 5 points, eleven in all. If none fits, the
    // loop's last setPointSizeF leaves the font at 5 points.
    for (double points = 10; points >= 5; points -= 0.5) {
        font.setPointSizeF(points);
        const QFontMetricsF metrics(font, &device);
        // The longest line is measured as that many 'M' characters, and as at least one, so an
        // empty text still gets a real width to compare.
        if (metrics.horizontalAdvance(QString(int(std::max<std::size_t>(longest, 1)), 'M')) <=
            width)
            break;
    }
    return font;
}

} // namespace

TTextFileWindow::TTextFileWindow(const std::string& title, TextFileWindowServices services,
                                 QWidget* parent)
    : QWidget(parent), title_(title), services_(services) {
    setObjectName("TextFileWindow");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    auto* findLabel = new QLabel("&Find:", this);
    find_ = new QLineEdit(this);
    find_->setObjectName("FindField");
    find_->setClearButtonEnabled(true);
    findLabel->setBuddy(find_);
    auto* next = new QPushButton("&Next", this);
    next->setToolTip("Find the next place (F3; Shift+F3 the one before)");
    findState_ = new QLabel(this);
    auto* copy = new QPushButton("&Copy", this);
    copy->setToolTip("Copy the selected text (Ctrl+C)");
    print_ = new QPushButton("&Print...", this);
    print_->setToolTip("Print the text with the document's name and page numbers");
    pdf_ = new QPushButton("Save as P&DF...", this);
    pdf_->setToolTip("Save the pages as a PDF document");
    // None of these buttons becomes a default button, so Return in the find field runs only the
    // search connected below.
    for (QPushButton* button : {next, copy, print_, pdf_})
        button->setAutoDefault(false);
    bar->addWidget(findLabel);
    // The find field and the status label share the spare width of the bar, so the buttons keep
    // their natural size.
    bar->addWidget(find_, 1);
    bar->addWidget(next);
    bar->addWidget(findState_, 1);
    bar->addWidget(copy);
    bar->addWidget(print_);
    bar->addWidget(pdf_);
    layout->addLayout(bar);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName("Text");
    text_->setReadOnly(true);
    // Without wrapping, each line keeps its columns, as in the file.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(fixedFont());
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(text_, 1);

    connect(find_, &QLineEdit::returnPressed, this, [this] { FindNext(true); });
    // textEdited fires only for typing, not for the setText in StartFind, so an old "not in the
    // text" message disappears as soon as the user changes the query.
    connect(find_, &QLineEdit::textEdited, this, [this] { findState_->clear(); });
    connect(next, &QPushButton::clicked, this, [this] { FindNext(true); });
    connect(copy, &QPushButton::clicked, this, &TTextFileWindow::CopySelection);
    connect(print_, &QPushButton::clicked, this, [this] { Print(); });
    connect(pdf_, &QPushButton::clicked, this, [this] { SaveAsPdf(); });
    // Ctrl+F, F3 and Shift+F3 in the text and in the find field
    text_->installEventFilter(this);
    find_->installEventFilter(this);
    resize(760, 520);
}

bool TTextFileWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == text_ || watched == find_) &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool find = key->matches(QKeySequence::Find);
        const bool next = key->key() == Qt::Key_F3;
        if (find || next) {
            // Accepting the ShortcutOverride claims the key for this widget, so a shortcut of the
            // main window on the same key does not fire. The key then comes back as a KeyPress,
            // which the branch below handles.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept(); // ours, not a shortcut of the main window
                return true;
            }
            if (find)
                StartFind();
            else
                FindNext(!(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TTextFileWindow::ShowFile(const std::string& file, const std::string& documentName) {
    file_ = file;
    documentName_ = documentName;
    setWindowTitle(QString::fromStdString(title_) + " - " +
                   platform::FromFileName(documentName));
    bool ok = false;
    const std::string text = readWhole(file, ok);
    // loaded_ records only whether the file could be opened, so an empty file still counts as
    // loaded.
    loaded_ = ok;
    if (ok) {
        text_->setPlainText(platform::FromProgramText(text));
    } else {
        // The missing-file notice is put into the text view itself, and the print and PDF buttons
        // are disabled below, so it cannot be printed.
        text_->setPlainText(platform::FromFileName(
            "The " + title_ + " " + file + " is not there yet: run the analysis (Computation > "
            "Run Analysis) to make it."));
    }
    print_->setEnabled(ok);
    pdf_->setEnabled(ok);
    findState_->clear();
}

void TTextFileWindow::StartFind() {
    const QString selected = text_->textCursor().selectedText();
    // selectedText marks line breaks with U+2029, so a selection spanning several lines is not
    // copied into the single-line field.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        find_->setText(selected);
    find_->setFocus();
    find_->selectAll();
}

bool TTextFileWindow::FindNext(bool forward) {
    const QString wanted = find_->text();
    // An empty query does not search. It moves focus to the field instead.
    if (wanted.isEmpty()) {
        StartFind();
        return false;
    }
    const QString all = text_->toPlainText();
    const QTextCursor cursor = text_->textCursor();
    qsizetype at = -1;
    if (forward) {
        // The forward search starts at the selection's end, so the match that is currently
        // selected is skipped. For example, with a match selected at 20–24, the search starts at
        // 24.
        at = all.indexOf(wanted, cursor.selectionEnd(), Qt::CaseInsensitive);
        if (at < 0) at = all.indexOf(wanted, 0, Qt::CaseInsensitive); // round the end
    } else {
        // The backward search looks for a match starting at or before selectionStart − 1, so the
        // current match is not found again. With the selection at 10–15, a match starting at 9 or
        // earlier is found.
        const qsizetype before = cursor.selectionStart() - 1;
        at = before >= 0 ? all.lastIndexOf(wanted, before, Qt::CaseInsensitive) : -1;
        // A start of −1 searches from the very end, which wraps the backward search round.
        if (at < 0) at = all.lastIndexOf(wanted, -1, Qt::CaseInsensitive);
    }
    if (at < 0) {
        findState_->setText("\"" + wanted + "\" is not in the text");
        return false;
    }
    QTextCursor found(text_->document());
    found.setPosition(int(at));
    // The anchor stays at the match's start and the position moves to its end, which selects the
    // match.
    found.setPosition(int(at + wanted.size()), QTextCursor::KeepAnchor);
    text_->setTextCursor(found);
    text_->ensureCursorVisible();
    findState_->clear();
    return true;
}

void TTextFileWindow::CopySelection() {
    const QString selected = text_->textCursor().selectedText();
    if (selected.isEmpty()) return;
    QString copied = selected;
    // Line breaks in the selection are turned back into '\n' before the text goes to the
    // clipboard.
    copied.replace(QChar::ParagraphSeparator, '\n');
    QApplication::clipboard()->setText(copied);
}

std::string TTextFileWindow::headerText() const {
    // The same header string is used as the page header, the print job's name and the PDF's title.
    return PageHeaderText(documentName_, title_, file_);
}

int TTextFileWindow::PaintPages(QPagedPaintDevice& device) const {
    const std::vector<TextLine> lines =
        SplitTextLines(platform::ToProgramText(text_->toPlainText()));
    QPainter painter(&device);
    // An inactive painter means the device could not be drawn on, and the callers treat a return
    // of 0 as that failure.
    if (!painter.isActive()) return 0;
    const QRectF page(0, 0, device.width(), device.height());
    const QFont font = pageFont(device, LongestLine(lines), page.width());
    QFont headerFont = QApplication::font();
    headerFont.setPointSizeF(9);
    const QFontMetricsF textMetrics(font, &device);
    const QFontMetricsF headerMetrics(headerFont, &device);
    const double lineHeight = textMetrics.lineSpacing();
    const double headerHeight = headerMetrics.lineSpacing() * 2;
    // Two header lines are reserved above the text. For example, a page 3000 units high with a
    // header of 100 and lines of 50 gives (3000 − 100) / 50 = 58 lines per page.
    const int linesPerPage = int((page.height() - headerHeight) / lineHeight);
    const std::vector<TextPage> pages = PaginateLines(lines, linesPerPage);
    const QString header = platform::FromFileName(headerText());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The device starts on its first page, so newPage is called only before each later page.
        if (p > 0) device.newPage();
        painter.setFont(headerFont);
        painter.setPen(Qt::black);
        const QString number =
            QString::fromStdString(PageNumberText(int(p) + 1, int(pages.size())));
        const double numberWidth = headerMetrics.horizontalAdvance(number);
        // Room for the header is the page width less the page number and one text line's height of
        // gap. Anything longer is shortened in the middle.
        const QString left = headerMetrics.elidedText(header, Qt::ElideMiddle,
                                                      page.width() - numberWidth - lineHeight);
        painter.drawText(QPointF(0, headerMetrics.ascent()), left);
        painter.drawText(QPointF(page.width() - numberWidth, headerMetrics.ascent()), number);
        // The rule sits at 1.3 header lines, under the header text and inside the two reserved
        // lines.
        const double rule = headerMetrics.lineSpacing() * 1.3;
        painter.drawLine(QPointF(0, rule), QPointF(page.width(), rule));
        painter.setFont(font);
        // drawText takes a baseline point, so each line is placed one ascent below its top.
        double y = headerHeight + textMetrics.ascent();
        for (std::size_t i = pages[p].first; i < pages[p].first + pages[p].count; ++i) {
            painter.drawText(QPointF(0, y), platform::FromProgramText(lines[i].text));
            y += lineHeight;
        }
    }
    return int(pages.size());
}

bool TTextFileWindow::Print() {
    // The printer service comes from the services when one is given, and otherwise from the
    // system.
    toolkit::PrinterService& printers =
        services_.printers ? *services_.printers : toolkit::SystemPrinters();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(platform::FromFileName(headerText()));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // A cancelled dialog returns false without a message.
    if (!printers.RunPrintDialog(printer, this)) return false;
    // A message is shown only when painting fails after the dialog was accepted.
    if (PaintPages(printer) == 0) {
        services_.messages->ShowInformation("The " + title_ + " could not be printed on " +
                                            platform::ToFileName(printer.printerName()) + ".");
        return false;
    }
    return true;
}

bool TTextFileWindow::WritePdf(const std::string& path, std::string& reason) const {
    QBuffer bytes;
    // The PDF is built in memory and written to disk in one piece, so a failed drawing leaves
    // nothing at the path.
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bytes);
        pdf.setTitle(platform::FromFileName(headerText()));
        pdf.setCreator("Vorlan");
        pdf.setResolution(300);
        // the paper a printer takes by default here (Letter or A4 by the user's locale)
        const QPageSize paper = QPrinter().pageLayout().pageSize();
        pdf.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
        if (PaintPages(pdf) == 0) {
            reason = "the pages could not be drawn";
            return false;
        }
    }
    const QByteArray& data = bytes.data();
    return platform::WriteFileWhole(path, std::string_view(data.constData(), data.size()),
                                    reason);
}

bool TTextFileWindow::SaveAsPdf() {
    platform::FileDialogOptions options;
    options.title = "Save " + title_ + " as PDF";
    options.filter = "PDF document(*.pdf)|*.pdf";
    options.defaultExtension = "pdf";
    // "pier4 Report.pdf" beside the report, apart from the run notes' own PDF
    const std::filesystem::path report(file_);
    // The suggested name is the file's stem plus the title. For example, "runs/pier4.rpt" with the
    // title "Report" gives "runs/pier4 Report.pdf".
    options.initialFile =
        (report.parent_path() / (report.stem().string() + " " + title_ + ".pdf")).string();
    options.initialFolder = FolderOf(file_);
    int filter = 1;
    const auto chosen = services_.dialogs->ChooseFileToSave(options, filter);
    // An empty result means the dialog was cancelled, and the method returns false without a
    // message.
    if (!chosen) return false;
    std::string reason;
    if (!WritePdf(*chosen, reason)) {
        services_.messages->ShowInformation(platform::FileWriteMessage(*chosen, reason));
        return false;
    }
    return true;
}

} // namespace vorlan::app
