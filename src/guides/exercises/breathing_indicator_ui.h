#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace wf {

class CanvasGroup;
class ExerciseIndicatorContainer;
class Graphic;
class RectTransform;
class Text;

/// The breath ring: a small circle goes once round it per breath, down the right on the way in and back up the left,
/// while the rings and the scene's sphere swell with the breath.
class BreathingIndicatorUI : public Component {
public:
    /// 0 with empty lungs, 1 when full.
    float Value = 0;
    float LabelVisibility = 0;
    float Visibility = 0;
    bool Inhale = false;

    void Describe(Fields& f) override;

    void SetLabel(std::string text);
    /// Shows the four values above.
    void Refresh();

private:
    void Awake() override;

    float radius = 10;
    Handle<CanvasGroup> canvasGroup;
    Handle<RectTransform> circleRectTr;
    Handle<Text> actionLabel;
    std::vector<Handle<Graphic>> layers;
    Handle<ExerciseIndicatorContainer> indicator;
};

}  // namespace wf
