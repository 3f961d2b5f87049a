// Every scalar value of a problem typed into the windows as a new user would, then saved and
// reopened: each value comes back exactly as typed.
#include "FormsFixture.h"

#include "NumberForms.h"
#include "OptionsForm.h"
#include "TitleForm.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using vorlan::app::DataWindowKind;

// Looks the field up by object name in the form that open returns, both for the typing and for the
// Return key press, which ends the entry as a keyboard user would before the window is later
// closed.
void typeInto(FormsFixture& f, DataWindowKind kind, const char* field, const char* text) {
    QWidget* form = f.open(kind);
    FormsFixture::type(FormsFixture::field(form, field), text);
    QTest::keyClick(FormsFixture::field(form, field), Qt::Key_Return);
}

TEST(EnteredDocument, EveryValueTypedIsKeptThroughSaveAndReopen) {
    // The whole scenario runs once per unit system, each time with a fresh fixture, so the same
    // typed numbers must come back unchanged in English and in SI.
    for (int units : {vorlan::model::kEnglishUnitSystem, vorlan::model::kSIUnitSystem}) {
        FormsFixture f;
        f.commands.SetUnitSystem(units);
        // The cast relies on open returning the title form for this kind; the memo is cleared
        // before typing so the saved title is only the typed text, whatever a new document starts
        // with.
        auto* title = static_cast<vorlan::app::TdlgTitle*>(f.open(DataWindowKind::Title));
        title->Memo()->setFocus();
        title->Memo()->clear();
        QTest::keyClicks(title->Memo(), "Pier 4, Route 9 bridge");
        // Field object names with the text for each; DataEdit1 to DataEdit7 are checked after
        // reopening against MinDiameter through ShaftModulus, in that order.
        const std::pair<const char*, const char*> shaft[] = {
            {"DataEdit1", "3"}, {"DataEdit2", "6"},   {"DataEdit3", "2.5"},    {"DataEdit4", "45"},
            {"DataEdit5", "5"}, {"DataEdit6", "1.5"}, {"DataEdit7", "4000000"}};
        for (const auto& [name, text] : shaft)
            typeInto(f, DataWindowKind::ShaftProperties, name, text);
        // Each typeInto call opens its window again before typing; the factor of safety window
        // gets two fields this way, checked as the side and base factors.
        typeInto(f, DataWindowKind::WaterTable, "DataEdit1", "12.75");
        typeInto(f, DataWindowKind::FactorOfSafety, "DataEdit1", "2.25");
        typeInto(f, DataWindowKind::FactorOfSafety, "DataEdit2", "3.5");
        auto* length =
            static_cast<vorlan::app::TComputationModeForm*>(f.open(DataWindowKind::ShaftLength));
        // Uplift is chosen before the length values are typed; after reopening, the checks expect
        // kUplift, and the deRCYCL field comes back as UpliftReduction 0.85.
        length->UpliftButton()->click();
        typeInto(f, DataWindowKind::ShaftLength, "DataEdit1", "45.5");
        typeInto(f, DataWindowKind::ShaftLength, "deRCYCL", "0.85");
        auto* options =
            static_cast<vorlan::app::TDlgOptions*>(f.open(DataWindowKind::ControlOptions));
        // Full tip is clicked here, and the reopened document is checked for SandTipOption 0.
        options->FullTipButton()->click();
        typeInto(f, DataWindowKind::ControlOptions, "DataEdit1", "2");
        // Closing commits each window; a refused value would make close return false, and
        // ASSERT_TRUE stops the test at the first window that refuses.
        for (DataWindowKind kind : {DataWindowKind::Title, DataWindowKind::ShaftProperties,
                                    DataWindowKind::WaterTable, DataWindowKind::FactorOfSafety,
                                    DataWindowKind::ShaftLength, DataWindowKind::ControlOptions})
            ASSERT_TRUE(f.close(kind));
        // Typing alone has to mark the document modified, and an empty message list shows that no
        // entry was refused along the way.
        EXPECT_TRUE(f.commands.Modified());
        EXPECT_TRUE(f.messages.Shown().empty());

        // The temporary folder and the saved file are removed when each loop pass ends, so the two
        // unit systems never share a file.
        QTemporaryDir folder;
        const std::string file = folder.filePath("pier.vrd").toStdString();
        ASSERT_TRUE(f.commands.SaveDocumentAs(file));
        // The document is reopened in the current layout, and d refers to what was read back, not
        // to the values held before saving.
        ASSERT_TRUE(f.commands.OpenDocument(file, vorlan::model::DocumentLayout::Current));
        const auto& d = f.document();
        EXPECT_EQ(d.UnitSystem(), units);
        EXPECT_EQ(d.Title, "Pier 4, Route 9 bridge");
        EXPECT_DOUBLE_EQ(d.MinDiameter, 3.0);
        EXPECT_DOUBLE_EQ(d.MaxDiameter, 6.0);
        EXPECT_DOUBLE_EQ(d.BaseRatio, 2.5);
        EXPECT_DOUBLE_EQ(d.BellAngle, 45.0);
        EXPECT_DOUBLE_EQ(d.TopExclusion, 5.0);
        EXPECT_DOUBLE_EQ(d.BottomExclusion, 1.5);
        EXPECT_DOUBLE_EQ(d.ShaftModulus, 4000000.0);
        EXPECT_DOUBLE_EQ(d.WaterDepth, 12.75);
        EXPECT_DOUBLE_EQ(d.SideSafetyFactor, 2.25);
        EXPECT_DOUBLE_EQ(d.BaseSafetyFactor, 3.5);
        EXPECT_DOUBLE_EQ(d.ShaftLength, 45.5);
        EXPECT_EQ(d.ComputationMode, vorlan::model::kShaftLengthGiven);
        EXPECT_EQ(d.LoadDirection, vorlan::model::kUplift);
        EXPECT_DOUBLE_EQ(d.UpliftReduction, 0.85);
        EXPECT_DOUBLE_EQ(d.OutputIncrement, 2.0);
        EXPECT_EQ(d.SandTipOption, 0);
    }
}

} // namespace
