/*
 * Wires the signals of each profile form to command chains. Entering a state creates its view and
 * then fills it, leaving pops the view out, and the back key dispatches the form's cancel signal
 * instead of closing anything directly, so both share one way out. A tap to save starts a command
 * whose result events drive the chains that follow.
 */
#include "online/profile/profile_contexts.h"

#include "framework/ui/general_button_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/session/application_signals.h"
#include "online/profile/profile_commands.h"
#include "online/profile/profile_views.h"
#include "online/user/user_commands.h"

// clang-format off
namespace wf {

void UpdateProfileContext::SetBindings() {
    Context::SetBindings();
    Bind<UpdateInfoProcessFinishedEvent>();
    Bind<CancelUpdateProfileEvent>();
    Bind<Ref<IUpdateProfileUI>>();

    // The view has to exist before the second step, which reaches it through the live ref.
    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/UpdateProfileUI", CanvasLayer::Window)
        .Do<SetUpdateProfileProcessingCommand>(false);

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IUpdateProfileUI>>(UIDestroyMode::Popout);

    On<ApplicationBackEvent>()
        .Dispatch<CancelUpdateProfileEvent>();

    On<UpdateUserInfoTapEvent>()
        .Do<UpdateInfoCommand>();

    // The started event turns processing on and a failure turns it off again. After a success it
    // stays on until the state ends.
    On<UpdateInfoProcessStartedEvent>()
        .Do<SetUpdateProfileProcessingCommand>(true);

    On<UpdateInfoProcessFailedEvent>()
        .Do<SetUpdateProfileProcessingCommand>(false);
}

void NicknameContext::SetBindings() {
    Context::SetBindings();
    Bind<UpdateNicknameProcessStartedEvent>();
    Bind<Ref<INicknameUI>>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/NicknameUI", CanvasLayer::Window)
        .Do<SetCurrentNicknameCommand>();

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<INicknameUI>>(UIDestroyMode::Popout);

    On<ApplicationBackEvent>()
        .Dispatch<CancelNicknameEvent>();

    On<UpdateNicknameTapEvent>()
        .Do<UpdateNicknameCommand>();

    // A failure leaves the form open with a warning, while success removes the state and with it
    // the view.
    On<UpdateNicknameProcessFailedEvent>()
        .Do<ShowNicknameProcessFailedWarningCommand>();

    On<UpdateNicknameProcessFinishedEvent>()
        .Remove();

    On<CancelNicknameEvent>()
        .Remove();
}

void StudyCodeContext::SetBindings() {
    Context::SetBindings();
    Bind<UpdateStudyCodeProcessStartedEvent>();
    Bind<UpdateStudyCodeProcessFinishedEvent>();
    Bind<CancelStudyCodeTapEvent>();
    Bind<Ref<IStudyCodeUI>>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/StudyCodeUI", CanvasLayer::Window)
        .Do<SetCurrentStudyCodeCommand>();

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IStudyCodeUI>>(UIDestroyMode::Popout);

    On<ApplicationBackEvent>()
        .Dispatch<CancelStudyCodeTapEvent>();

    // Saving takes two chains: the tap only checks the code, and the event of the answer carries
    // the checked code on to the update. An empty code counts as available, so it is sent to the
    // profile as well.
    On<UpdateStudyCodeTapEvent>()
        .Do<CheckStudyCodeCommand>();

    On<StudyCodeAvailableEvent>()
        .Do<SetStudyCodeUnavailableWarningVisibleCommand>(false)
        .Do<UpdateStudyCodeCommand>();

    On<StudyCodeUnavailableEvent>()
        .Do<SetStudyCodeUnavailableWarningVisibleCommand>(true);

    On<UpdateStudyCodeProcessFailedEvent>()
        .Do<ShowStudyCodeProcessFailedWarningCommand>();
}

void HospitalContext::SetBindings() {
    Context::SetBindings();
    Bind<GetHospitalsFinishedEvent>();
    Bind<GetHospitalsFailedEvent>();
    Bind<UpdateUserInfoTapEvent>();
    Bind<UpdateInfoProcessStartedEvent>();
    Bind<UpdateInfoProcessFailedEvent>();
    Bind<UpdateInfoProcessFinishedEvent>();
    Bind<CancelHospitalTapEvent>();
    Bind<Ref<IHospitalUI>>();
    Bind<UserLoginStatus>();

    // The hospitals are asked for last, since their arrival fills the view through its live ref.
    On<EnterContextSignal>()
        .Do<SetGeneralButtonsVisibleCommand>(false, false)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/HospitalUI", CanvasLayer::Overlay)
        .Do<GetAllHospitalsCommand>();

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IHospitalUI>>(UIDestroyMode::Popout);

    On<ApplicationBackEvent>()
        .Dispatch<CancelHospitalTapEvent>();

    On<GetHospitalsFinishedEvent>()
        .Do<SetHospitalOptionsCommand>();

    // UpdateInfoCommand also serves the date of birth form. It skips empty fields, so a form need
    // only fill in its own.
    On<UpdateUserInfoTapEvent>()
        .Do<UpdateInfoCommand>();

    On<UpdateInfoProcessStartedEvent>()
        .Do<SetHospitalLoadingVisibleCommand>(true);

    On<UpdateInfoProcessFailedEvent>()
        .Do<SetHospitalLoadingVisibleCommand>(false);

    On<UpdateInfoProcessFinishedEvent>()
        .Remove();

    On<CancelHospitalTapEvent>()
        .Remove();
}

}  // namespace wf
