#include "gamedata/save/save_commands.h"
#include "guides/moods/mood_commands.h"
#include "shell/root/game_context.h"

// Every confirmed check-in is stored and saved before the state that asked for it goes on.
// clang-format off
namespace wf {

void RouteMoods(Context& root) {
    root.On<PlayerMoodCheckInDoneEvent>()
        .Do<SaveTimePlayedToGameStateCommand>()
        .Do<SetPlayerMoodCheckInToGameStateCommand>()
        .Do<RecordMoodCheckInAnalyticCommand>()
        .Do<SaveGameStateCommand>();
}

}  // namespace wf
// clang-format on
