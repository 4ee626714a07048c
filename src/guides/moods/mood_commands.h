#pragma once

#include "framework/core/command.h"
#include "framework/ui/ui_commands.h"
#include "guides/moods/mood_signals.h"

namespace wf {

struct GameStateModel;

/// The mood to ask about next. A new exercise never asks about the mood of the check-in before it; the check-in after
/// an exercise repeats the one before. With no earlier check-in any mood may come.
CheckInType ChooseCheckInType(CheckInMoment moment, const PlayerMoodModel& history);

/// Opens the check-in on the overlay and ends at once. Without its template it logs, dispatches
/// `PlayerMoodCheckInUnavailableEvent` and lets the chain go on.
class InstantiatePlayerMoodCheckInCommand : public CommandWith<CheckInMoment> {
    Inject<IContext> context{this, "context"};
    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<PlayerMoodCheckInUnavailableEvent> unavailableEvent{this, "unavailableEvent"};

    void Execute(CheckInMoment moment) override;
};

class AbortIfCheckInTypeIsNotCommand : public CommandWith<CheckInMoment> {
    InjectParameter<PlayerMoodCheckIn> checkIn{this, "checkIn"};

    void Execute(CheckInMoment moment) override;
};

/// Appends the check-in to the history, with the local date and the time played so far. It does not save.
class SetPlayerMoodCheckInToGameStateCommand : public Command {
    InjectParameter<PlayerMoodCheckIn> checkIn{this, "checkIn"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

class RecordMoodCheckInAnalyticCommand : public Command {
    InjectParameter<PlayerMoodCheckIn> checkIn{this, "checkIn"};

    void Execute() override;
};

}  // namespace wf
