/*
 * Drives animated buttons, panels and groups through taps, presses and stepped time, and checks
 * which callbacks run and in what order. Running animations share one lock, read through
 * IsAnyWidgetAnimating, which makes buttons drop clicks while it is held. Callbacks append names
 * to the fixture's list, and TakeEvents empties it, so each check sees just what happened since
 * the one before.
 */
#include "framework/ui/animated_widget.h"

#include "engine/core/global.h"
#include "engine/ui/canvas.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "framework/ui/animated_ui_group.h"
#include "framework/ui/touch_widgets.h"
#include "framework/ui/ui_hooks.h"
#include "support/ui_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The group starts out and animates in by itself. Fade follows it, while Apart ignores it and so
// stays at its own starting state, Out.
constexpr const char* kFadingGroup = R"(<Rect name="W"><AnimatedUIGroup startingState="Out" animateInOnAwake="true"/>
    <Rect name="Fade"><CanvasGroup/><FadeCanvasGroup/></Rect>
    <Rect name="Apart"><CanvasGroup/><FadeCanvasGroup ignoreGroup="true" startingState="Out"/></Rect></Rect>)";

class AnimatedWidgetTest : public UiTest {
protected:
    static bool IsLocked() { return AnimatedWidget::IsAnyWidgetAnimating(); }

    template <class Source>
    void Record(Source& source, std::string name) {
        // The name is captured by copy because the listener runs long after this call has
        // returned.
        source.AddListener(this, [=, this] { events.push_back(name); });
    }
    Callback<> Note(std::string name) {
        return {this, [=, this] { events.push_back(name); }};
    }
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

TEST_F(AnimatedWidgetTest, AButtonClicksAfterItsPunchAndDropsOtherClicksMeanwhile) {
    Show(R"(<Use template="UI/Button" name="A"/><Use template="UI/RoundButton" name="B" position="0 400"/>)");
    Global<UIHooks>().PlayButtonSound = [this] { events.push_back("sound"); };
    Record(Get<AnimatedButton>("A").InstantClickSignal, "instant");
    Record(Get<AnimatedButton>("A").ClickSignal, "click");
    Record(Get<AnimatedButton>("B").InstantClickSignal, "other");

    Tap("A");
    // A is still in its punch, so this click is dropped and not kept for later: "other" turns up
    // in neither check.
    Tap("B");
    EXPECT_THAT(TakeEvents(), ElementsAre("instant", "sound"));
    StepSeconds(0.3);
    EXPECT_THAT(TakeEvents(), ElementsAre("click"));

    Get<AnimatedButton>("A").Disable();
    Tap("A");
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(AnimatedWidgetTest, TheLockComesFreeHoweverAnAnimationIsStopped) {
    // The first two widgets begin to animate when shown and need no start. The other two wait for
    // a touch.
    const std::pair<const char*, std::function<void()>> widgets[] = {
        {R"(<Rect name="W"><AnimatedPanel duration="1"/></Rect>)", [] {}},
        {kFadingGroup, [] {}},
        {R"(<Rect name="W"><Button/><AnimatedButton/></Rect>)", [&] { Tap("W"); }},
        {R"(<Rect name="W"><AnimatedTouchButton requiredTime="0"/></Rect>)",
         [&] {
             Press({500, 500});
         }},
    };
    // A widget can be destroyed, or be switched off with its tweens killed. Tweens are killed by
    // target, so each object and its CanvasGroup are both named. In either case the widget can't
    // rely on a tween reaching its end to give the lock back.
    const std::function<void(SceneObject&)> stops[] = {
        [](SceneObject& object) { object.Destroy(); },
        [](SceneObject& object) {
            object.SetActive(false);
            object.ForEachInSubtree([](SceneObject& each) {
                Tween::KillAll(&each);
                Tween::KillAll(each.GetComponent<CanvasGroup>());
            });
        },
    };
    for (const auto& [xml, start] : widgets) {
        for (const auto& stop : stops) {
            SceneObject& canvas = Show(xml);
            start();
            // Without this check, a widget that never took the lock would pass the one below.
            ASSERT_TRUE(IsLocked()) << xml;
            stop(Find("W"));
            Step();
            EXPECT_FALSE(IsLocked()) << xml;
            // The touch button case leaves the pointer down, and the next round has to begin with
            // it up.
            Release();
            canvas.Destroy();
        }
    }
}

TEST_F(AnimatedWidgetTest, AnInterruptedPopOutNeverFinishes) {
    Show(R"(<Rect name="W"><AnimatedPanel popInOnAwake="false"/></Rect>)");
    // A handle is used because the panel goes away after its pop-out, and the last check has to be
    // able to see that.
    const Handle<AnimatedPanel> panel = &Get<AnimatedPanel>("W");
    Record(panel->PoppedInSignal, "in");
    Record(panel->PoppedOutSignal, "out");

    panel->PopOut(Note("never"), true);
    Step(3);
    // Popping in reports at once, with no step in between, and the callback of the pop-out it
    // interrupts is dropped for good.
    panel->PopIn(Note("shown"), true);
    EXPECT_THAT(TakeEvents(), ElementsAre("in", "shown"));
    EXPECT_FALSE(IsLocked());

    panel->PopOut(Note("hidden"), true);
    // The panel counts as popped in until its pop-out has finished.
    EXPECT_TRUE(panel->CurrentlyPoppedIn());
    StepSeconds(0.2);
    EXPECT_THAT(TakeEvents(), ElementsAre("out", "hidden"));
    EXPECT_FALSE(panel);
}

TEST_F(AnimatedWidgetTest, AGroupTurnedRoundFinishesOnceAndLeavesOthersAlone) {
    Show(kFadingGroup);
    const Handle<AnimatedUIGroup> group = &Get<AnimatedUIGroup>("W");
    // The faded object lets touches through until its animation in is over.
    EXPECT_FALSE(Get<CanvasGroup>("Fade").BlocksRaycasts());
    StepSeconds(0.3);
    EXPECT_TRUE(Get<CanvasGroup>("Fade").BlocksRaycasts());
    EXPECT_EQ(Get<CanvasGroup>("Apart").Alpha(), 0);

    // Turning round at once discards the first callback. The animation out then takes between 0.1
    // and 0.3 seconds, holding the lock, and the group is gone when it ends.
    group->AnimateIn(Note("never"));
    group->AnimateOut(Note("out"), true);
    StepSeconds(0.1);
    EXPECT_TRUE(group && IsLocked());
    StepSeconds(0.2);
    EXPECT_THAT(TakeEvents(), ElementsAre("out"));
    EXPECT_FALSE(group || IsLocked());
}

TEST_F(AnimatedWidgetTest, WhatCannotAnimateTakesNoLock) {
    Show(
        R"(<Rect name="Slap"><SlapRectTransform target="#."/></Rect><Rect name="Lost"><TransformRectTransform/></Rect>)");
    Get<UIAnimation>("Slap").AnimateIn();
    StepSeconds(0.5);
    Get<UIAnimation>("Slap").AnimateOut();
    Get<UIAnimation>("Lost").AnimateIn();
    // Nothing would run that could release the lock, so taking it here would block the buttons
    // from then on.
    EXPECT_FALSE(IsLocked());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no target")));
}

TEST_F(AnimatedWidgetTest, ATouchButtonTellsTapsAndLongTouchesApart) {
    Show(R"(<Rect name="W" size="200"><AnimatedTouchButton/></Rect>)");
    auto& button = Get<AnimatedTouchButton>("W");
    Record(button.OnTouchUp, "up");
    Record(button.OnDoubleTap, "double");
    Record(button.OnLongTouchDown, "long");
    Record(button.OnLongTouchUp, "long up");
    Record(button.OnLongTouchCanceled, "canceled");
    const Vec2 middle = AreaOf("W").Center();
    StepSeconds(1);

    Tap("W");
    Tap("W");
    // The second tap reports the double tap first and then its own release.
    EXPECT_THAT(TakeEvents(), ElementsAre("up", "double", "up"));

    Press(middle);
    StepSeconds(0.6);
    // Moving 11 away cancels the long touch, and coming back with the pointer still down begins it
    // anew, so "long" is reported twice for one press.
    MoveTo(middle + Vec2(11, 0));
    MoveTo(middle);
    Release();
    EXPECT_THAT(TakeEvents(), ElementsAre("long", "canceled", "long", "long up", "up"));

    Press(middle);
    MoveTo({10, 10});
    Release();
    // The pointer left before the touch had become long, so there is nothing to cancel and no tap
    // either.
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(AnimatedWidgetTest, AHoldButtonRepeatsUntilThePointerLeaves) {
    Show(R"(<Rect name="W" size="200"><HoldButton holdDelay="0.5" repeatInterval="0.2" scaleOnHold="0.9"/></Rect>)");
    auto& button = Get<HoldButton>("W");
    button.OnDown = Note("down");
    button.OnHold = Note("hold");
    button.OnHoldRepeat = Note("repeat");

    Press(AreaOf("W").Center());
    // The hold comes at 0.5 seconds and the repeats at 0.7 and 0.9. The next would be due at 1.1,
    // after the pointer has left.
    StepSeconds(1);
    MoveTo({10, 10});
    StepSeconds(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("down", "hold", "repeat", "repeat"));
    EXPECT_EQ(Find("W").LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace wf
