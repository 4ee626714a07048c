/*
 * Opens the mood check-in and deals with its result. The opening command picks a mood from the
 * history in the game state and hands it to the view together with the moment; if the view can't
 * be made, it dispatches an event instead. The other commands read the confirmed PlayerMoodCheckIn
 * from the chain's parameter, to stop the chain, extend the history or send analytics.
 */
#include "guides/moods/mood_commands.h"

#include <algorithm>
#include <vector>

#include "analytics/analytics_service_sender.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/save/game_state_model.h"
#include "guides/moods/player_mood_ui.h"

namespace wf {

namespace {

constexpr const char* kPlayerMoodUIPath = "Views/UI/PlayerMoodUI";
constexpr CheckInType kAllTypes[] = {CheckInType::ANXIOUS,     CheckInType::SAD,    CheckInType::STRESSED,
                                     CheckInType::OVERWHELMED, CheckInType::AFRAID, CheckInType::ANGRY,
                                     CheckInType::HOPEFUL};

// Needs at least one candidate, and relies on a range that leaves out its upper bound, the size of
// the list.
CheckInType AnyOf(const std::vector<CheckInType>& candidates) {
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

CheckInType ChooseCheckInType(CheckInMoment moment, const PlayerMoodModel& history) {
    std::vector<CheckInType> candidates(std::begin(kAllTypes), std::end(kAllTypes));
    const MoodCheckInModel* last = history.GetLastCheckIn();
    if (moment == CheckInMoment::AFTER_EXERCISE) return last ? last->Type : AnyOf(candidates);
    // With SAD as the last mood, six candidates remain here, while the check-in after an exercise
    // has already returned SAD above.
    if (last) std::erase(candidates, last->Type);
    return AnyOf(candidates);
}

void InstantiatePlayerMoodCheckInCommand::Execute(CheckInMoment moment) {
    const auto view =
        InstantiateViewToCanvasLayer(*context, *canvasUIRef->Live(), kPlayerMoodUIPath, CanvasLayer::Overlay);
    const Ptr<IPlayerMoodUI> checkIn = view ? view->Object().GetComponent<IPlayerMoodUI>() : nullptr;
    // A view that lacks the IPlayerMoodUI component counts as a failure too, and is destroyed so
    // that it doesn't stay on the overlay.
    if (!checkIn) {
        if (view) view->Object().Destroy();
        unavailableEvent->Dispatch(moment);
        return;
    }
    checkIn->SetCheckInMoment(moment);
    checkIn->SetCheckInType(ChooseCheckInType(moment, gameStateRef->Get()->PlayerMoodModel));
}

// Compares the moment alone; the mood that was asked about plays no part.
void AbortIfCheckInTypeIsNotCommand::Execute(CheckInMoment moment) {
    if (checkIn->Moment != moment) Abort();
}

void SetPlayerMoodCheckInToGameStateCommand::Execute() {
    GameStateModel& gameState = *gameStateRef->Get();
    MoodCheckInModel& stored = gameState.PlayerMoodModel.CheckIns.emplace_back();
    stored.Moment = checkIn->Moment;
    stored.Type = checkIn->Type;
    stored.Date = DateTimeHelper::ToUnixTime(Clock::LocalNow());
    stored.GameTime = gameState.secondsPlayed;
    stored.Mood = checkIn->Mood;
    Log::Info("{}", stored.ToString());
}

void RecordMoodCheckInAnalyticCommand::Execute() {
    AnalyticsServiceSender::SendMoodCheckInCompleted(ToText(checkIn->Type), checkIn->Mood);
}

}  // namespace wf
