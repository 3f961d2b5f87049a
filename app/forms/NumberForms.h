#pragma once
// The windows of number fields: Drilled-Shaft Properties, Water Table, Factor of Safety (F.S.),
// Drilled Shaft Length and Specification of Design Load.
#include "DataForm.h"

class QRadioButton;

namespace vorlan::app {

// A window whose fields each store into their own document item as they are.
class TPlainFieldsForm : public TDataForm {
    Q_OBJECT
public:
    TPlainFieldsForm(DataWindowContext& context, DataWindowKind kind,
                     const std::vector<FieldDefinition>& definitions, QWidget* parent = nullptr);

    void FormActivate() override;
    toolkit::TDataEdit* Field(std::size_t index) const { return fields_.at(index); }

protected:
    bool Commit() override;
    // The column the fields are laid out in.
    QBoxLayout* FieldColumn() const { return fieldColumn_; }

private:
    std::vector<FieldDefinition> definitions_;
    std::vector<toolkit::TDataEdit*> fields_;
    QBoxLayout* fieldColumn_ = nullptr;
};

// Drilled-Shaft Properties (TfrmShaftpeneta): the illustration, seven fields and the note.
class TfrmShaftpeneta : public TPlainFieldsForm {
    Q_OBJECT
public:
    explicit TfrmShaftpeneta(DataWindowContext& context, QWidget* parent = nullptr);
};

// Water Table (TfrmWaterDepth).
class TfrmWaterDepth : public TPlainFieldsForm {
    Q_OBJECT
public:
    explicit TfrmWaterDepth(DataWindowContext& context, QWidget* parent = nullptr);
};

// Factor of Safety (F.S.) (TfrmSafetyFactor).
class TfrmSafetyFactor : public TPlainFieldsForm {
    Q_OBJECT
public:
    explicit TfrmSafetyFactor(DataWindowContext& context, QWidget* parent = nullptr);
};

// Drilled Shaft Length (TfrmPenetration) and Specification of Design Load (TfrmDesignLoad):
// one value field and the type of loading with the reduction factor for uplift.
class TComputationModeForm : public TDataForm {
    Q_OBJECT
public:
    // `kind` is ShaftLength or DesignLoad.
    TComputationModeForm(DataWindowContext& context, DataWindowKind kind,
                         QWidget* parent = nullptr);

    void FormActivate() override;
    toolkit::TDataEdit* ValueField() const { return value_; }
    toolkit::TDataEdit* ReductionField() const { return reduction_; }
    QRadioButton* CompressionButton() const { return OptStatic; }
    QRadioButton* UpliftButton() const { return OptCyclic; }

protected:
    bool Commit() override;

private:
    bool IsShaftLengthWindow() const { return Kind() == DataWindowKind::ShaftLength; }
    void LoadingTypeClicked();

    toolkit::TDataEdit* value_ = nullptr;
    toolkit::TDataEdit* reduction_ = nullptr;
    QRadioButton* OptStatic = nullptr;
    QRadioButton* OptCyclic = nullptr;
};

} // namespace vorlan::app
