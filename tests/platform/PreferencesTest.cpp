/*
 * Checks what the preferences file still holds when it is opened again after a normal end, after a
 * kill and after its contents were spoilt, and how a settings file is split into keys and values.
 * A second SqlitePreferences on the same path plays the part of the next run, so what it reads has
 * come from the disk.
 */
#include "platform/Configuration.h"
#include "platform/Platform.h"
#include "platform/TemporaryFolder.h"
#include "platform/desktop/SqlitePreferences.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

namespace brackwell {
namespace {

class PreferencesTest : public testing::Test {
protected:
    // Must be declared before the path, which is made from it.
    TemporaryFolder folder;
    std::string path = folder.file("preferences.db");
};

TEST_F(PreferencesTest, KeepsEachKindOfValueAcrossRuns) {
    // The length keeps the zero byte and what follows; without it the string would end after five
    // bytes.
    const std::string awkward("it's \0 \xC3\xA9", 9);
    {
        SqlitePreferences first(path);
        first.setString("text", awkward);
        first.setString("digits", "12");
        first.setInt("count", -7);
        first.setFloat("volume", 1);
        first.setInt("dropped", 1);
        // Saved once with the key in it, so that the deletion has to remove a stored value and not
        // just a pending one.
        first.save();
        first.deleteKey("dropped");
        first.save();
    }
    SqlitePreferences second(path);
    EXPECT_EQ(second.getString("text"), awkward);
    EXPECT_EQ(second.getInt("count"), -7);
    EXPECT_EQ(second.getFloat("volume", -1), 1);
    // Text isn't parsed as a number: "12" gives the fallback of 5.
    EXPECT_EQ(second.getInt("digits", 5), 5);
    EXPECT_EQ(second.asText("count"), "-7");
    EXPECT_EQ(second.asText("dropped"), std::nullopt);

    second.deleteAll();
    second.save();
    EXPECT_FALSE(SqlitePreferences(path).hasKey("count"));
}

TEST_F(PreferencesTest, AKillKeepsWhatWasSavedAndNothingAfter) {
    const auto saveAndDie = [this] {
        SqlitePreferences doomed(path);
        doomed.setInt("saved", 1);
        doomed.save();
        doomed.setInt("saved", 2);
        std::raise(SIGKILL);
    };
    // The lambda runs in a child process, where SIGKILL leaves no chance for destructors to write
    // the 2.
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(SqlitePreferences(path).getInt("saved"), 1);
}

TEST_F(PreferencesTest, UnreadableFilesAreSetAsideAndNeverOverwritten) {
    int warnings = 0;
    Platform::setWarningReceiver([&](const std::string&) { ++warnings; });
    for (const char* rubbish : {"first-rubbish", "second-rubbish"}) {
        // The stream closes at the end of this statement, before the file is opened as
        // preferences. The second round overwrites the good file of the first, so two files are
        // set aside, under the numbers 1 and 2.
        std::ofstream(path) << rubbish;
        SqlitePreferences fresh(path);
        fresh.setInt("works", 1);
        fresh.save();
    }
    std::string first;
    std::string second;
    std::ifstream(path + ".unreadable-1") >> first;
    std::ifstream(path + ".unreadable-2") >> second;
    EXPECT_EQ(first, "first-rubbish");
    EXPECT_EQ(second, "second-rubbish");
    EXPECT_EQ(SqlitePreferences(path).getInt("works"), 1);
    EXPECT_EQ(warnings, 2);
}

TEST(ConfigurationTest, ReadsKeysAndValuesAndSkipsComments) {
    const TemporaryFolder folder;
    // The salt line is cut at its first equals sign and trimmed, and a # inside a value is part of
    // it.
    std::ofstream(folder.file("settings")) << "# hidden = 1\n\n salt = a=b #c \r\nnonsense\nempty=\n";
    Configuration configuration;
    configuration.readSettings(folder.file("settings"));
    EXPECT_EQ(configuration.setting("salt"), "a=b #c");
    EXPECT_EQ(configuration.setting("empty"), "");
    EXPECT_EQ(configuration.setting("# hidden"), std::nullopt);
}

} // namespace
} // namespace brackwell
