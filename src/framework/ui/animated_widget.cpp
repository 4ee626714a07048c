/*
 * Keeps one shared list of the widgets that are animating, which serves as the input lock: it is
 * held while the list has a live entry.
 */
#include "framework/ui/animated_widget.h"

#include <algorithm>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace wf {
namespace {

struct InputLock {
    /// A destroyed widget's handle is empty, and so holds nothing.
    std::vector<Handle<AnimatedWidget>> animatingWidgets;
};

}  // namespace

bool AnimatedWidget::IsAnyWidgetAnimating() {
    return std::ranges::any_of(Global<InputLock>().animatingWidgets, [](AnimatedWidget* widget) { return widget; });
}

void AnimatedWidget::Add(AnimatedWidget* widget) {
    // Removing first leaves at most one entry per widget, so one Remove is enough.
    Remove(widget);
    Global<InputLock>().animatingWidgets.emplace_back(widget);
}

void AnimatedWidget::Remove(AnimatedWidget* widget) {
    std::erase_if(Global<InputLock>().animatingWidgets,
                  [widget](AnimatedWidget* each) { return !each || each == widget; });
}

void AnimatedWidget::LockUnlessKilled(const Tween& tween) {
    // A tween that is not playing takes no lock, as no kill might follow to release it.
    if (!tween.IsPlaying()) return;
    Add(this);
    tween.OnKill({this, [this] { Remove(this); }});
}

bool AnimatedWidget::Require(bool isSet, std::string_view what) const {
    if (!isSet) Log::Error("Can't animate '{}' as it has no {}.", Object().HierarchyPath(), what);
    return isSet;
}

}  // namespace wf
