#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/math.h"

namespace wf {

/// A touch has one phase in each frame of its life, so Began and its end never share a frame, however quick the press.
enum class TouchPhase { Began, Held, Ended, Canceled };

/// A finger or the left mouse button, in screen pixels from the bottom left.
struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0.f};
    Vec2 StartPosition{0.f};
    /// Movement since the previous frame.
    Vec2 Delta{0.f};

    bool IsDown() const { return Phase == TouchPhase::Began || Phase == TouchPhase::Held; }
};

enum class Key {
    None,
    Back,
    Enter,
    Tab,
    /// Beside the blank that it types.
    Space,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
    // For tools.
    RightShiftC,
    RightShiftP,
    RightShiftPlus
};

/// One thing typed. Held keys repeat, except Back.
struct Keystroke {
    enum class Type {
        Key,
        /// Finished text to insert; it replaces any composition.
        Text,
        /// What an input method has so far; it replaces the previous composition, and ends it when empty.
        Composition
    };

    Type Kind = Type::Key;
    Key Pressed = Key::None;
    bool Shift = false;
    bool Control = false;
    std::string Text{};
};

/// What the player did, as of the start of this frame. Spans last until the next frame.
namespace Input {

/// Oldest first, including those that end in this frame.
std::span<const Touch> Touches();

/// Whether any touch is down.
bool IsPointerHeld();

/// Where the oldest touch is; without one, where the mouse is or the last touch ended.
Vec2 PointerPosition();

/// The right mouse button, which stands for two fingers. It is not among Touches().
const std::optional<Touch>& RightButton();

/// Notches turned in this frame at PointerPosition(); positive is away from the player.
float Wheel();
bool IsWheelShifted();

std::span<const Keystroke> Keystrokes();

/// Whether the back key went down in this frame. While the keyboard is shown it belongs to the text field, and this is
/// false.
bool IsBackPressed();

// The host, scripts and tests feed the stream here. Events take effect in order, from the next frame on.

constexpr int kMouseTouchId = -1;
constexpr int kRightButtonTouchId = -2;

void PostTouchDown(int id, Vec2 position);
/// With an id that is not down, this only moves the pointer.
void PostTouchMove(int id, Vec2 position);
void PostTouchUp(int id, Vec2 position);
void PostCancelTouches();
void PostWheel(float notches, bool shifted = false);
void PostKeystroke(Keystroke keystroke);
void PostKey(Key key);
void PostText(std::string text);

/// The first step of a frame.
void BeginFrame();

/// What `Withhold` kept from the rest of the game in this frame.
struct WithheldInput {
    /// Every withheld touch that is down or ends in this frame, oldest first.
    std::span<const Touch> Touches;
    std::span<const Keystroke> Keystrokes;
    float Wheel = 0.f;
    bool BackPressed = false;
};

/// For something that covers the whole screen for a while, called after `BeginFrame`: the touches that land in this
/// frame stay hidden from `Touches()` for their whole life, and this frame's keystrokes, wheel and back key are hidden.
/// Touches that were already down go on to their end as before.
WithheldInput Withhold();

}  // namespace Input
}  // namespace wf
