/*
 * Switches a target object, or its tappability, when the actor's key comes. At startup the state
 * is worked out again from the act count in the record, not from a saved on/off flag. FindActor
 * has to run before ProcessStartup, which applies that state to the handle FindActor fills; a
 * missing target is passed over.
 */
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "world/actors/actor_view.h"

// The actors that switch an object, or the tapping of it, on and off.
namespace wf {
namespace {

class ToggleActorView : public ActorView {
    void Describe(Fields& f) override {
        ActorView::Describe(f);
        f("startDeactivated", startDeactivated);
    }

    void FindActor() override { target = FindActorObject<SceneObject>(); }

    void ProcessStartup() override {
        // An odd count means flipped. With startDeactivated set, 0 or 2 acts leave the target
        // inactive, and 1 or 3 make it active.
        const bool isFlipped = ActCount() % 2 == 1;
        if (target) target->SetActive(isFlipped == startDeactivated);
    }

    void Act() override {
        if (!target) return;
        target->SetActive(!target->IsActiveSelf());
        Record().HasFinished = true;
    }

    bool startDeactivated = false;

    Handle<SceneObject> target;
};

/// Something that can be made tappable or not. A renderer whose material is named for this blinks while it is.
class Interactable : public Component {
public:
    void Describe(Fields& f) override {
        f("col", col);
        f("ren", ren);
    }

    void SetInteractable(bool interactable) {
        if (col) col->SetEnabled(interactable);
        const auto material = ren ? ren->SharedMaterial() : nullptr;
        if (!material || material->Name().find("Interactable") == std::string::npos) return;
        // The shared material is only read for its name. The flag goes to the renderer's own
        // material, so that other objects with the shared one do not blink too.
        ren->OwnMaterial()->SetInt("_EnableBlink", interactable);
    }

private:
    Handle<Collider> col;
    Handle<Renderer> ren;
};

class SetInteractableActorView : public ActorView {
    void Describe(Fields& f) override {
        ActorView::Describe(f);
        f("StartingState", startingState);
        f("Interactable", stateAfterActing);
    }

    void FindActor() override { interactable = FindActorObject<Interactable>(); }
    void ProcessStartup() override { Apply(); }
    void Act() override { Apply(); }

    void Apply() {
        // One call serves both cases: at startup with a count of 0 it gives startingState, and
        // from Act, where the count is already raised, stateAfterActing.
        if (interactable) interactable->SetInteractable(HasActed() ? stateAfterActing : startingState);
    }

    bool startingState = false;
    bool stateAfterActing = false;

    Handle<Interactable> interactable;
};

}  // namespace

WF_COMPONENT(ToggleActorView);
WF_COMPONENT(Interactable);
WF_COMPONENT(SetInteractableActorView);

}  // namespace wf
