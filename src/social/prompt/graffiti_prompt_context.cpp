#include "social/prompt/graffiti_prompt_context.h"

#include "framework/helpers/wait_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/session/application_signals.h"
#include "social/prompt/graffiti_prompt_commands.h"
#include "social/prompt/graffiti_prompt_signals.h"
#include "social/prompt/graffiti_prompt_ui.h"
#include "tutorial/tutorial_commands.h"
#include "world/entrances/entrance_commands.h"
#include "world/input/touch_signals.h"

// clang-format off
namespace wf {

void GraffitiPromptContext::SetBindings() {
    Context::SetBindings();
    Bind<GraffitiPromptConfirmedEvent>();
    Bind<GraffitiPromptCanceledEvent>();
    Bind<GraffitiPromptRequestConfirmEvent>();
    Bind<GraffitiPromptPoppedInEvent>();
    Bind<Ref<IGraffitiPromptUI>>();

    On<EnterContextSignal>()
        .Do<InstantiateGraffitiPromptUICommand>()
        .Do<SetUnlockedEntrancesOfCurrentAreaVisibleIfInViewCommand>();

    On<LeaveContextSignal>()
        .Do<HideAllEntrancesInCurrentAreaCommand>()
        .Do<DestroyUIViewRefCommand<IGraffitiPromptUI>>(UIDestroyMode::Popout);

    On<GraffitiPromptPoppedInEvent>()
        .Do<ActivateNextUITutorialCommand>();

    On<GraffitiPromptRequestConfirmEvent>()
        .Do<SetGraffitiPromptProcessingVisibleCommand>(true)
        .Dispatch<GraffitiPromptConfirmedEvent>();

    On<ApplicationBackEvent>()
        .Do<AbortIfGraffitiPromptProcessingVisibleCommand>()
        .Dispatch<GraffitiPromptCanceledEvent>();

    On<EmptyTapEvent>()
        .Do<AbortIfGraffitiPromptProcessingVisibleCommand>()
        .Dispatch<GraffitiPromptCanceledEvent>();

    // The wait keeps a wall under the tap from opening the prompt again at once.
    On<OutsideUITapEvent>()
        .Do<AbortIfGraffitiPromptProcessingVisibleCommand>()
        .Do<WaitFrameCommand>()
        .Dispatch<GraffitiPromptCanceledEvent>();
}

}  // namespace wf
