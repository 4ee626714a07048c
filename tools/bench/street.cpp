#include <stdexcept>

#include "bench/bench.h"
#include "engine/core/expression.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/local_game_state_service.h"
#include "gamedata/session/session_info.h"
#include "guides/wisdoms/wisdom_dialog_keys.h"
#include "play/playthrough.h"
#include "world/areas/area_signals.h"

namespace wf {
namespace {

/// The busiest view: lit shops in front, and down the lane a second street.
constexpr std::string_view kAreaId = "{guid('Central', 'BookNook')}";
constexpr int kFinger = 0;
constexpr int kFramesPerSway = 120;
constexpr int kSways = 5;
/// How far the finger goes to each side, as a share of the screen's width.
constexpr float kReach = 0.35f;
constexpr float kLeastMetresStrafed = 2;
constexpr const char* kSettle = "until state IdleContext\nwait 5";

void StartInTheStreet(Playthrough& game) {
    GameStateModel state;
    state.SetCurrentPhase("Disruption");
    state.CurrentAreaId = ExpandExpressions(kAreaId, {});
    state.PositionInArea = 0.5f;
    // The path's first titles are had and seen, so that no announcement stops the way downtown.
    state.UnlockedPlayerTitles = {46, 43, 44, 45};
    // The pigeon is met, as by anyone this far, so that no block the switches reach opens with its first meeting.
    state.DialogLogs.push_back({.DialogKey = std::string(WisdomDialogKeys::FIRST_TIME), .DialogCompletedCount = 1});
    Files::SetDataFolder(game.DataFolder());
    if (!LocalGameStateService().Save(state, SessionInfo::GUEST_USERNAME))
        throw std::runtime_error("the save could not be written");
    game.Play(kSettle);
}

/// The time of each frame while a finger sways to and fro.
std::vector<double> Strafe(Playthrough& game, Drawing drawing) {
    const Vec2 middle = Screen::Size() / 2.f;
    const float startX = Camera::Main()->Object().Position().x;
    float furthest = 0;
    int frame = 0;
    Input::PostTouchDown(kFinger, middle);
    Bench::RunFrame(game, drawing);
    const std::vector<double> samples = Bench::SampleMs(kSways * kFramesPerSway, [&] {
        const float sway = std::sin(2 * kPi * static_cast<float>(++frame) / kFramesPerSway);
        Input::PostTouchMove(kFinger, middle + Vec2(sway * kReach * Screen::Size().x, 0));
        Bench::RunFrame(game, drawing);
        furthest = std::max(furthest, std::abs(Camera::Main()->Object().Position().x - startX));
    });
    Input::PostTouchUp(kFinger, middle);
    game.Play(kSettle);
    if (furthest < kLeastMetresStrafed) throw std::runtime_error("the camera did not follow the finger");
    return samples;
}

/// The curtain's waits are on the stepped clock, so they cost only their frames. The first picture is part of the work.
double TimeSwitch(Playthrough& game, const std::string& block) {
    const double milliseconds = Bench::TimeMs([&] {
        Playthrough::Root().Resolve<RequestBlockSwitchEvent>()->Dispatch(block);
        game.Play("until state LoadSceneContext\nuntil state IdleContext");
        Bench::RunFrame(game, Drawing::Drawn);
    });
    game.Play(kSettle);
    return milliseconds;
}

void Street() {
    Playthrough game;
    StartInTheStreet(game);

    const std::vector<double> drawn = Strafe(game, Drawing::Drawn);
    Bench::Report("street_frame_ms", Bench::Median(drawn));
    Bench::Report("street_frame_p99_ms", Bench::Percentile(drawn, 0.99));
    Bench::Report("logic_frame_ms", Bench::Median(Strafe(game, Drawing::Skipped)));

    std::vector<double> switches;
    for (const char* block : {"Park", "Downtown", "Commercial", "Central"}) switches.push_back(TimeSwitch(game, block));
    Bench::Report("scene_switch_ms", Bench::Median(switches));
}
WF_BENCHMARK(Street);

}  // namespace
}  // namespace wf
