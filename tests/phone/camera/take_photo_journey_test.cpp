/*
 * Plays the whole way from a fresh start to a photo in the phone, with a real playthrough talking
 * to a test portal. OpenCamera registers a player, walks through the backpack and the photo feed,
 * and hooks a counter to the shutter's event; the test then frames, filters, shoots and goes back.
 */
#include <chrono>
#include <cmath>

#include "engine/render/texture.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "phone/camera/take_photo_signals.h"
#include "phone/frame/phone_status.h"
#include "play/playthrough.h"
#include "play/temporary_folder.h"
#include "support/portal/test_portal.h"

namespace wf {
namespace {

using namespace std::chrono_literals;

Context& Root() {
    return *Context::Roots().at(0);
}

// The cast is unchecked, so the context must already have a state that is itself a context.
Context& StateOf(Context& context) {
    return static_cast<Context&>(*context.State());
}

/// The real phone of a registered player with a nickname, from the World feed's post button into the camera.
class TakePhotoJourneyTest : public testing::Test {
protected:
    TakePhotoJourneyTest() {
        backend.AdvanceClock(-20min);
        game.StartFrom("phone");
    }

    void TearDown() override { game.Player().Quit(); }

    void OpenCamera() {
        game.Play(R"(include steps/pause.steps
            tap PauseUI/Account
            include steps/register-ada.steps
            until state Idle
            wait 2)");
        Root().Resolve<Ref<GameStateModel>>()->Get()->NicknameSet = 1;
        game.Play("tap Backpack \n until state Inventory \n wait 1 \n tap DeviceButtonUI \n wait 1 \n tap \"Photos\"");
        game.Play("until state PhotoFeed \n wait 1 \n tap PostPhoto \n until state TakePhoto \n wait 1");
        Context& phone = StateOf(Root());
        // The event is resolved from the camera's own context, two levels below the root, so this
        // works only once the script has reached TakePhoto.
        StateOf(phone).Resolve<PhonePhotoTakenEvent>()->AddListener(&listener, [this] { ++photosTaken; });
    }

    static PhoneStatus& Status() { return *StateOf(Root()).Resolve<PhoneStatus>(); }

    TemporaryFolder portalFolder;
    TestPortal backend{portalFolder.Path()};
    // The order of these members matters: the portal needs its folder and the game needs the
    // portal's address, and destruction runs the other way round.
    Playthrough game{{.PortalUrl = backend.Url()}};
    Owner listener;
    int photosTaken = 0;
};

TEST_F(TakePhotoJourneyTest, APhotoIsFramedFilteredAndTakenInThePhone) {
    OpenCamera();
    game.Play(R"(expect text "Camera"
        expect no-object PhoneUI/Close
        shot camera.png
        drag 0.35 0.6 0.6 0.55 0.5
        pinch 0.25
        wait 0.05
        shot zoomed.png
        twist 15
        wait 0.5
        tap Filter
        wait 0.5
        shot framed.png
        tap Shutter
        wait 0.5)");
    EXPECT_EQ(photosTaken, 1);
    ASSERT_TRUE(Status().PostBeingMade && Status().PostBeingMade->PhotoTexture);
    // The size belongs to the photo itself and does not follow the size of the game's screen.
    EXPECT_EQ(Status().PostBeingMade->PhotoTexture->GetPicture().Width(), 512);

    // Back to the feed: the camera's page goes and the interface takes its own touches again.
    game.Play("tap PhoneUI/Back \n until state PhotoFeed \n wait 1 \n expect no-object TakePhotoUI \n shot feed.png");
}

}  // namespace
}  // namespace wf
