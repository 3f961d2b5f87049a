/*
 * Builds the number-only windows. TPlainFieldsForm makes one field per definition into a column
 * that each subclass places in its own layout, loads the column through LoadFields and commits it
 * index by index. TComputationModeForm serves both the shaft-length and the design-load windows:
 * one value field plus a compression/uplift choice with a reduction factor. Its Commit reads the
 * factor only under uplift.
 */
#include "NumberForms.h"

#include "DataUnit.h"
#include "ShaftIllustration.h"
#include "TDataEdit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlan::app {

TPlainFieldsForm::TPlainFieldsForm(DataWindowContext& context, DataWindowKind kind,
                                   const std::vector<FieldDefinition>& definitions, QWidget* parent)
    : TDataForm(context, kind, parent), definitions_(definitions) {
    // The column has no owner until a subclass adds it through FieldColumn(); each constructor
    // below does.
    fieldColumn_ = new QVBoxLayout;
    fieldColumn_->setSpacing(3);
    // fields_[i] is built from definitions_[i], an order Commit relies on.
    for (const FieldDefinition& definition : definitions_)
        fields_.push_back(AddNumberField(*fieldColumn_, definition));
    fieldColumn_->addStretch(1);
}

void TPlainFieldsForm::FormActivate() {
    LoadFields(fields_, definitions_);
}

bool TPlainFieldsForm::Commit() {
    const auto values = ReadFields(fields_);
    if (!values) return false;
    // Values are written only after every field was read, so a failed read leaves the document
    // unchanged.
    for (std::size_t i = 0; i < definitions_.size(); ++i)
        Document().*definitions_[i].item = (*values)[i];
    return true;
}

namespace {

// The note under the fields: borderless, read-only, in the window's colour, skipped by Tab.
// Its lines were broken for one fixed window width; here the sentences flow with the window
// and the empty lines part the paragraphs.
QLabel* noteText(QWidget* parent, const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) {
        // Example: lines "a ", "b", "", "c" give "a b \n\nc " and, after trim and replace, "a
        // b\n\nc".
        if (line.empty())
            text += "\n\n";
        else
            text += QString::fromStdString(line).trimmed() + " ";
    }
    auto* note = new QLabel(text.trimmed().replace(" \n", "\n"), parent);
    note->setWordWrap(true);
    note->setFocusPolicy(Qt::NoFocus);
    // Text can be selected with the mouse, but the note never takes keyboard focus.
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return note;
}

} // namespace

TfrmShaftpeneta::TfrmShaftpeneta(DataWindowContext& context, QWidget* parent)
    : TPlainFieldsForm(context, DataWindowKind::ShaftProperties, ShaftPropertiesFields(), parent) {
    setWindowTitle("Drilled-Shaft Properties");
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* picture = new ShaftIllustration(this);
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(FieldColumn(), 1);
    outer->addLayout(top);
    outer->addWidget(noteText(this, ShaftPropertiesNote()));
    // Widens every field beyond the 320 set in AddNumberField.
    for (std::size_t i = 0; i < ShaftPropertiesFields().size(); ++i)
        Field(i)->setMinimumWidth(440);
}

TfrmWaterDepth::TfrmWaterDepth(DataWindowContext& context, QWidget* parent)
    : TPlainFieldsForm(context, DataWindowKind::WaterTable, {WaterDepthField()}, parent) {
    setWindowTitle("Water Table");
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(FieldColumn());
}

TfrmSafetyFactor::TfrmSafetyFactor(DataWindowContext& context, QWidget* parent)
    : TPlainFieldsForm(context, DataWindowKind::FactorOfSafety, SafetyFactorFields(), parent) {
    setWindowTitle("Factor of Safety (F.S.)");
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(FieldColumn());
}

TComputationModeForm::TComputationModeForm(DataWindowContext& context, DataWindowKind kind,
                                           QWidget* parent)
    : TDataForm(context, kind, parent) {
    setWindowTitle(IsShaftLengthWindow() ? "Drilled Shaft Length" : "Specification of Design Load");
    auto* outer = new QVBoxLayout(this);
    value_ = AddNumberField(*outer, IsShaftLengthWindow() ? ShaftLengthField() : DesignLoadField());
    auto* group = new QGroupBox("Type of Loading", this);
    auto* groupLayout = new QVBoxLayout(group);
    OptStatic = new QRadioButton("C&ompression", group);
    OptStatic->setObjectName("OptStatic");
    OptCyclic = new QRadioButton("&Uplift ", group);
    OptCyclic->setObjectName("OptCyclic");
    groupLayout->addWidget(OptStatic);
    groupLayout->addWidget(OptCyclic);
    reduction_ = AddNumberField(*groupLayout, UpliftReductionField());
    // Starts at 1; FormActivate overwrites it only for an uplift document, so under compression
    // the field keeps what it last showed.
    reduction_->SetNumber(1.0);
    outer->addWidget(group);
    // Checked before the toggled connection exists, so the slot is not called here; it runs once
    // explicitly at the end of the constructor.
    OptStatic->setChecked(true);
    connect(OptStatic, &QRadioButton::toggled, this, [this] { LoadingTypeClicked(); });
    // The type of loading is part of the document as much as the numbers are.
    for (QRadioButton* button : {OptStatic, OptCyclic})
        connect(button, &QRadioButton::clicked, this, [this] { MarkModified(); });
    LoadingTypeClicked();
}

// Only the shaft-length window ties the reduction factor to the type of loading.
void TComputationModeForm::LoadingTypeClicked() {
    // In the design-load window the factor field stays enabled whichever type is chosen.
    if (IsShaftLengthWindow()) reduction_->setEnabled(OptCyclic->isChecked());
}

void TComputationModeForm::FormActivate() {
    const model::TProgramData& document = Document();
    value_->SetUnits(document.UnitSystem());
    value_->SetNumber(IsShaftLengthWindow() ? document.ShaftLength : document.DesignLoad);
    reduction_->SetUnits(document.UnitSystem());
    // Any direction other than compression is shown as uplift.
    if (document.LoadDirection == model::kCompression) {
        OptStatic->setChecked(true);
    } else {
        OptCyclic->setChecked(true);
        reduction_->SetNumber(document.UpliftReduction);
    }
    LoadingTypeClicked();
}

bool TComputationModeForm::Commit() {
    // Under compression the reduction factor is held at 1 whatever the field shows.
    const bool uplift = OptCyclic->isChecked();
    // Under compression the factor is not read, so text that does not evaluate there cannot block
    // the commit.
    const auto values = ReadFields(uplift ? std::vector{value_, reduction_} : std::vector{value_});
    if (!values) return false;
    model::TProgramData& document = Document();
    if (IsShaftLengthWindow())
        document.EnterShaftLength((*values)[0]);
    else
        document.EnterDesignLoad((*values)[0]);
    document.EnterLoadDirection(uplift ? model::kUplift : model::kCompression,
                                uplift ? (*values)[1] : 1.0);
    return true;
}

} // namespace vorlan::app
