/*
 * Turns posted events into one steady picture of input for each frame. The Post functions only
 * append to a queue; BeginFrame ages the state of the frame before, then applies events from the
 * front until one refuses. A press and release posted together are thus spread over several
 * frames, with their order kept. Withhold runs after BeginFrame and moves new touches and this
 * frame's keystrokes into lists that the ordinary queries do not read. Everything shares the one
 * InputState behind State().
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <deque>
#include <variant>
#include <vector>

#include "engine/core/global.h"
#include "engine/platform/keyboard.h"

namespace wf::Input {
namespace {

struct TouchDown {
    int Id;
    Vec2 Position;
};
struct TouchMove {
    int Id;
    Vec2 Position;
};
struct TouchUp {
    int Id;
    Vec2 Position;
};
struct CancelTouches {};
struct WheelTurn {
    float Notches;
    bool Shifted;
};

/// Each Apply returns false when its event has to wait for the next frame, and everything behind it waits too.
struct InputState {
    // An event that had to wait stays at the front and is offered again in the next frame.
    std::deque<std::variant<TouchDown, TouchMove, TouchUp, CancelTouches, WheelTurn, Keystroke>> Queue;
    std::vector<Touch> Touches;
    // Find still looks in here, so later moves and releases reach a withheld touch although
    // Touches() no longer lists it.
    std::vector<Touch> WithheldTouches;
    std::optional<Touch> RightButton;
    std::vector<Keystroke> Keystrokes;
    std::vector<Keystroke> WithheldKeystrokes;
    Vec2 Pointer{0.f};
    WheelTurn Wheel{};
    bool BackPressed = false;

    // The pointer leads into a vector or the optional, so it holds only until touches are next
    // added or removed.
    Touch* Find(int id) {
        if (id == kRightButtonTouchId) return RightButton ? &*RightButton : nullptr;
        if (const auto found = std::ranges::find(Touches, id, &Touch::Id); found != Touches.end()) return &*found;
        const auto found = std::ranges::find(WithheldTouches, id, &Touch::Id);
        return found == WithheldTouches.end() ? nullptr : &*found;
    }

    template <class Visit>
    void ForEachTouch(Visit visit) {
        std::ranges::for_each(Touches, visit);
        std::ranges::for_each(WithheldTouches, visit);
        if (RightButton) visit(*RightButton);
    }

    // Finished touches go first: they have had their one frame to be seen, and the loop below
    // would otherwise turn them back into held ones.
    void Age() {
        std::erase_if(Touches, [](const Touch& touch) { return !touch.IsDown(); });
        std::erase_if(WithheldTouches, [](const Touch& touch) { return !touch.IsDown(); });
        if (RightButton && !RightButton->IsDown()) RightButton.reset();
        ForEachTouch([](Touch& touch) {
            touch.Phase = TouchPhase::Held;
            touch.Delta = Vec2(0.f);
        });
        Keystrokes.clear();
        WithheldKeystrokes.clear();
        Wheel = {};
        BackPressed = false;
    }

    bool Apply(const TouchDown& down) {
        // A second press of an id that is still down is dropped. If the earlier touch ended in
        // this frame, the press waits until Age has removed it, so that one id never names two
        // touches.
        if (const Touch* same = Find(down.Id)) return same->IsDown();
        // Keys typed before the press belong to whatever had the focus then, so the press waits
        // for a frame without them.
        if (!Keystrokes.empty()) return false;
        const Touch touch{.Id = down.Id, .Position = down.Position, .StartPosition = down.Position};
        if (down.Id == kRightButtonTouchId)
            RightButton = touch;
        else
            Touches.push_back(touch);
        Pointer = down.Position;
        return true;
    }

    bool Apply(const TouchMove& move) {
        Touch* touch = Find(move.Id);
        // Waiting keeps Position equal to StartPosition for the whole frame in which the touch
        // begins.
        if (touch && touch->Phase == TouchPhase::Began) return false;
        if (touch && touch->IsDown()) {
            // Several moves in one frame add up: from x = 10, moves to 14 and 20 leave a Delta of
            // 10 and a Position of 20.
            touch->Delta += move.Position - touch->Position;
            touch->Position = move.Position;
        }
        Pointer = move.Position;
        return true;
    }

    // A press at x = 0 released at x = 5 takes three frames: Began at 0, Held at 5 with a Delta of
    // 5, then Ended at 5 with no Delta. In the third frame Age has cleared the Delta and the
    // repeated move adds nothing, so the release goes through. A release of an id that is not down
    // is dropped.
    bool Apply(const TouchUp& up) {
        Touch* touch = Find(up.Id);
        if (!touch || !touch->IsDown()) return true;
        // The last stretch of a stroke is reported as a held frame of its own, so that it is painted.
        if (!Apply(TouchMove{up.Id, up.Position}) || touch->Delta != Vec2(0.f)) return false;
        touch->Phase = TouchPhase::Ended;
        return true;
    }

    // Waits until no touch is in its first frame, so that each is seen to begin before it is
    // cancelled. Touches that already ended keep that phase.
    bool Apply(CancelTouches) {
        bool anyBegan = false;
        ForEachTouch([&](const Touch& touch) { anyBegan |= touch.Phase == TouchPhase::Began; });
        if (anyBegan) return false;
        ForEachTouch([](Touch& touch) {
            if (touch.IsDown()) touch.Phase = TouchPhase::Canceled;
        });
        return true;
    }

    bool Apply(const WheelTurn& turn) {
        // One flag covers the whole sum, so plain and shifted turns cannot share a frame: plain
        // turns of 1 and 2 make 3, and a shifted one after them waits.
        if (Wheel.Notches != 0.f && Wheel.Shifted != turn.Shifted) return false;
        Wheel = {Wheel.Notches + turn.Notches, turn.Shifted};
        return true;
    }

    bool Apply(const Keystroke& keystroke) {
        // A press may be about to move the caret to another field, and these keys may close the one being edited.
        const auto changesFocus = [](const Keystroke& earlier) {
            return earlier.Pressed == Key::Back || earlier.Pressed == Key::Enter || earlier.Pressed == Key::Tab;
        };
        const auto isChanging = [](const Touch& touch) { return touch.Phase != TouchPhase::Held; };
        if (std::ranges::any_of(Touches, isChanging) || std::ranges::any_of(WithheldTouches, isChanging) ||
            std::ranges::any_of(Keystrokes, changesFocus))
            return false;
        // No later keystroke can clear this in the same frame, because Back makes the ones behind
        // it wait. The keyboard is asked when the key is applied, not when it is posted.
        BackPressed = keystroke.Pressed == Key::Back && !Keyboard::IsShown();
        Keystrokes.push_back(keystroke);
        return true;
    }
};

InputState& State() {
    return Global<InputState>();
}

}  // namespace

std::span<const Touch> Touches() {
    return State().Touches;
}
bool IsPointerHeld() {
    return std::ranges::any_of(State().Touches, &Touch::IsDown);
}
// New touches are appended and removals keep the order, so the front one is the oldest. Withheld
// touches are not consulted, but their moves still update Pointer.
Vec2 PointerPosition() {
    return State().Touches.empty() ? State().Pointer : State().Touches.front().Position;
}
const std::optional<Touch>& RightButton() {
    return State().RightButton;
}
float Wheel() {
    return State().Wheel.Notches;
}
bool IsWheelShifted() {
    return State().Wheel.Shifted;
}
std::span<const Keystroke> Keystrokes() {
    return State().Keystrokes;
}
bool IsBackPressed() {
    return State().BackPressed;
}

void PostTouchDown(int id, Vec2 position) {
    State().Queue.emplace_back(TouchDown{id, position});
}
void PostTouchMove(int id, Vec2 position) {
    State().Queue.emplace_back(TouchMove{id, position});
}
void PostTouchUp(int id, Vec2 position) {
    State().Queue.emplace_back(TouchUp{id, position});
}
void PostCancelTouches() {
    State().Queue.emplace_back(CancelTouches{});
}
void PostWheel(float notches, bool shifted) {
    State().Queue.emplace_back(WheelTurn{notches, shifted});
}
void PostKeystroke(Keystroke keystroke) {
    State().Queue.emplace_back(std::move(keystroke));
}
void PostKey(Key key) {
    PostKeystroke({.Pressed = key});
}
// The whole string is one keystroke whose Pressed stays None, so it does not make the keys behind
// it wait.
void PostText(std::string text) {
    PostKeystroke({.Kind = Keystroke::Type::Text, .Text = std::move(text)});
}

void BeginFrame() {
    InputState& state = State();
    // Must come before any event is applied, since it clears the phases, movement, wheel and keys
    // that make events wait.
    state.Age();
    // Stops at the first refusal instead of trying later events, which would overtake the one that
    // waits.
    while (!state.Queue.empty() &&
           std::visit([&](const auto& event) { return state.Apply(event); }, state.Queue.front()))
        state.Queue.pop_front();
}

WithheldInput Withhold() {
    InputState& state = State();
    for (auto touch = state.Touches.begin(); touch != state.Touches.end();) {
        if (touch->Phase != TouchPhase::Began) {
            ++touch;
            continue;
        }
        // Only touches in their first frame are moved over; the order among them stays as it was.
        state.WithheldTouches.push_back(*touch);
        touch = state.Touches.erase(touch);
    }
    // The right button stands for two fingers on the world, which the withholder has no use for.
    if (state.RightButton && state.RightButton->Phase == TouchPhase::Began) state.RightButton.reset();
    // Appending lets a second call in the same frame still return the keystrokes that the first
    // one took.
    std::ranges::move(state.Keystrokes, std::back_inserter(state.WithheldKeystrokes));
    state.Keystrokes.clear();
    // Has to be filled before the resets below, because the wheel and the back key are copied. The
    // two spans point into the state and last until the next BeginFrame.
    const WithheldInput withheld{state.WithheldTouches, state.WithheldKeystrokes, state.Wheel.Notches,
                                 state.BackPressed};
    state.Wheel = {};
    state.BackPressed = false;
    return withheld;
}

}  // namespace wf::Input
