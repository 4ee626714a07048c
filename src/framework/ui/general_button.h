#pragma once

#include "framework/core/view.h"

namespace wf {

class AnimatedButton;
class AnimatedPanel;

/// A heads-up button. All of them are in `Refs<IGeneralButtonUI>`, so that one command can switch them together.
class IGeneralButtonUI {
public:
    virtual void SetEnabled(bool enable) = 0;
    virtual void SetVisible(bool visible, bool instant) = 0;
    virtual void SetNewIndicatorVisible(bool visible, bool instant) = 0;
    virtual void PopoutAndDestroy() = 0;

protected:
    ~IGeneralButtonUI() = default;
};

/// All of `GeneralButtonUIView` that does not depend on its signal.
class AbstractGeneralButtonUIView : public View, public virtual IGeneralButtonUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    void SetEnabled(bool enable) override;
    void SetVisible(bool visible, bool instant) override;
    void SetNewIndicatorVisible(bool visible, bool instant) override;
    /// Leaves the layout that it is in at once.
    void PopoutAndDestroy() override;

    bool ButtonVisible() const;
    bool NewIndicatorVisible() const;

protected:
    /// From now on the signal comes when the press is accepted, not after its animation.
    void UseInstantClickSignal() { isInstant = true; }

private:
    virtual void OnClicked() = 0;

    Inject<Refs<IGeneralButtonUI>> generalButtonRefs{this, "generalButtonRefs"};

    Handle<AnimatedButton> button;
    Handle<AnimatedPanel> animatedPanel;
    /// The badge for new content; may be left out.
    Handle<AnimatedPanel> newIndicator;
    bool isInstant = false;
};

/// A heads-up button that dispatches the signal T.
template <class T>
class GeneralButtonUIView : public AbstractGeneralButtonUIView {
    Inject<T> clickedEvent{this, "clickedEvent"};

    void OnClicked() override { clickedEvent->Dispatch(); }
};

}  // namespace wf
