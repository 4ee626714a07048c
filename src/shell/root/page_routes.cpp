#include "framework/ui/general_button_commands.h"
#include "journal/pages/page_commands.h"
#include "journal/pages/page_pickup_context.h"
#include "journal/polaroids/polaroid_commands.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "world/input/movement_commands.h"

// From a tap on a page in the street to its card, and back.
// clang-format off
namespace wf {

void RoutePages(Context& root) {
    // The pickup state is current before the page is marked found and its card starts.
    root.OnChild<IdleContext, PageTappedEvent>()
        .Do<AbortIfPageIsNotInAreaCommand>()
        .Do<SetPickedUpPageStatusCommand>()
        .GotoState<PagePickupContext>()
        .Do<SetGeneralButtonsVisibleCommand>(false, false)
        .Do<ResetCameraStrafeCommand>(true)
        .Do<PickupPageCommand>()
        .Do<TakePagePolaroidPictureCommand>();

    root.OnChild<PagePickupContext, PickedUpPageReturnTappedEvent>()
        .GotoState<IdleContext>();
}

}  // namespace wf
