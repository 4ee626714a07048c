/*
 * Turns the game's command line into GameOptions and wraps the body of a main(). AddGameOptions
 * ties a Set function to the options whose text needs checking; during the parse it either fills
 * the fields or throws CLI::ValidationError. RunProgram parses first and calls `run` afterwards,
 * so `run` sees complete options, and whatever is thrown on the way becomes an exit status. The
 * options have to be added to the program before RunProgram is called.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

#include "engine/platform/device.h"
#include "engine/platform/host_error.h"

namespace wf {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;
constexpr int kLeastDpi = 50;
constexpr int kMostDpi = 1000;
constexpr int kBadOptionStatus = 2;

std::optional<int> ParseWhole(std::string_view text, int least, int most) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number has to take up the whole text: for "720px" from_chars stops at the 'p', so `end`
    // falls short and the result is empty. Empty text and numbers too large for an int come back
    // as errors. Both bounds are themselves allowed.
    if (error != std::errc() || end != text.end() || number < least || number > most) return std::nullopt;
    return number;
}

std::optional<int> ParseSide(std::string_view text) {
    return ParseWhole(text, kShortestSide, kLongestSide);
}

void SetSize(GameOptions& options, const std::string& text) {
    const std::size_t cross = text.find('x');
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    // Without an 'x' the width was read from the whole text, and npos + 1 would wrap to 0 and read
    // it again, so that "720" would pass as 720x720. With two, as in "700x800x900", the height's
    // text is "800x900" and fails.
    const std::optional<int> height = cross == std::string::npos ? std::nullopt : ParseSide(text.substr(cross + 1));
    if (!width || !height) {
        throw CLI::ValidationError("--size", fmt::format("'{}' is not a size like 720x1280, with sides from {} to {}",
                                                         text, kShortestSide, kLongestSide));
    }
    options.Width = *width;
    options.Height = *height;
}

void SetDpi(GameOptions& options, const std::string& text) {
    const std::optional<int> dpi = ParseWhole(text, kLeastDpi, kMostDpi);
    if (!dpi) {
        throw CLI::ValidationError("--dpi", fmt::format("'{}' is not a whole number of pixels per inch from {} to {}",
                                                        text, kLeastDpi, kMostDpi));
    }
    options.Dpi = *dpi;
}

void SetLocale(GameOptions& options, const std::string& text) {
    options.Locale = Device::NormalizeLocale(text);
    // The field is assigned before the check, so a refused text leaves Locale empty; the throw
    // then ends the parse.
    if (options.Locale.empty()) {
        throw CLI::ValidationError("--locale", fmt::format("'{}' is not a locale like nl or en_US", text));
    }
}

void SetPortal(GameOptions& options, const std::string& text) {
    if (!text.starts_with("http://") && !text.starts_with("https://")) {
        throw CLI::ValidationError("--portal", fmt::format("'{}' is not an http or https address", text));
    }
    options.PortalUrl = text;
}

void SetDataFolder(GameOptions& options, const std::string& text) {
    if (text.empty()) throw CLI::ValidationError("--data-dir", "the folder's name is empty");
    options.DataFolder = text;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    const auto folder = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    // An unset variable gives an empty path, which is not absolute, so both an unset and a
    // relative XDG_DATA_HOME fall through to HOME.
    if (const auto data = folder("XDG_DATA_HOME"); data.is_absolute()) return data / "wallflower";
    if (const auto home = folder("HOME"); !home.empty()) return home / ".local/share/wallflower";
    throw HostError("neither XDG_DATA_HOME nor HOME is set; name a data folder with --data-dir");
}

void AddGameOptions(CLI::App& program, GameOptions& options) {
    // The callbacks run later, during the parse. They refer to `options` itself, which therefore
    // has to outlive the parse, but hold their own copy of `set`.
    const auto add = [&](const char* name, const char* value, auto set, const char* help) {
        program
            .add_option_function<std::string>(
                name, [&options, set](const std::string& text) { set(options, text); }, help)
            ->type_name(value);
    };
    add("--data-dir", "DIR", SetDataFolder, "Where saves and settings live (default: $XDG_DATA_HOME/wallflower)");
    add("--portal", "URL", SetPortal, "The backend portal; without one the game plays offline");
    add("--size", "WxH", SetSize, "The window's size");
    program.add_flag_callback(
        "--fullscreen", [&options] { options.Mode = WindowMode::Fullscreen; }, "Fill the display");
    add("--dpi", "N", SetDpi,
        "The screen's pixels per inch, in place of what the display says (a phone's is about 400)");
    add("--locale", "L", SetLocale, "The device's locale, such as nl or en_US");
    program.add_option("--device-name", options.DeviceName, "The device's name in cloud saves")->type_name("N");
    program.add_option("--configuration", options.Configuration, "A build configuration, such as Debug")
        ->type_name("NAME");
}

int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& run) {
    program.set_version_flag("--version", program.get_name() + " " WF_VERSION);
    // CLI11 reports --help and --version by throwing CLI::Success, which is a ParseError, which in
    // turn is a std::exception. The handlers have to go from narrow to wide: with ParseError
    // first, --help would end with status 2.
    try {
        program.parse(argc, argv);
        return run();
    } catch (const CLI::Success& done) {
        return program.exit(done);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), error.what());
        return kBadOptionStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace wf
