/*
 * Writes, reads, lists and sweeps real files in the test's data folder and checks both the results
 * and the reasons given for failures. Writes return an error code, so a false result means
 * success. Observers called at the steps of a write or before a read let a test inject an error or
 * start another write at a chosen moment. The later tests deal with names, sizes and links that
 * would take a read further than it may go.
 */
#include "engine/core/files.h"

#include <sys/stat.h>

#include "engine/core/resources.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNothingElse) {
    using enum Files::WriteStep;
    const Path path = Files::DataFolder() / "work";
    ASSERT_FALSE(Files::WriteAtomically(path, "old"));
    // Every step of a write fails once. The old text has to remain, and the listing must show no
    // temporary file beside it.
    for (const Files::WriteStep failing : {Open, Write, Sync, Close, Rename}) {
        Files::SetWriteObserver([=](Files::WriteStep step, const Path&) {
            return step == failing ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
        });
        EXPECT_TRUE(Files::WriteAtomically(path, "new"));
        EXPECT_EQ(Files::Read(path), "old");
        EXPECT_THAT(Files::List(Files::DataFolder()), testing::ElementsAre(path));
    }
}

TEST_F(FilesTest, AWriterThatStartsInTheMiddleOfAnotherNeverTakesItsHalfWrittenFile) {
    const Path path = Files::DataFolder() / "work";
    bool isNested = false;
    std::error_code nested;
    Files::SetWriteObserver([&](Files::WriteStep step, const Path&) {
        // The flag is set before the nested write starts; otherwise that write's own Sync would
        // start another, without end.
        if (step == Files::WriteStep::Sync && !std::exchange(isNested, true)) {
            nested = Files::WriteAtomically(path, "second");
        }
        return std::error_code();
    });
    EXPECT_FALSE(Files::WriteAtomically(path, "first, and longer"));
    EXPECT_FALSE(nested);
    // The nested write finishes first and the outer one then replaces it, so the outer text stands
    // whole. A shared temporary file would have mixed the two.
    EXPECT_EQ(Files::Read(path), "first, and longer");
    EXPECT_THAT(Files::List(Files::DataFolder()), testing::ElementsAre(path));
}

TEST_F(FilesTest, AReadSaysWhyItFailed) {
    const Path folder = Files::DataFolder();
    ASSERT_FALSE(Files::WriteAtomically(folder / "locked", "x"));
    ASSERT_FALSE(Files::CreateFolder(folder / "a folder"));
    // The refusal is injected rather than made with file permissions, which would not hold back a
    // test run as root.
    Files::SetReadObserver([&](const Path& path) {
        return path == folder / "locked" ? make_error_code(std::errc::permission_denied) : std::error_code();
    });
    // A pipe would hang a reader that waited for its writer.
    ASSERT_EQ(mkfifo((folder / "a pipe").c_str(), 0600), 0);
    const std::pair<const char*, std::errc> cases[] = {{"missing", std::errc::no_such_file_or_directory},
                                                       {"a folder", std::errc::is_a_directory},
                                                       {"a pipe", std::errc::invalid_argument},
                                                       {"locked", std::errc::permission_denied}};
    for (const auto& [name, expected] : cases) {
        std::error_code error;
        EXPECT_FALSE(Files::Read(folder / name, error)) << name;
        EXPECT_EQ(error, expected) << name;
    }
    // An empty observer lifts the refusal, so the same file can now be read.
    Files::SetReadObserver({});
    std::error_code error;
    EXPECT_EQ(Files::Read(folder / "locked", error), "x");
    EXPECT_FALSE(error);

    std::string large(200'000, '\0');
    // The factor 7 is odd, so the bytes run through all 256 values, zeros and line breaks
    // included, over a length that one small buffer would not hold.
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7);
    ASSERT_FALSE(Files::WriteAtomically(folder / "large", large));
    EXPECT_EQ(Files::Read(folder / "large", error), large);
}

TEST_F(FilesTest, OnlyTheTemporaryFilesOfCutOffWritesAreSweptAway) {
    const Path folder = Files::DataFolder();
    for (const char* name :
         {".save.xml.77-1.partial", "deep/.wall.png.3-9.partial", ".hidden", "plain.partial", ".notes.partial"}) {
        ASSERT_FALSE(Files::CreateFolder((folder / name).parent_path()));
        ASSERT_FALSE(Files::WriteAtomically(folder / name, "x"));
    }
    Files::RemoveUnfinishedWrites(folder);
    EXPECT_FALSE(Files::Exists(folder / ".save.xml.77-1.partial"));
    EXPECT_FALSE(Files::Exists(folder / "deep/.wall.png.3-9.partial"));
    EXPECT_TRUE(Files::Exists(folder / ".hidden"));
    EXPECT_TRUE(Files::Exists(folder / "plain.partial"));
    EXPECT_TRUE(Files::Exists(folder / ".notes.partial"));
}

TEST_F(FilesTest, OutsideTextCannotLeaveItsFolder) {
    using namespace std::literals;
    // The sv literals keep their length, so the name with a zero byte in the middle arrives whole
    // instead of ending at "a".
    for (const auto name : {""sv, "."sv, ".."sv, "a/b"sv, "a\\b"sv, "a..b"sv, "a\0b"sv}) {
        EXPECT_FALSE(Files::IsSafeName(name)) << name;
    }
    EXPECT_TRUE(Files::IsSafeName("_guest_ émile.2"));

    // The file does exist next to the content folder, and it is asked for both by a relative and
    // by an absolute path.
    ASSERT_FALSE(Files::WriteAtomically(Files::DataFolder() / "secret.txt", "secret"));
    ASSERT_FALSE(Files::CreateFolder(Files::DataFolder() / "content"));
    Resources::SetRoot(Files::DataFolder() / "content");
    EXPECT_FALSE(Resources::ReadText("../secret"));
    EXPECT_FALSE(Resources::ReadText((Files::DataFolder() / "secret").string()));
}

TEST_F(FilesTest, ABoundedReadTakesNoMoreThanItsLimit) {
    const Path path = Files::DataFolder() / "settings";
    ASSERT_FALSE(Files::WriteAtomically(path, "12345"));
    std::error_code error;
    // The limit itself is allowed: 5 bytes pass a limit of 5. With a limit of 4 the read is
    // refused and gives no shortened text.
    EXPECT_EQ(Files::Read(path, 5, error), "12345");
    EXPECT_FALSE(error);
    EXPECT_FALSE(Files::Read(path, 4, error));
    EXPECT_EQ(error, Files::ReadRefusal::TooLarge);
    // A missing file and a folder keep their own errors under a limit and aren't reported as too
    // large.
    EXPECT_FALSE(Files::Read(Files::DataFolder() / "missing", 5, error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(Files::Read(Files::DataFolder(), 5, error));
    EXPECT_EQ(error, std::errc::is_a_directory);

    // A file that only claims to be small, as those of /proc do, is bounded all the same.
    EXPECT_FALSE(Files::Read("/proc/self/maps", 16, error));
    EXPECT_EQ(error, Files::ReadRefusal::TooLarge);
}

TEST_F(FilesTest, NoReadFollowsALinkOutOfTheDataFolder) {
    namespace fs = std::filesystem;
    const Path folder = Files::DataFolder();
    // Lies beside the data folder and begins with the same name, so a check that only compared the
    // start of the paths as text would take it for the inside.
    const Path outside = folder.parent_path() / (folder.filename().string() + "-outside");
    ASSERT_FALSE(Files::CreateFolder(outside));
    ASSERT_FALSE(Files::WriteAtomically(outside / "secret", "secret"));
    ASSERT_FALSE(Files::WriteAtomically(folder / "mine", "mine"));
    ASSERT_FALSE(Files::CreateFolder(folder / "Textures"));
    fs::create_symlink(outside / "secret", folder / "Textures" / "a.png");
    // Read from Textures, the first .. leads to the data folder and the second to its parent,
    // where the outside folder lies.
    fs::create_symlink("../../" + outside.filename().string() + "/secret", folder / "Textures" / "b.png");
    fs::create_directory_symlink(outside, folder / "Saves");
    // These two links, one absolute and one relative, end inside the data folder and must still be
    // followed.
    fs::create_symlink(folder / "mine", folder / "Textures" / "c.png");
    fs::create_symlink("../mine", folder / "Textures" / "d.png");

    std::error_code error;
    for (const Path& leaving : {folder / "Textures/a.png", folder / "Textures/b.png", folder / "Saves/secret"}) {
        EXPECT_FALSE(Files::Read(leaving, 100, error)) << leaving;
        EXPECT_EQ(error, Files::ReadRefusal::LeavesDataFolder) << leaving;
        EXPECT_FALSE(Files::Read(leaving)) << leaving;
    }
    for (const Path& staying : {folder / "Textures/c.png", folder / "Textures/d.png"}) {
        EXPECT_EQ(Files::Read(staying, 100, error), "mine") << staying;
    }
    // The rule concerns paths that start in the data folder; one that names the outside directly
    // is read.
    EXPECT_EQ(Files::Read(outside / "secret", 100, error), "secret");

    // The data folder itself may well be a link, to another disk say.
    const Path linked = outside / "linked-data";
    fs::create_directory_symlink(folder, linked);
    Files::SetDataFolder(linked);
    EXPECT_EQ(Files::Read(linked / "Textures/d.png", 100, error), "mine");
    // Links are judged by where they end, so reaching the data folder through a link doesn't open
    // the way out of it.
    EXPECT_FALSE(Files::Read(linked / "Textures/a.png", 100, error));
    // The data folder is set back before its link goes. remove_all deletes that link without
    // following it, so the real folder keeps its files.
    Files::SetDataFolder(folder);
    fs::remove_all(outside);
}

}  // namespace
}  // namespace wf
