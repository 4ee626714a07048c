/*
 * Builds the game's pigeon from its template and checks that it stays in its box and that taps
 * shed feathers for a while, unless it is hidden.
 */
#include "world/ambient/critters.h"

#include "engine/input/gestures.h"
#include "support/scene_builder.h"

namespace wf {
namespace {

class CritterTest : public EngineTest {
public:
    // Names the bird as the picked object directly, so no touch or camera is needed.
    void Tap() { Gestures::Events().SimpleTap.Invoke({.PickedObject = &bird}); }

    SceneObject& pigeon = Build("<Use template='Ambience/Critters/Pigeon' room='2' position='10 1 5'/>");
    SceneObject& bird = *pigeon.Find("Bird");
};

TEST_F(CritterTest, WandersWithinItsBox) {
    Bounds roamed{bird.Position(), bird.Position()};
    for (int i = 0; i < 120; ++i) {
        StepSeconds(0.5f);
        roamed.Encapsulate(bird.Position());
    }
    EXPECT_GT(roamed.Size().x, 1);
    // The box is 2 wide around x = 10, which gives 9 to 11.
    EXPECT_GE(roamed.min.x, 9);
    EXPECT_LE(roamed.max.x, 11);
    EXPECT_NEAR(roamed.Size().y + roamed.Size().z, 0, 1e-4f);
}

TEST_F(CritterTest, TapsLeaveNothingBehindAndMissAHiddenOne) {
    for (int i = 0; i < 3; ++i) {
        StepSeconds(0.1f);
        Tap();
    }
    EXPECT_TRUE(bird.Find("Feathers"));
    StepSeconds(3);
    EXPECT_FALSE(bird.Find("Feathers"));
    // Taps 0.1 seconds apart must not add up to a lasting change of size.
    EXPECT_THAT(bird.LocalScale(), IsNear(Vec3(1)));

    pigeon.GetComponent<BaseCritterVisual>()->Hide();
    Tap();
    EXPECT_FALSE(bird.Find("Feathers"));
}

}  // namespace
}  // namespace wf
