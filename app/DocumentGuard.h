#pragma once
// What keeps two programs from losing each other's work on one document: the lock file
// beside an open document (a second copy of the program is told the document is open
// already and opens it only when the user agrees), and the question asked before a save
// over a file that another program changed since this one read or wrote it.
#include "LockFile.h"

#include <memory>
#include <string>

namespace vorlan::platform {
class MessageService;
}

namespace vorlan::app {

// The lock file of a document: hidden, beside it (".pier4.vrd.lock").
std::string DocumentLockPath(const std::string& document);

inline constexpr const char* kDocumentInUseCaption = "Document in use";
inline constexpr const char* kDocumentChangedCaption = "Document changed";
std::string DocumentInUseMessage(const std::string& document, const platform::LockOwner& other);
std::string DocumentChangedMessage(const std::string& document);

// The answer to a document changed by another program.
enum class ExternalChangeChoice { Overwrite, Reload, Cancel };

class DocumentGuard {
public:
    explicit DocumentGuard(platform::MessageService& messages) : messages_(messages) {}

    // Before a document is opened: takes its lock (a stale one is taken over) or, when
    // another copy holds it, asks whether to open it all the same. False: the user said no
    // and the document is not to be opened. The lock is held once Opened() is called;
    // Abandoned() drops it when the opening fails after all.
    bool MayOpen(const std::string& document);
    void Opened();
    void Abandoned();
    // After Save As under another name: the lock follows the document when it can.
    void SavedAs(const std::string& document);
    // New document, closing: no document file is held.
    void Release();
    // The document whose lock this program holds ("" when none).
    std::string Held() const;

    // Overwrite, reload or cancel, asked about a document changed by another program.
    ExternalChangeChoice AskAboutExternalChange(const std::string& document);

private:
    platform::MessageService& messages_;
    std::string heldDocument_;
    std::unique_ptr<platform::LockFile> held_;
    std::string pendingDocument_;
    std::unique_ptr<platform::LockFile> pending_;
};

} // namespace vorlan::app
