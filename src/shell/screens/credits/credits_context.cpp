/*
 * Shows the credits view when the state is entered and destroys it on leaving. "Completed" is
 * recorded at that point, whether the roll ended or was skipped.
 */
#include "shell/screens/credits/credits_context.h"

#include "analytics/analytics_commands.h"
#include "framework/ui/ui_commands.h"

// clang-format off
namespace wf {

void CreditsContext::SetBindings() {
    Context::SetBindings();
    Bind<CreditsFinishedEvent>();
    Bind<Ref<ICreditsUI>>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/CreditsUI", CanvasLayer::Window)
        .Do<RecordAnalyticsCommand>("Screen:Credits:Entered");

    On<LeaveContextSignal>()
        .Do<DestroyViewRefCommand<ICreditsUI>>()
        .Do<RecordAnalyticsCommand>("Screen:Credits:Completed");
}

}  // namespace wf
