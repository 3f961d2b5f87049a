/*
 * Checks the Qt-backed services. A settings file keeps its values from one instance to the next.
 * Message and program text come out as QString. File-dialog filters are rewritten into Qt name
 * filters. Local file paths are taken from dropped mime data. Each test feeds fixed input and
 * compares it with the exact expected output.
 */
#include "GuiTestApplication.h"
#include "QtServices.h"

#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace vorlan::platform {
namespace {

TEST(QtSettings, KeepsTheValuesInTheVorlanGroupOfItsFile) {
    ensureGuiApplication();
    QTemporaryDir folder;
    const QString file = folder.filePath("settings.ini");
    {
        QtSettingsService settings(file);
        EXPECT_FALSE(settings.Exists());
        EXPECT_EQ(settings.ReadString("File1"), std::nullopt);
        EXPECT_TRUE(settings.WriteString("Word Processor", "/usr/bin/my editor"));
        EXPECT_TRUE(settings.WriteString("File1", "/jobs/pier 4.vrd"));
    }
    QtSettingsService again(file);
    EXPECT_TRUE(again.Exists());
    EXPECT_EQ(again.ReadString("Word Processor"), "/usr/bin/my editor");
    EXPECT_EQ(again.ReadString("File1"), "/jobs/pier 4.vrd");
    // Read as INI without the service, the key sits under the group "2012.7.7".
    QSettings raw(file, QSettings::IniFormat);
    EXPECT_EQ(raw.value("2012.7.7/File1").toString(), "/jobs/pier 4.vrd");
}

TEST(QtMessages, CarriageReturnsBreakLinesAndProgramTextsKeepTheirSymbols) {
    EXPECT_EQ(MessageBoxText("Computations are completed.\rPlease, check"),
              QString("Computations are completed.\nPlease, check"));
    // A \r\n pair gives one line break, not two.
    EXPECT_EQ(MessageBoxText("a\r\nb"), QString("a\nb"));
    EXPECT_EQ(FromProgramText("\xB7 ft\xB2"), QString::fromUtf8("\u00B7 ft\u00B2"));
}

TEST(QtFileDialogs, FiltersKeepTheirPatternsForQt) {
    EXPECT_EQ(QtNameFilters("Vorlan 2012(*.vrd)|*.vrd|All Files(*.*)|*.*"),
              (QStringList{"Vorlan 2012(*.vrd)", "All Files(*.*)"}));
    // A description without its own parenthesised pattern gets the pattern appended as " (*.vrd)".
    EXPECT_EQ(QtNameFilters("Documents|*.vrd"), QStringList{"Documents (*.vrd)"});
    // several patterns: Qt wants blanks between them, or it lists no file at all
    EXPECT_EQ(QtNameFilters("Load test (*.csv;*.txt;*.dat)|*.csv;*.txt;*.dat|All Files(*.*)|*.*"),
              (QStringList{"Load test (*.csv *.txt *.dat)", "All Files(*.*)"}));
    EXPECT_EQ(QtNameFilters("Tables|*.csv;*.txt"), QStringList{"Tables (*.csv *.txt)"});
}

TEST(DroppedFiles, LocalFilesInOrderAndNothingElse) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/jobs/a b.vrd"), QUrl("https://example.org/x.vrd"),
                  QUrl::fromLocalFile("/jobs/c.vrd")});
    // The https URL is left out, and the two local paths keep their order and their blank.
    EXPECT_EQ(DroppedFiles(&data), (std::vector<std::string>{"/jobs/a b.vrd", "/jobs/c.vrd"}));
    QMimeData text;
    text.setText("pier4.vrd");
    EXPECT_TRUE(DroppedFiles(&text).empty());
    EXPECT_TRUE(DroppedFiles(nullptr).empty());
}

} // namespace
} // namespace vorlan::platform
