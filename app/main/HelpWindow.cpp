/*
 * Shows the program's manuals in a window of their own, read from files under the program folder.
 * The constructor joins a button bar to a QTextBrowser whose history drives Back and Forward.
 * ShowManual loads a manual's first page. Every clicked link passes to followLink, which keeps
 * manual pages here and hands other files and web addresses to the desktop. OpenInBrowser gives
 * the page shown to the desktop's browser, and any failure is reported through the message
 * service.
 */
#include "HelpWindow.h"

#include "DesktopService.h"
#include "MessageService.h"
#include "QtServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>

namespace vorlan::app {

THelpWindow::THelpWindow(std::string programFolder, platform::DesktopService& desktop,
                         platform::MessageService& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), programFolder_(std::move(programFolder)), desktop_(desktop),
      messages_(messages) {
    setObjectName("HelpWindow");
    setWindowTitle("Vorlan 2012 Help");
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* back = new QPushButton("&Back", this);
    auto* forward = new QPushButton("&Forward", this);
    auto* user = new QPushButton("&User's Manual", this);
    auto* technical = new QPushButton("&Technical Manual", this);
    auto* browser = new QPushButton("Open in B&rowser", this);
    browser->setObjectName("OpenInBrowser");
    browser->setToolTip("Show this page in the desktop's web browser");
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addSpacing(12);
    bar->addWidget(user);
    bar->addWidget(technical);
    bar->addStretch(1);
    bar->addWidget(browser);
    layout->addLayout(bar);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("Browser");
    // Every link goes through followLink: pages of the manuals here, the web to the browser.
    browser_->setOpenLinks(false);
    layout->addWidget(browser_, 1);
    // Both buttons start disabled; the connections below keep them in step with the browser's
    // history from then on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(user, &QPushButton::clicked, this, [this] { ShowManual(Manual::User); });
    connect(technical, &QPushButton::clicked, this, [this] { ShowManual(Manual::Technical); });
    connect(browser, &QPushButton::clicked, this, [this] { OpenInBrowser(); });
    connect(browser_, &QTextBrowser::anchorClicked, this, &THelpWindow::followLink);
    resize(900, 700);
}

bool THelpWindow::ShowManual(Manual manual) {
    const std::string file = ManualFile(programFolder_, manual);
    std::error_code error;
    // The error_code form keeps a bad path from throwing, so a missing or unreadable file counts
    // as not installed. The page shown and shown_ then stay as they were.
    if (!std::filesystem::is_regular_file(file, error)) {
        messages_.ShowInformation(MissingManualMessage(manual, file));
        return false;
    }
    // shown_ changes only once the file is known to exist.
    shown_ = manual;
    browser_->setSource(QUrl::fromLocalFile(platform::FromFileName(file)));
    setWindowTitle(manual == Manual::User ? "Vorlan 2012 User's Manual"
                                          : "Vorlan 2012 Technical Manual");
    return true;
}

void THelpWindow::followLink(const QUrl& url) {
    const QUrl target = browser_->source().resolved(url);
    if (target.isLocalFile()) {
        const QString path = target.toLocalFile();
        // another page of the manuals, or a place in this one
        if (path.endsWith(".html", Qt::CaseInsensitive) || path.endsWith(".htm", Qt::CaseInsensitive)) {
            // setSource adds to the history, so Back returns to the page the link was on.
            browser_->setSource(target);
            return;
        }
        if (!desktop_.OpenFile(platform::ToFileName(path)))
            messages_.ShowInformation("The file " + platform::ToFileName(path) +
                                      " could not be opened.");
        return;
    }
    // Anything that is not a local file goes to the desktop whole; a failure is reported, not
    // returned.
    if (!desktop_.OpenUrl(target.toString().toStdString()))
        messages_.ShowInformation("The address " + target.toString().toStdString() +
                                  " could not be opened in the web browser.");
}

bool THelpWindow::OpenInBrowser() {
    const QUrl page = browser_->source();
    const std::string file = platform::ToFileName(page.toLocalFile());
    // When the page shown has no local file name, nothing is opened and no message is shown.
    if (file.empty()) return false;
    if (desktop_.OpenFile(file)) return true;
    messages_.ShowInformation("The manual " + file +
                              " could not be opened in the web browser; it is shown here.");
    return false;
}

} // namespace vorlan::app
