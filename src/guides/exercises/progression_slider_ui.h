#pragma once

#include "engine/animation/tween.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "framework/core/view.h"

namespace wf {

class CanvasGroup;
class Slider;
class UITouchUpEvent;

/// The bar that fills over the exercise proper. Two touches within a second and a half of each other, anywhere on the
/// interface, skip the exercise; the first shows the skip hint. It listens from the start of the bar until `Disarm`.
class ProgressionSliderUI : public View {
public:
    static constexpr float FADE_DURATION = 1;
    static constexpr float SKIP_FADE_DURATION = 0.5f;
    static constexpr float SKIP_HINT_DURATION = 1;

    /// Called once, on the second touch.
    Event<> OnSkip;

    void Describe(Fields& f) override;
    void Initialize() override;

    /// Fills over `duration` seconds, evenly, showing itself over the first and hiding over the last.
    void VisualizeProgression(float duration);
    /// Touches count no longer, a skip on its way is dropped, and the skip hint goes.
    void Disarm();
    bool IsSkipped() const { return skipped; }

private:
    void OnTouchUp(Vec2 position);

    Inject<UITouchUpEvent> uiTouchUp{this, "uiTouchUp"};

    Handle<CanvasGroup> skipButtonCanvasGroup;
    Handle<Slider> slider;
    Handle<CanvasGroup> canvasgroup;

    bool wantsToSkip = false;
    bool skipped = false;
    bool inProgress = false;
    Tween skipHint;
    /// The bar's fade after the second touch, at whose end the skip is handed on.
    Tween skipping;
};

}  // namespace wf
