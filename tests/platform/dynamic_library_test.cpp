/*
 * Tests TDynamicLibrary, which holds a file name and loads that library on Open, and the EDLLError
 * family it throws. The probe library exports vorlanProbe but not _IVORLAN, so a found symbol and
 * a missing one can both be checked on one open library. Open reports failure through IsOpen and
 * LastError instead of throwing. ProcAddress on a library that is not open throws
 * EDLLNotOpenError.
 */
#include "DynamicLibrary.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace vorlan::platform {
namespace {

using Probe = std::int32_t (*)(std::int32_t);

TEST(DynamicLibrary, OpensALibraryAndFindsItsProceduresByName) {
    TDynamicLibrary library;
    EXPECT_FALSE(library.IsOpen());
    EXPECT_EQ(library.FileName(), "");
    library.SetFileName(VORLAN_PROBE_LIBRARY);
    library.Open();
    ASSERT_TRUE(library.IsOpen()) << library.LastError();
    const auto probe = reinterpret_cast<Probe>(library.ProcAddress("vorlanProbe"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe(41), 42);
    // a missing export is a null address, not an exception
    EXPECT_EQ(library.ProcAddress("_IVORLAN"), nullptr);
    library.Open(); // already open: nothing happens
    EXPECT_TRUE(library.IsOpen());
    library.Close();
    EXPECT_FALSE(library.IsOpen());
    // A second Close on an already closed library is accepted.
    library.Close();
}

TEST(DynamicLibrary, ANewFileNameClosesTheOpenLibrary) {
    TDynamicLibrary library;
    library.SetFileName(VORLAN_PROBE_LIBRARY);
    library.Open();
    ASSERT_TRUE(library.IsOpen());
    // Setting a new name closes the loaded library; the new path is only stored, not opened.
    library.SetFileName("/elsewhere/other.so");
    EXPECT_FALSE(library.IsOpen());
    EXPECT_EQ(library.FileName(), "/elsewhere/other.so");
}

TEST(DynamicLibrary, AnyLoadingFailureLeavesItNotOpenAndProceduresRaiseNotOpen) {
    const test_support::TemporaryFolder scratch("vorlan-dynlib-test-");
    const auto& folder = scratch.path();
    const auto notALibrary = folder / "text.so";
    std::ofstream(notALibrary) << "not a library\n";
    // Four ways to fail: a missing folder, a file that is not a library, a folder, and an empty
    // name. Each leaves a fresh object not open, with a non-empty LastError.
    for (const std::string& path : {std::string("/no/such/folder/Vorlan2012_DLL.so"),
                                    notALibrary.string(), folder.string(), std::string()}) {
        TDynamicLibrary library;
        library.SetFileName(path);
        EXPECT_NO_THROW(library.Open()) << path;
        EXPECT_FALSE(library.IsOpen()) << path;
        EXPECT_FALSE(library.LastError().empty()) << path;
        try {
            library.ProcAddress("_IVORLAN");
            ADD_FAILURE() << "no exception for " << path;
        } catch (const EDLLError& error) { // the run catches the family as a whole
            EXPECT_STREQ(error.what(), "Library is not open");
            // The catch is by base type, so dynamic_cast confirms the concrete type.
            EXPECT_NE(dynamic_cast<const EDLLNotOpenError*>(&error), nullptr);
        }
    }
}

TEST(DynamicLibrary, TheErrorTreeCarriesTheFixedMessages) {
    const EInitError init;
    const EFileNotFoundError notFound;
    // Each message is read through an EDLLError reference, so what() gives the fixed text through
    // the base.
    const EDLLError& asInit = init;
    const EDLLError& asNotFound = notFound;
    EXPECT_STREQ(asInit.what(), "Library failed to properly initialize");
    EXPECT_STREQ(asNotFound.what(), "Library could not be located");
}

} // namespace
} // namespace vorlan::platform
