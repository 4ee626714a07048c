/*
 * Scrolls content by changing its anchored position, which is the sole record of the offset:
 * Offset reads it back from the rectangles and MoveTo writes it. A drag sets the offset from the
 * pointer and measures a velocity; once it ends, LateUpdate lets Settle use that velocity up and
 * pull overrun content back. Offset and Range depend on current layout, so the public setters and
 * LateUpdate update it first. Both also need content to exist, which the event handlers and
 * LateUpdate check beforehand.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace wf {

WF_COMPONENT(ScrollView);

namespace {

// Rates are for exponential decay, so that movement is the same at any frame rate.
constexpr float kFrictionRate = 2.5f;
// Stops a fling soon after it passes an end: about 5% of the speed is left after 0.1 seconds.
constexpr float kOverrunFrictionRate = 30;
constexpr float kApproachRate = 14;
constexpr float kVelocitySmoothingRate = 25;

// Exponential decay does not reach zero by itself, so speeds and distances below these limits are
// cut to rest.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;
constexpr float kWheelStep = 140;
/// How far a drag can pull the content past its end.
constexpr float kMaxOverrun = 260;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

ScrollView::ScrollView(UiAxis direction) : horizontal(direction == kHorizontal), vertical(direction == kVertical) {}

void ScrollView::Describe(Fields& f) {
    f("content", content);
    f("horizontal", horizontal);
    f("vertical", vertical);
    f("thumb", thumb);
}

// Null when there is neither assigned content nor a first child with a rectangle.
Ptr<RectTransform> ScrollView::Content() const {
    if (content || Object().ChildCount() == 0) return content.Get();
    return RectTransform::Of(Object().Child(0));
}

Vec2 ScrollView::Offset() const {
    const Rect view = RectTransform::Of(*this)->LocalRect();
    const Rect area = AreaOf(*Content());
    // Grows rightwards and downwards. With the view's top at 150 and the content's top at 250, the
    // vertical offset is 100.
    return Vec2(view.x - area.x, area.Max().y - view.Max().y) * ScrollingAxes();
}

Vec2 ScrollView::Range() const {
    return glm::max(AreaOf(*Content()).Size() - RectTransform::Of(*this)->Size(), Vec2(0)) * ScrollingAxes();
}

void ScrollView::SetOffset(Vec2 value) {
    Layout::Update();
    StopMovement();
    MoveTo(glm::clamp(value, Vec2(0), Range()));
}

float ScrollView::VerticalNormalizedPosition() const {
    return 1 - InverseLerp(0, Range().y, Offset().y);
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    // Needed although SetOffset does the same, because its argument is computed before it runs.
    Layout::Update();
    SetOffset({Offset().x, (1 - value) * Range().y});
}

float ScrollView::HorizontalNormalizedPosition() const {
    return InverseLerp(0, Range().x, Offset().x);
}

void ScrollView::ScrollIntoView(const RectTransform& target) {
    Layout::Update();
    const Rect view = RectTransform::Of(*this)->LocalRect();
    const Rect area = AreaOf(target);
    // Zero on an axis where the target is already in view. A row that ends 40 below the view gives
    // -40, which the next line turns into 40 more offset.
    const Vec2 beyond = glm::max(area.Max() - view.Max(), Vec2(0)) + glm::min(area.Min() - view.Min(), Vec2(0));
    SetOffset(Offset() + Vec2(beyond.x, -beyond.y));
}

void ScrollView::OnDragPossible(const PointerEvent&) {
    StopMovement();
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    if (!Content() || !CanvasGroup::AllowsInteraction(Object())) return false;
    const Vec2 travel = glm::abs(event.Position - event.PressPosition);
    const Vec2 room = Range();
    if (horizontal && vertical) return room != Vec2(0);
    // The axis of greater travel decides, so a vertical list refuses a sideways drag and leaves it
    // to an ancestor. Equal travel counts as vertical.
    return room[travel.x > travel.y ? kHorizontal : kVertical] >= 1;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragging = true;
    // Uses the pointer's place before this frame's movement, so that the first OnDrag does not
    // lose that movement.
    dragOrigin = Offset() - PointerOffset(event.Position - event.Delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging) return;
    const Vec2 wanted = dragOrigin + PointerOffset(event.Position);
    const Vec2 inside = glm::clamp(wanted, Vec2(0), Range());
    const Vec2 overrun = wanted - inside;
    const Vec2 before = Offset();
    // The pull meets growing resistance: 520 past the end shows as 130, and no distance shows more
    // than kMaxOverrun.
    MoveTo(inside + overrun * kMaxOverrun / (glm::abs(overrun) + 2 * kMaxOverrun));

    const float seconds = Time::UnscaledDeltaTime();
    // Measured from how far the content really moved, so resistance slows it too. At 60 frames a
    // second the old velocity keeps about 66% of the weight.
    velocity = Lerp((Offset() - before) / seconds, velocity, Decay(kVelocitySmoothingRate, seconds));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    isDragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!Content() || !CanvasGroup::AllowsInteraction(Object())) return;
    // Turning the wheel away from the player moves towards the start. If both axes scroll, the
    // wheel moves the vertical one.
    SetOffset(Offset() - event.Wheel * kWheelStep * (vertical ? Vec2(0, 1) : Vec2(1, 0)));
}

void ScrollView::Settle(float seconds) {
    const Vec2 range = Range();
    Vec2 offset = Offset();
    for (const UiAxis axis : {kHorizontal, kVertical}) {
        const float inside = std::clamp(offset[axis], 0.f, range[axis]);
        const float rate = inside == offset[axis] ? kFrictionRate : kOverrunFrictionRate;
        const float speed = velocity[axis] * Decay(rate, seconds);
        // The last term is the exact distance covered while the speed decays, whatever the frame
        // length. At kFrictionRate a speed of 1000 carries about 400 in all. Approach adds the
        // spring and does nothing within the range.
        offset[axis] = Approach(offset[axis], inside, seconds) + (velocity[axis] - speed) / rate;
        velocity[axis] = std::abs(speed) < kRestSpeed ? 0 : speed;
    }
    MoveTo(offset);
}

void ScrollView::MoveTo(Vec2 offset) {
    constexpr float kRoundingError = 0.01f;
    const Vec2 step = (offset - Offset()) * ScrollingAxes();
    // Keeps rounding noise from raising Scrolled every frame at rest.
    if (glm::length(step) < kRoundingError) return;
    // A larger offset moves the content left and up, hence the opposite signs.
    Content()->SetAnchoredPosition(Content()->AnchoredPosition() + Vec2(-step.x, step.y));
    Scrolled.Invoke();
}

float ScrollView::Approach(float from, float to, float seconds) {
    const float left = (from - to) * Decay(kApproachRate, seconds);
    return std::abs(left) < kRestDistance ? to : to + left;
}

void ScrollView::Awake() {
    Object().GetOrAddComponent<RectMask>();
}

void ScrollView::OnDisable() {
    // Any further OnDrag of the same drag is then ignored.
    isDragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!Content()) return;
    Layout::Update();
    if (!isDragging) Settle(Time::UnscaledDeltaTime());
    if (thumb) ShowThumb();
}

Rect ScrollView::AreaOf(const RectTransform& descendant) const {
    // Built from local poses, so that it also holds while a window that pops in is still scaled to nothing.
    Vec2 min = descendant.LocalRect().Min();
    Vec2 max = descendant.LocalRect().Max();
    // Applies scale and position of each object up to the view, whose own pose is left out.
    // Rotation is not taken into account.
    for (const SceneObject* step = &descendant.Object(); step && step != &Object(); step = step->Parent()) {
        min = min * Vec2(step->LocalScale()) + Vec2(step->LocalPosition());
        max = max * Vec2(step->LocalScale()) + Vec2(step->LocalPosition());
    }
    return Rect::FromCorners(min, max);
}

Vec2 ScrollView::PointerOffset(Vec2 screenPosition) const {
    // Signed like the offset: a pointer moving left or up raises it.
    return RectTransform::Of(*this)->ScreenToLocal(screenPosition).value_or(Vec2(0)) * Vec2(-1, 1);
}

void ScrollView::ShowThumb() {
    const UiAxis axis = vertical ? kVertical : kHorizontal;
    const float range = Range()[axis];
    thumb->Object().SetActive(range >= 1);
    if (range < 1) return;

    const float viewSize = RectTransform::Of(*this)->Size()[axis];
    const float length = viewSize / (viewSize + range);
    // A view of 300 with a range of 700 gives a length of 0.3. At the top the thumb spans 0.7 to
    // 1, at the bottom 0 to 0.3.
    const float start = (1 - length) * (vertical ? VerticalNormalizedPosition() : HorizontalNormalizedPosition());
    thumb->SetAnchorSpan(axis, start, start + length);
}

}  // namespace wf
