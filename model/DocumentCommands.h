#pragma once

#include "DataUnit.h"
#include "DocumentFile.h"
#include "FileStamp.h"
#include "SoilTables.h"

#include <functional>
#include <memory>
#include <string>

namespace vorlan::platform {
class MessageService;
}

namespace vorlan::model {

// The document commands without windows: owns the soil tables and the one document,
// keeps the "modified" state, and reports through the message service. The main window
// adds the dialogs, the caption, the child windows and the recent-file list.
class DocumentCommands {
public:
    explicit DocumentCommands(platform::MessageService& messages);

    TProgramData& Document() { return *document_; }
    const TProgramData& Document() const { return *document_; }
    toolkit::SoilTables& Tables() { return tables_; }

    // Modified when the own flag is set or any soil table reports a change. Clearing it
    // clears every table's change mark as well.
    bool Modified() const;
    void SetModified(bool modified);

    // The document has never been saved (it still has the new-document name).
    bool IsUntitled() const { return Document().FileName == kNewDocumentName; }

    // A new default document replaces the present one; unmodified.
    void NewDocument();
    // A new document read from the file in the layout asked for. A reading error is shown
    // in an information box (its caption names the file) and the document keeps what was
    // read. Returns whether the whole file was read. Unmodified either way.
    bool OpenDocument(const std::string& fileName, DocumentLayout layout);
    // Whether the file reads whole in that layout, read into a document and tables of its
    // own: this document stays as it is. A reading error is shown as OpenDocument shows it.
    bool CanOpenDocument(const std::string& fileName, DocumentLayout layout);
    // OpenDocument for a file already read on trial: when the file cannot be read after all,
    // the document as it was, its "modified" mark and its remembered file are put back (a
    // half-read document never stands under the file's name). Returns whether it was read.
    bool ReplaceDocument(const std::string& fileName, DocumentLayout layout);
    // Writes the document to its file name. A file that cannot be written is reported in
    // an information box and the document stays modified. Returns whether it was written.
    bool SaveDocument();
    // Writes as SaveDocument does under the new name, which the document keeps only when it
    // was written; a failure leaves the old name (and the old file) as they were.
    bool SaveDocumentAs(const std::string& fileName);

    // The document's file as it was when this program last read or wrote it.
    struct RememberedFile {
        std::string name;
        platform::FileStamp stamp;
    };
    const RememberedFile& Remembered() const { return remembered_; }
    void SetRemembered(RememberedFile remembered) { remembered_ = std::move(remembered); }
    // Another program changed (rewrote or edited) the document's file since this program
    // last read or wrote it. A file that is gone, or a name never read or written, is no
    // change: writing it loses nothing.
    bool ChangedOnDisk() const;

    // Whether a command that replaces or closes the document may go on: yes when it is not
    // modified; otherwise "Do you want to save any changes?" with Yes, No and Cancel.
    // Yes runs `fileSave` (the main window's Save, which may go through Save As) and goes
    // on only when the document then has a name of its own and was written.
    bool QuerySaveChanges(const std::function<void()>& fileSave);

    // The document's unit system (converting the document and every soil table), then the
    // open windows of scalar values reload their display.
    void SetUnitSystem(int units);
    std::function<void()> OnUnitSystemChanged;

    // The choices of the Data menu. Each marks the document modified only when it changes
    // what the document holds; choosing the present value again is no edit.
    void ChangeUnitSystem(int units);
    void ChangeDesignMethod(int designMethod);
    void ChangeMethodSet(int methodSet);
    void ChangeComputationMode(int mode);

private:
    platform::MessageService& messages_;
    toolkit::SoilTables tables_;
    std::unique_ptr<TProgramData> document_;
    bool modified_ = false;
    RememberedFile remembered_;
    void rememberFile();
};

} // namespace vorlan::model
