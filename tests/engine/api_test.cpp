// The engine's interface for programs (vorlan/Engine.h): the same bytes as a run on plain
// streams, results as data, messages, and calls from several threads at once.
#include "engine_test_support.h"
#include "vorlan/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <thread>
#include <vector>

namespace vorlan {
namespace {

namespace fs = std::filesystem;
using engine::testing::fileText;
using engine::testing::MemoryRun;

// Every input data file of the examples and the fixtures.
std::vector<fs::path> allDocuments() {
    std::vector<fs::path> documents;
    for (const char* folder : {VORLAN_EXAMPLES, VORLAN_FIXTURES})
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".vrd") documents.push_back(entry.path());
    std::sort(documents.begin(), documents.end());
    return documents;
}

// The names and the moment MemoryRun gives its runs, and every text.
AnalysisOptions asMemoryRun() {
    AnalysisOptions options;
    options.report = options.plotData = options.runNotes = options.loadTransfer = true;
    options.version = "2012.7.7";
    options.inputName = "/home/e/jobs/job.vrd";
    options.reportName = "/home/e/jobs/job.vro";
    options.plotName = "/home/e/jobs/job.vrp";
    options.notesName = "/home/e/jobs/job.vrr";
    options.clock = [] { return RunTime{2012, 3, 7, 9, 5, 31}; };
    return options;
}

// The interface writes into one buffer per output and formats the load-transfer numbers
// only for the pass kept; a run on plain streams formats every field with its own stream
// call and rewrites the load-transfer detail for every pass. Both give the same bytes.
TEST(EngineInterface, EveryOutputByteForByteAsARunOnPlainStreams) {
    const std::vector<fs::path> documents = allDocuments();
    ASSERT_GE(documents.size(), 25u);
    int withLoadTransfer = 0;
    for (const fs::path& document : documents) {
        const std::string text = fileText(document.string());
        MemoryRun plain(text);
        const int code = plain.execute();
        const AnalysisResult result = analyse(text, asMemoryRun());
        const std::string name = document.filename().string();
        EXPECT_EQ(result.code, code) << name;
        EXPECT_EQ(result.report, plain.report.str()) << name;
        EXPECT_EQ(result.plotData, plain.plot.str()) << name;
        EXPECT_EQ(result.runNotes, plain.notes.str()) << name;
        EXPECT_EQ(result.loadTransferWritten, plain.loadTransfer.started()) << name;
        EXPECT_EQ(result.loadTransfer, plain.loadTransfer.text()) << name;
        withLoadTransfer += result.loadTransferWritten ? 1 : 0;
    }
    EXPECT_GE(withLoadTransfer, 10);
}

TEST(EngineInterface, ResultsWithoutAnyTextAskedFor) {
    const AnalysisResult result = analyseFile(VORLAN_EXAMPLES "/pier4.vrd");
    ASSERT_EQ(result.code, 0) << result.codeText;
    EXPECT_TRUE(result.report.empty() && result.plotData.empty() && result.runNotes.empty() &&
                result.loadTransfer.empty());
    EXPECT_TRUE(result.loadTransferWritten);
    EXPECT_EQ(result.title, "Pier 4 north");
    EXPECT_FALSE(result.si);
    EXPECT_EQ(result.computationMode, ComputationMode::SpecifyLength);
    // pier4: diameters 3 to 4 ft by 0.5 ft, 25 rows of 6 to 30 ft, three curves each
    ASSERT_EQ(result.diameters.size(), 3u);
    for (std::size_t d = 0; d < 3; ++d) {
        const DiameterResult& diameter = result.diameters[d];
        EXPECT_DOUBLE_EQ(diameter.stemDiameter, 3.0 + 0.5 * static_cast<double>(d));
        ASSERT_EQ(diameter.rows.size(), 25u);
        EXPECT_DOUBLE_EQ(diameter.rows.front().length, 6.0);
        ASSERT_NE(diameter.design(), nullptr);
        EXPECT_DOUBLE_EQ(diameter.design()->length, 30.0); // the proposed length
        ASSERT_EQ(diameter.curves.size(), 3u);
        EXPECT_EQ(diameter.curves[1].kind, CurveKind::UpperBound);
        for (const CapacityRow& row : diameter.rows) {
            EXPECT_NEAR(row.QU, row.QS + row.QB, 1e-4 * row.QU);
            EXPECT_EQ(row.tipLayer, 1) << row.length; // one layer of sand to 40 ft
        }
    }
    ASSERT_TRUE(result.mostEfficient.has_value());
    EXPECT_TRUE(result.messages.empty());
}

struct BadInputCase {
    const char* what;
    std::string input;
    const char* expected; // in the error message
};

TEST(EngineInterface, BadInputIsResultFiveWithItsMessage) {
    const std::string valid = fileText(VORLAN_EXAMPLES "/pier4.vrd");
    const BadInputCase cases[] = {
        {"empty", "", "input data file"},
        {"truncated", valid.substr(0, valid.size() / 3), "input data file"},
        {"a word for a number", "Title\n1\nx 1 0.7 1 1 2\n", "line 3"},
    };
    for (const BadInputCase& c : cases) {
        const AnalysisResult result = analyse(c.input);
        EXPECT_EQ(result.code, 5) << c.what;
        ASSERT_FALSE(result.messages.empty()) << c.what;
        EXPECT_EQ(result.messages.front().kind, MessageKind::Error) << c.what;
        EXPECT_NE(result.messages.front().text.find(c.expected), std::string::npos)
            << c.what << ": " << result.messages.front().text;
        EXPECT_TRUE(result.diameters.empty()) << c.what;
    }
    const AnalysisResult missing = analyseFile("/no/such/folder/job.vrd");
    EXPECT_EQ(missing.code, 5);
    ASSERT_FALSE(missing.messages.empty());
    EXPECT_NE(missing.messages.front().text.find("/no/such/folder/job.vrd"), std::string::npos);
    EXPECT_NE(missing.messages.front().text.find("No such file"), std::string::npos);
    const AnalysisResult folder = analyseFile(VORLAN_FIXTURES);
    EXPECT_EQ(folder.code, 5);
    ASSERT_FALSE(folder.messages.empty());
    EXPECT_NE(folder.messages.front().text.find("it is a folder"), std::string::npos);
}

TEST(EngineInterface, NeedAnotherSoilLayerIsAnErrorMessage) {
    const AnalysisResult result = analyseFile(VORLAN_FIXTURES "/driver_clay_needs_layer.vrd");
    EXPECT_EQ(result.code, 3);
    ASSERT_EQ(result.diameters.size(), 1u);
    EXPECT_FALSE(result.diameters[0].designFound);
    const auto error = std::find_if(result.messages.begin(), result.messages.end(),
                                    [](const Message& m) { return m.kind == MessageKind::Error; });
    ASSERT_NE(error, result.messages.end());
    EXPECT_EQ(error->text, "NEED ANOTHER SOIL LAYER");
}

// Eight threads at once on different problems give what one thread gives alone.
TEST(EngineInterface, EightThreadsAtOnceAsOneAtATime) {
    const std::vector<fs::path> documents = allDocuments();
    std::vector<std::string> inputs;
    for (const fs::path& document : documents)
        inputs.push_back(fileText(document.string()));
    const AnalysisOptions options = asMemoryRun();
    std::vector<AnalysisResult> alone;
    for (const std::string& input : inputs)
        alone.push_back(analyse(input, options));

    constexpr std::size_t kThreads = 8;
    constexpr std::size_t kRounds = 2;
    std::vector<std::vector<AnalysisResult>> together(kThreads);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (std::size_t k = 0; k < kRounds * inputs.size(); ++k)
                together[t].push_back(analyse(inputs[(k + t * 5) % inputs.size()], options));
        });
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t t = 0; t < kThreads; ++t)
        for (std::size_t k = 0; k < together[t].size(); ++k) {
            const std::size_t i = (k + t * 5) % inputs.size();
            const AnalysisResult& a = alone[i];
            const AnalysisResult& b = together[t][k];
            const std::string name = documents[i].filename().string();
            ASSERT_EQ(b.code, a.code) << name;
            EXPECT_EQ(b.report, a.report) << name;
            EXPECT_EQ(b.plotData, a.plotData) << name;
            EXPECT_EQ(b.loadTransfer, a.loadTransfer) << name;
            ASSERT_EQ(b.diameters.size(), a.diameters.size()) << name;
            for (std::size_t d = 0; d < a.diameters.size(); ++d) {
                ASSERT_EQ(b.diameters[d].rows.size(), a.diameters[d].rows.size()) << name;
                for (std::size_t r = 0; r < a.diameters[d].rows.size(); ++r)
                    EXPECT_EQ(b.diameters[d].rows[r].QU, a.diameters[d].rows[r].QU) << name;
            }
        }
}

// The calculation behind the numbers adds up to them: QS is the running sum of the step
// side resistances down to the last step serving the row's length, QB the weighted mean of
// its zone.
TEST(EngineInterface, DetailsAddUpToTheReportedQsAndQb) {
    for (const char* fixture : {"accept_clay.vrd", "accept_sand_n_only.vrd"}) {
        SCOPED_TRACE(fixture);
        AnalysisOptions options;
        options.details = true;
        const AnalysisResult result =
            analyseFile(std::string(VORLAN_FIXTURES "/") + fixture, options);
        ASSERT_EQ(result.code, 0);
        ASSERT_FALSE(result.si); // details and rows both in tons
        ASSERT_EQ(result.diameters.size(), 1u);
        const DiameterResult& d = result.diameters[0];
        ASSERT_EQ(d.bases.size(), d.rows.size());
        ASSERT_FALSE(d.steps.empty());
        int weighted = 0;
        for (std::size_t k = 0; k < d.rows.size(); ++k) {
            const BaseDetail& base = d.bases[k];
            float sum = 0.0f;
            bool served = false;
            for (const StepDetail& step : d.steps) {
                if (step.tipIndex > base.tipIndex) break;
                sum += static_cast<float>(step.sideResistance);
                EXPECT_FLOAT_EQ(sum, static_cast<float>(step.runningSide)) << step.depth;
                served = served || step.tipIndex == base.tipIndex;
            }
            ASSERT_TRUE(served) << base.tipIndex;
            EXPECT_FLOAT_EQ(sum, static_cast<float>(d.rows[k].QS)) << d.rows[k].length;
            EXPECT_EQ(base.QB, d.rows[k].QB);
            if (base.rule != "weighted mean over two base diameters") continue;
            ++weighted;
            double sumWeighted = 0, sumWeights = 0;
            for (std::size_t i = 0; i < base.weights.size(); ++i) {
                sumWeighted += base.weights[i] * base.values[i];
                sumWeights += base.weights[i];
            }
            EXPECT_NEAR(sumWeighted / sumWeights, d.rows[k].QB, 1e-6 * d.rows[k].QB);
        }
        EXPECT_GT(weighted, 0);
    }

    // By hand, the first step of the clay (su 2000 psf, alpha 0.55 for su/pa below 1.5,
    // 120 pcf, D 3 ft): f = 0.55 x 2000 / 2000 = 0.55 tsf; the step carries
    // 0.55 x 3.142 x 3 x 1 = 5.1843 tons; the stress at mid-step is 120 x 0.5 = 60 psf.
    AnalysisOptions options;
    options.details = true;
    const AnalysisResult clay = analyseFile(VORLAN_FIXTURES "/accept_clay.vrd", options);
    const StepDetail& first = clay.diameters.at(0).steps.at(0);
    EXPECT_EQ(first.method, "clay, alpha");
    EXPECT_FLOAT_EQ(static_cast<float>(first.coefficient), 0.55f);
    EXPECT_FLOAT_EQ(static_cast<float>(first.unitSide), 0.55f);
    EXPECT_NEAR(first.sideResistance, 5.1843, 1e-4);
    EXPECT_FLOAT_EQ(static_cast<float>(first.midStepStress), 60.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(first.verticalStress), 120.0f);
    // Its first zone: two diameters of 3 ft make six entries weighted 0, 0.2, 0.4, 0.6,
    // 0.5333 and 0.4667 (0.6 r / 0.5 up to r = 0.5, then 0.6 (2 - r) / 1.5, r = (k - 1) / 6).
    const BaseDetail& zone = clay.diameters[0].bases.at(0);
    const double expected[] = {
        0.0, 0.2, 0.4, 0.6, 0.6 * (4.0 / 3.0) / 1.5, 0.6 * (7.0 / 6.0) / 1.5};
    ASSERT_EQ(zone.weights.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(zone.weights[i], expected[i], 1e-6) << i;
}

} // namespace
} // namespace vorlan
