/*
 * Plays the syncing of a save between devices and a test portal, from the first upload to failures
 * half way through a download. The fixture keeps one folder per device and one for the portal, and
 * runs one game at a time, so changing device means quitting one game and launching another. Which
 * side counts as newer depends on the portal's clock, which the tests move. Results are read from
 * the local files, the screen and the number of packs sent.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/platform/screen.h"
#include "engine/render/picture.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/save_pack.h"
#include "gamedata/save/user_files.h"
#include "play/playthrough.h"
#include "support/portal/test_portal.h"

namespace wf {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kPicture = "Textures/ada_polaroid.png";
constexpr const char* kSave = "GameSaves/ada_GameSave.xml";
// Tests count these requests to tell how often a game was uploaded.
constexpr const char* kPackCommit = "POST /api/gamesave/cloud/GameSaveSyncServicePackFile";

// Adds the end mark that a complete pack must have. An entry that cannot be added is reported as a
// failure, but the pack is still returned.
std::string PackOf(std::initializer_list<SavePack::Entry> entries) {
    std::string pack;
    for (const SavePack::Entry& entry : entries) EXPECT_TRUE(SavePack::Append(pack, entry));
    return pack + SavePack::kEndMark;
}

/// How many pixels around the middle of the screen, where the wall is, clearly differ.
int Difference(const Picture& a, const Picture& b) {
    int count = 0;
    // Covers the rows from 35 to 50 percent and the columns from 35 to 65 percent. On a screen of
    // 1000 by 600 that is 300 by 90, or 27000 pixels. Both pictures must be of one size.
    for (int y = a.Height() * 35 / 100; y < a.Height() / 2; ++y) {
        for (int x = a.Width() * 35 / 100; x < a.Width() * 65 / 100; ++x) {
            const Pixel p = a.At(x, y), q = b.At(x, y);
            // Counts a pixel when its channel differences sum to more than 90, so 30 in each is
            // not enough.
            count += std::abs(p.R - q.R) + std::abs(p.G - q.G) + std::abs(p.B - q.B) > 90;
        }
    }
    return count;
}

/// The whole game, on one device at a time, against a portal that can be made to fail.
class CloudJourneyTest : public testing::Test {
protected:
    // The game's stepped clock drifts from the real one. With the portal well behind, a save is always newer than the
    // upload before it, until a test moves the portal on.
    CloudJourneyTest() { backend.AdvanceClock(-20min); }

    // The game may never have been launched. The time zone belongs to the whole process and would
    // carry over into the next test.
    void TearDown() override {
        if (game) game->Player().Quit();
        unsetenv("TZ");
    }

    // The running game is quit before the new one takes its place. A device's folder lives on
    // under its name, so launching the same name again continues with its files, and a new name
    // starts without them.
    void Launch(const std::string& device) {
        if (game) game->Player().Quit();
        game.emplace(
            GameOptions{.DataFolder = folder.Path() / device, .PortalUrl = backend.Url(), .DeviceName = device});
    }

    void Play(const std::string& script) { game->Play(script); }
    Path File(const Path& name) const { return game->DataFolder() / name; }

    // Loads a prepared guest's game over whatever the device has, so use Launch() alone to go on
    // with the device's own save.
    void StartAsGuest(const std::string& device) {
        Launch(device);
        game->StartFrom("painter");
        Play("until state Idle");
    }

    void Register() {
        Play("include steps/pause.steps \n tap Account \n include steps/register-ada.steps \n until state Idle");
    }

    void LogIn() {
        Play("include steps/pause.steps \n tap Account \n until state Register \n drag 0.04 0.3 0.04 0.8 0.5");
        Play("tap \"I already have an account\" \n include steps/log-in-ada.steps");
    }

    Picture Street() {
        Play("until state Idle \n wait 3");
        return game->Player().Screenshot();
    }

    /// Ada plays as a guest, makes a picture and registers, which uploads her game.
    void StartOnThePhone() {
        StartAsGuest("phone");
        // Written under the guest's name before registering, so that it becomes Ada's picture and
        // is part of her first upload.
        ASSERT_FALSE(Files::WriteAtomically(File("Textures/_guest__polaroid.png"), "a flower"));
        Register();
    }

    // Returns as soon as the sync has begun. Callers decide whether to wait for its end or to
    // answer its error screen.
    void SyncFromThePauseMenu() { Play("include steps/pause.steps \n tap Sync \n until state SyncGameSave"); }

    /// Another device has uploaded since, as far as the times can tell.
    void MakeTheCloudNewer() {
        // The portal goes from 20 minutes behind to 20 ahead, so the upload that follows is
        // stamped later than the local save it came from.
        backend.AdvanceClock(40min);
        SyncFromThePauseMenu();
        Play("until state Idle");
    }

    // A byte-for-byte snapshot of saves and pictures. The downloads under Temp are left out, so
    // that two snapshots are equal when a failed transfer has changed nothing that the game reads.
    std::map<Path, std::string> LocalGame() const {
        std::map<Path, std::string> files;
        for (const char* each : {"GameSaves", "Textures"}) {
            for (const Path& file : Files::List(File(each))) files[file] = Files::Read(file).value();
        }
        return files;
    }

    /// Every file among the downloads, in any folder below them.
    std::vector<Path> Leftovers() const {
        std::vector<Path> files;
        std::error_code error;
        // A missing Temp folder sets the error and gives an empty list, which is as good as an
        // empty folder here.
        for (std::filesystem::recursive_directory_iterator entry(File("Temp"), error), end; !error && entry != end;
             entry.increment(error)) {
            if (!entry->is_directory()) files.push_back(entry->path());
        }
        return files;
    }

    // Replaces the faults set before, so one failure is in force at a time.
    void Fail(const std::string& matching, std::function<void(portal::Reply&)> tamper) {
        backend.ClearFaults();
        backend.Inject({.Matching = matching, .Tamper = std::move(tamper)});
    }

    // The portal lives in a subfolder, so removing that one wipes the portal and spares the
    // devices. The game is declared last and thus destroyed before the portal it talks to.
    TemporaryFolder folder;
    TestPortal backend{folder.Path() / "portal"};
    std::optional<Playthrough> game;
};

TEST_F(CloudJourneyTest, ASecondDeviceIsAskedAndThenShowsThePaintedWall) {
    // Puts the portal 20 minutes ahead before the first upload, so the tablet will find the
    // cloud's game newer than its own.
    backend.AdvanceClock(40min);
    StartAsGuest("phone");
    const Picture bare = Street();
    Play(R"(
        tap BookWall
        tap Paint
        until state Graffiti
        wait 2
        drag 0.2 0.4 0.8 0.7 1
        drag 0.2 0.7 0.8 0.4 1
        tap GraffitiToolUI/CloseButton)");
    Register();
    const Picture painted = Street();
    const int paint = Difference(bare, painted);
    // Guards the comparisons below: with hardly any paint, a bare wall would pass for a painted
    // one.
    ASSERT_GT(paint, 500);

    StartAsGuest("tablet");
    LogIn();
    Play(R"(
        until text "The cloud has a newer game"
        expect text "phone"
        expect text "tablet"
        tap Help
        until text "replaces the other one"
        tap Preferred)");
    // With 2000 painted pixels, fewer than 500 may differ. The tablet's own wall would miss that.
    EXPECT_LT(Difference(Street(), painted), paint / 4);

    // With nothing on the device, the cloud's game is the one to go on with.
    Launch("tablet");
    for (const char* each : {"GameSaves", "Textures"}) std::filesystem::remove_all(File(each));
    Play(R"(tap "Continue my game")");
    EXPECT_LT(Difference(Street(), painted), paint / 4);
}

TEST_F(CloudJourneyTest, TheMoodHistoryComesAlongToTheNextDevice) {
    backend.AdvanceClock(40min);
    StartAsGuest("phone");
    // Looked up at each call, because launching the tablet replaces the game and with it the model
    // that an earlier pointer led to.
    const auto history = [] {
        return &Context::Roots().at(0)->Resolve<Ref<GameStateModel>>()->Get()->PlayerMoodModel.CheckIns;
    };
    *history() = {{.Moment = CheckInMoment::BEFORE_EXERCISE,
                   .Type = CheckInType::HOPEFUL,
                   .Date = 1798502400,
                   .GameTime = 40,
                   .Mood = 2},
                  {.Moment = CheckInMoment::AFTER_EXERCISE,
                   .Type = CheckInType::HOPEFUL,
                   .Date = 1798502700,
                   .GameTime = 340,
                   .Mood = 6}};
    Register();

    StartAsGuest("tablet");
    LogIn();
    Play("until text \"The cloud has a newer game\" \n tap Preferred \n until state Idle");
    const std::vector<MoodCheckInModel>& arrived = *history();
    ASSERT_THAT(arrived, SizeIs(2));
    EXPECT_EQ(arrived[0].Moment, CheckInMoment::BEFORE_EXERCISE);
    EXPECT_EQ(arrived[1].Date, 1798502700);
    EXPECT_EQ(arrived[1].GameTime, 340);
    // The mood went from 2 before the exercise to 6 after it, so the change is 4.
    EXPECT_EQ(
        Context::Roots().at(0)->Resolve<Ref<GameStateModel>>()->Get()->PlayerMoodModel.GetLastExerciseMoodChange(), 4);
}

TEST_F(CloudJourneyTest, TheNextAccountDoesNotInheritTheLastOnesGame) {
    StartOnThePhone();
    game->StartFrom("painter");  // A guest's save is lying about again.
    Play("include steps/pause.steps \n tap Account \n until state Login");
    // One upload came from registering and one from leaving the account.
    EXPECT_THAT(backend.Requests(kPackCommit), SizeIs(2));

    // On a portal that has never heard of Ada, and a device without her files, her name makes a new account.
    backend.Stop();
    std::filesystem::remove_all(folder.Path() / "portal");
    backend.Start();
    // With Ada's save still on the device, her name would not stand for a new player.
    Files::Remove(File(kSave));
    Play("tap LoginUI/Register \n include steps/register-ada.steps \n until state TitleScreen");
    // The guest's save is still in its place, so the new account has not taken it over.
    EXPECT_TRUE(Files::Exists(File("GameSaves/_guest__GameSave.xml")));
}

TEST_F(CloudJourneyTest, AnUnreadableSaveIsNeverUploaded) {
    StartOnThePhone();
    Launch("phone");
    // Written after the launch but before the sync is dismissed, so the game comes upon the broken
    // file when it goes to load it.
    ASSERT_FALSE(Files::WriteAtomically(File(kSave), "<GameStateModel>"));
    Play(R"(
        allow-error "ada_GameSave.xml"
        tap Disable
        until object UnreadableSavePopupUI)");
    // The one upload is that of the registration; the broken file added none.
    EXPECT_THAT(backend.Requests(kPackCommit), SizeIs(1));
}

TEST_F(CloudJourneyTest, WhileTheSaveCannotBeWrittenTheCloudKeepsItsOwn) {
    StartOnThePhone();
    ASSERT_THAT(backend.Requests(kPackCommit), SizeIs(1));
    // Fails the writing of Ada's save at whatever step, and lets other files through, so the disk
    // looks full for this one file only.
    Files::SetWriteObserver([](Files::WriteStep, const Path& path) {
        return path.filename() == "ada_GameSave.xml" ? make_error_code(std::errc::no_space_on_device)
                                                     : std::error_code();
    });
    // Neither a sync that the player asks for nor a return to the game reloads the game from its older file.
    Play(R"(
        allow-error "No space left on device"
        include steps/pause.steps
        until text "This device is full"
        tap "OK"
        until no-text "This device is full"
        tap PauseUI/Sync
        until text "This device is full"
        tap "OK"
        until no-text "This device is full"
        expect state Pause
        include steps/unpause.steps
        focus lost
        clock 20
        focus gained
        wait 2
        expect state Idle)");
    // Nor does logging out upload it.
    Play("include steps/pause.steps \n tap Account \n until state Login");
    // The count from before the disk filled up: the older file on disk was not sent in place of
    // the newer game in memory.
    EXPECT_THAT(backend.Requests(kPackCommit), SizeIs(1));
}

TEST_F(CloudJourneyTest, ASaveThatCannotBeOpenedIsNeitherUploadedNorReplaced) {
    StartOnThePhone();
    Launch("phone");
    const auto before = LocalGame();
    // A folder with something in it takes the save's place. It exists, but can be neither read as
    // a file nor simply overwritten by one.
    ASSERT_FALSE(Files::RemoveAll(File(kSave)));
    ASSERT_FALSE(Files::CreateFolder(File(kSave) / "in the way"));
    Play(R"(
        until text "The device won't open your saved game"
        expect text "ada_GameSave.xml"
        tap "Close the game")");
    EXPECT_THAT(backend.Requests(kPackCommit), SizeIs(1));
    const auto after = LocalGame();
    // A file that was not there before makes at() throw, so this loop also catches new files. With
    // the count below, the save is the one thing missing.
    for (const auto& [file, bytes] : after) EXPECT_EQ(bytes, before.at(file)) << file;
    EXPECT_EQ(after.size() + 1, before.size());
}

TEST_F(CloudJourneyTest, ABadDownloadLeavesTheLocalGameUntouched) {
    StartOnThePhone();
    MakeTheCloudNewer();
    Launch("phone");
    Play(R"(until text "The cloud has a newer game")");
    const auto before = LocalGame();
    // A good save from this device, put into the packs below so that each is refused for its own
    // fault and not for its save.
    const std::string save = before.at(File(kSave));

    // Each entry spoils the portal's reply in one way. Where a good file comes with a bad one, the
    // whole pack must be refused, not just the bad part.
    const std::pair<const char*, std::function<void(portal::Reply&)>> downloads[] = {
        {"failing", [](auto& reply) { reply.Status = 500; }},
        {"truncated", [](auto& reply) { reply.Body.pop_back(); }},
        {"escaping",
         [&](auto& reply) {
             // The backslashes count as separators here too, so this name would lead out of the
             // download folder.
             reply.Body = PackOf({{kSave, save}, {"..\\Textures\\ada_x.png", "x"}});
         }},
        // The one before has left a good save among the downloads.
        {"without a save",
         [](auto& reply) {
             reply.Body = PackOf({{"Textures/ada_stray.png", "x"}});
         }},
        {"unreadable",
         [](auto& reply) {
             reply.Body = PackOf({{kPicture, "x"}, {kSave, "<GameStateModel>"}});
         }},
        {"too large a picture",
         [&](auto& reply) {
             // One byte over the limit, with a good save behind it.
             reply.Body = PackOf({{kPicture, std::string(UserFiles::MAX_PICTURE_BYTES + 1, 'x')}, {kSave, save}});
         }},
        {"hidden",
         [&](auto& reply) {
             reply.Body = PackOf({{"GameSaves/.ada_GameSave.xml.partial", save}});
         }},
        {"outside the folders",
         [&](auto& reply) {
             reply.Body = PackOf({{kSave, save}, {"preferences.json", "{}"}});
         }},
    };
    // What an earlier transfer left, however it got there, goes with the next one.
    ASSERT_TRUE(UserFiles::Write("Temp/Textures/ada_left.png", "x"));
    ASSERT_TRUE(UserFiles::Write("Temp/Other/deep/x", "x"));
    Play(R"(allow-error "ada_GameSave.xml")");
    // The first download is chosen on the question about the newer game, later ones on the error
    // screen. The exchange below hands out "Preferred" once and "Retry" from then on.
    std::string button = "Preferred";
    for (const auto& [name, tamper] : downloads) {
        Fail("GET /blob/", tamper);
        Play("tap " + std::exchange(button, "Retry") + "\n until object Activity \n until object Error");
        while (Sight::Meets({Expectation::Type::Object, "Activity"})) game->Player().Frame();
        Play("expect state SyncGameSave");
        // Checked after each failure, so a leak is reported with the name of the download that
        // caused it.
        EXPECT_EQ(LocalGame(), before) << name;
        EXPECT_THAT(Leftovers(), IsEmpty()) << name;
    }

    // The disk fills up half way through the pack.
    backend.ClearFaults();
    int writes = 0;
    Files::SetWriteObserver([&](Files::WriteStep step, const Path& path) {
        const bool full = step == Files::WriteStep::Write && path.string().find("/Temp/") != std::string::npos;
        // Only writes below Temp are counted. The first succeeds and the second and later ones
        // fail, so one file of the pack is already there when the disk is full.
        return full && ++writes > 1 ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
    });
    Play("tap Retry \n until object Activity \n until object Error");
    while (Sight::Meets({Expectation::Type::Object, "Activity"})) game->Player().Frame();
    // Has to be taken away before the next try, which is meant to succeed; it also refers to the
    // local counter.
    Files::SetWriteObserver(nullptr);
    // Shows that the failure came at a second write, with something there to clean up.
    EXPECT_GT(writes, 1);
    EXPECT_EQ(LocalGame(), before);
    EXPECT_THAT(Leftovers(), IsEmpty());

    // While the last try runs, the other button is dead.
    backend.ClearFaults();
    backend.Inject({.Matching = "GET /blob/", .Delay = 60s});
    // Taken while the error screen still shows the button, and turned into a share of the screen,
    // as TapAt() expects. During the retry there may be no button to find.
    const Vec2 disable = Sight::FindObject("Disable").Point.value() / Screen::Size();
    Play("tap Retry \n until object Activity");
    game->Player().TapAt(disable);
    Play("wait 0.5 \n expect state SyncGameSave");
    backend.ClearFaults();
    Play("until state Idle");
    // The same bytes that were uploaded from the phone, now back from the cloud. The stray picture
    // from the refused pack has not come along.
    EXPECT_EQ(Files::Read(File(kPicture)), "a flower");
    EXPECT_FALSE(Files::Exists(File("Textures/ada_stray.png")));
    EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(CloudJourneyTest, AFailedCheckIsTriedTwiceAndCanStillLeadToTheChoice) {
    StartOnThePhone();
    MakeTheCloudNewer();
    // Earlier launches and syncs have asked too, so the two tries are counted from here.
    const size_t checks = backend.Requests("/timestamp/").size();
    Fail("/timestamp/", [](auto& reply) { reply.Status = 500; });
    Launch("phone");
    Play("until object Error");
    EXPECT_THAT(backend.Requests("/timestamp/"), SizeIs(checks + 2));

    backend.ClearFaults();
    const size_t uploads = backend.Requests(kPackCommit).size();
    // Goes back once from the warning before confirming, so that Back must return to the choice
    // without having made it.
    Play(R"(
        tap Retry
        tap "Keep this device's game"
        until text "This cannot be undone"
        tap Back
        tap Other
        tap Confirm
        until state Idle)");
    // Keeping the device's game sends it up exactly once, replacing the cloud's.
    EXPECT_THAT(backend.Requests(kPackCommit), SizeIs(uploads + 1));
}

TEST_F(CloudJourneyTest, PlayingWithoutTheCloudBringsOneReminder) {
    StartOnThePhone();
    const auto giveUpAnUpload = [&] {
        // The upload breaks at the blob, before the pack is committed, so a given-up sync does not
        // raise the count of commits.
        Fail("PUT /blob/", [](auto& reply) { reply.Status = 500; });
        SyncFromThePauseMenu();
        Play("tap Disable \n until state Idle");
        backend.ClearFaults();
    };

    giveUpAnUpload();
    Launch("phone");
    Play("tap CloudReminderPopupUI/Yes \n until state Idle");
    // The registration's upload and the one that Yes has started.
    EXPECT_THAT(backend.Requests(kPackCommit), SizeIs(2));

    giveUpAnUpload();
    Launch("phone");
    Play("tap CloudReminderPopupUI/No \n until state Idle");
    Launch("phone");
    // Nobody answers a reminder this time, so reaching the street shows that No has settled it for
    // later launches as well.
    Play("until state Idle");
    EXPECT_THAT(backend.Requests(kPackCommit), SizeIs(2));
}

TEST_F(CloudJourneyTest, OfflinePlayIsUploadedOnReconnecting) {
    StartOnThePhone();
    backend.Stop();
    Launch("phone");
    Play("until state Idle \n until object DisconnectedUI/Offline");
    // Changed while the portal is down, so these bytes can reach it only through the sync after
    // reconnecting.
    ASSERT_FALSE(Files::WriteAtomically(File(kPicture), "made offline"));

    backend.Start();
    Play(R"(
        until text "Back online"
        tap ReconnectPopupUI/Ok
        until state SyncGameSave
        until state Idle
        expect no-text "Back online")");
    // Looks at the last blob sent, as the registration has already sent one with the older
    // picture.
    EXPECT_THAT(backend.Requests("PUT /blob/").back().Body, testing::HasSubstr("made offline"));
}

// The popup's answer leaves the street at once, so what was played since the last save is saved before that.
TEST_F(CloudJourneyTest, ReconnectingKeepsWhereThePlayerWalkedOffline) {
    // Resolved at each call, so the second reading comes from the model in use after the sync and
    // not from the one before.
    const auto position = [] { return Context::Roots().at(0)->Resolve<Ref<GameStateModel>>()->Get()->PositionInArea; };
    StartOnThePhone();
    backend.Stop();
    Launch("phone");
    Play("until state Idle \n until object DisconnectedUI/Offline \n drag 0.7 0.5 0.4 0.5 0.5 \n wait 3");
    const float walked = position();

    backend.Start();
    Play("until text \"Back online\" \n tap ReconnectPopupUI/Ok \n until state SyncGameSave \n until state Idle");
    // Had the last save been reloaded without the walk, the position would be back where it was at
    // launch.
    EXPECT_NEAR(position(), walked, 0.001f);
}

TEST_F(CloudJourneyTest, TheNewerSaveIsTheSameEastAndWestOfGreenwich) {
    // Nine hours east: the portal's time, taken for local time, would look long past.
    setenv("TZ", "JST-9", 1);
    // The zone is set before the game starts. In this notation the sign is turned round: "JST-9"
    // is nine hours ahead of UTC and "PST8" eight hours behind.
    StartOnThePhone();
    MakeTheCloudNewer();
    Launch("phone");
    Play("tap \"Use the cloud's game\" \n until state Idle");
    // From registering and from the sync that made the cloud newer; taking the cloud's game
    // uploads nothing.
    EXPECT_THAT(backend.Requests(kPackCommit), SizeIs(2));

    // Eight hours west it would look newer than anything played here.
    setenv("TZ", "PST8", 1);
    StartAsGuest("tablet");
    // Moves the game's clock past the portal's lead of about 20 minutes, so that the tablet's save
    // really is the later one and the question must name this device.
    Play("clock 1800");
    LogIn();
    Play(R"(until text "This device has a newer game")");
}

}  // namespace
}  // namespace wf
