#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace wf {

/// A value in a range, rising to the right or upwards. It stretches a fill and moves a handle across their parents.
/// One that is not interactable is a progress bar.
class Slider : public Selectable, public IDragHandler {
public:
    /// On every change, by the player or by `SetValue`.
    Event<float> ValueChanged;

    void Describe(Fields& f) override;

    float Value() const { return value; }
    /// Clamps to the range, and rounds for a slider of whole numbers.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }

    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void Awake() override;

private:
    UiAxis Direction() const { return vertical ? kVertical : kHorizontal; }
    void ShowValue();

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    bool vertical = false;
    Handle<RectTransform> fill;
    Handle<RectTransform> handle;
};

}  // namespace wf
