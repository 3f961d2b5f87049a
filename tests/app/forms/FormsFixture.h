#pragma once
// A main-window stand-in for the data-entry windows: the document commands, scripted message
// boxes and a multiple-document area shown offscreen, with the windows registered by the
// program's own registration and opened through the registry the main window uses.
#include "WidgetTestApplication.h"

#include "DataForm.h"
#include "DataWindowContext.h"
#include "DataWindowRegistry.h"
#include "DocumentCommands.h"
#include "ElevationPrinter.h"
#include "MessageService.h"
#include "RegisterDataWindows.h"
#include "TDataEdit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct FormsFixture {
    bool applicationReady = (ensureWidgetApplication(), true);
    vorlan::platform::ScriptedMessageService messages;
    vorlan::model::DocumentCommands commands{messages};
    QMdiArea area;
    vorlan::app::DataWindowContext context{commands, messages};
    QTemporaryDir folder;
    vorlan::app::PdfElevationPrinter printer{folder.filePath("profile.pdf")};
    vorlan::app::DataWindowRegistry windows{area};
    int modifiedCalls = 0;

    FormsFixture() {
        context.onModified = [this] { ++modifiedCalls; };
        vorlan::app::RegisterDataWindows(windows, context, printer);
        area.resize(1000, 800);
        area.show();
        area.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
    }

    vorlan::model::TProgramData& document() { return commands.Document(); }

    // The form inside the window of `kind` once it is open.
    vorlan::app::TDataForm* form(vorlan::app::DataWindowKind kind) const {
        QWidget* window = windows.Window(kind);
        return window ? window->findChild<vorlan::app::TDataForm*>() : nullptr;
    }
    vorlan::app::TDataForm* open(vorlan::app::DataWindowKind kind) {
        windows.Open(kind);
        return form(kind);
    }
    bool isOpen(vorlan::app::DataWindowKind kind) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form(kind) != nullptr;
    }
    // Closes the window as its close box does; true when it closed.
    bool close(vorlan::app::DataWindowKind kind) {
        windows.Close(kind);
        return !isOpen(kind);
    }
    // The main window's commit of the active window before a command reads the document.
    bool commitActive() {
        QMdiSubWindow* active = area.activeSubWindow();
        auto* window =
            active ? dynamic_cast<vorlan::app::DataChildWindow*>(active->widget()) : nullptr;
        return window == nullptr || window->CommitValues();
    }

    static vorlan::toolkit::TDataEdit* field(QWidget* form, const char* name) {
        auto* found = form->findChild<vorlan::toolkit::TDataEdit*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Focuses the field and types into it, as a user replacing its value does.
    static void type(vorlan::toolkit::TDataEdit* field, const QString& text) {
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
    }
    std::vector<std::string> messagesShown() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages.Shown())
            texts.push_back(shown.message);
        return texts;
    }
};
