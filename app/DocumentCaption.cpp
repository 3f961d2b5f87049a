#include "DocumentCaption.h"

#include <algorithm>
#include <cctype>

namespace vorlan::app {

namespace {
bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}
} // namespace

std::string DocumentDisplayName(const std::string& fileName, const std::string& defaultExtension) {
    const auto separator = fileName.find_last_of("\\/:");
    std::string name = separator == std::string::npos ? fileName : fileName.substr(separator + 1);
    // Whether the first letter is raised is decided on the whole file-name part, so "a.b.vrd"
    // is shown as "A" while a bare "x" stays "x".
    const bool raiseFirst = name.size() > 1;
    const auto lastDot = name.rfind('.');
    if (lastDot != std::string::npos &&
        equalIgnoringCase(name.substr(lastDot), "." + defaultExtension))
        name.erase(name.find('.'));
    if (raiseFirst && !name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::string MainWindowCaption(const std::string& fileName) {
    return kCaptionPrefix + DocumentDisplayName(fileName);
}

} // namespace vorlan::app
