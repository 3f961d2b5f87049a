#pragma once
// A main-window stand-in for the data-entry windows: the document commands, scripted message
// boxes and a multiple-document area shown offscreen.
#include "WidgetTestApplication.h"

#include "DataForm.h"
#include "DataWindows.h"
#include "DocumentCommands.h"
#include "MessageService.h"
#include "TDataEdit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct FormsFixture {
    bool applicationReady = (ensureWidgetApplication(), true);
    vorlan::platform::ScriptedMessageService messages;
    vorlan::model::DocumentCommands commands{messages};
    QMdiArea area;
    vorlan::app::DataWindowContext context{commands, messages, &area};
    int modifiedCalls = 0;

    FormsFixture() {
        context.onModified = [this] { ++modifiedCalls; };
        area.resize(1000, 800);
        area.show();
        area.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&area));
    }

    vorlan::model::TProgramData& document() { return commands.Document(); }

    vorlan::app::TDataForm* open(vorlan::app::DataFormKind kind) {
        vorlan::app::openDataWindow(context, kind);
        return vorlan::app::openDataForm(context, kind);
    }
    bool isOpen(vorlan::app::DataFormKind kind) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return vorlan::app::openDataForm(context, kind) != nullptr;
    }
    // Closes the window as its close box does; true when it closed.
    bool close(vorlan::app::DataFormKind kind) {
        vorlan::app::closeDataWindow(context, kind);
        return !isOpen(kind);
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
