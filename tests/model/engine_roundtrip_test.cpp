// A document written by the model, run through the real engine library exactly as the
// front-end does it: names.dat in the document's folder, that folder as the working
// directory, the library loaded by path and its entry called with 13.
#include "DataUnit.h"
#include "DocumentFile.h"
#include "SoilTables.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>

namespace vorlan::model {
namespace {

namespace fs = std::filesystem;
using testing::fileText;
using testing::TemporaryFolder;
using toolkit::SoilTables;

constexpr std::int32_t kEngineClean = 0;
constexpr std::int32_t kEngineInputError = 5;

// Makes a folder the working directory for the life of the object.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const fs::path& path) : previous_(fs::current_path()) {
        fs::current_path(path);
    }
    ~WorkingDirectory() { fs::current_path(previous_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    fs::path previous_;
};

struct RunResult {
    std::int32_t code = -1;
    std::string report;
    std::string notes;
};

// One run of the engine on `name` in `folder`; the library is loaded afresh each time.
RunResult runEngine(const TemporaryFolder& folder, const std::string& name) {
    testing::writeText(folder.path() / "names.dat",
                       testing::crlfLines({"2012.7.7", name + ".vrd", name + ".vro", name + ".vrp",
                                           name + ".vrr"}));
    void* library = dlopen(VORLAN_BIN_DIR "/Vorlan2012_DLL.so", RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(library, nullptr) << dlerror();
    if (library == nullptr) return {};
    using Entry = std::int32_t (*)(std::int32_t);
    auto entry = reinterpret_cast<Entry>(dlsym(library, "_IVORLAN"));
    RunResult result;
    if (entry != nullptr) {
        WorkingDirectory inFolder(folder.path());
        result.code = entry(13);
    }
    dlclose(library);
    EXPECT_NE(entry, nullptr);
    result.report = fileText(folder.path() / (name + ".vro"));
    result.notes = fileText(folder.path() / (name + ".vrr"));
    return result;
}

TEST(ModelToEngine, TheEngineEchoesTheValuesTheModelWrote) {
    TemporaryFolder folder;
    SoilTables tables;
    TProgramData document(tables);
    document.Title = "Model to engine, pier 5";
    document.MinDiameter = 3;
    document.MaxDiameter = 4;
    document.TopExclusion = 5;
    document.ShaftModulus = 3600000;
    document.WaterDepth = 12.5;
    document.EnterShaftLength(32);
    document.EnterLoadDirection(2, 0.75);
    auto& layers = tables.D();
    layers.SetRowCount(2);
    layers.Cells(SoilTables::kSoilTypeColumn, 1).SetAsInteger(2); // clay below sand
    layers.Cells(SoilTables::kBottomDepthColumn, 0).SetAsFloat(20);
    layers.Cells(SoilTables::kBottomDepthColumn, 1).SetAsFloat(45);
    auto* sand = layers.Cells(SoilTables::kLayerDataColumn, 0).AsTable();
    auto* clay = layers.Cells(SoilTables::kLayerDataColumn, 1).AsTable();
    for (int location = 0; location < 2; ++location) {
        sand->Cells(0, location).SetAsFloat(120);
        sand->Cells(1, location).SetAsFloat(32);
        sand->Cells(3, location).SetAsFloat(0.5);
        clay->Cells(0, location).SetAsFloat(122);
        clay->Cells(1, location).SetAsFloat(1200);
    }
    document.FileName = folder.file("pier5.vrd");
    document.Save();

    const RunResult run = runEngine(folder, "pier5");
    EXPECT_EQ(run.code, kEngineClean) << run.notes;
    EXPECT_NE(run.report.find("     Model to engine, pier 5"), std::string::npos);
    EXPECT_NE(run.report.find("     PROPOSED DEPTH =      32.0 FT\r\n"), std::string::npos)
        << run.report;
    EXPECT_NE(run.report.find("     REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION = 0.750\r\n"),
              std::string::npos);
    EXPECT_NE(run.report.find("     NUMBER OF LAYERS =    2\r\n"), std::string::npos);
    EXPECT_NE(run.report.find("     WATER TABLE DEPTH =      12.5 FT.\r\n"), std::string::npos);
    EXPECT_EQ(run.report.find("ERROR"), std::string::npos);
}

// Every soil type in both unit systems, as the model writes them, passes the engine's
// input stage.
TEST(ModelToEngine, EveryFileTheModelWritesIsReadByTheEngine) {
    for (const char* fixture : {"doc_english_all_types.vrd", "doc_si_all_types.vrd"}) {
        SCOPED_TRACE(fixture);
        TemporaryFolder folder;
        SoilTables tables;
        TProgramData document(tables);
        ASSERT_FALSE(ReadDocumentFile(document, std::string(VORLAN_FIXTURES "/") + fixture,
                                      DocumentLayout::Current));
        document.FileName = folder.file("all.vrd");
        document.Save();
        const RunResult run = runEngine(folder, "all");
        EXPECT_NE(run.code, kEngineInputError) << run.notes;
        EXPECT_EQ(run.notes.find("Error in input data file"), std::string::npos) << run.notes;
        EXPECT_NE(run.report.find("NUMBER OF LAYERS =   10"), std::string::npos);
    }
}

} // namespace
} // namespace vorlan::model
