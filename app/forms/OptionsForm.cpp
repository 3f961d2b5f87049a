/*
 * Builds and runs the Control Options window: a text editor path with a browse button, the output
 * increment number field and two radio buttons for end bearing in sands. FormActivate copies the
 * editor path from the context, and the increment and sand option from the document, into the
 * widgets. Commit reads them back, storing the path through the context and the two values in the
 * document. Browse goes through a ProgramChooser: the context's own when it has one, else a file
 * dialog.
 */
#include "OptionsForm.h"

#include "DataUnit.h"
#include "TDataEdit.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlan::app {

TDlgOptions::TDlgOptions(DataWindowContext& context, QWidget* parent)
    : TDataForm(context, DataWindowKind::ControlOptions, parent) {
    setWindowTitle("Control Options");
    auto* layout = new QVBoxLayout(this);

    auto* editorLabel = new QLabel("&Text Editor:", this);
    EdtWord = new QLineEdit(this);
    EdtWord->setObjectName("EdtWord");
    EdtWord->setMinimumWidth(320);
    editorLabel->setBuddy(EdtWord);
    BtnBrowse = new QPushButton("&Browse...", this);
    BtnBrowse->setObjectName("BtnBrowse");
    auto* editorRow = new QHBoxLayout;
    editorRow->addWidget(EdtWord, 1);
    editorRow->addWidget(BtnBrowse);
    layout->addWidget(editorLabel);
    layout->addLayout(editorRow);

    DataEdit1 = AddNumberField(*layout, OutputIncrementField(), false);

    auto* group = new QGroupBox("End Bearing in Sands", this);
    auto* groupLayout = new QVBoxLayout(group);
    RadioButton1 = new QRadioButton("Use linear interpolation from zero at ground to ", group);
    RadioButton1->setObjectName("RadioButton1");
    auto* secondLine = new QLabel("maximum values at 10 pile diameters.", group);
    // The second line of the first choice is a plain label, indented by the button's icon width
    // plus 8 pixels so it sits roughly under the button's text.
    secondLine->setIndent(RadioButton1->iconSize().width() + 8);
    RadioButton2 = new QRadioButton("Use maximum values at any depth", group);
    RadioButton2->setObjectName("RadioButton2");
    groupLayout->addWidget(RadioButton1);
    groupLayout->addWidget(secondLine);
    groupLayout->addWidget(RadioButton2);
    layout->addWidget(group);

    connect(BtnBrowse, &QPushButton::clicked, this, [this] { BtnBrowseClick(); });
}

void TDlgOptions::FormActivate() {
    const model::TProgramData& document = Document();
    // Both context hooks are optional functions; with no editorPath the field keeps whatever text
    // it already holds.
    if (Context().editorPath) EdtWord->setText(QString::fromStdString(Context().editorPath()));
    DataEdit1->SetUnits(document.UnitSystem());
    DataEdit1->SetNumber(document.OutputIncrement);
    // A SandTipOption of 1 checks the linear choice and 0 the full one; any other value leaves
    // both buttons as they were.
    if (document.SandTipOption == 1) RadioButton1->setChecked(true);
    if (document.SandTipOption == 0) RadioButton2->setChecked(true);
}

bool TDlgOptions::Commit() {
    // ReadFields yields nothing when the increment is refused, and then nothing at all is stored,
    // not even the editor path.
    const auto values = ReadFields({DataEdit1});
    if (!values) return false;
    // The editor path goes to the main window rather than the document, so a new path alone never
    // counts as a document change.
    if (Context().setEditorPath) Context().setEditorPath(EdtWord->text().toStdString());
    model::TProgramData& document = Document();
    // Starting from the stored option keeps it when neither button is checked, e.g. an option of 2
    // that FormActivate showed with no choice made.
    int sandTipOption = document.SandTipOption;
    if (RadioButton1->isChecked()) sandTipOption = 1;
    if (RadioButton2->isChecked()) sandTipOption = 0;
    // Compared before storing, so MarkModified runs only for a real change; committing the same
    // increment and option again leaves the modified state alone.
    const bool changed =
        (*values)[0] != document.OutputIncrement || sandTipOption != document.SandTipOption;
    document.OutputIncrement = (*values)[0];
    document.SandTipOption = sandTipOption;
    if (changed) MarkModified();
    return true;
}

void TDlgOptions::BtnBrowseClick() {
    QtProgramChooser dialogChooser(this);
    // A chooser held by the context takes the place of the file dialog; the stack one is used
    // otherwise and lives only for this click.
    ProgramChooser& chooser = Context().programChooser ? *Context().programChooser : dialogChooser;
    if (auto chosen = chooser.ChooseProgram(EdtWord->text().toStdString()))
        EdtWord->setText(QString::fromStdString(*chosen));
}

QString ProgramFileFilter(bool windows) {
    return windows ? QStringLiteral("Programs (*.exe *.com);;All Files (*)")
                   : QStringLiteral("Programs (*);;All Files (*)");
}

std::optional<std::string> QtProgramChooser::ChooseProgram(const std::string& startPath) {
#ifdef Q_OS_WIN
    constexpr bool windows = true;
#else
    constexpr bool windows = false;
#endif
    QFileDialog dialog(parent_, QString(), QString::fromStdString(startPath),
                       ProgramFileFilter(windows));
    // ExistingFile lets only one file that already exists be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!startPath.empty()) dialog.selectFile(QString::fromStdString(startPath));
    // Cancelling, or accepting with no selection, yields nullopt and the caller keeps the typed
    // path; otherwise the first selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

} // namespace vorlan::app
