/*
 * Drives the shared wall commands one at a time against a scripted portal, and tests the portal's
 * wire format and the device's own session service directly. Step wraps a command in a short chain
 * that ends in Done, sends Go with the one wall, and tells by Done whether the command let the
 * chain go on. The scripted service answers inside the call, so a test can look at the requests,
 * errors and saved lock as soon as Step returns. Its fields stay as they were set, so a test
 * changes them between steps to play the portal's next state.
 */
#include <deque>
#include <functional>

#include "engine/net/crypto.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "framework/core/view.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/game_data_test.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/surface/wall.h"
#include "social/sharedwalls/local_shared_wall_service.h"
#include "social/sharedwalls/shared_wall_commands.h"
#include "social/sharedwalls/shared_wall_lock_commands.h"
#include "social/sharedwalls/shared_walls_bindings.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::shared_ptr<Texture> Plain(int side, Pixel fill) {
    return std::make_shared<Texture>(Picture(side, side, fill));
}

/// A wall that keeps what it is given.
class FakeWall : public View, public IWall {
public:
    Ptr<IArea> ParentArea() const override { return nullptr; }
    bool IsShared() const override { return true; }
    bool NotEditable() const override { return false; }
    bool IsDirty() const override { return false; }
    bool IsDynamic() const override { return false; }
    std::string Id() const override { return id; }
    bool RevertAvailable() const override { return false; }
    float PaintDuration() const override { return 0; }
    const std::string& PageKey() const override { return none; }
    const std::string& TargetWallId() const override { return none; }
    void SetDirty(bool) override {}
    void SetDynamic(bool) override {}
    void ShowPaintIndicator(bool) override {}
    void ShowPageIndicator(bool) override {}
    void SavePaint(const std::string&) override {}
    void SavePaintInBackground(const std::string&) override {}
    bool IsSavingPaint() override { return false; }
    void LoadPaint(const std::string&) override {}
    void UnloadPaint() override {}
    void SetResolutionMode(const std::string&, bool) override {}
    void SetMaskEnabled(bool) override {}
    void ApplyStroke() override {}
    void ProcessPaintTriggers() override {}
    void RevertStroke() override {}
    void CancelStroke() override {}
    void PaintBrush(Color, const Bounds&) override {}
    void PlaceSticker() override {}
    void SetPaintEmission(float) override {}
    // Kept for the door test, which reads it back to see whether the wall was shown as locked.
    void SetLockedState(bool isLocked) override { locked = isLocked; }
    // Keeps the high picture alone, by pointer, so a test can tell by identity that the portal's
    // texture reached the wall. While nothing has been written, overwritten stays null.
    void OverwritePaint(const std::string&, const std::shared_ptr<Texture>& high,
                        const std::shared_ptr<Texture>&) override {
        overwritten = high;
    }
    bool IsWithinFrustrumPlanes(const Frustum&) const override { return true; }
    bool IsPointingAt(Vec3) const override { return true; }
    std::shared_ptr<Texture> GetTexture() override { return picture; }
    std::shared_ptr<Texture> GetHighResTexture() override { return picture; }
    Vec3 ClosestPointOnBounds(Vec3 point) const override { return point; }

    std::string id = "wall-1";
    std::string none;
    bool locked = false;
    std::shared_ptr<Texture> picture = Plain(4, {0, 0, 255, 255});
    std::shared_ptr<Texture> overwritten;
};

/// Answers every operation at once with what the test has set, and counts the requests.
class ScriptedWalls : public ISharedWallService {
public:
    // The request is noted before the answer fires, because the answer may run the rest of the
    // chain, further requests included, before this returns. The order in calls is thus the order
    // in which the requests were made.
    void IsWallLocked(const std::string& id, Callback<int64_t, bool, std::string, DateTime> onDone) override {
        calls.push_back("IsWallLocked " + id);
        onDone.Fire(code, lockLocked, lockUser, lockTime);
    }
    // Lock and IsWallLocked do not know of each other here: a lock that is granted leaves
    // lockLocked as it was. A test that goes on to ask for the lock must set lockLocked and
    // lockUser itself.
    void Lock(const std::string& id, Callback<int64_t, bool> onDone) override {
        calls.push_back("Lock " + id);
        onDone.Fire(code, lockResult);
    }
    void Unlock(const std::string& id, Callback<int64_t, bool, DateTime> onDone) override {
        calls.push_back("Unlock " + id);
        onDone.Fire(code, false, lockTime);
    }
    void Store(const std::string& id, std::shared_ptr<Texture>, Callback<int64_t> onDone) override {
        calls.push_back("Store " + id);
        // A storeCode stands in for code here and nowhere else, so that a store can fail while the
        // portal still answers the lock requests with 200.
        onDone.Fire(storeCode.value_or(code));
    }
    void Load(const std::string& id,
              Callback<int64_t, std::shared_ptr<Texture>, std::shared_ptr<Texture>> onDone) override {
        calls.push_back("Load " + id);
        onDone.Fire(code, loaded, loaded);
    }
    void GetUserCount(const std::string& id, Callback<int64_t, int> onDone) override {
        calls.push_back("GetUserCount " + id);
        onDone.Fire(code, users);
    }
    void Connect(const std::string& id, Callback<int64_t, int, std::string> onDone) override {
        calls.push_back("Connect " + id);
        onDone.Fire(code, users, code == 200 ? id : "");
    }
    void Disconnect(const std::string& id, Callback<int64_t, int, std::string> onDone) override {
        calls.push_back("Disconnect " + id);
        // An answer other than 200 carries a count of 0 whatever users holds, so a count of 0
        // alone does not say that nobody is left.
        onDone.Fire(code, code == 200 ? users : 0, code == 200 ? id : "");
    }
    void Delete(const std::string& id, Callback<int64_t> onDone) override {
        calls.push_back("Delete " + id);
        onDone.Fire(code);
    }
    void CreateNew(Callback<int64_t, std::string> onDone) override {
        calls.push_back("CreateNew");
        onDone.Fire(code, "NEWW");
    }

    int64_t code = 200;
    std::optional<int64_t> storeCode;
    bool lockLocked = false;
    bool lockResult = true;
    std::string lockUser;
    DateTime lockTime = Clock::LocalNow();
    int users = 1;
    std::shared_ptr<Texture> loaded = Plain(4, {255, 0, 0, 255});
    std::vector<std::string> calls;
};

/// Carries the wall, as the prompt's signals do.
class Go : public Signal<Handle<IWall>> {};
// Ends the chain that Step and the join test declare. Its dispatch count is the sign that the
// steps before it went on.
class Done : public Signal<> {};
using GoState = DeclaredChainState<Answers<Go>, Done>;
/// Carries the wall and the typed code, as a join does.
class Join : public Signal<Handle<IWall>, std::string> {};
using JoinState = DeclaredChainState<Answers<Join>, Done>;

class SharedWallsTest : public GameDataTest {
public:
    // Sets up what the commands look up: the scripted portal, the wall both as the tapped one and
    // among the scene's walls, an empty save, and a signed-in player. That player is "ada-id", so
    // a lock under that id is the own one and "ben-id" is somebody else's. The portal is bound
    // after BindSharedWalls, so that it is the one in force.
    SharedWallsTest() {
        BindSharedWalls(*root);
        root->Bind<ISharedWallService>(walls);
        root->Bind<TappedPointStatus>().Wall = &wall;
        root->Bind<Refs<IWall>>().Add(&wall);
        Holder<GameStateModel>().Set(std::make_shared<GameStateModel>());
        Holder<LoginModel>().Set(std::make_shared<LoginModel>(
            LoginModel{.Status = LoginStatus::USER, .Username = "ada", .UserID = std::string("ada-id")}));
        // The texts are gathered for the whole test, so a test with several cases clears errors
        // before each.
        root->Resolve<SharedWallErrorEvent>()->AddListener(this, [this](std::string text) { errors.push_back(text); });
    }

    /// Runs the one step that `declare` adds, and gives whether its chain went on.
    bool Step(std::function<void(ICommandBinder&)> declare) {
        // The chain is declared through a static field, so it must be set before the state is
        // entered. It captures declare by value, since the field outlives this call.
        GoState::declare = [declare](ICommandBinder chain) {
            declare(chain);
            chain.Dispatch<Done>();
        };
        root->SetContextState<GoState>();
        Context& state = static_cast<Context&>(*root->State());
        state.Resolve<Go>()->Dispatch(Handle<IWall>(&wall));
        // Counts on the answers having come within Dispatch, as ScriptedWalls gives them; a
        // service that answered later would read as a chain that stopped. The count is that of the
        // state just entered, so a Done from an earlier Step does not hide a command that aborts
        // now.
        return state.Resolve<Done>()->DispatchCount() > 0;
    }
    // True asks for the lock as painting begins, false gives it back as painting ends.
    bool Lock(bool set) {
        return Step([set](ICommandBinder& chain) { chain.Do<LockSharedWallCommandIfPossible>(set); });
    }
    template <class T>
    bool Step() {
        return Step([](ICommandBinder& chain) { chain.Do<T>(); });
    }

    SharedWallModel& Model() { return Holder<GameStateModel>().Get()->SharedWallModel; }
    // An empty string stands for no lock held, which lets a test compare with one EXPECT_EQ.
    std::string Held() { return Model().LockedSessionId.value_or(""); }

    const std::shared_ptr<ScriptedWalls> walls = std::make_shared<ScriptedWalls>();
    // The scene object owns the wall; the fixture just refers to it. Both members are ready before
    // the constructor's body runs, which binds them.
    FakeWall& wall = SceneObject::Create("Wall").AddComponent<FakeWall>();
    std::vector<std::string> errors;
};

TEST_F(SharedWallsTest, ALockRefusedByTheOtherPlayerIsNeitherRecordedNorStoredOverNorUnlocked) {
    Model().SetSessionId(wall.id, "ABCD");
    // The code stays 200, so this is a portal that answers and says no, not one that fails.
    walls->lockResult = false;

    EXPECT_TRUE(Lock(true)) << "painting starts all the same";
    EXPECT_EQ(Held(), "");
    EXPECT_FALSE(Model().GetWallLock(wall.id));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              SharedWallErrorText(Holder<LocalizationModel>().Get().Get(), SharedWallErrors::kIsLocked, "ABCD"));

    // Drops the lock request made above, so that the check below sees what the save and the unlock
    // ask for by themselves.
    walls->calls.clear();
    EXPECT_TRUE(Step<SaveSharedWallCommand>());
    EXPECT_TRUE(Lock(false));
    EXPECT_THAT(walls->calls, IsEmpty()) << "the other player's picture and lock are left alone";

    // The next visit that gets the lock stores and unlocks again.
    walls->lockResult = true;
    EXPECT_TRUE(Lock(true));
    EXPECT_EQ(Held(), "ABCD");
    EXPECT_TRUE(Model().GetWallLock(wall.id));
    walls->calls.clear();
    EXPECT_TRUE(Step<SaveSharedWallCommand>());
    EXPECT_TRUE(Lock(false));
    // The order matters: once unlocked, another player may paint, and a store that came later
    // would go over their picture.
    EXPECT_THAT(walls->calls, ElementsAre("Store ABCD", "Unlock ABCD"));
    EXPECT_EQ(Held(), "");
}

// Follows one lock over a failed save and the next load. The save reports the error and ends the
// chain with the lock still recorded, and that record is what makes the load try the store again.
TEST_F(SharedWallsTest, AFailedStoreAbortsAndKeepsTheLockForTheNextLoadWhichStoresBeforeItUnlocks) {
    Model().SetSessionId(wall.id, "ABCD");
    ASSERT_TRUE(Lock(true));
    walls->storeCode = 500;
    EXPECT_FALSE(Step<SaveSharedWallCommand>());
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(Held(), "ABCD");

    // After the next scene load: the portal still says the lock is ours.
    walls->storeCode.reset();
    // Said by hand, as the scripted portal does not remember the lock it granted above. With the
    // lock still under the player's id, the command may store and then unlock.
    walls->lockLocked = true;
    walls->lockUser = "ada-id";
    walls->calls.clear();
    EXPECT_TRUE(Step<ClearSharedWallLockIfPossibleCommand>());
    EXPECT_THAT(walls->calls, ElementsAre("IsWallLocked ABCD", "Store ABCD", "Unlock ABCD"));
    EXPECT_EQ(Held(), "");
}

// Two visits after a load with the same lock in the save. In the first the portal names another
// player, so nothing beyond the question is sent; in the second the lock is the player's own but
// the store answers 400, so the unlock is not sent and the record stays.
TEST_F(SharedWallsTest, TheLockOfAnotherPlayerOrAFailedStoreLeavesTheLockAsItIsAfterALoad) {
    Model().SetSessionId(wall.id, "ABCD");
    Model().SetLock("ABCD");
    walls->lockLocked = true;
    walls->lockUser = "ben-id";
    EXPECT_TRUE(Step<ClearSharedWallLockIfPossibleCommand>());
    EXPECT_THAT(walls->calls, ElementsAre("IsWallLocked ABCD"));

    walls->lockUser = "ada-id";
    walls->storeCode = 400;
    walls->calls.clear();
    EXPECT_TRUE(Step<ClearSharedWallLockIfPossibleCommand>());
    EXPECT_THAT(walls->calls, ElementsAre("IsWallLocked ABCD", "Store ABCD")) << "not unlocked over a lost picture";
    EXPECT_EQ(Held(), "ABCD");
}

TEST_F(SharedWallsTest, AWallThatThePortalFindsFreeAfterACrashIsNoLongerHeld) {
    // The game ended after the unlock had reached the portal and before the save knew of it.
    Model().SetSessionId(wall.id, "ABCD");
    // Writes the lock straight into the save, as a game that ended too early would leave it,
    // without a Lock request in calls.
    Model().SetLock("ABCD");
    walls->lockLocked = false;
    walls->lockUser = "ada-id";
    EXPECT_TRUE(Step<ClearSharedWallLockIfPossibleCommand>());
    EXPECT_THAT(walls->calls, ElementsAre("IsWallLocked ABCD")) << "nothing stored over what came after";
    EXPECT_EQ(Held(), "");
    // The unlock's time is noted on the wall as well as the lock being let go. The model keeps it
    // as Unix time, hence the conversion.
    EXPECT_EQ(Model().GetWallLockTime(wall.id), DateTimeHelper::ToUnixTime(walls->lockTime));

    // The next scene load reads its picture again.
    walls->calls.clear();
    // A held lock would make this command skip the wall, so the Load request shows that the record
    // is really gone.
    EXPECT_TRUE(Step<LoadSharedWallsCommand>());
    EXPECT_THAT(walls->calls, ElementsAre("Load ABCD"));
}

TEST_F(SharedWallsTest, LeavingASessionDeletesItOnlyWhenAnAnswerOf200CountsNobody) {
    struct Case {
        int64_t code;
        int users;
        bool forgotten;
        std::vector<std::string> calls;
    };
    // Each row gives the answer's code, the users left, whether the wall forgets its session, and
    // the requests expected. A 200 with 0 users deletes the session, and with 2 users leaves it to
    // them. A 401, 404 or 500 forgets it without a delete, though the count reads 0. A 400 keeps
    // the session, ends the chain and tells the player.
    const std::vector<Case> cases = {
        {200, 0, true, {"Disconnect ABCD", "Delete ABCD"}},
        {200, 2, true, {"Disconnect ABCD"}},
        {401, 0, true, {"Disconnect ABCD"}},
        {404, 0, true, {"Disconnect ABCD"}},
        {500, 0, true, {"Disconnect ABCD"}},
        {400, 0, false, {"Disconnect ABCD"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.code);
        // Starts each row without the session or the error of the row before, so that the rows do
        // not lean on their order.
        Model().SharedWallIds.clear();
        Model().SetSessionId(wall.id, "ABCD");
        walls->code = each.code;
        walls->users = each.users;
        walls->calls.clear();
        errors.clear();
        EXPECT_EQ(Step<DisconnectFromSharedWallIfPossibleCommand>(), each.forgotten);
        EXPECT_EQ(Model().HasSessionId(wall.id), !each.forgotten);
        EXPECT_EQ(walls->calls, each.calls);
        EXPECT_EQ(errors.size(), each.forgotten ? 0u : 1u);
    }
}

TEST_F(SharedWallsTest, TheDoorKeepsOutAnotherPlayersLockForADayButNeverTheOwnOne) {
    struct Case {
        bool locked;
        int hoursAgo;
        std::string user;
        bool free;
    };
    // With the minute added below, the ages are 23:01 for the lock that still keeps the player out
    // and 24:01 for the one that no longer does. Ada's own lock is 1:01 old, well within the day,
    // and lets her in.
    const std::vector<Case> cases = {
        {false, 0, "ben-id", true}, {true, 23, "ben-id", false}, {true, 24, "ben-id", true}, {true, 1, "ada-id", true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.hoursAgo);
        Model().SetSessionId(wall.id, "ABCD");
        walls->lockLocked = each.locked;
        walls->lockUser = each.user;
        // The extra minute puts the 24-hour row clearly past the limit instead of right on it.
        walls->lockTime = Clock::LocalNow() - std::chrono::hours(each.hoursAgo) - std::chrono::minutes(1);
        errors.clear();
        EXPECT_EQ(Step<AbortIfSharedWallIsLockedCommand>(), each.free);
        EXPECT_EQ(wall.locked, !each.free);
        EXPECT_EQ(errors.size(), each.free ? 0u : 1u);
    }

    walls->code = 404;
    EXPECT_FALSE(Step<AbortIfSharedWallIsLockedCommand>());
    EXPECT_FALSE(Model().HasSessionId(wall.id)) << "a session the portal does not know is forgotten";
}

// Walks one wall through another player's lock, its unlock, a second poll over the same unlock,
// and an unlock by the player. The listener keeps each report as its own list, so two reports of
// one wall would not look like one.
TEST_F(SharedWallsTest, ThePollReportsAWallOncePerUnlockAndNeverItsOwnOrAYoungLock) {
    Model().SetSessionId(wall.id, "ABCD");
    std::vector<std::vector<std::string>> reports;
    root->Resolve<SharedWallUnlockedEvent>()->AddListener(
        this, [&reports](std::vector<std::string> ids) { reports.push_back(ids); });

    walls->lockLocked = true;
    walls->lockUser = "ben-id";
    EXPECT_TRUE(Step<CheckSharedWallLocksCommand>());
    EXPECT_TRUE(Model().GetWallLock(wall.id)) << "another player paints it now";
    EXPECT_THAT(reports, IsEmpty());

    walls->lockLocked = false;
    // Two minutes back, so that the unlock is old enough to be reported; the poll holds back one
    // that is too fresh.
    walls->lockTime = Clock::LocalNow() - std::chrono::minutes(2);
    EXPECT_FALSE(Step<CheckSharedWallLocksCommand>()) << "the report's own chain takes over";
    EXPECT_THAT(reports, ElementsAre(ElementsAre(wall.id)));
    EXPECT_FALSE(Model().GetWallLock(wall.id));
    EXPECT_TRUE(Step<CheckSharedWallLocksCommand>());
    EXPECT_EQ(reports.size(), 1u) << "the same unlock is not told twice";

    walls->lockUser = "ada-id";
    walls->lockTime = Clock::LocalNow();
    // The time differs from the one already reported, so the poll sees a change here and must
    // still keep quiet.
    EXPECT_TRUE(Step<CheckSharedWallLocksCommand>());
    EXPECT_EQ(reports.size(), 1u) << "the player's own unlock is no news";
}

// A join asks for the lock's time before it loads the picture, and the poll measures news against
// that time. Without it, the first poll after a join would report the wall for the picture it
// already shows.
TEST_F(SharedWallsTest, AJoinedWallsPictureIsNoNewsToThePollThatFollows) {
    Model().SetSessionId(wall.id, "ABCD");
    std::vector<std::vector<std::string>> reports;
    root->Resolve<SharedWallUnlockedEvent>()->AddListener(
        this, [&reports](std::vector<std::string> ids) { reports.push_back(ids); });
    walls->lockUser = "ben-id";
    walls->lockTime = Clock::LocalNow() - std::chrono::minutes(2);
    // Needs its own state, because LoadSharedWallCommand takes the code from the signal and Go
    // carries just the wall.
    JoinState::declare = [](ICommandBinder chain) {
        chain.Do<LoadSharedWallCommand>();
        chain.Dispatch<Done>();
    };
    root->SetContextState<JoinState>();
    static_cast<Context&>(*root->State()).Resolve<Join>()->Dispatch(Handle<IWall>(&wall), std::string("ABCD"));
    EXPECT_EQ(wall.overwritten, walls->loaded);
    EXPECT_THAT(walls->calls, ElementsAre("IsWallLocked ABCD", "Load ABCD"));

    EXPECT_TRUE(Step<CheckSharedWallLocksCommand>());
    EXPECT_THAT(reports, IsEmpty()) << "the picture that the join put on the wall is not loaded again";
    // One minute back is later than the two minutes noted at the join, so this counts as a newer
    // unlock and is reported.
    walls->lockTime = Clock::LocalNow() - std::chrono::minutes(1);
    EXPECT_FALSE(Step<CheckSharedWallLocksCommand>());
    EXPECT_THAT(reports, ElementsAre(ElementsAre(wall.id))) << "a store after the join is news";
}

// While the lock is held, the device may have paint that the portal has not got yet, and a load
// would write over it. Both load commands therefore let the chain go on without a request; once
// the lock is cleared, the same command loads.
TEST_F(SharedWallsTest, ALockHeldHereKeepsTheWallsOwnPictureOverThePortals) {
    Model().SetSessionId(wall.id, "ABCD");
    Model().SetLock("ABCD");
    EXPECT_TRUE(Step<LoadTappedSharedWallCommand>());
    EXPECT_TRUE(Step<LoadSharedWallsCommand>());
    EXPECT_THAT(walls->calls, IsEmpty());
    EXPECT_EQ(wall.overwritten, nullptr);

    Model().ClearLock();
    EXPECT_TRUE(Step<LoadSharedWallsCommand>());
    EXPECT_EQ(wall.overwritten, walls->loaded);
}

TEST(SharedWallWire, LockTimesAreReadOnTheLocalClockAndAnythingElseIsTheEarliestDate) {
    const auto at = [](int year, int month, int day, int hour, int minute, int second) {
        return *CivilTime{year, month, day, hour, minute, second}.ToDateTime();
    };
    // Two hours ahead of UTC, so that a zone in the text shows in the result. A time without a
    // zone is taken as it stands. 10:20:30Z becomes 12:20:30, and 10:20:30+01:00 is 09:20:30 in
    // UTC and so 11:20:30 here. Fractions of a second are dropped.
    Clock::SetUtcOffset(std::chrono::hours(2));
    EXPECT_EQ(SharedWallWire::ParseLockTime("1970-01-01T00:00:00"), at(1970, 1, 1, 0, 0, 0));
    EXPECT_EQ(SharedWallWire::ParseLockTime("2026-12-30T10:20:30.1234567"), at(2026, 12, 30, 10, 20, 30));
    EXPECT_EQ(SharedWallWire::ParseLockTime("2026-12-30T10:20:30Z"), at(2026, 12, 30, 12, 20, 30));
    EXPECT_EQ(SharedWallWire::ParseLockTime("2026-12-30T10:20:30+01:00"), at(2026, 12, 30, 11, 20, 30));
    // Beside plain nonsense, these have the right shape but a day, an hour or a zone that cannot
    // be: 30 February, hour 25, and an offset cut short.
    for (const char* text : {"", "yesterday", "2026-02-30T10:20:30", "2026-12-30T25:00:00", "2026-12-30T10:20:30+1"})
        EXPECT_EQ(SharedWallWire::ParseLockTime(text), SharedWallWire::EarliestDate()) << text;
    // The offset belongs to the clock and not to this test, so it is put back for the tests that
    // follow.
    Clock::SetUtcOffset(std::chrono::seconds(0));
}

TEST(SharedWallWire, ALockReplyNeedsEveryKeyAndAFlagInEitherSpelling) {
    // Also shows that a key's capitals do not matter ("ID") and that a bad time does not spoil the
    // reply: "x" reads as the earliest date.
    const auto status =
        SharedWallWire::ReadLockStatus(R"({"ID":"ABCD","lock":"TRUE","lockUserId":"ben","lockTimestamp":"x"})");
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->Locked);
    EXPECT_EQ(status->LockUserId, "ben");
    EXPECT_EQ(status->LockTime, SharedWallWire::EarliestDate());
    // No reply, for want of lockUserId. The next lines fail for the flag: neither "maybe" nor the
    // number 1 is read as true or false, while the text "true" is.
    EXPECT_FALSE(SharedWallWire::ReadLockStatus(R"({"id":"ABCD","lock":false,"lockTimestamp":"x"})"));
    EXPECT_FALSE(SharedWallWire::ReadLockStatus(R"({"id":"ABCD","lock":"maybe","lockUserId":"","lockTimestamp":""})"));
    EXPECT_FALSE(SharedWallWire::ReadUnlock(R"({"id":"ABCD","lock":false,"result":1,"lockTimestamp":""})"));
    EXPECT_TRUE(SharedWallWire::ReadUnlock(R"({"id":"ABCD","lock":false,"result":"true","lockTimestamp":""})"));
    // A number reads as its digits; an array or object as no reply, however deeply it nests.
    EXPECT_EQ(SharedWallWire::ReadLockStatus(R"({"id":"A","lock":true,"lockUserId":7,"lockTimestamp":""})")->LockUserId,
              "7");
    // 200000 brackets deep, where a reader that calls itself for each level could run out of
    // stack. The field must be turned down without that.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    for (const std::string& user : {std::string("{}"), deep}) {
        EXPECT_FALSE(
            SharedWallWire::ReadLockStatus(R"({"id":"A","lock":true,"lockTimestamp":"","lockUserId":)" + user + "}"));
    }
    EXPECT_FALSE(SharedWallWire::ReadUnlock(R"({"id":"A","lock":false,"result":true,"lockTimestamp":)" + deep + "}"));
}

TEST(SharedWallWire, OnlyAPngBecomesTwoPicturesOfTheSamePixels) {
    Picture picture(3, 2, {10, 20, 30, 255});
    // Encoding without alpha loses nothing here, since the fill's alpha is 255 and a picture
    // without alpha reads back as opaque. The comparison with the first picture can therefore be
    // exact.
    const auto pictures = SharedWallWire::DecodeWallPicture(Base64::Encode(picture.EncodePng(PictureChannels::Rgb)));
    ASSERT_TRUE(pictures);
    // Compares pointers: the high and the low picture are two textures, so that a change to one
    // does not show in the other.
    EXPECT_NE(pictures->first, pictures->second);
    EXPECT_EQ(pictures->first->GetPicture(), picture);
    EXPECT_EQ(pictures->second->GetPicture(), picture);

    // The JPEG is a sound picture and is refused all the same; the others are empty, not a
    // picture, and not Base64.
    for (const std::string& text : {std::string(), Base64::Encode("no picture at all"), std::string("%%%"),
                                    Base64::Encode(picture.EncodeJpeg(75))})
        EXPECT_FALSE(SharedWallWire::DecodeWallPicture(text)) << "the wall keeps its files";
}

TEST(LocalSharedWalls, ACodeIsFourOfItsOwnLettersAndNothingElseReachesAFile) {
    // Repeated because the code differs from call to call, and a single one would seldom show a
    // letter that does not belong.
    for (int i = 0; i < 200; ++i) {
        const std::string code = LocalSharedWallService::NewSessionCode();
        ASSERT_EQ(code.size(), 4u);
        ASSERT_EQ(code.find('Z'), std::string::npos);
        ASSERT_TRUE(LocalSharedWallService::IsSessionCode(code));
    }
    // Each breaks the rule in its own way. "ab/c" has the right length and fails for its
    // characters, while "ABCDE" has good letters and one too many.
    for (const char* typed : {"", "../x", "ab/c", "ABCDE", "A B", "ab"})
        EXPECT_FALSE(LocalSharedWallService::IsSessionCode(typed)) << typed;
}

TEST_F(SharedWallsTest, TheDeviceServiceRefusesStrangeCodesAndCallsAMissingPictureAFailure) {
    LocalSharedWallService local;
    int64_t code = 0;
    local.Load("../GameSaves", {[](int64_t, std::shared_ptr<Texture>, std::shared_ptr<Texture>) {}});
    local.Load("QQQQ",
               Callback<int64_t, std::shared_ptr<Texture>, std::shared_ptr<Texture>>::Unowned(
                   [&code](int64_t result, std::shared_ptr<Texture>, std::shared_ptr<Texture>) { code = result; }));
    EXPECT_EQ(code, 404);
    // Storing under a code that has no picture yet works without CreateNew, and turns the 404
    // above into a picture that can be loaded.
    local.Store("QQQQ", wall.picture, Callback<int64_t>::Unowned([&code](int64_t result) { code = result; }));
    EXPECT_EQ(code, 200);
    std::shared_ptr<Texture> loaded;
    local.Load("QQQQ", Callback<int64_t, std::shared_ptr<Texture>, std::shared_ptr<Texture>>::Unowned(
                           [&](int64_t result, std::shared_ptr<Texture> high, std::shared_ptr<Texture>) {
                               code = result;
                               loaded = high;
                           }));
    EXPECT_EQ(code, 200);
    ASSERT_TRUE(loaded);
    // Blue is the fill of the wall's own picture, so the pixel shows that what was stored came
    // back and not some blank texture.
    EXPECT_EQ(loaded->GetPicture().At(0, 0), (Pixel{0, 0, 255, 255}));
    // The code still holds 200 from the load, so reading 400 afterwards proves that the callback
    // was fired with the refusal.
    local.Store("../QQQQ", wall.picture, Callback<int64_t>::Unowned([&code](int64_t result) { code = result; }));
    EXPECT_EQ(code, 400);
}

}  // namespace
}  // namespace wf
