// vorlan-plots: reads a document and the plot data file of its analysis into the result
// graphs, as the desktop program does after a run, and writes the graphs as PNG pictures
// with the soil layers shown. Draws offscreen; no display is needed.
#include "ConsoleMessageService.h"
#include "DocumentCommands.h"
#include "PlotsOptions.h"
#include "ResultGraphs.h"
#include "ResultPictures.h"
#include "StudyCharts.h"

#include <QGuiApplication>

#include <filesystem>
#include <iostream>

namespace {

// Qt's remark about a missing XDG_RUNTIME_DIR means nothing to a program that only draws
// pictures; everything else Qt says still reaches standard error.
void reportQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("QStandardPaths:"))) return;
    std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << "\n";
}

constexpr int kExitUsage = 64;
constexpr int kExitUnreadable = 65;
constexpr int kExitCannotWrite = 73;

} // namespace

int main(int argc, char** argv) {
    using namespace vorlan;
    // the charts of vorlan-run's studies
    if (argc == 4 && std::string(argv[1]) == "--chart") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(reportQtMessage);
        QGuiApplication application(argc, argv);
        return app::studyChartCommand(argv[2], argv[3]);
    }
    std::string error;
    const auto options =
        app::parsePlotsOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "vorlan-plots: " << error << "\n" << app::kPlotsUsage;
        return kExitUsage;
    }
    if (options->help) {
        std::cout << app::kPlotsUsage;
        return 0;
    }

    // pictures only: never ask for a display
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(reportQtMessage);
    QGuiApplication application(argc, argv);

    app::ConsoleMessageService messages(std::cerr, "vorlan-plots");
    model::DocumentCommands commands(messages);
    if (!commands.OpenDocument(options->document, options->olderLayout
                                                      ? model::DocumentLayout::Older
                                                      : model::DocumentLayout::Current))
        return kExitUnreadable;

    app::ResultGraphs graphs(commands, messages);
    if (!graphs.LoadPlotFile(options->plotFile, true)) {
        std::cerr << "vorlan-plots: the plot data file " << options->plotFile
                  << " cannot be read\n";
        return kExitUnreadable;
    }
    if (!options->measuredFile.empty()) {
        app::MeasuredReading reading = app::ReadMeasuredLoadTest(options->measuredFile);
        if (!reading.test) {
            std::cerr << "vorlan-plots: " << reading.error << "\n";
            return kExitUnreadable;
        }
        graphs.SetMeasuredCurve(std::move(reading.test));
    }
    const auto pictures = app::resultPictures(graphs, commands.Document());
    if (pictures.empty()) {
        std::cerr << "vorlan-plots: the plot data file " << options->plotFile
                  << " holds no diameter; no pictures\n";
        return kExitUnreadable;
    }
    const std::string prefix = std::filesystem::path(options->document).stem().string();
    const auto written = app::writeResultPictures(
        pictures, commands.Document().Title, options->outputFolder, prefix, options->size, error);
    for (const std::string& path : written)
        std::cout << path << "\n";
    if (!error.empty()) {
        std::cerr << "vorlan-plots: " << error << "\n";
        return kExitCannotWrite;
    }
    return 0;
}
