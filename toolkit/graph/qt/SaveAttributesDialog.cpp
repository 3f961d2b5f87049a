/*
 * Builds the Save Attributes dialog: three line edits, each backed by its own NumericFieldRules, a
 * five-way colour group, and OK and Cancel buttons. OK runs the fields through their rules in the
 * order height, width, pixels per inch, and accepts only when all three pass. Size then reads the
 * numbers from the rules, not from the edits, so it reflects the last checked and corrected
 * values.
 */
#include "SaveAttributesDialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace vorlan::toolkit {
namespace {

// The floor, the integer-only flag and the starting number go into the rules before the edit is
// created, so the edit starts with the rules' own formatting of the initial value.
QLineEdit* numberField(QWidget* parent, QFormLayout* form, const QString& caption,
                       NumericFieldRules& rules, double initial, double least, bool integerOnly) {
    rules.SetMinVal(least);
    rules.SetIntegerOnly(integerOnly);
    rules.SetNumber(initial);
    auto* edit = new QLineEdit(QString::fromStdString(rules.Text()), parent);
    auto* label = new QLabel(caption, parent);
    label->setBuddy(edit);
    form->addRow(label, edit);
    return edit;
}

} // namespace

TdlgFormat::TdlgFormat(platform::MessageService& messages, QWidget* parent)
    : QDialog(parent), messages_(messages) {
    setWindowTitle(tr("Save Attributes"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    // Height and width start at 4 and 6 inches with a floor of 2. Pixels per inch starts at 72
    // with a floor of 10 and accepts whole numbers only.
    height_ = numberField(this, fields, tr("&Height (in)"), heightRules_, 4, 2, false);
    width_ = numberField(this, fields, tr("&Width (in)"), widthRules_, 6, 2, false);
    ppi_ = numberField(this, fields, tr("&Pixels Per Inch"), ppiRules_, 72, 10, true);
    layout->addLayout(fields);

    auto* group = new QGroupBox(tr("Colors"), this);
    auto* groupLayout = new QVBoxLayout(group);
    const char* captions[] = {"Black and White", "16 Colors", "256 Colors", "High Color (16 bit)",
                              "True Color (24 bit)"};
    for (std::size_t i = 0; i < colors_.size(); ++i) {
        colors_[i] = new QRadioButton(tr(captions[i]), group);
        groupLayout->addWidget(colors_[i]);
    }
    // "16 Colors" is the preselected choice.
    colors_[1]->setChecked(true);
    layout->addWidget(group);

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &TdlgFormat::OkClick);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

bool TdlgFormat::checkField(QLineEdit* edit, NumericFieldRules& rules) {
    // The rules judge the typed text, and their text, corrected or not, is written back to the
    // edit whether the check passed or failed.
    rules.SetText(edit->text().toStdString());
    const NumericFieldRules::ExitCheckResult result = rules.ExitCheck();
    edit->setText(QString::fromStdString(rules.Text()));
    if (result.valid) return true;
    // A refusal with an empty message shows nothing but still moves focus and selection to the
    // field.
    if (!result.message.empty()) messages_.ShowInformation(result.message);
    edit->setFocus();
    edit->selectAll();
    return false;
}

void TdlgFormat::OkClick() {
    // Short-circuit evaluation means a refused field leaves the later fields unchecked, so one
    // click shows at most one message.
    if (!checkField(height_, heightRules_) || !checkField(width_, widthRules_) ||
        !checkField(ppi_, ppiRules_))
        return;
    accept();
}

GraphPictureSize TdlgFormat::Size() const {
    GraphPictureSize size;
    size.heightInches = heightRules_.Number();
    size.widthInches = widthRules_.Number();
    // lround rounds to the nearest whole number, so a stored 71.6 would give 72 rather than 71.
    size.pixelsPerInch = static_cast<int>(std::lround(ppiRules_.Number()));
    return size;
}

} // namespace vorlan::toolkit
