// Every menu of the real main window, walked with its windows open: each item has an
// accelerator of its own within its menu, and each command a hint for the status bar.
#include "main_form_fixture.h"

#include "MenuAccelerators.h"
#include "PlotForm.h"
#include "RegisterDataWindows.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <map>

namespace vorlan::app::testing {
namespace {

// Walks `menu` and its submenus as a person opening them would (each shows its items as it
// opens); `hints` asks for a status-bar hint on every command.
void walk(QMenu* menu, const std::string& path, bool hints, int& items) {
    emit menu->aboutToShow();
    std::map<char, std::string> taken;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const std::string caption = action->text().toStdString();
        const std::string where = path + " > " + caption;
        ++items;
        const char key = platform::AcceleratorOf(caption);
        EXPECT_NE(key, 0) << where << " has no accelerator";
        if (key != 0) {
            const auto [other, fresh] = taken.emplace(key, caption);
            EXPECT_TRUE(fresh) << where << " shares " << key << " with " << other->second;
        }
        if (action->menu() != nullptr) {
            walk(action->menu(), where, hints, items);
        } else if (hints && action->data().isNull()) { // the listed windows aside
            EXPECT_FALSE(action->statusTip().isEmpty()) << where << " has no hint";
        }
    }
}

class MenuKeysTest : public MainFormTest {};

TEST_F(MenuKeysTest, EveryMenuItemHasAnAcceleratorOfItsOwnWithinItsMenu) {
    // two documents in the recent files
    fs::copy_file(pier4(), file("second.vrd"));
    TMainForm& main = start({file("second.vrd").string()});
    RegisterDataWindows(main);
    QApplication::processEvents();
    ASSERT_TRUE(main.OpenFileName(file("second.vrd").string(), model::DocumentLayout::Current));
    ASSERT_TRUE(main.OpenFileName(pier4().string(), model::DocumentLayout::Current));
    ASSERT_EQ(main.CompRunClick().outcome, RunOutcome::Completed);
    // windows of every kind for the Window menu's list, a graph window's Plot menu in the bar
    main.ShowSoilLayerData();
    main.OpenDataWindow(DataWindowKind::ShaftProperties);
    main.ShowRunNotesWindow();
    for (const auto& [action, graph] : main.GraphActions())
        action->trigger();
    main.ShowGraph(main.Graphs().pltSkin);
    ASSERT_NE(toolkit::GraphWindowOf(main.Graphs().pltSkin), nullptr);

    std::map<char, std::string> bar;
    int items = 0;
    for (QAction* top : main.menuBar()->actions()) {
        if (!top->isVisible() || top->menu() == nullptr) continue;
        const std::string caption = top->text().toStdString();
        const char key = platform::AcceleratorOf(caption);
        EXPECT_NE(key, 0) << caption;
        EXPECT_TRUE(bar.emplace(key, caption).second) << caption << " shares " << key;
        const bool plotMenu = caption == "&Plot";
        walk(top->menu(), caption, !plotMenu, items);
    }
    EXPECT_TRUE(bar.count('P')) << "the graph window's Plot menu is in the bar";
    EXPECT_GT(items, 80); // the graphs, windows, recent files, curves of the Plot menu, ...
    ASSERT_GE(main.Recent().Count(), 2);
}

} // namespace
} // namespace vorlan::app::testing
