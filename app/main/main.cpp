// vorlan2012: the desktop program. Started with an optional document name.
#include "MainForm.h"
#include "QtServices.h"

#include <QApplication>

#include <clocale>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Vorlan 2012");
    QApplication::setOrganizationName(vorlan::platform::kSettingsOrganisation);
    // Files are written with "."; numbers the user sees follow the user's own separator,
    // which the program keeps apart from the C library's locale.
    std::setlocale(LC_NUMERIC, "C");

    vorlan::platform::QtMessageService messages;
    vorlan::platform::QtFileDialogService dialogs;
    vorlan::platform::QtSettingsService settings;
    vorlan::platform::QtDesktopService desktop;
    vorlan::platform::QtBusyCursor busy;
    vorlan::app::MainFormServices services;
    services.messages = &messages;
    services.dialogs = &dialogs;
    services.settings = &settings;
    services.desktop = &desktop;
    services.busy = &busy;
    services.programFolder = vorlan::platform::ToFileName(QApplication::applicationDirPath());
    services.homePage = VORLAN_HOME_PAGE;
    services.supportMail = VORLAN_SUPPORT_MAIL;

    vorlan::app::TMainForm form(services);
    messages.SetParent(&form);
    dialogs.SetParent(&form);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    form.Start(arguments);
    form.show();
    return QApplication::exec();
}
