/*
 * Times the writing and the reading back of one large save in a temporary folder under
 * Bench::kMemoryFolder. The state is built once, outside the timing; then one service saves it
 * again and again, and afterwards loads it again and again. The loads read what the saves left
 * behind, so the save samples have to come first. A save that fails or a load that comes back
 * short throws, so no figure is reported for it.
 */
#include "bench/bench.h"
#include "engine/host/frame.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/local_game_state_service.h"
#include "play/temporary_folder.h"

namespace wf {
namespace {

constexpr int kAnswers = 57;
constexpr int kSentencesPerAnswer = 30;
constexpr int kMessageLogs = 500;
constexpr int kSamples = 30;
/// Here a sync costs nothing, so the figures leave out the disk.
constexpr std::string_view kUser = "bench";
constexpr std::string_view kSentence = "Today was long & grey, but I painted a flower by the café.\n";

GameStateModel LateGame() {
    std::string answer;
    for (int i = 0; i < kSentencesPerAnswer; ++i) answer += kSentence;
    GameStateModel state;
    for (int i = 0; i < kAnswers; ++i) {
        // One key serves the page, the stencil, the actor and the painted wall, so each gets 57
        // different keys, from page-0 to page-56.
        const std::string key = "page-" + std::to_string(i);
        state.Journal.Pages.push_back(
            std::make_shared<PageModel>(PageModel{.PageKey = key, .IsCollected = true, .Answer = answer}));
        state.UnlockStencil(key);
        state.FindOrAddActor(key);
        state.WallsPaintedIds.push_back(key);
    }
    for (int i = 0; i < kMessageLogs; ++i) {
        state.MessageLogs.push_back(std::make_shared<MessageLog>(
            MessageLog{.MessageKey = "daily" + std::to_string(i), .LocalizedString = std::string(kSentence)}));
    }
    return state;
}

void RequireLateGame(std::shared_ptr<GameStateModel> state, bool success) {
    // The state is looked at only once success holds. A load that gave an empty or shortened log
    // would not reach 500 entries.
    if (!success || state->MessageLogs.size() != kMessageLogs) throw std::runtime_error("the save did not come back");
}

void SaveFiles() {
    const TemporaryFolder folder(Bench::kMemoryFolder);
    Files::SetDataFolder(folder.Path());
    LocalGameStateService service;
    const GameStateModel state = LateGame();

    const auto save = [&] {
        if (!service.Save(state, kUser)) throw std::runtime_error("the benchmark's save could not be written");
    };
    Bench::Report("save_ms", Bench::Median(Bench::SampleMs(kSamples, save)));
    Bench::Report("load_ms", Bench::Median(Bench::SampleMs(kSamples, [&] { service.Load(kUser, RequireLateGame); })));
    // Runs while the service and the temporary folder still exist, as both are destroyed only when
    // the function returns.
    ShutDownEngine();
}
WF_BENCHMARK(SaveFiles);

}  // namespace
}  // namespace wf
