#pragma once
// What the program keeps between sessions: the text editor path ("Word Processor") and the
// ten most recent documents ("File1" to "File10", most recent first).
#include <array>
#include <string>

namespace vorlan::platform {
class SettingsService;
}

namespace vorlan::app {

inline constexpr const char* kEditorSetting = "Word Processor";

class RecentFiles {
public:
    static constexpr int kCapacity = 10;

    // Makes `name` the most recent entry (names compared exactly). False when it already
    // was, and nothing changed; a name further down moves up, a new one pushes the tenth out.
    bool Add(const std::string& name);
    // The non-empty entries, most recent first.
    int Count() const;
    const std::string& Entry(int index) const {
        return entries_.at(static_cast<std::size_t>(index));
    }
    void Clear() { entries_ = {}; }
    void SetEntry(int index, const std::string& name) {
        entries_.at(static_cast<std::size_t>(index)) = name;
    }

    // The File menu's caption of entry `index`: its number, a blank and the name, where the
    // working folder and everything before it is left out when the name holds it (a file in
    // the working folder is shown by its bare name).
    std::string MenuCaption(int index, const std::string& workingFolder) const;

private:
    std::array<std::string, kCapacity> entries_;
};

struct ProgramSettings {
    std::string editorPath;
    RecentFiles recent;

    // Reads the editor path and the recent list when the settings exist; any failure while
    // reading leaves both empty. Empty entries between others are closed up.
    void Load(const platform::SettingsService& settings);
    // Writes the editor path and all ten entries (empty ones as empty strings); false when
    // something could not be written (the caller goes on).
    bool Save(platform::SettingsService& settings) const;
};

} // namespace vorlan::app
