#pragma once
// What Save To Disk writes: the picture types offered in the save dialog, the type a chosen
// name and filter stand for, and the extension added to a name typed without one. The dialog
// offers the type used last (kept in the settings) and starts in the document's folder.
#include <string>
#include <vector>

namespace vorlan::platform {
class SettingsService;
}

namespace vorlan::toolkit {

struct PictureFilter {
    std::string description; // "PNG picture (*.png)"
    std::string extension;   // "png", lower case, without the dot
};

// Bitmap, PNG picture and PDF document, in the dialog's order.
const std::vector<PictureFilter>& PictureFilters();
// The filters as the save dialog takes them: "Bitmap (*.bmp);;PNG picture (*.png);;...".
std::string PictureFilterText();
// The filter of an extension ("png", any case); the first (Bitmap) for any other.
const PictureFilter& PictureFilterOfExtension(const std::string& extension);
// The filter whose description is `description`; the first for any other.
const PictureFilter& PictureFilterOfDescription(const std::string& description);

// The file written for a name chosen with a filter. A name whose extension is one of the
// picture types keeps it (the name says what the file holds); any other name gets the chosen
// filter's extension added, so "pier4" with "PNG picture" chosen is "pier4.png", a PNG file.
std::string PictureFileName(const std::string& chosenName, const PictureFilter& chosenFilter);

// The setting that keeps the picture type used last (its extension).
inline constexpr const char* kPictureTypeSetting = "Picture Type";
// The type used last, the first (Bitmap) when none was kept or the settings cannot be read.
const PictureFilter& LastPictureFilter(const platform::SettingsService* settings);
// Keeps the type used; a settings store that cannot be written is left as it is.
void RememberPictureFilter(platform::SettingsService* settings, const PictureFilter& filter);

} // namespace vorlan::toolkit
