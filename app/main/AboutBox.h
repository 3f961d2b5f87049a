#pragma once
// The About box: product, version, description, today's date, the release date, the
// computer's local IP address and the maker's contact lines.
#include <QDialog>

class QLabel;

namespace vorlan::app {

struct MainFormServices;

inline constexpr const char* kProductDescription =
    "A program for analyzing the axial capacity and short-term settlement of drilled shafts "
    "under axial loading.";

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(const MainFormServices& services, QWidget* parent = nullptr);
    // The release date "12/10/12" (month/day/year) in the user's short date format.
    static QString ReleaseDateText();
};

} // namespace vorlan::app
