#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "app/game.h"
#include "bench/bench.h"
#include "engine/core/expression.h"
#include "engine/core/files.h"
#include "engine/host/application.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/graphics.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/local_game_state_service.h"
#include "gamedata/session/session_info.h"
#include "play/temporary_folder.h"

namespace wf {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kAreaId = "{guid('Central', 'BookNook')}";
constexpr int kMostFramesToTheStreet = 1200;
/// Long enough for what the street loads in the background to be done, as it is long before a player leaves.
constexpr int kDrawnFramesInTheStreet = 60;
constexpr auto kAway = 3s;
constexpr double kPercent = 100;

bool IsInTheStreet() {
    const auto& roots = Context::Roots();
    const Ptr<IContext> state = roots.empty() ? nullptr : roots.front()->State();
    return state && state->Name() == "IdleContext";
}

double CpuSeconds(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the away game's processor time cannot be read");
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// A share of one core used by a game that the player has left: started in a process of its own, so that nothing of
/// the bench runs beside it, and played by its own loop on the machine's clock.
double MinimisedCorePercent() {
    std::string program = "/proc/self/exe";
    std::string option = Bench::kAwayOption;
    char* const arguments[] = {program.data(), option.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        throw std::runtime_error("the away game did not start");
    waitpid(child, &status, WUNTRACED);
    if (!WIFSTOPPED(status)) throw std::runtime_error("the away game did not reach the street");

    const double before = CpuSeconds(child);
    const auto start = std::chrono::steady_clock::now();
    kill(child, SIGCONT);
    std::this_thread::sleep_for(kAway);
    const double used = CpuSeconds(child) - before;
    const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - start;
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        throw std::runtime_error("the away game did not quit when asked");
    return kPercent * used / passed.count();
}

void Minimised() {
    Bench::Report("minimised_core_percent", MinimisedCorePercent());
}
WF_BENCHMARK(Minimised);

}  // namespace

void Bench::StayAway() {
    const TemporaryFolder folder;
    GameStateModel state;
    state.SetCurrentPhase("Disruption");
    state.CurrentAreaId = ExpandExpressions(kAreaId, {});
    state.PositionInArea = 0.5f;
    Files::SetDataFolder(folder.Path());
    if (!LocalGameStateService().Save(state, std::string(SessionInfo::GUEST_USERNAME)))
        throw std::runtime_error("the save was not written");

    Game game(
        {.DataFolder = folder.Path(), .Locale = "en_US", .DeviceName = "phone", .Seed = 1, .SteppedClock = false});
    for (int frame = 0; frame < kMostFramesToTheStreet && !IsInTheStreet(); ++frame) {
        game.Step(kSecondsPerFrame, Drawing::Skipped);
    }
    if (!IsInTheStreet()) throw std::runtime_error("the away game did not reach the street");
    for (int frame = 0; frame < kDrawnFramesInTheStreet; ++frame) game.Step(kSecondsPerFrame, Drawing::Drawn);
    // The device's threads would otherwise draw the last frames while the count runs.
    Graphics::Finish();
    // As when the window is minimised or hidden.
    Application::SetFocus(false);
    std::raise(SIGSTOP);
    game.Run();
}

}  // namespace wf
