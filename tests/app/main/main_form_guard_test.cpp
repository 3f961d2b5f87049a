// The main window never loses another program's work on its document nor names a file it
// could not write: a document changed elsewhere is not overwritten unasked, a document
// open in another copy of the program is opened only when the user agrees, a failed Save As
// keeps the document's name, and a run that could not write its results says so.
#include "AnalysisRun.h"
#include "DocumentGuard.h"
#include "FileText.h"
#include "LockFile.h"
#include "RunMessages.h"
#include "main_form_fixture.h"
#include "TextFileWindow.h"

#include <QMdiSubWindow>

#include <cstdlib>
#include <sys/wait.h>

namespace vorlan::app::testing {
namespace {

using platform::ConfirmationAnswer;

using test_support::fileText;

// The title line of a document replaced by another program, same length as before so that
// only the time and the bytes tell (a change within the file system's time step is seen
// too).
void editTitleElsewhere(const fs::path& document, const std::string& title) {
    std::string text = fileText(document);
    text.replace(0, text.find("\r\n"), title);
    std::ofstream(document, std::ios::binary | std::ios::trunc) << text;
}

class MainFormGuardTest : public MainFormTest {};

TEST_F(MainFormGuardTest, ASaveOverADocumentChangedElsewhereAsksFirst) {
    start({pier4().string()});
    form->Document().Title = "Edited here";
    form->SetModified(true);
    editTitleElsewhere(pier4(), "Edited there");
    const std::string theirs = fileText(pier4());

    // Cancel: nothing is written, this window keeps its edits
    messages.QueueChoice(2);
    EXPECT_FALSE(form->FileSaveClick());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].kind, platform::ShownMessage::Kind::Choice);
    EXPECT_EQ(messages.Shown()[0].message, DocumentChangedMessage(pier4().string()));
    EXPECT_EQ(fileText(pier4()), theirs);
    EXPECT_TRUE(form->Modified());

    // a run saves first: it asks as well and, cancelled, does not run
    messages.Clear();
    messages.QueueChoice(2);
    EXPECT_NE(form->CompRunClick().outcome, RunOutcome::Completed);
    EXPECT_EQ(fileText(pier4()), theirs);
    EXPECT_FALSE(fs::exists(file("pier4.vro")));

    // Overwrite: this window's document replaces theirs, and the next save asks nothing
    messages.Clear();
    messages.QueueChoice(0);
    EXPECT_TRUE(form->FileSaveClick());
    EXPECT_EQ(fileText(pier4()).substr(0, 11), "Edited here");
    messages.Clear();
    EXPECT_TRUE(form->FileSaveClick());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(MainFormGuardTest, ReloadTakesTheDocumentFromDiskAfterTheSaveQuestion) {
    start({pier4().string()});
    form->Document().Title = "Edited here";
    form->SetModified(true);
    editTitleElsewhere(pier4(), "Edited there");
    // Reload, and this window's edits go to a file of their own
    messages.QueueChoice(1);
    messages.QueueAnswer(ConfirmationAnswer::Yes);
    dialogs.QueueFile(file("mine.vrd").string());
    EXPECT_FALSE(form->FileSaveClick());
    EXPECT_EQ(fileText(file("mine.vrd")).substr(0, 11), "Edited here");
    EXPECT_EQ(form->Document().FileName, pier4().string());
    EXPECT_EQ(form->Document().Title.substr(0, 12), "Edited there");
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(caption(), "Vorlan 2012.7.7 - Pier4");
}

TEST_F(MainFormGuardTest, ADocumentOpenInAnotherCopyIsOpenedOnlyWhenTheUserAgrees) {
    // another copy of the program: a process that runs, holding the document's lock
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        pause();
        _exit(0);
    }
    const std::string lockPath = DocumentLockPath(pier4().string());
    std::ofstream(lockPath) << other << "\n"
                            << platform::LockFile::HostName() << "\n"
                            << pier4().string() << "\nother\n";

    messages.QueueAnswer(ConfirmationAnswer::No);
    start({pier4().string()});
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].caption, kDocumentInUseCaption);
    EXPECT_NE(messages.Shown()[0].message.find(std::to_string(other)), std::string::npos);
    EXPECT_EQ(form->Document().FileName, "NewVorlan.vrd");

    messages.Clear();
    messages.QueueAnswer(ConfirmationAnswer::Yes);
    EXPECT_TRUE(form->OpenFileName(pier4().string(), model::DocumentLayout::Current));
    EXPECT_EQ(caption(), "Vorlan 2012.7.7 - Pier4");
    form.reset();
    EXPECT_TRUE(fs::exists(lockPath)); // the other copy's lock is left to it

    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    // the other copy was killed: its lock is stale and taken over without a question
    messages.Clear();
    start({pier4().string()});
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(caption(), "Vorlan 2012.7.7 - Pier4");
    EXPECT_EQ(platform::LockFile::ReadOwner(lockPath)->processId, getpid());
    form->FileNewClick();
    EXPECT_FALSE(fs::exists(lockPath)); // removed with the document
}

TEST_F(MainFormGuardTest, AFailedSaveAsKeepsTheNameAndTheCaption) {
    start({pier4().string()});
    // a folder in the chosen file's place: it cannot be written
    fs::create_directories(file("taken.vrd"));
    dialogs.QueueFile(file("taken.vrd").string());
    EXPECT_FALSE(form->FileSaveAsClick());
    EXPECT_EQ(form->Document().FileName, pier4().string());
    EXPECT_EQ(caption(), "Vorlan 2012.7.7 - Pier4");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].message,
              "Cannot write file \"" + file("taken.vrd").string() + "\". Is a directory");
    // and the same through a folder without write permission, for an ordinary user
    if (geteuid() != 0) {
        fs::create_directories(file("locked"));
        fs::permissions(file("locked"), fs::perms::owner_read | fs::perms::owner_exec);
        dialogs.QueueFile(file("locked/pier.vrd").string());
        EXPECT_FALSE(form->FileSaveAsClick());
        EXPECT_EQ(form->Document().FileName, pier4().string());
        fs::permissions(file("locked"), fs::perms::owner_all);
    }
}

TEST_F(MainFormGuardTest, ResultsThatCouldNotBeWrittenAreMarkedAsAnEarlierRunsResults) {
    start({pier4().string()});
    ASSERT_EQ(form->CompRunClick().engineResult, 0);
    ASSERT_TRUE(form->PlotDataLoaded());
    const std::string oldReport = fileText(file("pier4.vro"));
    ASSERT_NE(form->ReportWindow(), nullptr); // the clean run's report
    form->ReportWindow()->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form->ShowGraph(form->Graphs().pltSkin);
    ASSERT_EQ(form->MdiArea()->subWindowList().size(), 1);

    // the report cannot be written now: a folder takes the run notes' place
    fs::remove(file("pier4.vrr"));
    fs::create_directories(file("pier4.vrr"));
    messages.Clear();
    const RunResult result = form->CompRunClick();
    EXPECT_EQ(result.engineResult, kResultsNotWritten);
    EXPECT_TRUE(result.earlierResults);
    EXPECT_EQ(shown(), std::vector<std::string>{CompletionMessage(kResultsNotWritten)});
    flushDeletes();
    EXPECT_TRUE(form->MdiArea()->subWindowList().isEmpty()); // the old graphs' windows closed
    EXPECT_EQ(fileText(file("pier4.vro")), oldReport);        // nothing deleted

    messages.Clear();
    form->CompOutputClick();
    EXPECT_EQ(shown(), std::vector<std::string>{EarlierRunMessage(file("pier4.vro").string())});
    messages.Clear();
    form->ShowGraph(form->Graphs().pltSkin);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(shown()[0].find("belongs to an earlier run"), std::string::npos);
}

} // namespace
} // namespace vorlan::app::testing
