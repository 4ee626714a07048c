#include <random>
#include <stdexcept>

#include "bench/bench.h"
#include "engine/core/expression.h"
#include "engine/platform/screen.h"
#include "engine/render/picture.h"
#include "framework/core/context.h"
#include "framework/helpers/label.h"
#include "gamedata/records/dialog_logs.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/local_game_state_service.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/session/session_info.h"
#include "graffiti/surface/wall.h"
#include "play/playthrough.h"
#include "play/sight.h"
#include "play/temporary_folder.h"

namespace wf {
namespace {

/// A back yard with a wall at each side, both in view.
constexpr std::string_view kAreaId = "{guid('Central', 'WashingYard')}";
constexpr std::string_view kWallIds[] = {"{guid('Central', 'LaundryWall')}", "{guid('Central', 'YardWall')}"};
constexpr const char* kLessons[] = {"tutorial-sticker-done", "tutorial-painting-done", "tutorial-stroke-done",
                                    "tutorial-stencil-done"};
constexpr int kWallPixels = 512;
/// Here a sync costs nothing, so the figures leave out the disk.
constexpr int kFinger = 0;
constexpr int kFramesPerWall = 300;
constexpr int kFramesPerFlick = 10;
/// The strip of each wall that the painting camera shows from the middle of the yard, in shares of the screen.
constexpr float kStripLeft[] = {0.02f, 0.86f};
constexpr float kStripWidth = 0.12f;
/// A flick over this share of the screen's height lays about 300 dots.
constexpr float kFlickBottom = 0.37f;
constexpr float kFlickTop = 0.7f;
constexpr int kMostCloseFrames = 1200;
constexpr int kIdleFramesOfTheClose = 30;

/// Sprayed all over in many colours, which is the hardest paint to store.
Picture SprayedWall(int seed) {
    std::minstd_rand random(seed);
    const Pixel colors[] = {{255, 93, 93, 255}, {255, 201, 60, 255}, {25, 181, 165, 255}, {122, 92, 255, 255}};
    Picture picture(kWallPixels, kWallPixels);
    for (Pixel& pixel : picture.Pixels()) {
        const unsigned roll = random() % 8;
        pixel = roll < 4 ? colors[roll] : Pixel{0, 0, 0, 255};
    }
    return picture;
}

void StartInTheYard(Playthrough& game) {
    GameStateModel state;
    state.SetCurrentPhase("Disruption");
    state.CurrentAreaId = ExpandExpressions(kAreaId, {});
    state.PositionInArea = 0.5f;
    for (const char* lesson : kLessons) state.DialogLogs.push_back({.DialogKey = lesson, .DialogCompletedCount = 1});
    Files::SetDataFolder(game.DataFolder());
    if (!LocalGameStateService().Save(state, SessionInfo::GUEST_USERNAME))
        throw std::runtime_error("the save could not be written");

    PersistentTextureHelper::CreateDirectoriesIfNeeded();
    int seed = 1;
    for (const std::string_view id : kWallIds) {
        const std::string identifier = std::string(SessionInfo::GUEST_USERNAME) + "_" + ExpandExpressions(id, {});
        const Picture paint = SprayedWall(seed++);
        if (!PersistentTextureHelper::StoreTexture2D(paint, identifier + "-HighRes") ||
            !PersistentTextureHelper::StoreTexture2D(paint, identifier)) {
            throw std::runtime_error("the walls' paint could not be written");
        }
    }
    game.Play(
        "until state IdleContext \n wait 2 \n tap LaundryWall \n tap Paint \n until state GraffitiContext \n wait 3");
}

Refs<IWall>& WallsOfTheArea() {
    return *Playthrough::Root().Resolve<Refs<IWall>>(Label::OfCurrentArea);
}

/// Both walls, so that the figures are of what they say.
void RequireOfBothWalls(bool (IWall::*holds)() const, bool expected, const char* otherwise) {
    int holding = 0;
    for (const IWall& wall : WallsOfTheArea()) holding += (wall.*holds)() == expected;
    if (holding != std::ssize(kWallIds)) throw std::runtime_error(otherwise);
}

/// Fast zigzags down one wall's strip, with a flick from bottom to top every few frames.
std::vector<double> Scribble(Playthrough& game, float stripLeft) {
    const auto place = [&](float x, float y) { return Screen::Size() * Vec2(stripLeft + x * kStripWidth, y); };
    int frame = 0;
    Input::PostTouchDown(kFinger, place(0, kFlickBottom));
    Bench::RunFrame(game);
    std::vector<double> samples = Bench::SampleMs(kFramesPerWall, [&] {
        ++frame;
        const bool isFlick = frame % kFramesPerFlick == 0;
        const float y = isFlick ? kFlickTop : Lerp(kFlickBottom, kFlickTop, (frame % kFramesPerFlick) / 10.f);
        Input::PostTouchMove(kFinger, place(static_cast<float>(frame % 2), y));
        Bench::RunFrame(game);
    });
    Input::PostTouchUp(kFinger, place(0, kFlickTop));
    Bench::RunFrame(game);
    return samples;
}

void Paint() {
    const TemporaryFolder folder(Bench::kMemoryFolder);
    Playthrough game({.DataFolder = folder.Path()});
    StartInTheYard(game);
    RequireOfBothWalls(&IWall::IsDynamic, true, "the yard's two walls are not both dynamic");

    std::vector<double> frames;
    for (const float stripLeft : kStripLeft) std::ranges::copy(Scribble(game, stripLeft), std::back_inserter(frames));
    RequireOfBothWalls(&IWall::IsDirty, true, "the scribbles missed a wall");
    Bench::Report("paint_frame_p99_ms", Bench::Percentile(frames, 0.99));

    const Vec2 close = Sight::FindObject("GraffitiToolUI/CloseButton").Point.value();
    Input::PostTouchDown(kFinger, close);
    Bench::RunFrame(game);
    Input::PostTouchUp(kFinger, close);
    // The files are written away from the game's thread, and the close ends once they are. The first frames of the
    // idle state count too; the ones after them are the yard's, whose load spikes are not the close's.
    std::vector<double> closing;
    int idleFrames = 0;
    for (int frame = 0; frame < kMostCloseFrames && idleFrames < kIdleFramesOfTheClose; ++frame) {
        closing.push_back(Bench::TimeMs([&] { Bench::RunFrame(game); }));
        if (Sight::Meets({.Kind = Expectation::Type::State, .Subject = "IdleContext"})) ++idleFrames;
    }
    if (idleFrames == 0) throw std::runtime_error("the painting mode did not close");
    RequireOfBothWalls(&IWall::IsDirty, false, "the walls were not stored");
    Bench::Report("paint_close_ms", *std::ranges::max_element(closing));
}
WF_BENCHMARK(Paint);

}  // namespace
}  // namespace wf
