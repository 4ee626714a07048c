/*
 * Turns saved mission records into the handles that the screen lists, once for the active missions
 * and once for the unseen ones. The seen state goes to the mission before the record is marked
 * seen, so the view can still label a mission new while the saved state already counts it as seen.
 */
#include "progression/missions_app/missions_screen_commands.h"

#include "gamedata/save/game_state_model.h"
#include "progression/missions_app/missions_screen.h"

namespace wf {

void InstantiateAllActiveMissionsCommand::Execute() {
    const auto screen = missionsUIRef->Live();
    const Ptr<IMissions> catalogue = Missions();
    std::vector<Handle<IMission>> list;
    for (const auto& record : GameState().Missions) {
        if (!record->IsActive) continue;
        if (catalogue) {
            if (const Ptr<IMission> mission =
                    catalogue->GetMission(static_cast<MissionType>(record->MissionType), record->MissionId)) {
                mission->SetIsSeen(record->IsSeen);
                list.emplace_back(mission.Get());
            }
        }
        // Set even when the catalogue does not know the mission, so InstantiateNewMissionsCommand
        // will not pick this record up later.
        record->IsSeen = true;
    }
    if (screen) screen->LoadMissions(list);
}

void InstantiateNewMissionsCommand::Execute() {
    const auto screen = missionsUIRef->Live();
    const Ptr<IMissions> catalogue = Missions();
    if (!catalogue) return;
    std::vector<Handle<IMission>> list;
    for (const auto& record : GameState().Missions) {
        if (record->IsSeen) continue;
        const Ptr<IMission> mission =
            catalogue->GetMission(static_cast<MissionType>(record->MissionType), record->MissionId);
        // A mission the catalogue does not know keeps its record unseen here, so the next run
        // tries it again.
        if (!mission) continue;
        mission->SetIsSeen(false);
        list.emplace_back(mission.Get());
        record->IsSeen = true;
    }
    if (screen) screen->AddNewMissions(list);
}

}  // namespace wf
