/*
 * Maps a pointer position along a track to a value, and the value back to the anchors of the fill
 * and handle. Presses and drags meet in OnDrag, which goes through SetValue and so raises the
 * event.
 */
#include "engine/ui/slider.h"

#include "engine/scene/scene_object.h"

namespace wf {

WF_COMPONENT(Slider);

void Slider::Describe(Fields& f) {
    Selectable::Describe(f);
    f("minValue", minValue);
    f("maxValue", maxValue);
    f("value", value);
    f("wholeNumbers", wholeNumbers);
    f("vertical", vertical);
    f("fill", fill);
    f("handle", handle);
}

void Slider::SetValue(float newValue) {
    const float previous = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping: setting 5 on a slider from 0 to 1 that already stands at 1 raises
    // nothing.
    if (value != previous) ValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Rounding comes before clamping, so a fractional bound still holds: with a maximum of 2.5,
    // 2.5 rounds to 3 and is cut to 2.5.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

bool Slider::AcceptsDrag(const PointerEvent&) const {
    return TakesPresses();
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!TakesPresses()) return;
    const RectTransform& track = *RectTransform::Of(handle ? *handle->Object().Parent() : Object());
    const std::optional<Vec2> local = track.ScreenToLocal(event.Position);
    if (!local) return;

    const UiAxis axis = Direction();
    // On a track from -100 to 100, a local 50 gives 0.75, which is 7.5 in a range of 0 to 10.
    const float fraction = InverseLerp(track.LocalRect().Min()[axis], track.LocalRect().Max()[axis], (*local)[axis]);
    SetValue(Lerp(minValue, maxValue, fraction));
}

void Slider::Awake() {
    SetValueWithoutNotify(value);
}

void Slider::ShowValue() {
    if (fill) fill->SetAnchorSpan(Direction(), 0, NormalizedValue());
    if (handle) handle->SetAnchorSpan(Direction(), NormalizedValue(), NormalizedValue());
}

}  // namespace wf
