#pragma once
// The program's texts and colours as Qt takes them: a Windows-1252 string (the documents' and
// tables' own text) as a QString and back, a canvas colour as a QColor.
#include "Canvas.h"
#include "QtCanvas.h"

#include <QColor>
#include <QString>

#include <string>

namespace vorlan::platform {

inline QString toQt(const std::string& text) {
    return fromWindows1252(text);
}

inline std::string fromQt(const QString& text) {
    return toWindows1252(text);
}

inline QColor toQColor(Color colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace vorlan::platform
