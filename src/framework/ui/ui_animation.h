#pragma once

#include "engine/core/enum.h"
#include "framework/ui/animated_widget.h"

namespace wf {

class CanvasGroup;
class Image;
class RectTransform;

WF_ENUM(UIAnimationState, Unset, In, Out);

/// A way in and a way out. Asking for the direction it already has does nothing; asking for the other one interrupts
/// the running tween, whose completion then never comes.
class UIAnimation : public AnimatedWidget {
public:
    using State = UIAnimationState;

    void Describe(Fields& f) override;

    /// Whether an enclosing `AnimatedUIGroup` leaves this animation alone.
    bool IgnoreGroup() const { return ignoreGroup; }
    bool IsAnimating() const { return tween.IsPlaying(); }
    /// The direction last started or set.
    State CurrentState() const { return currentState; }

    virtual void AnimateIn() { Animate(State::In); }
    virtual void AnimateOut() { Animate(State::Out); }
    /// Goes there at once.
    void SetStateTo(State state);

protected:
    /// Done already when there is nothing to animate.
    virtual Tween StartTween(State direction) = 0;
    virtual void JumpTo(State) {}
    virtual void OnAnimationInComplete() { Remove(this); }
    virtual void OnAnimationOutComplete() { Remove(this); }
    virtual void Initialize();

    /// Heads for `direction` until `newTween` completes.
    void Follow(State direction, const Tween& newTween);
    const Tween& CurrentTween() const { return tween; }

    /// The starting state has to be in place before a group around it starts to animate.
    bool WakesFirst() const override { return true; }
    void Awake() override { Initialize(); }

private:
    void Animate(State direction);

    State startingState = State::Unset;
    bool ignoreGroup = false;
    Tween tween;
    State currentState = State::Unset;
};

/// Moves a rectangle between two anchored positions.
class TransformRectTransform : public UIAnimation {
public:
    struct TransformData {
        Vec2 Position{0.f};
        float Duration = 0.3f;
        Ease Easing = Ease::Unset;

        void Describe(Fields& f);
    };

    void Describe(Fields& f) override;

protected:
    Tween StartTween(State direction) override;
    void JumpTo(State state) override;

private:
    const TransformData& DataOf(State state) const { return state == State::In ? animateInData : animateOutData; }

    Handle<RectTransform> target;
    TransformData animateInData;
    TransformData animateOutData;
};

/// A fade, which always starts from the far end.
class FadeAnimation : public UIAnimation {
public:
    struct FadeData {
        float Delay = 0;
        float TargetAlpha = 0;
        float Duration = 0.2f;
        Ease Easing = Ease::Unset;

        void Describe(Fields& f);
    };

    void Describe(Fields& f) override;

protected:
    float AlphaOf(State state) const { return (state == State::In ? animateInData : animateOutData).TargetAlpha; }

    template <class Target>
    Tween Fade(const Handle<Target>& target, State direction);

private:
    FadeData animateInData{.TargetAlpha = 1};
    FadeData animateOutData;
};

/// Fades a canvas group, by default its own, which takes and blocks pointers only while it is in.
class FadeCanvasGroup : public FadeAnimation {
public:
    void Describe(Fields& f) override;

protected:
    void OnLoaded() override;
    Tween StartTween(State direction) override;
    void JumpTo(State state) override;
    void OnAnimationInComplete() override;
    void OnAnimationOutComplete() override;

private:
    Handle<CanvasGroup> target;
};

/// Fades an image, by default its own. It takes a starting state only from a group.
class FadeImage : public FadeAnimation {
public:
    void Describe(Fields& f) override;

protected:
    void OnLoaded() override;
    void Initialize() override {}
    Tween StartTween(State direction) override;
    void JumpTo(State state) override;

private:
    Handle<Image> target;
};

/// Slaps a rectangle down like a sticker, every time it is asked to. It has no way out: that ends with the way in.
class SlapRectTransform : public UIAnimation {
public:
    struct SlapData {
        float Delay = 0;
        float StartScale = 0;
        float StartRotation = 0;
        float Duration = 0.2f;
        float PunchAmount = 0.1f;
        float PunchDuration = 0.2f;
        Ease Easing = Ease::Unset;

        void Describe(Fields& f);
    };

    void Describe(Fields& f) override;

    void AnimateIn() override { Follow(State::In, StartTween(State::In)); }
    void AnimateOut() override { Follow(State::Out, CurrentTween()); }

protected:
    void OnLoaded() override { identityRotation = Object().LocalRotation(); }
    Tween StartTween(State direction) override;

private:
    Handle<RectTransform> target;
    SlapData animateInData;
    Quat identityRotation;
};

}  // namespace wf
