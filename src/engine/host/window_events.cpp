/*
 * Translates SDL events into the engine's input, screen size, focus and quit requests. Poll first
 * brings SDL's text input in line with the engine's keyboard, then empties the event queue through
 * Handle, which sorts by event type. Signals take a detour: the handler only sets a flag, and the
 * next Poll turns it into a quit request. Positions are converted on the way, since SDL counts y
 * downwards from the top and the engine upwards from the bottom.
 */
#include "engine/host/window_events.h"

#include <SDL.h>

#include <csignal>
#include <thread>

#include "engine/host/application.h"
#include "engine/host/window.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/screen.h"

namespace wf {
namespace {

// All that a signal handler may touch.
volatile std::sig_atomic_t quitSignalled = 0;

/// Without SA_RESTART, so that a program waiting for its standard input wakes up too.
void HandleQuitSignals(void (*handler)(int)) {
    // Zeroed, so no flags are set and no other signal is held back while the handler runs.
    struct sigaction action {};
    action.sa_handler = handler;
    for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

Key ShortcutFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_a: return Key::SelectAll;
        case SDLK_c: return Key::Copy;
        case SDLK_x: return Key::Cut;
        case SDLK_v: return Key::Paste;
        default: return Key::None;
    }
}

Key ToolKeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_c: return Key::RightShiftC;
        case SDLK_p: return Key::RightShiftP;
        case SDLK_PLUS:
        // SDL's key codes ignore Shift, so where plus shares a key with equals, that key arrives
        // as equals.
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: return Key::RightShiftPlus;
        default: return Key::None;
    }
}

// The named keys count whatever modifiers are held. For the rest Control outranks the right Shift:
// with both held, C copies. A plain letter gives None here, as typed text arrives by its own
// event.
Key KeyFor(SDL_Keycode code, Uint16 modifiers) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: break;
    }
    if (modifiers & KMOD_CTRL) return ShortcutFor(code);
    return modifiers & KMOD_RSHIFT ? ToolKeyFor(code) : Key::None;
}

void PostKeyDown(const SDL_KeyboardEvent& event) {
    const bool control = event.keysym.mod & KMOD_CTRL;
    const bool shift = event.keysym.mod & KMOD_SHIFT;
    const Key key = KeyFor(event.keysym.sym, event.keysym.mod);
    // A held Back key acts once, while the others repeat, as Backspace should when held.
    if (key == Key::None || (key == Key::Back && event.repeat)) return;
    Input::PostKeystroke({.Pressed = key, .Shift = shift, .Control = control});
}

void PostComposition(const char* text) {
    Input::PostKeystroke({.Kind = Keystroke::Type::Composition, .Text = text});
}

}  // namespace

WindowEvents::WindowEvents(Window& window) : window(window) {
    // Cleared before the handlers are set, so that a signal from an earlier window's time does not
    // close this one.
    quitSignalled = 0;
    HandleQuitSignals([](int) { quitSignalled = 1; });
}

WindowEvents::~WindowEvents() {
    // From here on a signal ends the process at once again.
    HandleQuitSignals(SIG_DFL);
}

void WindowEvents::Poll() {
    FollowKeyboard();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // The flag stays set, so every later Poll asks again.
    if (quitSignalled) Device::RequestQuit();
}

void WindowEvents::Wait(std::chrono::milliseconds limit) {
    // Without a display there is nothing to wake for, and SDL's wait would look for events every millisecond.
    if (!Device::IsOnDesktop()) return std::this_thread::sleep_for(limit);
    // With a null event SDL leaves what arrived in the queue, where Poll finds it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count()));
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Device::RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event);
        case SDL_MOUSEMOTION:
            // The motion goes to the touches of both buttons, whichever of them is held.
            Input::PostTouchMove(Input::kMouseTouchId, ToScreen(event.motion.x, event.motion.y));
            return Input::PostTouchMove(Input::kRightButtonTouchId, ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return Input::PostWheel(event.wheel.preciseY, SDL_GetModState() & KMOD_SHIFT);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_KEYDOWN: return PostKeyDown(event.key);
        case SDL_TEXTINPUT: return Input::PostText(event.text.text);
        case SDL_TEXTEDITING: return PostComposition(event.edit.text);
        // For the extended event SDL hands over the text's ownership, so it is freed here, after
        // it was posted.
        case SDL_TEXTEDITING_EXT: PostComposition(event.editExt.text); return SDL_free(event.editExt.text);
        default: return;
    }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        // The drawable is measured anew because the event carries window units, which are fewer
        // than pixels on a high-density display.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Screen::SetSize(window.Pixels().Width, window.Pixels().Height);
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return Screen::SetReportedDpi(window.Dpi());
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return Application::SetFocus(false);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return Application::SetFocus(true);
        // Another window in front does not stop the game; only minimizing or hiding does. Touches
        // are cancelled because their release may go elsewhere.
        case SDL_WINDOWEVENT_FOCUS_LOST: return Input::PostCancelTouches();
        default: return;
    }
}

void WindowEvents::HandleMouseButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    if (button.button != SDL_BUTTON_LEFT && button.button != SDL_BUTTON_RIGHT) return;
    const int id = button.button == SDL_BUTTON_LEFT ? Input::kMouseTouchId : Input::kRightButtonTouchId;
    (button.state == SDL_PRESSED ? Input::PostTouchDown : Input::PostTouchUp)(id, ToScreen(button.x, button.y));
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad moves the mouse; its fingers are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    // SDL gives finger positions as fractions of the window. On a screen of 720 by 1280, (0.25,
    // 0.25) becomes (180, 960).
    const Vec2 position = Vec2(finger.x, 1.f - finger.y) * Screen::Size();
    // SDL's finger ids are 64 bits wide and may be any value, so each finger gets a small number
    // of our own when first seen, and keeps it until it lifts.
    const auto [known, isNew] = touchIds.try_emplace(finger.fingerId, nextTouchId);
    if (isNew) ++nextTouchId;
    if (event.type == SDL_FINGERDOWN) return Input::PostTouchDown(known->second, position);
    if (event.type == SDL_FINGERMOTION) return Input::PostTouchMove(known->second, position);
    Input::PostTouchUp(known->second, position);
    // If SDL uses the same finger id again, it counts as a new touch with a new number.
    touchIds.erase(known);
}

void WindowEvents::FollowKeyboard() {
    // SDL is called only when the two disagree, not in every frame.
    if (Keyboard::IsShown() != static_cast<bool>(SDL_IsTextInputActive())) {
        Keyboard::IsShown() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (!Keyboard::IsShown()) return;
    // Tells the input method where to put its own window. From a screen of 720 by 1280 to a window
    // of 360 by 640, a caret at (360, 320) becomes (180, 160), and turning y over gives 480.
    const Vec2 caret = Keyboard::CaretPosition() / Screen::Size() * WindowUnits();
    const SDL_Rect place{static_cast<int>(caret.x), static_cast<int>(WindowUnits().y - caret.y), 1, 1};
    SDL_SetTextInputRect(&place);
}

Vec2 WindowEvents::WindowUnits() const {
    // Starting from 1 keeps ToScreen from dividing by zero should SDL write nothing.
    int width = 1, height = 1;
    SDL_GetWindowSize(window.Native(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 WindowEvents::ToScreen(int x, int y) const {
    // The half aims at the middle of the pixel. In a window and screen 1280 high, y = 0 becomes
    // 1279.5; without it the result would be 1280, just outside the screen.
    const Vec2 fraction = (Vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f) / WindowUnits();
    return Vec2(fraction.x, 1.f - fraction.y) * Screen::Size();
}

}  // namespace wf
