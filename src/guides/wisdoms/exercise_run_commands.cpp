/*
 * Holds the decisions of an exercise visit: which exercise to offer, what the pigeon says next,
 * and what is saved and rewarded. The type comes from the saved logs when the visit starts. The
 * talk is a chain of dialog keys, where each run reads the key just finished and either sets the
 * next or reports an event to the surrounding context. `ExerciseStatus` carries the wisdom and the
 * completion flag between these steps.
 */
#include "guides/wisdoms/exercise_run_commands.h"

#include <algorithm>
#include <array>
#include <climits>

#include "analytics/analytics_service_sender.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "framework/helpers/list_helper.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/records/dialog_logs.h"
#include "gamedata/records/xp_model.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/signals/xp_signals.h"
#include "guides/dialog/dialog_signals.h"
#include "guides/dialog/dialog_status.h"
#include "guides/exercises/exercise_status.h"
#include "guides/wisdoms/wisdom.h"
#include "guides/wisdoms/wisdom_commands.h"
#include "guides/wisdoms/wisdom_dialog_keys.h"

namespace wf {

namespace {

constexpr int COUNT_BEHIND = 2;
// The candidates, both arrays and the casts in `ChooseExerciseType` rely on types being numbered 0
// to 2.
constexpr int kTypeCount = 3;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

// The number is how many logged dialogs contain the prefix: none gives "-0", two give "-2". From
// `HIGHEST_NUMBER` on, the same dialog repeats.
std::string WisdomDialogKeys::Numbered(std::string_view prefix, const std::vector<DialogLog>& logs) {
    const auto finished =
        std::ranges::count_if(logs, [&](const DialogLog& log) { return Contains(log.DialogKey, prefix); });
    return std::string(prefix) + "-" + std::to_string(std::min<long>(finished, HIGHEST_NUMBER));
}

ExerciseType ChooseExerciseType(const std::vector<ExerciseLog>& logs) {
    std::vector<int> candidates{0, 1, 2};
    std::array<int, kTypeCount> moodChanges{};
    std::array<int, kTypeCount> completions{};
    for (const ExerciseLog& log : logs) {
        // Saved types outside the range would index past the arrays.
        if (log.Type < 0 || log.Type >= kTypeCount) continue;
        if (const auto found = std::ranges::find(candidates, log.Type); found != candidates.end())
            candidates.erase(found);
        moodChanges[log.Type] += log.MoodChange;
        completions[log.Type] += 1;
    }
    // A type without a log goes first, the lowest number winning: logs of 0 and 2 give 1, no logs
    // give 0.
    if (!candidates.empty()) return static_cast<ExerciseType>(candidates.front());

    for (int type = 0; type < kTypeCount; ++type) {
        for (int other = 0; other < kTypeCount; ++other) {
            // The gap must be 3 or more. Completions of 5, 2 and 4 give type 1, while 4, 2 and 4
            // pass on to the mood totals. The first type that lags wins, even if a later one lags
            // further.
            if (completions[other] - completions[type] > COUNT_BEHIND) return static_cast<ExerciseType>(type);
        }
    }

    int best = 0;
    int bestChange = INT_MIN;
    for (int type = 0; type < kTypeCount; ++type) {
        // Compares sums, not averages. A tie keeps the lower type, and starting at `INT_MIN` lets
        // negative sums win: -3, -1 and -1 give type 1.
        if (moodChanges[type] > bestChange) {
            bestChange = moodChanges[type];
            best = type;
        }
    }
    return static_cast<ExerciseType>(best);
}

void SetExerciseTypeCommand::Execute() {
    exerciseStatus->Type = ChooseExerciseType(gameStateModelRef->Get()->ExerciseLogs);
}

void SetExerciseStatusWisdomToCurrentWisdomCommand::Execute() {
    const Ptr<IWisdom> wisdom = CurrentAreaWisdom(*wisdomRefs, *blockStatus);
    // The status keeps no wisdom, and the context's guards then end the visit.
    if (!wisdom) return Log::Error("{}", kNoWisdomInCurrentArea);
    exerciseStatus->wisdom = wisdom.Get();
}

void AbortIfExerciseStatusHasWisdomCommand::Execute() {
    if (exerciseStatus->wisdom) Abort();
}

void AbortIfExerciseStatusHasNoWisdomCommand::Execute() {
    if (!exerciseStatus->wisdom) Abort();
}

void SetExerciseStatusCompletedCommand::Execute() {
    exerciseStatus->CompletedExercise = true;
}

void SetDialogStatusToExerciseDialogCommand::Execute() {
    using namespace WisdomDialogKeys;
    DialogStatus& status = *dialogStatus;
    IWisdom* wisdom = exerciseStatus->wisdom.Get();
    if (!wisdom) {
        // Without its pigeon the talk has nowhere to go.
        dialogCanceledEvent->Dispatch();
        return;
    }
    const std::vector<DialogLog>& logs = gameStateModelRef->Get()->DialogLogs;
    std::string& key = status.DialogKey;

    // An empty key means the talk is just opening, so the first key is chosen without a
    // `DialogNextEvent`.
    if (key.empty()) {
        if (!wisdom->ExerciseAvailable()) {
            key = COME_BACK_LATER;
        } else {
            key = HasSeenWisdom(*gameStateModelRef->Get()) ? QUESTION : FIRST_TIME;
        }
        return;
    }

    // The wisdom is the last thing said. Testing it first keeps the ending independent of any
    // words its key contains.
    if (key == wisdom->WisdomKey()) {
        wisdomDialogDoneEvent->Dispatch();
        return;
    }
    if (Contains(key, BEFORE_EXERCISE)) {
        // The key survives the exercise, so this branch is met twice: once to leave for the
        // exercise, and once on return to choose the words after it.
        if (!exerciseStatus->CompletedExercise) {
            beforeExerciseDialogDoneEvent->Dispatch();
        } else {
            status.CurrentSentence = -1;
            key = Numbered(AFTER_EXERCISE, logs);
        }
        return;
    }
    if (Contains(key, AFTER_EXERCISE)) {
        // Sent while the talk goes on, so the ambience can stop before the wisdom is told.
        afterExerciseDialogDoneEvent->Dispatch();
        GiveWisdom(*wisdom);
    } else if (key == QUESTION) {
        AnalyticsServiceSender::SendExerciseQuestionAnswered(status.OptionAnswer);
        // A no still leads on: `QUESTION`, `ANSWER_NO`, the wisdom, then `WisdomDialogDoneEvent`.
        key = status.OptionAnswer ? Numbered(BEFORE_EXERCISE, logs) : std::string(ANSWER_NO);
    } else if (key == FIRST_TIME) {
        key = QUESTION;
    } else if (key == COME_BACK_LATER) {
        dialogCanceledEvent->Dispatch();
        return;
    } else if (key == ANSWER_NO) {
        GiveWisdom(*wisdom);
    }
    status.CurrentSentence = -1;
    dialogNextEvent->Dispatch();
}

void SetDialogStatusToExerciseDialogCommand::GiveWisdom(IWisdom& wisdom) {
    dialogStatus->DialogKey = wisdom.WisdomKey();
    wisdom.Open();
}

void AddExerciseToExerciseLogsInGameStateCommand::Execute() {
    const ExerciseStatus& status = *exerciseStatus;
    const std::string type = ToText(status.Type);
    // A skipped exercise leaves no log, so it does not count when the next type is chosen.
    if (status.SkippedExercise) {
        AnalyticsServiceSender::SendExerciseSkipped(type);
        return;
    }
    GameStateModel& gameState = *gameStateModelRef->Get();
    const ExerciseLog log{.Type = static_cast<int>(status.Type),
                          .Date = DateTimeHelper::ToUnixTime(Clock::LocalNow()),
                          .MoodChange = gameState.PlayerMoodModel.GetLastExerciseMoodChange()};
    AnalyticsServiceSender::SendExerciseCompleted(type, log.MoodChange);
    gameState.ExerciseLogs.push_back(log);
}

void MarkExerciseWisdomAsDiscoveredCommand::Execute() {
    IWisdom* wisdom = exerciseStatus->wisdom.Get();
    if (!wisdom) return;
    // A wisdom already in the list stops here, so its XP and analytics event are given once.
    if (!ListHelper::AddDistinct(gameStateModelRef->Get()->DiscoveredWisdomKeys, wisdom->WisdomKey())) return;
    increaseXPEvent->Dispatch(XPModel::XP_FOR_WISDOM_FOUND, XPModel::Reason::wisdomdiscovered);
    AnalyticsServiceSender::AddWisdomEvent(wisdom->WisdomKey());
}

}  // namespace wf
