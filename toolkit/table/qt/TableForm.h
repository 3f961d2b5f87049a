#pragma once
// The window in which the user edits one grid table: a grid with one column per visible table
// column, drop-down lists in enumeration cells and buttons in flex cells, the row buttons, the
// comments and the help picture. A cell is committed to the table when the user leaves it; a
// rejected entry is shown in a message box and the cell keeps the rejected text.
//
// The table creates its window through the factory made by MakeTableWindowFactory, which the
// front-end installs once at start-up:
//     TGridTable::SetWindowFactory(MakeTableWindowFactory({&messages, mdiArea, mainWindow}));
// A modeless window is an MDI child of `mdiArea`; a modal one (a sub-table opened from a modal
// window) is a window of its own run by `runModal`. A window frees itself when it closes.
#include "GridTable.h"
#include "MessageService.h"
#include "TableWindow.h"
#include "TableWindowRules.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QLabel;
class QMdiArea;
class QPushButton;
class QTableWidget;

namespace vorlan::toolkit {

class CellControls;
class TableGrid;

struct TableFormServices {
    platform::MessageService* messages = nullptr; // entry messages; required
    QMdiArea* mdiArea = nullptr;    // home of modeless windows; none: a window of its own
    QWidget* modalParent = nullptr; // the window a modal table window stands over
    // Runs a modal window until it closes. The default shows it application-modal and waits
    // in a local event loop; tests replace it with one that only shows the window.
    std::function<void(QWidget& window)> runModal;
};

// Shows the window application-modal and returns when it is closed (and freed).
void RunModalWindow(QWidget& window);

// The comments as the label shows them: each "\r" (the table's line break) a new line.
QString CommentsText(const std::string& comments);

class TTableForm : public QWidget, public TableWindow {
    Q_OBJECT
public:
    TTableForm(TGridTable& table, TableFormServices services);
    ~TTableForm() override;

    // --- TableWindow
    void Show(bool modal) override;
    bool IsModal() const override { return modal_; }
    void RequestClose() override;
    void SetCaption(const std::string& caption) override;
    void TableDestroyed() override;
    void HelpPictureChanged() override;

    // The edited table; nullptr once it is gone.
    TGridTable* Table() const { return table_; }
    QTableWidget* Grid() const;
    QPushButton* AddButton() const { return btnAdd_; }
    QPushButton* InsertButton() const { return btnIns_; }
    QPushButton* DeleteButton() const { return btnDel_; }
    QLabel* CommentsLabel() const { return lblComments_; }
    // The MDI child that holds a modeless window; nullptr otherwise.
    QMdiSubWindow* SubWindow() const { return subWindow_; }

    // Columns and rows shown at a time (C and R), and the first ones in view.
    int ShownColumns() const { return shownColumns_; }
    int ShownRows() const { return shownRows_; }
    int FirstColumnInView() const;
    int FirstRowInView() const;

    // The in-cell controls of a visible column for the rows in view (slot k stands on row
    // FirstRowInView() + k); empty for a column without controls.
    std::vector<QComboBox*> DropDownLists(int visibleColumn) const;
    std::vector<QPushButton*> CellButtons(int visibleColumn) const;

    // Commits the current cell: true when it was accepted (or is not a data cell).
    bool CommitCurrentCell();
    // Moves the cursor to a grid cell through the commit; false when the commit refused it.
    bool SelectCell(int visibleColumn, int row);
    // The open editor of the current cell, if any.
    QLineEdit* CellEditor() const;
    // Opens the editor on the current cell (the editor is always shown on a data cell).
    void EditCurrentCell();
    // The Enter key: down the column, then on to the next column.
    void EnterPressed();

    void AddRowClick();
    void InsertRowClick();
    void DeleteRowClick();

    // Lays the window out as if a border had been dragged to `dragged` (outer geometry).
    void SnapToDraggedRect(const WindowRect& dragged, DragEdge edge);
    // What the snapping is computed from.
    TableWindowMetrics SnapMetrics() const;

    // Called by the grid: may the cursor leave the current cell for `target`?
    bool CanMoveTo(int visibleColumn, int row);

    // The client size the last layout asked for.
    QSize sizeHint() const override { return clientSize_; }
    QSize minimumSizeHint() const override { return QSize(0, 0); }

signals:
    void windowLaidOut();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kButtonWidth = 81;
    static constexpr int kButtonHeight = 21;

    void opening();
    // A new window moved (and only when larger, shrunk) into the MDI area's visible part.
    void placeInsideArea();
    void refresh();
    void refreshCell(int columnIndex, int row);
    void refreshTexts();
    void layOut();
    void placeControls();
    void focusChanged(QWidget* old, QWidget* now);
    void showError(const std::string& message);
    int visiblePositionOf(int columnIndex) const;
    QString currentCellText() const;
    int margin() const;
    void scrollTo(int firstColumn, int firstRow);
    QWidget* outerWindow();

    TGridTable* table_;
    TableFormServices services_;
    bool modal_ = false;
    bool opened_ = false;
    bool committing_ = false;
    bool suspended_ = false; // while a row is added: no refresh, no scroll notification
    bool layingOut_ = false;
    int shownColumns_ = 0;
    int shownRows_ = 0;
    int shownVisibleColumns_ = 0; // the visible column count at the last refresh
    QRect lastOuterGeometry_;
    QSize clientSize_{200, 100};

    TableGrid* grid_ = nullptr;
    CellControls* controls_ = nullptr;
    QLabel* topLeft_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnIns_ = nullptr;
    QPushButton* btnDel_ = nullptr;
    QLabel* lblComments_ = nullptr;
    QLabel* imgHelp_ = nullptr;
    QPointer<QMdiSubWindow> subWindow_;
};

// The factory the front-end installs with TGridTable::SetWindowFactory.
TableWindowFactory MakeTableWindowFactory(TableFormServices services);

} // namespace vorlan::toolkit
