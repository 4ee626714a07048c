/*
 * Makes a pigeon coo, fly or go dark, turns the camera to it, and aborts depending on whether the
 * first talk is in the dialog logs. The commands for cooing, looking, availability and closing
 * look the pigeon up afresh through CurrentAreaWisdom on each run, while flight uses the one held
 * in exerciseStatus. When no pigeon is found they do nothing, except that the camera command logs
 * an error.
 */
#include "guides/wisdoms/wisdom_commands.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "gamedata/save/game_state_model.h"
#include "guides/dialog/dialog_status.h"
#include "guides/exercises/exercise_status.h"
#include "guides/wisdoms/wisdom_dialog_keys.h"
#include "world/areas/area_statuses.h"
#include "world/camera/camera_view.h"

namespace wf {

Ptr<IWisdom> CurrentAreaWisdom(const Refs<IWisdom>& wisdoms, const BlockStatus& blockStatus) {
    const IArea* area = blockStatus.CurrentArea.Get();
    if (!area) return nullptr;
    for (IWisdom& wisdom : wisdoms) {
        if (wisdom.IsInArea(area)) return &wisdom;
    }
    return nullptr;
}

// Only the dialog key is compared, so one entry is enough whichever pigeon spoke, and empty logs
// give false.
bool HasSeenWisdom(const GameStateModel& gameState) {
    return std::ranges::any_of(gameState.DialogLogs,
                               [](const DialogLog& log) { return log.DialogKey == WisdomDialogKeys::FIRST_TIME; });
}

void AbortIfSeenWisdomCommand::Execute() {
    if (HasSeenWisdom(*gameStateModelRef->Get())) Abort();
}

void AbortIfNotSeenWisdomCommand::Execute() {
    if (!HasSeenWisdom(*gameStateModelRef->Get())) Abort();
}

void ForceWisdomMeetingCommand::Execute() {
    wisdomTappedEvent->Dispatch(*wisdom);
}

void GrabAttentionCurrentAreaWisdomsCommand::Execute() {
    if (const Ptr<IWisdom> wisdom = Wisdom()) wisdom->GrabAttention();
}

void LookAtWisdomCommand::Execute() {
    const Ptr<IWisdom> wisdom = Wisdom();
    // A pigeon without a figure gives null here, so it ends in the same error as having no pigeon.
    const Ptr<SceneObject> target = wisdom ? wisdom->GetLookAtLocation() : nullptr;
    if (!target) {
        Log::Error("{}", kNoWisdomInCurrentArea);
        return;
    }
    ICamera& camera = *cameraRef->Get();
    const Ptr<Camera> lens = Camera::Main();
    const Vec3 from = lens ? lens->Object().Position() : camera.GetGameObject().Position();
    camera.LookAt(from, *target, WISDOM_HEIGHT);
}

void MakeWisdomFlyCommand::Execute(bool up) {
    // Takes the pigeon of the visit instead of searching the area, so a change of current area
    // does not send a different bird up or down.
    IWisdom* wisdom = exerciseStatus->wisdom.Get();
    if (!wisdom) return;
    up ? wisdom->FlyUp() : wisdom->FlyDown();
}

void SetWisdomExerciseAvailabilityCommand::Execute(bool available) {
    if (const Ptr<IWisdom> wisdom = Wisdom()) wisdom->SetExerciseAvailable(available);
}

void CloseWisdomCommand::Execute() {
    if (const Ptr<IWisdom> wisdom = Wisdom()) wisdom->Close();
}

}  // namespace wf
