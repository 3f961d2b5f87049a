/*
 * Keeps the editor path and the ten recent documents between sessions under the keys "File1" to
 * "File10". RecentFiles holds a fixed array, most recent first, which Add reorders in place. Load
 * fills a fresh list and assigns it only after every read succeeded.
 */
#include "ProgramSettings.h"

#include "MenuAccelerators.h"

#include "SettingsService.h"

#include <algorithm>
#include <exception>

namespace vorlan::app {

namespace {
std::string fileSettingName(int index) {
    return "File" + std::to_string(index + 1);
}
} // namespace

bool RecentFiles::Add(const std::string& name) {
    if (entries_[0] == name) return false;
    auto found = std::find(entries_.begin() + 1, entries_.end(), name);
    // Either way, move_backward shifts the entries before `found` down one slot, overwriting the
    // old copy or the tenth entry.
    if (found == entries_.end()) found = entries_.end() - 1; // the oldest entry drops out
    std::move_backward(entries_.begin(), found, found + 1);
    entries_[0] = name;
    return true;
}

int RecentFiles::Count() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e.empty(); }));
}

std::string RecentFiles::MenuCaption(int index, const std::string& workingFolder) const {
    std::string name = Entry(index);
    if (!workingFolder.empty()) {
        const std::string prefix =
            workingFolder.back() == '/' ? workingFolder : workingFolder + "/";
        // The folder may match anywhere in the name; everything up to its end goes, so "/w/a.dat"
        // under "/w" shows "a.dat".
        const auto at = name.find(prefix);
        if (at != std::string::npos) name.erase(0, at + prefix.size());
    }
    // numbered 1 to 9 and 0, each number its item's accelerator
    return platform::ListItemCaption(static_cast<std::size_t>(index), name);
}

void ProgramSettings::Load(const platform::SettingsService& settings) {
    try {
        if (!settings.Exists()) return;
        if (auto editor = settings.ReadString(kEditorSetting); editor && !editor->empty())
            editorPath = *editor;
        RecentFiles read;
        int filled = 0;
        for (int i = 0; i < RecentFiles::kCapacity; ++i)
            if (auto entry = settings.ReadString(fileSettingName(i)); entry && !entry->empty())
                read.SetEntry(filled++, *entry);
        recent = read;
    } catch (const std::exception&) {
        editorPath.clear();
        recent.Clear();
    }
}

bool ProgramSettings::Save(platform::SettingsService& settings) const {
    bool written = settings.WriteString(kEditorSetting, editorPath);
    for (int i = 0; i < RecentFiles::kCapacity; ++i)
        written = settings.WriteString(fileSettingName(i), recent.Entry(i)) && written;
    return written;
}

} // namespace vorlan::app
