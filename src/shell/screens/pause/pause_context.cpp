/*
 * Runs the pause menu: it saves the game, opens the menu and fills it, then answers its buttons
 * until the state is left. Where the answer depends on the login or the connection, a chain starts
 * with an abort command that stops it in the wrong case, and two chains with opposite checks may
 * share one signal. Popups and the menu are views held in refs, while the hospital and brand code
 * forms are states of their own.
 */
#include "shell/screens/pause/pause_context.h"

#include "analytics/analytics_commands.h"
#include "framework/ui/general_button_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/session/application_signals.h"
#include "online/branding/brand_code_context.h"
#include "online/connectivity/connectivity_commands.h"
#include "online/connectivity/connectivity_views.h"
#include "online/forms/register_popup.h"
#include "online/profile/profile_contexts.h"
#include "online/user/user_signals.h"
#include "shell/screens/pause/pause_commands.h"
#include "shell/screens/pause/pause_ui.h"

// clang-format off
namespace wf {

void PauseContext::SetBindings() {
    Context::SetBindings();
    Bind<ContinueButtonClickedEvent>();
    Bind<ChangeNicknameClickedEvent>();
    Bind<ChangeDOBClickedEvent>();
    Bind<ChangeStudyCodeClickedEvent>();
    Bind<Ref<IPauseUI>>();
    Bind<Ref<ILogoutWarningPopupUIView>>();
    Bind<Ref<INoConnectionPopupUIView>>();

    On<EnterContextSignal>()
        .Do<SaveGameStateCommand>();

    // The menu has to be created before the update commands, which use it at once. The hospital's
    // name is asked for along the way and does not hold up the profile.
    On<EnterContextSignal>()
        .Do<SetGeneralButtonsVisibleCommand>(false, false)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/PauseUI", CanvasLayer::Overlay)
        .Do<UpdatePauseUIFromGameStateCommand>()
        .Do<UpdateLastSyncTimeTextCommand>()
        .Do<GetCurrentHospitalCommand>()
        .Do<UpdatePauseUIFromUserProfileCommand>();

    // The popups that can lie over the menu are closed before the menu itself.
    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<INoConnectionPopupUIView>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<ILogoutWarningPopupUIView>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<IRegisterPopupUIView>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<IPauseUI>>(UIDestroyMode::Popout);

    // A form that lies over the menu takes the key for itself.
    On<ApplicationBackEvent>()
        .Do<AbortIfContextHasChildrenCommand>()
        .Dispatch<ContinueButtonClickedEvent>();

    // Otherwise a switch that is set just before the game is closed would be forgotten.
    On<ApplicationPauseEvent>()
        .Do<SaveGameStateCommand>();

    On<PopupNoConnectionOkClickedEvent>()
        .Do<DestroyUIViewRefCommand<INoConnectionPopupUIView>>(UIDestroyMode::Popout);

    BindSettings();
    BindAccount();
    BindProfile();
}

void PauseContext::BindSettings() {
    // One tap starts this chain and the next, and the login check lets one of them go on. A player
    // who is logged in gets the switch set and then saved; anyone else is asked to register, and
    // the setting stays as it was.
    On<ToggleCloudSyncClickedEvent>()
        .Do<AbortIfNotLoggedInCommand>()
        .Do<SetCloudSyncEnabledCommand>()
        .Do<SaveGameStateCommand>();

    // The popup has to exist before its reason can be set.
    On<ToggleCloudSyncClickedEvent>()
        .Do<AbortIfLoggedInCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/RegisterPopupUI", CanvasLayer::Overlay)
        .Do<SetRegisterPopupReasonCommand>(RegisterPopupReason::cloud);

    // Just the offline case is answered here: with a connection the chain stops at its first step.
    On<ManualSyncClickedEvent>()
        .Do<AbortIfInternetAvailableCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/NoConnectionPopupUI", CanvasLayer::Overlay);

    // These two chains do not save. The choice reaches the disk with a later save, such as the one
    // on ApplicationPauseEvent.
    On<ToggleSubmitUsageStatOnClickedEvent>()
        .Do<SetAdvertiserTrackingEnabledCommand>(true)
        .Do<SetSubmitUsageStatsInGameStateCommand>(true);

    On<ToggleSubmitUsageStatOffClickedEvent>()
        .Do<SetAdvertiserTrackingEnabledCommand>(false)
        .Do<SetSubmitUsageStatsInGameStateCommand>(false);
}

void PauseContext::BindAccount() {
    On<LoginButtonClickedEvent>()
        .Do<AbortIfInternetAvailableCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/NoConnectionPopupUI", CanvasLayer::Overlay);

    // With a connection the logout goes ahead at once. Without one the next chain asks first, and
    // OK there dispatches the same LogoutEvent.
    On<LogoutButtonClickedEvent>()
        .Do<AbortIfInternetUnavailableCommand>()
        .Do<SetPauseScreenProcessingCommand>(true)
        .Dispatch<LogoutEvent>();

    On<LogoutButtonClickedEvent>()
        .Do<AbortIfInternetAvailableCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/LogoutWarningPopupUI", CanvasLayer::Overlay);

    // The connection is not checked again, since the player has been warned and chose to go on.
    On<PopupLogoutOkClickedEvent>()
        .Do<DestroyUIViewRefCommand<ILogoutWarningPopupUIView>>(UIDestroyMode::Popout)
        .Do<SetPauseScreenProcessingCommand>(true)
        .Dispatch<LogoutEvent>();

    On<PopupLogoutNoClickedEvent>()
        .Do<DestroyUIViewRefCommand<ILogoutWarningPopupUIView>>(UIDestroyMode::Popout);
}

void PauseContext::BindProfile() {
    On<ChangeHospitalClickedEvent>()
        .GotoState<HospitalContext>();

    // The hospital may have been changed in its form, so the name is asked for again when that
    // form is left.
    OnChild<HospitalContext, LeaveContextSignal>()
        .Do<GetCurrentHospitalCommand>();

    On<CheckBrandCodeButtonClickedEvent>()
        .AddContext<BrandCodeContext>();
}

}  // namespace wf
