#include <malloc.h>
#include <cstdlib>
#include <functional>

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/render/gpu_object.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "play/script.h"
#include "play/sight.h"
#include "play/temporary_folder.h"
#include "support/game/game_test.h"
#include "support/portal/test_portal.h"

namespace wf {
namespace {

/// Enough for every block, wall and tool to have been met once.
constexpr int kWarmUpRounds = 10;
#if defined(__SANITIZE_ADDRESS__)
/// A round takes some ten times longer under the sanitizers. What a round leaves behind shows as well in thirty.
constexpr int kVisits = 30;
#else
constexpr int kVisits = 100;
#endif
/// Half a wall's large picture of 512 × 512 pixels. Its small one of 128 × 128 may come and go between rounds.
constexpr size_t kHeapSlackBytes = 512 * 1024;

int CountObjects(const SceneObject& object) {
    int count = 1;
    for (int i = 0; i < object.ChildCount(); ++i) count += CountObjects(object.Child(i));
    return count;
}

/// What the game holds.
struct Census {
    int SceneObjects = 0;
    int Components = 0;
    int Owners = 0;
    int Contexts = 0;
    int Textures = 0;
    int GpuObjects = 0;
    size_t Listeners = 0;
    size_t Routines = 0;
    size_t Tweens = 0;
    /// Allowed to wobble, so it is compared apart.
    size_t HeapBytes = 0;

    /// A texture holds its storage on the device from its first draw until its picture changes. A painted wall's
    /// picture changes when its store lands, on a thread of its own, so whether that falls before or after the last
    /// drawn frame decides whether one texture is on the device at the count. Anything a round leaves behind on the
    /// device shows once for every round after the warm-up.
    bool operator==(const Census& other) const {
        return std::tie(SceneObjects, Components, Owners, Contexts, Textures, Listeners, Routines, Tweens) ==
                   std::tie(other.SceneObjects, other.Components, other.Owners, other.Contexts, other.Textures,
                            other.Listeners, other.Routines, other.Tweens) &&
               std::abs(GpuObjects - other.GpuObjects) <= 1;
    }

    friend void PrintTo(const Census& census, std::ostream* out) {
        *out << fmt::format(
            "{} objects, {} components, {} owners, {} contexts, {} textures, {} on the device, {} listeners, {} "
            "routines, {} tweens, {} bytes on the heap",
            census.SceneObjects, census.Components, census.Owners, census.Contexts, census.Textures, census.GpuObjects,
            census.Listeners, census.Routines, census.Tweens, census.HeapBytes);
    }
};

/// Once the game has come to rest.
Census Take(GameTest& game) {
    game.Play("wait 2");
    Census census;
    for (const SceneObject* root : SceneGraph::Get().Roots()) {
        census.SceneObjects += CountObjects(*root);
        census.Components += static_cast<int>(root->GetComponentsInChildren<Component>(Inactive::Include).size());
    }
    census.Owners = Owner::LiveCount();
    census.Contexts = Context::LiveCount();
    census.Textures = Texture::LiveCount();
    census.GpuObjects = GpuObject::LiveCount();
    census.Listeners = detail::ListenerList::LiveCount();
    census.Routines = Routines::Count();
    census.Tweens = Tween::Count();
    const struct mallinfo2 heap = mallinfo2();
    census.HeapBytes = heap.uordblks + heap.hblkhd;
    return census;
}

/// In the storm's square, with the clock's wall in sight; one stride on is the gate to the park.
class LeftoversTest : public GameTest {
public:
    using GameTest::GameTest;

    /// The software renderer fills on threads of its own, keeping a scene of about a megabyte for each part of a frame
    /// that it has fallen behind on; how many depends on the machine's load, not on the game. Filling on the game's
    /// thread, it keeps one, so the heap shows only what the game holds.
    static void SetUpTestSuite() { setenv("LP_NUM_THREADS", "0", 1); }

    void SetUp() override {
        StartFrom("fog-mended");
        Play("until state Idle \n wait 3 \n include steps/stride-right.steps");
        // The pigeon at the crossroads has been met before, so that each return there only makes it coo.
        Context::Roots().at(0)->Resolve<Ref<GameStateModel>>()->Get()->CountCompletedDialog("pigeon-first-time");
    }

    /// The census after the warm-up and after the last round. Each round ends with a drawn frame, so that what it
    /// made reaches the device.
    std::pair<Census, Census> PlayRounds(int rounds, const std::string& round) {
        return PlayRounds(rounds, [&] { Play(round); });
    }
    std::pair<Census, Census> PlayRounds(int rounds, const std::function<void()>& round) {
        Census warm;
        for (int i = 1; i <= rounds; ++i) {
            round();
            Player().Screenshot();
            if (i == kWarmUpRounds) warm = Take(*this);
        }
        return {warm, Take(*this)};
    }
};

TEST_F(LeftoversTest, AHundredBlockSwitchesLeaveNothingBehind) {
    Play("include steps/stride-right.steps");
    const auto [warm, last] = PlayRounds(kVisits / 2, "include steps/to-the-park-and-back.steps");
    EXPECT_EQ(last, warm);
    EXPECT_LT(last.HeapBytes, warm.HeapBytes + kHeapSlackBytes);
}

TEST_F(LeftoversTest, AHundredVisitsToGraffitiModeLeaveNothingBehind) {
    const auto [warm, last] = PlayRounds(kVisits, "tap ClockWall \n include steps/spray-a-little.steps");
    EXPECT_EQ(last, warm);
    EXPECT_LT(last.HeapBytes, warm.HeapBytes + kHeapSlackBytes);
}

/// By the Florist's wall, with three pages in the journal in the backpack.
class JournalLeftoversTest : public LeftoversTest {
public:
    void SetUp() override {
        StartFrom("journal-shelf");
        Play("until state Idle \n wait 3");
    }
};

TEST_F(JournalLeftoversTest, AHundredVisitsToTheJournalLeaveNothingBehind) {
    const auto [warm, last] = PlayRounds(kVisits, R"(tap Backpack
                                                tap JournalButtonUI
                                                until state Journal
                                                wait 1
                                                tap "hello, you"
                                                wait 1
                                                tap Header/Menu
                                                tap Strip/Wisdoms
                                                wait 1
                                                tap Header/Menu
                                                tap Strip/Path
                                                wait 1
                                                key back
                                                until state Idle)");
    EXPECT_EQ(last, warm);
    EXPECT_LT(last.HeapBytes, warm.HeapBytes + kHeapSlackBytes);
}

/// In the park at dawn, with every block open and the map in the backpack.
class MapLeftoversTest : public LeftoversTest {
public:
    void SetUp() override {
        StartFrom("city-map");
        Play("until state Idle \n wait 3");
    }
};

TEST_F(MapLeftoversTest, AHundredVisitsToTheMapLeaveNothingBehind) {
    const auto [warm, last] = PlayRounds(kVisits, R"(include steps/open-the-map.steps
                                                 key back
                                                 until state Idle
                                                 wait 0.5)");
    EXPECT_EQ(last, warm);
    EXPECT_LT(last.HeapBytes, warm.HeapBytes + kHeapSlackBytes);
}

/// A screen of the game, entered and left again, from a save of its own.
struct Screen {
    std::string Name;
    std::string Save;
    std::string Round;

    friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.Name; }
};

class ScreenLeftoversTest : public LeftoversTest, public testing::WithParamInterface<Screen> {
public:
    void SetUp() override {
        StartFrom(GetParam().Save);
        Play("until state Idle \n wait 3");
    }
};

TEST_P(ScreenLeftoversTest, AHundredVisitsLeaveNothingBehind) {
    const auto [warm, last] = PlayRounds(kVisits, GetParam().Round);
    EXPECT_EQ(last, warm);
    EXPECT_LT(last.HeapBytes, warm.HeapBytes + kHeapSlackBytes);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLeftoversTest,
                         testing::Values(
                             // Tyler's conversation, answered in the first rounds.
                             Screen{"Messaging", "messages", R"(tap Backpack
                                           until state Inventory
                                           wait 1
                                           tap DeviceButtonUI
                                           wait 1
                                           tap "Messages"
                                           until state Messaging
                                           wait 1
                                           tap Contact
                                           wait 2
                                           key back
                                           wait 0.5
                                           key back
                                           until state Idle)"},
                             Screen{"Missions", "mission-news", R"(tap Backpack
                                              until state Inventory
                                              wait 1
                                              tap DeviceButtonUI
                                              wait 1
                                              tap "Missions"
                                              until state Missions
                                              wait 1
                                              key back
                                              until state Idle)"}),
                         [](const testing::TestParamInfo<Screen>& info) { return info.param.Name; });

/// By a pigeon that has been met, in the square.
class ExerciseLeftoversTest : public LeftoversTest {
public:
    void SetUp() override {
        StartFrom("pigeon-met");
        Play("until state Idle \n wait 2");
    }

    static bool InReach(const std::string& name) { return Sight::FindObject(name).Point.has_value(); }

    /// Each of the pigeon's exercises in turn has words of its own, so this taps on through whatever comes: its talk,
    /// the check-ins, the exercise's pages and the exercise itself, skipped. The walk away and back lets it offer the
    /// next one.
    void VisitTheExercise() {
        Play(R"(tap Pigeon/Bird
                until state Exercise
                until text "slow down"
                wait 1
                tap "Yes")");
        for (int step = 0; !Sight::Meets({Expectation::Type::State, "Idle"}); ++step) {
            if (step == 1000) throw ScriptError("the exercise does not end\n" + Sight::Describe());
            if (InReach("PlayerMoodUI/Confirm")) {
                Play("include steps/rate-mood-3.steps");
            } else if (Sight::FindObject("WisdomDialogUI/Next").Exists) {
                Play("tap WisdomDialogUI/TapArea \n wait 0.5");
            } else if (InReach("Copy/Next")) {
                Play("include steps/exercise-next.steps \n wait 0.5");
            } else {
                // Two quick taps skip the part on screen, as a player in a hurry would.
                Play("tap 0.5 0.5 \n wait 0.6 \n tap 0.5 0.5 \n wait 0.5");
            }
        }
        Play(R"(wait 1
                include steps/stride-left.steps
                until state Idle
                wait 1
                include steps/stride-right.steps
                until state Idle
                wait 2)");
    }
};

TEST_F(ExerciseLeftoversTest, AHundredExercisesLeaveNothingBehind) {
    const auto [warm, last] = PlayRounds(kVisits, [&] { VisitTheExercise(); });
    EXPECT_EQ(last, warm);
    EXPECT_LT(last.HeapBytes, warm.HeapBytes + kHeapSlackBytes);
}

/// The portal, ahead of the game that talks to it.
struct SeededPortal {
    TemporaryFolder folder;
    TestPortal backend{folder.Path(), kPortalSeed};
};

/// A registered player with a nickname, by the street, in front of a portal with other players' photos.
class PhoneLeftoversTest : private SeededPortal, public LeftoversTest {
public:
    PhoneLeftoversTest() : LeftoversTest(GameOptions{.PortalUrl = backend.Url()}) {}

    void SetUp() override {
        StartFrom("phone");
        Play(R"(include steps/pause.steps
                tap PauseUI/Account
                include steps/register-ada.steps
                until state Idle
                wait 2)");
        Context::Roots().at(0)->Resolve<Ref<GameStateModel>>()->Get()->NicknameSet = 1;
    }
};

TEST_F(PhoneLeftoversTest, AHundredVisitsToThePhoneLeaveNothingBehind) {
    const auto [warm, last] = PlayRounds(kVisits, R"(tap Backpack
                                                    until state Inventory
                                                    wait 1
                                                    tap DeviceButtonUI
                                                    wait 1
                                                    tap "Photos"
                                                    until state PhotoFeed
                                                    until text "Juniper"
                                                    wait 2
                                                    tap PhoneUI/Menu
                                                    wait 1
                                                    tap Profile
                                                    until text "You have not shared a photo yet."
                                                    tap PhoneUI/Back
                                                    until text "Juniper"
                                                    wait 1
                                                    tap PostPhoto
                                                    until state TakePhoto
                                                    wait 0.25
                                                    tap PhoneUI/Back
                                                    until state PhotoFeed
                                                    wait 0.5
                                                    key back
                                                    until state Idle)");
    EXPECT_EQ(last, warm);
    EXPECT_LT(last.HeapBytes, warm.HeapBytes + kHeapSlackBytes);
}

}  // namespace
}  // namespace wf
