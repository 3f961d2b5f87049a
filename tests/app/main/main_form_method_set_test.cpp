// The method set in the main window: the Data menu's Method Set submenu, the status bar,
// the help texts of the sand and clay tables, saving and reopening, and Compare Methods.
#include "main_form_fixture.h"

#include "DataUnit.h"
#include "SoilTables.h"
#include "TextFileWindow.h"

#include <QMdiSubWindow>
#include <QPlainTextEdit>

namespace vorlan::app::testing {
namespace {

std::string bytesOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class MethodSetTest : public MainFormTest {
protected:
    std::string statusText() const {
        return form->StatusLabel(StatusSection::MethodSet)->text().toStdString();
    }
    // The ticks of the submenu as the Data menu shows them.
    std::pair<bool, bool> ticks() {
        form->DataMenuClick();
        return {form->Action("MethodSet1999")->isChecked(),
                form->Action("MethodSet2018")->isChecked()};
    }
    std::string sandHelp() { return form->Commands().Tables().Template(1).Comments(); }
    std::string clayHelp() { return form->Commands().Tables().Template(2).Comments(); }
};

TEST_F(MethodSetTest, SwitchedSavedAndReopenedWithTheStatusBarAndTheHelpTexts) {
    const std::string original = bytesOf(pier4());
    start({pier4().string()});
    EXPECT_EQ(statusText(), "Methods: FHWA 1999");
    EXPECT_EQ(ticks(), std::make_pair(true, false));
    EXPECT_NE(sandHelp().find("1999 default"), std::string::npos) << sandHelp();

    // a set-1 document saved as it was read is the same file byte for byte
    ASSERT_TRUE(form->FileSaveClick());
    EXPECT_EQ(bytesOf(pier4()), original);

    // the present set again is no edit, the other one is
    form->Action("MethodSet1999")->trigger();
    EXPECT_FALSE(form->Modified());
    form->Action("MethodSet2018")->trigger();
    EXPECT_TRUE(form->Modified());
    EXPECT_EQ(form->Document().MethodSet, model::kMethodSet2018);
    EXPECT_EQ(statusText(), "Methods: GEC 10 (2018)");
    EXPECT_EQ(ticks(), std::make_pair(false, true));
    EXPECT_NE(sandHelp().find("2018 rational"), std::string::npos) << sandHelp();
    EXPECT_NE(clayHelp().find("0.30 + 0.17 pa/su"), std::string::npos) << clayHelp();
    // the sand layers' own tables say so too
    toolkit::TGridTable& layers = form->Commands().Tables().D();
    const toolkit::TGridTable* first =
        layers.Cells(toolkit::SoilTables::kLayerDataColumn, 0).AsTable();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Comments(), sandHelp());

    // saved: the one change is the seventh value on line 3
    ASSERT_TRUE(form->FileSaveClick());
    std::string expected = original;
    expected.replace(expected.find("2 1 1 1 1 2\r\n"), 13, "2 1 1 1 1 2 2\r\n");
    EXPECT_EQ(bytesOf(pier4()), expected);

    // New goes back to set 1, Open reads set 2 again
    form->FileNewClick();
    EXPECT_EQ(form->Document().MethodSet, model::kMethodSet1999);
    EXPECT_EQ(statusText(), "Methods: FHWA 1999");
    EXPECT_NE(clayHelp().find("1999 default"), std::string::npos);
    ASSERT_TRUE(form->OpenFileName(pier4().string(), model::DocumentLayout::Current));
    EXPECT_EQ(form->Document().MethodSet, model::kMethodSet2018);
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(statusText(), "Methods: GEC 10 (2018)");
    EXPECT_EQ(ticks(), std::make_pair(false, true));
    EXPECT_NE(clayHelp().find("2018 rational"), std::string::npos);
}

TEST_F(MethodSetTest, ASetTwoDocumentRoundTripsByteForByte) {
    fs::copy_file(fs::path(VORLAN_EXAMPLES) / "gec10_pier2.vrd", file("pier2.vrd"));
    const std::string original = bytesOf(file("pier2.vrd"));
    start({file("pier2.vrd").string()});
    EXPECT_EQ(form->Document().MethodSet, model::kMethodSet2018);
    EXPECT_EQ(statusText(), "Methods: GEC 10 (2018)");
    ASSERT_TRUE(form->FileSaveClick());
    EXPECT_EQ(bytesOf(file("pier2.vrd")), original);
}

TEST_F(MethodSetTest, CompareMethodsShowsThePrintableTableOrTheEnginesMessage) {
    fs::copy_file(fs::path(VORLAN_EXAMPLES) / "gec10_pier2.vrd", file("pier2.vrd"));
    start({file("pier2.vrd").string()});
    form->ComputationMenuClick();
    ASSERT_TRUE(form->Action("CompCompareMethods")->isEnabled());
    form->Action("CompCompareMethods")->trigger();
    TTextFileWindow* window = form->ComparisonWindow();
    ASSERT_NE(window, nullptr);
    const std::string shown = window->Text()->toPlainText().toStdString();
    EXPECT_NE(shown.find("QU at the proposed length (tons)"), std::string::npos) << shown;
    EXPECT_NE(shown.find("4367.4"), std::string::npos) << shown;
    EXPECT_NE(shown.find("5191.32"), std::string::npos) << shown;
    EXPECT_TRUE(window->HasText());
    EXPECT_FALSE(form->Modified()); // comparing changes nothing in the document
    EXPECT_EQ(form->Document().MethodSet, model::kMethodSet2018);
    // printable: the pages as a PDF (what the print dialog's printer gets)
    std::string reason;
    ASSERT_TRUE(window->WritePdf(file("comparison.pdf").string(), reason)) << reason;
    EXPECT_EQ(bytesOf(file("comparison.pdf")).substr(0, 5), "%PDF-");
    // a second comparison uses the same window
    EXPECT_EQ(form->CompareMethodsClick(), window);
    EXPECT_EQ(window->Text()->toPlainText().toStdString(), shown);
    EXPECT_TRUE(messages.Shown().empty());

    // a document the engine refuses: its words, no window
    form->ComparisonWindow()->parentWidget()->close();
    flushDeletes();
    std::string bad = bytesOf(pier4());
    bad.replace(bad.find("0.0 120 32"), 10, "0.0 0 32");
    std::ofstream(file("bad.vrd"), std::ios::binary) << bad;
    ASSERT_TRUE(form->OpenFileName(file("bad.vrd").string(), model::DocumentLayout::Current));
    messages.Clear();
    EXPECT_EQ(form->CompareMethodsClick(), nullptr);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(messages.Shown()[0].message.find("The total unit weight must be greater than 0."),
              std::string::npos)
        << messages.Shown()[0].message;
    EXPECT_EQ(form->ComparisonWindow(), nullptr);
}

} // namespace
} // namespace vorlan::app::testing
