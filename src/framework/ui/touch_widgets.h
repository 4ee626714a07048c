#pragma once

#include "engine/ui/button.h"
#include "framework/ui/animated_widget.h"

namespace wf {

class Graphic;

/// A press area that tells taps, double taps and long touches apart. A long touch holds the input lock, and a release
/// outside the rectangle ends the press without a signal.
class AnimatedTouchButton : public AnimatedWidget, public IPointerHandler {
public:
    /// In screen pixels.
    struct HandleData {
        Vec2 StartPosition{0.f};
        Vec2 CurrentPosition{0.f};
    };

    Event<> OnTouchDown;
    /// In every frame of the press.
    Event<HandleData> OnTouch;
    Event<> OnTouchUp;
    /// Before `OnTouchUp`, when two releases come close together.
    Event<> OnDoubleTap;
    Event<HandleData> OnLongTouchDown;
    Event<HandleData> OnLongTouchUp;
    /// The pointer has moved away from where it went down.
    Event<HandleData> OnLongTouchCanceled;

    /// Flashes the background on every press.
    bool IsDoubleTapFeedbackEnabled = false;

    void Describe(Fields& f) override;

    void Enable() { interactable = true; }
    void Disable() { interactable = false; }

    bool TakesPresses() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnDisable() override { EndLongTouch(); }

private:
    Routine FollowTouch();
    void Release();
    void EndLongTouch();

    Handle<Graphic> backgroundImage;
    Color doubleTapColor = Color::Clear;
    float requiredTime = 0.5f;
    float stationaryTolerance = 10;
    float doubleTapSpeed = 0.25f;

    Color originalColor;
    bool isLongTouchActive = false;
    bool interactable = true;
    HandleData currentData;
    double lastTouchUpTime = 0;
    RoutineHandle touch;
};

/// Reports where the pointer is while it holds the handle. Moving the handle is up to the listeners.
class AnimatedHandle : public AnimatedWidget, public IPointerHandler {
public:
    /// In screen pixels.
    struct HandleData {
        Vec2 StartPosition{0.f};
        Vec2 CurrentPosition{0.f};
        Vec2 HandlePosition{0.f};
    };

    Event<HandleData> OnTouchDown;
    Event<HandleData> OnTouch;
    Event<HandleData> OnTouchUp;

    void Enable() { interactable = true; }
    void Disable() { interactable = false; }

    bool TakesPresses() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override { dragging = false; }

private:
    void Update() override;

    bool dragging = false;
    bool interactable = true;
    HandleData currentData;
};

/// A button that repeats while it is held.
class HoldButton : public Button {
public:
    Callback<> OnDown;
    Callback<> OnHold;
    Callback<> OnHoldRepeat;

    void Describe(Fields& f) override;

    bool IsDown() const { return isDown; }
    bool IsHeld() const { return isHeld; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Update() override;
    void Release();

    float holdDelay = 0.5f;
    float repeatInterval = 0.1f;
    float scaleOnHold = 1;

    bool isDown = false;
    bool isHeld = false;
    float downDuration = 0;
    float timeSinceLastRepeat = 0;
};

/// Hands presses on its rectangle to a callback, beside whatever else on its object takes them.
class UIPointerCallbacks : public Component, public IPointerHandler {
public:
    Callback<PointerEvent> OnPointerDownAction;

    void OnPointerDown(const PointerEvent& event) override { OnPointerDownAction(event); }
};

/// Lets presses outside a polygon pass through its object.
class CustomUIHitbox : public Component, public IRaycastFilter {
public:
    void Describe(Fields& f) override;

    bool IsRaycastLocationValid(Vec2 screenPosition) const override;

private:
    /// The corners, in the rectangle's local units.
    std::vector<Vec2> polygon;
};

}  // namespace wf
