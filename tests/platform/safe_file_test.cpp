// Files written whole or not at all: the old file survives a killed writer, a write that
// fails for want of room, and a refusal; a written file keeps the old one's permissions.
#include "FileText.h"
#include "SafeFile.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vorlan::platform {
namespace {

namespace fs = std::filesystem;

using test_support::fileText;

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = scratch_.path();
        std::ofstream(file(), std::ios::binary) << old_;
    }
    // the folder made writable again for its removal
    void TearDown() override {
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    }
    fs::path file() const { return folder_ / "pier.vrd"; }
    // Only the document: no temporary file is left behind.
    void expectOnlyTheFile() const {
        int entries = 0;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            ++entries;
            EXPECT_EQ(entry.path(), file());
        }
        EXPECT_EQ(entries, 1);
    }

    test_support::TemporaryFolder scratch_{"vorlan-safe-file-"};
    fs::path folder_;
    const std::string old_ = "Pier 4 north\r\n1 \r\n";
};

TEST_F(SafeFileTest, ReplacesTheContentAndKeepsThePermissions) {
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string reason;
    ASSERT_TRUE(WriteFileWhole(file().string(), "new text\r\n", reason)) << reason;
    EXPECT_EQ(fileText(file()), "new text\r\n");
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    expectOnlyTheFile();
}

TEST_F(SafeFileTest, ALinkKeepsPointingAtTheFileItNames) {
    const fs::path link = folder_ / "link.vrd";
    fs::create_symlink(file(), link);
    std::string reason;
    ASSERT_TRUE(WriteFileWhole(link.string(), "through the link", reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fileText(file()), "through the link");
}

TEST_F(SafeFileTest, RefusalsNameTheReasonAndLeaveTheOldFile) {
    std::string reason;
    // a folder in the file's place, and a folder that does not exist
    EXPECT_FALSE(WriteFileWhole(folder_.string(), "x", reason));
    EXPECT_EQ(reason, "Is a directory");
    EXPECT_FALSE(WriteFileWhole((folder_ / "missing" / "a.vrd").string(), "x", reason));
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_EQ(FileWriteMessage("/x/a.vrd", "Permission denied"),
              "Cannot write file \"/x/a.vrd\". Permission denied");
    if (geteuid() != 0) { // the superuser may write anything
        fs::permissions(file(), fs::perms::owner_read);
        EXPECT_FALSE(WriteFileWhole(file().string(), "x", reason));
        EXPECT_EQ(reason, "Permission denied");
        fs::permissions(file(), fs::perms::owner_write, fs::perm_options::add);
    }
    EXPECT_EQ(fileText(file()), old_);
    expectOnlyTheFile();
}

// A write that runs out of room (the process may write no more than 4 kB to a file, as on
// a full disk) fails with the system's reason; the old file is whole.
TEST_F(SafeFileTest, AWriteThatRunsOutOfRoomLeavesTheOldFile) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string reason;
        const bool written = WriteFileWhole(file().string(), std::string(100000, 'x'), reason);
        _exit(written ? 1 : reason == "File too large" ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(fileText(file()), old_);
    expectOnlyTheFile();
}

// A writer killed at any moment leaves either the old content or the new one, whole.
TEST_F(SafeFileTest, AWriterKilledInTheMiddleLeavesAWholeFile) {
    const std::string big(30 * 1024 * 1024, 'n');
    int oldSeen = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << old_;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string reason;
            for (;;)
                WriteFileWhole(file().string(), big, reason);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2 + 7 * attempt));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = fileText(file());
        EXPECT_TRUE(now == old_ || now == big) << "attempt " << attempt << ": " << now.size();
        if (now == old_) ++oldSeen;
        // the killed writer's temporary file may stay; it never takes the file's place
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path() != file()) fs::remove(entry.path());
    }
    EXPECT_GT(oldSeen, 0); // at least one kill came while the new content was on its way
}

} // namespace
} // namespace vorlan::platform
