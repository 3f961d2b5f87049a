/*
 * Builds the modal About dialog as a column of word-wrapped labels, each with an object name, and
 * an OK button that accepts it. The mail and web lines appear only when the services give those
 * texts, and their links open through the services' desktop service.
 */
#include "AboutBox.h"

#include "DesktopService.h"
#include "LocalAddress.h"
#include "MainForm.h"
#include "app/RunFiles.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace vorlan::app {

QString TAboutBox::ReleaseDateText() {
    // two-digit years of the release date are of this century
    const QDate date = QDate::fromString(kBuildDate, "MM/dd/yy").addYears(100);
    // A default QLocale follows the user's locale, so the date comes out in their short format.
    return QLocale().toString(date, QLocale::ShortFormat);
}

TAboutBox::TAboutBox(const MainFormServices& services, QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle("About Vorlan");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // Labels are added in call order, which fixes the dialog's top-to-bottom order.
    const auto line = [&](const QString& text, const char* name) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setWordWrap(true);
        layout->addWidget(label);
        return label;
    };
    QLabel* product = line("Vorlan 2012", "ProductName");
    QFont big = product->font();
    // The product name is drawn bold at 1.6 times the default point size.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    product->setFont(big);
    line(QString("Version ") + kProgramVersion, "Version");
    line(kProductDescription, "Comments");
    layout->addSpacing(8);
    line("Today's Date: " + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat),
         "Today");
    line("Current Release Date: " + ReleaseDateText(), "ReleaseDate");
    line("IP Address : " + QString::fromStdString(platform::LocalIPv4Address()), "IPAddress");
    layout->addSpacing(8);
    line("Kelmor", "Maker");
    // Only the desktop pointer is captured by the link handlers; when it is null a click does
    // nothing.
    platform::DesktopService* desktop = services.desktop;
    if (!services.supportMail.empty()) {
        const QString mail = QString::fromStdString(services.supportMail);
        // The pattern holds %1 twice, so arg fills both the link target and the shown text with
        // the address.
        QLabel* label = line(QString("E-mail: <a href=\"mailto:%1\">%1</a>").arg(mail), "Mail");
        connect(label, &QLabel::linkActivated, this, [desktop](const QString& link) {
            if (desktop != nullptr) desktop->OpenUrl(link.toStdString());
        });
    }
    if (!services.homePage.empty()) {
        const QString page = QString::fromStdString(services.homePage);
        QLabel* label = line(QString("Web: <a href=\"%1\">%1</a>").arg(page), "Web");
        connect(label, &QLabel::linkActivated, this, [desktop](const QString& link) {
            if (desktop != nullptr) desktop->OpenUrl(link.toStdString());
        });
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

} // namespace vorlan::app
