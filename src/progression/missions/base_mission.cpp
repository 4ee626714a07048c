/*
 * Holds the behaviour that concrete missions inherit: keeping an identifier, polling sub-mission
 * conditions and building localized texts. Initialize fills the sub-mission list through the
 * virtual AddSubMissions, and the later checks walk that list. An empty missionId means that no
 * target has been taken yet, and such a mission is not available.
 */
#include "progression/missions/base_mission.h"

#include "engine/core/utf8.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"

namespace wf {

void BaseMission::Describe(Fields& f) {
    f("missionType", missionType);
    f("missionRepeatType", missionRepeatType);
    f("missionId", missionId);
    f("xpReward", xpReward);
    f("stickerReward", stickerReward);
    f("availableConditions", availableConditions);
    f("mainQuest", mainQuest);
}

void BaseMission::Initialize() {
    // Cleared first, so that a repeated Initialize does not add the sub-missions twice.
    subMissions.clear();
    AddSubMissions();
}

void BaseMission::TakeIdentifier(const std::string& id) {
    // This test must precede the assignment, which would hide that the definition came without an
    // id. An empty argument keeps the current id.
    if (missionId.empty()) dynamicIdentifier = true;
    if (!id.empty()) missionId = id;
}

void BaseMission::LoadMissionIdentifier(const std::string& id) {
    TakeIdentifier(id);
}

void BaseMission::ResetDynamicMissionIdentifier() {
    if (dynamicIdentifier) missionId.clear();
}

bool BaseMission::IsAvailable() {
    if (missionId.empty()) return false;
    // Without a condition container the id alone is enough.
    return !availableConditions || availableConditions->Check();
}

bool BaseMission::IsValid() const {
    // A null handle is passed over here, yet it still counts in SubMissionCount.
    return std::ranges::all_of(subMissions, [](const Handle<Condition>& each) { return !each || each->Valid(); });
}

std::string BaseMission::Localized(const std::string& key) const {
    return Localization().GetText(key);
}

const LocalizationModel& BaseMission::Localization() const {
    return *localizationModelRef->Get();
}

std::string BaseMission::MissionKey(const std::string& suffix) const {
    return "mission-" + Utf8::ToLower(ToText(missionType)) + "-" + suffix;
}

GameStateModel& BaseMission::GameState() const {
    return *gameStateRef->Get();
}

std::string BaseMission::GetLocalizedMissionTitle() const {
    return Localized(MissionKey("title"));
}

std::string BaseMission::GetLocalizedButtonLabel(bool completed) const {
    return FillPlaceholders(Localized(completed ? "mission-claim" : "mission-reward"), {std::to_string(xpReward)});
}

bool BaseMission::SubMissionCompleted(int index) {
    // An index out of range, negative ones included, makes at() throw.
    return subMissions.at(static_cast<size_t>(index))->Check();
}

bool BaseMission::AllSubMissionsCompleted() {
    int passed = 0;
    // A null handle adds nothing to the sum: with two entries, one of them null, at most 1 of 2
    // passes and the mission stays incomplete.
    for (const Handle<Condition>& each : subMissions) passed += each && each->Check() ? 1 : 0;
    return passed == SubMissionCount();
}

}  // namespace wf
