#include "framework/ui/ui_effects.h"

#include "engine/core/clock.h"

namespace wf {
namespace {

constexpr float kSpinnerStepDegrees = 30;

}  // namespace

WF_COMPONENT(UIRotator);
WF_COMPONENT(UILoaderRotator);

void UIRotator::Describe(Fields& f) {
    f("rotationSpeed", rotationSpeed);
}

void UIRotator::Update() {
    Object().SetRotation(AngleAxis(Time::DeltaTime() * rotationSpeed, kForward) * Object().Rotation());
}

void UILoaderRotator::Describe(Fields& f) {
    f("spinner", spinner);
    f("rotateTimeout", rotateTimeout);
}

void UILoaderRotator::Update() {
    rotateTime += Time::DeltaTime();
    if (rotateTime <= rotateTimeout) return;
    rotateTime = 0;
    SceneObject& turned = spinner ? *spinner : Object();
    turned.SetLocalRotation(turned.LocalRotation() * AngleAxis(-kSpinnerStepDegrees, kForward));
}

}  // namespace wf
