/*
 * Picture-type rules for saving graphs: a fixed filter list built once and shared by reference,
 * lookups by extension or description that fall back to the first filter, a file name completed
 * from the chosen filter, and the last type kept in a settings service under kPictureTypeSetting.
 */
#include "PictureFileRules.h"

#include "SettingsService.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace vorlan::toolkit {
namespace {

std::string lowerCase(std::string text) {
    // Casting to unsigned char keeps the argument of std::tolower in its defined range for bytes
    // above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The extension of the last component of a path, without the dot; empty when it has none.
std::string extensionOf(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    // A dot at position 0, as in a name such as ".bmp", counts as no extension. Only the last path
    // component is searched, so dots in folder names are ignored.
    if (dot == std::string::npos || dot == 0) return {};
    return name.substr(dot + 1);
}

} // namespace

const std::vector<PictureFilter>& PictureFilters() {
    static const std::vector<PictureFilter> filters = {
        {"Bitmap (*.bmp)", "bmp"}, {"PNG picture (*.png)", "png"}, {"PDF document (*.pdf)", "pdf"}};
    return filters;
}

std::string PictureFilterText() {
    std::string text;
    for (const PictureFilter& filter : PictureFilters()) {
        if (!text.empty()) text += ";;";
        text += filter.description;
    }
    return text;
}

const PictureFilter& PictureFilterOfExtension(const std::string& extension) {
    const std::string wanted = lowerCase(extension);
    for (const PictureFilter& filter : PictureFilters())
        if (filter.extension == wanted) return filter;
    return PictureFilters().front();
}

const PictureFilter& PictureFilterOfDescription(const std::string& description) {
    for (const PictureFilter& filter : PictureFilters())
        if (filter.description == description) return filter;
    return PictureFilters().front();
}

std::string PictureFileName(const std::string& chosenName, const PictureFilter& chosenFilter) {
    const std::string extension = lowerCase(extensionOf(chosenName));
    // Matching ignores case: "pier4.PNG" is kept as typed whatever filter was chosen, while
    // "pier4.txt" with Bitmap chosen becomes "pier4.txt.bmp".
    for (const PictureFilter& filter : PictureFilters())
        if (filter.extension == extension) return chosenName;
    return chosenName + "." + chosenFilter.extension;
}

const PictureFilter& LastPictureFilter(const platform::SettingsService* settings) {
    if (settings == nullptr) return PictureFilters().front();
    try {
        // A kept extension that matches no filter also falls back to Bitmap through
        // PictureFilterOfExtension.
        if (const auto kept = settings->ReadString(kPictureTypeSetting))
            return PictureFilterOfExtension(*kept);
    } catch (const std::exception&) {
        // Unreadable settings: the dialog offers its first type, as on a first run.
    }
    return PictureFilters().front();
}

void RememberPictureFilter(platform::SettingsService* settings, const PictureFilter& filter) {
    if (settings != nullptr) settings->WriteString(kPictureTypeSetting, filter.extension);
}

} // namespace vorlan::toolkit
