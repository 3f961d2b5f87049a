#pragma once
// The in-cell controls of the table window: a drop-down list on each enumeration cell in
// view and a button on each flex cell in view, laid over the grid's cells. The columns keep
// which row each control slot stands on; these widgets show it and pass the user's choice
// back through the table's edits.
#include "TableWindow.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace vorlan::toolkit {

class TGridTable;

struct CellControlHooks {
    std::function<TGridTable*()> table;      // the edited table; nullptr once it is gone
    std::function<bool()> commitCurrentCell; // before a button acts on its row
    std::function<void(const std::string&)> showError;
    std::function<void(int visibleColumn, int slot)> listEntered; // a list took the focus
};

class CellControls : public QObject {
public:
    CellControls(QTableWidget& grid, CellControlHooks hooks);

    // Places the controls of every control column on the rows in view, creating and freeing
    // widgets as the rows in view change; `parent` is what the columns allocate their slots on.
    void Place(ControlParent parent, int firstRow, int shownRows, int firstColumn,
               int shownColumns);
    // Shows each control's row as the table holds it (the item chosen, the button's caption).
    void Sync();

    std::vector<QComboBox*> Lists(int visibleColumn) const;
    std::vector<QPushButton*> Buttons(int visibleColumn) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dropColumn(int visibleColumn);
    QComboBox* newList(int visibleColumn, int slot);
    QPushButton* newButton(int visibleColumn, int slot);

    QTableWidget& grid_;
    CellControlHooks hooks_;
    // Per visible column: its drop-down lists or its buttons, one per slot.
    std::vector<std::vector<QComboBox*>> lists_;
    std::vector<std::vector<QPushButton*>> buttons_;
};

} // namespace vorlan::toolkit
