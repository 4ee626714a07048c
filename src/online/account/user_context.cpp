/*
 * Binds the account's services and events, and lays out the flow that settles who is playing.
 * Control passes from the background view to the logo preroll and on to the automatic login. A
 * finished login or registration then fetches the likes, and their arrival fetches the profile.
 * The form routes are added by `RouteAccountForms`.
 */
#include "online/account/user_context.h"

#include "analytics/analytics_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/session/session_commands.h"
#include "online/branding/logo_preroll_context.h"
#include "online/forms/login_contexts.h"
#include "online/forms/register_popup.h"
#include "online/user/login_background.h"
#include "online/user/online_user_service.h"
#include "online/user/user_commands.h"

namespace wf {

// These go on the context passed in, not on `UserContext`, as code beyond the login flow needs
// them: `LogoutCommand`, for one, injects the logout events, the user service and the login
// notice.
void BindUser(Context& root) {
    root.Bind<NewUserEvent>();
    root.Bind<LogoutEvent>();
    root.Bind<LogoutStartedEvent>();
    root.Bind<LogoutFinishedEvent>();
    root.Bind<PopupRegisterAcceptClickedEvent>();
    root.Bind<PopupRegisterDeclineClickedEvent>();
    root.Bind<Ref<IRegisterPopupUIView>>();
    root.Bind<Ref<ILoginBackgroundUI>>();
    root.Bind<IUserService, OnlineUserService>();
    root.Bind<LoginNoticeStatus>();
}

// clang-format off
namespace {

// Only starts the attempt. It routes no outcome itself; `UserContext` reacts to the finished
// login.
class AutoLoginContext : public Context {
    void SetBindings() override {
        Context::SetBindings();

        On<EnterContextSignal>()
            .Do<AutoLoginCommand>();
    }
};

}  // namespace

void UserContext::SetBindings() {
    Context::SetBindings();
    Bind<CreateNewUserEvent>();
    Bind<GetLikesFinishedEvent>();
    Bind<GetLikesFailedEvent>();
    Bind<LoginProcessStartedEvent>();
    Bind<LoginProcessFailedEvent>();
    Bind<LoginProcessFinishedEvent>();
    Bind<RegistrationProcessStartedEvent>();
    Bind<RegistrationProcessFailedEvent>();
    Bind<RegistrationProcessFinishedEvent>();
    Bind<GetProfileFinishedEvent>();
    Bind<GetProfileFailedEvent>();
    Bind<UserLoginStatus>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/Login/LoginBackgroundUI", CanvasLayer::Background)
        .GotoState<LogoPrerollContext>();

    OnChild<LogoPrerollContext, LogoPrerollFinishedEvent>()
        .GotoState<AutoLoginContext>();

    // A registration takes one step more than a login: it sets the dynamic dictionaries flag
    // before the likes are fetched.
    On<RegistrationProcessFinishedEvent>()
        .Do<SetSessionInfoDynamicDictionariesCommand>(true)
        .Do<RecordAnalyticsCommand>("Screen:Registration:Completed")
        .Do<GetLikesCommand>();

    On<LoginProcessFinishedEvent>()
        .Do<RecordAnalyticsCommand>("Screen:Login:Completed")
        .Do<GetLikesCommand>();

    // The profile has to come after the likes, because its finished event ends this context.
    On<GetLikesFinishedEvent>()
        .Do<GetProfileCommand>();

    RouteAccountForms(*this);
}
// clang-format on

}  // namespace wf
