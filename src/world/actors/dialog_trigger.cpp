#include "world/actors/dialog_trigger.h"

#include "gamedata/libraries/dialog_key_reference.h"
#include "world/actors/trigger_signals.h"

namespace wf {
namespace {

class DialogTriggerView : public View, public IDialogTrigger {
public:
    void Describe(Fields& f) override {
        f("dialogKey", dialogKeyReference);
        f("triggerKey", triggerKey);
    }
    void Initialize() override { Join(dialogTriggerRefs, this); }

    const std::string& DialogKey() const override { return dialogKeyReference.DialogKey; }
    void Dispatch() override { triggerDialogEvent->Dispatch(triggerKey); }

private:
    Inject<Refs<IDialogTrigger>> dialogTriggerRefs{this, "dialogTriggerRefs"};
    Inject<TriggerDialogEvent> triggerDialogEvent{this, "triggerDialogEvent"};

    DialogKeyReference dialogKeyReference;
    std::string triggerKey;
};

/// What an earlier trigger's actor has destroyed goes only at the end of the frame, and must not fire meanwhile.
bool IsGoing(const IDialogTrigger& trigger) {
    if (trigger.IsDestroyed()) return true;
    for (Ptr<SceneObject> object = &trigger.GetGameObject(); object; object = object->Parent()) {
        if (object->IsBeingDestroyed()) return true;
    }
    return false;
}

}  // namespace

WF_COMPONENT(DialogTriggerView);

// The walk is over a copy, so triggers that the actors add or remove meanwhile do not disturb it.
void DispatchDialogTriggers(const Refs<IDialogTrigger>& triggers, std::string dialogKey) {
    for (IDialogTrigger& trigger : triggers) {
        if (trigger.DialogKey() == dialogKey && !IsGoing(trigger)) trigger.Dispatch();
    }
}

}  // namespace wf
