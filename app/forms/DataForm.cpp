/*
 * Implements the rules shared by every data-entry window. Each form listens to the application's
 * focus changes to remember its last focused control. On its first showing it loads its values and
 * starts following the active state of its enclosing sub-window. Gaining activation reloads from
 * the document unless an entry is being kept. Losing activation validates the remembered field and
 * runs the subclass's Commit; if either refuses, the sub-window is made active again on the next
 * event-loop turn. Number fields are built from FieldDefinition records, loaded through their
 * member pointers, and read back all-or-nothing.
 */
#include "DataForm.h"

#include "DocumentCommands.h"
#include "MessageService.h"
#include "TDataEdit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <exception>

namespace vorlan::app {

// The search starts at the parent, so a widget that is itself a sub-window is not returned; the
// nearest enclosing sub-window wins.
QMdiSubWindow* subWindowOf(QWidget* widget) {
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* window = qobject_cast<QMdiSubWindow*>(parent)) return window;
    return nullptr;
}

void followActivation(QWidget* widget, std::function<void()> activated,
                      std::function<void()> deactivated) {
    QMdiSubWindow* window = subWindowOf(widget);
    // A widget not yet placed in a sub-window gets no connection at all, which is why the form
    // calls this from showEvent, after showChildWindow has added it to the area.
    if (!window) return;
    // The widget is the connection's context, so the lambda is dropped when the widget is
    // destroyed.
    QObject::connect(window, &QMdiSubWindow::windowStateChanged, widget,
                     [activated, deactivated](Qt::WindowStates before, Qt::WindowStates now) {
                         const bool wasActive = before.testFlag(Qt::WindowActive);
                         const bool isActive = now.testFlag(Qt::WindowActive);
                         // windowStateChanged also fires for minimise and maximise; only a change
                         // of the active bit between before and now calls a handler, so maximising
                         // an active window calls neither.
                         if (isActive && !wasActive && activated) activated();
                         if (wasActive && !isActive && deactivated) deactivated();
                     });
}

TDataForm::TDataForm(DataWindowContext& context, DataWindowKind kind, QWidget* parent)
    : QWidget(parent), context_(context), kind_(kind) {
    // focusChanged reports focus moves across the whole application; FocusChanged keeps only those
    // that land inside this form.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

void TDataForm::FocusChanged(QWidget* now) {
    // Focus moving to another window leaves the pointer alone, so it still names this form's field
    // when the deactivation is handled.
    if (now && isAncestorOf(now)) activeControl_ = now;
}

model::TProgramData& TDataForm::Document() const {
    return context_.commands.Document();
}

void TDataForm::Activated() {
    if (!keepEntries_) FormActivate();
}

bool TDataForm::ActiveEntryIsValid() {
    if (!ChecksActiveEntry()) return true;
    auto* field = qobject_cast<toolkit::TDataEdit*>(activeControl_.data());
    // A null pointer (no focus yet, or the control was deleted) or a control that is not a number
    // field, such as a radio button, counts as valid.
    return field == nullptr || field->ValidateEntry();
}

bool TDataForm::FormDeactivate() {
    // The refused field takes the focus back, which can activate this window again before
    // the refusal is known to the caller: from here on activations keep the entries.
    keepEntries_ = true;
    // When the entry or the commit is refused, keepEntries_ stays true, so later activations keep
    // the typed text; it is cleared only after a successful commit.
    if (!ActiveEntryIsValid() || !Commit()) return false;
    keepEntries_ = false;
    return true;
}

void TDataForm::Deactivated() {
    // A hidden form neither commits nor pulls itself back to the front.
    if (!isVisible() || FormDeactivate()) return;
    QPointer<QMdiSubWindow> window = subWindowOf(this);
    if (!window || !window->mdiArea()) return;
    QPointer<QMdiArea> area = window->mdiArea();
    // The reactivation is deferred to the event loop rather than done inside the state-change
    // handler; both QPointers are checked because either object may be deleted before the timer
    // fires.
    QTimer::singleShot(0, area, [window, area] {
        if (window && area) area->setActiveSubWindow(window);
    });
}

void TDataForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // showEvent runs again on every re-show; the flag keeps the load and the connection to one
    // each, so handlers are never called twice per change.
    if (shown_) return;
    shown_ = true;
    FormActivate();
    followActivation(
        this, [this] { Activated(); }, [this] { Deactivated(); });
}

void TDataForm::closeEvent(QCloseEvent* event) {
    if (!FormDeactivate()) {
        event->ignore();
        return;
    }
    event->accept();
}

void TDataForm::MarkModified() {
    context_.commands.SetModified(true);
    if (context_.onModified) context_.onModified();
}

toolkit::TDataEdit* TDataForm::AddNumberField(QBoxLayout& layout, const FieldDefinition& definition,
                                              bool marksModified) {
    auto* label = new QLabel(this);
    label->setWordWrap(true);
    auto* field = new toolkit::TDataEdit(context_.messages, this);
    field->setObjectName(QString::fromStdString(definition.name));
    field->setMinimumWidth(320); // room for the caption above it on one or two lines
    field->SetEditLabel(label);
    field->SetCaption(definition.caption);
    field->SetUnitsString(definition.unitsString);
    field->SetMaxVal(definition.maxVal);
    field->SetMinVal(definition.minVal);
    field->SetMinExclusive(definition.minExclusive);
    // Empty for every field except the proposed length and the design load.
    field->SetBelowMinimumMessage(BelowMinimumMessage(definition));
    if (!definition.hint.empty()) {
        field->setToolTip(QString::fromStdString(definition.hint));
        label->setToolTip(field->toolTip());
    }
    layout.addWidget(label);
    layout.addWidget(field);
    if (!definition.remark.empty()) {
        auto* remark = new QLabel(QString::fromStdString(definition.remark), this);
        QFont small = remark->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        remark->setFont(small);
        layout.addWidget(remark);
    }
    // With marksModified false, editing the field leaves the document's modified flag alone.
    if (marksModified)
        connect(field, &toolkit::TDataEdit::Changed, this, [this] { MarkModified(); });
    return field;
}

void TDataForm::LoadFields(const std::vector<toolkit::TDataEdit*>& fields,
                           const std::vector<FieldDefinition>& definitions) {
    // Fields and definitions are paired by index; entries beyond the shorter list are ignored. The
    // units are set before the value.
    for (std::size_t i = 0; i < fields.size() && i < definitions.size(); ++i) {
        fields[i]->SetUnits(Document().UnitSystem());
        fields[i]->SetNumber(Document().*definitions[i].item);
    }
}

std::optional<std::vector<double>>
TDataForm::ReadFields(const std::vector<toolkit::TDataEdit*>& fields) {
    std::vector<double> values;
    for (toolkit::TDataEdit* field : fields) {
        try {
            // The first field that fails stops the loop and discards the values already read, so
            // Commit writes all of the values or none.
            values.push_back(field->Number());
        } catch (const std::exception&) {
            // A field left with a word in it (its window lost the focus before the field
            // was checked): the field reports it and the document keeps its values.
            field->setFocus(Qt::OtherFocusReason);
            field->ValidateEntry();
            return std::nullopt;
        }
    }
    return values;
}

} // namespace vorlan::app
