#pragma once
// Widgets need a QApplication; widget tests share one, on the offscreen platform unless another
// one is asked for.
#include <QApplication>

#include <memory>

inline void ensureWidgetApplication() {
    static std::unique_ptr<QApplication> application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "vorlan-widget-tests";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
}
