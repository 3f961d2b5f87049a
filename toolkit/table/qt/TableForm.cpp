#include "TableForm.h"

#include "EntryErrors.h"
#include "EnumColumn.h"
#include "QtCanvas.h"
#include "TableColumn.h"
#include "TableErrors.h"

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

namespace {

constexpr int kRowHeight = 24;
constexpr int kButtonWidth = 81;
constexpr int kButtonHeight = 21;

QString toQt(const std::string& text) {
    return platform::fromWindows1252(text);
}

std::string fromQt(const QString& text) {
    return platform::toWindows1252(text);
}

bool isInside(const QWidget* widget, const QWidget* ancestor) {
    return widget != nullptr && ancestor != nullptr &&
           (widget == ancestor || ancestor->isAncestorOf(widget));
}

// The width a drop-down list needs to show its longest item whole, with its frame and arrow,
// in the grid's font.
int dropDownWidth(const TEnumColumn& column, const QFont& font) {
    QComboBox probe;
    probe.setFont(font);
    for (const auto& item : column.Items)
        probe.addItem(toQt(item));
    return probe.sizeHint().width();
}

} // namespace

// The grid: refuses to move the cursor when the current cell's entry is rejected, and never
// moves it onto a cell covered by an in-cell control.
class TableGrid : public QTableWidget {
public:
    explicit TableGrid(TTableForm& form) : QTableWidget(&form), form_(form) {}

    bool IsEditing() const { return state() == QAbstractItemView::EditingState; }

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        const QModelIndex target = QTableWidget::moveCursor(action, modifiers);
        if (!target.isValid() || target == currentIndex()) return target;
        if (!form_.CanMoveTo(target.column(), target.row())) return currentIndex();
        return target;
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QModelIndex target = indexAt(event->position().toPoint());
        if (target.isValid() && target != currentIndex() &&
            !form_.CanMoveTo(target.column(), target.row())) {
            event->accept();
            return;
        }
        QTableWidget::mousePressEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            form_.EnterPressed();
            event->accept();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

private:
    TTableForm& form_;
};

// The cell editor: a line edit whose Enter key moves the cursor as the grid's Enter does.
class CellEditorDelegate : public QStyledItemDelegate {
public:
    CellEditorDelegate(TTableForm& form, QObject* parent)
        : QStyledItemDelegate(parent), form_(form) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor) editor->installEventFilter(const_cast<CellEditorDelegate*>(this));
        editor_ = qobject_cast<QLineEdit*>(editor);
        return editor;
    }

    // The open editor of the current cell, if any.
    QLineEdit* Editor() const { return editor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                form_.EnterPressed();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    TTableForm& form_;
    mutable QPointer<QLineEdit> editor_;
};

QString CommentsText(const std::string& comments) {
    QString text = toQt(comments);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void RunModalWindow(QWidget& window) {
    QEventLoop loop;
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    loop.exec();
}

TTableForm::TTableForm(TGridTable& table, TableFormServices services)
    : QWidget(nullptr), table_(&table), services_(std::move(services)) {
    if (!services_.runModal) services_.runModal = RunModalWindow;
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    grid_ = new TableGrid(*this);
    delegate_ = new CellEditorDelegate(*this, grid_);
    grid_->setItemDelegate(delegate_);
    grid_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::AnyKeyPressed |
                           QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->verticalHeader()->setMinimumSectionSize(kRowHeight);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->verticalHeader()->setHighlightSections(false);
    grid_->setCornerButtonEnabled(false);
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

    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!suspended_) layOut();
    });
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!suspended_) layOut();
    });
    connect(qApp, &QApplication::focusChanged, this, &TTableForm::focusChanged);
}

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

int TTableForm::margin() const {
    const QScreen* screen = this->screen();
    const int ppi = screen ? static_cast<int>(screen->logicalDotsPerInch()) : 96;
    return ppi / 20;
}

QWidget* TTableForm::outerWindow() {
    if (subWindow_) return subWindow_;
    return this;
}

void TTableForm::Show(bool modal) {
    if (!table_) return;
    const bool firstShow = !opened_;
    if (!opened_) {
        opened_ = true;
        modal_ = modal;
        const void* formParent = table_->FormParent();
        if (formParent != nullptr) {
            setParent(static_cast<QWidget*>(const_cast<void*>(formParent)));
            setWindowFlags(Qt::Widget);
            move(0, 0);
        } else if (!modal && services_.mdiArea != nullptr) {
            subWindow_ = services_.mdiArea->addSubWindow(this);
            subWindow_->setAttribute(Qt::WA_DeleteOnClose);
            subWindow_->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
            subWindow_->installEventFilter(this);
        } else {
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
        if (firstShow) placeInsideArea();
        subWindow_->raise();
        if (services_.mdiArea) services_.mdiArea->setActiveSubWindow(subWindow_);
    }
    if (modal && !subWindow_ && table_->FormParent() == nullptr) {
        services_.runModal(*this); // `this` may be gone once this returns
        return;
    }
    show();
    raise();
}

void TTableForm::placeInsideArea() {
    if (!subWindow_ || !services_.mdiArea) return;
    const QWidget* viewport = services_.mdiArea->viewport();
    const auto placed = [&] {
        const QRect now = subWindow_->geometry();
        return PlaceWindowInArea({now.left(), now.top(), now.right() + 1, now.bottom() + 1},
                                 viewport->width(), viewport->height());
    };
    const WindowRect fitted = placed();
    // Larger than the area: shortened to it as a drag of the long side's edge would be, so
    // whole columns and rows stay in view with scroll bars for the rest. The other side may
    // take the whole area, room for the scroll bar that appears.
    const bool tooWide = fitted.width() < subWindow_->width();
    const bool tooTall = fitted.height() < subWindow_->height();
    if (tooWide || tooTall) {
        layingOut_ = true;
        subWindow_->move(fitted.left, fitted.top);
        layingOut_ = false;
        const DragEdge edge = tooWide && tooTall ? DragEdge::BottomRight
                              : tooWide          ? DragEdge::Right
                                                 : DragEdge::Bottom;
        SnapToDraggedRect({fitted.left, fitted.top, fitted.left + viewport->width(),
                           fitted.top + viewport->height()},
                          edge);
    }
    const WindowRect inside = placed();
    layingOut_ = true;
    subWindow_->move(inside.left, inside.top);
    lastOuterGeometry_ = subWindow_->geometry();
    layingOut_ = false;
}

void TTableForm::opening() {
    if (table_->RowCount() < table_->MinRows()) table_->SetRowCount(table_->MinRows());
    setWindowTitle(toQt(table_->WindowCaption()));
    shownColumns_ = table_->VisibleColumnCount();
    shownRows_ = ShownRowsAtOpening(table_->RowCount());
    HelpPictureChanged();
    table_->AttachWindow(
        this, [this](int column, int row) { refreshCell(column, row); },
        [this] {
            if (!suspended_) refresh();
        });
    refresh();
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
    if (table_) table_->DetachWindow();
    table_ = nullptr;
    if (subWindow_) {
        subWindow_->close();
    } else {
        close();
        if (!testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
    }
}

void TTableForm::closeEvent(QCloseEvent* event) {
    if (table_ && !CommitCurrentCell()) {
        event->ignore();
        return;
    }
    if (!subWindow_ && !testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
    event->accept();
}

int TTableForm::FirstColumnInView() const {
    return grid_->horizontalScrollBar()->value();
}

int TTableForm::FirstRowInView() const {
    return grid_->verticalScrollBar()->value();
}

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
    item.setBackground(mark.empty() ? QBrush() : QBrush(QColor(255, 205, 205)));
    item.setToolTip(mark.empty() ? QString() : QString::fromStdString(mark));
}

void TTableForm::showError(const std::string& message) {
    committing_ = true;
    if (services_.messages) services_.messages->ShowInformation(message);
    committing_ = false;
}

QLineEdit* TTableForm::CellEditor() const {
    if (!grid_->IsEditing()) return nullptr;
    return delegate_->Editor();
}

QString TTableForm::currentCellText() const {
    const QModelIndex current = grid_->currentIndex();
    if (QLineEdit* editor = CellEditor()) return editor->text();
    const QTableWidgetItem* item = grid_->item(current.row(), current.column());
    return item ? item->text() : QString();
}

bool TTableForm::CommitCurrentCell() {
    if (!table_ || committing_) return true;
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid() || current.row() < 0 || current.row() >= table_->RowCount() ||
        current.column() >= table_->VisibleColumnCount())
        return true;
    TColumn& column = table_->VisibleColumns(current.column());
    if (column.UsesControls()) return true;
    const QString text = currentCellText();
    // A cell left as it is shown holds its value already: committing it again would mark an
    // unedited document modified each time the user only passed through the grid.
    if (text == toQt(column.GetText(current.row()))) return true;
    table_->SetChanged(true);
    try {
        column.SetText(current.row(), fromQt(text));
    } catch (const std::exception& error) {
        // The entry is refused: its message is shown and the cell keeps what was typed.
        if (QTableWidgetItem* item = grid_->item(current.row(), current.column()))
            item->setText(text);
        showError(error.what());
        return false;
    }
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
    const GridCell next = NextCellOnEnter({current.column() + 1, headerRows + current.row()},
                                          headerRows, table_->RowCount(), selectable);
    const int column = next.column - 1;
    const int row = next.row - headerRows;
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
    if (column.UsesControls() || columnIndex == 0) {
        syncControls(); // a new soil type renames the row's button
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

    const QSignalBlocker blocker(grid_);
    grid_->setRowCount(rowCount);
    grid_->setColumnCount(visibleCount);

    QStringList rowLabels;
    for (int r = 0; r < rowCount; ++r)
        rowLabels << QString::fromStdString(RowLabel(r, table_->RowGroup()));
    grid_->setVerticalHeaderLabels(rowLabels);

    const QFontMetrics metrics(grid_->font());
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
    const int fixedWidth =
        FixedColumnWidth(metrics.horizontalAdvance(toQt(table_->TopLeft() + "  ")), ppi);
    grid_->verticalHeader()->setFixedWidth(fixedWidth + 1);
    grid_->horizontalHeader()->setFixedHeight(std::max(1, headerRows) * kRowHeight);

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

void TTableForm::layOut() {
    if (!table_ || layingOut_) return;
    layingOut_ = true;
    const int m = margin();
    const int visibleCount = table_->VisibleColumnCount();
    const int rowCount = table_->RowCount();
    const bool verticalBar = shownRows_ < rowCount;
    const bool horizontalBar = shownColumns_ < visibleCount;
    grid_->setVerticalScrollBarPolicy(verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(horizontalBar ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    const int frame = 2 * grid_->frameWidth();
    int gridWidth = frame + grid_->verticalHeader()->width();
    const int firstColumn = FirstColumnInView();
    for (int c = firstColumn; c < std::min(visibleCount, firstColumn + shownColumns_); ++c)
        gridWidth += grid_->columnWidth(c);
    if (verticalBar) gridWidth += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int gridHeight = frame + grid_->horizontalHeader()->height() + shownRows_ * kRowHeight;
    if (horizontalBar) gridHeight += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    grid_->setGeometry(m, m, gridWidth, gridHeight);
    topLeft_->setGeometry(grid_->frameWidth() + 2, grid_->frameWidth(),
                          grid_->verticalHeader()->width() - 2,
                          grid_->horizontalHeader()->height());
    topLeft_->raise();

    const int buttonsTop = grid_->geometry().bottom() + 1 + m;
    btnAdd_->move(m, buttonsTop);
    btnIns_->move(btnAdd_->geometry().right() + 1 + m, buttonsTop);
    btnDel_->move(btnIns_->geometry().right() + 1 + m, buttonsTop);
    const bool buttonsShown = !btnAdd_->isHidden();
    const bool labelShown = !table_->Comments().empty();
    lblComments_->setVisible(labelShown);
    lblComments_->adjustSize();
    const int labelTop = buttonsShown ? buttonsTop + kButtonHeight + m : buttonsTop;
    lblComments_->move(m, labelTop);
    const int imageTop = labelShown ? labelTop + lblComments_->height() + m : labelTop;
    imgHelp_->move(m, imageTop);
    const int clientBottom = imgHelp_->height() > 0 ? imageTop + imgHelp_->height() + m : imageTop;
    int clientRight = std::max(grid_->geometry().right(), btnDel_->geometry().right()) + 1 + m;
    if (labelShown) clientRight = std::max(clientRight, lblComments_->geometry().right() + 1 + m);
    if (imgHelp_->width() > 0)
        clientRight = std::max(clientRight, imgHelp_->geometry().right() + 1 + m);

    clientSize_ = QSize(clientRight, clientBottom);
    updateGeometry();
    if (subWindow_) {
        subWindow_->resize(subWindow_->sizeHint());
        lastOuterGeometry_ = subWindow_->geometry();
    } else {
        resize(clientSize_);
    }
    placeControls();
    layingOut_ = false;
    if (table_ && table_->OnResize) table_->OnResize(*table_);
    emit windowLaidOut();
}

void TTableForm::placeControls() {
    if (!table_) return;
    const int visibleCount = table_->VisibleColumnCount();
    lists_.resize(static_cast<std::size_t>(visibleCount));
    buttons_.resize(static_cast<std::size_t>(visibleCount));
    const int firstRow = FirstRowInView();
    const int firstColumn = FirstColumnInView();
    const int rows = std::min(shownRows_, table_->RowCount() - firstRow);
    for (int c = 0; c < visibleCount; ++c) {
        TColumn& column = table_->VisibleColumns(c);
        if (!column.UsesControls()) continue;
        auto& lists = lists_[static_cast<std::size_t>(c)];
        auto& buttons = buttons_[static_cast<std::size_t>(c)];
        const bool isList = dynamic_cast<const TEnumColumn*>(&column) != nullptr;
        if (rows < 1) {
            column.ReleaseControls();
            for (QComboBox* list : lists)
                delete list;
            for (QPushButton* button : buttons)
                delete button;
            lists.clear();
            buttons.clear();
            continue;
        }
        try {
            column.AllocateControls(this, firstRow, rows);
        } catch (const std::exception& error) {
            showError(error.what());
            continue;
        }
        const bool inView = c >= firstColumn && c < firstColumn + shownColumns_;
        for (int k = 0; k < rows; ++k) {
            const QModelIndex index = grid_->model()->index(firstRow + k, c);
            const QRect cell = grid_->visualRect(index).adjusted(1, 1, -1, -1);
            QWidget* widget = nullptr;
            if (isList) {
                while (static_cast<int>(lists.size()) <= k) {
                    auto* list = new QComboBox(grid_->viewport());
                    list->setEditable(false);
                    list->setMaxVisibleItems(11);
                    const int slot = static_cast<int>(lists.size());
                    connect(list, &QComboBox::activated, this, [this, c, slot](int item) {
                        if (!table_) return;
                        try {
                            auto& enumColumn = static_cast<TEnumColumn&>(table_->VisibleColumns(c));
                            const int row = enumColumn.GetControl(slot).Tag;
                            const bool differs = row >= 0 && row < enumColumn.RowCount() &&
                                                 enumColumn.GetInteger(row) != item + 1;
                            enumColumn.ChooseItem(slot, item);
                            if (differs && table_) table_->SetChanged(true);
                        } catch (const std::exception& error) {
                            showError(error.what());
                        }
                    });
                    list->installEventFilter(this);
                    list->setProperty("vorlanColumn", c);
                    list->setProperty("vorlanSlot", slot);
                    lists.push_back(list);
                }
                widget = lists[static_cast<std::size_t>(k)];
            } else {
                while (static_cast<int>(buttons.size()) <= k) {
                    auto* button = new QPushButton(grid_->viewport());
                    button->setFocusPolicy(Qt::NoFocus);
                    const int slot = static_cast<int>(buttons.size());
                    connect(button, &QPushButton::clicked, this, [this, c, slot] {
                        if (!table_ || !CommitCurrentCell()) return;
                        try {
                            auto& flexColumn =
                                static_cast<TTableColumn&>(table_->VisibleColumns(c));
                            flexColumn.ClickButton(slot);
                        } catch (const std::exception& error) {
                            showError(error.what());
                        }
                    });
                    buttons.push_back(button);
                }
                widget = buttons[static_cast<std::size_t>(k)];
            }
            widget->setGeometry(cell);
            widget->setVisible(inView && cell.isValid());
            widget->raise();
        }
        while (static_cast<int>(lists.size()) > (isList ? rows : 0)) {
            delete lists.back();
            lists.pop_back();
        }
        while (static_cast<int>(buttons.size()) > (isList ? 0 : rows)) {
            delete buttons.back();
            buttons.pop_back();
        }
    }
    syncControls();
}

void TTableForm::syncControls() {
    if (!table_) return;
    for (int c = 0; c < static_cast<int>(lists_.size()) && c < table_->VisibleColumnCount(); ++c) {
        TColumn& column = table_->VisibleColumns(c);
        if (!column.UsesControls() || !column.ControlsAllocated()) continue;
        if (auto* enumColumn = dynamic_cast<TEnumColumn*>(&column)) {
            auto& lists = lists_[static_cast<std::size_t>(c)];
            for (int k = 0; k < static_cast<int>(lists.size()); ++k) {
                QComboBox* list = lists[static_cast<std::size_t>(k)];
                const QSignalBlocker blocker(list);
                if (list->count() != static_cast<int>(enumColumn->Items.size())) {
                    list->clear();
                    for (const auto& item : enumColumn->Items)
                        list->addItem(toQt(item));
                }
                const CellControl& slot = enumColumn->GetControl(k);
                list->setCurrentIndex(slot.Tag >= 0 && slot.Tag < column.RowCount()
                                          ? column.GetInteger(slot.Tag) - 1
                                          : -1);
            }
        } else if (auto* flexColumn = dynamic_cast<TTableColumn*>(&column)) {
            auto& buttons = buttons_[static_cast<std::size_t>(c)];
            for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
                const CellControl& slot = flexColumn->GetControl(k);
                buttons[static_cast<std::size_t>(k)]->setText(
                    toQt(slot.Tag >= 0 && slot.Tag < column.RowCount()
                             ? flexColumn->ButtonCaption(slot.Tag)
                             : slot.Caption));
            }
        }
    }
}

std::vector<QComboBox*> TTableForm::DropDownLists(int visibleColumn) const {
    if (visibleColumn < 0 || visibleColumn >= static_cast<int>(lists_.size())) return {};
    return lists_[static_cast<std::size_t>(visibleColumn)];
}

std::vector<QPushButton*> TTableForm::CellButtons(int visibleColumn) const {
    if (visibleColumn < 0 || visibleColumn >= static_cast<int>(buttons_.size())) return {};
    return buttons_[static_cast<std::size_t>(visibleColumn)];
}

void TTableForm::scrollTo(int firstColumn, int firstRow) {
    grid_->horizontalScrollBar()->setValue(firstColumn);
    grid_->verticalScrollBar()->setValue(firstRow);
}

void TTableForm::AddRowClick() {
    if (!table_ || !CommitCurrentCell()) return;
    suspended_ = true;
    try {
        if (shownRows_ == table_->RowCount())
            shownRows_ = ShownRowsAfterGrowth(shownRows_, table_->RowCount(), table_->RowGroup());
        table_->AddRowGroup();
    } catch (const std::exception& error) {
        showError(error.what());
    }
    if (table_) {
        table_->SetChanged(true);
        suspended_ = false;
        refresh();
        // New rows below the view: the last row becomes the bottom row in view.
        const int lastRow = table_->RowCount() - 1;
        if (lastRow >= FirstRowInView() + shownRows_)
            grid_->verticalScrollBar()->setValue(std::max(0, table_->RowCount() - shownRows_));
        layOut();
    }
    suspended_ = false;
}

void TTableForm::InsertRowClick() {
    if (!table_ || !CommitCurrentCell()) return;
    const int row = grid_->currentRow();
    try {
        if (row < 0 || row >= table_->RowCount()) throw ETableError("Grid.Row not in valid range");
        table_->SetChanged(true);
        if (shownRows_ == table_->RowCount())
            shownRows_ = ShownRowsAfterGrowth(shownRows_, table_->RowCount(), table_->RowGroup());
        table_->InsertRowGroup(row);
    } catch (const std::exception& error) {
        showError(error.what());
    }
}

void TTableForm::DeleteRowClick() {
    if (!table_ || !CommitCurrentCell()) return;
    const int row = grid_->currentRow();
    try {
        if (row < 0 || row >= table_->RowCount()) throw ETableError("Grid.Row not in valid range");
        table_->SetChanged(true);
        table_->DeleteRowGroup(row);
    } catch (const std::exception& error) {
        showError(error.what());
    }
}

void TTableForm::focusChanged(QWidget* old, QWidget* now) {
    if (!table_ || committing_ || now == nullptr) return;
    if (!isInside(old, grid_) || isInside(now, grid_)) return;
    // The focus left the grid (for a row button, another window, ...): commit the cell.
    if (CommitCurrentCell()) return;
    if (modal_) return;
    if (subWindow_ && services_.mdiArea && !isInside(now, this))
        services_.mdiArea->setActiveSubWindow(subWindow_); // back to the front
    grid_->setFocus();
}

bool TTableForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == subWindow_ && event->type() == QEvent::Resize && !layingOut_ && table_ &&
        subWindow_->isVisible()) {
        const QRect now = subWindow_->geometry();
        const QRect before = lastOuterGeometry_;
        if (before.isValid() && now != before) {
            const bool left = now.left() != before.left();
            const bool top = now.top() != before.top();
            const bool right = now.right() != before.right();
            const bool bottom = now.bottom() != before.bottom();
            DragEdge edge = DragEdge::BottomRight;
            if (top && left)
                edge = DragEdge::TopLeft;
            else if (top && right)
                edge = DragEdge::TopRight;
            else if (bottom && left)
                edge = DragEdge::BottomLeft;
            else if (bottom && right)
                edge = DragEdge::BottomRight;
            else if (top)
                edge = DragEdge::Top;
            else if (bottom)
                edge = DragEdge::Bottom;
            else if (left)
                edge = DragEdge::Left;
            else if (right)
                edge = DragEdge::Right;
            SnapToDraggedRect({now.left(), now.top(), now.right() + 1, now.bottom() + 1}, edge);
        }
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        if (auto* list = qobject_cast<QComboBox*>(watched)) {
            // Entering a list makes its cell the current one.
            const int column = list->property("vorlanColumn").toInt();
            const int slot = list->property("vorlanSlot").toInt();
            const int row = FirstRowInView() + slot;
            if (table_ && row < table_->RowCount()) SelectCell(column, row);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TTableForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
}

TableWindowMetrics TTableForm::SnapMetrics() const {
    TableWindowMetrics metrics;
    metrics.margin = margin();
    const QWidget* outer = subWindow_ ? static_cast<const QWidget*>(subWindow_.data()) : this;
    metrics.frameWidth = outer->width() - width();
    metrics.frameHeight = outer->height() - height();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    metrics.verticalScrollBarWidth = extent;
    metrics.horizontalScrollBarHeight = extent;
    metrics.columnWidths.push_back(grid_->verticalHeader()->width() + 2 * grid_->frameWidth());
    for (int c = 0; c < grid_->columnCount(); ++c)
        metrics.columnWidths.push_back(grid_->columnWidth(c));
    metrics.rowHeight = kRowHeight;
    metrics.headerRows = table_ ? std::max(1, table_->HeaderRowCount()) : 1;
    metrics.dataRows = table_ ? table_->RowCount() : 0;
    metrics.firstColumn = FirstColumnInView();
    metrics.shownColumns = shownColumns_;
    metrics.firstRow = FirstRowInView();
    metrics.shownRows = shownRows_;
    metrics.buttonSpan = btnDel_->geometry().right() + 1 - btnAdd_->geometry().left();
    metrics.buttonHeight = kButtonHeight;
    metrics.buttonsVisible = !btnAdd_->isHidden();
    metrics.labelHeight = lblComments_->height();
    metrics.labelVisible = table_ && !table_->Comments().empty();
    metrics.imageHeight = imgHelp_->height();
    return metrics;
}

void TTableForm::SnapToDraggedRect(const WindowRect& dragged, DragEdge edge) {
    if (!table_) return;
    SnapResult result;
    try {
        result = SnapWindow(SnapMetrics(), dragged, edge);
    } catch (const std::exception&) {
        return; // a grid of one column is not snapped
    }
    shownColumns_ = std::max(1, result.candidate.columnCount);
    shownRows_ = std::max(0, result.candidate.rowCount);
    layingOut_ = true;
    scrollTo(result.candidate.firstColumn, result.candidate.firstRow);
    layingOut_ = false;
    layOut();
    if (subWindow_) {
        layingOut_ = true;
        const QSize size = subWindow_->size();
        const int left =
            (edge == DragEdge::Left || edge == DragEdge::TopLeft || edge == DragEdge::BottomLeft)
                ? dragged.right - size.width()
                : dragged.left;
        const int top =
            (edge == DragEdge::Top || edge == DragEdge::TopLeft || edge == DragEdge::TopRight)
                ? dragged.bottom - size.height()
                : dragged.top;
        subWindow_->move(left, top);
        lastOuterGeometry_ = subWindow_->geometry();
        layingOut_ = false;
    }
}

TableWindowFactory MakeTableWindowFactory(TableFormServices services) {
    return
        [services](TGridTable& table) -> TableWindow* { return new TTableForm(table, services); };
}

} // namespace vorlan::toolkit
