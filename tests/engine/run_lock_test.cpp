// One run at a time in a folder: the runner takes the folder's run lock as the desktop
// program does, since names.dat and TZDATA.DAT belong to the folder.
#include "Portable.h"
#include "engine_test_support.h"
#include "runner_process.h"
#include "vorlan/RunFileNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace vorlan::engine {
namespace {

namespace fs = std::filesystem;
using portable::FileLock;
using testing::fileText;
using testing::runRunner;
using testing::TemporaryFolder;

// The second line of a lock file: the computer that holds it.
std::string lockHost(const fs::path& lock) {
    const std::string text = fileText(lock.string());
    const std::size_t first = text.find('\n');
    return text.substr(first + 1, text.find('\n', first + 1) - first - 1);
}

TEST(RunLock, ASecondHolderIsToldWhoHoldsItUntilItIsReleased) {
    TemporaryFolder folder;
    const fs::path path = folder.path() / kRunLockName;
    std::string holder;
    {
        FileLock first(path);
        ASSERT_EQ(first.acquire("/jobs/pier5.vrd", holder), FileLock::Outcome::Taken) << holder;
        const std::string text = fileText(path.string());
        EXPECT_EQ(text.rfind(std::to_string(portable::processId()) + "\n", 0), 0u);
        EXPECT_NE(text.find("\n/jobs/pier5.vrd\n"), std::string::npos);

        FileLock second(path);
        EXPECT_EQ(second.acquire("/jobs/pier6.vrd", holder), FileLock::Outcome::HeldByOther);
        EXPECT_EQ(holder, "/jobs/pier5.vrd (process " + std::to_string(portable::processId()) +
                              " on " + lockHost(path) + ")");
    }
    EXPECT_TRUE(folder.listing().empty()); // released, and no temporary left
    FileLock again(path);
    EXPECT_EQ(again.acquire("/jobs/pier6.vrd", holder), FileLock::Outcome::Taken);
}

TEST(RunLock, TheRunnerWaitsItsTurnAndTakesOverALockLeftByAnEndedProcess) {
    TemporaryFolder folder;
    const std::string document = folder.write("pier4.vrd", fileText(VORLAN_EXAMPLES "/pier4.vrd"));
    const fs::path lock = folder.path() / kRunLockName;
    std::string host;
    {
        // this test's process works in the folder
        FileLock other(lock);
        std::string holder;
        ASSERT_EQ(other.acquire("/jobs/other.vrd", holder), FileLock::Outcome::Taken);
        host = lockHost(lock);
        const auto busy = runRunner(folder, {document});
        EXPECT_EQ(busy.status, 75) << busy.out;
        EXPECT_NE(busy.out.find("another analysis is running in the folder"),
                  std::string::npos)
            << busy.out;
        EXPECT_NE(busy.out.find("/jobs/other.vrd (process"), std::string::npos);
        // nothing of the run was written, and the other's lock stands
        EXPECT_EQ(folder.listing(), (std::set<std::string>{"pier4.vrd", kRunLockName}));
    }
    // a lock whose process has ended (a program that was killed) is taken over
    folder.write(kRunLockName, "4194300\n" + host + "\n/jobs/killed.vrd\ntoken\n");
    const auto run = runRunner(folder, {document});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(folder.listing(), (std::set<std::string>{"pier4.vrd", "pier4.vro", "pier4.vrp",
                                                       "pier4.vrr", "TZDATA.DAT"}));
}

} // namespace
} // namespace vorlan::engine
