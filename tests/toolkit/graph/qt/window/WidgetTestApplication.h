#pragma once
// Widget tests share one QApplication on the offscreen platform (unless another is asked for).
// It lives until the process ends and is never destroyed: destroyed among the other statics
// at exit, it would tear down fonts and styles that the widget statics still refer to.
#include <QApplication>

inline void ensureWidgetApplication() {
    static QApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "vorlan-widget-tests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)application;
}
