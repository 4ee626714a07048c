#pragma once

#include <string>

struct SDL_Window;

namespace wf {

class Picture;

enum class WindowMode { Offscreen, Windowed, Fullscreen };

/// A surface with an OpenGL ES 3.0 context that is current for as long as it lives.
/// One at a time; whatever holds GL objects must go first. An offscreen one needs neither a display nor a GPU.
class Window {
public:
    /// A size of 0 picks a portrait window that fits the desktop. Throws HostError.
    Window(WindowMode mode, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    struct PixelSize {
        int Width = 0;
        int Height = 0;
    };
    PixelSize Pixels() const;
    /// The pixels per inch of the display that the window is on; 0 where the display does not say, as offscreen or
    /// under a virtual display.
    float Dpi() const;

    void SetIcon(const Picture& icon);

    /// Shows what was drawn to framebuffer 0.
    void Present();

    SDL_Window* Native() const { return window; }

    /// Tells the player in the desktop's own box, before or without a window, and returns once it is closed. Without
    /// a display, or for a window of that mode that would not be seen, it returns at once.
    static void ShowError(WindowMode mode, const std::string& title, const std::string& text);

private:
    void Open(WindowMode mode, int width, int height);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace wf
