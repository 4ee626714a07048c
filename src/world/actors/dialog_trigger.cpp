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

}  // namespace

WF_COMPONENT(DialogTriggerView);

void DispatchDialogTriggers(const Refs<IDialogTrigger>& triggers, std::string dialogKey) {
    for (IDialogTrigger& trigger : triggers) {
        if (trigger.DialogKey() == dialogKey) trigger.Dispatch();
    }
}

}  // namespace wf
