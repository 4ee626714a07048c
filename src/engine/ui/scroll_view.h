#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace wf {

/// Clips its content (by default its first child) to its own rectangle and moves it by drag and wheel, with inertia
/// and a spring at the ends. Content that is shorter than the view rests at the top left.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    ScrollView() : ScrollView(kVertical) {}

    /// Whenever the view moves its content.
    Event<> Scrolled;

    void Describe(Fields& f) override;

    Ptr<RectTransform> Content() const;

    /// How far the view lies from the content's left and top edges, in units.
    Vec2 Offset() const;
    /// The greatest offset at rest; 0 on an axis that does not scroll.
    Vec2 Range() const;
    /// Brings layout up to date, clamps to the range and stops any movement.
    void SetOffset(Vec2 value);

    /// 1 is the top and 0 the bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    /// 0 is the left end and 1 the right.
    float HorizontalNormalizedPosition() const;

    /// Moves no further than it takes to show a descendant of the content.
    void ScrollIntoView(const RectTransform& target);

    bool IsDragging() const { return isDragging; }
    void StopMovement() { velocity = {}; }

    void OnDragPossible(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    explicit ScrollView(UiAxis direction);

    /// Moves the content while nobody drags it.
    virtual void Settle(float seconds);

    /// Unclamped, on the axes that scroll.
    void MoveTo(Vec2 offset);
    /// Of the offset, in units a second.
    Vec2 Velocity() const { return velocity; }
    /// One step of an approach that slows down and ends exactly at the target.
    static float Approach(float from, float to, float seconds);

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// In the local space of the view.
    Rect AreaOf(const RectTransform& descendant) const;
    Vec2 ScrollingAxes() const { return Vec2(horizontal, vertical); }
    Vec2 PointerOffset(Vec2 screenPosition) const;
    void ShowThumb();

    Handle<RectTransform> content;
    bool horizontal;
    bool vertical;
    /// Stretched over the part of its parent that stands for what is in view, and hidden when that is everything.
    Handle<RectTransform> thumb;

    Vec2 velocity{0.f};
    Vec2 dragOrigin{0.f};
    bool isDragging = false;
};

}  // namespace wf
