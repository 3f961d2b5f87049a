#pragma once
// The dialogs of the graph window's Plot menu: "Graph Caption" (the title line and where it
// goes), "Legend" (the curves' legend names) and "Active Curves" (which curves are listed and
// drawn). Each works on its own copy and is applied by the window; their widgets are exposed
// so tests drive them without running them.
#include "CurveDialogRules.h"
#include "GraphPlot.h"
#include "MessageService.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vorlan::toolkit {

class TGraphCaptionDialog : public QDialog {
    Q_OBJECT
public:
    TGraphCaptionDialog(const std::string& title, bool titleOnTop, QWidget* parent = nullptr);

    // What the window takes, however the dialog was closed.
    std::string Title() const;
    bool TitleOnTop() const;

    QLineEdit* TitleEdit() const { return edit_; }
    QRadioButton* TopButton() const { return top_; }
    QRadioButton* BottomButton() const { return bottom_; }
    QPushButton* OkButton() const { return ok_; }

private:
    QLineEdit* edit_;
    QRadioButton* top_;
    QRadioButton* bottom_;
    QPushButton* ok_;
};

class TLegendNamesDialog : public QDialog {
    Q_OBJECT
public:
    TLegendNamesDialog(const TGraphPlot& graph, platform::MessageService& messages,
                       QWidget* parent = nullptr);

    const LegendNamesEditing& Editing() const { return editing_; }

    QListWidget* List() const { return list_; }
    QLineEdit* NameEdit() const { return edit_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    // Selecting a line: its name into the edit, in the line's colour.
    void SelectLine(int line);
    // Enter in the edit, or leaving it: the text into the selected line.
    void StoreEdit();

private:
    LegendNamesEditing editing_;
    platform::MessageService& messages_;
    QListWidget* list_;
    QLineEdit* edit_;
    QPushButton* ok_;
    QPushButton* cancel_;
    bool storing_ = false;
};

class TActiveCurvesDialog : public QDialog {
    Q_OBJECT
public:
    explicit TActiveCurvesDialog(const TGraphPlot& graph, QWidget* parent = nullptr);

    const ActiveCurvesChoice& Choice() const { return choice_; }

    QListWidget* List() const { return list_; }
    QPushButton* ToggleSelectedButton() const { return toggle_; }
    QPushButton* ActivateAllButton() const { return all_; }
    QPushButton* DeactivateAllButton() const { return none_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    void ToggleLine(int line);
    void ToggleSelected();
    void SetAll(bool active);

private:
    void refreshLines();

    ActiveCurvesChoice choice_;
    QListWidget* list_;
    QPushButton* toggle_;
    QPushButton* all_;
    QPushButton* none_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace vorlan::toolkit
