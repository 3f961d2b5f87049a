// The passes of a run made together (the load-settlement curves of each on a second thread
// while the next diameters are stepped) write exactly what the passes made in turn on one
// thread write: every output byte, the return code and the results as data. The second
// thread is asked for even where the run is too short to be given one by itself.
#include "../../bench/bench_problems.h"
#include "FileText.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace vorlan::engine {
namespace {

using testing::MemoryRun;

struct Made {
    Made(const std::string& text, PassThreads threads) : run(text) {
        run.run->usePassThreads(threads);
        run.execute();
    }
    MemoryRun run;
};

// The same floats bit for bit.
bool sameBits(const void* a, const void* b, std::size_t bytes) {
    return std::memcmp(a, b, bytes) == 0;
}

void expectTheSame(const std::string& name, const std::string& text) {
    const Made together(text, PassThreads::Two);
    const Made alone(text, PassThreads::One);
    const MemoryRun& t = together.run;
    const MemoryRun& a = alone.run;
    EXPECT_EQ(t.code, a.code) << name;
    EXPECT_EQ(t.report.str(), a.report.str()) << name;
    EXPECT_EQ(t.plot.str(), a.plot.str()) << name;
    EXPECT_EQ(t.notes.str(), a.notes.str()) << name;
    EXPECT_EQ(t.console.str(), a.console.str()) << name;
    EXPECT_EQ(t.loadTransfer.started(), a.loadTransfer.started()) << name;
    EXPECT_EQ(t.loadTransfer.text(), a.loadTransfer.text()) << name;
    const auto& tp = t.run->passes();
    const auto& ap = a.run->passes();
    ASSERT_EQ(tp.size(), ap.size()) << name;
    for (std::size_t p = 0; p < tp.size(); ++p) {
        ASSERT_EQ(tp[p].rows.size(), ap[p].rows.size()) << name << " pass " << p;
        EXPECT_EQ(tp[p].designRow, ap[p].designRow) << name << " pass " << p;
        for (std::size_t r = 0; r < tp[p].rows.size(); ++r)
            EXPECT_TRUE(sameBits(&tp[p].rows[r], &ap[p].rows[r], sizeof(ResultRow)))
                << name << " pass " << p << " row " << r;
        ASSERT_EQ(tp[p].settlementCurves.size(), ap[p].settlementCurves.size()) << name;
        for (std::size_t c = 0; c < tp[p].settlementCurves.size(); ++c)
            EXPECT_TRUE(sameBits(tp[p].settlementCurves[c].data(),
                                 ap[p].settlementCurves[c].data(), sizeof(SettlementCurve)))
                << name << " pass " << p << " curve " << c;
    }
    EXPECT_TRUE(sameBits(&t.run->mostEfficient(), &a.run->mostEfficient(),
                         sizeof(MostEfficientShaft)))
        << name;
}

TEST(PassesTogether, EveryExampleAndFixtureWritesWhatOneThreadWrites) {
    int documents = 0;
    for (const char* folder : {VORLAN_EXAMPLES, VORLAN_FIXTURES}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".vrd") continue;
            expectTheSame(entry.path().filename().string(),
                          test_support::fileText(entry.path()));
            ++documents;
        }
    }
    EXPECT_GE(documents, 30);
}

// Twenty layers, eleven diameters with load-settlement: many passes held at once.
TEST(PassesTogether, TheLargeProblemWritesWhatOneThreadWrites) {
    expectTheSame("large problem", largeProblem());
}

} // namespace
} // namespace vorlan::engine
