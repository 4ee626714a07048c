#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

/// The on-screen keyboard. On a desktop it takes no room, and being shown means that typed text and input methods are
/// on.
namespace wf::Keyboard {

void Show();
/// Raises Hidden() inside the call, when the keyboard was shown.
void Hide();
bool IsShown();

/// Screen pixels covered from the bottom; 0 while hidden.
int Height();

/// Where on screen an input method should put its list of candidates.
void SetCaretPosition(Vec2 position);
Vec2 CaretPosition();

Event<>& Hidden();
/// Also when a keyboard that takes no room is shown or hidden.
Event<int>& HeightChanged();

/// For a host whose keyboard covers part of the screen: the pixels it covers while shown.
void SetShownHeight(int pixels);

}  // namespace wf::Keyboard
