// The engine's outputs are replaced whole or not at all: what a killed run, a failed write
// or a file that may not be written leaves behind.
#include "EngineEntry.h"
#include "ReturnCodes.h"
#include "WholeFile.h"
#include "engine_test_support.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#ifdef __linux__
#include "SmallFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#endif
#ifndef _WIN32
#include <unistd.h>
#endif

namespace vorlan::engine {
namespace {

namespace fs = std::filesystem;
using testing::fileText;
using testing::InProcessEntry;
using testing::TemporaryFolder;

// Root may write any file, so the read-only cases only mean something for other users.
bool runningAsRoot() {
#ifdef _WIN32
    // Windows has no effective user id to check, so the permission-based cases are never skipped
    // there as root.
    return false;
#else
    // An effective user id of 0 is the superuser, whom the system lets write any file or folder,
    // so the tests that rely on a refused write skip themselves when this is true.
    return geteuid() == 0;
#endif
}

TEST(WholeFile, ReplacesTheOldFileOnlyWhenCommittedAndKeepsItsPermissions) {
    TemporaryFolder folder;
    const fs::path report = folder.write("job.vro", "the previous run's report");
    // The report gets a mode unlike the usual default first, so that the check after the commit
    // shows the new file took over the old mode and was not simply created fresh.
    fs::permissions(report, fs::perms::owner_read | fs::perms::owner_write);
    const fs::perms kept = fs::status(report).permissions();
    {
        WholeFile file;
        std::string reason;
        ASSERT_TRUE(file.open(report, reason)) << reason;
        file.stream() << "the new report";
        // The flush puts the new text into the temporary file before the old report is read; if
        // the text stayed buffered, the check below would pass whether or not the report had been
        // touched.
        file.stream().flush();
        // until the commit the old report stands whole beside the temporary file
        EXPECT_EQ(fileText(report.string()), "the previous run's report");
        // The two entries are the untouched report and the temporary file that open made beside it
        // in the same folder.
        EXPECT_EQ(folder.listing().size(), 2u);
        ASSERT_TRUE(file.commit(reason)) << reason;
    }
    // By here the WholeFile has been destroyed; a committed file must survive that destruction.
    EXPECT_EQ(fileText(report.string()), "the new report");
    EXPECT_EQ(folder.listing(), std::set<std::string>{"job.vro"});
    EXPECT_EQ(fs::status(report).permissions(), kept);
}

TEST(WholeFile, ARunThatEndsBeforeItsCommitOrAFailedWriteLeavesTheOldFile) {
    TemporaryFolder folder;
    const fs::path report = folder.write("job.vro", "the previous run's report");
    {
        // a run that ends early (an exception, a host that gives up): never committed
        WholeFile file;
        std::string reason;
        ASSERT_TRUE(file.open(report, reason));
        file.stream() << "half of a new rep";
    }
    EXPECT_EQ(fileText(report.string()), "the previous run's report");
    EXPECT_EQ(folder.listing(), std::set<std::string>{"job.vro"}); // no temporary left
    {
        // a write that failed, as on a full disk
        WholeFile file;
        std::string reason;
        ASSERT_TRUE(file.open(report, reason));
        file.stream() << "half of a new rep";
        // Setting the bad bit by hand stands in for a stream whose write failed; commit must see
        // the stream's state and refuse, then remove its temporary.
        file.stream().setstate(std::ios::badbit);
        EXPECT_FALSE(file.commit(reason));
        EXPECT_EQ(reason, "writing failed");
    }
    EXPECT_EQ(fileText(report.string()), "the previous run's report");
    EXPECT_EQ(folder.listing(), std::set<std::string>{"job.vro"});
}

TEST(WholeFile, RefusesWhatCannotBeReplacedAndSaysWhy) {
    TemporaryFolder folder;
    fs::create_directory(folder.path() / "a folder");
    struct Case {
        fs::path path;
        const char* reason;
    };
    // The empty name has its own message; the other two reasons are the system's texts for writing
    // to a directory and for a folder that does not exist.
    const Case cases[] = {{"", "no file name was given"},
                          {folder.path() / "a folder", "Is a directory"},
                          {folder.path() / "missing" / "job.vro", "No such file or directory"}};
    for (const Case& c : cases) {
        WholeFile file;
        std::string reason;
        EXPECT_FALSE(file.open(c.path, reason)) << c.path;
        EXPECT_EQ(reason, c.reason) << c.path;
    }
    // a read-only file is kept as it is, for every user (root too)
    const fs::path readOnly = folder.write("kept.vro", "a report kept read-only");
    // Root could write this file anyway, so the refusal expected below must come from open
    // checking the file's mode itself.
    fs::permissions(readOnly, fs::perms::owner_read);
    WholeFile file;
    std::string reason;
    EXPECT_FALSE(file.open(readOnly, reason));
    EXPECT_EQ(reason, "Permission denied");
    EXPECT_EQ(fileText(readOnly.string()), "a report kept read-only");
}

TEST(WholeFile, AWritableFileInAFolderThatTakesNoNewFilesIsWrittenInPlace) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps no write bit on folders";
#endif
    if (runningAsRoot()) GTEST_SKIP() << "root may create files in any folder";
    TemporaryFolder folder;
    const fs::path report = folder.write("job.vro", "old");
    // Removing the folder's write bit leaves no room for a temporary file beside the report, so
    // open has to fall back to writing into the existing file.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    std::string reason;
    {
        WholeFile file;
        // Writing and committing only after a successful open keeps the test from writing through
        // an unopened WholeFile; the expectation below then reports the reason.
        const bool opened = file.open(report, reason);
        if (opened) {
            file.stream() << "new";
            EXPECT_TRUE(file.commit(reason)) << reason;
        }
        EXPECT_TRUE(opened) << reason;
    }
    // The write bit is put back before the checks so that TemporaryFolder can delete its contents
    // when the test ends, even if an expectation fails.
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(fileText(report.string()), "new");
    EXPECT_EQ(folder.listing(), std::set<std::string>{"job.vro"});
}

TEST(WholeFile, ANameAsLongAsTheFileSystemAllowsIsStillWritten) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows limits the whole path, not the name";
#endif
    TemporaryFolder folder;
    // 250 characters: the temporary name beside it would be longer than most file systems
    // take (255), so the file is written in place
    const fs::path report = folder.path() / (std::string(246, 'p') + ".vro");
    WholeFile file;
    std::string reason;
    ASSERT_TRUE(file.open(report, reason)) << reason;
    file.stream() << "new";
    ASSERT_TRUE(file.commit(reason)) << reason;
    EXPECT_EQ(fileText(report.string()), "new");
    // One entry means the in-place write left no temporary file behind.
    EXPECT_EQ(folder.listing().size(), 1u);
}

TEST(WholeFile, ALinkedReportIsWrittenWhereTheLinkPointsAndTheLinkStays) {
#ifdef _WIN32
    GTEST_SKIP() << "links on Windows need a privilege";
#endif
    TemporaryFolder folder;
    fs::create_directory(folder.path() / "reports");
    const fs::path real = folder.write("reports/job.vro", "old");
    const fs::path link = folder.path() / "job.vro";
    // The link in the top folder points at the real report in the reports folder.
    fs::create_symlink(real, link);
    WholeFile file;
    std::string reason;
    ASSERT_TRUE(file.open(link, reason)) << reason;
    file.stream() << "new";
    ASSERT_TRUE(file.commit(reason)) << reason;
    // Renaming a temporary over the link would have turned it into a plain file, so both checks
    // together show the link was followed to its target first.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fileText(real.string()), "new");
}


#ifdef __linux__
TEST(WholeFile, APipeIsWrittenNeverReplaced) {
    // a FIFO that a program reads, as /dev/null or a pipe given for the JSON would be: the
    // text goes into it and it stays a pipe, with nothing made beside it
    TemporaryFolder folder;
    const fs::path pipe = folder.path() / "results.json";
    // Mode 0600 lets only the owner use the pipe.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The read end is opened without blocking before the WholeFile opens the pipe, because on
    // POSIX opening a FIFO for writing waits until a reader has it open.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    {
        WholeFile file;
        std::string reason;
        ASSERT_TRUE(file.open(pipe, reason)) << reason;
        file.write("through the pipe");
        EXPECT_TRUE(file.commit(reason)) << reason;
    }
    char buffer[64] = {};
    // At most 63 bytes are read so the buffer stays zero-terminated; a failed read returns -1,
    // which the comparison below treats as nothing read.
    const ssize_t got = ::read(reader, buffer, sizeof buffer - 1);
    ::close(reader);
    EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0),
              "through the pipe");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(folder.listing(), std::set<std::string>{"results.json"});
}
#endif

TEST(WholeFile, ARunReplacesEveryOutputAndLeavesNoTemporaryFile) {
    TemporaryFolder folder;
    // names.dat gives a version line, then the input file and the three output names, each ending
    // in CR LF.
    folder.write("names.dat", "2012.7.7\r\npier4.vrd\r\npier4.vro\r\npier4.vrp\r\npier4.vrr\r\n");
    folder.write("pier4.vrd", fileText(VORLAN_EXAMPLES "/pier4.vrd"));
    for (const char* name : {"pier4.vro", "pier4.vrp", "pier4.vrr", "TZDATA.DAT"})
        folder.write(name, "from an earlier run");
    InProcessEntry entry(folder.path());
    // The errors stream is printed only if the run does not end with kClean.
    ASSERT_EQ(runEngineEntry(13, entry.environment), kClean) << entry.errors.str();
    // An exact listing proves every output, TZDATA.DAT included, was replaced and no temporary
    // file remains.
    EXPECT_EQ(folder.listing(), (std::set<std::string>{"names.dat", "pier4.vrd", "pier4.vro",
                                                       "pier4.vrp", "pier4.vrr", "TZDATA.DAT"}));
    for (const char* name : {"pier4.vro", "pier4.vrp", "TZDATA.DAT"})
        EXPECT_EQ(fileText(folder.file(name)).find("earlier run"), std::string::npos) << name;
    // The report must hold a text that comes from the example input, so it was written by this
    // run.
    EXPECT_NE(fileText(folder.file("pier4.vro")).find("Pier 4 north"), std::string::npos);
}

TEST(WholeFile, AReadOnlyPlotFileEndsTheRunAsSevenAndKeepsTheEarlierFiles) {
    TemporaryFolder folder;
    folder.write("names.dat", "2012.7.7\r\npier4.vrd\r\npier4.vro\r\npier4.vrp\r\npier4.vrr\r\n");
    folder.write("pier4.vrd", fileText(VORLAN_EXAMPLES "/pier4.vrd"));
    folder.write("pier4.vro", "an earlier report");
    const fs::path plot = folder.write("pier4.vrp", "earlier plot data");
    fs::permissions(plot, fs::perms::owner_read);
    InProcessEntry entry(folder.path());
    // The run must end with kOutputFileError because the plot file can't be opened for writing.
    EXPECT_EQ(runEngineEntry(13, entry.environment), kOutputFileError);
    EXPECT_NE(entry.errors.str().find("plot data file pier4.vrp cannot be written (Permission "
                                      "denied)"),
              std::string::npos)
        << entry.errors.str();
    // the report of the earlier run is neither emptied nor replaced by half a run
    EXPECT_EQ(fileText(folder.file("pier4.vro")), "an earlier report");
    EXPECT_EQ(fileText(folder.file("pier4.vrp")), "earlier plot data");
    // The .vrr file is written even though the run failed, and it holds the error message.
    EXPECT_NE(fileText(folder.file("pier4.vrr")).find("cannot be written"), std::string::npos);
    EXPECT_EQ(folder.listing(), (std::set<std::string>{"names.dat", "pier4.vrd", "pier4.vro",
                                                       "pier4.vrp", "pier4.vrr"}));
}

#ifdef __linux__
// Runs in the child: 0 when a run on a full disk ended as 7 and left the earlier files.
int runOnAFullDisk(const fs::path& folder) {
    // The small file system is mounted inside the forked child; a distinct return code tells the
    // parent to skip rather than fail.
    if (!test_support::mountSmallFileSystem(folder.string(), "256k"))
        return test_support::kCannotMount;
    const auto put = [&](const char* name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    };
    put("names.dat", "2012.7.7\r\npier4.vrd\r\npier4.vro\r\npier4.vrp\r\npier4.vrr\r\n");
    put("pier4.vrd", fileText(VORLAN_EXAMPLES "/pier4.vrd"));
    put("pier4.vro", "an earlier report");
    put("pier4.vrp", "earlier plot data");
    // Filling the rest of the small file system leaves the report's temporary file no room, so its
    // write fails with no space left on the device.
    test_support::fillUp((folder / "filler").string());
    InProcessEntry entry(folder);
    // Each check that fails returns its own code, so the parent's exit status names which one it
    // was.
    if (runEngineEntry(13, entry.environment) != kOutputFileError) return 10;
    if (entry.errors.str().find("writing pier4.vro failed (No space left on device)") ==
        std::string::npos)
    {
        std::fprintf(stderr, "%s", entry.errors.str().c_str());
        return 11;
    }
    if (fileText((folder / "pier4.vro").string()) != "an earlier report") return 12;
    if (fileText((folder / "pier4.vrp").string()) != "earlier plot data") return 13;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".tmp") return 14; // no temporary left
    return 0;
}

TEST(WholeFile, ARunOnAFullDiskEndsAsSevenAndLeavesTheEarlierOutputsWhole) {
    TemporaryFolder folder;
    // Forking keeps the mount and the full disk inside the child; _exit ends the child without
    // running the test framework's exit code a second time.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(runOnAFullDisk(folder.path()));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status to read, so this is asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == test_support::kCannotMount)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's check that failed";
}
#endif

} // namespace
} // namespace vorlan::engine
