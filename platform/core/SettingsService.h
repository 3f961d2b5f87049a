#pragma once
// The user's settings of the front-end: a few named strings kept between sessions (the text
// editor path "Word Processor" and the recent files "File1" to "File10"). The program keeps
// them in the user's configuration through Qt; tests use a temporary file or memory.
#include <map>
#include <optional>
#include <string>

namespace vorlan::platform {

class SettingsService {
public:
    virtual ~SettingsService() = default;
    // Whether the settings exist at all (the program has written them before).
    virtual bool Exists() const = 0;
    // The value of a name; nothing when it is missing. Raises std::runtime_error when the
    // settings cannot be read.
    virtual std::optional<std::string> ReadString(const std::string& name) const = 0;
    // Stores a value; false when it could not be written.
    virtual bool WriteString(const std::string& name, const std::string& value) = 0;
};

// Settings in memory, for tests; `SetBroken` makes every reading fail.
class MemorySettings : public SettingsService {
public:
    bool Exists() const override { return !values_.empty(); }
    std::optional<std::string> ReadString(const std::string& name) const override;
    bool WriteString(const std::string& name, const std::string& value) override;

    void SetBroken(bool broken) { broken_ = broken; }
    const std::map<std::string, std::string>& Values() const { return values_; }
    int WriteCount() const { return writes_; }

private:
    std::map<std::string, std::string> values_;
    bool broken_ = false;
    int writes_ = 0;
};

} // namespace vorlan::platform
