/*
 * Sorts the dialog and guardian types into two contexts: what is shared goes to the root, and what
 * one dialog box exchanges with its surroundings goes to the state that shows it.
 */
#include "guides/dialog/dialog_bindings.h"

#include "framework/core/context.h"
#include "framework/helpers/label.h"
#include "guides/dialog/dialog_signals.h"
#include "guides/dialog/dialog_status.h"
#include "guides/dialog/dialog_ui.h"
#include "guides/dialog/guardian.h"

namespace wf {

void BindDialogs(Context& root) {
    root.Bind<DialogFinishedEvent>();
    root.Bind<GuardianGreetingTappedEvent>();
    root.Bind<Refs<IGuardian>>();
    // The label tells this single guardian apart from the unlabelled list above; the guardian
    // commands inject it by the same label.
    root.BindLabeled<Ref<IGuardian>>(Label::OfCurrentArea);
    root.Bind<GuardianTappedEvent>();
    root.Bind<GuardianEnteredViewEvent>();
    root.Bind<GuardianLeftViewEvent>();
    root.Bind<DialogStatus>();
}

void BindDialogState(Context& state) {
    state.Bind<DialogNextEvent>();
    state.Bind<DialogOptionAnsweredEvent>();
    state.Bind<DialogDoneEvent>();
    state.Bind<DialogCanceledEvent>();
    state.Bind<DialogUIVisibleEvent>();
    state.Bind<DialogUIInvisibleEvent>();
    state.Bind<Ref<IDialogUI>>();
}

}  // namespace wf
