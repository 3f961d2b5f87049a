#pragma once
// THelpWindow: the manuals read inside the program (the user's manual with its pictures, the
// technical manual), with Back, Forward and the choice of manual; "Open in &Browser" hands
// the page shown to the desktop's browser. Links to the web go to the browser as well.
#include "InstalledFiles.h"

#include <QWidget>

#include <string>

class QPushButton;
class QTextBrowser;

namespace vorlan::platform {
class DesktopService;
class MessageService;
} // namespace vorlan::platform

namespace vorlan::app {

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    THelpWindow(std::string programFolder, platform::DesktopService& desktop,
                platform::MessageService& messages, QWidget* parent = nullptr);

    // Shows the manual from its start; false (and said) when it is not installed.
    bool ShowManual(Manual manual);
    // The page shown to the desktop's browser; false (and said) when that failed.
    bool OpenInBrowser();

    QTextBrowser* Browser() const { return browser_; }
    Manual Shown() const { return shown_; }

private:
    void followLink(const QUrl& url);
    std::string programFolder_;
    platform::DesktopService& desktop_;
    platform::MessageService& messages_;
    QTextBrowser* browser_ = nullptr;
    Manual shown_ = Manual::User;
};

} // namespace vorlan::app
