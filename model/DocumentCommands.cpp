#include "DocumentCommands.h"

#include "InputChecks.h"
#include "MessageService.h"

namespace vorlan::model {

DocumentCommands::DocumentCommands(platform::MessageService& messages)
    : messages_(messages), document_(std::make_unique<TProgramData>(tables_)) {
    InstallInputChecks(tables_);
}

bool DocumentCommands::Modified() const {
    if (modified_) return true;
    for (toolkit::TGridTable* table : const_cast<toolkit::SoilTables&>(tables_).All())
        if (table->Changed()) return true;
    return false;
}

void DocumentCommands::SetModified(bool modified) {
    modified_ = modified;
    if (!modified)
        for (toolkit::TGridTable* table : tables_.All())
            table->SetChanged(false);
}

void DocumentCommands::NewDocument() {
    document_.reset();
    document_ = std::make_unique<TProgramData>(tables_);
    SetModified(false);
    remembered_ = {};
}

void DocumentCommands::rememberFile() {
    remembered_ = {document_->FileName, platform::StampOfFile(document_->FileName)};
}

bool DocumentCommands::ChangedOnDisk() const {
    if (remembered_.name.empty() || remembered_.name != document_->FileName) return false;
    const platform::FileStamp now = platform::StampOfFile(remembered_.name);
    return now.exists && now != remembered_.stamp;
}

bool DocumentCommands::OpenDocument(const std::string& fileName, DocumentLayout layout) {
    document_.reset();
    document_ = std::make_unique<TProgramData>(tables_);
    const std::optional<EInOutError> failure = ReadDocumentFile(*document_, fileName, layout);
    SetModified(false);
    rememberFile();
    CheckDocumentValues(*document_); // values the analysis cannot use are marked
    if (failure) messages_.ShowInformation(failure->what(), fileName);
    return !failure;
}

bool DocumentCommands::CanOpenDocument(const std::string& fileName, DocumentLayout layout) {
    bool read = false;
    {
        DocumentCommands trial(messages_);
        read = trial.OpenDocument(fileName, layout);
    }
    // The trial's tables took the identifiers by which sub-tables find their templates.
    tables_.ClaimIdentifiers();
    return read;
}

bool DocumentCommands::SaveDocument() {
    try {
        document_->Save();
    } catch (const EDocumentWriteError& error) {
        messages_.ShowInformation(error.what(), document_->FileName);
        return false;
    }
    SetModified(false);
    rememberFile();
    return true;
}

bool DocumentCommands::SaveDocumentAs(const std::string& fileName) {
    // A name the document could not be written to is not the document's name: the caption
    // would show a file that does not exist, and Save would go on trying it.
    std::string previous = document_->FileName;
    document_->FileName = fileName;
    if (SaveDocument()) return true;
    document_->FileName = std::move(previous);
    return false;
}

bool DocumentCommands::QuerySaveChanges(const std::function<void()>& fileSave) {
    if (!Modified()) return true;
    switch (messages_.AskYesNoCancel("Do you want to save any changes?")) {
    case platform::ConfirmationAnswer::No:
        return true;
    case platform::ConfirmationAnswer::Yes:
        if (fileSave) fileSave();
        // A cancelled Save As leaves the new-document name; a failed write leaves the
        // document modified. Either way the document must not be given up.
        return !IsUntitled() && !Modified();
    case platform::ConfirmationAnswer::Cancel:
        break;
    }
    return false;
}

void DocumentCommands::SetUnitSystem(int units) {
    document_->SetUnitSystem(units);
    if (OnUnitSystemChanged) OnUnitSystemChanged();
}

void DocumentCommands::ChangeUnitSystem(int units) {
    const bool change = units != document_->UnitSystem();
    SetUnitSystem(units);
    if (change) SetModified(true);
}

void DocumentCommands::ChangeDesignMethod(int designMethod) {
    if (document_->DesignMethod != designMethod) SetModified(true);
    document_->DesignMethod = designMethod;
}

void DocumentCommands::ChangeMethodSet(int methodSet) {
    if (document_->MethodSet != methodSet) SetModified(true);
    document_->MethodSet = methodSet;
}

void DocumentCommands::ChangeComputationMode(int mode) {
    if (document_->ComputationMode != mode) SetModified(true);
    document_->ComputationMode = mode;
}

bool DocumentCommands::ReplaceDocument(const std::string& fileName, DocumentLayout layout) {
    // The present document as its file would hold it: reading that text back restores the
    // soil tables, then the document's own values are put back whole.
    const TProgramData previous = *document_;
    const bool wasModified = Modified();
    TProgramData forText = previous;
    forText.PrepareForSaving();
    const std::string previousText = DocumentText(forText);
    const RememberedFile remembered = remembered_;
    if (OpenDocument(fileName, layout)) return true;
    remembered_ = remembered;
    auto reader = TWordReader::FromText(previousText);
    ReadDocument(*document_, reader, DocumentLayout::Current);
    *document_ = previous;
    SetModified(wasModified);
    return false;
}

} // namespace vorlan::model
