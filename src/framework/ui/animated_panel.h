#pragma once

#include "engine/core/enum.h"
#include "framework/ui/animated_widget.h"

namespace wf {

class CanvasGroup;

WF_ENUM(PanelAnimationType, Scale, Punch, Fade, Move);

/// Pops its object in and out, from wherever it is: a panel that grows from nothing is laid out at scale 0. A pop that
/// is interrupted never finishes, so its signal, its callback and its destruction do not come.
class AnimatedPanel : public AnimatedWidget {
public:
    using AnimationType = PanelAnimationType;

    Event<> PoppedInSignal;
    Event<> PoppedOutSignal;

    void Describe(Fields& f) override;

    /// Changes when a pop finishes.
    bool CurrentlyPoppedIn() const { return currentlyPoppedIn; }
    AnimationType SelectedAnimationType() const { return selectedAnimationType; }

    /// An instant pop finishes inside the call.
    void PopIn(Callback<> onPopIn = {}, bool instant = false);
    void PopOut(Callback<> onPopOut = {}, bool destroyOnFinish = false, bool instant = false);
    void PopOut(bool destroyOnFinish) { PopOut({}, destroyOnFinish); }
    void SetPoppedIn(bool in, bool instant) { in ? PopIn({}, instant) : PopOut({}, false, instant); }

protected:
    void Awake() override;

private:
    void Pop(bool in, bool instant, Callback<> finish);
    /// Done already when there is nothing to animate.
    Tween StartTween(bool in);
    void JumpTo(bool in);

    AnimationType selectedAnimationType = AnimationType::Scale;
    bool popInOnAwake = true;
    float duration = 0.15f;
    Ease easeIn = Ease::Unset;
    Ease easeOut = Ease::Unset;
    /// Plays without holding the input lock.
    bool ignoreAnimation = false;
    Handle<CanvasGroup> canvasGroup;
    Vec2 moveIn{0.f};
    Vec2 moveOut{0.f};
    float punchScale = 0.6f;
    int punchFrequency = 10;
    float punchElasticity = 0.9f;

    bool currentlyPoppedIn = false;
    Tween tweener;
};

}  // namespace wf
