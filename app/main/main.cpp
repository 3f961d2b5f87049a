// vorlan2012: the desktop program. Started with an optional document name.
#include "MainForm.h"
#include "QtServices.h"
#include "RegisterDataWindows.h"

#include <QApplication>

#include <clocale>
#include <exception>
#include <string>
#include <vector>

namespace {

// The application's general error display: a failure no command expected is shown in a
// message box and the program goes on, instead of ending it with the user's work.
class TVorlanApplication : public QApplication {
public:
    using QApplication::QApplication;
    vorlan::platform::MessageService* messages = nullptr;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            report(error.what());
        } catch (...) {
            report("An unexpected error occurred.");
        }
        return false;
    }

private:
    void report(const std::string& message) {
        if (messages != nullptr) messages->ShowInformation(message);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    TVorlanApplication application(argc, argv);
    QApplication::setApplicationName("Vorlan 2012");
    QApplication::setOrganizationName(vorlan::platform::kSettingsOrganisation);
    // Files are written with "."; numbers the user sees follow the user's own separator,
    // which the program keeps apart from the C library's locale.
    std::setlocale(LC_NUMERIC, "C");

    vorlan::platform::QtMessageService messages;
    application.messages = &messages;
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
    vorlan::app::RegisterDataWindows(form);
    form.Start(arguments);
    form.show();
    return QApplication::exec();
}
