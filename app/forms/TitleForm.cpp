/*
 * Shows and stores the project title as one line of text: FormActivate decodes the document's
 * Windows-1252 bytes into the field, and Commit encodes the field back and stores it.
 */
#include "TitleForm.h"

#include "DataUnit.h"
#include "QtCanvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vorlan::app {

TdlgTitle::TdlgTitle(DataWindowContext& context, QWidget* parent)
    : TDataForm(context, DataWindowKind::Title, parent) {
    setWindowTitle("Project Title");
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel("Enter line of text for project description:", this);
    TitleMemo = new QLineEdit(this);
    TitleMemo->setObjectName("TitleMemo");
    // Typing or pasting stops at kMaxTitleLength, 80 characters.
    TitleMemo->setMaxLength(kMaxTitleLength);
    label->setBuddy(TitleMemo);
    layout->addWidget(label);
    layout->addWidget(TitleMemo);
    // Wide enough for the whole 80 characters.
    TitleMemo->setMinimumWidth(TitleMemo->fontMetrics().horizontalAdvance(QString(82, 'M')) * 3 /
                               4);
}

void TdlgTitle::FormActivate() {
    TitleMemo->setText(platform::fromWindows1252(Document().Title));
}

bool TdlgTitle::Commit() {
    // Titles are kept in the document's own code page, byte for byte.
    const std::string title = platform::toWindows1252(TitleMemo->text());
    if (title != Document().Title) {
        Document().Title = title;
        MarkModified();
    }
    // Nothing is refused here, so committing the title never stops the command that asked.
    return true;
}

} // namespace vorlan::app
