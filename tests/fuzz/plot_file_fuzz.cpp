// The front-end's reader of the plot data file over any bytes. Its first byte chooses the
// document the graphs read it for (layout, load direction, design method, unit system); the
// rest is the file. An unreadable file is a false result, never an error that escapes.
#include "DocumentCommands.h"
#include "MessageService.h"
#include "ResultGraphs.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

using namespace vorlan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string fileName = "/tmp/vorlan-fuzz-" + std::to_string(getpid()) + ".vrp";
    const std::uint8_t options = size > 0 ? data[0] : 0;
    {
        std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
        if (size > 1)
            file.write(reinterpret_cast<const char*>(data + 1),
                       static_cast<std::streamsize>(size - 1));
    }
    platform::ScriptedMessageService messages;
    model::DocumentCommands commands(messages);
    model::TProgramData& document = commands.Document();
    document.CurrentFormat = (options & 1) == 0;
    document.LoadDirection = (options & 2) ? 2 : 1;
    document.DesignMethod = (options & 4) ? 1 : 2;
    document.SetUnitSystem((options & 8) ? 2 : 1);
    app::ResultGraphs graphs(commands, messages);
    if (graphs.LoadPlotFile(fileName, true))
        for (toolkit::TGraphPlot* graph : graphs.All())
            graphs.AddLayersGraphPlot(*graph);
    return 0;
}
