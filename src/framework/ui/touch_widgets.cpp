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
WF_COMPONENT(UIPointerCallbacks);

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
    if (RectTransform::Of(*this)->ContainsScreenPoint(Input::PointerPosition())) {
        if (std::exchange(isLongTouchActive, false)) {
            OnLongTouchUp.Invoke(currentData);
        } else if (Time::RealTime() - lastTouchUpTime < doubleTapSpeed) {
            OnDoubleTap.Invoke();
        }
        OnTouchUp.Invoke();
    }
    EndLongTouch();
    lastTouchUpTime = Time::RealTime();
}

void AnimatedTouchButton::EndLongTouch() {
    isLongTouchActive = false;
    Remove(this);
}

}  // namespace wf
