/*
 * Implements the table window as a Qt widget that owns a TableGrid and a CellControls and links
 * both back to itself through callbacks. Text entered in a cell reaches the table only through
 * TableEdits, when the cursor moves, the focus leaves the grid, a row button is pressed or the
 * window closes. The grid is rebuilt from the table in refresh, which the table also calls through
 * the hook given to AttachWindow. The flags committing_ and suspended_ block re-entry while a
 * message is shown and redraws while a row is added.
 */
#include "TableForm.h"

#include "QtConversions.h"

#include "CellControls.h"
#include "EntryErrors.h"
#include "EnumColumn.h"
#include "QtCanvas.h"
#include "TableColumn.h"
#include "TableEdits.h"
#include "TableErrors.h"
#include "TableGrid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>

namespace vorlan::toolkit {

using platform::fromQt;
using platform::toQColor;
using platform::toQt;

namespace {

// True when widget is the ancestor itself or lies anywhere below it; false when either is null, so
// a focus change from or to no widget never counts as inside.
bool isInside(const QWidget* widget, const QWidget* ancestor) {
    return widget != nullptr && ancestor != nullptr &&
           (widget == ancestor || ancestor->isAncestorOf(widget));
}

// The width a drop-down list needs to show its longest item whole, with its frame and arrow,
// in the grid's font.
int dropDownWidth(const TEnumColumn& column, const QFont& font) {
    // A throwaway combo box holding every item measures the widest one in the given font; one is
    // built and discarded for each enumeration column on each refresh.
    QComboBox probe;
    probe.setFont(font);
    for (const auto& item : column.Items)
        probe.addItem(toQt(item));
    return probe.sizeHint().width();
}

} // namespace

// The pair "\r\n" is replaced before a lone "\r", so "a\r\nb\rc" becomes "a\nb\nc" and not a text
// with an empty line between a and b.
QString CommentsText(const std::string& comments) {
    QString text = toQt(comments);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The loop ends only when the window is destroyed, not when it is hidden; Show gives such a window
// WA_DeleteOnClose, so closing it frees it and this returns.
void RunModalWindow(QWidget& window) {
    QEventLoop loop;
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    loop.exec();
}

TTableForm::TTableForm(TGridTable& table, TableFormServices services)
    : QWidget(nullptr), table_(&table), services_(std::move(services)) {
    // A caller that leaves runModal empty gets the blocking default.
    if (!services_.runModal) services_.runModal = RunModalWindow;
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    // The grid asks three things of the form: may the cursor move (which commits the cell), what
    // to do on Enter, and whether a column is edited as text; a column that uses controls, or any
    // column once the table is gone, is not.
    grid_ = new TableGrid({[this](int column, int row) { return CanMoveTo(column, row); },
                           [this] { EnterPressed(); },
                           [this](int column) {
                               return table_ && column >= 0 &&
                                      column < table_->VisibleColumnCount() &&
                                      !table_->VisibleColumns(column).UsesControls();
                           }},
                          this);
    // The list hook turns a slot into a row by adding the first row in view: slot 2 with row 10 at
    // the top selects row 12; a slot past the last row selects nothing.
    controls_ =
        new CellControls(*grid_, {[this] { return table_; }, [this] { return CommitCurrentCell(); },
                                  [this](const std::string& message) { showError(message); },
                                  [this](int column, int slot) {
                                      // Entering a list makes its cell the current one.
                                      const int row = FirstRowInView() + slot;
                                      if (table_ && row < table_->RowCount())
                                          SelectCell(column, row);
                                  }});
    // The corner label is a child of the grid and lets mouse clicks pass through to the grid
    // beneath it.
    topLeft_ = new QLabel(grid_);
    topLeft_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    topLeft_->setAttribute(Qt::WA_TransparentForMouseEvents);

    btnAdd_ = new QPushButton(tr("&Add Row"), this);
    btnIns_ = new QPushButton(tr("&Insert Row"), this);
    btnDel_ = new QPushButton(tr("&Delete Row"), this);
    // The buttons take no focus: a click commits the current cell itself and does nothing
    // when the entry is refused, so the rejected text stays for the user to correct.
    for (QPushButton* button : {btnAdd_, btnIns_, btnDel_}) {
        button->setFixedSize(kButtonWidth, kButtonHeight);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(btnAdd_, &QPushButton::clicked, this, &TTableForm::AddRowClick);
    connect(btnIns_, &QPushButton::clicked, this, &TTableForm::InsertRowClick);
    connect(btnDel_, &QPushButton::clicked, this, &TTableForm::DeleteRowClick);
    lblComments_ = new QLabel(this);
    lblComments_->setWordWrap(false);
    imgHelp_ = new QLabel(this);

    // Scrolling changes which cells are in view, so the window is laid out again; while suspended_
    // is set the row being added triggers a single refresh later instead.
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!suspended_) layOut();
    });
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!suspended_) layOut();
    });
    // Every focus change in the application is watched, so a cell is committed however the focus
    // leaves the grid.
    connect(qApp, &QApplication::focusChanged, this, &TTableForm::focusChanged);
}

// The application signal is cut first so focusChanged cannot run on a form being destroyed; the
// table is told only when it still exists, as TableDestroyed has already cleared table_.
TTableForm::~TTableForm() {
    disconnect(qApp, nullptr, this, nullptr);
    if (table_) {
        table_->DetachWindow();
        table_->WindowClosed();
        table_ = nullptr;
    }
}

QTableWidget* TTableForm::Grid() const {
    return grid_;
}

QWidget* TTableForm::outerWindow() {
    if (subWindow_) return subWindow_;
    return this;
}

// Only the first call decides where the window lives and whether it is modal; later calls just
// show and raise it.
void TTableForm::Show(bool modal) {
    if (!table_) return;
    const bool firstShow = !opened_;
    if (!opened_) {
        opened_ = true;
        modal_ = modal;
        const void* formParent = table_->FormParent();
        if (formParent != nullptr) {
            // The table keeps its form parent as an untyped pointer; here it is taken as a widget,
            // and the form becomes a plain child placed at its top-left corner.
            setParent(static_cast<QWidget*>(const_cast<void*>(formParent)));
            setWindowFlags(Qt::Widget);
            move(0, 0);
        } else if (!modal && services_.mdiArea != nullptr) {
            // As an MDI child the sub-window frees itself on close and its events pass through
            // this form's eventFilter.
            subWindow_ = services_.mdiArea->addSubWindow(this);
            subWindow_->setAttribute(Qt::WA_DeleteOnClose);
            subWindow_->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
            subWindow_->installEventFilter(this);
        } else {
            // A window of its own frees itself on close; over a modal parent it becomes a dialog
            // without a maximize button.
            setAttribute(Qt::WA_DeleteOnClose);
            if (services_.modalParent) {
                setParent(services_.modalParent);
                setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
            }
        }
        opening();
    }
    if (subWindow_) {
        subWindow_->showNormal();
        // The area placement is done only on the first show, so a later Show keeps where the user
        // moved the window.
        if (firstShow) placeInsideArea();
        subWindow_->raise();
        if (services_.mdiArea) services_.mdiArea->setActiveSubWindow(subWindow_);
    }
    // Modal running applies only to a window of its own; runModal may block until the form is
    // deleted, so no member is touched after it.
    if (modal && !subWindow_ && table_->FormParent() == nullptr) {
        services_.runModal(*this); // `this` may be gone once this returns
        return;
    }
    show();
    raise();
}

void TTableForm::opening() {
    // Rows are padded up to MinRows before the grid is sized, so the grid is never built shorter
    // than the table allows.
    if (table_->RowCount() < table_->MinRows()) table_->SetRowCount(table_->MinRows());
    setWindowTitle(toQt(table_->WindowCaption()));
    shownColumns_ = table_->VisibleColumnCount();
    shownRows_ = ShownRowsAtOpening(table_->RowCount());
    HelpPictureChanged();
    // The table reports changes through the two hooks: refreshCell for one cell and refresh for
    // everything, the latter skipped while a row is being added.
    table_->AttachWindow(
        this, [this](int column, int row) { refreshCell(column, row); },
        [this] {
            if (!suspended_) refresh();
        });
    refresh();
    // The cursor starts on row 0 in the first column edited as text, with its editor open; a table
    // without rows or without such a column gets no cursor.
    if (table_->RowCount() > 0) {
        for (int c = 0; c < table_->VisibleColumnCount(); ++c)
            if (!table_->VisibleColumns(c).UsesControls()) {
                grid_->setCurrentCell(0, c);
                EditCurrentCell();
                break;
            }
    }
}

void TTableForm::HelpPictureChanged() {
    if (!table_) return;
    QPixmap picture;
    const auto& bytes = table_->HelpPicture();
    // Empty or undecodable bytes leave a null pixmap, and the label is sized 0 by 0 so it takes no
    // room.
    if (!bytes.empty()) picture.loadFromData(bytes.data(), static_cast<uint>(bytes.size()));
    imgHelp_->setPixmap(picture);
    imgHelp_->setFixedSize(picture.isNull() ? QSize(0, 0) : picture.size());
    if (opened_) layOut();
}

void TTableForm::RequestClose() {
    if (subWindow_)
        subWindow_->close();
    else
        close();
}

void TTableForm::SetCaption(const std::string& caption) {
    setWindowTitle(toQt(caption));
}

void TTableForm::TableDestroyed() {
    // table_ is cleared before closing so closeEvent commits nothing into the gone table and the
    // destructor does not detach it a second time.
    if (table_) table_->DetachWindow();
    table_ = nullptr;
    if (subWindow_) {
        subWindow_->close();
    } else {
        close();
        // An embedded form has no delete-on-close attribute, so it is freed through the event loop
        // instead.
        if (!testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
    }
}

void TTableForm::closeEvent(QCloseEvent* event) {
    // A refused commit keeps the window open with the rejected text in the cell.
    if (table_ && !CommitCurrentCell()) {
        event->ignore();
        return;
    }
    // A sub-window frees itself and a form with delete-on-close is freed by Qt, so only the
    // embedded form schedules its own deletion.
    if (!subWindow_ && !testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
    event->accept();
}

int TTableForm::FirstColumnInView() const {
    // The scroll bar value is used as the index of the first column in view, and the vertical one
    // below as the first row.
    return grid_->horizontalScrollBar()->value();
}

int TTableForm::FirstRowInView() const {
    return grid_->verticalScrollBar()->value();
}

// Maps a table column index to its position in the grid by a linear search; -1 when the column is
// hidden or the table is gone.
int TTableForm::visiblePositionOf(int columnIndex) const {
    if (!table_) return -1;
    for (int c = 0; c < table_->VisibleColumnCount(); ++c)
        if (table_->VisibleColumns(c).Index() == columnIndex) return c;
    return -1;
}

// A value the checks refuse (a document from elsewhere, a layer inserted) is shown on a
// pale red ground with its message as the cell's tip.
static void showCellMark(QTableWidgetItem& item, const TGridTable& table, const TColumn& column,
                         int row) {
    const std::string mark = table.CellMark(table.IndexOf(column), row);
    // An empty mark resets the background and removes the tip, so a corrected value loses its red
    // ground.
    item.setBackground(mark.empty() ? QBrush() : QBrush(QColor(255, 205, 205)));
    item.setToolTip(mark.empty() ? QString() : QString::fromStdString(mark));
}

void TTableForm::showError(const std::string& message) {
    // While the message is up, focus changes and commits return at once, so the refused entry is
    // neither committed again nor reported twice.
    committing_ = true;
    if (services_.messages) services_.messages->ShowInformation(message);
    committing_ = false;
}

QLineEdit* TTableForm::CellEditor() const {
    return grid_->CellEditor();
}

QString TTableForm::currentCellText() const {
    const QModelIndex current = grid_->currentIndex();
    // The open editor holds what the user typed; without one the item's text is used.
    if (QLineEdit* editor = CellEditor()) return editor->text();
    const QTableWidgetItem* item = grid_->item(current.row(), current.column());
    return item ? item->text() : QString();
}

bool TTableForm::CommitCurrentCell() {
    // No table, a commit already running, no current cell, a cell outside the table and a control
    // column all count as accepted.
    if (!table_ || committing_) return true;
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid() || current.row() < 0 || current.row() >= table_->RowCount() ||
        current.column() >= table_->VisibleColumnCount())
        return true;
    TColumn& column = table_->VisibleColumns(current.column());
    if (column.UsesControls()) return true;
    // A cell left as it is shown holds its value already: committing it again would mark an
    // unedited document modified each time the user only passed through the grid.
    const QString text = currentCellText();
    if (const EditError error =
            TableEdits(*table_).CommitCell(current.column(), current.row(), fromQt(text))) {
        // The entry is refused: its message is shown and the cell keeps what was typed.
        if (QTableWidgetItem* item = grid_->item(current.row(), current.column()))
            item->setText(text);
        showError(*error);
        return false;
    }
    // On success every text cell is rewritten from the table, as one edit can change values in
    // other cells.
    refreshTexts();
    return true;
}

bool TTableForm::CanMoveTo(int visibleColumn, int row) {
    if (!table_) return false;
    if (visibleColumn < 0 || visibleColumn >= table_->VisibleColumnCount()) return false;
    if (table_->VisibleColumns(visibleColumn).UsesControls()) return false;
    (void)row;
    return CommitCurrentCell();
}

bool TTableForm::SelectCell(int visibleColumn, int row) {
    if (!table_) return false;
    const QModelIndex current = grid_->currentIndex();
    // Selecting the cell already current commits nothing, so it cannot be refused.
    if (current.isValid() && current.column() == visibleColumn && current.row() == row) return true;
    if (!CommitCurrentCell()) return false;
    grid_->setCurrentCell(row, visibleColumn);
    return true;
}

void TTableForm::EditCurrentCell() {
    const QModelIndex current = grid_->currentIndex();
    if (!table_ || !current.isValid() || CellEditor() != nullptr) return;
    if (current.column() >= table_->VisibleColumnCount() ||
        table_->VisibleColumns(current.column()).UsesControls())
        return;
    grid_->edit(current);
}

void TTableForm::EnterPressed() {
    if (!table_) return;
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid()) return;
    std::vector<bool> selectable;
    for (int c = 0; c < table_->VisibleColumnCount(); ++c)
        selectable.push_back(!table_->VisibleColumns(c).UsesControls());
    const int headerRows = table_->HeaderRowCount();
    // NextCellOnEnter counts a row-header column and the header rows, so the cell is shifted in
    // and the result shifted back: with 2 header rows, column 0 row 3 goes in as (1, 5), and an
    // answer of (1, 6) means column 0 row 4.
    const GridCell next = NextCellOnEnter({current.column() + 1, headerRows + current.row()},
                                          headerRows, table_->RowCount(), selectable);
    const int column = next.column - 1;
    const int row = next.row - headerRows;
    // When there is no next cell, Enter only commits the current one.
    if (column == current.column() && row == current.row()) {
        CommitCurrentCell();
        return;
    }
    if (SelectCell(column, row)) grid_->setFocus();
}

void TTableForm::refreshTexts() {
    if (!table_) return;
    const QModelIndex current = grid_->currentIndex();
    for (int c = 0; c < table_->VisibleColumnCount(); ++c) {
        const TColumn& column = table_->VisibleColumns(c);
        if (column.UsesControls()) continue;
        // Only rows present in both the table and the grid are written, in case the two counts
        // differ until the next refresh.
        for (int r = 0; r < table_->RowCount() && r < grid_->rowCount(); ++r) {
            const QString text = toQt(column.GetText(r));
            if (QTableWidgetItem* item = grid_->item(r, c)) {
                item->setText(text);
                showCellMark(*item, *table_, column, r);
            }
        }
    }
    // An open editor shows the value as stored too ("2*3" becomes "6").
    if (QLineEdit* editor = CellEditor(); editor && current.isValid())
        if (const QTableWidgetItem* item = grid_->item(current.row(), current.column()))
            editor->setText(item->text());
}

void TTableForm::refreshCell(int columnIndex, int row) {
    if (!table_) return;
    const int position = visiblePositionOf(columnIndex);
    if (position < 0) return;
    const TColumn& column = table_->VisibleColumns(position);
    // An edit in column 0 also re-syncs the controls; a control column has no item text, so it
    // stops after the sync.
    if (column.UsesControls() || columnIndex == 0) {
        controls_->Sync(); // a new soil type renames the row's button
        if (column.UsesControls()) return;
    }
    if (row >= 0 && row < grid_->rowCount())
        if (QTableWidgetItem* item = grid_->item(row, position)) {
            item->setText(toQt(column.GetText(row)));
            showCellMark(*item, *table_, column, row);
        }
}

void TTableForm::refresh() {
    if (!table_) return;
    const int visibleCount = table_->VisibleColumnCount();
    const int rowCount = table_->RowCount();
    // A window that showed every column goes on showing every column when columns are made
    // visible (the LRFD factors of the soil layer table), instead of hiding them behind a
    // scroll bar.
    if (shownColumns_ == shownVisibleColumns_) shownColumns_ = visibleCount;
    shownColumns_ = std::min(shownColumns_, visibleCount);
    shownVisibleColumns_ = visibleCount;
    shownRows_ = std::min(shownRows_, rowCount);
    const int headerRows = table_->HeaderRowCount();

    // Grid signals are blocked while rows, columns and items are rebuilt, so the rebuild does not
    // reach the form's handlers.
    const QSignalBlocker blocker(grid_);
    grid_->setRowCount(rowCount);
    grid_->setColumnCount(visibleCount);

    QStringList rowLabels;
    for (int r = 0; r < rowCount; ++r)
        rowLabels << QString::fromStdString(RowLabel(r, table_->RowGroup()));
    grid_->setVerticalHeaderLabels(rowLabels);

    const QFontMetrics metrics(grid_->font());
    // Without a screen the widths are computed at 96 dots per inch.
    const int ppi = static_cast<int>(screen() ? screen()->logicalDotsPerInch() : 96);
    const TextWidthFunction textWidth = [&metrics](const std::string& text) {
        return metrics.horizontalAdvance(toQt(text));
    };
    for (int c = 0; c < visibleCount; ++c) {
        const TColumn& column = table_->VisibleColumns(c);
        QStringList lines;
        for (int h = 0; h < headerRows; ++h)
            lines << (h < column.HeaderCount() ? toQt(column.GetHeader(h)) : QString());
        auto* header = new QTableWidgetItem(lines.join('\n'));
        grid_->setHorizontalHeaderItem(c, header);
        int columnWidth = column.GetWidth(textWidth, ppi) + 1;
        // A list sits inside its cell (one pixel of grid line, one of margin on each side):
        // "strong rock (side friction+end bearing)" was cut short at the width of the header.
        if (const auto* list = dynamic_cast<const TEnumColumn*>(&column))
            columnWidth = std::max(columnWidth, dropDownWidth(*list, grid_->font()) + 3);
        grid_->setColumnWidth(c, columnWidth);
        for (int r = 0; r < rowCount; ++r) {
            QTableWidgetItem* item = grid_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                grid_->setItem(r, c, item);
            }
            // A control cell is only enabled: it cannot be selected or edited and holds no text,
            // the control in it showing the value.
            if (column.UsesControls()) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setText(QString());
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
                item->setText(toQt(column.GetText(r)));
                showCellMark(*item, *table_, column, r);
            }
        }
    }
    topLeft_->setText(toQt(table_->TopLeft()));
    lblComments_->setText(CommentsText(table_->Comments()));
    // The row header is as wide as the corner text plus two spaces needs; the column header is at
    // least one grid row high even without header rows.
    const int fixedWidth =
        FixedColumnWidth(metrics.horizontalAdvance(toQt(table_->TopLeft() + "  ")), ppi);
    grid_->verticalHeader()->setFixedWidth(fixedWidth + 1);
    grid_->horizontalHeader()->setFixedHeight(std::max(1, headerRows) * kGridRowHeight);

    const RowButtons buttons =
        RowButtonState(table_->MinRows(), table_->MaxRows(), table_->RowCount());
    btnAdd_->setVisible(buttons.visible);
    btnIns_->setVisible(buttons.visible);
    btnDel_->setVisible(buttons.visible);
    btnAdd_->setEnabled(buttons.addEnabled);
    btnIns_->setEnabled(buttons.addEnabled);
    btnDel_->setEnabled(buttons.deleteEnabled);
    layOut();
}

std::vector<QComboBox*> TTableForm::DropDownLists(int visibleColumn) const {
    return controls_->Lists(visibleColumn);
}

std::vector<QPushButton*> TTableForm::CellButtons(int visibleColumn) const {
    return controls_->Buttons(visibleColumn);
}

void TTableForm::AddRowClick() {
    if (!table_ || !CommitCurrentCell()) return;
    // suspended_ stops the refresh hook and scroll-driven layout during the edit, so the grid is
    // rebuilt once afterwards.
    suspended_ = true;
    const EditError error = TableEdits(*table_).AddRowGroup(shownRows_);
    if (error) showError(*error);
    // table_ is checked again because the table may be destroyed during the edit or its message.
    if (table_) {
        suspended_ = false;
        refresh();
        // New rows below the view: the last row becomes the bottom row in view.
        const int lastRow = table_->RowCount() - 1;
        // With 5 rows shown, row 0 at the top and 8 rows after the add, row 7 lies below the view,
        // so the view scrolls to row 3 and shows rows 3 to 7.
        if (lastRow >= FirstRowInView() + shownRows_)
            grid_->verticalScrollBar()->setValue(std::max(0, table_->RowCount() - shownRows_));
        layOut();
    }
    suspended_ = false;
}

void TTableForm::InsertRowClick() {
    if (!table_ || !CommitCurrentCell()) return;
    // The current grid row is where the row group is inserted; the form calls no refresh here
    // itself.
    if (const EditError error = TableEdits(*table_).InsertRowGroup(grid_->currentRow(), shownRows_))
        showError(*error);
}

void TTableForm::DeleteRowClick() {
    if (!table_ || !CommitCurrentCell()) return;
    // The current grid row picks the row group to delete; an error from the edit is shown as a
    // message.
    if (const EditError error = TableEdits(*table_).DeleteRowGroup(grid_->currentRow()))
        showError(*error);
}

void TTableForm::focusChanged(QWidget* old, QWidget* now) {
    if (!table_ || committing_ || now == nullptr) return;
    // Only a move from inside the grid to outside it commits; moves within the grid go through
    // CanMoveTo.
    if (!isInside(old, grid_) || isInside(now, grid_)) return;
    // The focus left the grid (for a row button, another window, ...): commit the cell.
    if (CommitCurrentCell()) return;
    // A modal window leaves the focus where it went after a refusal; otherwise its sub-window is
    // brought back when the focus went outside this form, and the grid takes the focus for the
    // text to be corrected.
    if (modal_) return;
    if (subWindow_ && services_.mdiArea && !isInside(now, this))
        services_.mdiArea->setActiveSubWindow(subWindow_); // back to the front
    grid_->setFocus();
}

TableWindowFactory MakeTableWindowFactory(TableFormServices services) {
    // The services are captured by value, so every window gets its own copy.
    return
        [services](TGridTable& table) -> TableWindow* { return new TTableForm(table, services); };
}

} // namespace vorlan::toolkit
