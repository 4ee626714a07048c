/*
 * Gathers facts about the Linux machine and connects the game to the desktop's clipboard, browser
 * and quit request. The facts, the game's own clipboard and the quit flag share one global
 * DeviceState, filled when it is first used. Calls that reach the desktop check IsOnDesktop first;
 * without a display the clipboard stays in memory and addresses are only logged.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <span>
#include <thread>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/net/crypto.h"

namespace wf::Device {
namespace {

constexpr std::size_t kIdBytes = 16;
constexpr const char* kDefaultLocale = "en_US";

// A missing, unreadable or empty file gives the fallback, since the line then stays empty.
std::string FirstLine(const char* path, const std::string& fallback) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line.empty() ? fallback : line;
}

// Hashes the machine's id behind a fixed prefix and writes the first 16 bytes as 32 hexadecimal
// digits. Changing the prefix or the byte count would give every machine a new id.
std::string DeriveId(const std::string& machineId) {
    const std::string digest = Secrets::Sha256("wallflower:" + machineId);
    const std::span bytes(reinterpret_cast<const unsigned char*>(digest.data()), kIdBytes);
    return fmt::format("{:02x}", fmt::join(bytes.begin(), bytes.end(), ""));
}

std::string PreferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string locale;
    // Only the first, most preferred locale is considered. A missing country leaves "en_", which
    // NormalizeLocale turns into "en".
    if (locales && locales->language) {
        locale = NormalizeLocale(fmt::format("{}_{}", locales->language, locales->country ? locales->country : ""));
    }
    SDL_free(locales);
    return locale.empty() ? kDefaultLocale : locale;
}

DeviceFacts ReadFacts() {
    utsname system{};
    uname(&system);
    // Without a machine id the host name is hashed instead, and the id then changes if the machine
    // is renamed.
    return {.Id = DeriveId(FirstLine("/etc/machine-id", system.nodename)),
            .Name = system.nodename,
            .Model = FirstLine("/sys/devices/virtual/dmi/id/product_name", fmt::format("PC ({})", system.machine)),
            .OperatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .Locale = PreferredLocale(),
            .ProcessorCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()))};
}

struct DeviceState {
    DeviceFacts Facts = ReadFacts();
    std::string Clipboard;
    bool QuitRequested = false;
};

// Needs at least one character after the scheme, whose letter case does not matter, and no control
// characters. Reading bytes as unsigned keeps UTF-8 bytes above 127 from counting as negative, and
// so as below a space.
bool IsWebAddress(const std::string& url) {
    const auto hasScheme = [&](std::string_view scheme) {
        return url.size() > scheme.size() && SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace

DeviceFacts& Facts() {
    return Global<DeviceState>().Facts;
}

bool IsOnDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is null before SDL's video starts, which counts as no desktop.
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

std::string Clipboard() {
    if (!IsOnDesktop()) return Global<DeviceState>().Clipboard;
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    // Kept on a desktop too, though Clipboard reads this copy only without one.
    Global<DeviceState>().Clipboard = text;
    if (IsOnDesktop() && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
    }
}

bool OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refusing to open '{}': only http and https addresses are opened", url);
        return false;
    }
    Log::Info("Opening {}", url);
    // Without a display, logging the address counts as success.
    if (!IsOnDesktop() || SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    return false;
}

bool OpenFile(const std::filesystem::path& file) {
    std::error_code error;
    // Resolves links and ".." before the check, so the file tested is the one whose address is
    // built.
    const std::filesystem::path path = std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error);
    if (error || !std::filesystem::is_regular_file(path, error)) {
        Log::Warning("Refusing to open '{}': it is not a file", file.string());
        return false;
    }
    // Everything but the unreserved characters and the slashes is escaped, so that any name reads as one path.
    std::string url = "file://";
    // Works byte by byte: "my file" becomes "my%20file", and a two-byte UTF-8 letter becomes two
    // escapes.
    for (const unsigned char c : path.string()) {
        if (std::isalnum(c) || std::string_view("-._~/").find(static_cast<char>(c)) != std::string_view::npos) {
            url += static_cast<char>(c);
        } else {
            url += fmt::format("%{:02X}", c);
        }
    }
    Log::Info("Opening {}", url);
    if (!IsOnDesktop() || SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    return false;
}

void RequestQuit() {
    Global<DeviceState>().QuitRequested = true;
}
bool IsQuitRequested() {
    return Global<DeviceState>().QuitRequested;
}

std::string NormalizeLocale(std::string_view text) {
    // Drops the encoding or modifier: "en_US.UTF-8" becomes "en_US".
    text = text.substr(0, text.find_first_of(".@"));
    const std::size_t separator = text.find_first_of("_-");
    std::string language(text.substr(0, separator));
    std::string region(separator == std::string_view::npos ? "" : text.substr(separator + 1));
    // Turns away names such as "C" and "POSIX", whose length fits no language code.
    if (language.size() < 2 || language.size() > 3 || !std::ranges::all_of(language, SDL_isalpha)) return {};

    std::ranges::transform(language, language.begin(), SDL_tolower);
    // Whatever follows the first separator counts as region, so "zh-Hans-CN" becomes "zh_HANS_CN".
    std::ranges::transform(region, region.begin(), [](char c) { return c == '-' ? '_' : SDL_toupper(c); });
    return region.empty() ? language : language + '_' + region;
}

}  // namespace wf::Device
