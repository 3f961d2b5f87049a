/*
 * Support for the graph window tests. A test fills the fixture's graph with fillCapacityGraph
 * before makeForm builds a TPlotForm over it. The fixture hands the window its services, all of
 * them fixture members: a scripted message service, ScriptedPrinters and ScriptedFiles, whose
 * answers the test sets beforehand, and a runDialog that returns whatever `dialogScript` decides.
 * Mouse input is delivered synchronously with sendEvent, so each helper's effects are visible as
 * soon as it returns. TearDown destroys the window and then flushes deferred deletions.
 */
#pragma once
// Shared by the graph window tests: a capacity graph, a window over it with scripted
// services, and mouse events sent straight to the window.
#include "MessageService.h"
#include "PlotForm.h"
#include "PlotFormServices.h"
#include "WidgetTestApplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPrinter>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorlan::toolkit::testing {

// Capacity against depth: curve c is Dia=(3 + c) ft with capacity (c + 1) x 12 x depth down
// to 60 ft; three soil layers.
inline void fillCapacityGraph(TGraphPlot& graph, int curves) {
    // The print test expects this caption as the printer's document name.
    graph.Caption = "Ultimate Total Capacity";
    graph.XCaption = "Ultimate Total Capacity ";
    graph.XUnits = "F2";
    graph.YCaption = "Depth ";
    graph.YUnits = "L2";
    graph.SetCurveCount(curves);
    // 61 points matches the loop below, which writes indices 0 through 60.
    graph.SetPointCount(61);
    for (int c = 0; c < curves; ++c) {
        // Curve c is named Dia=(3 + c) ft, so four curves give "Dia=3 ft" through "Dia=6 ft".
        graph.Curves[c].Name = "Dia=" + std::to_string(3 + c) + " ft";
        for (int j = 0; j <= 60; ++j)
            graph.Curves[c].Points[j] = {(c + 1) * 12.0L * j, static_cast<long double>(j)};
    }
    // Three layers of one point each, with second coordinates 20, 40 and 60 on the depth axis.
    graph.SetLayerCount(3);
    graph.SetLayerPointCount(1);
    graph.Layers[0].Name = " SAND ";
    graph.Layers[0].Points[0] = {1, 20};
    graph.Layers[1].Name = " CLAY ";
    graph.Layers[1].Points[0] = {2, 40};
    graph.Layers[2].Name = " WEAK ROCK ";
    graph.Layers[2].Points[0] = {10, 60};
}

// A printer service whose dialogs answer from the test.
class ScriptedPrinters : public PrinterService {
public:
    // HasPrinter reads this each time, so a test can switch it and call UpdateMenu again.
    bool hasPrinter = true;
    // By default both dialogs return false, so an unscripted print or page setup counts as
    // cancelled.
    std::function<bool(QPrinter&)> printDialog = [](QPrinter&) { return false; };
    std::function<bool(QPrinter&, PageChoice&)> pageSetupDialog = [](QPrinter&, PageChoice&) {
        return false;
    };
    // Records the printer handed to either dialog, so a test can read its page layout after Print
    // returns.
    QPrinter* lastPrinter = nullptr;

    bool HasPrinter() const override { return hasPrinter; }
    bool RunPrintDialog(QPrinter& printer, QWidget*) override {
        lastPrinter = &printer;
        return printDialog(printer);
    }
    bool RunPageSetupDialog(QPrinter& printer, PageChoice& margins, QWidget*) override {
        lastPrinter = &printer;
        return pageSetupDialog(printer, margins);
    }
};

class ScriptedFiles : public SaveFileService {
public:
    std::optional<std::string> answer;
    std::string answerFilter; // the filter the user leaves chosen; empty: the one shown first
    // Holds the whole filter text from the last request, so a test can search it for one type's
    // entry.
    std::string askedFilter;
    Request asked;
    std::optional<Answer> AskSaveFileName(QWidget*, const Request& request) override {
        askedFilter = request.filter;
        asked = request;
        // No answer set means the dialog was cancelled, so no name is returned.
        if (!answer) return std::nullopt;
        // The answer's filter is the scripted one, or the request's selected filter when none is
        // scripted.
        return Answer{*answer, answerFilter.empty() ? request.selectedFilter : answerFilter};
    }
};

class PlotFormFixture : public ::testing::Test {
protected:
    // The shared QApplication must exist before any widget is made.
    void SetUp() override { ensureWidgetApplication(); }
    void TearDown() override {
        // The window is destroyed first, then deferred deletions it posted are run, so they finish
        // inside this test rather than leaking into the next.
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    PlotFormServices services() {
        PlotFormServices result;
        result.messages = &messages;
        // Each modal dialog is counted. Without a script it is answered Rejected, so an unexpected
        // dialog cancels instead of blocking.
        result.runDialog = [this](QDialog& dialog) {
            ++dialogsRun;
            return dialogScript ? dialogScript(dialog) : static_cast<int>(QDialog::Rejected);
        };
        result.printers = &printers;
        result.files = &files;
        return result;
    }

    TPlotForm& makeForm() {
        // The form takes the fixture's graph, so the graph must be filled before this call.
        form = std::make_unique<TPlotForm>(graph, services());
        form->resize(800, 600);
        form->show();
        // Delivers the events from show and resize, so the window's layout is current before the
        // test reads it.
        QCoreApplication::processEvents();
        return *form;
    }

    static void send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                     Qt::MouseButtons buttons) {
        // Builds the event at the widget-local point and maps it to global coordinates, so both
        // positions agree.
        QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
    }

    static void dragZoomBox(QWidget& widget, QPoint from, QPoint to) {
        send(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // A move through the midpoint with the left button held gives the drag an intermediate
        // position before its end.
        send(widget, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    static void rightClick(QWidget& widget, QPoint at) {
        send(widget, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        send(widget, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    }

    static void moveMouse(QWidget& widget, QPoint at) {
        send(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    }

    static void doubleClickLegendEntry(TPlotForm& window, int entry) {
        QWidget& legend = *window.LegendWidget();
        // y = entry × 16 + 4 falls inside that entry's 16-pixel row.
        const QPoint at(10, entry * 16 + 4);
        // Press, release, double-click, release is the sequence Qt delivers for a real double
        // click.
        send(legend, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(legend, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        send(legend, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        send(legend, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }

    TGraphPlot graph;
    platform::ScriptedMessageService messages;
    ScriptedPrinters printers;
    ScriptedFiles files;
    std::function<int(QDialog&)> dialogScript;
    bool acceptNext = true;
    // Counts every dialog that goes through runDialog, so a test can check that none opened.
    int dialogsRun = 0;
    std::unique_ptr<TPlotForm> form;
};

} // namespace vorlan::toolkit::testing
