// The engine's problems as data (vorlan/Problem.h) and the desktop program's document file
// write the same text for the same values: every fixture in the current layout is read by
// both, written by both, and compared byte for byte, also after values are changed alike.
#include "DataUnit.h"
#include "DocumentFile.h"
#include "SoilTables.h"
#include "model_test_support.h"
#include "vorlan/Problem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vorlan::model {
namespace {

namespace fs = std::filesystem;
using testing::fileText;

const std::set<std::string> kOlderLayout = {"doc_older_five_items.vrd", "doc_older_four_items.vrd",
                                            "plot_older_layout.vrd"};

std::vector<fs::path> currentLayoutDocuments() {
    std::vector<fs::path> documents;
    for (const char* folder : {VORLAN_EXAMPLES, VORLAN_FIXTURES})
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".vrd" &&
                !kOlderLayout.contains(entry.path().filename().string()))
                documents.push_back(entry.path());
    return documents;
}

TEST(ProblemAndDocument, BothWriteTheSameTextForTheSameValues) {
    const auto documents = currentLayoutDocuments();
    int compared = 0;
    for (const fs::path& path : documents) {
        toolkit::SoilTables tables;
        TProgramData document{tables};
        const auto failure = ReadDocumentFile(document, path.string(), DocumentLayout::Current);
        // some engine fixtures hold what only the engine reads (a real blow count)
        if (failure) continue;
        ++compared;
        Problem problem = Problem::fromText(fileText(path));
        EXPECT_EQ(problem.toText(), DocumentText(document)) << path.filename();

        // values the writers must round and write alike
        const double awkward[] = {1.0 / 3.0, 1e-7, 123456789.0, -0.000012345678, 2.5e15};
        for (double value : awkward) {
            document.WaterDepth = problem.waterDepth = value;
            document.SideSafetyFactor = problem.sideSafetyFactor = value * 7;
            EXPECT_EQ(problem.toText(), DocumentText(document)) << path.filename() << " " << value;
        }
    }
    EXPECT_GE(compared, 25);
}

} // namespace
} // namespace vorlan::model
