/*
 * Converts the exercise's sphere value, 0 to 1, into the scale of a scene object and back. Direct
 * setting and tweening both go through SetSphereScale, so the range is applied in one place.
 * Punches use a second handle, apart from the scale that GetSphereScale reads.
 */
#include "guides/exercises/exercise_indicator_container.h"

#include "engine/animation/tween.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"

namespace wf {

WF_COMPONENT(ExerciseIndicatorContainer);

Ptr<ExerciseIndicatorContainer> ExerciseIndicatorContainer::Find() {
    const auto tagged = SceneGraph::Get().FindWithTag(kTag);
    return tagged ? tagged->GetComponent<ExerciseIndicatorContainer>() : nullptr;
}

void ExerciseIndicatorContainer::Describe(Fields& f) {
    f("spherePunchScale", spherePunchScale);
    f("sphereScale", sphereScale);
    f("minMaxSphereScale", minMaxSphereScale);
}

void ExerciseIndicatorContainer::SetSphereScale(float value) {
    sphereScale->SetLocalScale(Vec3(Lerp(minMaxSphereScale.x, minMaxSphereScale.y, Clamp01(value))));
}

float ExerciseIndicatorContainer::GetSphereScale() const {
    // With the default range of 0.5 to 1, a value of 0.7 is stored as 0.85 and read back as 0.7.
    // One axis is enough, because SetSphereScale builds the vector from a single number.
    return Clamp01(InverseLerp(minMaxSphereScale.x, minMaxSphereScale.y, sphereScale->LocalScale().y));
}

void ExerciseIndicatorContainer::PunchSphereScale(float amount) {
    Tween::PunchScale(spherePunchScale.Get(), Vec3(amount), 0.5f, 10, 1);
}

Tween ExerciseIndicatorContainer::TweenSphereScale(float to, float duration, Ease ease) {
    return Tween::Float(this, GetSphereScale(), to, duration, {this, &ExerciseIndicatorContainer::SetSphereScale})
        .SetEase(ease);
}

}  // namespace wf
