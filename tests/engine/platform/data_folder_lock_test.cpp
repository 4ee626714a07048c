/*
 * Checks that one holder at a time can lock a data folder, and that taking the lock clears away
 * unfinished writes.
 */
#include "engine/platform/data_folder_lock.h"

#include "engine/platform/host_error.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using DataFolderLockTest = EngineTest;

TEST_F(DataFolderLockTest, ASecondCopyIsRefusedEvenWhenTheLockFileIsDeleted) {
    const Path folder = Files::DataFolder() / "game";
    // Held in an optional so that the lock can be released in the middle of the test.
    std::optional<DataFolderLock> first(folder);
    const auto second = [&] { DataFolderLock again(folder); };
    EXPECT_THAT(second, ThrowsMessage<HostError>(HasSubstr("another copy")));

    // The refusal must not depend on the file still being there.
    ASSERT_FALSE(Files::Remove(folder / ".lock"));
    EXPECT_THAT(second, ThrowsMessage<HostError>(HasSubstr("another copy")));

    first.reset();
    EXPECT_NO_THROW(second());
}

TEST_F(DataFolderLockTest, ALockFileThatNobodyHoldsIsNoObstacleAndCutOffWritesAreSwept) {
    const Path folder = Files::DataFolder() / "game";
    ASSERT_FALSE(Files::CreateFolder(folder / "GameSaves"));
    // The lock file exists but nobody holds it, so it must not block. The partial file is swept,
    // while the finished save stays.
    for (const char* name : {".lock", "GameSaves/.a_GameSave.xml.4242-3.partial", "GameSaves/a_GameSave.xml"}) {
        ASSERT_FALSE(Files::WriteAtomically(folder / name, "left by a copy that was killed"));
    }
    const DataFolderLock lock(folder);
    EXPECT_FALSE(Files::Exists(folder / "GameSaves/.a_GameSave.xml.4242-3.partial"));
    EXPECT_TRUE(Files::Exists(folder / "GameSaves/a_GameSave.xml"));
}

}  // namespace
}  // namespace wf
