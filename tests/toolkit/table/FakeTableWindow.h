/*
 * A test double for TableWindow that Install sets as TGridTable's window factory; every instance
 * writes its create, show, caption, close and table-gone events into one static Log that Install
 * clears. Show attaches the window with callbacks that record each changed cell and count data
 * changes. RequestClose detaches from the table, reports the closing, then deletes itself, while
 * TableDestroyed only logs and deletes itself, since the table is already going.
 */
#pragma once

#include "GridTable.h"

#include <string>
#include <vector>

namespace vorlan::toolkit::testing {

// Stands in for the Qt table window: records what the table asks of it and, like the
// real window, attaches while shown and frees itself when closed.
class FakeTableWindow : public TableWindow {
public:
    explicit FakeTableWindow(TGridTable& table) : table_(&table) { Log().push_back("create"); }

    void Show(bool modal) override {
        modal_ = modal;
        table_->AttachWindow(
            this,
            [this](int column, int row) {
                cellChanges.push_back({column, row});
            },
            [this] { ++dataChanges; });
        Log().push_back(std::string(modal ? "modal " : "modeless ") + table_->WindowCaption());
    }
    bool IsModal() const override { return modal_; }
    void RequestClose() override {
        table_->DetachWindow();
        table_->WindowClosed();
        Log().push_back("closed");
        delete this;
    }
    void SetCaption(const std::string& caption) override { Log().push_back("caption " + caption); }
    void TableDestroyed() override {
        Log().push_back("table gone");
        delete this;
    }

    std::vector<std::pair<int, int>> cellChanges;
    int dataChanges = 0;

    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    static void Install() {
        Log().clear();
        TGridTable::SetWindowFactory([](TGridTable& table) { return new FakeTableWindow(table); });
    }

private:
    TGridTable* table_;
    bool modal_ = false;
};

// The static_cast assumes the table's window came from the factory Install sets and is attached at
// the time of the call.
inline FakeTableWindow& WindowOf(TGridTable& table) {
    return *static_cast<FakeTableWindow*>(table.Window());
}

} // namespace vorlan::toolkit::testing
