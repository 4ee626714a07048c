#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace wf {

class Animator;
class ParticleSystem;
class RendererVisibility;

/// The pigeon's figure: it coos, crouches and flies up, comes down again and lights up when it hands over its wisdom.
/// Its clips are "Switch", "On" and "Off".
class WisdomVisual : public Component {
public:
    void Describe(Fields& f) override;

    /// Whether a camera sees the figure; set when it is made.
    Handle<RendererVisibility> Visibility;
    std::string CooEvent;

    SceneObject& LookAtLocation() { return lookAtLocation ? *lookAtLocation : Object(); }
    bool IsOn() const;

    void Open();
    void Close();
    /// Nothing within the time-out of the last coo, or while no camera sees it.
    void Coo();
    void SetDiscovered();
    void FlyUp();
    void FlyDown();

private:
    void Awake() override;
    Routine CooRoutine();
    Routine SwitchOn();
    Routine FlyUpRoutine();
    void SetHeightScale(float height, float seconds);
    void StopMoving();

    std::string positiveGongFX;
    Handle<Animator> wisdomAnimation;
    Handle<SceneObject> lookAtLocation;
    Handle<ParticleSystem> switchParticle;
    Handle<ParticleSystem> onParticle;
    Handle<RendererVisibility> visibility;
    /// The lit-up look.
    Handle<SceneObject> onVisual;
    /// What shrinks once the wisdom has been found.
    Handle<SceneObject> onPigeon;
    /// Real seconds between two coos.
    float cooTimeOut = 90;
    double lastCooTime = 0;
    Vec3 startingPosition{0};

    RoutineHandle switching;
    RoutineHandle flying;
    Tween flight;
};

}  // namespace wf
