/*
 * Feeds SDL events through WindowEvents and checks what the game then sees in Input, Screen,
 * Application and Device. Most tests go through Push, which queues an event, polls it and steps
 * one frame. Touch and key results are read after that step, while a quit request and a new window
 * size show right after the poll.
 */
#include "engine/host/window_events.h"

#include <SDL.h>

#include <csignal>

#include "engine/host/application.h"
#include "engine/host/window.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "support/engine_test.h"

namespace wf {
namespace {

/// What a real window reports, turned into the game's input.
class WindowEventsTest : public EngineTest {
public:
    // Members are built before this body runs, so the window's real pixel size is known here and
    // mouse positions can be flipped against it.
    WindowEventsTest() { Screen::SetSize(window.Pixels().Width, window.Pixels().Height); }

    void Push(SDL_Event event) {
        SDL_PushEvent(&event);
        events.Poll();
        Step();
    }
    static SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button = {.type = type, .button = button, .state = state, .x = x, .y = y};
        return event;
    }
    static SDL_Event Change(Uint8 change) {
        SDL_Event event{};
        event.window = {.type = SDL_WINDOWEVENT, .event = change};
        return event;
    }

    Window window{WindowMode::Offscreen, 200, 400};
    // Built from window, so it has to be declared after it; it is then also destroyed first.
    WindowEvents events{window};
};

TEST_F(WindowEventsTest, TheMouseIsATouchFromTheBottomLeftAndTheRightButtonIsApart) {
    ASSERT_EQ(Screen::Size(), Vec2(200, 400));
    // SDL counts from the top left and the game from the bottom left, at pixel centres: x is 49 +
    // 0.5 = 49.5 and y is 400 - 99 - 0.5 = 300.5.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 49, 99));
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].Position, Vec2(49.5f, 300.5f));
    Push(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 49, 99));
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);

    Push(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0));
    Step();
    EXPECT_TRUE(Input::Touches().empty());
    ASSERT_TRUE(Input::RightButton());
    EXPECT_EQ(Input::RightButton()->Position, Vec2(0.5f, 399.5f));
}

TEST_F(WindowEventsTest, KeysAndTextBecomeKeystrokes) {
    SDL_Event key{};
    key.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}};
    Push(key);
    EXPECT_TRUE(Input::IsBackPressed());
    // A key held down makes SDL send repeats, and these must not count as further back presses.
    key.key.repeat = 1;
    Push(key);
    EXPECT_FALSE(Input::IsBackPressed());

    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    // The text is two characters in three UTF-8 bytes, and it has to arrive whole as one
    // keystroke.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "é!");
    Push(text);
    ASSERT_EQ(Input::Keystrokes().size(), 1u);
    EXPECT_EQ(Input::Keystrokes()[0].Text, "é!");
}

TEST_F(WindowEventsTest, HidingIsLeavingAndASignalAsksToQuit) {
    Push(Change(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_FALSE(Application::HasFocus());
    Push(Change(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(Application::HasFocus());

    Push(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
    // Losing focus while still visible does not count as leaving, but it cancels the touch, since
    // the release may never reach this window.
    Push(Change(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(Application::HasFocus());
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Canceled);

    EXPECT_FALSE(Device::IsQuitRequested());
    // By default this signal would end the process, so it must be handled by now. The request is
    // read after the next poll.
    std::raise(SIGTERM);
    events.Poll();
    EXPECT_TRUE(Device::IsQuitRequested());
}

TEST_F(WindowEventsTest, ResizingChangesTheScreen) {
    SDL_SetWindowSize(window.Native(), 500, 600);
    events.Poll();
    EXPECT_EQ(Screen::Size(), Vec2(500, 600));
}

}  // namespace
}  // namespace wf
