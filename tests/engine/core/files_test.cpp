#include "engine/core/files.h"

#include "engine/core/resources.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNothingElse) {
    using enum Files::WriteStep;
    const Path path = Files::DataFolder() / "work";
    ASSERT_FALSE(Files::WriteAtomically(path, "old"));
    for (const Files::WriteStep failing : {Open, Write, Sync, Close, Rename}) {
        Files::SetWriteObserver([=](Files::WriteStep step, const Path&) {
            return step == failing ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
        });
        EXPECT_TRUE(Files::WriteAtomically(path, "new"));
        EXPECT_EQ(Files::Read(path), "old");
        EXPECT_THAT(Files::List(Files::DataFolder()), testing::ElementsAre(path));
    }
}

TEST_F(FilesTest, OutsideTextCannotLeaveItsFolder) {
    using namespace std::literals;
    for (const auto name : {""sv, "."sv, ".."sv, "a/b"sv, "a\\b"sv, "a..b"sv, "a\0b"sv}) {
        EXPECT_FALSE(Files::IsSafeName(name)) << name;
    }
    EXPECT_TRUE(Files::IsSafeName("_guest_ émile.2"));

    ASSERT_FALSE(Files::WriteAtomically(Files::DataFolder() / "secret.txt", "secret"));
    ASSERT_FALSE(Files::CreateFolder(Files::DataFolder() / "content"));
    Resources::SetRoot(Files::DataFolder() / "content");
    EXPECT_FALSE(Resources::ReadText("../secret"));
    EXPECT_FALSE(Resources::ReadText((Files::DataFolder() / "secret").string()));
}

}  // namespace
}  // namespace wf
