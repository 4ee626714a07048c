#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wf {

struct DeviceFacts {
    /// 32 hexadecimal digits that stay the same on this machine and do not give away its own id.
    std::string Id;
    std::string Name;
    std::string Model;
    std::string OperatingSystem;
    /// Language and, where known, region: "en_US", "nl".
    std::string Locale;
    int ProcessorCount = 1;
};

namespace Device {

/// Read from the machine on first use. The host and tests may overwrite any of them.
DeviceFacts& Facts();

/// Whether the game is on a real display, where it shares the clipboard and may open a browser.
bool IsOnDesktop();

/// The desktop's clipboard while a window is on screen, otherwise one of the game's own.
std::string Clipboard();
void SetClipboard(const std::string& text);

/// Hands an http(s) address to the browser, or only logs it when no window is on screen. Any other is refused with a
/// warning.
bool OpenUrl(const std::string& url);
/// Hands a local file to the desktop as a file:// address, in the same way. A path that names no file is refused.
bool OpenFile(const std::filesystem::path& file);

/// The host shuts the game down after the current frame, as if the window had been closed.
void RequestQuit();
bool IsQuitRequested();

/// Turns "en-us" or "en_US.UTF-8" into "en_US". Empty when the text names no language.
std::string NormalizeLocale(std::string_view text);

}  // namespace Device
}  // namespace wf
