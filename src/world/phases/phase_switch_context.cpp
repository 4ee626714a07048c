/*
 * Wires the phase list: entering creates its UI, a pick is stored and starts the ride, cancel and
 * back both ask for closing, and leaving pops the UI out.
 */
#include "world/phases/phase_switch_context.h"

#include "framework/ui/ui_commands.h"
#include "gamedata/session/application_signals.h"
#include "world/phases/phase_switch_commands.h"
#include "world/phases/phase_switch_views.h"

// clang-format off
namespace wf {

void PhaseSwitchContext::SetBindings() {
    Context::SetBindings();
    Bind<ClosePhaseSwitchEvent>();
    Bind<Ref<IPhaseSwitchUI>>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/PhaseSwitchUI", CanvasLayer::UI);

    // The pick is stored first, so that it is already in the status when the move is requested.
    On<PhaseSwitchButtonTappedEvent>()
        .Do<SetPhaseSwitchStatusPhaseCommand>()
        .Do<RequestPhaseSwitchTransitionCommand>();

    On<PhaseSwitchCancelButtonTappedEvent>()
        .Dispatch<ClosePhaseSwitchEvent>();

    // The back key stays where the player is, as the stay button does.
    On<ApplicationBackEvent>()
        .Dispatch<ClosePhaseSwitchEvent>();

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IPhaseSwitchUI>>(UIDestroyMode::Popout);
}

}  // namespace wf
