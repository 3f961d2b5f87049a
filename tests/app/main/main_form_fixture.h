#pragma once
// The main window over scripted services: message boxes, dialogs, settings and program starts
// are recorded and answered from scripts, so no test waits on a window. Each test works in a
// folder of its own with a copy of the example document.
#include "WidgetTestApplication.h"
#include "BusyIndicator.h"
#include "DesktopService.h"
#include "FileDialogService.h"
#include "MainForm.h"
#include "MessageService.h"
#include "SettingsService.h"
#include "TemporaryFolder.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace vorlan::app::testing {

namespace fs = std::filesystem;

inline void ensureApplication() {
    ensureWidgetApplication();
}

// A data-entry window that counts its commits and refuses them when told.
class ScriptedDataWindow : public QWidget, public DataChildWindow {
public:
    explicit ScriptedDataWindow(TMainForm& main) : main_(main) { setWindowTitle("Scripted"); }
    bool CommitValues() override {
        ++commits;
        committedInto = main_.Document().FileName;
        return accept;
    }
    void ReloadValues() override { ++reloads; }
    bool accept = true;
    int commits = 0;
    int reloads = 0;
    std::string committedInto;

private:
    TMainForm& main_;
};

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureApplication();
        previousFolder_ = fs::current_path();
        folder_ = scratch_.path();
        fs::copy_file(fs::path(VORLAN_EXAMPLES) / "pier4.vrd", pier4());
        services.messages = &messages;
        services.dialogs = &dialogs;
        services.settings = &settings;
        services.desktop = &desktop;
        services.busy = &busy;
        services.programFolder = VORLAN_BIN_DIR;
        services.runDialog = [this](QDialog& dialog) {
            shownDialogTitles.push_back(dialog.windowTitle().toStdString());
            shownDialogTexts.push_back(dialogText(dialog));
            return int(QDialog::Accepted);
        };
    }
    void TearDown() override {
        form.reset();
        fs::current_path(previousFolder_);
    }
    // Makes the window (after the test has set the services up) and starts it.
    TMainForm& start(const std::vector<std::string>& arguments = {}) {
        form = std::make_unique<TMainForm>(services);
        form->Start(arguments);
        form->show();
        return *form;
    }
    // Windows closed with "delete on close" go when the event loop next runs.
    static void flushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    fs::path pier4() const { return folder_ / "pier4.vrd"; }
    fs::path file(const std::string& name) const { return folder_ / name; }
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (const auto& m : messages.Shown())
            texts.push_back(m.message);
        return texts;
    }
    std::string caption() const { return form->windowTitle().toStdString(); }
    static std::string dialogText(QDialog& dialog) {
        std::string text;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            text += label->text().toStdString() + "\n";
        return text;
    }

    platform::ScriptedMessageService messages;
    platform::ScriptedFileDialogService dialogs;
    platform::MemorySettings settings;
    platform::ScriptedDesktopService desktop;
    platform::CountingBusyIndicator busy;
    MainFormServices services;
    std::unique_ptr<TMainForm> form;
    std::vector<std::string> shownDialogTitles;
    std::vector<std::string> shownDialogTexts;
    test_support::TemporaryFolder scratch_{"vorlan-main-test-"};
    fs::path folder_;
    fs::path previousFolder_;
};

} // namespace vorlan::app::testing
