/*
 * Puts one guardian in front of the camera of a saved game and takes screenshots of it sunk,
 * rising, standing, talking and close up. Nothing is asserted about the pictures; they are meant
 * to be looked at. Environment variables choose the locale, save, distance, sideways shift and
 * phase, each with a default.
 */
#include <cstdlib>

#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "framework/core/context.h"
#include "guides/guardians/guardian_template_view.h"
#include "support/game/game_test.h"
#include "world/camera/camera_view.h"

namespace wf {
namespace {

class LookTest : public GameTest {
public:
    LookTest()
        : GameTest(GameOptions{
              .Width = 720, .Height = 1280, .Locale = std::getenv("LOOK_LOCALE") ? std::getenv("LOOK_LOCALE") : ""}) {
        StartFrom(std::getenv("LOOK_SAVE") ? std::getenv("LOOK_SAVE") : "storm-rose-walk");
    }
};

TEST_F(LookTest, Look) {
    Play("until state Idle \n wait 2");
    Context& root = *Context::Roots().at(0);
    const Camera& camera = *Camera::Main();
    // The camera may look up or down, so its direction is flattened and normalized again;
    // otherwise the distance along the ground would come out too short.
    Vec3 forward = camera.Object().Forward();
    forward.y = 0;
    forward = glm::normalize(forward);
    const float distance = std::getenv("LOOK_DIST") ? std::atof(std::getenv("LOOK_DIST")) : 8.f;
    Vec3 place = camera.Object().Position() + forward * distance;
    place.y = 0;
    const float side = std::getenv("LOOK_SIDE") ? std::atof(std::getenv("LOOK_SIDE")) : 0.f;
    // With forward at +z and up at +y the cross product points to -x, so a LOOK_SIDE of 2 moves
    // the guardian 2 units towards +x.
    place += glm::normalize(glm::cross(forward, kUp)) * -side;
    const std::string phases[] = {"Disruption", "Disillusionment", "Discovery"};
    // Indexes the array above, so 2 is Discovery. Text that is no number reads as 0, Disruption.
    const int phase = std::getenv("LOOK_PHASE") ? std::atoi(std::getenv("LOOK_PHASE")) : 0;
    Resources::Provide("Look/G.xml", "<Template><Object name='LookGuardian'><GuardianTemplateView guardianType='" +
                                         phases[phase] + "'/></Object></Template>");
    SceneObject& object = *Instantiate("Look/G");
    object.SetPosition(place);
    object.SetRotation(LookRotation(-forward));
    GuardianTemplateView& view = *object.GetComponent<GuardianTemplateView>();
    root.AddView(&view, false);
    Play("wait 0.1");
    Play("shot /tmp/gflook/sunk.png");
    view.Show();
    Play("wait 1 \n shot /tmp/gflook/rising.png \n wait 3 \n shot /tmp/gflook/shown.png");
    view.PlayDefaultTalkAnimation();
    // Six pictures from about 0.2 to 1.2 seconds into the gesture.
    for (int k = 0; k < 6; ++k) Play("wait 0.2 \n shot /tmp/gflook/seq" + std::to_string(k) + ".png");
    Play("shot /tmp/gflook/talk.png");
    root.Resolve<Ref<ICamera>>()->Get()->LookAt(view.GetDialogCameraPosition(), view.GetLookAtLocation(), 1.4f);
    Play("wait 2");
    view.PlayTalkAnimation("Wave");
    Play("wait 0.6 \n shot /tmp/gflook/close.png");
}

}  // namespace
}  // namespace wf
