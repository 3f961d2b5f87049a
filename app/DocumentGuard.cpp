/*
 * Guards a document with two lock slots. MayOpen takes a lock into pending_. Opened then moves it
 * into held_, or Abandoned drops it. SavedAs moves the held lock to a new name, and Release drops
 * both. Calls are expected in the order MayOpen, then Opened or Abandoned.
 */
#include "DocumentGuard.h"

#include "MessageService.h"

#include <filesystem>

namespace vorlan::app {

std::string DocumentLockPath(const std::string& document) {
    // Whole, so the lock is found again after the working folder moved.
    std::error_code error;
    // When absolute fails, the name as given is used. Otherwise "/jobs/./pier4.vrd" is normalised,
    // giving "/jobs/.pier4.vrd.lock".
    const std::filesystem::path whole = std::filesystem::absolute(document, error);
    const std::string path = error ? document : whole.lexically_normal().string();
    // Only "/" splits folder from name; a name without one gives ".name.lock" with no folder part.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name + ".lock";
}

std::string DocumentInUseMessage(const std::string& document, const platform::LockOwner& other) {
    return "The document " + document + " is open in another copy of the program (process " +
           std::to_string(other.processId) + " on " + other.host +
           ").\rWhen both copies save it, the changes of the one that saves first are lost."
           "\rOpen it all the same?";
}

std::string DocumentChangedMessage(const std::string& document) {
    return "The document " + document +
           " was changed by another program since it was opened or saved here.\rOverwrite "
           "it with this window's document, reload it from the disk (this window's changes "
           "are then given up), or cancel?";
}

bool DocumentGuard::MayOpen(const std::string& document) {
    // A lock left pending by an earlier MayOpen that was never confirmed is released before
    // another is taken.
    Abandoned();
    pendingDocument_ = document;
    // A reload keeps the lock it holds and leaves pending_ empty, which Opened recognises.
    if (document == heldDocument_ && held_) return true; // held already (a reload)
    auto lock = std::make_unique<platform::LockFile>(DocumentLockPath(document));
    platform::LockOwner other;
    switch (lock->Acquire(document, &other)) {
    case platform::LockFile::Outcome::Taken:
        pending_ = std::move(lock);
        return true;
    // No lock is pending, so after Opened nothing is held for this document.
    case platform::LockFile::Outcome::NotPossible:
        return true; // a folder without room for a lock (read-only): nothing can be saved there
    case platform::LockFile::Outcome::HeldByOther:
        break;
    }
    // Only Yes opens the document; No and Cancel both refuse it.
    if (messages_.AskYesNoCancel(DocumentInUseMessage(document, other), kDocumentInUseCaption) ==
        platform::ConfirmationAnswer::Yes)
        return true; // opened without the lock: it stays the other copy's
    pendingDocument_.clear();
    return false;
}

void DocumentGuard::Opened() {
    // A reload of the held document keeps the held lock untouched.
    if (pendingDocument_ == heldDocument_ && held_ && !pending_) {
        pendingDocument_.clear();
        return;
    }
    // With pending_ empty (no room for a lock, or opened despite another copy), held_ becomes
    // empty and heldDocument_ is cleared.
    held_ = std::move(pending_); // the old document's lock is released here
    heldDocument_ = held_ ? pendingDocument_ : std::string();
    pendingDocument_.clear();
}

void DocumentGuard::Abandoned() {
    pending_.reset();
    pendingDocument_.clear();
}

void DocumentGuard::SavedAs(const std::string& document) {
    // Saving again under the held name keeps the lock already taken.
    if (document == heldDocument_ && held_) return;
    auto lock = std::make_unique<platform::LockFile>(DocumentLockPath(document));
    // Any outcome other than Taken also drops the old document's lock, so nothing is held
    // afterwards.
    const bool taken = lock->Acquire(document) == platform::LockFile::Outcome::Taken;
    held_ = taken ? std::move(lock) : nullptr;
    heldDocument_ = taken ? document : std::string();
}

void DocumentGuard::Release() {
    Abandoned();
    held_.reset();
    heldDocument_.clear();
}

std::string DocumentGuard::Held() const {
    return held_ ? heldDocument_ : std::string();
}

ExternalChangeChoice DocumentGuard::AskAboutExternalChange(const std::string& document) {
    // Button 0 is Overwrite and 1 is Reload; any other index counts as Cancel.
    switch (messages_.AskChoice(DocumentChangedMessage(document), {"Overwrite", "Reload", "Cancel"},
                                kDocumentChangedCaption)) {
    case 0:
        return ExternalChangeChoice::Overwrite;
    case 1:
        return ExternalChangeChoice::Reload;
    default:
        return ExternalChangeChoice::Cancel;
    }
}

} // namespace vorlan::app
