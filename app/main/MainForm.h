#pragma once
// TMainForm: the main window of vorlan2012, an MDI frame over the one document. It owns the
// document commands (document and soil tables), the twelve result graphs and the run of the
// engine, and keeps the caption, the recent files, the "modified" bookkeeping and the menus
// and tool bar. Every dialog, message box, setting and program start goes through the
// services handed in, so tests replace them. Data-entry windows join through its
// DataWindowRegistry (see DataWindowRegistry.h).
#include "AnalysisRun.h"
#include "DataWindowRegistry.h"
#include "DocumentCommands.h"
#include "DocumentGuard.h"
#include "InstalledFiles.h"
#include "ProgramSettings.h"
#include "ResultGraphs.h"
#include "StatusLine.h"
#include "WindowPlacement.h"
#include "VorlanVersion.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QDialog;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace vorlan::platform {
class BusyIndicator;
class DesktopService;
class FileDialogService;
class MessageService;
class SettingsService;
} // namespace vorlan::platform
namespace vorlan::toolkit {
class PrinterService;
}

namespace vorlan::app {

class THelpWindow;
class TTextFileWindow;

struct MainFormServices {
    platform::MessageService* messages = nullptr;   // required
    platform::FileDialogService* dialogs = nullptr; // required
    platform::SettingsService* settings = nullptr;  // required
    platform::DesktopService* desktop = nullptr;    // required
    platform::BusyIndicator* busy = nullptr;        // the hourglass; may be none
    // The printers of the Report window; none: the system's (its print dialog).
    toolkit::PrinterService* printers = nullptr;
    // Runs a modal dialog (the About box); the default is QDialog::exec.
    std::function<int(QDialog&)> runDialog;
    // The program's folder: the engine library and the manuals are found from it.
    std::string programFolder;
    // The maker's web page; Check for Updates is disabled when empty.
    std::string homePage;
    // The support address of the About box; no mail line when empty.
    std::string supportMail;
};

// The product tag and build date sent with Check for Updates and shown in the About box.
inline constexpr const char* kProductTag = "Vorlan;" VORLAN_VERSION;
inline constexpr const char* kBuildDate = "12/10/12";
inline constexpr const char* kSaveChangesQuestion = "Do you want to save any changes?";
inline constexpr const char* kOpenFilter =
    "Vorlan 2012(*.vrd)|*.vrd|Vorlan 6.0(*.vrd)|*.vrd|All Files(*.*)|*.*";
inline constexpr const char* kSaveFilter = "Vorlan 7.0(*.vrd)|*.vrd|All File(*.*)|*.*";
inline constexpr int kOlderLayoutFilter = 2;
inline constexpr int kWindowMenuLimit = 50;
// The answers of the editor's failure message that show the file inside the program.
inline constexpr const char* kShowReportChoice = "Show Report Window";
inline constexpr const char* kShowRunNotesWindowChoice = "Show Run Notes Window";

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(MainFormServices services, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Program start: the settings (editor path, recent files), then the document named by
    // the first argument (".vrd" appended when its name has no dot) when that file exists,
    // else a new document; the caption and the LRFD columns.
    void Start(const std::vector<std::string>& arguments);

    // --- what other windows use
    model::DocumentCommands& Commands() { return *commands_; }
    model::TProgramData& Document() { return commands_->Document(); }
    ResultGraphs& Graphs() { return *graphs_; }
    platform::MessageService& Messages() { return *services_.messages; }
    QMdiArea* MdiArea() const { return mdi_; }
    bool Modified() const { return commands_->Modified(); }
    void SetModified(bool modified) { commands_->SetModified(modified); }
    const std::string& EditorPath() const { return settings_.editorPath; }
    void SetEditorPath(const std::string& path);

    // The data-entry windows, at most one of each kind (see DataWindowRegistry.h).
    DataWindowRegistry& Windows() { return *windows_; }
    void SetDataWindowFactory(DataWindowKind kind, std::function<QWidget*(TMainForm&)> factory);
    // Creates the window of that kind on first use, shows it and brings it to the front.
    QWidget* OpenDataWindow(DataWindowKind kind);
    QWidget* DataWindow(DataWindowKind kind) const;
    void CloseDataWindow(DataWindowKind kind);

    // --- operations of the frame
    // Lets the active child window commit its values; false when one was refused.
    bool CommitActiveChild();
    // Lets every child window commit; false (and that window active) when one refused.
    bool CommitChildWindows();
    bool QuerySaveChanges();
    // Closes every child window in order, each committing into the present document first.
    // False when a window refused to close (a value it holds is invalid).
    bool CloseChildWindows();
    // Reads a document into the frame; a file that cannot be read leaves the present document
    // as it was. True when the file was read.
    bool OpenFileName(const std::string& fileName, model::DocumentLayout layout);
    bool LoadPlotFile(const std::string& fileName, bool reportErrors);
    void UpdatePrevFile(const std::string& fileName);
    void UpdateRegistry();
    bool PlotDataLoaded() const { return plotDataLoaded_; }
    void SetPlotDataLoaded(bool loaded);
    const RecentFiles& Recent() const { return settings_.recent; }
    int OpenFilterIndex() const { return openFilterIndex_; }

    // --- commands
    void FileNewClick();
    void FileOpenClick();
    bool FileSaveClick();
    bool FileSaveAsClick();
    void OpenRecentFile(int index);
    void OpenDroppedFiles(const std::vector<std::string>& files);
    RunResult CompRunClick();
    void CompInputClick();
    void CompKernelClick();
    void CompOutputClick();
    void UnitsClick(int units);
    void LRFDLoad1Click(int designMethod);
    void SpecifyShaftLength();
    void SpecifyDesignLoad();
    void ShowSoilLayerData();
    void ShowGraph(toolkit::TGraphPlot& graph);
    void AddMeasuredCurveClick();
    void CloseGraphWindows();
    // The report and the run notes of the last run read inside the program, one window of
    // each, brought up to date and to the front.
    TTextFileWindow* ShowReportWindow();
    TTextFileWindow* ShowRunNotesWindow();
    TTextFileWindow* ReportWindow() const;
    TTextFileWindow* RunNotesWindow() const;
    // The manuals in the Help window (made on first use).
    void ShowManual(Manual manual);
    THelpWindow* HelpWindow() const;
    // Cascade and Tile of the child windows; graph windows are never made smaller than a
    // readable size.
    void CascadeWindows();
    void TileWindows();
    // What the status bar shows (see StatusLine.h), and its labels.
    const StatusLine& Status() const { return status_; }
    QLabel* StatusLabel(StatusSection section) const;
    void ShowAbout();
    void CheckForUpdates();

    // --- menus and tool bar (brought up to date as the menu opens)
    QAction* Action(const QString& name) const; // by component name, e.g. "FileNew"
    QMenu* FileMenu() const { return fileMenu_; }
    QMenu* DataMenu() const { return dataMenu_; }
    QMenu* ComputationMenu() const { return compMenu_; }
    QMenu* GraphicsMenu() const { return graphicsMenu_; }
    QMenu* WindowMenu() const { return windowMenu_; }
    QMenu* HelpMenu() const { return helpMenu_; }
    void FileMenuClick();
    void DataMenuClick();
    void ComputationMenuClick();
    void GraphicsMenuClick();
    void ArrangeMenuClick();
    void HelpMenuClick();
    // Minimised windows in a row along the bottom of the area.
    void ArrangeIcons();
    const std::array<QAction*, RecentFiles::kCapacity>& RecentActions() const {
        return recentActions_;
    }
    const std::array<QAction*, kWindowMenuLimit>& WindowActions() const { return windowActions_; }
    // The Graphics menu's items in menu order, with the graph each shows.
    const std::vector<std::pair<QAction*, toolkit::TGraphPlot*>>& GraphActions() const {
        return graphActions_;
    }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // --- menus and tool bar (MainFormActions.cpp)
    void createMenus();
    QMenu* addMenu(QMenu* parent, const char* name, const char* caption);
    void addRecentFileItems();
    void addGraphItems();
    void addWindowListItems();
    // Every command's enabled and ticked state from the document and the run, in one place.
    void updateCommandStates();
    void menuOpening(QMenu* menu);
    void showRecentFiles();
    void showWindowList();

    void updateCaption();
    void setLrfdColumns();
    void setLrfdComments();
    void afterDocumentReplaced();
    void subWindowActivated(QMdiSubWindow* window);
    TTextFileWindow* showTextWindow(QPointer<QMdiSubWindow>& window, const std::string& title,
                                    const std::string& file);
    void showStatus();
    // The visible part of the work area, and a new child window placed in it where it covers
    // the fewest other windows.
    WindowRect areaRect() const;
    void placeNewWindow(QMdiSubWindow* window);
    // The main window's size, place and maximised state, kept in the settings.
    void restoreWindowPlace();
    void saveWindowPlace();
    void showReadout(const QString& readout);

    StatusLine status_;
    std::array<QLabel*, kStatusSectionCount> statusLabels_{};
    QPointer<QMdiSubWindow> reportWindow_;
    QPointer<QMdiSubWindow> notesWindow_;
    QPointer<THelpWindow> help_;

    MainFormServices services_;
    std::unique_ptr<model::DocumentCommands> commands_;
    std::unique_ptr<ResultGraphs> graphs_;
    std::unique_ptr<AnalysisRun> run_;
    std::unique_ptr<DocumentGuard> guard_;
    // The report and graphs beside the document are an earlier run's: the last run could
    // not write its own. Opening them says so.
    bool earlierResults_ = false;
    void sayIfEarlierResults(const std::string& file);
    // The document as another program left it on disk, after the save question for this
    // window's edits (kept under another name when the user wants them).
    void reloadFromDisk();
    ProgramSettings settings_;
    bool plotDataLoaded_ = false;
    // The folder of the document last opened: where the Open dialog starts and what the
    // recent files' names are shown relative to.
    std::string lastFolder_;
    // Where the file dialogs start: the document's folder (a new document: lastFolder_).
    std::string documentFolder() const;
    int openFilterIndex_ = 1;
    int saveFilterIndex_ = 1;
    bool commitChild(QMdiSubWindow* window);
    void dataWindowItem(DataWindowKind kind, QAction* action);
    std::unique_ptr<DataWindowRegistry> windows_;

    QMdiArea* mdi_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* dataMenu_ = nullptr;
    QMenu* compMenu_ = nullptr;
    QMenu* graphicsMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* recentSeparator_ = nullptr;
    QAction* windowSeparator_ = nullptr;
    QAction* plotMenuAction_ = nullptr; // the active graph window's Plot menu
    std::array<QAction*, RecentFiles::kCapacity> recentActions_{};
    std::array<QAction*, kWindowMenuLimit> windowActions_{};
    std::vector<std::pair<QAction*, toolkit::TGraphPlot*>> graphActions_;
};

} // namespace vorlan::app
