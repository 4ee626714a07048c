#include <functional>
#include <stdexcept>

#include "bench/bench.h"
#include "engine/platform/input.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "guides/exercises/exercise_signals.h"
#include "guides/exercises/exercise_ui.h"
#include "play/playthrough.h"
#include "play/sight.h"
#include "play/temporary_folder.h"

namespace wf {
namespace {

constexpr int kFinger = 0;
/// The background covers the city over 3 s before the scene loads: a wait of the visit, not work.
constexpr int kBackgroundFadeFrames = 180;
constexpr int kMostFramesToLoad = 600;
constexpr int kExerciseFrames = 600;
constexpr int kWarmFrames = 5;

Context& State() {
    const Ptr<IContext> state = Playthrough::Root().State();
    if (!state || state->Name() != "ExerciseContext") throw std::runtime_error("the visit is not on");
    return static_cast<Context&>(*state);
}

/// Where a touch reaches the target once it can, after frames that are not counted. A script's steps draw nothing,
/// and the first drawn frame after them costs what they left undrawn, so a few drawn frames go first.
Vec2 PlaceOf(Playthrough& game, const std::function<Target()>& find) {
    for (int frame = 0; frame < kWarmFrames; ++frame) Bench::RunFrame(game);
    for (int frame = 0; frame < kMostFramesToLoad; ++frame) {
        if (const std::optional<Vec2> point = find().Point) return *point;
        Bench::RunFrame(game);
    }
    throw std::runtime_error("nothing to tap");
}

/// The two drawn frames of a tap at that place: the finger lands in the first and lifts in the second.
double TapFrameMs(Playthrough& game, const Vec2 place) {
    Input::PostTouchDown(kFinger, place);
    const double down = Bench::TimeMs([&] { Bench::RunFrame(game); });
    Input::PostTouchUp(kFinger, place);
    return down + Bench::TimeMs([&] { Bench::RunFrame(game); });
}

/// The work of going from the pigeon's yes to the exercise scene's first frame: the frames of the answer and of the
/// last tap of the talk, the one that puts the background up, and those from the start of the scene's loading to its
/// first picture; the visit's own waits between them (the pigeon's flight, the background's fade) are left out. Then
/// a drawn frame while the breaths go on.
void Exercise() {
    const TemporaryFolder folder(Bench::kMemoryFolder);
    Playthrough game({.DataFolder = folder.Path()});
    game.StartFrom("pigeon-met");
    game.Play("until state Idle \n wait 2");
    Playthrough::Root().Resolve<Ref<GameStateModel>>()->Get()->ExerciseLogs.clear();
    game.Play("tap Pigeon/Bird \n until text \"slow down\" \n wait 3");

    double loading = TapFrameMs(game, PlaceOf(game, [] { return Sight::FindText("Yes"); }));
    game.Play("until object WisdomDialogUI/Next \n wait 1");
    loading += TapFrameMs(game, PlaceOf(game, [] { return Sight::FindObject("WisdomDialogUI/TapArea"); }));
    Context& visit = State();
    const auto background = visit.Resolve<Ref<IExerciseBackgroundUI>>();
    // The pigeon flies up for a second first; only the frame that puts the background up counts.
    double backgroundFrame = 0;
    for (int frame = 0; frame < kMostFramesToLoad && !background->Live(); ++frame) {
        backgroundFrame = Bench::TimeMs([&] { Bench::RunFrame(game); });
    }
    if (!background->Live()) throw std::runtime_error("the exercise background did not come");
    loading += backgroundFrame;
    // Undrawn but for the last few, whose drawing the scene's first frames would otherwise pay for.
    for (int frame = 0; frame < kBackgroundFadeFrames; ++frame) {
        Bench::RunFrame(game, frame < kBackgroundFadeFrames - kWarmFrames ? Drawing::Skipped : Drawing::Drawn);
    }
    const auto loaded = visit.Resolve<ExerciseSceneLoadedEvent>();
    for (int frame = 0; frame < kMostFramesToLoad && loaded->DispatchCount() == 0; ++frame) {
        loading += Bench::TimeMs([&] { Bench::RunFrame(game); });
    }
    if (loaded->DispatchCount() == 0) throw std::runtime_error("the exercise scene did not load");
    loading += Bench::TimeMs([&] { Bench::RunFrame(game); });
    Bench::Report("exercise_load_ms", loading);

    game.Play(R"(include steps/rate-mood-8.steps
                 until text "Slow breathing"
                 include steps/exercise-next.steps
                 wait 1
                 include steps/exercise-next.steps
                 wait 2)");
    const std::vector<double> frames = Bench::SampleMs(kExerciseFrames, [&] { Bench::RunFrame(game); });
    Bench::Report("exercise_frame_p99_ms", Bench::Percentile(frames, 0.99));
}
WF_BENCHMARK(Exercise);

}  // namespace
}  // namespace wf
