#pragma once

#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace wf {

/// The sphere of the exercise scene, on the object tagged "ExerciseIndicators". Values run from 0, its smallest, to 1.
class ExerciseIndicatorContainer : public Component {
public:
    static constexpr std::string_view kTag = "ExerciseIndicators";

    /// The one in the exercise scene, or null when the scene has none.
    static Ptr<ExerciseIndicatorContainer> Find();

    void Describe(Fields& f) override;

    void SetSphereScale(float value);
    float GetSphereScale() const;
    void PunchSphereScale(float amount);
    /// From where the sphere stands now.
    Tween TweenSphereScale(float to, float duration, Ease ease);

private:
    Handle<SceneObject> spherePunchScale;
    Handle<SceneObject> sphereScale;
    /// The scale at 0 and at 1.
    Vec2 minMaxSphereScale{0.5f, 1};
};

}  // namespace wf
