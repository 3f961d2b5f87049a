#pragma once
// The result graphs over a document, as the main window holds them, with message boxes that
// record what was shown; and plot data files written by hand from the engine's layout.
#include "DocumentCommands.h"
#include "MessageService.h"
#include "ResultGraphs.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vorlan::app::testing {

inline std::string fixture(const std::string& name) {
    return std::string(VORLAN_FIXTURES) + "/" + name;
}

struct GraphsOverDocument {
    platform::ScriptedMessageService messages;
    model::DocumentCommands commands{messages};
    ResultGraphs graphs{commands, messages};

    // Opens a fixture document in the layout asked for; fails the test when it cannot.
    void open(const std::string& name,
              model::DocumentLayout layout = model::DocumentLayout::Current) {
        ASSERT_TRUE(commands.OpenDocument(fixture(name), layout)) << name;
        messages.Clear();
    }
    model::TProgramData& document() { return commands.Document(); }
};

// A capacity row as the reader sees it: 7 values (5 in the older layout).
using PlotRow = std::vector<double>;

// One diameter block: the header, the rows given (zero row and first-depth row included, as
// the engine counts them) and the settlement rows: one curve of 15 rows, or three when the
// curve count is above 1. Settlement row k of curve c holds load 100 c + k and settlement
// 0.01 k.
inline std::string plotBlockText(int diameterCount, int rowCount, int curveCount,
                                 const std::vector<PlotRow>& rows) {
    std::string text = " " + std::to_string(diameterCount) + " " + std::to_string(rowCount) + " " +
                       std::to_string(curveCount) + "\r\n";
    char value[32];
    for (const PlotRow& row : rows) {
        for (double v : row) {
            std::snprintf(value, sizeof value, " %.6g", v);
            text += value;
        }
        text += "\r\n";
    }
    const int curves = curveCount > 1 ? 3 : 1;
    for (int c = 0; c < curves; ++c)
        for (int k = 1; k <= 15; ++k) {
            std::snprintf(value, sizeof value, " %d %.2f 0 0\r\n", 100 * c + k, 0.01 * k);
            text += value;
        }
    return text;
}

using test_support::TemporaryFolder;

// A file in a fresh temporary folder, removed with it.
class TemporaryFile {
public:
    TemporaryFile(const std::string& name, const std::string& text)
        : path_(folder_.write(name, text)) {}
    const std::string& path() const { return path_; }

private:
    TemporaryFolder folder_{"vorlan-app-"};
    std::string path_;
};

} // namespace vorlan::app::testing
