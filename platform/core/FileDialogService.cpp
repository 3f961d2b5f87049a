/*
 * Splits "|" filter text into description and pattern pairs, and provides a scripted dialog
 * service for tests. Both dialog calls pass through one helper, which logs the request and then
 * takes the next queued answer, so a request is logged even when the script is empty.
 */
#include "FileDialogService.h"

namespace vorlan::platform {

std::vector<std::pair<std::string, std::string>> SplitFileFilter(const std::string& filter) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    // The `<=` lets a trailing "|" produce a final empty part: "a|b|" gives parts a, b and "",
    // which make one pair. An empty filter gives one empty part and no pairs.
    while (start <= filter.size()) {
        const auto bar = filter.find('|', start);
        const auto end = bar == std::string::npos ? filter.size() : bar;
        parts.push_back(filter.substr(start, end - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    // A leftover odd part, a description without a pattern, is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        pairs.emplace_back(parts[i], parts[i + 1]);
    return pairs;
}

std::optional<std::string>
ScriptedFileDialogService::ChooseFileToOpen(const FileDialogOptions& options, int& filterIndex) {
    return answer(false, options, filterIndex);
}

std::optional<std::string>
ScriptedFileDialogService::ChooseFileToSave(const FileDialogOptions& options, int& filterIndex) {
    return answer(true, options, filterIndex);
}

std::optional<std::string>
ScriptedFileDialogService::answer(bool save, const FileDialogOptions& options, int& filterIndex) {
    // The filter index logged here is the one shown, taken before the answer can change it.
    requests_.push_back({save, options, filterIndex});
    if (answers_.empty()) return std::nullopt;
    const Answer next = answers_.front();
    answers_.pop_front();
    // A cancel leaves filterIndex untouched, and so does an answer whose index is 0 or below.
    if (next.fileName && next.filterIndex > 0) filterIndex = next.filterIndex;
    return next.fileName;
}

} // namespace vorlan::platform
