#pragma once

#include "framework/core/command.h"
#include "framework/helpers/label.h"
#include "world/areas/area_statuses.h"

// Keeping the holders, the camera and the game state in step with the current area.
namespace wf {

struct CameraStatus;
class ICameraTrain;
class IMoodHolder;
struct GameStateModel;

/// Refills the `OfCurrentArea` holder with every T for which `IsInArea(const IArea*)` holds.
template <class T>
class UpdateRefsOfCurrentAreaCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<Refs<T>> all{this, "all"};
    Inject<Refs<T>> ofCurrentArea{this, "ofCurrentArea", Label::OfCurrentArea};

    void Execute() override {
        ofCurrentArea->Clear();
        for (T& view : *all) {
            if (blockStatus->CurrentArea && view.IsInArea(blockStatus->CurrentArea)) ofCurrentArea->Add(&view);
        }
    }
};

/// The same for a holder of one view: the first, or none.
template <class T>
class UpdateRefOfCurrentAreaCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<Refs<T>> all{this, "all"};
    Inject<Ref<T>> ofCurrentArea{this, "ofCurrentArea", Label::OfCurrentArea};

    void Execute() override {
        const IArea* area = blockStatus->CurrentArea;
        ofCurrentArea->Set(all->Find([&](T& view) { return area && view.IsInArea(area); }).Get());
    }
};

class UpdateGameStateAreaCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

class UpdateGameSaveAreaPositionCommand : public Command {
    Inject<Ref<ICameraTrain>> cameraTrainRef{this, "cameraTrainRef"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

/// Puts the camera on the current area's path, at its target progress.
class SetCameraStraferCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<CameraStatus> cameraStatus{this, "cameraStatus"};
    Inject<Ref<ICameraTrain>> cameraTrainRef{this, "cameraTrainRef"};

    void Execute() override;
};

class UpdateMoodCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<Ref<IMoodHolder>> moodHolderRef{this, "moodHolderRef"};

    void Execute() override;
};

class UpdateCameraZoomValuesCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<CameraStatus> cameraStatus{this, "cameraStatus"};

    void Execute() override;
};

}  // namespace wf
