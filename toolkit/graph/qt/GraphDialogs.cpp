/*
 * Builds the three Plot-menu dialogs from Qt widgets and wires each to the rule object it holds,
 * LegendNamesEditing or ActiveCurvesChoice, which keeps the edited state apart from the graph. The
 * caption dialog is read back only through Title and TitleOnTop. The legend dialog moves names
 * between its list and its edit through SelectLine and StoreEdit. The active-curves dialog sends
 * each toggle to its choice and rewrites the list text from it. All three take the graph as const,
 * so nothing here changes the graph; the window applies Editing() or Choice() itself.
 */
#include "GraphDialogs.h"

#include "QtConversions.h"

#include "GraphPalette.h"
#include "QtCanvas.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlan::toolkit {

using platform::fromQt;
using platform::toQColor;
using platform::toQt;
namespace {

// "&OK" at the left and "&Cancel" at the right of a row.
QHBoxLayout* okCancelRow(QPushButton* ok, QPushButton* cancel) {
    // The row is returned without a parent; the caller's addLayout takes it over. The stretch
    // pushes OK to the left edge and Cancel, when one is given, to the right; with a null cancel
    // OK stands alone at the left.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 0, 10, 0);
    row->addWidget(ok);
    row->addStretch();
    if (cancel) row->addWidget(cancel);
    return row;
}

} // namespace

// Only an OK button is made: the window reads Title and TitleOnTop whatever the dialog returns, so
// closing it any other way still hands over the edited text and place.
TGraphCaptionDialog::TGraphCaptionDialog(const std::string& title, bool titleOnTop, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Graph Caption"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Enter Graph Caption"), this));
    edit_ = new QLineEdit(toQt(title), this);
    edit_->setMinimumWidth(300);
    layout->addWidget(edit_);
    auto* group = new QGroupBox(tr("Caption Location"), this);
    auto* groupLayout = new QHBoxLayout(group);
    top_ = new QRadioButton(tr("Top"), group);
    bottom_ = new QRadioButton(tr("Bottom"), group);
    groupLayout->addWidget(top_);
    groupLayout->addWidget(bottom_);
    // Exactly one of the two starts checked; as sibling radio buttons in one group box Qt keeps
    // them exclusive afterwards, so TitleOnTop only needs to read top_.
    top_->setChecked(titleOnTop);
    bottom_->setChecked(!titleOnTop);
    layout->addWidget(group);
    ok_ = new QPushButton(tr("&OK"), this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(okCancelRow(ok_, nullptr));
}

std::string TGraphCaptionDialog::Title() const {
    // Converted back with toWindows1252, the counterpart of the toQt that filled the edit from the
    // std::string title.
    return platform::toWindows1252(edit_->text());
}

bool TGraphCaptionDialog::TitleOnTop() const {
    return top_->isChecked();
}

// The rows are added in line order, so list row i is line i of editing_; SelectLine, StoreEdit and
// the item lookup by editing_.selected() all rely on this.
TLegendNamesDialog::TLegendNamesDialog(const TGraphPlot& graph, platform::MessageService& messages,
                                       QWidget* parent)
    : QDialog(parent), editing_(graph), messages_(messages) {
    setWindowTitle(tr("Legend"));
    setMinimumSize(195, 167);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(5);
    layout->addWidget(new QLabel(tr("Select line to modify:"), this));
    list_ = new QListWidget(this);
    for (int line = 0; line < editing_.lineCount(); ++line)
        list_->addItem(toQt(editing_.name(line)));
    layout->addWidget(list_, 1);
    layout->addWidget(new QLabel(tr("Type new legend below:"), this));
    edit_ = new QLineEdit(this);
    layout->addWidget(edit_);
    ok_ = new QPushButton(tr("&OK"), this);
    cancel_ = new QPushButton(tr("&Cancel"), this);
    // The edit is stored before accepting, so a name typed without pressing Enter or leaving the
    // edit is kept. A refused name shows the message and restores the old text, and the dialog is
    // still accepted.
    connect(ok_, &QPushButton::clicked, this, [this] {
        StoreEdit();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(okCancelRow(ok_, cancel_));

    // Qt sends -1 here when the list loses its current row; SelectLine ignores it.
    connect(list_, &QListWidget::currentRowChanged, this, &TLegendNamesDialog::SelectLine);
    // Enter can reach StoreEdit through both signals; a message box shown from StoreEdit can take
    // focus from the edit and emit editingFinished inside the first call, which the storing_ flag
    // turns away.
    connect(edit_, &QLineEdit::returnPressed, this, &TLegendNamesDialog::StoreEdit);
    connect(edit_, &QLineEdit::editingFinished, this, &TLegendNamesDialog::StoreEdit);
    // setCurrentRow emits currentRowChanged only when the row really changes, so the direct call
    // fills the edit even if row 0 was already current. With no lines the edit stays empty and
    // StoreEdit does nothing.
    if (editing_.lineCount() > 0) {
        list_->setCurrentRow(0);
        SelectLine(0);
    }
}

void TLegendNamesDialog::SelectLine(int line) {
    if (line < 0 || line >= editing_.lineCount()) return;
    // select makes this line the one that store writes to and returns its current name; the text
    // colour is the line's palette colour.
    edit_->setText(toQt(editing_.select(line)));
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, toQColor(paletteColor(line)));
    edit_->setPalette(palette);
}

void TLegendNamesDialog::StoreEdit() {
    // With no lines there is no selected line to store into.
    if (storing_ || editing_.lineCount() == 0) return;
    storing_ = true;
    const std::string text = platform::toWindows1252(edit_->text());
    // store returns false when it refuses the text; the edit is then reset to the selected line's
    // stored name so edit and list agree again. On success the list row takes the edit's QString
    // as typed.
    if (editing_.store(text)) {
        if (QListWidgetItem* item = list_->item(editing_.selected())) item->setText(edit_->text());
    } else {
        messages_.ShowInformation(LegendNamesEditing::kNameRequired);
        edit_->setText(toQt(editing_.name(editing_.selected())));
    }
    storing_ = false;
}

TActiveCurvesDialog::TActiveCurvesDialog(const TGraphPlot& graph, QWidget* parent)
    : QDialog(parent), choice_(graph) {
    setWindowTitle(tr("Active Curves"));
    setMinimumSize(190, 234);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(new QLabel(tr("Select Curve to Active/Desactive"), this));
    auto* headings = new QHBoxLayout;
    headings->addWidget(new QLabel(tr("Active :"), this));
    headings->addWidget(new QLabel(tr("Curve"), this));
    headings->addStretch();
    layout->addLayout(headings);
    list_ = new QListWidget(this);
    // Several rows can be selected, so ToggleSelected can switch many curves at once.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // " yes : " and " no  : " line up only in a font of fixed pitch.
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(list_, 1);
    toggle_ = new QPushButton(tr("Activate/Desactivate Selected"), this);
    auto* toggleRow = new QHBoxLayout;
    toggleRow->setContentsMargins(5, 0, 0, 0);
    toggleRow->addWidget(toggle_);
    toggleRow->addStretch();
    layout->addLayout(toggleRow);
    all_ = new QPushButton(tr("Activate All"), this);
    none_ = new QPushButton(tr("Desactivate All"), this);
    auto* allRow = new QHBoxLayout;
    allRow->addWidget(all_);
    allRow->addStretch();
    allRow->addWidget(none_);
    layout->addLayout(allRow);
    ok_ = new QPushButton(tr("&OK"), this);
    cancel_ = new QPushButton(tr("&Cancel"), this);
    layout->addLayout(okCancelRow(ok_, cancel_));

    // list_->row maps the clicked item back to its line, as refreshLines keeps row i equal to line
    // i.
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ToggleLine(list_->row(item)); });
    connect(toggle_, &QPushButton::clicked, this, &TActiveCurvesDialog::ToggleSelected);
    connect(all_, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(none_, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The first call adds one row per line; later calls only rewrite them.
    refreshLines();
}

// Existing rows are rewritten in place and missing ones appended, so the selection and the current
// row survive a toggle. Rows past lineCount are left as they are.
void TActiveCurvesDialog::refreshLines() {
    for (int line = 0; line < choice_.lineCount(); ++line) {
        const QString text = toQt(choice_.lineText(line));
        if (QListWidgetItem* item = list_->item(line))
            item->setText(text);
        else
            list_->addItem(text);
    }
}

void TActiveCurvesDialog::ToggleLine(int line) {
    choice_.toggle(line);
    refreshLines();
}

void TActiveCurvesDialog::ToggleSelected() {
    std::vector<int> selected;
    for (const QListWidgetItem* item : list_->selectedItems())
        selected.push_back(list_->row(item));
    // selectedItems comes in the order the rows were selected, not row order; sorting gives
    // toggleSelected ascending line indices, passed with the current row.
    std::sort(selected.begin(), selected.end());
    choice_.toggleSelected(selected, list_->currentRow());
    refreshLines();
}

void TActiveCurvesDialog::SetAll(bool active) {
    // Every line takes the same state; the list is then redrawn from the choice.
    choice_.setAll(active);
    refreshLines();
}

} // namespace vorlan::toolkit
