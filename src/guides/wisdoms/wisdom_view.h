#pragma once

#include <string>

#include "engine/core/routine.h"
#include "guides/wisdoms/wisdom.h"
#include "world/areas/area_view_reference.h"

namespace wf {

class WisdomVisual;
struct GameStateModel;
struct Gesture;

/// A pigeon standing in one area, or two. It appears only once the park has been visited; then it reports when it
/// comes into the camera's view and when its figure is tapped.
class WisdomView : public View, public IWisdom {
public:
    static constexpr std::string_view APPEAR_IN_BLOCK = "park";
    static constexpr std::string_view PREFAB_PATH = "Wisdoms/Pigeon";

    void Describe(Fields& f) override;
    void Initialize() override;

    bool IsInArea(const IArea* area) const override;
    const std::string& WisdomKey() const override { return wisdomKey; }
    bool ExerciseAvailable() const override { return exerciseAvailable; }
    void SetExerciseAvailable(bool available) override;
    void Open() override;
    void Close() override;
    void GrabAttention() override;
    void SetDiscovered() override;
    void FlyUp() override;
    void FlyDown() override;
    void TurnToCamera() override {}
    Ptr<SceneObject> GetLookAtLocation() const override;

    /// The figure; null before the park has been visited.
    Ptr<WisdomVisual> Visual() const;

private:
    void CreateVisual();
    void OnSimpleTap(Gesture gesture);
    Routine CheckViewEverySecond();
    void CheckView();

    Inject<Refs<IWisdom>> wisdomRefs{this, "wisdomRefs"};
    Inject<WisdomEnteredViewEvent> wisdomEnteredViewEvent{this, "wisdomEnteredViewEvent"};
    Inject<WisdomTappedEvent> wisdomTappedEvent{this, "wisdomTappedEvent"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    bool exerciseAvailable = true;
    AreaViewReference parentAreaViewReference;
    bool hasSecondParentArea = false;
    AreaViewReference secondaryParentAreaViewReference;
    std::string wisdomKey;

    Handle<WisdomVisual> wisdomVisual;
    RoutineHandle viewCheck;
    bool hasBeenSeen = false;
    bool isDecided = false;
    bool isPresent = false;
};

}  // namespace wf
