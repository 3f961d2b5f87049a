// The windows joined to the real main window: its menu items open them, its commands commit
// them, its unit switch reloads them, and the elevation view is made at start-up.
#include "main_form_fixture.h"

#include "DataWindowRegistry.h"
#include "ElevationView.h"
#include "RegisterDataWindows.h"
#include "TDataEdit.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace vorlan::app::testing {
namespace {

// Tests run against the real main window with the real data windows registered, so menu items,
// commits and unit switches reach actual forms rather than scripted ones.
class RegisteredWindowsTest : public MainFormTest {
protected:
    // Registration happens after start; processEvents then lets the queued start-up work run, so a
    // test that looks for the elevation view sees it already made.
    TMainForm& startRegistered(const std::vector<std::string>& arguments = {}) {
        TMainForm& main = start(arguments);
        RegisterDataWindows(main);
        QApplication::processEvents(); // the start-up elevation view
        return main;
    }
    // Finds a TDataEdit by object name in the open window of the kind; when that window is not
    // open, it records a failure and returns null.
    toolkit::TDataEdit* field(DataWindowKind kind, const char* name) {
        QWidget* window = form->DataWindow(kind);
        EXPECT_NE(window, nullptr);
        return window ? window->findChild<toolkit::TDataEdit*>(name) : nullptr;
    }
    // Clearing first makes the typed text replace the value the window loaded instead of adding to
    // it.
    static void type(toolkit::TDataEdit* field, const QString& text) {
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
    }
};

TEST_F(RegisteredWindowsTest, TheElevationViewIsMadeAtStartOnlyWithAProfileToDraw) {
    // a new document's one layer has no depth: no empty view at start-up
    startRegistered();
    EXPECT_EQ(form->DataWindow(DataWindowKind::ElevationView), nullptr);
    // The first main window is destroyed so that the second start, with a document, begins from a
    // fresh window.
    form.reset();
    TMainForm& main = startRegistered({pier4().string()});
    ASSERT_NE(main.DataWindow(DataWindowKind::ElevationView), nullptr);
    EXPECT_NE(main.DataWindow(DataWindowKind::ElevationView)->findChild<TDlgSideView*>(), nullptr);
}

TEST_F(RegisteredWindowsTest, TheElevationViewComesForwardOnlyWhenAskedFor) {
    TMainForm& main = startRegistered({pier4().string()});
    QWidget* elevation = main.DataWindow(DataWindowKind::ElevationView);
    ASSERT_NE(elevation, nullptr);
    // Title is opened first and the water table after it, so closing the water table shows which
    // window the front goes to.
    main.Action("DataTitle")->trigger();
    QWidget* title = main.DataWindow(DataWindowKind::Title);
    main.Action("PrintingIncrements1")->trigger();
    // closing the water table gives the front back to the title, not to the view made first
    main.CloseDataWindow(DataWindowKind::WaterTable);
    flushDeletes();
    ASSERT_NE(main.MdiArea()->activeSubWindow(), nullptr);
    EXPECT_EQ(main.MdiArea()->activeSubWindow()->widget(), title);
    // the Computation Methods switch closes a window too
    main.SpecifyDesignLoad();
    main.SpecifyShaftLength();
    flushDeletes();
    EXPECT_NE(main.MdiArea()->activeSubWindow()->widget(), elevation);
    // The elevation menu item brings forward the same widget made at start-up, not a new one.
    main.Action("CompElevation")->trigger();
    EXPECT_EQ(main.MdiArea()->activeSubWindow()->widget(), elevation);
}

TEST_F(RegisteredWindowsTest, MenuItemsOpenTheWindows) {
    TMainForm& main = startRegistered();
    const std::pair<const char*, DataWindowKind> items[] = {
        {"DataTitle", DataWindowKind::Title},
        {"PileProperties1", DataWindowKind::ShaftProperties},
        {"SoilParameters1", DataWindowKind::FactorOfSafety},
        {"PrintingIncrements1", DataWindowKind::WaterTable},
        {"OptionsControl", DataWindowKind::ControlOptions}};
    for (const auto& [name, kind] : items) {
        QAction* action = main.Action(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->isVisible()) << name;
        action->trigger();
        EXPECT_NE(dynamic_cast<DataChildWindow*>(main.DataWindow(kind)), nullptr) << name;
    }
    // The design load window has no entry in the table above; it is reached through the
    // computation mode command instead.
    main.SpecifyDesignLoad();
    EXPECT_NE(main.DataWindow(DataWindowKind::DesignLoad), nullptr);
    EXPECT_TRUE(shown().empty());
}

TEST_F(RegisteredWindowsTest, TheFramesCommitsCheckTheActiveEntry) {
    TMainForm& main = startRegistered();
    main.Action("PileProperties1")->trigger();
    auto* minimum = field(DataWindowKind::ShaftProperties, "DataEdit1");
    ASSERT_NE(minimum, nullptr);
    // 45 is above the allowed maximum of 30: the first commit refuses and shows the message, and
    // the second succeeds and stores 30, so the refused entry was replaced by the limit.
    type(minimum, "45");
    EXPECT_FALSE(main.CommitActiveChild());
    EXPECT_EQ(shown(), std::vector<std::string>{"Entry must be less than or equal to 30"});
    EXPECT_TRUE(main.CommitActiveChild());
    EXPECT_DOUBLE_EQ(main.Document().MinDiameter, 30.0);
    EXPECT_TRUE(main.Modified());
}

TEST_F(RegisteredWindowsTest, AUnitSwitchReloadsTheOpenWindows) {
    TMainForm& main = startRegistered();
    main.Document().WaterDepth = 10.0;
    main.Action("PrintingIncrements1")->trigger();
    auto* depth = field(DataWindowKind::WaterTable, "DataEdit1");
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->EditLabel()->text(), "&Depth of water table (ft)");
    // The label takes the new unit, and the value is converted: 10 ft × 0.3048 = 3.048 m.
    main.UnitsClick(model::kSIUnitSystem);
    EXPECT_EQ(depth->EditLabel()->text(), "&Depth of water table (m)");
    EXPECT_NEAR(depth->Number(), 3.048, 1e-9); // 10 ft
}

TEST_F(RegisteredWindowsTest, AWordKeepsTheWindowOpenWhenItsCloseBoxIsClicked) {
    TMainForm& main = startRegistered();
    main.Action("PrintingIncrements1")->trigger();
    // A word is not a number, so the close box is refused and the window is still registered after
    // deletes are flushed.
    type(field(DataWindowKind::WaterTable, "DataEdit1"), "deep");
    QMdiSubWindow* sub = main.MdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->close());
    flushDeletes();
    EXPECT_NE(main.DataWindow(DataWindowKind::WaterTable), nullptr);
    // Once a number is typed, the same close goes through, removes the window and commits 12 into
    // the document.
    type(field(DataWindowKind::WaterTable, "DataEdit1"), "12");
    EXPECT_TRUE(sub->close());
    flushDeletes();
    EXPECT_EQ(main.DataWindow(DataWindowKind::WaterTable), nullptr);
    EXPECT_DOUBLE_EQ(main.Document().WaterDepth, 12.0);
}

} // namespace
} // namespace vorlan::app::testing
