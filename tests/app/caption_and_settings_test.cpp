#include "DocumentCaption.h"
#include "InstalledFiles.h"
#include "ProgramSettings.h"
#include "SettingsService.h"
#include "app/RunFiles.h"
#include "app_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vorlan::app {
namespace {

TEST(DocumentDisplayName, TheCasesOfTheCaptionRule) {
    const struct {
        const char* fileName;
        const char* shown;
    } cases[] = {
        {"c:\\jobs\\pier 4.vrd", "Pier 4"},    // after the last "\"
        {"/home/ann/jobs/pier4.vrd", "Pier4"}, // after the last "/"
        {"d:pier.VRD", "Pier"},                // after ":", extension in any case
        {"a.b.vrd", "A"},                      // from the first "." when the extension is .vrd
        {"a.b.txt", "A.b.txt"},                // another extension stays
        {"x", "x"},                            // one character is not upper-cased
        {"x.vrd", "X"},                        // the length counts before the extension goes
        {"NewVorlan.vrd", "NewVorlan"},
        {"/jobs/", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentDisplayName(c.fileName), c.shown) << c.fileName;
    EXPECT_EQ(MainWindowCaption("/jobs/pier4.vrd"), "Vorlan 2012.7.7 - Pier4");
}

TEST(RecentFiles, SameNameKeepsOneEntryAndTheEleventhDropsTheOldest) {
    RecentFiles recent;
    EXPECT_TRUE(recent.Add("/j/a.vrd"));
    EXPECT_FALSE(recent.Add("/j/a.vrd")); // entry 1 already: nothing changes
    EXPECT_EQ(recent.Count(), 1);
    for (int i = 1; i <= 10; ++i)
        recent.Add("/j/f" + std::to_string(i) + ".vrd");
    EXPECT_EQ(recent.Count(), 10);
    EXPECT_EQ(recent.Entry(0), "/j/f10.vrd");
    EXPECT_EQ(recent.Entry(9), "/j/f1.vrd"); // "/j/a.vrd" was the oldest and dropped out
    // a name further down moves to the top; the ones above it move down one place
    EXPECT_TRUE(recent.Add("/j/f3.vrd"));
    EXPECT_EQ(recent.Entry(0), "/j/f3.vrd");
    EXPECT_EQ(recent.Entry(1), "/j/f10.vrd");
    EXPECT_EQ(recent.Entry(7), "/j/f4.vrd");
    EXPECT_EQ(recent.Entry(8), "/j/f2.vrd");
    EXPECT_EQ(recent.Count(), 10);
    // names are compared exactly
    EXPECT_TRUE(recent.Add("/J/F3.vrd"));
    EXPECT_EQ(recent.Entry(1), "/j/f3.vrd");
}

TEST(RecentFiles, MenuCaptionsShowFilesOfTheWorkingFolderByTheirBareName) {
    RecentFiles recent;
    recent.Add("/home/ann/other/b.vrd");
    recent.Add("/home/ann/jobs/a.vrd");
    EXPECT_EQ(recent.MenuCaption(0, "/home/ann/jobs"), "&1 a.vrd");
    EXPECT_EQ(recent.MenuCaption(1, "/home/ann/jobs"), "&2 /home/ann/other/b.vrd");
    EXPECT_EQ(recent.MenuCaption(0, "/home/ann/jobs/"), "&1 a.vrd");
    EXPECT_EQ(recent.MenuCaption(1, ""), "&2 /home/ann/other/b.vrd");
    // numbered 1 to 9 and 0, the number the accelerator; a name's "&" is shown as it is
    RecentFiles ten;
    for (int i = 0; i < 10; ++i)
        ten.Add("/j/R&D " + std::to_string(i) + ".vrd");
    EXPECT_EQ(ten.MenuCaption(0, "/j"), "&1 R&&D 9.vrd");
    EXPECT_EQ(ten.MenuCaption(9, "/j"), "1&0 R&&D 0.vrd");
}

TEST(ProgramSettings, RoundTripAndAFailedReadingLeavesEverythingEmpty) {
    platform::MemorySettings store;
    ProgramSettings written;
    written.editorPath = "/usr/bin/my editor";
    written.recent.Add("/j/b.vrd");
    written.recent.Add("/j/a.vrd");
    EXPECT_TRUE(written.Save(store));
    EXPECT_EQ(store.Values().size(), 11u); // "Word Processor" and File1..File10
    EXPECT_EQ(store.Values().at("File1"), "/j/a.vrd");
    EXPECT_EQ(store.Values().at("File3"), "");

    ProgramSettings read;
    read.Load(store);
    EXPECT_EQ(read.editorPath, "/usr/bin/my editor");
    EXPECT_EQ(read.recent.Count(), 2);
    EXPECT_EQ(read.recent.Entry(1), "/j/b.vrd");

    store.WriteString("File1", ""); // a gap is closed up
    read.Load(store);
    EXPECT_EQ(read.recent.Entry(0), "/j/b.vrd");
    EXPECT_EQ(read.recent.Count(), 1);

    store.SetBroken(true);
    read.Load(store);
    EXPECT_EQ(read.editorPath, "");
    EXPECT_EQ(read.recent.Count(), 0);

    ProgramSettings fresh; // no settings yet: nothing read, nothing fails
    fresh.Load(platform::MemorySettings());
    EXPECT_EQ(fresh.recent.Count(), 0);
}

TEST(RunFiles, ExtensionsOfTheLastComponentAndTheRunControlText) {
    EXPECT_EQ(ReplaceExtension("/jobs/pier4.vrd", ".vro"), "/jobs/pier4.vro");
    EXPECT_EQ(ReplaceExtension("/jobs/pier4", ".vrp"), "/jobs/pier4.vrp");
    EXPECT_EQ(ReplaceExtension("/jobs.2012/pier4", ".vrr"), "/jobs.2012/pier4.vrr");
    EXPECT_EQ(ReplaceExtension("/jobs.2012/a.b.vrd", ".vrr"), "/jobs.2012/a.b.vrr");
    EXPECT_EQ(RunControlText("/j/p.vrd"),
              "2012.7.7\r\n/j/p.vrd\r\n/j/p.vro\r\n/j/p.vrp\r\n/j/p.vrr\r\n");
    EXPECT_EQ(FolderOf("/j/p.vrd"), "/j");
    EXPECT_EQ(FolderOf("/p.vrd"), "/");
    EXPECT_EQ(FolderOf("p.vrd"), "");
}

TEST(InstalledFiles, EngineBesideTheProgramFirstThenTheLibraryFolder) {
    namespace fs = std::filesystem;
    const testing::TemporaryFolder folder("vorlan-installed-test-");
    const fs::path& prefix = folder.path();
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "lib" / "vorlan");
    const std::string bin = (prefix / "bin").string();
    // neither exists: the one beside the program, whose loading then fails
    EXPECT_EQ(EngineLibraryPath(bin), (prefix / "bin" / kEngineLibraryName).string());
    std::ofstream(prefix / "lib" / "vorlan" / kEngineLibraryName) << "x";
    EXPECT_EQ(EngineLibraryPath(bin), (prefix / "lib" / "vorlan" / kEngineLibraryName).string());
    std::ofstream(prefix / "bin" / kEngineLibraryName) << "x";
    EXPECT_EQ(EngineLibraryPath(bin), (prefix / "bin" / kEngineLibraryName).string());
    EXPECT_EQ(ManualFile(bin, Manual::Technical),
              (prefix / "share" / "doc" / "vorlan" / "technical-manual.html").string());
    EXPECT_EQ(ManualFile(bin, Manual::User),
              (prefix / "share" / "doc" / "vorlan" / "user-manual" / "index.html").string());
}

} // namespace
} // namespace vorlan::app
