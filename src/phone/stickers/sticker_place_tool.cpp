/*
 * Lets the player move, scale and turn a sticker over a photo, and converts the outcome to picture
 * pixels when it is placed. Gestures change two transforms, the holder for position and scale and
 * the twist transform for the angle, and `ForcePlace` reads both back. While the tool is shown its
 * buttons live on the canvas, where `LateUpdate` keeps them beside the sticker. `SetReferences`
 * has to come before `Show`, which can move the buttons only to a canvas it knows.
 */
#include "phone/stickers/sticker_place_tool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/ref.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/canvas_ui.h"

namespace wf {
namespace {

/// How near the middle of the buttons may come to the canvas's edges.
const Vec2 kButtonMargin{100, 250};
// Placements are worked out for a picture this many pixels wide, however wide the photo is on the
// canvas.
constexpr float kPictureSide = 512;

}  // namespace

WF_COMPONENT(StickerPlaceToolUI);

void StickerPlaceToolUI::Describe(Fields& f) {
    f("holderTransform", holderTransform);
    f("twistTransform", twistTransform);
    f("image", image);
    f("deleteButton", deleteButton);
    f("placeButton", placeButton);
    f("buttonContainer", buttonContainer);
    f("buttonAnchor", buttonAnchor);
}

void StickerPlaceToolUI::Awake() {
    deleteButton->ClickSignal.AddListener(this, [this] { DeleteSelectedStencilTappedEvent.Invoke(); });
    placeButton->ClickSignal.AddListener(this, [this] { ForcePlace(); });
    Object().SetActive(false);
}

void StickerPlaceToolUI::Start() {
    GestureEvents& gestures = Gestures::Events();
    gestures.Swipe.AddListener(this, [this](const Gesture& gesture) { OnSwipe(gesture); });
    gestures.Pinch.AddListener(this, [this](const Gesture& gesture) { OnPinch(gesture); });
    gestures.Twist.AddListener(this, [this](const Gesture& gesture) { OnTwist(gesture); });
    gestures.TwoFingerUp.AddListener(this, [this](const Gesture&) { OnPinchOrTwistEnd(); });
    // The wheel pinches and twists without fingers, so no two fingers lift after it: a lone finger landing ends it.
    gestures.TouchStart.AddListener(this, [this](const Gesture& gesture) {
        if (gesture.TouchCount == 1) OnPinchOrTwistEnd();
    });
}

void StickerPlaceToolUI::OnDestroy() {
    // Gone while shown, the buttons would stay on the canvas and the interface would stop keeping touches.
    ReturnButtons();
}

void StickerPlaceToolUI::SetReferences(const Ref<ICanvasUI>& canvas) {
    canvasUI = canvas.Live();
    // Without a live canvas the tool can still be used: swipes then move the sticker by their raw
    // delta, and `LateUpdate` leaves the buttons where they are.
    if (!canvasUI) return;
    canvasRectTransform = &canvasUI->GetRectTransform();
    canvasCamera = canvasUI->GetCamera();
}

void StickerPlaceToolUI::Show(std::shared_ptr<Sprite> sprite) {
    Object().SetActive(true);
    image->SetSprite(std::move(sprite));
    // Touches on the interface have to reach the gestures while the tool is up. The flag records
    // that the setting is still to be handed back.
    Gestures::SetInterfaceBlocks(false);
    interfaceBlocksHandedBack = false;
    // The sticker starts in the middle of the photo, upright, at the size that the last one was left at.
    const auto& tool = Object().GetComponent<RectTransform>();
    // The holder is anchored at the top left with y growing upwards, so the middle of a 400 by 400
    // tool is (200, -200).
    holderTransform->SetAnchoredPosition(Vec2(tool->Size().x, -tool->Size().y) / 2.f);
    twistTransform->SetLocalEulerAngles(Vec3(0));
    if (canvasRectTransform) {
        buttonContainer->Object().SetParent(&canvasRectTransform->Object());
        buttonContainer->Object().SetLocalScale(Vec3(1));
    }
}

void StickerPlaceToolUI::Hide() {
    ReturnButtons();
    Object().SetActive(false);
}

// Reached from both `Hide` and `OnDestroy`, so each half does nothing when it is already undone.
// The parent is compared before it is changed, and `exchange` lets the touch setting be restored
// once for each `Show`; a second call cannot override what others have set since.
void StickerPlaceToolUI::ReturnButtons() {
    if (buttonContainer && buttonContainer->Object().Parent() != &Object())
        buttonContainer->Object().SetParent(&Object());
    if (!std::exchange(interfaceBlocksHandedBack, true)) Gestures::SetInterfaceBlocks(true);
}

bool StickerPlaceToolUI::IsShown() const {
    return Object().IsActiveSelf();
}

void StickerPlaceToolUI::OnSwipe(const Gesture& gesture) {
    // A swipe reported in the middle of a pinch or twist is dropped, or the sticker would wander
    // while it is scaled or turned.
    if (isPinchingOrTwisting) return;
    // The sticker keeps under the finger, whatever the canvas's scale.
    const Vec2 delta = canvasUI && canvasRectTransform ? canvasUI->ScaleToCanvas(gesture.Delta) : gesture.Delta;
    holderTransform->SetAnchoredPosition(holderTransform->AnchoredPosition() + delta);
}

void StickerPlaceToolUI::OnPinch(const Gesture& gesture) {
    isPinchingOrTwisting = true;
    // From scale 1, fingers drawn 100 pixels apart add 0.6 and give 1.6; 500 pixels would give 4
    // and are held at 3. Reading x alone is enough, as the scale is set alike on all axes.
    const float scale =
        std::clamp(holderTransform->Object().LocalScale().x + gesture.PinchDelta * kPinchFactor, MIN_SCALE, MAX_SCALE);
    holderTransform->Object().SetLocalScale(Vec3(scale));
}

void StickerPlaceToolUI::OnTwist(const Gesture& gesture) {
    isPinchingOrTwisting = true;
    const Vec3 angles = twistTransform->LocalEulerAngles();
    twistTransform->SetLocalEulerAngles({angles.x, angles.y, angles.z + gesture.TwistAngle});
}

void StickerPlaceToolUI::OnPinchOrTwistEnd() {
    isPinchingOrTwisting = false;
}

void StickerPlaceToolUI::LateUpdate() {
    if (!canvasUI || !canvasRectTransform || buttonContainer->Object().Parent() == &Object()) return;
    // On a canvas of 1080 by 1920 the middle of the buttons stays within 440 units sideways and
    // 710 up or down from the centre. The canvas has to be at least 200 by 500, or the two bounds
    // of the clamp would cross.
    const Vec2 reach = canvasRectTransform->Size() / 2.f - kButtonMargin;
    // The buttons stand beside the anchor, so that they never hide a small sticker.
    const Vec2 anchor =
        canvasUI->ScreenToCanvas(Vec2(buttonAnchor->Position())) + Vec2(buttonContainer->Size().x / 2, 0);
    buttonContainer->SetAnchoredPosition(glm::clamp(anchor, -reach, reach));
}

void StickerPlaceToolUI::ForcePlace() {
    Log::Info("Placing the sticker of {}", Object().Name());
    const auto& tool = Object().GetComponent<RectTransform>();
    PlacementData placement = Placement(tool->Size().x, holderTransform->AnchoredPosition(),
                                        holderTransform->Object().LocalScale().x, twistTransform->LocalEulerAngles().z);
    placement.Sprite = image->GetSprite();
    // Placing does not hide the tool; that is left to the listener.
    PlaceStickerButtonTappedEvent.Invoke(placement);
}

StickerPlaceToolUI::PlacementData StickerPlaceToolUI::Placement(float photoWidth, Vec2 holderPosition,
                                                                float holderScale, float twistDegrees) {
    // A photo with no width yet gives a factor of 0 instead of a division by zero. The placement
    // then has scale 0, which `StickerStamp::Stamp` draws as nothing.
    const float k = photoWidth > 0 ? kPictureSide / photoWidth : 0.f;
    // Both signs flip, because the canvas has y upwards and turns anticlockwise while the picture
    // has y downwards and turns clockwise. For a photo 256 units wide k is 2: a holder at (100,
    // -50) with scale 1 and a twist of 30 becomes position (200, 100), rotation -30 and scale
    // 2.66.
    return {.Position = Vec2(k * holderPosition.x, -(k * holderPosition.y)),
            .Rotation = -twistDegrees,
            .Scale = k * holderScale * kShownSizeFactor};
}

}  // namespace wf
