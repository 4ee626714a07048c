/*
 * Turns pointer presses into taps, double taps, long touches, drags and repeated holds, and tests
 * hits against a polygon. A press starts a gesture, which a routine or an Update then follows from
 * frame to frame. AnimatedTouchButton polls the pointer to learn of the release, while
 * AnimatedHandle and HoldButton are told by their pointer events.
 */
#include "framework/ui/touch_widgets.h"

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace wf {
namespace {

constexpr float kFlashSeconds = 0.3f;

}  // namespace

WF_COMPONENT(AnimatedTouchButton);
WF_COMPONENT(AnimatedHandle);
WF_COMPONENT(HoldButton);
WF_COMPONENT(UIPointerCallbacks);
WF_COMPONENT(CustomUIHitbox);

void AnimatedTouchButton::Describe(Fields& f) {
    f("isDoubleTapFeedbackEnabled", IsDoubleTapFeedbackEnabled);
    f("backgroundImage", backgroundImage);
    f("doubleTapColor", doubleTapColor);
    f("requiredTime", requiredTime);
    f("stationaryTolerance", stationaryTolerance);
    f("doubleTapSpeed", doubleTapSpeed);
}

void AnimatedTouchButton::Awake() {
    if (backgroundImage) originalColor = backgroundImage->GetColor();
}

void AnimatedTouchButton::OnPointerDown(const PointerEvent&) {
    if (IsAnyWidgetAnimating() || !interactable) return;
    currentData = {Input::PointerPosition(), Input::PointerPosition()};
    OnTouchDown.Invoke();

    if (backgroundImage && IsDoubleTapFeedbackEnabled) {
        backgroundImage->SetColor(doubleTapColor);
        Tween::Tint(backgroundImage, originalColor, 0).SetDelay(kFlashSeconds);
    }
    // A second finger takes over the press instead of doubling it.
    touch.Stop();
    touch = StartRoutine(FollowTouch());
}

Routine AnimatedTouchButton::FollowTouch() {
    float stillSeconds = 0;
    while (Input::IsPointerHeld()) {
        currentData.CurrentPosition = Input::PointerPosition();
        const bool isStill =
            glm::distance(currentData.StartPosition, currentData.CurrentPosition) <= stationaryTolerance;
        // Time adds up only within the tolerance around the starting point and is kept when the
        // finger strays. After a canceled long touch, coming back within the tolerance therefore
        // starts the next one at once.
        if (isStill) stillSeconds += Time::DeltaTime();

        if (isStill && stillSeconds > requiredTime && !isLongTouchActive) {
            isLongTouchActive = true;
            Add(this);
            OnLongTouchDown.Invoke(currentData);
        } else if (!isStill && isLongTouchActive) {
            EndLongTouch();
            OnLongTouchCanceled.Invoke(currentData);
        }
        OnTouch.Invoke(currentData);
        co_await NextFrame();
    }
    Release();
}

void AnimatedTouchButton::Release() {
    // A release outside the button raises no event here. Double taps compare release times: with a
    // doubleTapSpeed of 0.3, releases at 1.0 and 1.2 seconds make one, unless the second ends a
    // long touch.
    if (RectTransform::Of(*this)->ContainsScreenPoint(Input::PointerPosition())) {
        if (std::exchange(isLongTouchActive, false)) {
            OnLongTouchUp.Invoke(currentData);
        } else if (Time::RealTime() - lastTouchUpTime < doubleTapSpeed) {
            OnDoubleTap.Invoke();
        }
        OnTouchUp.Invoke();
    }
    // After a release outside, the long touch is still active and ends here, without
    // OnLongTouchUp.
    EndLongTouch();
    lastTouchUpTime = Time::RealTime();
}

void AnimatedTouchButton::EndLongTouch() {
    isLongTouchActive = false;
    Remove(this);
}

void AnimatedHandle::OnPointerDown(const PointerEvent&) {
    if (IsAnyWidgetAnimating() || !interactable) return;
    dragging = true;
    currentData = {Input::PointerPosition(), Input::PointerPosition(), Vec2(Object().Position())};
    OnTouchDown.Invoke(currentData);
}

void AnimatedHandle::Update() {
    if (!dragging) return;
    currentData.CurrentPosition = Input::PointerPosition();
    currentData.HandlePosition = Vec2(Object().Position());
    OnTouch.Invoke(currentData);
}

void AnimatedHandle::OnPointerUp(const PointerEvent&) {
    // A press that was refused on the way down reports no release either.
    if (std::exchange(dragging, false)) OnTouchUp.Invoke(currentData);
}

void HoldButton::Describe(Fields& f) {
    Button::Describe(f);
    f("holdDelay", holdDelay);
    f("repeatInterval", repeatInterval);
    f("scaleOnHold", scaleOnHold);
}

void HoldButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!TakesPresses()) return;
    Object().SetLocalScale(Vec3(scaleOnHold));
    OnDown();
    // OnDown may have disabled the button, and OnDisable has then released it already. Setting
    // this to true regardless would leave it down.
    isDown = IsActiveAndEnabled();
}

void HoldButton::Update() {
    if (!isDown) return;
    downDuration += Time::DeltaTime();
    if (!isHeld && downDuration > holdDelay) {
        isHeld = true;
        OnHold();
    }
    if (!isHeld) return;

    // The first repeat needs an interval of its own: with a delay of 0.5 and an interval of 0.1,
    // OnHold comes just after 0.5 seconds and OnHoldRepeat about 0.1 later.
    timeSinceLastRepeat += Time::DeltaTime();
    if (timeSinceLastRepeat <= repeatInterval) return;
    timeSinceLastRepeat = 0;
    OnHoldRepeat();
}

void HoldButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    Release();
}

void HoldButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    Release();
}

void HoldButton::OnDisable() {
    Button::OnDisable();
    Release();
}

// Lifting, leaving and disabling all lead here, so it can run more than once for a press, or
// without one.
void HoldButton::Release() {
    isDown = isHeld = false;
    downDuration = timeSinceLastRepeat = 0;
    Object().SetLocalScale(Vec3(1.f));
}

void CustomUIHitbox::Describe(Fields& f) {
    f("polygon", polygon);
}

// Counts the edges to the right of the point at its height; an odd number means inside. In a
// square from 0 to 10, the point (4, 5) has one and is inside, while (-3, 5) has two and is
// outside. An empty polygon takes no hits.
bool CustomUIHitbox::IsRaycastLocationValid(Vec2 screenPosition) const {
    const Vec2 point = Object().InverseTransformPoint({screenPosition, 0});
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        // A corner exactly at the point's height counts as below it, so an outline passing through
        // that corner is crossed once. Level edges are always skipped, which leaves InverseLerp a
        // range above zero.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y))) inside = !inside;
    }
    return inside;
}

}  // namespace wf
