#pragma once

#include "framework/core/view.h"

namespace wf {

class MovementInputEndEvent;
class MovementInputStartEvent;
class MovementInputUpdateEvent;
struct Gesture;

class IMovementInput : public virtual IView {
protected:
    ~IMovementInput() = default;
};

/// Turns a drag into the movement signals. A subclass chooses the gestures, in `Initialize`. The state that creates the
/// view binds `Ref<IMovementInput>` and destroys the view when it is left.
class MovementInputView : public View, public IMovementInput {
public:
    void Describe(Fields& f) override { f("dragScreenCoverageMax", dragScreenCoverageMax); }
    void Initialize() override { movementInputRef->Set(this); }

protected:
    virtual void OnDragStart(const Gesture& gesture);
    virtual void OnDragMove(const Gesture& gesture);
    virtual void OnTouchUp(const Gesture& gesture);

private:
    Inject<MovementInputStartEvent> movementInputStartEvent{this, "movementInputStartEvent"};
    Inject<MovementInputUpdateEvent> movementInputUpdateEvent{this, "movementInputUpdateEvent"};
    Inject<MovementInputEndEvent> movementInputEndEvent{this, "movementInputEndEvent"};
    Inject<Ref<IMovementInput>> movementInputRef{this, "movementInputRef"};

    /// The share of the screen that a finger covers in a full step.
    float dragScreenCoverageMax = 0.5f;
    Vec2 previousScreenPosition{0};
    bool isDragging = false;
};

/// Moves with one finger, and pauses while there are more.
class SingleTouchMovementInputView : public MovementInputView {
public:
    void Initialize() override;

private:
    void OnDragStart(const Gesture& gesture) override;
    void OnDragMove(const Gesture& gesture) override;
    void OnTouchUp(const Gesture& gesture) override;
};

}  // namespace wf
