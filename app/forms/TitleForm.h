#pragma once
// Project Title (TdlgTitle): one line of at most 80 characters describing the project.
#include "DataForm.h"

class QLineEdit;

namespace vorlan::app {

class TdlgTitle : public TDataForm {
    Q_OBJECT
public:
    explicit TdlgTitle(DataWindowContext& context, QWidget* parent = nullptr);

    void FormActivate() override;
    QLineEdit* Memo() const { return TitleMemo; }

    static constexpr int kMaxTitleLength = 80;

protected:
    // Stores the text only when it differs from the title, and only then marks the document
    // modified.
    bool Commit() override;
    bool ChecksActiveEntry() const override { return false; }

private:
    // One line: Enter does not start a new one.
    QLineEdit* TitleMemo = nullptr;
};

} // namespace vorlan::app
