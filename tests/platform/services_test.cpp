/*
 * Checks the platform services that need no real desktop. The scripted file dialogs and desktop
 * answer from a queue and record each request. The in-memory settings can be made to fail. Also
 * covered are filter splitting, the busy-indicator guard, the local address and the numeric-locale
 * guard.
 */
#include "BusyIndicator.h"
#include "DesktopService.h"
#include "FileDialogService.h"
#include "LocalAddress.h"
#include "NumericLocale.h"
#include "SettingsService.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <clocale>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace vorlan::platform {
namespace {

TEST(FileFilter, SplitsIntoDescriptionAndPatternPairs) {
    const auto pairs =
        SplitFileFilter("Vorlan 2012(*.vrd)|*.vrd|Vorlan 6.0(*.vrd)|*.vrd|All Files(*.*)|*.*");
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[1].first, "Vorlan 6.0(*.vrd)");
    EXPECT_EQ(pairs[2].second, "*.*");
    EXPECT_TRUE(SplitFileFilter("").empty());
    // A description with no pattern after it makes no pair at all.
    EXPECT_EQ(SplitFileFilter("Only a description").size(), 0u);
}

TEST(ScriptedFileDialogs, AnswerInOrderRecordTheRequestAndCancelWhenUsedUp) {
    ScriptedFileDialogService dialogs;
    // Answers are used in queue order: the file with filter index 2, then a cancel. A third
    // request finds the queue empty and also returns nothing.
    dialogs.QueueFile("/jobs/old.vrd", 2);
    dialogs.QueueCancel();
    int filter = 1;
    const FileDialogOptions open{"Open", "A(*.a)|*.a|B(*.b)|*.b", "vrd", "", ""};
    EXPECT_EQ(dialogs.ChooseFileToOpen(open, filter), "/jobs/old.vrd");
    EXPECT_EQ(filter, 2);
    EXPECT_EQ(dialogs.ChooseFileToSave(open, filter), std::nullopt);
    EXPECT_EQ(filter, 2); // a cancelled dialog keeps the filter
    EXPECT_EQ(dialogs.ChooseFileToOpen(open, filter), std::nullopt);
    // Every request is recorded, the cancelled and unanswered ones too, with its save flag and
    // options.
    ASSERT_EQ(dialogs.Requests().size(), 3u);
    EXPECT_TRUE(dialogs.Requests()[1].save);
    EXPECT_EQ(dialogs.Requests()[0].options.title, "Open");
}

TEST(MemorySettings, ReadsWhatWasWrittenAndFailsWhenBroken) {
    MemorySettings settings;
    EXPECT_FALSE(settings.Exists());
    EXPECT_EQ(settings.ReadString("File1"), std::nullopt);
    EXPECT_TRUE(settings.WriteString("File1", "/a b/c.vrd"));
    EXPECT_TRUE(settings.Exists());
    EXPECT_EQ(settings.ReadString("File1"), "/a b/c.vrd");
    // Once broken, reads throw and writes report failure instead of throwing.
    settings.SetBroken(true);
    EXPECT_THROW(settings.ReadString("File1"), std::runtime_error);
    EXPECT_FALSE(settings.WriteString("File2", "x"));
}

TEST(ScopedBusy, TakesTheBusySignAwayOnEveryWayOut) {
    CountingBusyIndicator cursor;
    try {
        const ScopedBusy busy(&cursor);
        EXPECT_EQ(cursor.Depth(), 1);
        throw std::runtime_error("engine failure");
    } catch (const std::runtime_error&) {
    }
    // The exception has left the scope, yet the depth is back to 0 and only one begin was counted.
    EXPECT_EQ(cursor.Depth(), 0);
    EXPECT_EQ(cursor.Begun(), 1);
    const ScopedBusy none(nullptr); // no indicator: nothing to do
}

TEST(LocalAddress, IsADottedIPv4Address) {
    const std::string address = LocalIPv4Address();
    in_addr parsed{};
    // inet_pton returns 1 only for a well-formed dotted IPv4 address.
    EXPECT_EQ(inet_pton(AF_INET, address.c_str(), &parsed), 1) << address;
}

TEST(ScopedCNumericLocale, PrintsWithAPointAndPutsTheLocaleBack) {
    // The only other locale every machine has is C.UTF-8; what matters is that the one in
    // force before comes back and that numbers are written with "." inside.
    const std::string before = std::setlocale(LC_NUMERIC, "C.UTF-8") != nullptr ? "C.UTF-8" : "C";
    {
        const ScopedCNumericLocale numeric;
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", 2.5);
        EXPECT_STREQ(text, "2.50");
    }
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), before);
    // LC_NUMERIC is left as C for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(ScriptedDesktop, RecordsProgramsWithTheirArgumentsUnchanged) {
    ScriptedDesktopService desktop;
    EXPECT_TRUE(desktop.StartProgram("/usr/bin/editor", {"/jobs/my \"pier\".vro"}));
    desktop.SetSucceeds(false);
    // With SetSucceeds(false) the call returns false but is still recorded, so the list holds two
    // entries.
    EXPECT_FALSE(desktop.OpenUrl("mailto:x"));
    ASSERT_EQ(desktop.StartedList().size(), 2u);
    EXPECT_EQ(desktop.StartedList()[0].arguments,
              std::vector<std::string>{"/jobs/my \"pier\".vro"});
}

} // namespace
} // namespace vorlan::platform
