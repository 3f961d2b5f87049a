// Running from the main window, the run's files in the text editor, Help and About.
#include "AboutBox.h"
#include "AnalysisRun.h"
#include "DecimalSeparator.h"
#include "TextEditor.h"
#include "app/RunFiles.h"
#include "main_form_fixture.h"

#include <QAction>
#include <QDate>
#include <QLocale>
#include <QMdiSubWindow>

namespace vorlan::app::testing {
namespace {

using platform::ScriptedDesktopService;

TEST_F(MainFormTest, RunningTheExampleEndToEndEnablesEveryGraph) {
    const platform::ScopedDecimalSeparator user(',');
    start({pier4().string()});
    EXPECT_FALSE(form->Action("mSkin")->isEnabled());
    const RunResult result = form->CompRunClick();
    EXPECT_EQ(result.outcome, RunOutcome::Completed);
    EXPECT_EQ(shown(), std::vector<std::string>{kRunCompletedMessage});
    EXPECT_TRUE(fs::exists(file("pier4.vro")));
    EXPECT_TRUE(fs::exists(file("pier4.vrp")));
    EXPECT_TRUE(fs::exists(file("pier4.vrr")));
    EXPECT_FALSE(fs::exists(file("names.dat")));
    EXPECT_EQ(platform::DecimalSeparator(), ',');
    EXPECT_EQ(busy.Depth(), 0);
    EXPECT_TRUE(form->PlotDataLoaded());
    EXPECT_TRUE(form->Action("SpeedButton8")->isEnabled());
    EXPECT_TRUE(form->Action("SpeedButton10")->isEnabled());
    form->GraphicsMenuClick();
    // pier4 ends in soil: every graph, the bound curves included
    for (const auto& [action, graph] : form->GraphActions())
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    form->ComputationMenuClick();
    EXPECT_TRUE(form->Action("CompOutput")->isEnabled());
    EXPECT_TRUE(form->Action("CompKernel")->isEnabled());

    // the document opened again finds its plot data
    form.reset();
    start({pier4().string()});
    EXPECT_TRUE(form->PlotDataLoaded());
}

TEST_F(MainFormTest, RunningANewDocumentAsksForANameAndCancellingDoesNothing) {
    start();
    dialogs.QueueCancel();
    EXPECT_EQ(form->CompRunClick().outcome, RunOutcome::NotSaved);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_FALSE(fs::exists(file("names.dat")));
}

TEST_F(MainFormTest, AMissingLibraryIsSaidAndNothingIsLeftBehind) {
    const platform::ScopedDecimalSeparator user(',');
    services.programFolder = folder_.string(); // no engine here
    start({pier4().string()});
    const RunResult result = form->CompRunClick();
    EXPECT_EQ(result.outcome, RunOutcome::LibraryFailed);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].rfind(std::string(kInitializeFailedMessage) + "\r" + folder_.string() +
                                   "/Vorlan2012_DLL.so: ",
                               0),
              0u)
        << shown()[0];
    EXPECT_FALSE(fs::exists(file("names.dat")));
    EXPECT_EQ(platform::DecimalSeparator(), ',');
    EXPECT_EQ(busy.Depth(), 0);
    EXPECT_FALSE(form->PlotDataLoaded());
}

TEST_F(MainFormTest, AValueRefusedByTheActiveWindowStopsRunAndSave) {
    start({pier4().string()});
    ScriptedDataWindow* window = nullptr;
    form->SetDataWindowFactory(DataWindowKind::ShaftProperties, [&window](TMainForm& main) {
        return window = new ScriptedDataWindow(main);
    });
    form->OpenDataWindow(DataWindowKind::ShaftProperties);
    window->accept = false;
    form->Document().Title = "Changed but not to be written";
    const auto written = fs::last_write_time(pier4());
    EXPECT_EQ(form->CompRunClick().outcome, RunOutcome::Refused);
    EXPECT_FALSE(form->FileSaveClick());
    form->Action("SpeedButton3")->trigger();
    EXPECT_EQ(fs::last_write_time(pier4()), written);
    EXPECT_FALSE(fs::exists(file("pier4.vro")));
    EXPECT_TRUE(messages.Shown().empty()); // the window said why; the run said nothing more
    window->accept = true;
    EXPECT_EQ(form->CompRunClick().outcome, RunOutcome::Completed);
    EXPECT_GE(window->commits, 4);
}

TEST_F(MainFormTest, TheRunsFilesOpenInTheEditorAsOneArgument) {
    start();
    fs::copy_file(pier4(), file("my \"pier\" 4.vrd"));
    ASSERT_TRUE(
        form->OpenFileName(file("my \"pier\" 4.vrd").string(), model::DocumentLayout::Current));
    form->SetEditorPath("/usr/bin/my editor");
    form->CompOutputClick();
    form->CompKernelClick();
    form->CompInputClick();
    form->Action("SpeedButton5")->trigger();
    const auto& started = desktop.StartedList();
    ASSERT_EQ(started.size(), 4u);
    EXPECT_EQ(started[0].kind, ScriptedDesktopService::Started::Kind::Program);
    EXPECT_EQ(started[0].target, "/usr/bin/my editor");
    EXPECT_EQ(started[0].arguments, std::vector<std::string>{file("my \"pier\" 4.vro").string()});
    EXPECT_EQ(started[1].arguments, std::vector<std::string>{file("my \"pier\" 4.vrr").string()});
    EXPECT_EQ(started[2].arguments, std::vector<std::string>{file("my \"pier\" 4.vrd").string()});
    EXPECT_EQ(started[3].arguments, started[0].arguments);

    // no editor set: the desktop's program for the file; a failure is said
    form->SetEditorPath("");
    desktop.SetSucceeds(false);
    form->CompOutputClick();
    EXPECT_EQ(desktop.StartedList().back().kind, ScriptedDesktopService::Started::Kind::File);
    EXPECT_EQ(shown(), std::vector<std::string>{kEditorErrorMessage});
}

TEST_F(MainFormTest, ManualsOpenFromTheShareFolderAndAMissingOneIsSaid) {
    const fs::path prefix = folder_ / "prefix";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "doc" / "vorlan");
    std::ofstream(prefix / "share" / "doc" / "vorlan" / "technical-manual.html") << "<html/>";
    services.programFolder = (prefix / "bin").string();
    start();
    form->Action("HelpTechnicalManual")->trigger();
    ASSERT_EQ(desktop.StartedList().size(), 1u);
    EXPECT_EQ(desktop.StartedList()[0].kind, ScriptedDesktopService::Started::Kind::File);
    EXPECT_EQ(desktop.StartedList()[0].target,
              (prefix / "share" / "doc" / "vorlan" / "technical-manual.html").string());
    form->Action("HelpUsersManual")->trigger();
    form->Action("HelpContents")->trigger();
    EXPECT_EQ(desktop.StartedList().size(), 1u);
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].message,
              MissingManualMessage(Manual::User, ManualFile(services.programFolder, Manual::User)));
}

TEST_F(MainFormTest, CheckForUpdatesOpensTheConfiguredPageWithTheProductTag) {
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
    ASSERT_EQ(shownDialogTitles, std::vector<std::string>{"About Vorlan"});
    const std::string& text = shownDialogTexts[0];
    for (const char* part : {"Version 2012.7.7", "A program for analyzing the axial capacity",
                             "Today's Date: ", "Current Release Date: ", "IP Address : "})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // the release date 10 December 2012 in the user's short format
    EXPECT_NE(text.find(TAboutBox::ReleaseDateText().toStdString()), std::string::npos);
    EXPECT_EQ(TAboutBox::ReleaseDateText(),
              QLocale().toString(QDate(2012, 12, 10), QLocale::ShortFormat));
}

} // namespace
} // namespace vorlan::app::testing
