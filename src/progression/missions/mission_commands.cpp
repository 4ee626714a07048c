/*
 * Moves missions through their life as records in the game state: offered, checked, claimed and
 * archived. Each command reads the saved records and asks the catalogue for the matching
 * definition, and those that need the catalogue do nothing without one. A claim only marks its
 * record inactive; triggers are then fired from the inactive records, which are finally moved to
 * CompletedMissions. That order matters, because the trigger command no longer finds a record
 * after the move, and new offers consult only the moved ones as history.
 */
#include "progression/missions/mission_commands.h"

#include "analytics/analytics_service_sender.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "framework/core/context.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/signals/xp_signals.h"
#include "progression/missions/mission.h"

namespace wf {
namespace {

// The types that can be offered, in the order in which their new records are appended. A type left
// out here gets no new mission.
constexpr MissionType kTypes[] = {MissionType::PHASE, MissionType::FIND,    MissionType::EXPLORE,  MissionType::WRITE,
                                  MissionType::USE,   MissionType::REFLECT, MissionType::FINDITEM, MissionType::VISIT,
                                  MissionType::PAINT, MissionType::SHARE};

/// Local seconds, as the records keep them.
int64_t Now() {
    return DateTimeHelper::ToUnixTime(Clock::LocalNow());
}

/// The calendar day, read back without a change of time zone, as the record was written.
std::tuple<int, int, int> LocalDate(int64_t seconds) {
    const CivilTime time = CivilTime::From(DateTimeHelper::FromUnixTime(seconds));
    return {time.Year, time.Month, time.Day};
}

bool HasActive(const GameStateModel& gameState, MissionType type) {
    // A claimed record that still waits in Missions is inactive and does not block its type.
    return std::ranges::any_of(gameState.Missions, [type](const auto& record) {
        return record->IsActive && record->MissionType == static_cast<int>(type);
    });
}

/// Whether a definition of this type may be offered again, by its repeat rule or by what was completed with its id.
bool MayOffer(const GameStateModel& gameState, IMission& mission) {
    const int type = static_cast<int>(mission.Type());
    // With an id present, the repeat rule is not consulted: one completed record of the same type
    // and id is enough to refuse the offer.
    if (!mission.Id().empty()) {
        return std::ranges::none_of(gameState.CompletedMissions, [&](const auto& record) {
            return record->MissionType == type && record->MissionId == mission.Id() && !record->IsActive;
        });
    }
    // The last match in list order counts as the latest, without comparing dates. This relies on
    // RemoveCompletedMissionsCommand appending at the end.
    const MissionModel* last = nullptr;
    for (const auto& record : gameState.CompletedMissions) {
        if (record->MissionType == type) last = record.get();
    }
    // The daily rule looks at the day the last mission was created, not claimed. One created on
    // the 3rd and claimed on the 4th can therefore be followed by another on the 4th.
    switch (mission.Repeat()) {
        case MissionRepeatType::NEVER: return last == nullptr;
        // The whole date: the same day of another month is another day.
        case MissionRepeatType::DAILY: return !last || LocalDate(last->CreationDate) != LocalDate(Now());
        case MissionRepeatType::IMMEDIATELY: return true;
    }
    // Reached only by a value outside the enumerators.
    return true;
}

}  // namespace

void BindMissions(Context& root) {
    root.Bind<Ref<IMissions>>();
    root.Bind<Refs<IMissionTrigger>>();
    root.Bind<ClaimMissionRewardEvent>();
    root.Bind<MissionsCloseButtonClickEvent>();
    root.Bind<TriggerMissionEvent>();
}

GameStateModel& MissionCommand::GameState() const {
    return *gameStateRef->Get();
}

std::shared_ptr<GameStateModel> MissionCommand::GameStateShared() const {
    return gameStateRef->Shared();
}

Ptr<IMissions> MissionCommand::Missions() const {
    const auto missions = missionsRef->Live();
    if (!missions) Log::Warning("There is no mission catalogue yet.");
    return missions;
}

void ResetAllDynamicMissionIdentifiersCommand::Execute() {
    if (const auto missions = Missions()) missions->ResetAllDynamicIdentifiers();
}

void AddNewMissionsIfNeededCommand::Execute() {
    const auto missions = Missions();
    if (!missions) return;
    GameStateModel& gameState = GameState();
    for (const MissionType type : kTypes) {
        if (HasActive(gameState, type)) continue;
        for (const Handle<IMission>& each : missions->GetMissionsOfType(type)) {
            IMission& mission = *each;
            // Asked before a target is loaded: a dynamic definition must still have an empty id
            // here, or MayOffer would take the fixed-id path and skip the repeat rule.
            if (!MayOffer(gameState, mission)) continue;
            // The empty id lets a kind with a target rule choose. It has to come before
            // IsAvailable, which refuses a mission without an id.
            mission.LoadMissionIdentifier("");
            if (!mission.IsAvailable()) continue;
            // The chosen id is copied into the record, so that a later load can hand the same
            // target back.
            gameState.Missions.push_back(
                std::make_shared<MissionModel>(MissionModel{.IsActive = true,
                                                            .MissionType = static_cast<int>(type),
                                                            .MissionId = mission.Id(),
                                                            .CreationDate = Now()}));
            // One new record per type; later definitions are tried only when earlier ones were
            // refused.
            break;
        }
    }
}

void LoadDynamicMissionTargetsCommand::Execute() {
    const auto missions = Missions();
    if (!missions) return;
    for (const auto& record : GameState().Missions) {
        if (!record->IsActive) continue;
        // A definition matches by its id or by having none. A dynamic one must therefore have been
        // reset first, since a target left from another save would not match this record's id.
        if (const auto mission = missions->GetMission(static_cast<MissionType>(record->MissionType), record->MissionId))
            mission->LoadMissionIdentifier(record->MissionId);
    }
}

void RemoveInvalidMissionsCommand::Execute() {
    const auto missions = Missions();
    if (!missions) return;
    std::erase_if(GameState().Missions, [&](const auto& record) {
        const auto mission = missions->GetMission(static_cast<MissionType>(record->MissionType), record->MissionId);
        // A record without a definition is kept, because nothing can be asked about it.
        return mission && !mission->IsValid();
    });
}

void CheckActiveMissionsCommand::Execute() {
    const auto missions = Missions();
    if (!missions) return;
    for (const auto& record : GameState().Missions) {
        if (!record->IsActive) continue;
        const auto mission = missions->GetMission(static_cast<MissionType>(record->MissionType), record->MissionId);
        if (!mission || !mission->IsReadyToCheck()) continue;
        // Stores the new answer and yields the old one, so the next line can see the change. The
        // answer may also fall back from true to false.
        const bool wasAvailable = std::exchange(record->RewardAvailable, mission->AllSubMissionsCompleted());
        // Only the step from false to true clears the notice; a reward that stays available is not
        // announced again.
        if (!wasAvailable && record->RewardAvailable) record->IsNotifyGiven = false;
    }
}

void ClaimMissionCommand::Execute() {
    // The sticker's state is entered inside this command, and may save or close the state that runs it: what the rest
    // needs is taken first, and the record is looked up only afterwards.
    const Handle<IMission> claimed = *mission;
    if (!claimed) {
        Log::Warning("A mission was claimed, but its definition is gone.");
        return;
    }
    // Shared ownership keeps this game state alive while the signals below run other code.
    const std::shared_ptr<GameStateModel> gameState = GameStateShared();
    const Ptr<ClaimMissionRewardEvent> rewardEvent = &*claimMissionRewardEvent;
    increaseXPEvent->Dispatch(claimed->XPReward(), XPReason::missioncompleted);
    // The handle is tested again because the XP signal may have led to the definition's removal.
    // The same holds after the sticker's signal.
    if (claimed && claimed->StickerReward()) rewardEvent->Dispatch(claimed);
    if (!claimed || !gameState) return;
    const int type = static_cast<int>(claimed->Type());
    const std::string id = claimed->Id();
    for (const auto& record : gameState->Missions) {
        if (record->MissionType != type || record->MissionId != id) continue;
        AnalyticsServiceSender::CompleteMissionEvent(ToText(claimed->Type()));
        record->IsActive = false;
        // The record keeps its own copy of the id. Emptying the definition lets the next offer
        // follow the repeat rule and choose a fresh target.
        claimed->ResetDynamicMissionIdentifier();
        return;
    }
}

void DispatchMissionTriggerCommand::Execute() {
    // Copied, so that a trigger's actors may change the list.
    std::vector<std::string> claimed;
    // Inactive records in Missions are the ones just claimed, so this must run after the claim and
    // before RemoveCompletedMissionsCommand empties them out.
    for (const auto& record : GameState().Missions) {
        if (!record->IsActive) claimed.push_back(record->Identifier());
    }
    for (const std::string& identifier : claimed) {
        for (IMissionTrigger& trigger : *missionTriggers) {
            // Both sides are full identifiers, type name and id joined by "_". Several triggers
            // may share one, and each match fires.
            if (trigger.MissionIdentifier() == identifier) trigger.Dispatch();
        }
    }
}

void RemoveCompletedMissionsCommand::Execute() {
    GameStateModel& gameState = GameState();
    std::vector<std::shared_ptr<MissionModel>> claimed;
    // The predicate also collects what it removes; the shared pointers keep the records alive
    // until they are appended below.
    std::erase_if(gameState.Missions, [&](const auto& record) {
        if (record->IsActive) return false;
        claimed.push_back(record);
        return true;
    });
    // Until this has run, MayOffer does not see the claimed missions and could offer a fixed one
    // again.
    std::ranges::move(claimed, std::back_inserter(gameState.CompletedMissions));
}

}  // namespace wf
