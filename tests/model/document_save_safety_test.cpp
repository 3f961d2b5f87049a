// A save that cannot finish leaves the old document as it was: on a full file system (a
// small tmpfs, mounted in a mount namespace of a child process when this system lets one be
// made) the save fails with the file's name and the system's reason.
#include "DataUnit.h"
#include "DocumentCommands.h"
#include "DocumentFile.h"
#include "MessageService.h"
#include "SoilTables.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorlan::model {
namespace {

using testing::fileText;
using testing::TemporaryFolder;
using toolkit::SoilTables;

constexpr int kCannotMount = 77;

bool writeProcFile(const char* path, const std::string& text) {
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool written = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(file);
    return written;
}

// A mount namespace of this process's own (with a user namespace for an ordinary user) and
// a tmpfs of `size` on `folder`.
bool mountSmallFileSystem(const std::string& folder, const char* size) {
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (uid == 0) {
        if (unshare(CLONE_NEWNS) != 0) return false;
    } else {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        writeProcFile("/proc/self/setgroups", "deny");
        if (!writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
}

// Fills the file system until a write fails for want of room.
void fillUp(const std::string& path) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string block(512, 'f');
    while (write(file, block.data(), block.size()) > 0) {
    }
    close(file);
}

// Runs in the child: 0 when the save failed as it should and the old file is whole.
int saveOnAFullFileSystem(const std::string& folder) {
    if (!mountSmallFileSystem(folder, "64k")) return kCannotMount;
    const std::string name = folder + "/pier.vrd";
    platform::ScriptedMessageService messages;
    DocumentCommands commands(messages);
    commands.Document().FileName = name;
    if (!commands.SaveDocument()) return 10;
    const std::string old = fileText(name);

    // Twenty strong-rock layers of values written as "-1.2345678E-6": more than a page of
    // text where the old file holds less, so a save that truncated the old file first
    // would run out of room half-way.
    auto& layers = commands.Tables().D();
    layers.SetRowCount(20);
    for (int row = 0; row < 20; ++row) {
        layers.Cells(SoilTables::kSoilTypeColumn, row).SetAsInteger(4);
        layers.Cells(SoilTables::kBottomDepthColumn, row).SetAsFloat(10.0 * (row + 1));
        auto& rock = *layers.Cells(SoilTables::kLayerDataColumn, row).AsTable();
        for (int column = 0; column < 7; ++column)
            for (int location = 0; location < 2; ++location)
                rock.Cells(column, location).SetAsFloat(-(1.2345678 + 0.1 * column) * 1e-6);
    }
    commands.SetModified(true);
    fillUp(folder + "/filler");
    if (commands.SaveDocument()) return 11;
    if (fileText(name) != old) return 12;
    if (messages.Shown().size() != 1) return 13;
    const std::string& shown = messages.Shown()[0].message;
    if (shown != "Cannot write file \"" + name + "\". No space left on device") return 14;
    if (!commands.Modified()) return 15; // the edits are still to be saved
    return 0;
}

TEST(DocumentSaveSafety, AFullFileSystemLeavesTheOldDocumentWhole) {
    TemporaryFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(saveOnAFullFileSystem(folder.path().string()));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotMount)
        GTEST_SKIP() << "no tmpfs can be mounted here (see the platform test of a failing write)";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's check that failed";
}

} // namespace
} // namespace vorlan::model
