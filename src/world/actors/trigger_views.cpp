/*
 * Sends the keys that set actors off, and prepares the global actors. A tap or a camera transition
 * dispatches its key on an event type of its own, not on TriggerEvent directly. The global view
 * handles the actors below it in two calls: SetModels hands out the records, and Startup finds the
 * targets and applies the state. SetModels has to come first, because without a record the act
 * count reads 0 and an actor would start as if it had never acted.
 */
#include "engine/core/log.h"
#include "engine/input/gestures.h"
#include "framework/helpers/object_id.h"
#include "gamedata/save/game_state_model.h"
#include "world/actors/trigger_signals.h"
#include "world/areas/actor.h"
#include "world/areas/area_statuses.h"
#include "world/areas/area_transition.h"
#include "world/areas/area_view_reference.h"

namespace wf {
namespace {

/// Fires its key when its target is tapped from one of its areas.
class TapTriggerView : public View {
    void Describe(Fields& f) override {
        f("key", key);
        f("parentAreaReference", parentAreaReference);
        f("extraParentAreaReferences", extraParentAreaReferences);
        f("targetColliderId", targetColliderId);
    }

    void Awake() override {
        if (!parentAreaReference.Find(Object(), false)) Log::Warning("{} Area Reference is null.", Object().Name());
        // Looked up once. If no object has that id, the view ignores all taps.
        target = ObjectId::Find(targetColliderId);
    }

    void Initialize() override { Listen(Gestures::Events().SimpleTap, this, &TapTriggerView::OnTap); }

    void OnTap(const Gesture& tap) {
        if (target && tap.PickedObject && tap.PickedObject->IsWithin(*target) && IsInPlay()) {
            triggerTapEvent->Dispatch(key);
        }
    }

    bool IsInPlay() const {
        // The current area is read anew at each tap, so the trigger follows the player about. One
        // match is enough, and with no extra areas the parent area alone decides.
        const auto isCurrent = [&](const AreaViewReference& area) { return area.RefersTo(blockStatus->CurrentArea); };
        return isCurrent(parentAreaReference) || std::ranges::any_of(extraParentAreaReferences, isCurrent);
    }

    Inject<TriggerTapEvent> triggerTapEvent{this, "triggerTapEvent"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    std::string key;
    AreaViewReference parentAreaReference;
    std::vector<AreaViewReference> extraParentAreaReferences;
    std::string targetColliderId;

    Handle<SceneObject> target;
};

/// Fires its key as the camera sets off along its transition, in either direction.
class TransitionTriggerView : public View, public ITransitionTrigger {
    void Describe(Fields& f) override {
        f("transition", transition);
        f("triggerKey", triggerKey);
    }

    // Joins a shared list instead of listening for anything; Dispatch waits to be called from
    // outside.
    void Initialize() override { Join(transitionTriggerRefs, this); }

    Ptr<AreaTransition> Transition() const override { return transition.Get(); }
    void Dispatch() override { triggerTransitionEvent->Dispatch(triggerKey); }

    Inject<Refs<ITransitionTrigger>> transitionTriggerRefs{this, "transitionTriggerRefs"};
    Inject<TriggerTransitionEvent> triggerTransitionEvent{this, "triggerTransitionEvent"};

    Handle<AreaTransition> transition;
    std::string triggerKey;
};

class GlobalTriggersAndActorsView : public View, public IGlobalTriggersAndActors {
    void Initialize() override { globalActorsRef->Set(this); }

    void SetModels(GameStateModel& gameState) override {
        // The id comes from the actor's object, so two actors on one object ask for the same
        // record.
        for (IActor* actor : Actors()) actor->SetActorModel(gameState.FindOrAddActor(actor->Id()));
    }

    void Startup() override {
        for (IActor* actor : Actors()) {
            // Both steps are done for one actor before the next, so a later actor looks for its
            // target after the earlier ones have applied their state.
            actor->FindActor();
            actor->ProcessStartup();
        }
    }

    // Inactive objects are included, since an actor on a switched-off object also needs its record
    // and its startup.
    std::vector<IActor*> Actors() const { return Object().GetComponentsInChildren<IActor>(Inactive::Include); }

    Inject<Ref<IGlobalTriggersAndActors>> globalActorsRef{this, "globalActorsRef"};
};

}  // namespace

WF_COMPONENT(TapTriggerView);
WF_COMPONENT(TransitionTriggerView);
WF_COMPONENT(GlobalTriggersAndActorsView);

}  // namespace wf
