#pragma once
// The single-line entry field of every number in the data-entry windows. The user types a
// number or an expression; leaving the field or pressing Enter evaluates it, checks it against
// the field's range and integer rule and rewrites it as the plain value. The attached label
// shows the caption followed by the unit in the field's unit system.
#include "NumericFieldRules.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <string>

namespace vorlan::platform {
class MessageService;
}

namespace vorlan::toolkit {

class TDataEdit : public QLineEdit {
    Q_OBJECT
public:
    // Messages of the exit check go to `messages`, which must outlive the field.
    explicit TDataEdit(platform::MessageService& messages, QWidget* parent = nullptr);

    bool IntegerOnly() const { return rules_.IntegerOnly(); }
    void SetIntegerOnly(bool integerOnly);
    std::string Caption() const { return rules_.Caption(); }
    void SetCaption(const std::string& caption);
    QLabel* EditLabel() const { return editLabel_; }
    // The label's accelerator focuses this field; the label is enabled with the field.
    void SetEditLabel(QLabel* label);
    bool Hex() const { return rules_.Hex(); }
    void SetHex(bool hex) { rules_.SetHex(hex); }
    double MaxVal() const { return rules_.MaxVal(); }
    void SetMaxVal(double value);
    double MinVal() const { return rules_.MinVal(); }
    void SetMinVal(double value);
    // The value must lie above MinVal, not at it: a diameter, a modulus or a factor of safety
    // of 0 means nothing and is refused where it is typed. Only an entry the user typed is
    // held to it, so a value loaded from the document (a new document's 0) does not keep the
    // user from moving on to other fields first.
    bool MinExclusive() const { return minExclusive_; }
    void SetMinExclusive(bool exclusive) { minExclusive_ = exclusive; }
    // The message of a typed value not above the exclusive minimum ("" for the field's own
    // "Entry must be greater than ...").
    void SetBelowMinimumMessage(std::string message) { belowMinimumMessage_ = std::move(message); }
    // Evaluates the current text; EAssignError and EMathError reach the caller.
    double Number() const;
    // Clamped to MinVal..MaxVal; the text becomes the formatted value.
    void SetNumber(double value);
    std::string UnitsString() const { return rules_.UnitsString(); }
    void SetUnitsString(const std::string& unitsString);
    int Units() const { return rules_.Units(); }
    void SetUnits(int units);

    std::string FormatNumber(double value) const { return rules_.FormatNumber(value); }
    // The caption of the label: "&Depth of water table (ft)".
    QString LabelCaption() const;

    // Runs the exit check (with its message and the focus taken back) and tells whether the
    // entry may be taken. Windows call it for their active field before committing or closing.
    bool ValidateEntry();
    bool Valid() const { return valid_; }

signals:
    // The user changed the text (typing, pasting, deleting); not raised when a value is loaded
    // or the exit check rewrites the text.
    void Changed();

protected:
    // Tab and Shift+Tab check the entry as Enter does before the focus moves: a refused
    // entry keeps the focus with the same message, also where no other control takes it.
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateLabel();
    void TakeFocusBack();
    // The window that holds the field: its sub-window in a multiple-document area, else its
    // top-level window.
    QWidget* Form() const;
    void PullText() const;
    bool AtOrBelowExclusiveMinimum() const;
    void PushText();

    platform::MessageService& messages_;
    mutable NumericFieldRules rules_;
    QPointer<QLabel> editLabel_;
    bool minExclusive_ = false;
    std::string belowMinimumMessage_;
    bool typed_ = false; // the user edited the text since a value was last set
    bool valid_ = false;
    bool checking_ = false; // the check's message box takes the focus: no second check then
};

} // namespace vorlan::toolkit
