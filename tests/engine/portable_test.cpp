// The operating-system helpers the engine and the runner share, on Linux and under Wine.
#include "Portable.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace vorlan::portable {
namespace {

namespace fs = std::filesystem;
using engine::testing::TemporaryFolder;

TEST(Portable, SameFileTellsOneFileFromAnother) {
    TemporaryFolder folder;
    const fs::path input = folder.write("p4.vrd", "Pier 4\r\n1\r\n");
    const fs::path sameSize = folder.write("p4.vro", "Pier 5\r\n1\r\n"); // same size, other file
    const fs::path larger = folder.write("p4.vrp", "a longer text than the input\r\n");
    fs::create_directory(folder.path() / "sub");
    struct Case {
        fs::path first, second;
        bool same;
    };
    const Case cases[] = {
        {input, input, true},
        {input, folder.path() / "sub" / ".." / "p4.vrd", true}, // another name of it
        {input, sameSize, false},
        {input, larger, false},
        {input, folder.path() / "absent.vro", false},
        {folder.path() / "absent.vrd", folder.path() / "absent.vrd", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sameFile(c.first, c.second), c.same) << c.first << " " << c.second;
}

TEST(Portable, ErrorTextsAreTheCLibrarysWords) {
    // the words a missing input file is reported with, on Linux and on Windows alike
    EXPECT_EQ(errorText(ENOENT), "No such file or directory");
    EXPECT_EQ(errorText(EACCES), "Permission denied");
    EXPECT_EQ(errorText(0), "unknown reason");
}

TEST(Portable, ProgramFileIsThisTestProgram) {
    const fs::path self = programFile();
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(fs::exists(self));
    EXPECT_NE(self.filename().string().find("engine_tests"), std::string::npos);
}

} // namespace
} // namespace vorlan::portable
