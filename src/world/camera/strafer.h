#pragma once

#include "world/camera/curve_path.h"
#include "world/camera/strafer_state.h"

namespace wf {

/// A place on an area's path, which dragging slides from the left end (progress 0) to the right end (1).
class IStrafer {
public:
    virtual ~IStrafer() = default;

    virtual Ptr<CurvePath> GetCurvePath() const = 0;
    virtual float Progress() const = 0;
    /// On a path of no length every step reaches the right end.
    virtual bool ReachedLeft() const = 0;
    virtual bool ReachedRight() const = 0;

    /// The second takes a world position and direction, after every move.
    virtual void SetListeners(Callback<StraferState> onStateChanged, Callback<Vec3, Vec3> onPositionUpdated) = 0;

    /// Stops a glide.
    virtual void StartStrafe() = 0;
    /// One frame's drag, in -1..1. The distance covered does not depend on how many frames a drag takes.
    virtual void Strafe(float deltaMove) = 0;
    /// Unless `instant`, glides on at the last step's pace and slows down.
    virtual void StopStrafe(bool instant) = 0;

    /// These two report their state even when it has not changed.
    virtual void SetToLeft() = 0;
    virtual void SetToRight() = 0;
    /// Clamped to 0..1; what is not a number counts as 0.
    virtual void SetProgress(float value) = 0;
    /// Eases there over that time, slowing down at the end. A drag, or the end of one, stops it as it stops a glide.
    virtual void GlideTo(float progress, float seconds) = 0;

    virtual CurvePath::Evaluation Evaluate(float atProgress) const = 0;
    CurvePath::Evaluation EvaluateLeft() const { return Evaluate(0); }
    CurvePath::Evaluation EvaluateRight() const { return Evaluate(1); }
};

/// Uses the `CurvePath` of its own object.
class Strafer : public Component, public IStrafer {
public:
    using State = StraferState;

    void Describe(Fields& f) override { f("easingDamping", easingDamping); }

    Ptr<CurvePath> GetCurvePath() const override { return curvePath.Get(); }
    float Progress() const override { return progress; }
    bool ReachedLeft() const override { return reachedLeft; }
    bool ReachedRight() const override { return reachedRight; }
    void SetListeners(Callback<State> onStateChanged, Callback<Vec3, Vec3> onPositionUpdated) override;
    void StartStrafe() override;
    void Strafe(float deltaMove) override;
    void StopStrafe(bool instant) override;
    void SetToLeft() override;
    void SetToRight() override;
    void SetProgress(float value) override;
    void GlideTo(float target, float seconds) override;
    CurvePath::Evaluation Evaluate(float atProgress) const override { return curvePath->Evaluate(atProgress); }

    State GetCurrentState() const { return currentState; }
    void SetMultiplier(float value) { speedMultiplier = value; }

private:
    void OnLoaded() override;
    Routine Glide();
    Routine GlideTowards(float target, float seconds);

    float progress = 0;
    Handle<CurvePath> curvePath;
    bool reachedLeft = false;
    bool reachedRight = false;
    float estimatedCurveLength = 0;
    /// The last step as it would have been in a frame of the nominal length.
    float lastDeltaInput = 0;
    float easingDamping = 10;
    State currentState = State::Idle;
    Callback<State> stateListener;
    Callback<Vec3, Vec3> positionListener;
    float speedMultiplier = 1;
    RoutineHandle glide;
};

}  // namespace wf
