#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

// Small animals that make the street lively, and jump when they are tapped.
namespace wf {

class Animator;
struct Gesture;

class BaseCritterVisual : public Component {
public:
    void Describe(Fields& f) override;

    virtual void Show(bool showParticles);
    virtual void Hide();

    /// Shown only in the area of the page that brought it out, right after the page is answered.
    bool CurrentAreaOnly() const { return currentAreaOnly; }

protected:
    /// Makes `visual` tappable, within half a unit of its origin.
    void Awake() override;
    virtual void OnTap() {}

    /// What is shown, tapped and moved; a child of the critter's object.
    Handle<SceneObject> visual;
    /// The first on or below the critter's object; may be missing.
    Handle<Animator> anim;

private:
    void Start() override;
    void OnSimpleTap(const Gesture& gesture);
    void SpawnParticles() const;

    /// Plays by itself and removes itself.
    Asset<Template> spawnParticles;
    bool doShowAutomatically = false;
    bool currentAreaOnly = false;
};

/// Stays where it is, and plays a second clip over its first now and then.
class AnimatedCritterVisual : public BaseCritterVisual {
public:
    void Describe(Fields& f) override;
    void Show(bool showParticles) override;

private:
    Routine RepeatSecondAnimation();

    std::string secondAnimationName;
    RoutineHandle secondaryLoop;
};

/// Wanders about in a box round the place where it woke, with its +Z ahead. A tap sends it somewhere else.
class RandomMoveCritterVisual : public BaseCritterVisual {
public:
    void Describe(Fields& f) override;
    void Show(bool showParticles) override;
    void Hide() override;

private:
    void Awake() override;
    void OnTap() override { Rest(0); }
    /// Stands still for that long, and then wanders on.
    void Rest(float seconds);
    Routine Wander(float pause);
    Vec3 PickTarget() const;
    /// True once it is there.
    bool StepTowards(Vec3 target);

    float movementSpeed = 1;
    float lookAtSpeed = 5;
    float moveRadius = 1;
    Vec3 maxMoveRect{1};
    Vec2 minMaxWaitTime{0};
    bool keepUpright = false;
    /// The animation goes on while it rests.
    bool flyingAnimation = false;

    Vec3 originalPosition{0};
    RoutineHandle wandering;
};

}  // namespace wf
