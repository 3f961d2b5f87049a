#pragma once
// The open and save dialogs of the front-end. Filters are written as the program states
// them: description and pattern pairs separated by "|", e.g.
// "Vorlan 2012(*.vrd)|*.vrd|All Files(*.*)|*.*". Filter indexes count from 1.
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace vorlan::platform {

struct FileDialogOptions {
    std::string title;
    std::string filter;
    std::string defaultExtension; // without the dot; appended to a name typed without one
    std::string initialFile;      // name put into the dialog when it opens
    std::string initialFolder;    // the folder shown first when no file is named
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The file chosen to open (it must exist), or nothing when the dialog is cancelled.
    // `filterIndex` is the filter shown first and receives the one in use when confirmed.
    virtual std::optional<std::string> ChooseFileToOpen(const FileDialogOptions& options,
                                                        int& filterIndex) = 0;
    // The name chosen to save under (an existing file only after the user confirmed
    // replacing it), or nothing when cancelled.
    virtual std::optional<std::string> ChooseFileToSave(const FileDialogOptions& options,
                                                        int& filterIndex) = 0;
};

// The filter pairs of a "|" separated filter text: {description, pattern}.
std::vector<std::pair<std::string, std::string>> SplitFileFilter(const std::string& filter);

// Dialogs for tests: each answers from a script in order (nothing left means cancelled)
// and records how it was asked.
class ScriptedFileDialogService : public FileDialogService {
public:
    struct Answer {
        std::optional<std::string> fileName; // nothing: the user cancelled
        int filterIndex = 0;                 // 0: keep the filter shown
    };
    struct Request {
        bool save = false;
        FileDialogOptions options;
        int filterIndex = 0;
    };

    std::optional<std::string> ChooseFileToOpen(const FileDialogOptions& options,
                                                int& filterIndex) override;
    std::optional<std::string> ChooseFileToSave(const FileDialogOptions& options,
                                                int& filterIndex) override;

    void QueueAnswer(Answer answer) { answers_.push_back(std::move(answer)); }
    void QueueFile(const std::string& fileName, int filterIndex = 0) {
        answers_.push_back({fileName, filterIndex});
    }
    void QueueCancel() { answers_.push_back({std::nullopt, 0}); }
    const std::vector<Request>& Requests() const { return requests_; }

private:
    std::optional<std::string> answer(bool save, const FileDialogOptions& options,
                                      int& filterIndex);
    std::deque<Answer> answers_;
    std::vector<Request> requests_;
};

} // namespace vorlan::platform
