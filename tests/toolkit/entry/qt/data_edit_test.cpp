// The numeric entry field as a user meets it: typing, Enter, leaving the field, the label.
#include "WidgetTestApplication.h"

#include "MessageService.h"
#include "TDataEdit.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using vorlan::platform::ScriptedMessageService;
using vorlan::toolkit::TDataEdit;

// A window with a labelled field and a second field to move the focus to.
struct FieldWindow {
    bool applicationReady = (ensureWidgetApplication(), true);
    ScriptedMessageService messages;
    QWidget window;
    QLabel* label = new QLabel(&window);
    TDataEdit* field = new TDataEdit(messages, &window);
    TDataEdit* other = new TDataEdit(messages, &window);

    FieldWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(label);
        layout->addWidget(field);
        layout->addWidget(other);
        field->SetEditLabel(label);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    // Types into an emptied field (a "-" over a selected value would append to it).
    void type(const QString& text) {
        field->clear();
        QTest::keyClicks(field, text);
    }
    void pressEnter() { QTest::keyClick(field, Qt::Key_Return); }
    std::vector<std::string> messagesShown() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages.Shown())
            texts.push_back(shown.message);
        return texts;
    }
};

struct EntryCase {
    const char* typed;
    const char* shown;
    double number;
};

TEST(DataEdit, EnterRewritesAnExpressionAsItsValueAndSelectsIt) {
    const EntryCase cases[] = {{"2*3", "6", 6.0},
                               {"10/4", "2.5", 2.5},
                               {"2^-1", "0.5", 0.5},
                               {"(2+3)*4", "20", 20.0},
                               {" 7 ", "7", 7.0}};
    for (const auto& entry : cases) {
        FieldWindow w;
        w.type(entry.typed);
        w.pressEnter();
        EXPECT_EQ(w.field->text().toStdString(), entry.shown) << entry.typed;
        EXPECT_DOUBLE_EQ(w.field->Number(), entry.number) << entry.typed;
        EXPECT_TRUE(w.field->Valid()) << entry.typed;
        EXPECT_EQ(w.field->selectedText(), w.field->text()) << entry.typed;
        EXPECT_TRUE(w.messages.Shown().empty()) << entry.typed;
    }
}

struct RefusalCase {
    const char* typed;
    double minVal;
    double maxVal;
    bool integerOnly;
    bool minExclusive;
    const char* message;
    const char* textAfter; // the clamped value, or the entry left for correction
};

TEST(DataEdit, RefusedEntriesShowTheirMessageAndKeepTheFocus) {
    const double lowest = -std::numeric_limits<double>::max();
    const double highest = std::numeric_limits<double>::max();
    const RefusalCase cases[] = {
        {"45", lowest, 30, false, false, "Entry must be less than or equal to 30", "30"},
        {"-3", 0, highest, false, false, "Entry must be greater than or equal to 0", "0"},
        {"2.5", lowest, highest, true, false, "Entry must be an integer.", "2.5"},
        {"abc", lowest, highest, true, false, "Entry must be a valid integer.", "abc"},
        {"abc", lowest, highest, false, false,
         "Entry could not be evaluated:\rinvalid character(s) in expression", "abc"},
        {"1/0", lowest, highest, false, false, "Division by zero", "1/0"},
        // a diameter, a modulus or a factor of safety must lie above 0
        {"0", 0, highest, false, true, "Entry must be greater than 0", "0"},
        {"-2", 0, highest, false, true, "Entry must be greater than 0", "-2"},
    };
    for (const auto& entry : cases) {
        FieldWindow w;
        w.field->SetMaxVal(entry.maxVal);
        w.field->SetMinVal(entry.minVal);
        w.field->SetIntegerOnly(entry.integerOnly);
        w.field->SetMinExclusive(entry.minExclusive);
        w.type(entry.typed);
        // leaving for the other field of the window runs the exit check
        w.other->setFocus();
        ASSERT_EQ(w.messagesShown(), std::vector<std::string>{entry.message}) << entry.typed;
        EXPECT_EQ(w.field->text().toStdString(), entry.textAfter) << entry.typed;
        EXPECT_FALSE(w.field->Valid()) << entry.typed;
        EXPECT_TRUE(w.field->hasFocus()) << entry.typed;
    }
}

TEST(DataEdit, AClampedValueIsRefusedOnceThenAccepted) {
    FieldWindow w;
    w.field->SetMaxVal(30);
    w.type("45");
    EXPECT_FALSE(w.field->ValidateEntry());
    EXPECT_EQ(w.field->text(), "30");
    EXPECT_TRUE(w.field->ValidateEntry());
    EXPECT_DOUBLE_EQ(w.field->Number(), 30.0);
    EXPECT_EQ(w.messages.Shown().size(), 1u);
}

TEST(DataEdit, AValueAboveAnExclusiveMinimumIsAccepted) {
    FieldWindow w;
    w.field->SetMinVal(0);
    w.field->SetMinExclusive(true);
    w.type("0.001");
    EXPECT_TRUE(w.field->ValidateEntry());
    EXPECT_TRUE(w.messages.Shown().empty());
}

TEST(DataEdit, AnOperatorAfterSelectAllAppendsToTheValue) {
    FieldWindow w;
    w.field->SetNumber(21);
    w.field->selectAll();
    QTest::keyClicks(w.field, "*2");
    w.pressEnter();
    EXPECT_EQ(w.field->text(), "42");
    // a digit typed over the selection still replaces it
    QTest::keyClicks(w.field, "5");
    EXPECT_EQ(w.field->text(), "5");
}

TEST(DataEdit, HexFieldShowsDollarAndFourDigits) {
    FieldWindow w;
    w.field->SetHex(true);
    w.field->SetNumber(255);
    EXPECT_EQ(w.field->text(), "$00FF");
    EXPECT_DOUBLE_EQ(w.field->Number(), 255.0);
}

TEST(DataEdit, BoundsAdjustEachOtherAndTheValue) {
    FieldWindow w;
    w.field->SetNumber(50);
    w.field->SetMaxVal(30); // the value follows the new maximum
    EXPECT_EQ(w.field->text(), "30");
    w.field->SetMinVal(40); // a minimum above the maximum stores the maximum
    EXPECT_DOUBLE_EQ(w.field->MinVal(), 30.0);
    w.field->SetNumber(-5);
    EXPECT_EQ(w.field->text(), "30");
}

TEST(DataEdit, LabelShowsCaptionWithUnitsAndFollowsEnabling) {
    FieldWindow w;
    w.field->SetCaption("&Depth of water table");
    w.field->SetUnitsString("L2");
    EXPECT_EQ(w.label->text(), "&Depth of water table (ft)");
    w.field->SetUnits(2);
    EXPECT_EQ(w.label->text(), "&Depth of water table (m)");
    w.field->SetUnitsString("F/L²");
    EXPECT_EQ(w.label->text(), "&Depth of water table (kN/m²)");
    w.field->SetUnits(1);
    EXPECT_EQ(w.label->text(), "&Depth of water table (lbs/in²)");
    EXPECT_EQ(w.label->buddy(), w.field);
    w.field->setEnabled(false);
    EXPECT_FALSE(w.label->isEnabled());
    w.field->setEnabled(true);
    EXPECT_TRUE(w.label->isEnabled());
}

TEST(DataEdit, ChangedIsRaisedByTypingOnly) {
    FieldWindow w;
    int changes = 0;
    QObject::connect(w.field, &TDataEdit::Changed, [&changes] { ++changes; });
    w.field->SetNumber(12);
    w.type("10/4");
    const int typed = changes;
    EXPECT_EQ(typed, 4);
    w.pressEnter(); // the rewrite to 2.5 is no change by the user
    EXPECT_EQ(changes, typed);
}

TEST(DataEdit, LeavingTheWholeWindowDoesNotCheckTheField) {
    FieldWindow w;
    w.field->SetMaxVal(30);
    w.type("45");
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    elsewhere.setFocus();
    // the window's own deactivation checks the field; no message from the field itself
    EXPECT_TRUE(w.messages.Shown().empty());
    EXPECT_EQ(w.field->text(), "45");
}

} // namespace

namespace {

// Tab and Shift+Tab say what Enter says, also in a window whose only control is the field
// (where the focus has nowhere to go and used to stay without a word), and the field keeps
// the focus; an accepted entry lets the focus move.
TEST(DataEdit, TabShowsTheMessageOfEnterAndKeepsTheFocus) {
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {{"45", "Entry must be less than or equal to 30"},
                 {"abc", "Entry could not be evaluated:\rinvalid character(s) in expression"}};
    for (const auto& entry : cases)
        for (const bool alone : {false, true})
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
                FieldWindow w;
                if (alone) w.other->hide();
                w.field->SetMaxVal(30);
                w.type(entry.typed);
                w.pressEnter();
                const std::vector<std::string> byEnter = w.messagesShown();
                ASSERT_EQ(byEnter, std::vector<std::string>{entry.message}) << entry.typed;
                w.messages.Clear();
                w.type(entry.typed);
                QTest::keyClick(w.field, key);
                EXPECT_EQ(w.messagesShown(), byEnter) << entry.typed << " alone " << alone;
                EXPECT_TRUE(w.field->hasFocus()) << entry.typed;
                EXPECT_FALSE(w.field->Valid()) << entry.typed;
            }
    FieldWindow w;
    w.type("2*3");
    QTest::keyClick(w.field, Qt::Key_Tab);
    EXPECT_TRUE(w.messages.Shown().empty());
    EXPECT_TRUE(w.other->hasFocus());
    EXPECT_EQ(w.field->text(), QString("6"));
}

TEST(DataEdit, AConvertedValueShowsCleanAndPassingThroughKeepsItWhole) {
    FieldWindow w;
    // 3 ft in metres after a conversion in single precision.
    const double metres = 0.914400000003658;
    w.field->SetNumber(metres);
    EXPECT_EQ(w.field->text(), QString("0.9144"));
    // Tab to the other field and back: the check runs and nothing is typed.
    QTest::keyClick(w.field, Qt::Key_Tab);
    EXPECT_TRUE(w.other->hasFocus());
    EXPECT_TRUE(w.field->Valid());
    EXPECT_EQ(w.field->text(), QString("0.9144"));
    EXPECT_EQ(w.field->Number(), metres);
    // Typing the shown digits again is an edit: the field now holds 0.9144 itself.
    w.field->setFocus();
    w.type("0.9144");
    w.pressEnter();
    EXPECT_EQ(w.field->Number(), 0.9144);
}

} // namespace
