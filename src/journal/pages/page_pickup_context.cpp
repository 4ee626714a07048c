#include "journal/pages/page_pickup_context.h"

#include "framework/helpers/wait_commands.h"
#include "gamedata/session/application_signals.h"
#include "journal/pages/page_commands.h"

// clang-format off
namespace wf {

void PagePickupContext::SetBindings() {
    Context::SetBindings();

    On<ApplicationBackEvent>()
        .Dispatch<PickedUpPageReturnTappedEvent>();

    // The wait outlives this state: the buttons go under the write session's window.
    On<PickedUpPageWriteTappedEvent>()
        .Do<WaitForSecondsCommand>(2.f)
        .Do<PageHidePickupEffectUIButtonsCommand>();

    // The card's flight starts before the root goes back to the street.
    On<PickedUpPageReturnTappedEvent>()
        .Do<ReturnVisualPageCommand>();
}

}  // namespace wf
