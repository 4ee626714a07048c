#pragma once

#include <chrono>
#include <cstdint>
#include <map>

#include "engine/core/math.h"

union SDL_Event;

namespace wf {

class Window;

/// Turns what happens to a window into input, screen size, focus and quit requests. While one lives, SIGINT and SIGTERM
/// ask for a quit as closing the window does.
class WindowEvents {
public:
    explicit WindowEvents(Window& window);
    ~WindowEvents();
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    /// Handles everything that has happened.
    void Poll();

    /// Sleeps until there is something to poll, at most for this long.
    void Wait(std::chrono::milliseconds limit);

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void FollowKeyboard();
    Vec2 WindowUnits() const;
    Vec2 ToScreen(int x, int y) const;

    Window& window;
    std::map<std::int64_t, int> touchIds;
    int nextTouchId = 0;
};

}  // namespace wf
