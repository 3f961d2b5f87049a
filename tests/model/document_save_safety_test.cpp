// A save that cannot finish leaves the old document as it was: on a full file system (a
// small tmpfs, mounted in a mount namespace of a child process when this system lets one be
// made) the save fails with the file's name and the system's reason.
#include "DataUnit.h"
#include "DocumentCommands.h"
#include "DocumentFile.h"
#include "MessageService.h"
#include "SoilTables.h"
#include "SmallFileSystem.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vorlan::model {
namespace {

using test_support::fillUp;
using test_support::kCannotMount;
using test_support::mountSmallFileSystem;
using testing::fileText;
using testing::TemporaryFolder;
using toolkit::SoilTables;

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
