/*
 * Checks that stored preferences survive an engine restart, and what happens when their JSON file
 * is damaged, cannot be written or has no folder to live in. A restart here shuts the engine down
 * and points it at the same folder again, so values read afterwards have to come from disk.
 */
#include "engine/platform/preferences.h"

#include "engine/host/frame.h"
#include "support/engine_test.h"

namespace wf {
namespace {

class PreferencesTest : public EngineTest {
protected:
    void Restart() {
        ShutDownEngine();
        Files::SetDataFolder(file.parent_path());
    }

    // Taken once while the fixture is built, so it keeps naming the first folder after a test
    // changes the data folder.
    const Path file = Files::DataFolder() / "preferences.json";
};

TEST_F(PreferencesTest, ValuesOutliveTheProcessAndKeepTheirKind) {
    Preferences::SetInt("page", -3);
    Preferences::SetString("name \"é\"", "two\nlines");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("page"), -3);
    EXPECT_EQ(Preferences::GetString("name \"é\""), "two\nlines");
    EXPECT_EQ(Preferences::GetString("page", "fallback"), "fallback");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideWithOneWarning) {
    ASSERT_FALSE(Files::WriteAtomically(file, "{\"page\": 3"));
    EXPECT_EQ(Preferences::GetInt("page", 7), 7);
    Preferences::SetInt("page", 1);

    EXPECT_EQ(TakeLog(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), "{\"page\": 3");
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndTriedAgain) {
    Files::SetWriteObserver([](auto, auto&) { return std::make_error_code(std::errc::no_space_on_device); });
    Preferences::SetInt("page", 2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Preferences::GetInt("page"), 2);

    Files::SetWriteObserver(nullptr);
    // The value equals the one already in memory, so skipping the write for lack of change would
    // leave it missing from the disk.
    Preferences::SetInt("page", 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("page"), 2);
}

TEST_F(PreferencesTest, WithoutADataFolderValuesStayInMemoryAndNoFileIsWritten) {
    const Path startFolder = std::filesystem::current_path();
    // With an empty data folder the path could shrink to a bare file name. Standing in the old
    // folder makes such a stray file land exactly where the check below looks.
    std::filesystem::current_path(file.parent_path());
    ShutDownEngine();
    Files::SetDataFolder({});

    Preferences::SetInt("page", 4);
    EXPECT_EQ(Preferences::GetInt("page"), 4);
    EXPECT_FALSE(Files::Exists(file));
    std::filesystem::current_path(startFolder);
}

}  // namespace
}  // namespace wf
