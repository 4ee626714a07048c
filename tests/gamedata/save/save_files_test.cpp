/*
 * Tests saving and loading of the game through real files, with the service and the commands
 * working together. Observers on Files make chosen reads or writes fail, and folders put in a
 * file's place do the same for real. A save writes the game first and its summary second, and
 * StorageHealth remembers whether the game itself could be written. Loading puts the state in the
 * holder; a damaged save is set aside, while one that cannot be opened stays untouched.
 */
#include "engine/core/resources.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/build/builder_configurations.h"
#include "gamedata/game_data_test.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/game_state_service.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/save/storage_health.h"
#include "gamedata/save/user_files.h"
#include "gamedata/session/application_time_status.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kGuest = "_guest_";
// The file name is the user name followed by "_GameSave.xml", hence the two underscores. The path
// is relative and goes through UserFiles::Absolute before Files can use it.
const Path kSaveFile = "GameSaves/_guest__GameSave.xml";
const Path kTempSaveFile = "Temp" / kSaveFile;

class SaveFilesTest : public GameDataTest {
public:
    IGameStateService& Service() { return *root->Resolve<IGameStateService>(); }
    GameStateModel& State() { return *Holder<GameStateModel>().Get(); }

    // Saves a fresh state straight through the service, so the state in the holder is neither used
    // nor changed.
    bool SaveWithXP(int xp) {
        GameStateModel state;
        state.XP.CurrentXP = xp;
        return Service().Save(state, kGuest);
    }
    // Reads the save from disk again, which replaces whatever the holder contains. Changes to
    // State() that were not saved are lost, and tests rely on that to see what was really written.
    int LoadedXP() {
        EXPECT_TRUE(Run<LoadGameStateCommand>());
        return State().XP.CurrentXP;
    }
    // Empty optional when the file cannot be read, which keeps a missing file apart from an empty
    // one.
    static std::optional<std::string> Contents(const Path& file) { return Files::Read(UserFiles::Absolute(file)); }
    static std::vector<std::string> NamesIn(const Path& folder) {
        std::vector<std::string> names;
        for (const Path& file : Files::List(UserFiles::Absolute(folder))) names.push_back(file.filename());
        return names;
    }
};

TEST_F(SaveFilesTest, ASaveIsStampedWithTheLocalClockAndSummedUpAfterwards) {
    // No game is loaded yet: the command succeeds, writes nothing, and the summary is reported as
    // old.
    EXPECT_TRUE(Run<SaveGameStateCommand>());
    EXPECT_THAT(NamesIn("GameSaves"), IsEmpty());
    EXPECT_TRUE(Service().LoadMeta(kGuest).OldMeta);

    std::vector<std::string> written;
    Files::SetWriteObserver([&](Files::WriteStep step, const Path& path) {
        // Only the rename puts a file in its final place, so recording that step gives the order
        // in which files become visible. The empty error code lets the step go ahead.
        if (step == Files::WriteStep::Rename) written.push_back(path.filename());
        return std::error_code();
    });
    Clock::StepFrom(DateTimeHelper::FromUnixTime(1000));
    Clock::SetUtcOffset(std::chrono::hours(2));
    Device::Facts().Name = "Robin's phone";
    // Without a save this makes a new game, which State() needs below.
    Run<LoadGameStateCommand>();
    State().DiscoveredWisdomKeys = {"a", "b"};
    State().Journal.Pages = {std::make_shared<PageModel>(PageModel{.IsCollected = true}),
                             std::make_shared<PageModel>()};
    Run<SaveGameStateCommand>();

    EXPECT_THAT(written, ElementsAre("_guest__GameSave.xml", "_guest__GameSaveMeta.xml"));
    const GameStateMetaModel meta = Service().LoadMeta(kGuest);
    // The stamp is the local clock reading: 1000 seconds plus 2 hours, or 7200, makes 8200. One of
    // the two pages is collected.
    EXPECT_EQ(std::tuple(meta.lastSaveTime, meta.FoundWisdom, meta.FoundPages, meta.DeviceName, meta.OldMeta),
              std::tuple(8200, 2, 1, "Robin's phone", false));
}

TEST_F(SaveFilesTest, FailingAnyStepOfASaveLeavesTheOldOneWholeAndNoSummaryOfAnother) {
    for (const bool diskStaysFull : {false, true}) {
        int saveFailures = 0, summaryFailures = 0;
        // Each round makes the next write step fail, starting with the first. The loop ends in the
        // first round without an error, when failingStep lies beyond the last step of a save.
        for (int failingStep = 0;; ++failingStep) {
            ASSERT_TRUE(SaveWithXP(1));
            LoadedXP();
            State().XP.CurrentXP = 2;
            int step = 0;
            Files::SetWriteObserver([&](Files::WriteStep, const Path&) {
                // Either one step fails and the following ones work again, or the disk stays full
                // and the cleaning up after the failure fails as well.
                const bool fails = step == failingStep || (diskStaysFull && step > failingStep);
                ++step;
                return fails ? make_error_code(std::errc::no_space_on_device) : std::error_code();
            });
            // The command reports success even when the write fails; the failure shows in the
            // errors and in StorageHealth.
            EXPECT_TRUE(Run<SaveGameStateCommand>());
            Files::SetWriteObserver({});

            const bool failed = !TakeErrors().empty();
            // Must be read before the next round, whose first save succeeds and clears it.
            const bool saveFailed = StorageHealth::SaveFailed();
            const int xp = LoadedXP();
            EXPECT_EQ(xp, saveFailed ? 1 : 2) << failingStep;
            const GameStateMetaModel meta = Service().LoadMeta(kGuest);
            // The summary either describes the save that is on disk or, if only the summary
            // failed, is marked as old. It must never show the XP of a save that did not land.
            EXPECT_TRUE(meta.XP.CurrentXP == xp || (!saveFailed && meta.OldMeta)) << failingStep;
            if (!failed) break;
            ++(saveFailed ? saveFailures : summaryFailures);
        }
        // Both counts must be above zero, or the loop would not have hit the save's steps as well
        // as the summary's.
        EXPECT_GT(saveFailures, 0);
        EXPECT_GT(summaryFailures, 0);
    }
}

TEST_F(SaveFilesTest, ASummaryThatCannotBeWrittenNeverKeepsTheSaveFromBeingWritten) {
    ASSERT_TRUE(SaveWithXP(1));
    // A folder in the summary's place, with something in it: nothing can replace it or remove it.
    const Path meta = UserFiles::Absolute(Service().GetMetaFile(kGuest, false));
    // Files::Remove and CreateFolder return an error code, so ASSERT_FALSE means that they worked.
    ASSERT_FALSE(Files::Remove(meta));
    ASSERT_FALSE(Files::CreateFolder(meta / "inside"));
    // Two rounds, because the second save meets the blocked summary again and must get through as
    // well.
    for (const int xp : {2, 3}) {
        EXPECT_TRUE(SaveWithXP(xp));
        EXPECT_FALSE(TakeErrors().empty());
        EXPECT_EQ(LoadedXP(), xp);
        EXPECT_FALSE(StorageHealth::SaveFailed());
    }

    // With the folder gone, the next save writes a summary again without any further help.
    ASSERT_FALSE(Files::RemoveAll(meta));
    EXPECT_TRUE(SaveWithXP(4));
    EXPECT_EQ(Service().LoadMeta(kGuest).XP.CurrentXP, 4);
}

TEST_F(SaveFilesTest, AFailedSaveIsNewsOnceForEachCause) {
    using enum StorageTrouble;
    // Each row is the error of one save and the news expected after it. News comes only when the
    // kind of trouble changes: a read-only file system is the same NotWritable as a denied
    // permission and stays silent. A successful save clears the trouble, so the full disk in the
    // last row is news again.
    const std::pair<std::errc, StorageTrouble> saves[] = {
        {std::errc::no_space_on_device, NoSpace},
        {std::errc::no_space_on_device, None},
        {std::errc::permission_denied, NotWritable},
        {std::errc::read_only_file_system, None},
        {std::errc::io_error, Failed},
        {std::errc(), None},
        {std::errc(), None},
        {std::errc::no_space_on_device, NoSpace},
    };
    for (const auto& [error, news] : saves) {
        // std::errc() has the value 0, which makes an error code that means success.
        Files::SetWriteObserver([error](Files::WriteStep, const Path&) { return make_error_code(error); });
        EXPECT_EQ(SaveWithXP(1), error == std::errc());
        EXPECT_EQ(StorageHealth::SaveFailed(), error != std::errc());
        EXPECT_EQ(StorageHealth::TakeNews(), news) << make_error_code(error).message();
    }
    Files::SetWriteObserver({});
    TakeErrors();

    // A real folder in the save's place refuses the write.
    ASSERT_FALSE(Files::Remove(UserFiles::Absolute(kSaveFile)));
    ASSERT_FALSE(Files::CreateFolder(UserFiles::Absolute(kSaveFile) / "inside"));
    EXPECT_FALSE(SaveWithXP(1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("_guest__GameSave.xml")));
    EXPECT_EQ(StorageHealth::Trouble(), NotWritable);
    // An exceeded quota, given here as the system's own code, counts as a lack of space.
    EXPECT_EQ(TroubleOf(std::error_code(EDQUOT, std::system_category())), NoSpace);
}

TEST_F(SaveFilesTest, ASaveThatCannotBeOpenedIsNotCalledDamagedAndIsNeverReplaced) {
    const Path save = UserFiles::Absolute(kSaveFile);
    // Two ways to make a save impossible to open: a read that is refused for this one path, and a
    // folder where the file should be.
    const std::function<void()> blocks[] = {
        [&] {
            Files::SetReadObserver([&](const Path& path) {
                return path == save ? make_error_code(std::errc::permission_denied) : std::error_code();
            });
        },
        [&] {
            ASSERT_FALSE(Files::Remove(save));
            ASSERT_FALSE(Files::CreateFolder(save));
        },
    };
    for (int round = 0; const auto& block : blocks) {
        ++round;
        ASSERT_TRUE(SaveWithXP(5));
        // Has to be read before the block is in place, both to compare with later and to restore
        // the save at the end of the round.
        const std::string before = *Contents(kSaveFile);
        // Emptied so that the check below can tell that the failed load put no new game in the
        // holder. A new game there could later be saved over the old one.
        Holder<GameStateModel>().Set(nullptr);
        block();
        EXPECT_FALSE(Run<LoadGameStateCommand>());
        EXPECT_EQ(Holder<GameStateModel>().Get(), nullptr);
        // The counts run on across rounds, so the event must have fired once more in each.
        EXPECT_EQ(root->Resolve<UnopenableSaveEvent>()->DispatchCount(), round);
        EXPECT_EQ(root->Resolve<UnreadableSaveEvent>()->DispatchCount(), 0);
        EXPECT_TRUE(Service().SaveOpenError(kGuest));

        // Saving is refused while the existing save cannot be opened, since it may be intact. The
        // refusal is no storage trouble, so SaveFailed stays false below.
        EXPECT_FALSE(SaveWithXP(9));
        Files::SetReadObserver({});
        // In the round with the folder there is no content to read, so the comparison applies to
        // the refused read only.
        if (Files::Read(save)) {
            EXPECT_EQ(Contents(kSaveFile), before);
        }
        EXPECT_TRUE(Files::Exists(save));
        EXPECT_FALSE(Files::Exists(save.string() + ".unreadable-1"));
        EXPECT_FALSE(StorageHealth::SaveFailed());

        // Once it can be opened, the game goes on from it.
        ASSERT_FALSE(Files::RemoveAll(save));
        ASSERT_FALSE(Files::WriteAtomically(save, before));
        EXPECT_EQ(LoadedXP(), 5);
        EXPECT_FALSE(Service().SaveOpenError(kGuest));
    }
}

TEST_F(SaveFilesTest, EveryUnreadableSaveIsKeptAndTheGameGoesOn) {
    // A text cut off in the middle and an empty file, both of which cannot be read as a save.
    for (const char* damage : {"<GameStateModel><XP>", ""}) {
        SaveWithXP(5);
        // Overwrites the file behind the service's back, so the summary still describes the good
        // save with 5 XP. Loading starts a new game and removes that summary too.
        UserFiles::Write(kSaveFile, damage);
        EXPECT_EQ(LoadedXP(), 0);
        EXPECT_FALSE(Service().LocalMetaExists(kGuest));
        Run<SaveGameStateCommand>();
    }
    // The copies that were set aside must outlive the deletion of the save.
    Service().DeleteSave(kGuest);

    EXPECT_EQ(root->Resolve<UnreadableSaveEvent>()->DispatchCount(), 2);
    EXPECT_EQ(Contents(kSaveFile.string() + ".unreadable-1"), "<GameStateModel><XP>");
    EXPECT_EQ(Contents(kSaveFile.string() + ".unreadable-2"), "");
}

TEST_F(SaveFilesTest, OnlyAReadableDownloadReplacesTheSave) {
    const DateTime time = DateTimeHelper::FromUnixTime(77);
    SaveWithXP(5);
    // There is no download yet, and the next one is cut off; in both cases the save with 5 XP
    // stays.
    EXPECT_FALSE(Service().MakeTempSaveLocal(kGuest, time));
    UserFiles::Write(kTempSaveFile, "<GameState");
    EXPECT_FALSE(Service().MakeTempSaveLocal(kGuest, time));
    EXPECT_EQ(LoadedXP(), 5);

    // A damaged save is set aside under a numbered name before the good download takes its place.
    // The time passed in becomes the save's own stamp, 77, and the downloaded file is used up.
    UserFiles::Write(kSaveFile, "damaged");
    UserFiles::Write(kTempSaveFile, "<GameStateModel><XP><CurrentXP>9</CurrentXP></XP></GameStateModel>");
    EXPECT_TRUE(Service().MakeTempSaveLocal(kGuest, time));
    EXPECT_EQ(LoadedXP(), 9);
    EXPECT_EQ(State().lastSaveTime, 77);
    EXPECT_FALSE(UserFiles::Exists(kTempSaveFile));
    EXPECT_EQ(Contents(kSaveFile.string() + ".unreadable-1"), "damaged");
}

TEST_F(SaveFilesTest, AnUnsafeUserNameReachesNoFile) {
    // "GameSaves/../outside_GameSave.xml" would lead to this file, so it stands for what such a
    // name could reach.
    UserFiles::Write("outside_GameSave.xml", "precious");
    // The folder must exist, or the path through it would fail for that reason alone.
    Service().CreateDirectoriesIfNeeded();
    EXPECT_FALSE(Service().LocalSaveExists("../outside"));
    EXPECT_FALSE(Service().Save(GameStateModel(), "../outside"));
    Service().DeleteSave("../outside");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Contents("outside_GameSave.xml"), "precious");
}

TEST_F(SaveFilesTest, DeletingASaveSparesOtherUsersAndTheBillboard) {
    // The names of user "al_b" and the billboard begin with "al" as well, so a bare comparison of
    // prefixes would delete too much. The wall picture and the messaging dictionary belong to "al"
    // and go with the save.
    for (const char* file : {"Textures/al_wall.png", "Textures/al_billboard.png", "Textures/al_b_wall.png",
                             "GameSaves/al_messaging-dictionary.xml", "GameSaves/al_b_GameSave.xml"}) {
        UserFiles::Write(file, "x");
    }
    Service().Save(GameStateModel(), "al");
    Service().DeleteSave("al");
    EXPECT_THAT(NamesIn("Textures"), ElementsAre("al_b_wall.png", "al_billboard.png"));
    EXPECT_THAT(NamesIn("GameSaves"), ElementsAre("al_b_GameSave.xml"));
}

TEST_F(SaveFilesTest, DebugSwitchesChooseWhatIsLoaded) {
    Resources::Provide("GameSaves/late-game.xml",
                       "<GameStateModel><XP><CurrentXP>900</CurrentXP></XP></GameStateModel>");
    PemberBuilderConfigurations::SetTemporaryParameter("startingSave", "late");
    // The starting save is named but ignored until debugBuild is on. Then "late" picks the
    // resource late-game.
    EXPECT_EQ(LoadedXP(), 0);
    PemberBuilderConfigurations::SetTemporaryParameter("debugBuild", "True");
    EXPECT_EQ(LoadedXP(), 900);

    State().Journal.Pages = {std::make_shared<PageModel>()};
    Run<SaveGameStateCommand>();
    // Takes the pages out of the loaded game and leaves its XP alone.
    Preferences::SetInt(kDeletePagesOnStartKey, 1);
    EXPECT_EQ(LoadedXP(), 900);
    EXPECT_THAT(State().Journal.Pages, IsEmpty());
    Preferences::SetInt(kDeleteGameSaveOnStartKey, 1);
    // The new game wins over the starting save, which is still named, and a save exists again once
    // the load is done.
    EXPECT_EQ(LoadedXP(), 0);
    EXPECT_TRUE(Service().LocalSaveExists(kGuest));
}

TEST_F(SaveFilesTest, PlayTimeIsCountedOnceAndNeverOverflows) {
    Run<LoadGameStateCommand>();
    // Only whole seconds are added, and the second command right after the first finds none left
    // to count.
    Time::Skip(90.5);
    Run<SaveTimePlayedToGameStateCommand>();
    Run<SaveTimePlayedToGameStateCommand>();
    EXPECT_EQ(State().secondsPlayed, 90);

    State().secondsPlayed = std::numeric_limits<int>::max() - 5;
    Time::Skip(10);
    Run<SaveTimePlayedToGameStateCommand>();
    // Adding 10 would pass the largest int, so the total stays as it was and is not raised to the
    // limit.
    EXPECT_EQ(State().secondsPlayed, std::numeric_limits<int>::max() - 5);
}

TEST_F(SaveFilesTest, ASaveInTheBackgroundLandsBeforeAnyLaterSaveOrLoad) {
    LoadedXP();
    State().XP.CurrentXP = 2;
    // A slow disk: the write in the background is still under way when the next save comes.
    const std::thread::id game = std::this_thread::get_id();
    Files::SetWriteObserver([game](Files::WriteStep step, const Path&) {
        // Only the background thread is slowed down. If the next save did not wait for it, the
        // delayed rename would land last and bring back 2 XP.
        if (step == Files::WriteStep::Rename && std::this_thread::get_id() != game)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return std::error_code();
    });
    Run<SaveGameStateInBackgroundCommand>();
    EXPECT_TRUE(SaveWithXP(3));
    EXPECT_EQ(LoadedXP(), 3);

    State().XP.CurrentXP = 4;
    Run<SaveGameStateInBackgroundCommand>();
    // The load comes right after the command and has to wait for the write; the summary must be
    // there as well.
    EXPECT_EQ(LoadedXP(), 4);
    EXPECT_FALSE(Service().LoadMeta(kGuest).OldMeta);
}

TEST_F(SaveFilesTest, ASaveInTheBackgroundOnAFullDiskKeepsTheOldOneAndIsTold) {
    ASSERT_TRUE(SaveWithXP(1));
    LoadedXP();
    State().XP.CurrentXP = 2;
    // The observer is also called on the background thread, so it fails a step by its kind and
    // keeps no state.
    Files::SetWriteObserver([](Files::WriteStep step, const Path&) {
        return step == Files::WriteStep::Write ? std::make_error_code(std::errc::no_space_on_device)
                                               : std::error_code();
    });
    Run<SaveGameStateInBackgroundCommand>();
    // Waits for the write to end; before that, the errors and the news below may not have arrived,
    // and the observer must not be taken away.
    Service().FinishBackgroundSave();
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(StorageHealth::TakeNews(), StorageTrouble::NoSpace);
    Files::SetWriteObserver({});
    EXPECT_EQ(LoadedXP(), 1);
}

}  // namespace
}  // namespace wf
