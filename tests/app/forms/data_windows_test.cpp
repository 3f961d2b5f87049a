// The data-entry windows as a user meets them: limits, messages, commits and closing.
#include "FormsFixture.h"

#include "NumberForms.h"
#include "OptionsForm.h"
#include "TitleForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

namespace {

using vorlan::app::DataWindowKind;
using vorlan::app::TComputationModeForm;
using vorlan::app::TDlgOptions;
using vorlan::app::TdlgTitle;
using vorlan::model::TProgramData;

// One typed entry and its outcome: the single message expected, and the text the field holds after
// validation.
struct LimitCase {
    DataWindowKind kind;
    const char* field;
    const char* typed;
    const char* message; // empty: accepted
    const char* shownAfter;
};

// Every window's limits, the ones it always had and the ones that keep values the analysis
// refuses out of the document.
TEST(DataWindows, EachFieldAcceptsItsRangeAndRefusesWhatLiesOutside) {
    // A value beyond an "or equal" bound is replaced in the field by that bound (45 becomes 30, -1
    // becomes 0). A value failing a strict "greater than 0" bound keeps its text (0 stays 0, -3
    // stays -3). Expressions are evaluated, so 10/4 shows 2.5.
    const LimitCase cases[] = {
        {DataWindowKind::ShaftProperties, "DataEdit1", "45",
         "Entry must be less than or equal to 30", "30"},
        {DataWindowKind::ShaftProperties, "DataEdit1", "0", "Entry must be greater than 0", "0"},
        {DataWindowKind::ShaftProperties, "DataEdit1", "3", "", "3"},
        {DataWindowKind::ShaftProperties, "DataEdit2", "0", "", "0"}, // same as the minimum
        {DataWindowKind::ShaftProperties, "DataEdit2", "31",
         "Entry must be less than or equal to 30", "30"},
        {DataWindowKind::ShaftProperties, "DataEdit2", "-1",
         "Entry must be greater than or equal to 0", "0"},
        {DataWindowKind::ShaftProperties, "DataEdit3", "11",
         "Entry must be less than or equal to 10", "10"},
        {DataWindowKind::ShaftProperties, "DataEdit4", "95",
         "Entry must be less than or equal to 90", "90"},
        {DataWindowKind::ShaftProperties, "DataEdit5", "-2",
         "Entry must be greater than or equal to 0", "0"},
        {DataWindowKind::ShaftProperties, "DataEdit6", "150",
         "Entry must be less than or equal to 100", "100"},
        {DataWindowKind::ShaftProperties, "DataEdit7", "4e8",
         "Entry must be less than or equal to 300000000", "300000000"},
        {DataWindowKind::ShaftProperties, "DataEdit7", "0", "Entry must be greater than 0", "0"},
        {DataWindowKind::ShaftProperties, "DataEdit7", "4000000", "", "4000000"},
        {DataWindowKind::FactorOfSafety, "DataEdit1", "0", "Entry must be greater than 0", "0"},
        {DataWindowKind::FactorOfSafety, "DataEdit2", "-3", "Entry must be greater than 0", "-3"},
        {DataWindowKind::FactorOfSafety, "DataEdit2", "2.5", "", "2.5"},
        {DataWindowKind::ControlOptions, "DataEdit1", "0", "Entry must be greater than 0", "0"},
        {DataWindowKind::ControlOptions, "DataEdit1", "abc",
         "Entry could not be evaluated:\rinvalid character(s) in expression", "abc"},
        {DataWindowKind::DesignLoad, "deRCYCL", "-0.5", "Entry must be greater than or equal to 0",
         "0"},
        {DataWindowKind::DesignLoad, "deRCYCL", "1.5", "Entry must be less than or equal to 1",
         "1"},
        {DataWindowKind::DesignLoad, "deRCYCL", "0.7", "", "0.7"},
        {DataWindowKind::WaterTable, "DataEdit1", "10/4", "", "2.5"},
        {DataWindowKind::WaterTable, "DataEdit1", "-5", "", "-5"},
        // the value of a computation mode: above 0, the text kept to be corrected (a length
        // of -5 would turn the document into the specify-load mode with no load)
        {DataWindowKind::ShaftLength, "DataEdit1", "-5",
         "The proposed shaft length must be greater than 0.", "-5"},
        {DataWindowKind::ShaftLength, "DataEdit1", "0",
         "The proposed shaft length must be greater than 0.", "0"},
        {DataWindowKind::ShaftLength, "DataEdit1", "40", "", "40"},
        {DataWindowKind::DesignLoad, "DataEditL", "-5", "The design load must be greater than 0.",
         "-5"},
        {DataWindowKind::DesignLoad, "DataEditL", "150", "", "150"},
    };
    // Each case gets a new fixture, so messages and the document start empty and no earlier case's
    // text is counted.
    for (const auto& entry : cases) {
        FormsFixture f;
        QWidget* form = f.open(entry.kind);
        auto* field = FormsFixture::field(form, entry.field);
        FormsFixture::type(field, entry.typed);
        // ValidateEntry checks the typed text without committing it. It returns false exactly when
        // it shows a message.
        const bool accepted = field->ValidateEntry();
        // An empty message string means no message at all is expected, not one empty message.
        const std::vector<std::string> expected =
            *entry.message ? std::vector<std::string>{entry.message} : std::vector<std::string>{};
        EXPECT_EQ(f.messagesShown(), expected) << entry.field << " " << entry.typed;
        EXPECT_EQ(accepted, !*entry.message) << entry.field << " " << entry.typed;
        EXPECT_EQ(field->text().toStdString(), entry.shownAfter)
            << entry.field << " " << entry.typed;
    }
}

// The first close validates, clamps the field to 30 and refuses. The second close finds 30 in
// range and commits it.
TEST(DataWindows, AValueAboveTheLimitIsClampedAndTheWindowStaysOpenUntilClosedAgain) {
    FormsFixture f;
    QWidget* form = f.open(DataWindowKind::ShaftProperties);
    auto* minimum = FormsFixture::field(form, "DataEdit1");
    FormsFixture::type(minimum, "45");
    EXPECT_FALSE(f.close(DataWindowKind::ShaftProperties));
    EXPECT_EQ(f.messagesShown(),
              std::vector<std::string>{"Entry must be less than or equal to 30"});
    EXPECT_EQ(minimum->text(), "30");
    // The refused close committed nothing, so the new document's diameter is still 0.
    EXPECT_DOUBLE_EQ(f.document().MinDiameter, 0.0); // nothing committed yet
    EXPECT_TRUE(f.close(DataWindowKind::ShaftProperties));
    EXPECT_DOUBLE_EQ(f.document().MinDiameter, 30.0);
}

// A word cannot be clamped, so every attempt to leave the window is refused and the document keeps
// 12.
TEST(DataWindows, AWordRefusesTheCloseAndTheDocumentKeepsItsValue) {
    FormsFixture f;
    f.document().WaterDepth = 12.0;
    QWidget* form = f.open(DataWindowKind::WaterTable);
    FormsFixture::type(FormsFixture::field(form, "DataEdit1"), "deep");
    EXPECT_FALSE(f.close(DataWindowKind::WaterTable));
    EXPECT_EQ(f.messagesShown().size(), 1u);
    EXPECT_DOUBLE_EQ(f.document().WaterDepth, 12.0);
    // The main window's commit before a command is refused as well; the document still holds 12.
    EXPECT_FALSE(f.commitActive());
    EXPECT_DOUBLE_EQ(f.document().WaterDepth, 12.0);
}

// Linux programs have no extension: a first filter of *.exe would list none of them.
TEST(DataWindows, TheWordProcessorDialogListsTheSystemsPrograms) {
    // The argument picks the filter: false lists every file as a program, true keeps the .exe and
    // .com pattern.
    EXPECT_EQ(vorlan::app::ProgramFileFilter(false), QString("Programs (*);;All Files (*)"));
    EXPECT_EQ(vorlan::app::ProgramFileFilter(true),
              QString("Programs (*.exe *.com);;All Files (*)"));
}

// Control Options once committed without checking its field, so a word raised an error.
TEST(DataWindows, ControlOptionsChecksItsFieldBeforeCommitting) {
    FormsFixture f;
    QWidget* form = f.open(DataWindowKind::ControlOptions);
    FormsFixture::type(FormsFixture::field(form, "DataEdit1"), "ten");
    // Both the commit and the close check the word and refuse. Each shows one message, giving the
    // two counted below, and the increment stays at the new document's 1.
    EXPECT_FALSE(f.commitActive());
    EXPECT_FALSE(f.close(DataWindowKind::ControlOptions));
    EXPECT_DOUBLE_EQ(f.document().OutputIncrement, 1.0);
    EXPECT_EQ(f.messagesShown().size(), 2u);
}

TEST(DataWindows, EveryShaftPropertyIsCommittedToItsItem) {
    FormsFixture f;
    QWidget* form = f.open(DataWindowKind::ShaftProperties);
    // Member pointers pair each field with the document item it commits into, so one loop types
    // and a second loop checks.
    const std::pair<const char*, double TProgramData::*> fields[] = {
        {"DataEdit1", &TProgramData::MinDiameter},  {"DataEdit2", &TProgramData::MaxDiameter},
        {"DataEdit3", &TProgramData::BaseRatio},    {"DataEdit4", &TProgramData::BellAngle},
        {"DataEdit5", &TProgramData::TopExclusion}, {"DataEdit6", &TProgramData::BottomExclusion},
        {"DataEdit7", &TProgramData::ShaftModulus}};
    // The values 1.5, 2.5 up to 7.5 are distinct and inside every field's limits, so any field
    // committed into another item's place shows up as a mismatch.
    double value = 1.5;
    for (const auto& [name, item] : fields) {
        FormsFixture::type(FormsFixture::field(form, name), QString::number(value));
        value += 1.0;
    }
    EXPECT_TRUE(f.close(DataWindowKind::ShaftProperties));
    value = 1.5;
    for (const auto& [name, item] : fields) {
        EXPECT_DOUBLE_EQ(f.document().*item, value) << name;
        value += 1.0;
    }
    EXPECT_TRUE(f.messages.Shown().empty());
}

// The two computation modes exclude each other. Committing a design load zeroes the shaft length,
// and committing a length zeroes the design load.
TEST(DataWindows, ADesignLoadClearsTheShaftLengthAndALengthClearsTheLoad) {
    FormsFixture f;
    f.document().ShaftLength = 40.0;
    QWidget* form = f.open(DataWindowKind::DesignLoad);
    FormsFixture::type(FormsFixture::field(form, "DataEditL"), "200");
    EXPECT_TRUE(f.close(DataWindowKind::DesignLoad));
    EXPECT_DOUBLE_EQ(f.document().DesignLoad, 200.0);
    EXPECT_DOUBLE_EQ(f.document().ShaftLength, 0.0);

    form = f.open(DataWindowKind::ShaftLength);
    FormsFixture::type(FormsFixture::field(form, "DataEdit1"), "35");
    EXPECT_TRUE(f.close(DataWindowKind::ShaftLength));
    EXPECT_DOUBLE_EQ(f.document().ShaftLength, 35.0);
    EXPECT_DOUBLE_EQ(f.document().DesignLoad, 0.0);
}

TEST(DataWindows, CompressionStoresAReductionFactorOfOneWhateverTheFieldShows) {
    // Both kinds share the computation-mode form. A new fixture for each kind starts it from an
    // uplift document with a factor of 0.6.
    for (DataWindowKind kind : {DataWindowKind::DesignLoad, DataWindowKind::ShaftLength}) {
        FormsFixture f;
        f.document().LoadDirection = vorlan::model::kUplift;
        f.document().UpliftReduction = 0.6;
        // Both window kinds hold a TComputationModeForm, which is what makes the static cast valid
        // here.
        auto* form = static_cast<TComputationModeForm*>(f.open(kind));
        EXPECT_TRUE(form->UpliftButton()->isChecked());
        EXPECT_EQ(form->ReductionField()->text(), "0.6");
        // Choosing compression leaves 0.6 in the field, yet the commit stores 1.0.
        form->CompressionButton()->click();
        EXPECT_TRUE(f.close(kind));
        EXPECT_EQ(f.document().LoadDirection, vorlan::model::kCompression);
        EXPECT_DOUBLE_EQ(f.document().UpliftReduction, 1.0);
        EXPECT_TRUE(f.commands.Modified()); // the type of loading changed
    }
}

TEST(DataWindows, UpliftStoresTheTypedReductionFactor) {
    FormsFixture f;
    auto* form = static_cast<TComputationModeForm*>(f.open(DataWindowKind::ShaftLength));
    form->UpliftButton()->click();
    FormsFixture::type(form->ReductionField(), "0.75");
    EXPECT_TRUE(f.close(DataWindowKind::ShaftLength));
    EXPECT_EQ(f.document().LoadDirection, vorlan::model::kUplift);
    EXPECT_DOUBLE_EQ(f.document().UpliftReduction, 0.75);
}

// In the shaft length window the reduction field and its label are enabled only under uplift. The
// design load window keeps the field enabled under either loading.
TEST(DataWindows, OnlyTheShaftLengthWindowTiesTheFactorToTheTypeOfLoading) {
    FormsFixture f;
    auto* length = static_cast<TComputationModeForm*>(f.open(DataWindowKind::ShaftLength));
    EXPECT_FALSE(length->ReductionField()->isEnabled()); // compression, checked while loading
    EXPECT_FALSE(length->ReductionField()->EditLabel()->isEnabled());
    length->UpliftButton()->click();
    EXPECT_TRUE(length->ReductionField()->isEnabled());
    auto* load = static_cast<TComputationModeForm*>(f.open(DataWindowKind::DesignLoad));
    EXPECT_TRUE(load->ReductionField()->isEnabled());
    load->CompressionButton()->click();
    EXPECT_TRUE(load->ReductionField()->isEnabled());
}

// Closing with the title unchanged does not mark the document. Typing 90 characters keeps 80, and
// Return adds no second line.
TEST(DataWindows, TheTitleTakesEightyCharactersOnOneLineAndMarksOnlyAChange) {
    FormsFixture f;
    auto* form = static_cast<TdlgTitle*>(f.open(DataWindowKind::Title));
    EXPECT_EQ(form->Memo()->text(), "New Pile");
    EXPECT_TRUE(f.close(DataWindowKind::Title));
    EXPECT_FALSE(f.commands.Modified()); // unchanged title, nothing marked

    form = static_cast<TdlgTitle*>(f.open(DataWindowKind::Title));
    form->Memo()->setFocus();
    form->Memo()->clear();
    QTest::keyClicks(form->Memo(), QString(90, 'x'));
    QTest::keyClick(form->Memo(), Qt::Key_Return);
    EXPECT_EQ(form->Memo()->text(), QString(80, 'x'));
    EXPECT_TRUE(f.close(DataWindowKind::Title));
    EXPECT_EQ(f.document().Title, std::string(80, 'x'));
    EXPECT_TRUE(f.commands.Modified());
}

// Each scope has its own fixture, so the modified flag of one check cannot reach the other.
TEST(DataWindows, TypingMarksTheDocumentModifiedExceptTheOutputIncrement) {
    {
        FormsFixture f;
        QWidget* form = f.open(DataWindowKind::WaterTable);
        FormsFixture::type(FormsFixture::field(form, "DataEdit1"), "8");
        EXPECT_TRUE(f.commands.Modified());
        EXPECT_GT(f.modifiedCalls, 0);
    }
    {
        FormsFixture f;
        QWidget* form = f.open(DataWindowKind::ControlOptions);
        // Typing an output increment does not mark the document; only committing it does, as the
        // close below shows.
        FormsFixture::type(FormsFixture::field(form, "DataEdit1"), "2");
        EXPECT_FALSE(f.commands.Modified());
        // once committed the new increment is part of the document and must not be lost
        EXPECT_TRUE(f.close(DataWindowKind::ControlOptions));
        EXPECT_DOUBLE_EQ(f.document().OutputIncrement, 2.0);
        EXPECT_TRUE(f.commands.Modified());
    }
}

TEST(DataWindows, ControlOptionsEditsTheEditorPathAndTheSandTipOption) {
    // Stands in for the program dialog: it records the path it was started from and always returns
    // the same program.
    struct Chooser : vorlan::app::ProgramChooser {
        std::string started;
        std::optional<std::string> ChooseProgram(const std::string& start) override {
            started = start;
            return std::string("/usr/bin/gedit");
        }
    } chooser;
    FormsFixture f;
    std::string editor = "/usr/bin/vi";
    // The context's editor path getter and setter work on a local string here, so the test can see
    // what the window reads and commits.
    f.context.editorPath = [&editor] { return editor; };
    f.context.setEditorPath = [&editor](const std::string& path) { editor = path; };
    f.context.programChooser = &chooser;
    auto* form = static_cast<TDlgOptions*>(f.open(DataWindowKind::ControlOptions));
    EXPECT_EQ(form->EditorPath()->text(), "/usr/bin/vi");
    // The linear tip is checked on open; clicking the full tip then commits a sand tip option of
    // 0.
    EXPECT_TRUE(form->LinearTipButton()->isChecked());
    form->BrowseButton()->click();
    EXPECT_EQ(chooser.started, "/usr/bin/vi");
    form->FullTipButton()->click();
    EXPECT_TRUE(f.close(DataWindowKind::ControlOptions));
    // The browsed path reaches the setter only when the window commits on close.
    EXPECT_EQ(editor, "/usr/bin/gedit");
    EXPECT_EQ(f.document().SandTipOption, 0);
}

TEST(DataWindows, LabelsShowTheDocumentsUnitsAndFollowAUnitSwitch) {
    FormsFixture f;
    f.document().WaterDepth = 10.0;
    f.document().ShaftModulus = 1000.0;
    // Without this hook a unit switch would not reach the open windows, and their labels and
    // values would keep the old units.
    f.commands.OnUnitSystemChanged = [&f] { f.windows.ReloadUnitValues(); };
    QWidget* water = f.open(DataWindowKind::WaterTable);
    QWidget* shaft = f.open(DataWindowKind::ShaftProperties);
    auto* depth = FormsFixture::field(water, "DataEdit1");
    auto* modulus = FormsFixture::field(shaft, "DataEdit7");
    EXPECT_EQ(depth->EditLabel()->text(), "&Depth of water table (ft)");
    EXPECT_EQ(modulus->EditLabel()->text(), "&Modulus of Elasticity of Drilled Shaft  (lbs/in²)");
    f.commands.SetUnitSystem(vorlan::model::kSIUnitSystem);
    EXPECT_EQ(depth->EditLabel()->text(), "&Depth of water table (m)");
    EXPECT_TRUE(modulus->EditLabel()->text().endsWith("(kN/m²)"));
    // 10 ft = 3.048 m; 1000 lb/in² = 6894.757... kN/m²
    EXPECT_NEAR(depth->Number(), 3.048, 1e-9);
    EXPECT_NEAR(modulus->Number(), 6894.757, 1e-3);
}

// Opening a kind that is already open returns its window and adds no second sub-window. After a
// close, the same kind opens again.
TEST(DataWindows, OneWindowOfEachKind) {
    FormsFixture f;
    QWidget* first = f.open(DataWindowKind::WaterTable);
    QWidget* again = f.open(DataWindowKind::WaterTable);
    EXPECT_EQ(first, again);
    EXPECT_EQ(f.area.subWindowList().size(), 1);
    EXPECT_TRUE(f.close(DataWindowKind::WaterTable));
    EXPECT_NE(f.open(DataWindowKind::WaterTable), nullptr);
}

TEST(DataWindows, ActivatingAnotherWindowCommitsAndARefusedEntryKeepsItsWindowInFront) {
    FormsFixture f;
    QWidget* water = f.open(DataWindowKind::WaterTable);
    FormsFixture::type(FormsFixture::field(water, "DataEdit1"), "7*2");
    // Opening another window deactivates the water table window, which commits the expression 7*2
    // as 14.
    f.open(DataWindowKind::FactorOfSafety); // the water table window is left
    EXPECT_DOUBLE_EQ(f.document().WaterDepth, 14.0);

    QWidget* factors = f.form(DataWindowKind::FactorOfSafety);
    auto* side = FormsFixture::field(factors, "DataEdit1");
    // A 0 cannot be clamped under a strict bound. Leaving this window must be refused with a
    // message, and the window is brought back to the front.
    FormsFixture::type(side, "0");
    f.open(DataWindowKind::WaterTable);
    // processEvents lets the deactivation, the refusal and the reactivation run before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.messagesShown(), std::vector<std::string>{"Entry must be greater than 0"});
    EXPECT_EQ(f.area.activeSubWindow()->widget(), f.windows.Window(DataWindowKind::FactorOfSafety));
    EXPECT_EQ(side->text(), "0"); // what the user typed is kept, not reloaded
    // The refused entry did not reach the document, which keeps its earlier value of 2.5.
    EXPECT_DOUBLE_EQ(f.document().SideSafetyFactor, 2.5);
}

TEST(DataWindows, ANewDocumentFollowsTheWindowsClosedWithoutWritingIntoIt) {
    // The main window closes every window (each commits into its own document) before it
    // replaces the document: nothing typed there reaches the new one.
    FormsFixture f;
    QWidget* water = f.open(DataWindowKind::WaterTable);
    FormsFixture::type(FormsFixture::field(water, "DataEdit1"), "9");
    EXPECT_TRUE(f.close(DataWindowKind::WaterTable));
    EXPECT_DOUBLE_EQ(f.document().WaterDepth, 9.0);
    f.commands.NewDocument();
    // Flushes the deferred deletions, so windows scheduled for deletion are really gone before
    // isOpen looks them up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f.isOpen(DataWindowKind::WaterTable));
    // The replaced document starts with a depth of 0; the 9 committed into the old one does not
    // carry over.
    EXPECT_DOUBLE_EQ(f.document().WaterDepth, 0.0);
}

} // namespace

namespace {

// The main window may make the sub-window itself: the form still loads when first shown,
// follows the activations and refuses to close with a word in its field.
TEST(DataWindows, AFormInASubWindowMadeElsewhereKeepsItsRules) {
    FormsFixture f;
    f.document().WaterDepth = 6.5;
    // The form is made with the shared context and added to the area directly, not opened through
    // the registry.
    auto* form = new vorlan::app::TfrmWaterDepth(f.context);
    QMdiSubWindow* sub = f.area.addSubWindow(form);
    sub->show();
    f.area.setActiveSubWindow(sub);
    auto* depth = FormsFixture::field(form, "DataEdit1");
    // Shown for the first time, the form loads 6.5 from the document.
    EXPECT_EQ(depth->text(), "6.5");
    FormsFixture::type(depth, "depth");
    // Closing the sub-window is refused while the field holds a word.
    EXPECT_FALSE(sub->close());
    EXPECT_EQ(f.messagesShown().size(), 1u);
    FormsFixture::type(depth, "7.25");
    // FormDeactivate commits the valid 7.25 and reports true.
    EXPECT_TRUE(form->FormDeactivate());
    EXPECT_DOUBLE_EQ(f.document().WaterDepth, 7.25);
    // A plain widget in a second sub-window takes the activation away from the form.
    auto* other = f.area.addSubWindow(new QWidget);
    other->show();
    f.area.setActiveSubWindow(other);
    f.document().WaterDepth = 3.0;  // changed while the window is not active
    f.area.setActiveSubWindow(sub); // activated again: reloaded from the document
    // Activated again, the form reloads the 3.0 set while it was inactive and shows it as "3".
    EXPECT_EQ(depth->text(), "3");
}

} // namespace
