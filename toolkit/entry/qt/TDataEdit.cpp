/*
 * Wraps a NumericFieldRules in a Qt line edit. Each operation copies the widget's text into the
 * rules (PullText), lets the rules act, then copies their text back (PushText). User edits mark
 * the entry as typed and drop the remembered shown value, so Number evaluates the text afresh.
 * ValidateEntry runs the exit check, or the exclusive-minimum check for typed entries, shows any
 * message through the MessageService and takes the focus back on refusal. Focus-out, Tab and Enter
 * all lead to it.
 */
#include "TDataEdit.h"

#include "MessageService.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>

#include <exception>

namespace vorlan::toolkit {

TDataEdit::TDataEdit(platform::MessageService& messages, QWidget* parent)
    : QLineEdit(parent), messages_(messages) {
    setText(QString::fromStdString(rules_.Text()));
    // textEdited comes only from user edits, not from setText, so PushText never marks the entry
    // typed or drops the shown value.
    connect(this, &QLineEdit::textEdited, this, [this] {
        typed_ = true;
        rules_.ForgetShownValue();
        emit Changed();
    });
}

void TDataEdit::PullText() const {
    rules_.SetText(text().toStdString());
}

void TDataEdit::PushText() {
    const QString shown = QString::fromStdString(rules_.Text());
    // Skipping an equal text leaves the caret, selection and undo history untouched.
    if (shown != text()) setText(shown);
}

void TDataEdit::SetIntegerOnly(bool integerOnly) {
    // Pulling first makes the rules judge the text now in the widget; pushing afterwards shows a
    // value the new rule clamped.
    PullText();
    rules_.SetIntegerOnly(integerOnly);
    PushText();
}

void TDataEdit::SetCaption(const std::string& caption) {
    rules_.SetCaption(caption);
    UpdateLabel();
}

void TDataEdit::SetEditLabel(QLabel* label) {
    editLabel_ = label;
    if (label) label->setBuddy(this);
    UpdateLabel();
}

void TDataEdit::SetMaxVal(double value) {
    PullText();
    rules_.SetMaxVal(value);
    PushText();
}

void TDataEdit::SetMinVal(double value) {
    PullText();
    rules_.SetMinVal(value);
    PushText();
}

double TDataEdit::Number() const {
    PullText();
    return rules_.Number();
}

void TDataEdit::SetNumber(double value) {
    // A value set by code is not typed, so the exclusive minimum ignores it until the user edits
    // the text.
    typed_ = false;
    rules_.SetNumber(value);
    PushText();
}

void TDataEdit::SetUnitsString(const std::string& unitsString) {
    rules_.SetUnitsString(unitsString);
    UpdateLabel();
}

void TDataEdit::SetUnits(int units) {
    rules_.SetUnits(units);
    UpdateLabel();
}

QString TDataEdit::LabelCaption() const {
    return QString::fromStdString(rules_.LabelCaption());
}

void TDataEdit::UpdateLabel() {
    if (!editLabel_) return;
    editLabel_->setEnabled(isEnabled());
    editLabel_->setText(LabelCaption());
}

bool TDataEdit::ValidateEntry() {
    // The information box can take the focus and raise focusOutEvent; this flag turns that nested
    // call into a refusal.
    if (checking_) return false;
    checking_ = true;
    valid_ = false;
    PullText();
    NumericFieldRules::ExitCheckResult result;
    // Typed entries only. With MinVal 0 and "0" typed, the user sees "Entry must be greater than
    // 0" and the text stays. A loaded 0 goes to ExitCheck, where 0 >= MinVal passes.
    if (minExclusive_ && typed_ && AtOrBelowExclusiveMinimum())
        // Nothing at the bound is acceptable, so the value is left for the user to correct.
        result = {false,
                  belowMinimumMessage_.empty()
                      ? "Entry must be greater than " + rules_.FormatNumber(rules_.MinVal())
                      : belowMinimumMessage_,
                  true};
    else
        result = rules_.ExitCheck();
    // Shows the text the exit check rewrote: the formatted value or the clamped bound.
    PushText();
    valid_ = result.valid;
    if (!result.message.empty()) messages_.ShowInformation(result.message);
    if (result.takeFocusBack) TakeFocusBack();
    checking_ = false;
    return valid_;
}

bool TDataEdit::AtOrBelowExclusiveMinimum() const {
    try {
        // The text was already pulled by ValidateEntry, so the rules are read directly.
        const double value = rules_.Number();
        return value <= rules_.MinVal();
    } catch (const std::exception&) {
        return false; // the exit check reports the entry itself
    }
}

QWidget* TDataEdit::Form() const {
    // The nearest enclosing QMdiSubWindow wins over the top-level window.
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(widget)) return widget;
    return window();
}

void TDataEdit::TakeFocusBack() {
    if (isVisible()) setFocus(Qt::OtherFocusReason);
}

void TDataEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Only a move to another control of the same window is leaving the field; when the
    // window itself loses the focus its deactivation checks the field instead.
    QWidget* next = QApplication::focusWidget();
    QWidget* form = Form();
    // No focus widget, or one outside the form, means the window lost the focus. Focus going to
    // the form itself is also not leaving for another control.
    if (checking_ || !next || next == this || next == form || !form->isAncestorOf(next)) return;
    // A popup such as a context menu takes the focus only for a moment.
    if (event->reason() == Qt::PopupFocusReason) return;
    ValidateEntry();
}

bool TDataEdit::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Tab is handled here, not in keyPressEvent, because QWidget::event uses it for focus
        // moves first. Ctrl/Alt+Tab pass on unchecked.
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
            !ValidateEntry()) {
            selectAll();
            return true; // the focus stays; the check has said why
        }
    }
    return QLineEdit::event(event);
}

void TDataEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ValidateEntry();
        selectAll();
        // Accepting keeps Enter from going on to the parent widget.
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Only a single ASCII character is tested. With "12" wholly selected, "+" moves the caret to
    // the end, giving "12+" rather than "+".
    if (typed.size() == 1 && typed[0].unicode() < 128 &&
        NumericFieldRules::OperatorKeyAppends(typed[0].toLatin1(),
                                              static_cast<std::size_t>(selectedText().size()),
                                              static_cast<std::size_t>(text().size())))
        end(false);
    QLineEdit::keyPressEvent(event);
}

void TDataEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // The label follows the field's enabled state.
    if (event->type() == QEvent::EnabledChange) UpdateLabel();
}

} // namespace vorlan::toolkit
