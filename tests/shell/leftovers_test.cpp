#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/render/gpu_object.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"
#include "framework/core/context.h"
#include "support/game/game_test.h"

namespace wf {
namespace {

/// Enough for every block, wall and tool to have been met once.
constexpr int kWarmUpRounds = 10;

int CountObjects(const SceneObject& object) {
    int count = 1;
    for (int i = 0; i < object.ChildCount(); ++i) count += CountObjects(object.Child(i));
    return count;
}

/// What the game holds once it has come to rest.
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

    bool operator==(const Census&) const = default;

    friend void PrintTo(const Census& census, std::ostream* out) {
        *out << fmt::format(
            "{} objects, {} components, {} owners, {} contexts, {} textures, {} on the device, {} listeners, {} "
            "routines, {} tweens",
            census.SceneObjects, census.Components, census.Owners, census.Contexts, census.Textures, census.GpuObjects,
            census.Listeners, census.Routines, census.Tweens);
    }
};

/// A frame is drawn first, so that the device's objects count too.
Census Take(GameTest& game) {
    game.Play("wait 2");
    game.Player().Screenshot();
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
    return census;
}

/// In the storm's square, with the clock's wall in sight; one stride on is the gate to the park.
class LeftoversTest : public GameTest {
public:
    void SetUp() override {
        StartFrom("fog-mended");
        Play("until state Idle \n wait 3 \n include steps/stride-right.steps");
    }

    /// The census after the warm-up and after the last round.
    std::pair<Census, Census> PlayRounds(int rounds, const std::string& round) {
        Census warm;
        for (int i = 1; i <= rounds; ++i) {
            Play(round);
            if (i == kWarmUpRounds) warm = Take(*this);
        }
        return {warm, Take(*this)};
    }
};

TEST_F(LeftoversTest, AHundredBlockSwitchesLeaveNothingBehind) {
    Play("include steps/stride-right.steps");
    const auto [warm, last] = PlayRounds(50, "include steps/to-the-park-and-back.steps");
    EXPECT_EQ(last, warm);
}

TEST_F(LeftoversTest, AHundredVisitsToGraffitiModeLeaveNothingBehind) {
    const auto [warm, last] = PlayRounds(100, "tap ClockWall \n include steps/spray-a-little.steps");
    EXPECT_EQ(last, warm);
}

}  // namespace
}  // namespace wf
