#pragma once
// The common rules of the data-entry windows: activation loads from the document, deactivation
// checks the active entry and commits, closing refuses while the active entry is invalid,
// every change of a number field marks the document modified.
#include "DataWindowContext.h"
#include "FieldDefinitions.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QMdiSubWindow;

namespace vorlan::model {
class TProgramData;
}
namespace vorlan::toolkit {
class TDataEdit;
}

namespace vorlan::app {

// The multiple-document sub-window a widget lives in, or null.
QMdiSubWindow* subWindowOf(QWidget* widget);
// Calls `activated` and `deactivated` as the sub-window the widget lives in gains and loses
// the activation, for as long as the widget exists.
void followActivation(QWidget* widget, std::function<void()> activated,
                      std::function<void()> deactivated);

class TDataForm : public QWidget {
    Q_OBJECT
public:
    TDataForm(DataWindowContext& context, DataWindowKind kind, QWidget* parent = nullptr);

    DataWindowKind Kind() const { return kind_; }

    // Loads every control from the document (also after a change of the unit system).
    virtual void FormActivate() = 0;
    // Checks the active entry and commits the values to the document. False keeps the window
    // in front with the focus on the field that was refused; the document is not changed.
    bool FormDeactivate();

    // The activation handler as the sub-window calls it.
    void Activated();
    // The deactivation handler as the sub-window calls it: a refused entry brings the window
    // back to the front.
    void Deactivated();

protected:
    model::TProgramData& Document() const;
    DataWindowContext& Context() const { return context_; }

    // Writes the controls to the document; false when a value could not be read (its field has
    // shown the message and has the focus).
    virtual bool Commit() = 0;
    // Project Title has no number field to check.
    virtual bool ChecksActiveEntry() const { return true; }

    void closeEvent(QCloseEvent* event) override;
    // The first showing loads the values and joins the activations of the sub-window the
    // window lives in (whoever made that sub-window).
    void showEvent(QShowEvent* event) override;

    // A labelled number field built from its description, added to `layout`; a change of its
    // text marks the document modified when `marksModified`.
    toolkit::TDataEdit* AddNumberField(QBoxLayout& layout, const FieldDefinition& definition,
                                       bool marksModified = true);
    // Every field's units from the document, its value from its item.
    void LoadFields(const std::vector<toolkit::TDataEdit*>& fields,
                    const std::vector<FieldDefinition>& definitions);
    // The values of the fields, or nothing when one of them does not evaluate.
    std::optional<std::vector<double>> ReadFields(const std::vector<toolkit::TDataEdit*>& fields);
    void MarkModified();

private:
    bool ActiveEntryIsValid();
    void FocusChanged(QWidget* now);

    DataWindowContext& context_;
    DataWindowKind kind_;
    // Set while an entry is refused: until the values are committed, activations keep what
    // the user typed instead of reloading it from the document.
    bool keepEntries_ = false;
    bool shown_ = false;
    // The window's active control: the last of its controls that had the focus (the
    // sub-window takes the focus away before its deactivation is handled).
    QPointer<QWidget> activeControl_;
};

} // namespace vorlan::app
