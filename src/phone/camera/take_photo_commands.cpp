/*
 * Passes gestures and the shutter on to the take-photo screen through its shared reference. When
 * no screen is live, the camera commands leave the view as it is.
 */
#include "phone/camera/take_photo_commands.h"

#include <memory>

#include "engine/input/gestures.h"
#include "phone/camera/take_photo_ui.h"
#include "phone/frame/phone_status.h"

namespace wf {

void TakePhonePhotoCommand::Execute() {
    // A post already under way is kept, and the new picture replaces its old one.
    if (!phoneStatus->PostBeingMade) phoneStatus->PostBeingMade = std::make_shared<PhotoPostModel>();
    if (const auto screen = takePhotoUIRef->Live()) phoneStatus->PostBeingMade->PhotoTexture = screen->TakePhoto();
}

void LookAroundWithPhotoCameraCommand::Execute() {
    if (const auto screen = takePhotoUIRef->Live()) screen->LookAround(*inputDelta);
}

void ZoomPhotoCameraCommand::Execute() {
    if (const auto screen = takePhotoUIRef->Live()) screen->Zoom(*deltaPinch);
}

void TwistPhotoCameraCommand::Execute() {
    if (const auto screen = takePhotoUIRef->Live()) screen->Twist(*degrees);
}

void SetGestureInputEnabledForUICommand::Execute(bool enableUI) {
    Gestures::SetInterfaceBlocks(enableUI);
}

}  // namespace wf
