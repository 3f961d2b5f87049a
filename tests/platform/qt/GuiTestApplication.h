#pragma once
// Fonts and painters need a QGuiApplication; tests share one, on the offscreen platform unless
// another one is asked for.
#include <QGuiApplication>

#include <memory>

inline void ensureGuiApplication() {
    static std::unique_ptr<QGuiApplication> application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "vorlan-tests";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}
