// The document commands: the "modified" bookkeeping, the save-changes question, and the
// information boxes of failed readings and writings.
#include "DocumentCommands.h"
#include "MessageService.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace vorlan::model {
namespace {

using platform::ConfirmationAnswer;
using platform::ScriptedMessageService;
using platform::ShownMessage;
using testing::fileText;
using testing::TemporaryFolder;

// Each test gets its own scripted message service, a command object bound to it, and a temporary
// folder. The commands are declared after the messages, so the service is already constructed when
// the commands take it in their initializer.
class Commands : public ::testing::Test {
protected:
    ScriptedMessageService messages;
    DocumentCommands commands{messages};
    TemporaryFolder folder;
};

// Modified() is true when the commands' own flag is set or when any table has changed.
// SetModified(false) clears both, and NewDocument leaves the flag clear even if it was set before.
TEST_F(Commands, ModifiedFollowsTheOwnFlagAndEveryTable) {
    EXPECT_FALSE(commands.Modified());
    EXPECT_TRUE(commands.IsUntitled());
    commands.SetModified(true);
    EXPECT_TRUE(commands.Modified());
    commands.SetModified(false);
    EXPECT_FALSE(commands.Modified());

    // a change in a layer's sub-table counts, and clearing the flag clears it there too
    auto* sand = commands.Tables().D().Cells(toolkit::SoilTables::kLayerDataColumn, 0).AsTable();
    // The first layer row holds a sub-table in its layer-data column, and marking only that
    // sub-table changed is enough to make the document count as modified.
    sand->SetChanged(true);
    EXPECT_TRUE(commands.Modified());
    commands.SetModified(false);
    EXPECT_FALSE(sand->Changed());
    EXPECT_FALSE(commands.Modified());

    commands.SetModified(true);
    commands.NewDocument();
    EXPECT_FALSE(commands.Modified());
}

TEST_F(Commands, OpeningAFileWithAnErrorShowsTheReadersMessage) {
    const std::string path = folder.file("bad.vrd");
    testing::writeText(path, "Pier\r\n1 \r\n2.5 1 1 1 1 2\r\n");
    // The flag is set before opening, so the later check shows that a failed open leaves the
    // document unmodified rather than keeping the old flag.
    commands.SetModified(true);
    EXPECT_FALSE(commands.OpenDocument(path, DocumentLayout::Current));
    ASSERT_EQ(messages.Shown().size(), 1u);
    const ShownMessage& box = messages.Shown()[0];
    EXPECT_EQ(box.kind, ShownMessage::Kind::Information);
    EXPECT_EQ(box.message, "Error on Line 3 Item 1\rAn integer was expected but not found.");
    EXPECT_EQ(box.caption, path); // the box names the file
    // the document keeps what was read, under the file's name, unmodified
    EXPECT_EQ(commands.Document().Title, "Pier");
    EXPECT_EQ(commands.Document().FileName, path);
    EXPECT_FALSE(commands.Modified());
}

// The older-layout fixture opens without any box, is marked as not in the current format, and
// fills two layer rows.
TEST_F(Commands, OpeningAGoodFileShowsNothing) {
    EXPECT_TRUE(
        commands.OpenDocument(VORLAN_FIXTURES "/doc_older_four_items.vrd", DocumentLayout::Older));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_FALSE(commands.Document().CurrentFormat);
    EXPECT_EQ(commands.Tables().D().RowCount(), 2);
}

// File > Open reads a file on trial before it closes any window: a damaged file leaves the
// document untouched, and a good one leaves the tables able to read it for real afterwards
// (the trial's own tables had taken the identifiers by which layers find their sub-tables).
TEST_F(Commands, AFileIsReadOnTrialWithoutTouchingTheDocument) {
    const std::string bad = folder.file("bad.vrd");
    testing::writeText(bad, "Pier\r\n1 \r\n2.5 1 1 1 1 2\r\n");
    commands.Document().Title = "Present";
    commands.SetModified(true);
    // The trial on the damaged file shows the same box as a real open, but the title, the untitled
    // state and the modified flag all stay as they were.
    EXPECT_FALSE(commands.CanOpenDocument(bad, DocumentLayout::Current));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].message,
              "Error on Line 3 Item 1\rAn integer was expected but not found.");
    EXPECT_EQ(messages.Shown()[0].caption, bad);
    EXPECT_EQ(commands.Document().Title, "Present");
    EXPECT_TRUE(commands.IsUntitled());
    EXPECT_TRUE(commands.Modified());

    const std::string good = VORLAN_EXAMPLES "/pier4.vrd";
    // A successful trial still changes nothing in the document; only the OpenDocument call below
    // replaces the title.
    EXPECT_TRUE(commands.CanOpenDocument(good, DocumentLayout::Current));
    EXPECT_EQ(commands.Document().Title, "Present");
    ASSERT_TRUE(commands.OpenDocument(good, DocumentLayout::Current));
    EXPECT_EQ(commands.Document().Title, "Pier 4 north");
    auto& layers = commands.Tables().D();
    ASSERT_EQ(layers.RowCount(), 1);
    const auto* sand = layers.Cells(toolkit::SoilTables::kLayerDataColumn, 0).AsTable();
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(sand->RowCount(), 2); // top and bottom of the layer
    // The only box shown is the one from the damaged file's trial.
    EXPECT_EQ(messages.Shown().size(), 1u);
}

// Opening the example and saving it under a new name writes the same bytes and clears the modified
// flag that was set in between.
TEST_F(Commands, SavingWritesTheFileAndClearsModified) {
    commands.OpenDocument(VORLAN_EXAMPLES "/pier4.vrd", DocumentLayout::Current);
    commands.SetModified(true);
    const std::string path = folder.file("saved.vrd");
    EXPECT_TRUE(commands.SaveDocumentAs(path));
    EXPECT_FALSE(commands.Modified());
    EXPECT_EQ(fileText(path), fileText(VORLAN_EXAMPLES "/pier4.vrd"));
}

// The folder does not exist, so the write fails. The one box shown contains the path, and the
// document stays modified.
TEST_F(Commands, AFileThatCannotBeWrittenIsReportedAndTheDocumentStaysModified) {
    commands.SetModified(true);
    const std::string path = folder.file("missing folder/doc.vrd");
    EXPECT_FALSE(commands.SaveDocumentAs(path));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(messages.Shown()[0].message.find(path), std::string::npos);
    EXPECT_TRUE(commands.Modified());
}

// QuerySaveChanges returns whether the calling command may go on. It returns true with no question
// when nothing is modified, false on Cancel or when the save leaves the document modified, and
// true on No without calling the save.
TEST_F(Commands, TheSaveChangesQuestion) {
    int saves = 0;
    const std::string path = folder.file("answer.vrd");
    auto saveAs = [&] {
        ++saves;
        commands.SaveDocumentAs(path);
    };
    // Counts a call but writes nothing, so after Yes the document is still modified and
    // QuerySaveChanges returns false.
    auto cancelledSaveAs = [&] { ++saves; };

    // not modified: no question
    EXPECT_TRUE(commands.QuerySaveChanges(saveAs));
    EXPECT_TRUE(messages.Shown().empty());

    commands.SetModified(true);
    messages.QueueAnswer(ConfirmationAnswer::Cancel);
    EXPECT_FALSE(commands.QuerySaveChanges(saveAs));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].kind, ShownMessage::Kind::Confirmation);
    EXPECT_EQ(messages.Shown()[0].message, "Do you want to save any changes?");

    // After No, the command goes on and the save callback is never called, so saves stays 0.
    messages.QueueAnswer(ConfirmationAnswer::No);
    EXPECT_TRUE(commands.QuerySaveChanges(saveAs));
    EXPECT_EQ(saves, 0);

    // Yes with the Save As dialog cancelled: the name stays new, the command stops
    messages.QueueAnswer(ConfirmationAnswer::Yes);
    EXPECT_FALSE(commands.QuerySaveChanges(cancelledSaveAs));
    EXPECT_EQ(saves, 1);

    // no answer at all (the box closed) is Cancel
    EXPECT_FALSE(commands.QuerySaveChanges(saveAs));

    // Yes with a save that succeeds: the callback runs for the second time, the file exists, and
    // the command may go on.
    messages.QueueAnswer(ConfirmationAnswer::Yes);
    EXPECT_TRUE(commands.QuerySaveChanges(saveAs));
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(std::filesystem::exists(path));
}

// The first save gives the document a name. Pointing that name into a missing folder makes
// SaveDocument fail, so Yes returns false and the document stays modified.
TEST_F(Commands, AFailedSaveAfterYesKeepsTheDocument) {
    commands.SaveDocumentAs(folder.file("named.vrd"));
    commands.SetModified(true);
    commands.Document().FileName = folder.file("missing folder/named.vrd");
    messages.QueueAnswer(ConfirmationAnswer::Yes);
    EXPECT_FALSE(commands.QuerySaveChanges([&] { commands.SaveDocument(); }));
    EXPECT_TRUE(commands.Modified());
}

// SetUnitSystem(2) converts the stored values, calls OnUnitSystemChanged once, and switches the
// layer table's units. A water depth of 10 becomes 3.048, that is 10 × 0.3048.
TEST_F(Commands, ChangingTheUnitSystemLetsTheWindowsReload) {
    int reloads = 0;
    commands.OnUnitSystemChanged = [&] { ++reloads; };
    commands.Document().WaterDepth = 10;
    commands.SetUnitSystem(2);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(commands.Document().UnitSystem(), 2);
    EXPECT_NEAR(commands.Document().WaterDepth, 3.048, 1e-9);
    EXPECT_EQ(commands.Tables().D().Units(), 2);
}

} // namespace
} // namespace vorlan::model

namespace vorlan::model {
namespace {

// For each Data menu choice, calling the change with the value the document already holds leaves
// the flag clear, and calling it with the other value sets it.
TEST_F(Commands, TheDataMenusChoicesMarkTheDocumentOnlyWhenTheyChangeIt) {
    struct Case {
        const char* choice;
        std::function<void()> present; // the value the document holds already
        std::function<void()> other;
    };
    const TProgramData& doc = commands.Document();
    const Case cases[] = {
        {"units", [&] { commands.ChangeUnitSystem(doc.UnitSystem()); },
         [&] { commands.ChangeUnitSystem(doc.UnitSystem() == 1 ? 2 : 1); }},
        {"design method", [&] { commands.ChangeDesignMethod(doc.DesignMethod); },
         [&] {
             commands.ChangeDesignMethod(doc.DesignMethod == kAllowableStressDesign
                                             ? kLoadResistanceFactorDesign
                                             : kAllowableStressDesign);
         }},
        {"method set", [&] { commands.ChangeMethodSet(doc.MethodSet); },
         [&] {
             commands.ChangeMethodSet(doc.MethodSet == kMethodSet1999 ? kMethodSet2018
                                                                      : kMethodSet1999);
         }},
        {"computation mode", [&] { commands.ChangeComputationMode(doc.ComputationMode); },
         [&] {
             commands.ChangeComputationMode(
                 doc.ComputationMode == kShaftLengthGiven ? kDesignLoadGiven : kShaftLengthGiven);
         }},
    };
    // The flag is cleared before each case, so each check reflects only that case's own calls.
    for (const Case& c : cases) {
        commands.SetModified(false);
        c.present();
        EXPECT_FALSE(commands.Modified()) << c.choice;
        c.other();
        EXPECT_TRUE(commands.Modified()) << c.choice;
    }
    // Each choice was switched once away from a new document's value, so these are the values
    // opposite to the starting ones.
    EXPECT_EQ(commands.Document().UnitSystem(), kSIUnitSystem);
    EXPECT_EQ(commands.Document().DesignMethod, kLoadResistanceFactorDesign);
    EXPECT_EQ(commands.Document().ComputationMode, kDesignLoadGiven);
    EXPECT_EQ(commands.Document().MethodSet, kMethodSet2018);
}

// ReplaceDocument with a damaged file puts back the edited title, the file name, the remembered
// name, the layer count and the modified flag. With a good file it replaces the document and
// leaves the flag clear.
TEST_F(Commands, AFailedReplacementPutsTheDocumentBackAsItWas) {
    ASSERT_TRUE(commands.OpenDocument(VORLAN_EXAMPLES "/pier4.vrd", DocumentLayout::Current));
    commands.Document().Title = "Edited here";
    commands.SetModified(true);
    // The layer count is recorded here to compare against after the failed replacement.
    const int layers = commands.Tables().D().RowCount();
    const std::string bad = folder.file("bad.vrd");
    testing::writeText(bad, "Pier\r\n1 \r\n2.5 1 1 1 1 2\r\n");
    EXPECT_FALSE(commands.ReplaceDocument(bad, DocumentLayout::Current));
    EXPECT_EQ(commands.Document().Title, "Edited here");
    EXPECT_EQ(commands.Document().FileName, VORLAN_EXAMPLES "/pier4.vrd");
    EXPECT_EQ(commands.Remembered().name, VORLAN_EXAMPLES "/pier4.vrd");
    EXPECT_EQ(commands.Tables().D().RowCount(), layers);
    EXPECT_TRUE(commands.Modified());

    commands.SetModified(false);
    // Replacing the document with the same good file reloads its title over the edited one.
    ASSERT_TRUE(commands.ReplaceDocument(VORLAN_EXAMPLES "/pier4.vrd", DocumentLayout::Current));
    EXPECT_EQ(commands.Document().Title, "Pier 4 north");
    EXPECT_FALSE(commands.Modified());
}

} // namespace
} // namespace vorlan::model
