#include "MainForm.h"

#include "AboutBox.h"
#include "HelpWindow.h"
#include "TextFileWindow.h"
#include "WindowPlacement.h"
#include "DesktopService.h"
#include "DocumentCaption.h"
#include "FileDialogService.h"
#include "InputChecks.h"
#include "MethodComparisonView.h"
#include "MessageService.h"
#include "QtServices.h"
#include "RunMessages.h"
#include "SoilTables.h"
#include "TextEditor.h"
#include "app/RunFiles.h"

#include "MeasuredCurve.h"

#include "PlotForm.h"
#include "TableForm.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPainterPath>
#include <QPixmap>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <filesystem>

namespace vorlan::app {

namespace fs = std::filesystem;
using platform::FromFileName;
using platform::FromProgramText;
using platform::ToFileName;

namespace {

bool fileExists(const std::string& name) {
    std::error_code error;
    return !name.empty() && fs::is_regular_file(name, error);
}

} // namespace

TMainForm::TMainForm(MainFormServices services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
    if (!services_.runDialog) services_.runDialog = [](QDialog& dialog) { return dialog.exec(); };
    std::error_code noFolder;
    lastFolder_ = fs::current_path(noFolder).string();
    commands_ = std::make_unique<model::DocumentCommands>(*services_.messages);
    graphs_ = std::make_unique<ResultGraphs>(*commands_, *services_.messages);
    run_ = std::make_unique<AnalysisRun>(*commands_, *graphs_, *services_.messages);
    guard_ = std::make_unique<DocumentGuard>(*services_.messages);
    run_->saveDocument = [this] { return FileSaveClick(); };
    run_->showRunNotes = [this] { ShowRunNotesWindow(); };
    run_->beforeGraphsReplaced = [this] { CloseGraphWindows(); };
    run_->busy = services_.busy;
    run_->programFolder = services_.programFolder;
    commands_->OnUnitSystemChanged = [this] { windows_->ReloadUnitValues(); };

    setObjectName("MainForm");
    setAcceptDrops(true);
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("MdiArea");
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A closed window gives the front back to the one used before it; in creation order the
    // elevation view made at start-up came forward whenever a window closed.
    mdi_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &TMainForm::subWindowActivated);
    windows_ = std::make_unique<DataWindowRegistry>(*mdi_);
    windows_->placeNewWindow = [this](QMdiSubWindow* window) { placeNewWindow(window); };
    createMenus();

    // The status bar: the hint of the item under the pointer takes the room, the graph
    // readout and the last run's result keep their places on the right.
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar");
    const char* names[kStatusSectionCount] = {"StatusHint", "StatusReadout", "StatusMethodSet",
                                              "StatusLastRun"};
    for (int i = 0; i < kStatusSectionCount; ++i) {
        statusLabels_[i] = new QLabel(bar);
        statusLabels_[i]->setObjectName(names[i]);
        if (i == 0)
            bar->addWidget(statusLabels_[i], 1);
        else
            bar->addPermanentWidget(statusLabels_[i]);
    }

    toolkit::SoilTables& tables = commands_->Tables();
    tables.SetHelpTexts();
    toolkit::TGridTable::SetWindowFactory(
        toolkit::MakeTableWindowFactory({services_.messages, mdi_, this, {}}));
    resize(1000, 700); // Start puts it where it was left
    updateCaption();
}

TMainForm::~TMainForm() {
    // The windows refer to the tables and graphs: they go first, without their close checks
    // (the closing of the main window has already asked them).
    for (QMdiSubWindow* window : mdi_->subWindowList())
        delete window;
    toolkit::TGridTable::SetWindowFactory({});
}

// ---------------------------------------------------------------- start, caption, modified

void TMainForm::Start(const std::vector<std::string>& arguments) {
    settings_.Load(*services_.settings);
    restoreWindowPlace();
    bool opened = false;
    if (!arguments.empty() && !arguments.front().empty()) {
        std::string name = arguments.front();
        // a dot in a folder name is no extension
        if (fs::path(name).filename().string().find('.') == std::string::npos) name += ".vrd";
        if (fileExists(name)) {
            // The run works in the document's folder: the name is kept whole.
            std::error_code error;
            const fs::path absolute = fs::absolute(name, error);
            const std::string path = error ? name : absolute.lexically_normal().string();
            if (guard_->MayOpen(path)) {
                opened = commands_->ReplaceDocument(path, model::DocumentLayout::Current);
                if (opened)
                    guard_->Opened();
                else
                    guard_->Abandoned();
            }
        }
    }
    if (!opened) {
        commands_->NewDocument();
        guard_->Release();
    }
    afterDocumentReplaced();
}

void TMainForm::updateCaption() {
    setWindowTitle(FromFileName(MainWindowCaption(Document().FileName)));
}

void TMainForm::SetPlotDataLoaded(bool loaded) {
    plotDataLoaded_ = loaded;
    updateCommandStates(); // the graph buttons follow at once, not only when a menu opens
}

void TMainForm::SetEditorPath(const std::string& path) {
    settings_.editorPath = path;
    UpdateRegistry();
}

void TMainForm::setLrfdColumns() {
    commands_->Tables().ShowResistanceFactorColumns(Document().DesignMethod ==
                                                    model::kLoadResistanceFactorDesign);
}

void TMainForm::setLrfdComments() {
    commands_->Tables().SetLayerComments(Document().DesignMethod ==
                                         model::kLoadResistanceFactorDesign);
}

void TMainForm::showMethodSet() {
    commands_->Tables().SetCoefficientComments(Document().MethodSet == model::kMethodSet2018);
    status_.SetMethodSet(Document().MethodSet);
    showStatus();
}

// ---------------------------------------------------------------- documents

bool TMainForm::QuerySaveChanges() {
    return commands_->QuerySaveChanges([this] { FileSaveClick(); });
}

void TMainForm::afterDocumentReplaced() {
    updateCaption();
    // A document from elsewhere may hold values the analysis cannot use: they stay as they
    // are, marked in their cells, and the user is told which.
    if (!commands_->IsUntitled())
        if (const std::string values =
                model::DocumentValuesMessage(model::CheckDocumentValues(Document()));
            !values.empty())
            services_.messages->ShowInformation(values, Document().FileName);
    RestoreMeasuredCurve(*graphs_, Document().FileName, *services_.settings);
    status_.ForgetLastRun();
    showMethodSet();
    const std::string plotFile = PlotFileName(Document().FileName);
    SetPlotDataLoaded(!commands_->IsUntitled() && fileExists(plotFile) &&
                      graphs_->LoadPlotFile(plotFile, false));
    // the help text under the layer table follows the design method of the document read
    setLrfdComments();
    setLrfdColumns();
}

bool TMainForm::OpenFileName(const std::string& fileName, model::DocumentLayout layout) {
    // The file is read into a new document of its own first (the reader's message names it):
    // one that cannot be read leaves the present document and every window, the graphs of
    // its results included, as they were.
    if (!commands_->CanOpenDocument(fileName, layout)) {
        updateCaption();
        return false;
    }
    // A document open in another copy of the program is opened only when the user agrees.
    if (!guard_->MayOpen(fileName)) return false;
    if (!CloseChildWindows()) {
        guard_->Abandoned();
        return false;
    }
    if (!commands_->ReplaceDocument(fileName, layout)) {
        guard_->Abandoned();
        updateCaption();
        return false;
    }
    guard_->Opened();
    earlierResults_ = false;
    // The Open dialog and the recent files' names start from here; the process's working
    // folder is left alone (the run sets it only while the engine works).
    if (const std::string folder = FolderOf(fileName); !folder.empty()) lastFolder_ = folder;
    CloseGraphWindows();
    afterDocumentReplaced();
    UpdatePrevFile(Document().FileName);
    return true;
}

void TMainForm::FileNewClick() {
    if (CommitChildWindows() && QuerySaveChanges() && CloseChildWindows()) {
        commands_->NewDocument();
        guard_->Release();
        earlierResults_ = false;
        setLrfdComments();
        updateCaption();
        status_.ForgetLastRun();
        showMethodSet();
    }
    CloseGraphWindows();
    SetPlotDataLoaded(false);
    setLrfdColumns();
}

void TMainForm::FileOpenClick() {
    if (!CommitChildWindows() || !QuerySaveChanges()) return;
    platform::FileDialogOptions options{"Open", kOpenFilter, kDocumentExtension, "",
                                        documentFolder()};
    const auto chosen = services_.dialogs->ChooseFileToOpen(options, openFilterIndex_);
    if (!chosen) return;
    OpenFileName(*chosen, openFilterIndex_ == kOlderLayoutFilter ? model::DocumentLayout::Older
                                                                 : model::DocumentLayout::Current);
}

void TMainForm::OpenRecentFile(int index) {
    if (index < 0 || index >= settings_.recent.Count()) return;
    const std::string name = settings_.recent.Entry(index);
    if (CommitChildWindows() && QuerySaveChanges())
        OpenFileName(name, model::DocumentLayout::Current);
}

void TMainForm::OpenDroppedFiles(const std::vector<std::string>& files) {
    if (files.empty()) return;
    if (CommitChildWindows() && QuerySaveChanges())
        OpenFileName(files.front(), model::DocumentLayout::Current);
}

bool TMainForm::FileSaveClick() {
    if (!CommitActiveChild()) return false;
    if (commands_->IsUntitled()) return FileSaveAsClick();
    // Another program (another copy of this one) wrote the file since it was read or saved
    // here: saving over it unasked would lose that program's work.
    if (commands_->ChangedOnDisk()) {
        switch (guard_->AskAboutExternalChange(Document().FileName)) {
        case ExternalChangeChoice::Overwrite:
            break;
        case ExternalChangeChoice::Reload:
            reloadFromDisk();
            return false;
        case ExternalChangeChoice::Cancel:
            return false;
        }
    }
    return commands_->SaveDocument();
}

void TMainForm::reloadFromDisk() {
    const std::string name = Document().FileName;
    if (Modified()) {
        switch (services_.messages->AskYesNoCancel(kSaveChangesQuestion)) {
        case platform::ConfirmationAnswer::Yes:
            // this window's document under a name of its own; the file on disk stays
            if (!FileSaveAsClick() || Document().FileName == name) return;
            break;
        case platform::ConfirmationAnswer::No:
            break;
        case platform::ConfirmationAnswer::Cancel:
            return;
        }
    }
    OpenFileName(name, model::DocumentLayout::Current);
}

bool TMainForm::FileSaveAsClick() {
    if (!CommitActiveChild()) return false;
    platform::FileDialogOptions options{"Save " + DocumentDisplayName(Document().FileName) + " As",
                                        kSaveFilter, kDocumentExtension, Document().FileName,
                                        documentFolder()};
    const auto chosen = services_.dialogs->ChooseFileToSave(options, saveFilterIndex_);
    bool written = false;
    if (chosen) {
        written = commands_->SaveDocumentAs(*chosen);
        if (written) {
            guard_->SavedAs(Document().FileName);
            // the new name is the document's now: listed first, its folder the dialogs'
            if (const std::string folder = FolderOf(Document().FileName); !folder.empty())
                lastFolder_ = folder;
            UpdatePrevFile(Document().FileName);
        }
        updateCaption();
    }
    SetPlotDataLoaded(false);
    return written;
}

std::string TMainForm::documentFolder() const {
    // a new document has no folder of its own: the folder last worked in
    if (commands_->IsUntitled()) return lastFolder_;
    const std::string folder = FolderOf(commands_->Document().FileName);
    return folder.empty() ? lastFolder_ : folder;
}

void TMainForm::UpdatePrevFile(const std::string& fileName) {
    if (settings_.recent.Add(fileName)) UpdateRegistry();
}

void TMainForm::UpdateRegistry() {
    settings_.Save(*services_.settings); // a setting that cannot be written is let go
}

bool TMainForm::LoadPlotFile(const std::string& fileName, bool reportErrors) {
    return graphs_->LoadPlotFile(fileName, reportErrors);
}

// ---------------------------------------------------------------- computation

RunResult TMainForm::CompRunClick() {
    // A value the active window refuses is not run: the engine would see another value than
    // the one shown.
    if (!CommitActiveChild()) return {RunOutcome::Refused};
    const RunResult result = run_->Run();
    updateCaption();
    if (const std::optional<RunSummary> summary = SummariseRun(result)) {
        status_.SetLastRun(*summary);
        showStatus();
    }
    if (result.outcome == RunOutcome::Completed) {
        earlierResults_ = result.earlierResults;
        // The graphs of an earlier run stay loaded (their windows were closed); opening
        // them says whose they are.
        if (!result.earlierResults || result.plotDataLoaded)
            SetPlotDataLoaded(result.plotDataLoaded);
        // open text windows show this run's files; a clean run brings the report forward
        const std::string name = DocumentDisplayName(Document().FileName);
        if (TTextFileWindow* report = ReportWindow())
            report->ShowFile(ReportFileName(Document().FileName), name);
        if (TTextFileWindow* notes = RunNotesWindow())
            notes->ShowFile(RunNotesFileName(Document().FileName), name);
        if (status_.LastRun().verdict == RunVerdict::Clean) ShowReportWindow();
    }
    return result;
}

void TMainForm::sayIfEarlierResults(const std::string& file) {
    if (earlierResults_) services_.messages->ShowInformation(EarlierRunMessage(file));
}

// The editor commands keep the user's editor; when it cannot be started, the message names
// the file and the setting and offers the text inside the program.
void TMainForm::CompInputClick() {
    OpenInTextEditor(settings_.editorPath, Document().FileName, *services_.desktop,
                     *services_.messages,
                     {kShowReportChoice, [this] { ShowReportWindow(); }});
}

void TMainForm::CompKernelClick() {
    OpenInTextEditor(settings_.editorPath, RunNotesFileName(Document().FileName),
                     *services_.desktop, *services_.messages,
                     {kShowRunNotesWindowChoice, [this] { ShowRunNotesWindow(); }});
}

void TMainForm::CompOutputClick() {
    sayIfEarlierResults(ReportFileName(Document().FileName));
    OpenInTextEditor(settings_.editorPath, ReportFileName(Document().FileName), *services_.desktop,
                     *services_.messages, {kShowReportChoice, [this] { ShowReportWindow(); }});
}

TTextFileWindow* TMainForm::showTextWindow(QPointer<QMdiSubWindow>& window,
                                           const std::string& title, const std::string& file,
                                           QSize size) {
    auto* text = window ? qobject_cast<TTextFileWindow*>(window->widget()) : nullptr;
    const bool made = text == nullptr;
    if (made) {
        text = new TTextFileWindow(title, {services_.messages, services_.dialogs, services_.printers});
        text->setAttribute(Qt::WA_DeleteOnClose);
        window = mdi_->addSubWindow(text);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        // wide enough for the report's lines, as tall as the work area allows
        const WindowRect area = areaRect();
        if (size.isValid())
            window->resize(std::min(size.width(), area.width),
                           std::min(size.height(), area.height));
        else
            window->resize(std::min(900, area.width), std::max(240, area.height * 9 / 10));
    }
    if (!file.empty()) text->ShowFile(file, DocumentDisplayName(Document().FileName));
    window->show();
    if (window->isMinimized()) window->showNormal();
    if (made) placeNewWindow(window);
    mdi_->setActiveSubWindow(window);
    text->Text()->setFocus();
    return text;
}

TTextFileWindow* TMainForm::ShowReportWindow() {
    sayIfEarlierResults(ReportFileName(Document().FileName));
    return showTextWindow(reportWindow_, "Report", ReportFileName(Document().FileName));
}

TTextFileWindow* TMainForm::ShowRunNotesWindow() {
    return showTextWindow(notesWindow_, "Run Notes", RunNotesFileName(Document().FileName));
}

TTextFileWindow* TMainForm::CompareMethodsClick() {
    if (!CommitActiveChild()) return nullptr;
    const std::string name = DocumentDisplayName(Document().FileName);
    MethodComparisonView view;
    {
        const platform::ScopedBusy hourglass(services_.busy);
        view = CompareMethodSets(Document(), name);
    }
    if (!view.error.empty()) {
        services_.messages->ShowInformation("The method sets could not be compared:\r" +
                                            view.error);
        return nullptr;
    }
    // a small window: a few heading lines and one line per diameter
    const int lines = 8 + int(view.rows.size());
    TTextFileWindow* window = showTextWindow(comparisonWindow_, "Method Comparison", {},
                                             QSize(960, 120 + 18 * lines));
    window->ShowText(view.table, Document().FileName, name);
    return window;
}

TTextFileWindow* TMainForm::ComparisonWindow() const {
    return comparisonWindow_ ? qobject_cast<TTextFileWindow*>(comparisonWindow_->widget())
                             : nullptr;
}

TTextFileWindow* TMainForm::ReportWindow() const {
    return reportWindow_ ? qobject_cast<TTextFileWindow*>(reportWindow_->widget()) : nullptr;
}

TTextFileWindow* TMainForm::RunNotesWindow() const {
    return notesWindow_ ? qobject_cast<TTextFileWindow*>(notesWindow_->widget()) : nullptr;
}

// ---------------------------------------------------------------- data switches

void TMainForm::UnitsClick(int units) {
    if (!CommitActiveChild()) return;
    commands_->ChangeUnitSystem(units);
}

void TMainForm::LRFDLoad1Click(int designMethod) {
    if (!CommitActiveChild()) return;
    commands_->ChangeDesignMethod(designMethod);
    setLrfdComments();
    setLrfdColumns();
}

void TMainForm::MethodSetClick(int methodSet) {
    if (!CommitActiveChild()) return;
    commands_->ChangeMethodSet(methodSet);
    showMethodSet();
}

void TMainForm::SpecifyShaftLength() {
    commands_->ChangeComputationMode(model::kShaftLengthGiven);
    OpenDataWindow(DataWindowKind::ShaftLength);
    CloseDataWindow(DataWindowKind::DesignLoad);
}

void TMainForm::SpecifyDesignLoad() {
    commands_->ChangeComputationMode(model::kDesignLoadGiven);
    OpenDataWindow(DataWindowKind::DesignLoad);
    CloseDataWindow(DataWindowKind::ShaftLength);
}

// ---------------------------------------------------------------- help

void TMainForm::ShowManual(Manual manual) {
    if (!help_) {
        help_ = new THelpWindow(services_.programFolder, *services_.desktop, *services_.messages,
                                this);
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (!help_->ShowManual(manual)) return; // it said which file is missing
    help_->show();
    help_->raise();
    help_->activateWindow();
}

THelpWindow* TMainForm::HelpWindow() const {
    return help_;
}

void TMainForm::ShowAbout() {
    TAboutBox about(services_, this);
    services_.runDialog(about);
}

void TMainForm::CheckForUpdates() {
    if (services_.homePage.empty()) return;
    services_.desktop->OpenUrl(services_.homePage + "?" + kProductTag + ";" + kBuildDate);
}

// ---------------------------------------------------------------- closing and dropping

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!CommitChildWindows() || !QuerySaveChanges()) {
        event->ignore();
        return;
    }
    UpdateRegistry();
    saveWindowPlace();
    mdi_->closeAllSubWindows();
    event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (!platform::DroppedFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const auto files = platform::DroppedFiles(event->mimeData());
    event->acceptProposedAction();
    OpenDroppedFiles(files);
}

} // namespace vorlan::app
