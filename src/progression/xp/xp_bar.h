#pragma once

#include <optional>
#include <string>

#include "framework/core/signal.h"
#include "framework/core/view.h"

namespace wf {

/// A screen that wants the level in sight shows the bar until it sends the hide; a gain being counted outlasts that.
class ShowXPBarEvent : public Signal<> {};
class HideXPBarEvent : public Signal<> {};
/// The bar was tapped: it opens the level rewards, or closes them when they are open.
class XPBarClickedEvent : public Signal<> {};

/// The strip at the top that counts each gain up and announces the level it reaches.
class IXPUIView : public virtual IView {
public:
    /// A gain is being counted. Showing the bar for a screen clears it, though the count goes on.
    virtual bool IsXPTweenInProgress() const = 0;
    /// The bar, with its gain line and reminder below it, is in sight or sliding.
    virtual bool IsBarShown() const = 0;
    /// The notice that a level reward is waiting; it punches only when it appears.
    virtual void SetNotifyLevelUpVisible(bool visible) = 0;
    virtual void SetPlayerTitle(const std::string& title) = 0;
    /// Only while the notice is shown.
    virtual void ShowLevelRewardsReminder() = 0;

protected:
    ~IXPUIView() = default;
};

/// What the bar shows of an animated total, and the one level-up of each gain.
class XPBarCount {
public:
    struct Display {
        int level = 0;    ///< From 0; the player is shown one more.
        int inLevel = 0;  ///< XP gathered inside that level.
        float fill = 0;   ///< The bar's share, 0 to 1.
    };

    static Display Show(float xp);

    /// A gain of `amount` that brings the total to `end`: the count starts at the total before it. A count that this
    /// one cuts short keeps the level it was showing, so a boundary that it had not reached yet is still reported.
    void Begin(int end, int amount);
    /// No count: the shown total jumps to `xp`.
    void Settle(int xp);
    /// The count moved on to `xp`. Returns the new level the first time that the shown level passes the one before
    /// the gain; a gain that crosses several levels reports only once.
    std::optional<int> Step(float xp);
    /// The count reached its total.
    void End() { counting = false; }

    float Shown() const { return shown; }
    bool IsCounting() const { return counting; }

private:
    float shown = 0;
    int levelBefore = 0;
    bool levelReported = false;
    bool counting = false;
};

}  // namespace wf
