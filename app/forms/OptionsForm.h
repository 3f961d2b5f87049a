#pragma once
// Control Options (TDlgOptions): the text editor path, the output increment and how end
// bearing in sands grows with depth.
#include "DataForm.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorlan::app {

class TDlgOptions : public TDataForm {
    Q_OBJECT
public:
    explicit TDlgOptions(DataWindowContext& context, QWidget* parent = nullptr);

    void FormActivate() override;
    QLineEdit* EditorPath() const { return EdtWord; }
    QPushButton* BrowseButton() const { return BtnBrowse; }
    toolkit::TDataEdit* IncrementField() const { return DataEdit1; }
    QRadioButton* LinearTipButton() const { return RadioButton1; }
    QRadioButton* FullTipButton() const { return RadioButton2; }

protected:
    // Typing does not mark the document modified; a committed change of the increment or of
    // the sand option does, so it is not lost without the save question.
    bool Commit() override;

private:
    void BtnBrowseClick();

    QLineEdit* EdtWord = nullptr;
    QPushButton* BtnBrowse = nullptr;
    toolkit::TDataEdit* DataEdit1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
};

// The file types of "&Browse...": on Windows the programs' extensions; elsewhere programs
// have none, so the first choice lists every file.
QString ProgramFileFilter(bool windows);

// The file dialog of "&Browse...".
class QtProgramChooser : public ProgramChooser {
public:
    explicit QtProgramChooser(QWidget* parent) : parent_(parent) {}
    std::optional<std::string> ChooseProgram(const std::string& startPath) override;

private:
    QWidget* parent_;
};

} // namespace vorlan::app
