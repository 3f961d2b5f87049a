/*
 * Keeps named strings in a map for tests. Reading throws once the store is broken, writing refuses
 * quietly, and each accepted write adds one to WriteCount, overwrites included.
 */
#include "SettingsService.h"

#include <stdexcept>

namespace vorlan::platform {

std::optional<std::string> MemorySettings::ReadString(const std::string& name) const {
    if (broken_) throw std::runtime_error("The settings cannot be read.");
    const auto found = values_.find(name);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool MemorySettings::WriteString(const std::string& name, const std::string& value) {
    // A broken store reports false here instead of raising, and stores and counts nothing.
    if (broken_) return false;
    values_[name] = value;
    ++writes_;
    return true;
}

} // namespace vorlan::platform
