#pragma once
// Widgets need a QApplication; widget tests share one, on the offscreen platform unless another
// one is asked for. It lives until the process ends and is never destroyed: tearing it down
// among the exit handlers would race Qt's own statics.
#include <QApplication>

inline void ensureWidgetApplication() {
    static QApplication* application = []() -> QApplication* {
        if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
            return existing;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "vorlan-widget-tests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)application;
}
