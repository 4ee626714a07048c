/*
 * Draws one moment of a breath: the small circle's place, the label's and the group's alpha, the
 * rings and the scene's sphere. Callers set the public fields and then call `Refresh`, without
 * which they change nothing on screen; `SetLabel` acts at once.
 */
#include "guides/exercises/breathing_indicator_ui.h"

#include <numbers>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "guides/exercises/exercise_indicator_container.h"

namespace wf {
namespace {

constexpr float kRingAlpha = 0.2f;

}  // namespace

WF_COMPONENT(BreathingIndicatorUI);

void BreathingIndicatorUI::Describe(Fields& f) {
    f("radius", radius);
    f("canvasGroup", canvasGroup);
    f("circleRectTr", circleRectTr);
    f("actionLabel", actionLabel);
    f("layers", layers);
}

void BreathingIndicatorUI::Awake() {
    indicator = ExerciseIndicatorContainer::Find();
}

void BreathingIndicatorUI::SetLabel(std::string text) {
    actionLabel->SetText(std::move(text));
}

void BreathingIndicatorUI::Refresh() {
    canvasGroup->SetAlpha(Visibility);
    actionLabel->SetColor(actionLabel->GetColor().WithAlpha(LabelVisibility));

    // Half a turn per breath direction. Value 0 is the top, 0.5 is the far right when inhaling and
    // the far left when exhaling, and 1 is the bottom, where both sides meet without a jump.
    const float turn = Value * std::numbers::pi_v<float>;
    const float side = Inhale ? 1.f : -1.f;
    circleRectTr->SetAnchoredPosition({std::sin(turn) * radius * side, std::cos(turn) * radius});

    if (indicator) indicator->SetSphereScale(Value);

    const int count = static_cast<int>(layers.size());
    for (int i = 0; i < count; ++i) {
        Graphic& ring = *layers[i];
        ring.SetColor(ring.GetColor().WithAlpha(Lerp(0.f, kRingAlpha, Value)));
        // The first layer grows most: with three layers a full breath scales them to 4, 3 and 2,
        // and empty lungs bring all to 1.
        ring.Object().SetLocalScale(Vec3(1) + Vec3(1) * Value * static_cast<float>(count - i));
    }
}

}  // namespace wf
