// Running from the main window, the run's files in the text editor, Help and About.
#include "AboutBox.h"
#include "PlotForm.h"
#include "PlotFormServices.h"
#include "QtServices.h"
#include "RunMessages.h"
#include "StatusLine.h"
#include "AnalysisRun.h"
#include "DecimalSeparator.h"
#include "HelpWindow.h"
#include "TextEditor.h"
#include "TextFileWindow.h"
#include "app/RunFiles.h"
#include "main_form_fixture.h"

#include <QAction>

#include <QClipboard>
#include <QFontInfo>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusTipEvent>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <fstream>

namespace vorlan::app::testing {
namespace {

using platform::ScriptedDesktopService;

TEST_F(MainFormTest, RunningTheExampleEndToEndEnablesEveryGraph) {
    // The decimal separator is a comma until the test ends; the check after the run expects it
    // still to be a comma, so the run must put back whatever separator it changes.
    const platform::ScopedDecimalSeparator user(',');
    start({pier4().string()});
    // Before any run the form holds no plot data, so a graph action such as mSkin starts out
    // disabled.
    EXPECT_FALSE(form->Action("mSkin")->isEnabled());
    // CompRunClick returns only when the run is over, so its output files, messages and window
    // states can be checked right after it.
    const RunResult result = form->CompRunClick();
    EXPECT_EQ(result.outcome, RunOutcome::Completed);
    EXPECT_EQ(shown(), std::vector<std::string>{kRunCompletedMessage});
    EXPECT_TRUE(fs::exists(file("pier4.vro")));
    EXPECT_TRUE(fs::exists(file("pier4.vrp")));
    EXPECT_TRUE(fs::exists(file("pier4.vrr")));
    // names.dat must not stay in the document folder once a run ends; the cancelled and
    // failed-library cases below check the same.
    EXPECT_FALSE(fs::exists(file("names.dat")));
    EXPECT_EQ(platform::DecimalSeparator(), ',');
    // A depth back at 0 means every busy indication begun during the run was also ended.
    EXPECT_EQ(busy.Depth(), 0);
    EXPECT_TRUE(form->PlotDataLoaded());
    EXPECT_TRUE(form->Action("SpeedButton8")->isEnabled());
    EXPECT_TRUE(form->Action("SpeedButton10")->isEnabled());
    // Opening the Graphics menu is what updates its actions' enabled state, so the click must come
    // before the loop reads them.
    form->GraphicsMenuClick();
    // pier4 ends in soil: every graph, the bound curves included
    for (const auto& [action, graph] : form->GraphActions())
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    // As with Graphics, opening the Computation menu updates CompOutput and CompKernel before they
    // are read.
    form->ComputationMenuClick();
    EXPECT_TRUE(form->Action("CompOutput")->isEnabled());
    EXPECT_TRUE(form->Action("CompKernel")->isEnabled());
    // a clean run: the report comes up inside the program, the status bar says so
    TTextFileWindow* report = form->ReportWindow();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->HasText());
    EXPECT_EQ(report->File(), file("pier4.vro").string());
    // The report must not only exist but be the active child window of the MDI area.
    EXPECT_EQ(form->MdiArea()->activeSubWindow()->widget(), report);
    EXPECT_NE(report->Text()->toPlainText().indexOf("Pier"), -1);
    EXPECT_EQ(form->StatusLabel(StatusSection::LastRun)->text(), QString("Last run: clean"));

    // the document opened again finds its plot data
    form.reset();
    // A new form on the same file proves that the plot data the run wrote beside the document are
    // read back when it opens.
    start({pier4().string()});
    EXPECT_TRUE(form->PlotDataLoaded());
}

TEST_F(MainFormTest, RunningANewDocumentAsksForANameAndCancellingDoesNothing) {
    start();
    // A new document has no file name, so the run first asks for one; cancelling that single
    // request ends with NotSaved, no message and no files.
    dialogs.QueueCancel();
    EXPECT_EQ(form->CompRunClick().outcome, RunOutcome::NotSaved);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_FALSE(fs::exists(file("names.dat")));
}

TEST_F(MainFormTest, AMissingLibraryIsSaidAndNothingIsLeftBehind) {
    const platform::ScopedDecimalSeparator user(',');
    // Pointing the program folder at the test folder leaves the engine library unfound.
    services.programFolder = folder_.string(); // no engine here
    start({pier4().string()});
    const RunResult result = form->CompRunClick();
    EXPECT_EQ(result.outcome, RunOutcome::LibraryFailed);
    ASSERT_EQ(shown().size(), 1u);
    // rfind at position 0 is a prefix test: the text after the path and ": " is whatever the
    // loader reported, so only the start of the message is fixed.
    EXPECT_EQ(shown()[0].rfind(std::string(kInitializeFailedMessage) + "\r" + folder_.string() +
                                   "/Vorlan2012_DLL.so: ",
                               0),
              0u)
        << shown()[0];
    EXPECT_FALSE(fs::exists(file("names.dat")));
    EXPECT_EQ(platform::DecimalSeparator(), ',');
    EXPECT_EQ(busy.Depth(), 0);
    // A failed load must not mark plot data as loaded.
    EXPECT_FALSE(form->PlotDataLoaded());
}

TEST_F(MainFormTest, AValueRefusedByTheActiveWindowStopsRunAndSave) {
    start({pier4().string()});
    ScriptedDataWindow* window = nullptr;
    // The factory stores the created window in the captured pointer as it returns it, so the test
    // can script the window that OpenDataWindow builds.
    form->SetDataWindowFactory(DataWindowKind::ShaftProperties, [&window](TMainForm& main) {
        return window = new ScriptedDataWindow(main);
    });
    form->OpenDataWindow(DataWindowKind::ShaftProperties);
    // With accept false the window refuses to commit its value, and each action that needs the
    // data committed must stop before anything is written.
    window->accept = false;
    form->Document().Title = "Changed but not to be written";
    // The file's modification time, compared after the attempts, proves that none of them wrote
    // the document.
    const auto written = fs::last_write_time(pier4());
    EXPECT_EQ(form->CompRunClick().outcome, RunOutcome::Refused);
    EXPECT_FALSE(form->FileSaveClick());
    form->Action("SpeedButton3")->trigger();
    EXPECT_EQ(fs::last_write_time(pier4()), written);
    EXPECT_FALSE(fs::exists(file("pier4.vro")));
    EXPECT_TRUE(messages.Shown().empty()); // the window said why; the run said nothing more
    window->accept = true;
    // Once the window accepts, the same run goes through; commits counts every request, the
    // refused ones included.
    EXPECT_EQ(form->CompRunClick().outcome, RunOutcome::Completed);
    EXPECT_GE(window->commits, 4);
}

TEST_F(MainFormTest, TheRunsFilesOpenInTheEditorAsOneArgument) {
    start();
    // A name with spaces and quotes checks that each run file reaches the editor as one untouched
    // argument.
    fs::copy_file(pier4(), file("my \"pier\" 4.vrd"));
    ASSERT_TRUE(
        form->OpenFileName(file("my \"pier\" 4.vrd").string(), model::DocumentLayout::Current));
    // An editor path with a space must be started as the program itself, not split at the space.
    form->SetEditorPath("/usr/bin/my editor");
    form->CompOutputClick();
    form->CompKernelClick();
    form->CompInputClick();
    const auto& started = desktop.StartedList();
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[0].kind, ScriptedDesktopService::Started::Kind::Program);
    EXPECT_EQ(started[0].target, "/usr/bin/my editor");
    // The output, run notes and input files share the document's name and differ only in
    // extension: .vro, .vrr and .vrd.
    EXPECT_EQ(started[0].arguments, std::vector<std::string>{file("my \"pier\" 4.vro").string()});
    EXPECT_EQ(started[1].arguments, std::vector<std::string>{file("my \"pier\" 4.vrr").string()});
    EXPECT_EQ(started[2].arguments, std::vector<std::string>{file("my \"pier\" 4.vrd").string()});
    // View Output shows the report inside the program
    form->Action("SpeedButton5")->trigger();
    EXPECT_EQ(desktop.StartedList().size(), 3u);
    ASSERT_NE(form->ReportWindow(), nullptr);
    EXPECT_EQ(form->ReportWindow()->File(), file("my \"pier\" 4.vro").string());
    form->ReportWindow()->parentWidget()->close();
    // The closed subwindow is deleted only when deferred deletes run; after that, ReportWindow is
    // null.
    flushDeletes();
    EXPECT_EQ(form->ReportWindow(), nullptr);

    // no editor set: the desktop's program for the file; a failure names the file and the
    // setting, and offers the window inside the program
    form->SetEditorPath("");
    // With no editor set, the file goes to the desktop's own handler (Kind::File);
    // SetSucceeds(false) makes that start fail.
    desktop.SetSucceeds(false);
    form->CompOutputClick(); // answered OK
    EXPECT_EQ(desktop.StartedList().back().kind, ScriptedDesktopService::Started::Kind::File);
    const std::string report = file("my \"pier\" 4.vro").string();
    ASSERT_EQ(shown(), std::vector<std::string>{EditorFailedMessage("", report)});
    EXPECT_EQ(messages.Shown()[0].kind, platform::ShownMessage::Kind::Choice);
    // The message names the error, the editor setting in quotes and the file that would not open.
    for (const char* part : {kEditorErrorMessage, "\"Word Processor\"", report.c_str()})
        EXPECT_NE(shown()[0].find(part), std::string::npos) << part;
    // Answering OK shows nothing more; only the offered choice opens a window.
    EXPECT_EQ(form->ReportWindow(), nullptr);
    // Choice 0 for the run notes file opens the run notes window in place of the failed editor.
    messages.QueueChoice(0); // "Show Run Notes Window"
    form->CompKernelClick();
    ASSERT_NE(form->RunNotesWindow(), nullptr);
    EXPECT_EQ(form->RunNotesWindow()->File(), file("my \"pier\" 4.vrr").string());
    // A path to no program fails the same way, and the message names that path.
    form->SetEditorPath("/no/such/editor");
    messages.QueueChoice(0);
    form->CompOutputClick();
    EXPECT_NE(shown().back().find("names /no/such/editor"), std::string::npos) << shown().back();
    ASSERT_NE(form->ReportWindow(), nullptr);
}

TEST_F(MainFormTest, ManualsShowInTheHelpWindowAndAMissingOneIsSaid) {
    const fs::path prefix = folder_ / "prefix";
    // The manuals are looked up under share/doc/vorlan beside the bin folder that
    // services.programFolder names, as in an installed layout.
    const fs::path docs = prefix / "share" / "doc" / "vorlan";
    fs::create_directories(prefix / "bin");
    fs::create_directories(docs);
    std::ofstream(docs / "technical-manual.html")
        << "<html><body><h1>Methods</h1><a href=\"https://example.org/x\">web</a></body></html>";
    services.programFolder = (prefix / "bin").string();
    start();
    form->Action("HelpTechnicalManual")->trigger();
    THelpWindow* help = form->HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // The manual is read inside the help window, so nothing has been started on the desktop yet.
    EXPECT_TRUE(desktop.StartedList().empty()); // read inside the program
    EXPECT_EQ(help->Browser()->source().toLocalFile().toStdString(),
              (docs / "technical-manual.html").string());
    EXPECT_NE(help->Browser()->toPlainText().indexOf("Methods"), -1);
    // the external browser on request, and for links to the web
    EXPECT_TRUE(help->OpenInBrowser());
    ASSERT_EQ(desktop.StartedList().size(), 1u);
    EXPECT_EQ(desktop.StartedList()[0].kind, ScriptedDesktopService::Started::Kind::File);
    EXPECT_EQ(desktop.StartedList()[0].target, (docs / "technical-manual.html").string());
    // Emitting anchorClicked acts as a click on the web link, which goes to the desktop, not into
    // the help window.
    emit help->Browser()->anchorClicked(QUrl("https://example.org/x"));
    ASSERT_EQ(desktop.StartedList().size(), 2u);
    EXPECT_EQ(desktop.StartedList()[1].target, "https://example.org/x");
    // the user's manual is not installed here
    form->Action("HelpUsersManual")->trigger();
    form->Action("HelpContents")->trigger();
    // Both actions report the missing user's manual, one message each, and the window keeps
    // showing the technical manual.
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].message,
              MissingManualMessage(Manual::User, ManualFile(services.programFolder, Manual::User)));
    EXPECT_EQ(help->Shown(), Manual::Technical);
}

TEST_F(MainFormTest, TheUsersManualShowsWithItsPictures) {
    start(); // the build tree holds the manuals as an installation does
    const std::string manual = ManualFile(services.programFolder, Manual::User);
    // The user's manual exists only where it has been built, so without it the test is skipped
    // rather than failed.
    if (!fs::exists(manual)) GTEST_SKIP() << "the manuals are not built: " << manual;
    form->ShowManual(Manual::User);
    THelpWindow* help = form->HelpWindow();
    ASSERT_NE(help, nullptr);
    QTextDocument* page = help->Browser()->document();
    int pictures = 0;
    // Each image fragment in each block is looked up in the document's resources; an invalid
    // result means that picture did not load.
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
        for (auto part = block.begin(); !part.atEnd(); ++part)
            if (part.fragment().charFormat().isImageFormat()) {
                const QString name = part.fragment().charFormat().toImageFormat().name();
                const QVariant picture = page->resource(QTextDocument::ImageResource, QUrl(name));
                EXPECT_TRUE(picture.isValid()) << name.toStdString();
                ++pictures;
            }
    EXPECT_GT(pictures, 10);
}

TEST_F(MainFormTest, CheckForUpdatesOpensTheConfiguredPageWithTheProductTag) {
    // The update check opens the configured home page with the product tag appended as a query.
    services.homePage = "https://example.org/vorlan";
    start();
    ASSERT_TRUE(form->Action("HelpUpdates")->isEnabled());
    form->Action("HelpUpdates")->trigger();
    ASSERT_EQ(desktop.StartedList().size(), 1u);
    EXPECT_EQ(desktop.StartedList()[0].target,
              "https://example.org/vorlan?Vorlan;2012.7.7;12/10/12");
}

TEST_F(MainFormTest, TheAboutBoxShowsVersionDatesAndAddress) {
    start();
    form->Action("HelpAbout")->trigger();
    // shownDialogTitles and shownDialogTexts record what the About dialog would have displayed.
    ASSERT_EQ(shownDialogTitles, std::vector<std::string>{"About Vorlan"});
    const std::string& text = shownDialogTexts[0];
    for (const char* part : {"Version 2012.7.7", "A program for analyzing the axial capacity",
                             "Today's Date: ", "Current Release Date: ", "IP Address : "})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // the release date 10 December 2012 in the user's short format
    EXPECT_NE(text.find(TAboutBox::ReleaseDateText().toStdString()), std::string::npos);
    // ReleaseDateText depends on the locale, so it is compared with QLocale's short format for the
    // same date, not with a fixed string.
    EXPECT_EQ(TAboutBox::ReleaseDateText(),
              QLocale().toString(QDate(2012, 12, 10), QLocale::ShortFormat));
}

TEST_F(MainFormTest, AMeasuredCurveAddedWhileTheGraphIsOpenShowsInItsReopenedWindow) {
    start({pier4().string()});
    // The run fills the axial graph with computed curves before a measured one is added.
    ASSERT_EQ(form->CompRunClick().outcome, RunOutcome::Completed);
    toolkit::TGraphPlot& axial = form->Graphs().pltAxial;
    form->ShowGraph(axial);
    // The count of computed curves is kept so that exactly one added curve can be checked.
    const int computed = axial.CurveCount();
    // Three load and movement rows under a header line.
    std::ofstream(file("load test.csv")) << "Load,Movement\n0,0\n40,0.05\n80,0.2\n";
    dialogs.QueueFile(file("load test.csv").string());
    form->AddMeasuredCurveClick();
    // the old window goes on the next turn of the event loop; the new one must stay
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    toolkit::TPlotForm* plot = toolkit::GraphWindowOf(axial);
    ASSERT_NE(plot, nullptr);
    auto* window = qobject_cast<QMdiSubWindow*>(plot->parentWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(form->MdiArea()->subWindowList().contains(window));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(axial.CurveCount(), computed + 1);
}

} // namespace
} // namespace vorlan::app::testing

namespace vorlan::app::testing {
namespace {

// A printer service whose print dialog prints to a PDF file.
class PdfPrinters : public toolkit::PrinterService {
public:
    // pdf is the file that the "dialog" points the printer to.
    std::string pdf;
    // dialogs counts calls to RunPrintDialog, one per print.
    int dialogs = 0;
    bool HasPrinter() const override { return true; }
    // In place of a real dialog, the printer is switched to PDF output into pdf and the call
    // reports acceptance.
    bool RunPrintDialog(QPrinter& printer, QWidget*) override {
        ++dialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        return true;
    }
    // Page setup is always declined.
    bool RunPageSetupDialog(QPrinter&, PageChoice&, QWidget*) override { return false; }
};

std::string readBytes(const fs::path& path) {
    // Binary mode keeps carriage returns and other bytes exactly as written.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Pages of a PDF file: its page objects ("/Type /Page", not "/Type /Pages").
int pdfPages(const std::string& bytes) {
    // A page count; the search resumes one byte past each hit, so overlapping matches are all
    // seen.
    int pages = 0;
    for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos;
         at = bytes.find("/Type /Page", at + 1))
        if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

TEST_F(MainFormTest, TheReportWindowFindsCopiesPrintsAndSavesPagesWithHeaders) {
    PdfPrinters printers;
    printers.pdf = file("printed.pdf").string();
    services.printers = &printers;
    start({pier4().string()});
    ASSERT_EQ(form->CompRunClick().outcome, RunOutcome::Completed);
    TTextFileWindow* report = form->ReportWindow();
    ASSERT_NE(report, nullptr);
    // the report as written, in a fixed-width font
    const std::string written = readBytes(file("pier4.vro"));
    EXPECT_EQ(platform::ToProgramText(report->Text()->toPlainText()).substr(0, 200),
              [&] {
                  std::string plain;
                  for (char c : written.substr(0, 260))
                      if (c != '\r') plain += c;
                  return plain.substr(0, 200);
              }());
    // The report must appear in a fixed-pitch font.
    EXPECT_TRUE(QFontInfo(report->Text()->font()).fixedPitch());

    // Ctrl+F opens the find field; Enter and F3 go to the next place, Shift+F3 back
    QTest::keyClick(report->Text(), Qt::Key_F, Qt::ControlModifier);
    // Ctrl+F in the text moves focus to the find field.
    EXPECT_EQ(report->window()->focusWidget(), report->FindField());
    QTest::keyClicks(report->FindField(), "diameter");
    QTest::keyClick(report->FindField(), Qt::Key_Return);
    // The first match's position is the base for checking F3 forward and Shift+F3 back.
    const int first = report->Text()->textCursor().selectionStart();
    EXPECT_EQ(report->Text()->textCursor().selectedText().toLower(), QString("diameter"));
    QTest::keyClick(report->Text(), Qt::Key_F3);
    const int second = report->Text()->textCursor().selectionStart();
    EXPECT_GT(second, first);
    QTest::keyClick(report->Text(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(report->Text()->textCursor().selectionStart(), first);
    report->FindField()->setText("no such words in a report");
    // A failed search returns false and says so in FindState; it leaves the earlier selection,
    // which the copy below still finds.
    EXPECT_FALSE(report->FindNext());
    EXPECT_FALSE(report->FindState()->text().isEmpty());
    report->CopySelection();
    EXPECT_EQ(QApplication::clipboard()->text().toLower(), QString("diameter"));

    // the PDF: pages of the document, each headed by its name and number
    dialogs.QueueFile(file("pier4 Report.pdf").string());
    ASSERT_TRUE(report->SaveAsPdf());
    const std::string pdf = readBytes(file("pier4 Report.pdf"));
    // rfind at 0 checks that the file starts with the PDF header.
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    const int pages = pdfPages(pdf);
    EXPECT_GT(pages, 1);
    // the title names the document (a UTF-16 string); the header is drawn from the same text
    std::string title = "\xfe\xff";
    for (char c : std::string("Pier4 - Report"))
        title += std::string(1, '\0') + c;
    EXPECT_NE(pdf.find(title), std::string::npos);

    // printing: the print dialog, then the same pages
    ASSERT_TRUE(report->Print());
    EXPECT_EQ(printers.dialogs, 1);
    EXPECT_GT(pdfPages(readBytes(file("printed.pdf"))), 1); // on the printer's own paper
}

TEST_F(MainFormTest, ARunWithMessagesOffersTheRunNotesWindowAndTheStatusBarCountsThem) {
    start({pier4().string()});
    // a shaft longer than the profile is deep: the engine warns in the run notes
    form->Document().ComputationMode = model::kShaftLengthGiven;
    form->Document().DesignLoad = 0;
    form->Document().ShaftLength = 1000;
    messages.QueueChoice(0); // "Show Run Notes"
    const RunResult result = form->CompRunClick();
    ASSERT_EQ(result.outcome, RunOutcome::Completed);
    // Whether notes appear is up to the engine, so without any the test is skipped.
    if (!result.notes || !result.notes->Any()) GTEST_SKIP() << "the engine wrote no message";
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].kind, platform::ShownMessage::Kind::Choice);
    // The offer's text carries the same counts as the status bar below.
    EXPECT_NE(messages.Shown()[0].message.find(CountsText(*result.notes)), std::string::npos);
    ASSERT_NE(form->RunNotesWindow(), nullptr);
    EXPECT_TRUE(form->RunNotesWindow()->HasText());
    EXPECT_EQ(form->ReportWindow(), nullptr); // not a clean run: the report waits to be asked
    EXPECT_EQ(form->StatusLabel(StatusSection::LastRun)->text().toStdString(),
              "Last run: " + CountsText(*result.notes) + " in the run notes");
}

TEST_F(MainFormTest, TheStatusBarShowsHintsAndTheGraphReadout) {
    start({pier4().string()});
    // showStatusText sends a status tip from the menu bar up to the form, whose Hint label shows
    // it.
    form->Action("CompRun")->showStatusText(form->menuBar());
    EXPECT_EQ(form->StatusLabel(StatusSection::Hint)->text(),
              QString("Save the document and run the analysis"));
    form->Action("SpeedButton4")->showStatusText(form->menuBar());
    EXPECT_EQ(form->StatusLabel(StatusSection::Hint)->text(), QString("Run Data File"));
    // An empty status tip, as sent when the pointer leaves an item, clears the hint.
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(form.get(), &leave);
    EXPECT_EQ(form->StatusLabel(StatusSection::Hint)->text(), QString());

    ASSERT_EQ(form->CompRunClick().outcome, RunOutcome::Completed);
    form->ShowGraph(form->Graphs().pltAxial);
    auto* plot = toolkit::GraphWindowOf(form->Graphs().pltAxial);
    ASSERT_NE(plot, nullptr);
    const QString caption = plot->windowTitle();
    // Moving the mouse over the plot's centre updates the Readout label with the coordinates
    // there.
    QTest::mouseMove(plot, QPoint(plot->width() / 2, plot->height() / 2));
    const QString readout = form->StatusLabel(StatusSection::Readout)->text();
    EXPECT_TRUE(readout.startsWith("X: ")) << readout.toStdString();
    EXPECT_EQ(plot->windowTitle(), caption); // never in the caption
    // the graph is readable whatever Cascade or Tile do
    form->TileWindows();
    form->CascadeWindows();
    EXPECT_GE(plot->parentWidget()->width(), std::min(kReadableGraphSize.width,
                                                      form->MdiArea()->viewport()->width()));
    EXPECT_GE(plot->parentWidget()->height(), std::min(kReadableGraphSize.height,
                                                       form->MdiArea()->viewport()->height()));
}

} // namespace
} // namespace vorlan::app::testing
