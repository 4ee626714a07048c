/*
 * Brings the game up, runs its loop and takes it down, and words the message for a start that
 * fails. The constructor takes the data folder lock and the window, sets the engine's globals from
 * the options and asks for the first scene. Run then repeats Step, presenting while the game has
 * focus and sleeping while it does not. A HostError from the start is turned by ShowRefusal into a
 * box in the player's language.
 */
#include "app/game.h"

#include <fmt/format.h>

#include "diagnostics/debug_options.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/host/application.h"
#include "engine/net/http.h"
#include "engine/net/reachability.h"
#include "engine/platform/device.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/host_error.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "gamedata/build/builder_configurations.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localization_service.h"
#include "online/backend/backend_info.h"

namespace wf {
namespace {

using namespace std::chrono_literals;

/// How long the game sleeps at a time while the player is away: briefly when a request still has to get out.
constexpr auto kIdleNap = 250ms;
constexpr auto kBusyNap = 25ms;

Path DataFolderFor(const GameOptions& options) {
    return std::filesystem::absolute(options.DataFolder.empty() ? DefaultDataFolder() : options.DataFolder);
}

std::string_view RefusalKey(HostError::Cause cause) {
    switch (cause) {
        case HostError::Cause::FolderInUse: return "start-refused-in-use";
        case HostError::Cause::FolderUnwritable: return "start-refused-unwritable";
        case HostError::Cause::Other: break;
    }
    return "start-refused-other";
}

}  // namespace

Refusal DescribeRefusal(const HostError& error, std::string_view locale) {
    const auto texts =
        InternalXMLHelper::LoadInternalData<LocalizationModel>(LocalLocalizationService::TRANSLATION_PATH);
    const std::string_view language = Languages::ForLocale(locale);
    // The two folder causes have texts of their own and need only the file filled in; any other
    // cause shows the error's own message.
    const std::string detail = error.Kind == HostError::Cause::Other ? error.what() : error.File.string();
    // Without its texts the game is broken past telling; the terminal's English line still says why.
    if (!texts) return {"Wallflower", error.what()};
    const auto text = [&](std::string_view in) {
        return FillPlaceholders(texts->GetText(RefusalKey(error.Kind), false, in), {detail});
    };
    // The desktop's box may well lack a font for Devanagari, so the English stands below it.
    const bool addsEnglish = language == Languages::HINGLISH_LANGUAGE;
    return {texts->GetText("start-refused-title", false, language),
            addsEnglish ? text(language) + "\n\n" + text(Languages::FALLBACK_LANGUAGE) : text(language)};
}

void ShowRefusal(const HostError& error, const GameOptions& options) {
    // The error may come from the constructor before it has copied the locale to the device facts,
    // so the option is asked first.
    const Refusal refusal = DescribeRefusal(error, options.Locale.empty() ? Device::Facts().Locale : options.Locale);
    Window::ShowError(options.Mode, refusal.Title, refusal.Text);
}

// The lock comes before the window, so a folder in use is refused before a window opens. A throw
// from here frees the members already made but does not run the destructor.
Game::Game(const GameOptions& options)
    : lock(DataFolderFor(options)), window(options.Mode, options.Width, options.Height) {
    if (!Scenes::Exists(options.FirstScene)) {
        throw HostError(fmt::format("there is no scene \"{}\" in {}", options.FirstScene, Resources::Root().string()));
    }
    Files::SetDataFolder(DataFolderFor(options));
    Screen::SetSize(window.Pixels().Width, window.Pixels().Height);
    Screen::SetReportedDpi(window.Dpi());
    Screen::OverrideDpi(static_cast<float>(options.Dpi));
    if (!options.Locale.empty()) Device::Facts().Locale = options.Locale;
    if (!options.DeviceName.empty()) Device::Facts().Name = options.DeviceName;
    if (!options.Configuration.empty() && !PemberBuilderConfigurations::ApplyConfiguration(options.Configuration)) {
        throw HostError(fmt::format("there is no build configuration \"{}\"", options.Configuration));
    }
    if (options.Seed) Random::Seed(*options.Seed);
    if (options.SteppedClock) Clock::StepFrom(Clock::UtcNow());
    Global<Reachability>().SetPortal(options.PortalUrl.empty() ? BackendInfo::ConfiguredPortal() : options.PortalUrl);
    if (Device::IsOnDesktop()) {
        if (const auto icon = Resources::Load<Texture>("Other/app-icon")) window.SetIcon(icon->GetPicture());
        Audio::OpenDevice();
    }
    DebugOptions::Current();
    // The scene is asked for last, when the folder, screen, locale, seed and portal are set.
    Scenes::Load(options.FirstScene);
}

// The body runs before the members go, so the window and the folder lock still exist during the
// quit; the lock is the last to be released.
Game::~Game() {
    Application::Quit();
    ShutDownEngine();
}

void Game::Run() {
    FramePacer pacer;
    while (!Device::IsQuitRequested()) {
        Step(pacer.TakeElapsedSeconds(), Drawing::Drawn);
        // Focus is asked after Step, which polls the window's events and may have seen it change.
        if (Application::HasFocus()) {
            Present();
            pacer.WaitForNextFrame();
        } else {
            // Step moves requests on once a round while the player is away, so the nap sets their
            // pace: 25 ms gives about 40 rounds a second, 250 ms about 4.
            events.Wait(Http::Busy() ? kBusyNap : kIdleNap);
        }
    }
}

void Game::Step(double realSeconds, Drawing drawing) {
    // After a nap of 0.25 s that much is skipped, and the exchange leaves one frame's length in
    // realSeconds. If the poll then brings focus back, the first frame does not count the 0.25 s
    // again.
    if (!Application::HasFocus()) {
        // Before the events, since whoever hears that the player is back asks how long they were gone.
        Time::Skip(std::exchange(realSeconds, kSecondsPerFrame));
        Http::Update();
    }
    events.Poll();
    if (Application::HasFocus()) StepFrame(realSeconds, drawing);
}

}  // namespace wf
