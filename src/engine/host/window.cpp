#include "engine/host/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/device.h"
#include "engine/platform/host_error.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/picture.h"

namespace wf {
namespace {

constexpr Window::PixelSize kDefaultSize{720, 1280};
constexpr Window::PixelSize kSmallestSize{180, 320};
constexpr float kShareOfDesktop = 0.9f;

constexpr const char* kNoDisplay =
    "there is no display to open a window on. To play a script without one: "
    "wallflower-play SCRIPT (see README.md)";

Window::PixelSize SizeThatFits() {
    SDL_Rect desktop{};
    if (!Device::IsOnDesktop() || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDefaultSize;
    const int height = std::min(kDefaultSize.Height, static_cast<int>(static_cast<float>(desktop.h) * kShareOfDesktop));
    return {height * kDefaultSize.Width / kDefaultSize.Height, height};
}

void StartVideo(WindowMode mode) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The GL functions are linked, not looked up, so the context has to come from the same loader.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (mode == WindowMode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) throw HostError(kNoDisplay);

    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw HostError(driverChosen ? fmt::format("cannot start the video system: {}", SDL_GetError()) : kNoDisplay);
    // Left to itself SDL falls back to drawing where nobody can see it.
    if (!driverChosen && !Device::IsOnDesktop()) throw HostError(kNoDisplay);
}

void AskForEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// A graphics driver that is unloaded leaves its memory behind, and loading it again for the next window is slow.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// A software driver allocates and frees megabytes in every frame. Handing them back to the system each time, only to
/// fault them in again, would cost as much as the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kKeptBytes = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    // Setting one threshold stops the allocator from raising the other by itself.
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
#endif
}

}  // namespace

Window::Window(WindowMode mode, int width, int height) {
    try {
        Open(mode, width, height);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(WindowMode mode, int width, int height) {
    StartVideo(mode);
    AskForEs3();

    PixelSize size = width > 0 && height > 0 ? PixelSize{width, height} : SizeThatFits();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == WindowMode::Fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made as large as the display from the start: without a window manager to enlarge it, the window would keep
        // its first size while the game laid itself out for the display's.
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(0, &display) == 0 && display.w > 0 && display.h > 0) size = {display.w, display.h};
    }
    window =
        SDL_CreateWindow("Wallflower", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width, size.Height, flags);
    if (!window) throw HostError(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window, std::min(size.Width, kSmallestSize.Width),
                             std::min(size.Height, kSmallestSize.Height));

    context = SDL_GL_CreateContext(window);
    if (!context) throw HostError(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
    KeepDriverLoaded();
    KeepFreedMemory();
    SDL_GL_SetSwapInterval(Device::IsOnDesktop() ? 1 : 0);
    SDL_StopTextInput();
}

void Window::Close() {
    Graphics::ReleaseContext();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

Window::PixelSize Window::Pixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.Width, &size.Height);
    return size;
}

float Window::Dpi() const {
    const int display = SDL_GetWindowDisplayIndex(window);
    float diagonal = 0;
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0;
    return diagonal > 0 ? diagonal : 0;
}

void Window::SetIcon(const Picture& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    for (int y = 0; y < icon.Height(); ++y) {
        const auto row = icon.Pixels().subspan((icon.Height() - 1 - y) * icon.Width(), icon.Width());
        SDL_memcpy(static_cast<char*>(surface->pixels) + y * surface->pitch, row.data(), row.size_bytes());
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::ShowError(WindowMode mode, const std::string& title, const std::string& text) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    const bool unseen = driver && (driver == std::string_view("offscreen") || driver == std::string_view("dummy"));
    if (mode == WindowMode::Offscreen || unseen || (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace wf
