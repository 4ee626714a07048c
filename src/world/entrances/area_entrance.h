#pragma once

#include "framework/core/signal.h"
#include "framework/core/view.h"

namespace wf {

class AreaTransition;
class IArea;

/// A way between two areas that is taken by tapping an arrow. Each side may have one.
class IAreaEntrance : public virtual IView {
public:
    virtual Ptr<AreaTransition> TransitionReference() const = 0;
    virtual Ptr<IArea> StartArea() const = 0;
    virtual Ptr<IArea> EndArea() const = 0;
    /// The player stands in the start area.
    virtual bool MovingForward() const = 0;

    /// Either arrow, shown or not.
    virtual bool IsInView() const = 0;
    /// Fades the arrow on the player's side. Only an arrow that is shown can be tapped.
    virtual void SetVisible(bool visible) = 0;

    virtual bool IsLocked() const = 0;
    virtual void Lock() = 0;
    /// Dispatches `EntranceUnlockedEvent`.
    virtual void Unlock() = 0;

    bool IsInArea(const IArea* area) const { return area == StartArea().Get() || area == EndArea().Get(); }
};

class EntranceEnteredViewEvent : public Signal<Handle<IAreaEntrance>> {};
class EntranceLeftViewEvent : public Signal<Handle<IAreaEntrance>> {};
class EntranceTappedEvent : public Signal<Handle<IAreaEntrance>> {};
class EntranceUnlockedEvent : public Signal<Handle<IAreaEntrance>> {};

}  // namespace wf
