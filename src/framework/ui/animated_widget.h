#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace wf {

/// The base of everything that holds the input lock: while any widget animates, the interface takes no presses. A
/// widget lets go when its animation ends or is stopped, and when it is destroyed.
class AnimatedWidget : public Component {
public:
    static bool IsAnyWidgetAnimating();

    virtual bool Enabled() const { return true; }

protected:
    /// Holds the lock for a scope of a routine, however the routine ends.
    class ScopedLock {
    public:
        explicit ScopedLock(AnimatedWidget* widget) : widget(widget) { Add(widget); }
        ScopedLock(const ScopedLock&) = delete;
        ScopedLock& operator=(const ScopedLock&) = delete;
        ~ScopedLock() {
            if (widget) Remove(widget);
        }

    private:
        Handle<AnimatedWidget> widget;
    };

    /// Neither counts: one `Remove` undoes any number of `Add`.
    static void Add(AnimatedWidget* widget);
    static void Remove(AnimatedWidget* widget);

    /// Takes the lock and lets go of it if the tween is killed. Letting go on completion is left to the caller.
    void LockUnlessKilled(const Tween& tween);

    /// Logs that `what` is missing when `isSet` is false.
    bool Require(bool isSet, std::string_view what) const;
};

}  // namespace wf
