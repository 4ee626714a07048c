/*
 * Sorts a tap on the device's smartphone button into one of three outcomes by login and
 * connection, and handles the answers to the popups that two of them open. The three chains listen
 * to the same event, and their opposite checks let at most one get through. The popups leave the
 * inventory as the current state, which is why their answers are routed under it.
 */
#include "framework/ui/general_button_commands.h"
#include "framework/ui/ui_commands.h"
#include "online/connectivity/connectivity_commands.h"
#include "online/connectivity/connectivity_signals.h"
#include "online/connectivity/connectivity_views.h"
#include "online/forms/register_popup.h"
#include "online/user/user_signals.h"
#include "phone/frame/phone_signals.h"
#include "phone/pixwell/phone_context.h"
#include "progression/inventory/inventory_commands.h"
#include "progression/inventory/inventory_context.h"
#include "progression/inventory/inventory_hud_commands.h"
#include "progression/inventory/inventory_signals.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"

// Into the phone from the device's menu: a registered player with a verified connection opens it, a guest is asked to
// register, and without a connection the player is told so.
// clang-format off
namespace wf {

void RoutePhone(Context& root) {
    root.OnChild<InventoryContext, DeviceAppButtonClickedEvent>()
        .Do<AbortIfAppIsLockedCommand>()
        .Do<AbortIfNotAppCommand>(InventoryItem::Smartphone)
        .Do<AbortIfNotLoggedInCommand>()
        .Do<AbortIfInternetUnavailableCommand>()
        .GotoState<PhoneContext>();

    // A guest with a connection gets this far: the first chain has ended at its login check and
    // the next one ends because there is a connection. No state change follows, so the inventory
    // stays open beneath the popup.
    root.OnChild<InventoryContext, DeviceAppButtonClickedEvent>()
        .Do<AbortIfAppIsLockedCommand>()
        .Do<AbortIfNotAppCommand>(InventoryItem::Smartphone)
        .Do<AbortIfLoggedInCommand>()
        .Do<AbortIfInternetUnavailableCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/RegisterPopupUI", CanvasLayer::Overlay)
        .Do<ResetHasNewItemCommand>(InventoryItem::Smartphone)
        .Do<SetRegisterPopupReasonCommand>(RegisterPopupReason::pixwell);

    // Login is not checked here, so a guest without a connection sees this popup and not the one
    // for registering.
    root.OnChild<InventoryContext, DeviceAppButtonClickedEvent>()
        .Do<AbortIfAppIsLockedCommand>()
        .Do<AbortIfNotAppCommand>(InventoryItem::Smartphone)
        .Do<AbortIfInternetAvailableCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/NoConnectionPopupUI", CanvasLayer::Overlay);

    root.OnChild<InventoryContext, PopupNoConnectionOkClickedEvent>()
        .Do<DestroyUIViewRefCommand<INoConnectionPopupUIView>>(UIDestroyMode::Popout);

    // NewUserEvent is taken up by the startup routes, which save the game before they move to the
    // login.
    root.OnChild<InventoryContext, PopupRegisterAcceptClickedEvent>()
        .Do<DestroyUIViewRefCommand<IRegisterPopupUIView>>(UIDestroyMode::Popout)
        .Dispatch<NewUserEvent>();

    // The popups are answered only while the backpack is open, so they close with it.
    root.OnChild<InventoryContext, LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IRegisterPopupUIView>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<INoConnectionPopupUIView>>(UIDestroyMode::Popout);

    root.OnChild<InventoryContext, PopupRegisterDeclineClickedEvent>()
        .Do<DestroyUIViewRefCommand<IRegisterPopupUIView>>(UIDestroyMode::Popout)
        .Do<SetGeneralButtonsEnabledCommand>(true)
        .Do<SetInventoryButtonOpenedCommand>(false)
        .GotoState<IdleContext>();

    root.OnChild<PhoneContext, PhoneCloseButtonClickEvent>()
        .GotoState<IdleContext>();
}

}  // namespace wf
// clang-format on
