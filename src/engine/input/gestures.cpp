/*
 * Recognizes taps, swipes, drags, pinches and twists from the touches of each frame and raises
 * them as events. Touches are first merged into a list of fingers that lasts across frames; then
 * come landing and resting fingers, the two-finger pair, and lifted fingers. A finger belongs to
 * the interface or to the world from its landing on, and only world fingers make gestures. The
 * right mouse button and the wheel raise two-finger events of their own without entering the list.
 */
#include "engine/input/gestures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/input/picking.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace wf::Gestures {
namespace {

/// How far a finger may wander and still count as resting.
constexpr float kSlackInches = 0.06f;
constexpr float kTwistSlackDegrees = 3.f;
constexpr float kScreenWidthsPerNotch = 0.03f;
constexpr float kDegreesPerNotch = 7.5f;

// In pixels, so that the distance is the same to the hand on any display: at 200 dots per inch it
// is 12.
float Slack() {
    return kSlackInches * Screen::Dpi();
}

// The cross product over the dot product gives a signed angle from -180 to 180, positive when
// turning counter-clockwise with y upwards. From (1, 0) to (0, 1) is 90.
float DegreesBetween(Vec2 from, Vec2 to) {
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) * kRadToDeg;
}

/// A listener that throws must not leave a finger half tracked.
void Raise(const GestureEvents::GestureEvent& event, const Gesture& gesture) {
    Guarded([&] { event.Invoke(gesture); });
}

struct Finger {
    Touch Now;
    bool OnInterface = false;
    Handle<SceneObject> Picked{};
    /// It has had company, so it will not tap, drag or swipe any more.
    bool Shared = false;
    // Stays set until the finger lifts, even if it returns to where it started.
    bool Swiping = false;
    bool Dragging = false;
};

/// The two oldest fingers on the world.
struct Pair {
    // Ids rather than pointers, because the list of fingers moves its elements when it grows or
    // shrinks.
    int FirstId = 0;
    int SecondId = 0;
    Vec2 Middle{0.f};
    /// From the first finger to the second: at the start, and in the latest frame.
    Vec2 StartSpan{0.f};
    Vec2 Span{0.f};
    bool Pinching = false;
    bool Twisting = false;
};

class Recognizer {
public:
    GestureEvents Events;
    bool InterfaceBlocks = true;

    void Step() {
        Track();
        for (Finger& finger : fingers) {
            if (finger.Now.Phase == TouchPhase::Began) Land(finger);
            if (finger.Now.Phase == TouchPhase::Held) Hold(finger);
        }
        // Must come before lifted fingers are erased, as it looks up both fingers of the pair
        // without checking that they are there.
        StepPair();
        // The index stays put after an erasure, since the next finger has moved into its place.
        // Erasing keeps the landing order, by which a pair is chosen.
        for (std::size_t i = 0; i < fingers.size();) {
            if (fingers[i].Now.IsDown()) {
                ++i;
                continue;
            }
            Lift(fingers[i]);
            fingers.erase(fingers.begin() + static_cast<std::ptrdiff_t>(i));
        }
        StepRightButton();
        StepWheel();
    }

private:
    bool IsBlocked(Vec2 position) const { return InterfaceBlocks && Picking::InterfaceAt(position); }

    Finger* Find(int id) {
        const auto found = std::ranges::find(fingers, id, [](const Finger& finger) { return finger.Now.Id; });
        return found == fingers.end() ? nullptr : &*found;
    }

    int WorldCount() const { return static_cast<int>(std::ranges::count(fingers, false, &Finger::OnInterface)); }

    Gesture Describe(const Finger& finger) const {
        // At least one touch is reported, as a finger on the interface does not count as a world
        // finger.
        return {.Position = finger.Now.Position,
                .Delta = finger.Now.Delta,
                .TouchCount = std::max(WorldCount(), 1),
                .PickedObject = finger.Picked,
                .SwipeVector = finger.Now.Position - finger.Now.StartPosition};
    }

    /// Takes in every touch before any event is raised, so that fingers which land together are counted together.
    void Track() {
        for (const Touch& touch : Input::Touches()) {
            if (Finger* known = Find(touch.Id)) {
                // A touch that is neither known nor just begun is ignored, for its landing was not
                // seen.
                known->Now = touch;
            } else if (touch.Phase == TouchPhase::Began) {
                // Settled once for the touch: a finger that slides off a button still belongs to
                // the interface. The object is picked here too and does not change as the finger
                // moves.
                const bool blocked = IsBlocked(touch.Position);
                fingers.push_back(
                    {touch, blocked, (blocked ? Picking::InterfaceAt : Picking::WorldAt)(touch.Position)});
            }
        }
        if (WorldCount() < 2) return;
        // Nothing sets this back. When one of two fingers lifts, the other goes on raising
        // TouchDown and TouchUp but cannot tap.
        for (Finger& finger : fingers) finger.Shared = true;
    }

    void Land(const Finger& finger) {
        Raise(finger.OnInterface ? Events.OverInterface : Events.TouchStart, Describe(finger));
    }

    void Hold(Finger& finger) {
        const Gesture gesture = Describe(finger);
        if (finger.OnInterface) return Raise(Events.OverInterface, gesture);
        Raise(Events.TouchDown, gesture);
        if (finger.Shared || gesture.Delta == Vec2(0.f)) return;

        // Measured from the landing point, so slow movement adds up. In the frame that crosses the
        // slack, DragStart comes first, then Drag and Swipe.
        if (!finger.Swiping && glm::length(gesture.SwipeVector) > Slack()) {
            finger.Swiping = true;
            finger.Dragging = static_cast<bool>(finger.Picked);
            if (finger.Dragging) Raise(Events.DragStart, gesture);
        }
        if (finger.Dragging) Raise(Events.Drag, gesture);
        if (finger.Swiping) Raise(Events.Swipe, gesture);
    }

    void Lift(const Finger& finger) {
        const Gesture gesture = Describe(finger);
        if (finger.OnInterface) return Raise(Events.InterfaceTouchUp, gesture);
        if (finger.Dragging) Raise(Events.DragEnd, gesture);
        if (finger.Swiping) Raise(Events.SwipeEnd, gesture);
        // A touch that was cancelled rather than ended is no tap, though it still raises TouchUp.
        if (!finger.Swiping && !finger.Shared && finger.Now.Phase == TouchPhase::Ended)
            Raise(Events.SimpleTap, gesture);
        Raise(Events.TouchUp, gesture);
    }

    void StepPair() {
        if (!pair) return StartPair();
        // Both are still listed: fingers are erased only after this step, and the pair is dropped
        // in the same frame in which either comes up.
        Finger& first = *Find(pair->FirstId);
        Finger& second = *Find(pair->SecondId);
        const Vec2 middle = (first.Now.Position + second.Now.Position) / 2.f;
        const Gesture gesture{.Position = middle, .Delta = middle - pair->Middle, .TouchCount = WorldCount()};
        pair->Middle = middle;

        if (first.Now.IsDown() && second.Now.IsDown()) {
            Raise(Events.TwoFingerDown, gesture);
            return Deform(gesture, second.Now.Position - first.Now.Position);
        }
        if (pair->Pinching) {
            // This also ends the drag that the pinch grew out of.
            first.Dragging = false;
            // Sent after every pinch, even when no DragStart came before it.
            Raise(Events.DragEnd, gesture);
        }
        Raise(Events.TwoFingerUp, gesture);
        // If two free fingers remain, they form a new pair in the next frame.
        pair.reset();
    }

    void StartPair() {
        const auto isFree = [](const Finger& finger) { return !finger.OnInterface && finger.Now.IsDown(); };
        const auto first = std::ranges::find_if(fingers, isFree);
        if (first == fingers.end()) return;
        const auto second = std::find_if(first + 1, fingers.end(), isFree);
        if (second == fingers.end()) return;

        const Vec2 span = second->Now.Position - first->Now.Position;
        // The first frame only announces the pair. Pinching and twisting are measured from the
        // next one on, against this span.
        pair = Pair{first->Now.Id, second->Now.Id, first->Now.Position + span / 2.f, span, span};
        Raise(Events.TwoFingerStart, {.Position = pair->Middle, .TouchCount = WorldCount()});
    }

    /// The first step of a pinch or twist includes the slack it had to overcome, so the steps add up to the whole.
    void Deform(Gesture gesture, Vec2 span) {
        // With a slack of 12 and a starting span of 100, spans of 108, 115 and 118 give 8, which
        // is held back, then 15, then 3. The two raised steps add up to the full 18.
        gesture.PinchDelta = glm::length(span) - glm::length(pair->Pinching ? pair->Span : pair->StartSpan);
        gesture.TwistAngle = DegreesBetween(pair->Twisting ? pair->Span : pair->StartSpan, span);
        // Only after both differences are taken, as they need the span of the frame before.
        pair->Span = span;
        // Once begun, a pinch stays one until the pair ends, so later steps may be smaller than
        // the slack. Twisting is tracked separately, and both can be raised in one frame.
        pair->Pinching |= std::abs(gesture.PinchDelta) > Slack();
        pair->Twisting |= std::abs(gesture.TwistAngle) > kTwistSlackDegrees;
        if (pair->Pinching && gesture.PinchDelta != 0.f) Raise(Events.Pinch, gesture);
        if (pair->Twisting && gesture.TwistAngle != 0.f) Raise(Events.Twist, gesture);
    }

    void StepRightButton() {
        const std::optional<Touch>& button = Input::RightButton();
        if (!button) return;
        // Decided at the press and kept until the next, so a hold that began on the interface
        // raises nothing even after it leaves it.
        if (button->Phase == TouchPhase::Began) rightButtonOnWorld = !IsBlocked(button->Position);
        if (!rightButtonOnWorld) return;

        const Gesture gesture{.Position = button->Position, .Delta = button->Delta, .TouchCount = 2};
        if (button->Phase == TouchPhase::Began) return Raise(Events.TwoFingerStart, gesture);
        Raise(button->IsDown() ? Events.TwoFingerDown : Events.TwoFingerUp, gesture);
    }

    void StepWheel() {
        if (Input::Wheel() == 0.f || IsBlocked(Input::PointerPosition())) return;
        Gesture gesture{.Position = Input::PointerPosition(), .TouchCount = 2};
        if (Input::IsWheelShifted()) {
            // Two notches turn by 15 degrees.
            gesture.TwistAngle = Input::Wheel() * kDegreesPerNotch;
            return Raise(Events.Twist, gesture);
        }
        // One notch on a screen 720 wide pinches by 21.6 pixels.
        gesture.PinchDelta = Input::Wheel() * kScreenWidthsPerNotch * Screen::Size().x;
        Raise(Events.Pinch, gesture);
        // The wheel has no release, so each step closes at once with the event that also ends a
        // pinch by fingers.
        Raise(Events.DragEnd, gesture);
    }

    std::vector<Finger> fingers;
    std::optional<Pair> pair;
    bool rightButtonOnWorld = false;
};

}  // namespace

GestureEvents& Events() {
    return Global<Recognizer>().Events;
}
void SetInterfaceBlocks(bool blocks) {
    Global<Recognizer>().InterfaceBlocks = blocks;
}
void Recognize() {
    Global<Recognizer>().Step();
}

}  // namespace wf::Gestures
