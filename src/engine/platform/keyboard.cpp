/*
 * Keeps whether the keyboard is shown apart from the height it has when shown, and passes every
 * change of either through Change, which decides whether listeners hear of it.
 */
#include "engine/platform/keyboard.h"

#include <algorithm>
#include <utility>

#include "engine/core/global.h"

namespace wf::Keyboard {
namespace {

struct KeyboardState {
    bool Shown = false;
    int ShownHeight = 0;
    Vec2 Caret{0.f};
    Event<> Hidden;
    Event<int> HeightChanged;
};

KeyboardState& State() {
    return Global<KeyboardState>();
}

// Compares what callers can see before and after. Setting 300 pixels while hidden raises nothing,
// as Height() stays 0; a later Show() then reports 300.
void Change(bool shown, int shownHeight) {
    const int before = Height();
    const bool wasShown = std::exchange(State().Shown, shown);
    State().ShownHeight = shownHeight;
    if (Height() != before || shown != wasShown) State().HeightChanged.Invoke(Height());
}

}  // namespace

void Show() {
    Change(true, State().ShownHeight);
}

void Hide() {
    if (!IsShown()) return;
    Change(false, State().ShownHeight);
    // Raised last, so listeners already find the keyboard hidden and its height 0.
    State().Hidden.Invoke();
}

bool IsShown() {
    return State().Shown;
}
int Height() {
    return IsShown() ? State().ShownHeight : 0;
}
void SetCaretPosition(Vec2 position) {
    State().Caret = position;
}
Vec2 CaretPosition() {
    return State().Caret;
}
Event<>& Hidden() {
    return State().Hidden;
}
Event<int>& HeightChanged() {
    return State().HeightChanged;
}
void SetShownHeight(int pixels) {
    Change(IsShown(), std::max(pixels, 0));
}

}  // namespace wf::Keyboard
