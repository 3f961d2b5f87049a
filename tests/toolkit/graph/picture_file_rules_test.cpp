#include "PictureFileRules.h"
#include "SettingsService.h"

#include <gtest/gtest.h>

using namespace vorlan::toolkit;

namespace {

TEST(PictureFileRules, TheChosenTypesExtensionIsAddedToANameWithoutOne) {
    const PictureFilter& png = PictureFilterOfDescription("PNG picture (*.png)");
    ASSERT_EQ(png.extension, "png");
    struct Case {
        const char* typed;
        const char* filter;
        const char* written;
    };
    const Case cases[] = {
        {"/jobs/pier4", "PNG picture (*.png)", "/jobs/pier4.png"},
        {"/jobs/pier4", "PDF document (*.pdf)", "/jobs/pier4.pdf"},
        {"/jobs/pier4", "Bitmap (*.bmp)", "/jobs/pier4.bmp"},
        // A name that says its type keeps it: the file and its name agree.
        {"/jobs/pier4.PNG", "Bitmap (*.bmp)", "/jobs/pier4.PNG"},
        {"/jobs/pier4.pdf", "PNG picture (*.png)", "/jobs/pier4.pdf"},
        // Another extension, or a dot in a folder's name, is part of the name.
        {"/jobs/pier4.v2", "PNG picture (*.png)", "/jobs/pier4.v2.png"},
        {"/jobs.old/pier4", "PNG picture (*.png)", "/jobs.old/pier4.png"},
        {"/jobs/.hidden", "PNG picture (*.png)", "/jobs/.hidden.png"},
        // An unknown filter text counts as the first type, Bitmap.
        {"/jobs/pier4", "anything", "/jobs/pier4.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureFileName(c.typed, PictureFilterOfDescription(c.filter)), c.written)
            << c.typed << " with " << c.filter;
    EXPECT_EQ(PictureFilterText(), "Bitmap (*.bmp);;PNG picture (*.png);;PDF document (*.pdf)");
}

TEST(PictureFileRules, TheTypeUsedLastIsKeptInTheSettings) {
    vorlan::platform::MemorySettings settings;
    EXPECT_EQ(LastPictureFilter(&settings).extension, "bmp"); // nothing kept yet
    EXPECT_EQ(LastPictureFilter(nullptr).extension, "bmp");
    RememberPictureFilter(&settings, PictureFilterOfExtension("PDF"));
    EXPECT_EQ(settings.ReadString(kPictureTypeSetting), std::optional<std::string>("pdf"));
    EXPECT_EQ(LastPictureFilter(&settings).description, "PDF document (*.pdf)");
    settings.WriteString(kPictureTypeSetting, "tiff"); // a value from elsewhere
    EXPECT_EQ(LastPictureFilter(&settings).extension, "bmp");
    settings.SetBroken(true);
    EXPECT_EQ(LastPictureFilter(&settings).extension, "bmp");
}

} // namespace
