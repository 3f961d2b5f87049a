// Locks beside documents and in run folders, and the memory of a document's file: another
// holder is named, a stale lock (its process ended) is taken over, a lock is removed only
// by its holder, and a file changed by another program is told from one left alone.
#include "DocumentGuard.h"
#include "LockFile.h"
#include "app_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace vorlan::app {
namespace {

namespace fs = std::filesystem;
using platform::ConfirmationAnswer;
using platform::LockFile;

class DocumentGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = scratch_.path();
        fs::copy_file(fs::path(VORLAN_EXAMPLES) / "pier4.vrd", document());
    }
    std::string document() const { return (folder_ / "pier4.vrd").string(); }
    std::string lockPath() const { return (folder_ / "test.lock").string(); }
    void writeLock(const std::string& path, long pid, const std::string& host) {
        std::ofstream(path) << pid << "\n" << host << "\n/jobs/other.vrd\ntoken\n";
    }
    // The id of a process that has ended.
    static pid_t endedProcess() {
        const pid_t child = fork();
        if (child == 0) _exit(0);
        waitpid(child, nullptr, 0);
        return child;
    }

    testing::TemporaryFolder scratch_{"vorlan-guard-"};
    fs::path folder_;
};

TEST_F(DocumentGuardTest, ALockNamesItsHolderAndIsRemovedOnlyByIt) {
    LockFile first(lockPath());
    ASSERT_EQ(first.Acquire("/jobs/pier4.vrd"), LockFile::Outcome::Taken);
    EXPECT_TRUE(first.Held());
    const auto owner = LockFile::ReadOwner(lockPath());
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->processId, getpid());
    EXPECT_EQ(owner->host, LockFile::HostName());
    EXPECT_EQ(owner->purpose, "/jobs/pier4.vrd");

    LockFile second(lockPath());
    platform::LockOwner other;
    EXPECT_EQ(second.Acquire("/jobs/pier5.vrd", &other), LockFile::Outcome::HeldByOther);
    EXPECT_EQ(other.purpose, "/jobs/pier4.vrd");
    second.Release(); // not its lock: nothing happens
    EXPECT_TRUE(fs::exists(lockPath()));
    first.Release();
    EXPECT_FALSE(fs::exists(lockPath()));
    // no temporary file of the making is left
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(DocumentGuardTest, StaleAndForeignLocksAreTakenOverOthersAreNot) {
    const struct {
        const char* what;
        long pid;
        std::string host;
        const char* content; // written as it is when not null
        LockFile::Outcome outcome;
    } cases[] = {
        {"a process that ended", endedProcess(), LockFile::HostName(), nullptr,
         LockFile::Outcome::Taken},
        {"a process that runs", getppid(), LockFile::HostName(), nullptr,
         LockFile::Outcome::HeldByOther},
        {"another computer's process", 1, "elsewhere.example", nullptr,
         LockFile::Outcome::HeldByOther},
        {"a file that is no lock of ours", 0, "", "garbage", LockFile::Outcome::Taken},
        {"an empty file", 0, "", "", LockFile::Outcome::Taken},
    };
    for (const auto& c : cases) {
        if (c.content != nullptr)
            std::ofstream(lockPath()) << c.content;
        else
            writeLock(lockPath(), c.pid, c.host);
        LockFile lock(lockPath());
        EXPECT_EQ(lock.Acquire("/jobs/pier4.vrd"), c.outcome) << c.what;
        lock.Release();
        fs::remove(lockPath());
    }
}

TEST_F(DocumentGuardTest, ASecondCopyIsAskedAndTheLockFollowsTheDocument) {
    platform::ScriptedMessageService messages;
    const std::string lock = DocumentLockPath(document());
    EXPECT_EQ(lock, (folder_ / ".pier4.vrd.lock").string());
    DocumentGuard mine(messages);
    ASSERT_TRUE(mine.MayOpen(document()));
    mine.Opened();
    EXPECT_EQ(mine.Held(), document());
    EXPECT_TRUE(messages.Shown().empty());

    // a second copy: asked, and No keeps it from opening
    DocumentGuard second(messages);
    messages.QueueAnswer(ConfirmationAnswer::No);
    EXPECT_FALSE(second.MayOpen(document()));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].caption, kDocumentInUseCaption);
    EXPECT_NE(messages.Shown()[0].message.find(document()), std::string::npos);
    messages.QueueAnswer(ConfirmationAnswer::Yes);
    EXPECT_TRUE(second.MayOpen(document()));
    second.Opened();
    EXPECT_EQ(second.Held(), ""); // the lock stays the first copy's
    second.Release();
    EXPECT_TRUE(fs::exists(lock));

    // Save As under another name: the lock goes with the document
    const std::string renamed = (folder_ / "pier5.vrd").string();
    mine.SavedAs(renamed);
    EXPECT_FALSE(fs::exists(lock));
    EXPECT_TRUE(fs::exists(DocumentLockPath(renamed)));
    mine.Release();
    EXPECT_FALSE(fs::exists(DocumentLockPath(renamed)));
}

// A document opened by a name relative to the working folder keeps its lock when the
// working folder moves (opening a document moves it to the document's folder).
TEST_F(DocumentGuardTest, ALockOfARelativeNameIsFoundAfterTheFolderMoved) {
    const fs::path previous = fs::current_path();
    fs::current_path(folder_);
    platform::ScriptedMessageService messages;
    DocumentGuard guard(messages);
    ASSERT_TRUE(guard.MayOpen("pier4.vrd"));
    guard.Opened();
    fs::current_path(previous);
    EXPECT_TRUE(fs::exists(folder_ / ".pier4.vrd.lock"));
    guard.Release();
    EXPECT_FALSE(fs::exists(folder_ / ".pier4.vrd.lock"));
}

TEST_F(DocumentGuardTest, AFileChangedElsewhereIsToldFromOneLeftAlone) {
    testing::GraphsOverDocument fixture;
    ASSERT_TRUE(fixture.commands.OpenDocument(document(), model::DocumentLayout::Current));
    EXPECT_FALSE(fixture.commands.ChangedOnDisk());
    // the same bytes written again by hand: the time alone tells
    std::string text;
    {
        std::ifstream in(document(), std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto time = fs::last_write_time(document());
    // one byte changed, size and time as before: the checksum tells
    text[0] = text[0] == 'P' ? 'Q' : 'P';
    std::ofstream(document(), std::ios::binary | std::ios::trunc) << text;
    fs::last_write_time(document(), time);
    EXPECT_TRUE(fixture.commands.ChangedOnDisk());
    // saved here: what is on disk is this program's again
    ASSERT_TRUE(fixture.commands.SaveDocument());
    EXPECT_FALSE(fixture.commands.ChangedOnDisk());
    // a file that is gone is no change (writing it loses nothing), nor is a new document
    fs::remove(document());
    EXPECT_FALSE(fixture.commands.ChangedOnDisk());
    fixture.commands.NewDocument();
    EXPECT_FALSE(fixture.commands.ChangedOnDisk());
}

} // namespace
} // namespace vorlan::app
