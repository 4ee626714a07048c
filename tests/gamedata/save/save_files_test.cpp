#include "engine/core/resources.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/build/builder_configurations.h"
#include "gamedata/game_data_test.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/game_state_service.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/save/user_files.h"
#include "gamedata/session/application_time_status.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kGuest = "_guest_";
const Path kSaveFile = "GameSaves/_guest__GameSave.xml";
const Path kTempSaveFile = "Temp" / kSaveFile;

class SaveFilesTest : public GameDataTest {
public:
    IGameStateService& Service() { return *root->Resolve<IGameStateService>(); }
    GameStateModel& State() { return *Holder<GameStateModel>().Get(); }

    bool SaveWithXP(int xp) {
        GameStateModel state;
        state.XP.CurrentXP = xp;
        return Service().Save(state, kGuest);
    }
    int LoadedXP() {
        EXPECT_TRUE(Run<LoadGameStateCommand>());
        return State().XP.CurrentXP;
    }
    static std::optional<std::string> Contents(const Path& file) { return Files::Read(UserFiles::Absolute(file)); }
    static std::vector<std::string> NamesIn(const Path& folder) {
        std::vector<std::string> names;
        for (const Path& file : Files::List(UserFiles::Absolute(folder))) names.push_back(file.filename());
        return names;
    }
};

TEST_F(SaveFilesTest, ASaveIsStampedWithTheLocalClockAndSummedUpFirst) {
    EXPECT_TRUE(Run<SaveGameStateCommand>());
    EXPECT_THAT(NamesIn("GameSaves"), IsEmpty());
    EXPECT_TRUE(Service().LoadMeta(kGuest).OldMeta);

    std::vector<std::string> written;
    Files::SetWriteObserver([&](Files::WriteStep step, const Path& path) {
        if (step == Files::WriteStep::Rename) written.push_back(path.filename());
        return std::error_code();
    });
    Clock::StepFrom(DateTimeHelper::FromUnixTime(1000));
    Clock::SetUtcOffset(std::chrono::hours(2));
    Device::Facts().Name = "Robin's phone";
    Run<LoadGameStateCommand>();
    State().DiscoveredWisdomKeys = {"a", "b"};
    State().Journal.Pages = {std::make_shared<PageModel>(PageModel{.IsCollected = true}),
                             std::make_shared<PageModel>()};
    Run<SaveGameStateCommand>();

    EXPECT_THAT(written, ElementsAre("_guest__GameSaveMeta.xml", "_guest__GameSave.xml"));
    const GameStateMetaModel meta = Service().LoadMeta(kGuest);
    EXPECT_EQ(std::tuple(meta.lastSaveTime, meta.FoundWisdom, meta.FoundPages, meta.DeviceName, meta.OldMeta),
              std::tuple(8200, 2, 1, "Robin's phone", false));
}

TEST_F(SaveFilesTest, FailingAnyStepOfASaveLeavesTheOldOneWhole) {
    for (const bool diskStaysFull : {false, true}) {
        int failures = 0;
        for (int failingStep = 0;; ++failingStep) {
            ASSERT_TRUE(SaveWithXP(1));
            LoadedXP();
            State().XP.CurrentXP = 2;
            int step = 0;
            Files::SetWriteObserver([&](Files::WriteStep, const Path&) {
                const bool fails = step == failingStep || (diskStaysFull && step > failingStep);
                ++step;
                return fails ? make_error_code(std::errc::no_space_on_device) : std::error_code();
            });
            EXPECT_TRUE(Run<SaveGameStateCommand>());
            Files::SetWriteObserver({});

            const bool failed = !TakeErrors().empty();
            const int xp = LoadedXP();
            EXPECT_EQ(xp, failed ? 1 : 2) << failingStep;
            const GameStateMetaModel meta = Service().LoadMeta(kGuest);
            EXPECT_TRUE(meta.XP.CurrentXP == xp || (diskStaysFull && meta.OldMeta)) << failingStep;
            if (!failed) break;
            ++failures;
        }
        EXPECT_GT(failures, 0);
    }
}

TEST_F(SaveFilesTest, EveryUnreadableSaveIsKeptAndTheGameGoesOn) {
    for (const char* damage : {"<GameStateModel><XP>", ""}) {
        SaveWithXP(5);
        UserFiles::Write(kSaveFile, damage);
        EXPECT_EQ(LoadedXP(), 0);
        EXPECT_FALSE(Service().LocalMetaExists(kGuest));
        Run<SaveGameStateCommand>();
    }
    Service().DeleteSave(kGuest);

    EXPECT_EQ(root->Resolve<UnreadableSaveEvent>()->DispatchCount(), 2);
    EXPECT_EQ(Contents(kSaveFile.string() + ".unreadable-1"), "<GameStateModel><XP>");
    EXPECT_EQ(Contents(kSaveFile.string() + ".unreadable-2"), "");
}

TEST_F(SaveFilesTest, OnlyAReadableDownloadReplacesTheSave) {
    const DateTime time = DateTimeHelper::FromUnixTime(77);
    SaveWithXP(5);
    EXPECT_FALSE(Service().MakeTempSaveLocal(kGuest, time));
    UserFiles::Write(kTempSaveFile, "<GameState");
    EXPECT_FALSE(Service().MakeTempSaveLocal(kGuest, time));
    EXPECT_EQ(LoadedXP(), 5);

    UserFiles::Write(kSaveFile, "damaged");
    UserFiles::Write(kTempSaveFile, "<GameStateModel><XP><CurrentXP>9</CurrentXP></XP></GameStateModel>");
    EXPECT_TRUE(Service().MakeTempSaveLocal(kGuest, time));
    EXPECT_EQ(LoadedXP(), 9);
    EXPECT_EQ(State().lastSaveTime, 77);
    EXPECT_FALSE(UserFiles::Exists(kTempSaveFile));
    EXPECT_EQ(Contents(kSaveFile.string() + ".unreadable-1"), "damaged");
}

TEST_F(SaveFilesTest, AnUnsafeUserNameReachesNoFile) {
    UserFiles::Write("outside_GameSave.xml", "precious");
    Service().CreateDirectoriesIfNeeded();
    EXPECT_FALSE(Service().LocalSaveExists("../outside"));
    EXPECT_FALSE(Service().Save(GameStateModel(), "../outside"));
    Service().DeleteSave("../outside");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Contents("outside_GameSave.xml"), "precious");
}

TEST_F(SaveFilesTest, DeletingASaveSparesOtherUsersAndTheBillboard) {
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
    EXPECT_EQ(LoadedXP(), 0);
    PemberBuilderConfigurations::SetTemporaryParameter("debugBuild", "True");
    EXPECT_EQ(LoadedXP(), 900);

    State().Journal.Pages = {std::make_shared<PageModel>()};
    Run<SaveGameStateCommand>();
    Preferences::SetInt(kDeletePagesOnStartKey, 1);
    EXPECT_EQ(LoadedXP(), 900);
    EXPECT_THAT(State().Journal.Pages, IsEmpty());
    Preferences::SetInt(kDeleteGameSaveOnStartKey, 1);
    EXPECT_EQ(LoadedXP(), 0);
    EXPECT_TRUE(Service().LocalSaveExists(kGuest));
}

TEST_F(SaveFilesTest, PlayTimeIsCountedOnceAndNeverOverflows) {
    Run<LoadGameStateCommand>();
    Time::Skip(90.5);
    Run<SaveTimePlayedToGameStateCommand>();
    Run<SaveTimePlayedToGameStateCommand>();
    EXPECT_EQ(State().secondsPlayed, 90);

    State().secondsPlayed = std::numeric_limits<int>::max() - 5;
    Time::Skip(10);
    Run<SaveTimePlayedToGameStateCommand>();
    EXPECT_EQ(State().secondsPlayed, std::numeric_limits<int>::max() - 5);
}

}  // namespace
}  // namespace wf
