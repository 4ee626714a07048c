/*
 * Drives the save sync service against a test portal through upload, timestamp query, download and
 * discard, then breaks each stage on purpose. The fixture registers a player and writes one save
 * file, and its helpers turn the callback methods into awaited tuples of success and time. A
 * result of true with kNoTime means that the cloud holds no save, whereas false means that the
 * question or transfer failed, and the tests keep these two apart. Downloads go into a separate
 * folder, so what arrives can be compared with what was sent.
 */
#include "online/sync/game_save_sync_service.h"

#include "engine/net/http.h"
#include "gamedata/save/user_files.h"
#include "online/sync/sync_status.h"
#include "support/game/online_test.h"

namespace wf {
namespace {

using namespace std::chrono_literals;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SyncServiceTest : public OnlineTest {
protected:
    // The text opens like an HTML page, which the service refuses as an answer elsewhere, so the
    // round trip shows that blob contents are not judged that way.
    static constexpr const char* kSave = "<!DOCTYPE is fine in a blob>";
    static constexpr const char* kSaveFile = "GameSaves/rosa_GameSave.xml";

    void SetUp() override {
        Register();
        ASSERT_TRUE(UserFiles::Write(kSaveFile, kSave));
        ASSERT_FALSE(Files::CreateFolder(downloads));
    }

    auto Timestamp() {
        return Await<bool, DateTime>([&](auto done) { service.GetCloudSaveTimestamp(done); });
    }
    auto Upload() {
        return Await<bool, DateTime>([&](auto done) {
            // The picture is never written by the fixture and comes first in the list, so an
            // upload has to pass over a missing file and still pack the save after it.
            service.UploadLocalSave(Files::DataFolder(), {"Textures/missing.png", kSaveFile}, done);
        });
    }
    auto Download() {
        return Await<bool, DateTime>([&](auto done) { service.DownloadCloudSave(downloads, done); });
    }

    const Path downloads = Files::DataFolder() / "Temp";
    GameSaveSyncService service;
};

TEST_F(SyncServiceTest, FilesComeBackAsTheyWentUntilDiscarded) {
    EXPECT_THAT(Timestamp(), FieldsAre(true, kNoTime));
    EXPECT_THAT(Download(), FieldsAre(true, kNoTime));

    const auto [uploaded, time] = Upload();
    ASSERT_TRUE(uploaded);
    EXPECT_THAT(Timestamp(), FieldsAre(true, time));
    EXPECT_THAT(Download(), FieldsAre(true, time));
    // Just the save arrives, under the same relative path it was packed with; the missing picture
    // leaves no trace.
    EXPECT_THAT(Files::List(downloads / "GameSaves"), ElementsAre(downloads / kSaveFile));
    EXPECT_EQ(Files::Read(downloads / kSaveFile), kSave);

    Await<bool, DateTime>([&](auto done) { service.UploadLocalMeta(Files::DataFolder(), kSaveFile, done); });
    EXPECT_THAT(Await<bool>([&](auto done) { service.DiscardCloudSave(done); }), FieldsAre(true));
    EXPECT_THAT(Timestamp(), FieldsAre(true, kNoTime));
}

TEST_F(SyncServiceTest, TheDebugSwitchesFailTheCheckOrTheTransfersAfterASecond) {
    // The switches are reached through the class, not the instance, so they outlive this test's
    // service and must be set back before the end.
    SyncFailureSwitches& options = GameSaveSyncService::FailureSwitches();
    options.FailCheckSync = true;
    const double start = Time::Now();
    EXPECT_THAT(Timestamp(), FieldsAre(false, kNoTime));
    EXPECT_GE(Time::Now() - start, 1.0);
    // With the check still failing an upload goes through, so each switch governs its own kind of
    // call.
    EXPECT_TRUE(std::get<0>(Upload()));

    options.FailCheckSync = false;
    options.FailSync = true;
    EXPECT_THAT(Upload(), FieldsAre(false, kNoTime));
    EXPECT_THAT(Download(), FieldsAre(false, kNoTime));
    EXPECT_TRUE(std::get<0>(Timestamp()));
    options.FailSync = false;
}

TEST_F(SyncServiceTest, NoBadAnswerPassesForAnEmptyCloud) {
    // Pairs of status and body. Neither a 200 with an unreadable body nor a 404 that carries a
    // page may be reported as true with kNoTime.
    const std::pair<int, const char*> answers[] = {{500, ""}, {401, ""}, {200, "soon"}, {404, "<!DOCTYPE html>"}};
    for (const auto& [status, body] : answers) {
        Answer("GET /api/gamesave/", status, body);
        EXPECT_THAT(Timestamp(), FieldsAre(false, kNoTime)) << status;
        EXPECT_THAT(Download(), FieldsAre(false, kNoTime)) << status;
    }
}

TEST_F(SyncServiceTest, AnUploadFailsWithAnyOfItsSteps) {
    // One fault for each request of an upload, plus a granted upload address that is not a web
    // address. An empty body fails the last two steps even with status 200.
    const std::tuple<const char*, int, const char*> faults[] = {{"PUT /api/gamesave/", 500, ""},
                                                                {"PUT /api/gamesave/", 200, "file:///tmp/pack"},
                                                                {"PUT /blob/", 200, ""},
                                                                {"POST /api/gamesave/", 200, ""}};
    for (const auto& [matching, status, body] : faults) {
        Answer(matching, status, body);
        EXPECT_THAT(Upload(), FieldsAre(false, kNoTime)) << matching << status;
    }
    // None of the four broken uploads may have registered a save, not even those that got past the
    // first request.
    EXPECT_THAT(Timestamp(), FieldsAre(true, kNoTime));
}

TEST_F(SyncServiceTest, ADownloadNeverReadsALocalFile) {
    // The file holds a valid pack, so the download can't fail merely because of its contents; what
    // is refused is the file address.
    ASSERT_TRUE(UserFiles::Write("pack", GameSaveSyncService::PackLocalSave(Files::DataFolder(), {kSaveFile}).value()));
    Answer("GET /api/gamesave/", 200,
           fmt::format(R"({{"timestamp":"2024-05-17T09:30:00Z","downloadUrl":"file://{}"}})",
                       UserFiles::Absolute("pack").string()));
    EXPECT_THAT(Download(), FieldsAre(false, _));
    EXPECT_THAT(Files::List(downloads), IsEmpty());
}

TEST_F(SyncServiceTest, AStoppedDownloadWritesNothingAndNeverCallsBack) {
    Upload();
    backend.Inject({.Matching = "GET /blob/", .Delay = 30s});
    service.DownloadCloudSave(downloads, [](bool, DateTime) { ADD_FAILURE(); });
    // Waits until the portal has seen the blob request, so that the stop hits a transfer under way
    // and not one still to be sent.
    StepUntil([&] { return !backend.Requests("GET /blob/").empty(); });

    service.StopAllProcesses();
    backend.ClearFaults();
    // Awaiting another call keeps the loop running, which gives a late callback the chance to trip
    // ADD_FAILURE, and shows that the service still works after a stop.
    EXPECT_THAT(Timestamp(), FieldsAre(true, _));
    EXPECT_THAT(Files::List(downloads), IsEmpty());
}

TEST_F(SyncServiceTest, APackThatCannotBeWrittenWholeLeavesNothing) {
    ASSERT_TRUE(UserFiles::Write("Textures/rosa_wall.png", "paint"));
    ASSERT_TRUE(std::get<0>(Await<bool, DateTime>([&](auto done) {
        service.UploadLocalSave(Files::DataFolder(), {"Textures/rosa_wall.png", kSaveFile}, done);
    })));

    // The disk fills up after the picture.
    int writes = 0;
    Files::SetWriteObserver([&](Files::WriteStep step, const Path&) {
        // Only Write steps are counted: the picture makes the count 1 and passes, the save makes
        // it 2 and gets the error.
        return step == Files::WriteStep::Write && ++writes > 1 ? std::make_error_code(std::errc::no_space_on_device)
                                                               : std::error_code();
    });
    EXPECT_THAT(Download(), FieldsAre(false, _));
    // The observer refers to the local counter, so it must be removed before the test returns.
    Files::SetWriteObserver(nullptr);
    // The picture had been written in full, yet it is taken back when the save fails.
    EXPECT_THAT(Files::List(downloads / "Textures"), IsEmpty());
    EXPECT_THAT(Files::List(downloads / "GameSaves"), IsEmpty());
    EXPECT_THAT(TakeLog(LogLevel::Warning), Contains(HasSubstr("No space left on device")));

    EXPECT_THAT(Download(), FieldsAre(true, _));
    EXPECT_THAT(Files::List(downloads / "Textures"), ElementsAre(downloads / "Textures/rosa_wall.png"));
}

TEST_F(SyncServiceTest, NothingIsPackedThatTheOtherEndWouldRefuseOrThatLiesOutsideTheDataFolder) {
    // The name extends the folder's own: for a folder "data" the file is "data.secret" beside it,
    // so comparing the paths as plain text would take it for something inside.
    const Path outside = Files::DataFolder().parent_path() / (Files::DataFolder().filename().string() + ".secret");
    ASSERT_FALSE(Files::WriteAtomically(outside, "secret"));
    ASSERT_FALSE(Files::CreateFolder(Files::DataFolder() / "Textures"));
    std::filesystem::create_symlink(outside, Files::DataFolder() / "Textures/rosa_wall.png");
    ASSERT_TRUE(UserFiles::Write("Textures/rosa_large.png", std::string(UserFiles::MAX_PICTURE_BYTES + 1, 'x')));
    ASSERT_TRUE(UserFiles::Write("notes.txt", "notes"));

    for (const char* file : {"Textures/rosa_wall.png", "Textures/rosa_large.png", "notes.txt"}) {
        // The valid save goes along each time, so one refused file turns down the whole pack,
        // unlike a missing one, which is passed over.
        EXPECT_FALSE(GameSaveSyncService::PackLocalSave(Files::DataFolder(), {kSaveFile, file})) << file;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file)));
    }
    std::filesystem::remove(outside);
}

}  // namespace
}  // namespace wf
