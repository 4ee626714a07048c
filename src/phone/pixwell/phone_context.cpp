/*
 * Wires the phone's flow as signal bindings, each a chain of commands that may end in a change of
 * state. Entering creates the phone's view and opens the feed; from there the post button leads
 * through the camera to the photo-info page, whose done signal starts the upload. A finished
 * upload updates the feed and the saved game, and a failed one leads to a page from which the post
 * can be retried. Players without a nickname are sent to the nickname form before they can post.
 */
#include "phone/pixwell/phone_context.h"

#include "analytics/analytic_sessions.h"
#include "analytics/analytics_commands.h"
#include "framework/helpers/wait_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/session/application_commands.h"
#include "gamedata/session/application_signals.h"
#include "online/profile/profile_contexts.h"
#include "online/profile/profile_signals.h"
#include "phone/camera/take_photo_context.h"
#include "phone/camera/take_photo_signals.h"
#include "phone/feed/photo_feed_context.h"
#include "phone/frame/phone_commands.h"
#include "phone/frame/phone_connection_failed_context.h"
#include "phone/frame/phone_signals.h"
#include "phone/frame/phone_status.h"
#include "phone/frame/phone_ui.h"
#include "phone/likes/like_commands.h"
#include "phone/photohunts/photo_hunt_commands.h"
#include "phone/photohunts/photo_hunt_context.h"
#include "phone/photohunts/photo_hunt_location.h"
#include "phone/posting/photo_info_context.h"
#include "phone/posting/photo_info_ui.h"
#include "phone/posting/posting_commands.h"
#include "phone/posting/posting_signals.h"
#include "progression/inventory/inventory_commands.h"
#include "progression/rewards/stencil_reward_context.h"
#include "progression/rewards/stencil_reward_signals.h"
#include "tutorial/tutorial_commands.h"
#include "tutorial/tutorial_signals.h"
#include "world/camera/camera_commands.h"

// clang-format off
namespace wf {

// Aborting stops the back key's chain before it dispatches `PhoneCloseButtonClickEvent`; a plain
// return lets the phone close. The loading overlay is tested first because it blocks the key
// whatever state lies below.
void AbortIfPhoneBackKeyBlockedCommand::Execute() {
    const auto phone = phoneUIRef->Live();
    if (phone && phone->IsShowingLoadingOverlay()) return Abort();
    const Ptr<IContext> state = context->State();
    // With no state below the phone nothing else can claim the key, so the close goes ahead.
    if (!state) return;
    // A form over the phone takes the key for itself: it closes the form, and the phone stays.
    if (dynamic_cast<StencilRewardContext*>(state.Get()) || dynamic_cast<NicknameContext*>(state.Get()) ||
        !state->Children().empty())
        return Abort();
    // So does a sticker tool open on the photo-info page: the tool closes, and the photo stays.
    for (View* view : state->Views()) {
        // `CloseStickerTool` is test and action in one: it closes an open tool and reports true.
        // One press therefore closes just the tool, and a later press, with no tool left open, can
        // close the phone.
        if (auto* photoInfo = dynamic_cast<IPhotoInfoUI*>(view); photoInfo && photoInfo->CloseStickerTool())
            return Abort();
    }
}

void PhoneContext::SetBindings() {
    Context::SetBindings();
    Bind<PhoneStatus>();
    Bind<Ref<IPhoneUI>>();
    Bind<PhoneCloseButtonClickEvent>();
    Bind<PhoneBackButtonClickEvent>();
    Bind<PhoneUIAnimatedInEvent>();
    Bind<PhoneProfileTabClickEvent>();
    Bind<PhoneFavoritesTabClickEvent>();
    Bind<PhoneHospitalTabClickEvent>();
    Bind<PhoneSetHospitalClickEvent>();
    Bind<PhonePhotoHuntTabClickEvent>();
    Bind<RetryLoadFeedButtonClickEvent>();
    Bind<PhoneFeedTabClickEvent>();
    Bind<PhoneConnectionFailedEvent>();
    Bind<RetryPhoneConnectionInputEvent>();
    Bind<DownloadPhotoFeedEvent>();
    Bind<DownloadingPhotoFeedDoneEvent>();
    Bind<DownloadingPersonalPhotoFeedDoneEvent>();
    Bind<UploadPhonePostDoneEvent>();
    Bind<PhotoHuntLocationStatus>();

    On<EnterContextSignal>()
        .Do<SetPixwellOpenTimeStampCommand>();

    // The view is created first, before its overlay is hidden and the feed opens in it.
    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/Phone/PhoneUI", CanvasLayer::Window)
        .Do<SetPhoneLoadOverlayVisibleCommand>(false)
        .Do<StartAnalyticSessionCommand>("PhoneMode")
        .Do<SendAnalyticsForOpenPixwellCommand>()
        .Do<ResetHasNewItemCommand>(InventoryItem::Smartphone)
        .Do<SetLikeAmountIndicatorCommand>()
        .GotoState<PhotoFeedContext>();

    On<EnterContextSignal>()
        .Do<ActivateNextUITutorialCommand>();

    // This is a chain of its own, so its aborts leave the feed opened above in place. A player
    // without a nickname gets the form instead of the feed, unless the tutorial is active; then
    // the question waits for `FinishedUITutorialEvent` below.
    On<EnterContextSignal>()
        .Do<AbortIfUITutorialStatusIsActiveCommand>()
        .Do<AbortIfNicknameSetCommand>()
        .GotoState<NicknameContext>();

    On<FinishedUITutorialEvent>()
        .Do<AbortIfNicknameSetCommand>()
        .GotoState<NicknameContext>();

    OnChild<NicknameContext, UpdateNicknameProcessFinishedEvent>()
        .GotoState<PhotoFeedContext>();

    // The form removes itself; the feed it covered comes back.
    OnChild<NicknameContext, CancelNicknameEvent>()
        .GotoState<PhotoFeedContext>();

    // The camera stays on until the phone's entry animation has ended; the leave chain turns it on
    // again.
    On<PhoneUIAnimatedInEvent>()
        .Do<TurnOffCameraCommand>();

    On<PhoneBackButtonClickEvent>()
        .Do<SetLikeAmountIndicatorCommand>()
        .GotoState<PhotoFeedContext>();

    On<PhonePhotoHuntTabClickEvent>()
        .Do<ShowNavigationButtonsCommand>(false, true, false)
        .GotoState<PhotoHuntContext>();

    // This chain and the next share one signal and have opposite guards, so one click leads either
    // to the nickname form or to the camera, not to both.
    OnChild<PhotoFeedContext, PostPhotoButtonClickedEvent>()
        .Do<AbortIfNicknameSetCommand>()
        .GotoState<NicknameContext>();

    // The post is reset before the camera opens, so that nothing of an earlier one carries over.
    // The retry after a failed upload does not pass through here, which is why it still finds its
    // post.
    OnChild<PhotoFeedContext, PostPhotoButtonClickedEvent>()
        .Do<AbortIfNicknameNotSetCommand>()
        .Do<ResetPhotoPostCommand>()
        .Do<ShowNavigationButtonsCommand>(false, true, false)
        .GotoState<TakePhotoContext>();

    OnChild<TakePhotoContext, PhonePhotoTakenEvent>()
        .GotoState<PhotoInfoContext>();

    BindPosting();

    // The two focus chains split one signal by its direction: losing focus is reported as closing
    // the app and regaining it as opening, so time in the background falls between the two
    // reports.
    On<ApplicationFocusEvent>()
        .Do<AbortIfApplicationFocusCommand>()
        .Do<SendAnalyticsForClosePixwellCommand>();

    On<ApplicationFocusEvent>()
        .Do<AbortIfApplicationUnfocusCommand>()
        .Do<SendAnalyticsForOpenPixwellCommand>();

    // The key goes out as a click on the close button, so both ways of leaving follow the same
    // path.
    On<ApplicationBackEvent>()
        .Do<AbortIfPhoneBackKeyBlockedCommand>()
        .Dispatch<PhoneCloseButtonClickEvent>();

    On<LeaveContextSignal>()
        .Do<HideUITutorialCommand>();

    // Undoes what entering and `PhoneUIAnimatedInEvent` set up: the session ends under the name it
    // was started with, the camera comes back on, and the view is removed last.
    On<LeaveContextSignal>()
        .Do<StopAnalyticSessionCommand>("PhoneMode")
        .Do<SendAnalyticsForClosePixwellCommand>()
        .Do<CleanUpPhoneTexturesCommand>()
        .Do<ResetPhoneStatusCommand>()
        .Do<TurnOnCameraCommand>()
        .Do<DestroyUIViewRefCommand<IPhoneUI>>(UIDestroyMode::Popout);
}

// Called from `SetBindings` once the signals used here are bound. The upload and the wait run side
// by side, and the done signal follows when both have finished: an upload of 0.3 seconds keeps the
// overlay for about 1 second, one of 3 seconds for about 3. An abort raises the failure signal
// instead, so the steps that count and save the post are not reached.
void PhoneContext::BindPosting() {
    OnChild<PhotoInfoContext, PhotoInfoCancelButtonClickedEvent>()
        .GotoState<PhotoFeedContext>();

    // The overlay stays at least a second, also for an upload that answers at once.
    OnChild<PhotoInfoContext, PhotoInfoDoneButtonClickedEvent>()
        .Do<SetPhoneLoadOverlayVisibleCommand>(true)
        .Do<UploadPhonePostCommand>()
        .Do<WaitForSecondsCommand>(MIN_LOAD_DURATION)
        .ExecuteParallel()
        .OnFinish<DispatchSignalCommand<UploadPhonePostDoneEvent>>()
        .OnAbort<DispatchSignalCommand<PhoneConnectionFailedEvent>>();

    // An answer that comes after the phone has closed changes nothing. The post is on the portal by now, so its count
    // and its hunt are saved at once, with or without a stencil.
    On<UploadPhonePostDoneEvent>()
        .Do<AbortIfContextIsRemovedCommand>()
        .Do<IncreasePixwellPostsMadeInGameStateCommand>()
        .Do<RecordAnalyticsCommand>("Pixwell:Post")
        .Do<AddPhonePostToFeedCommand>()
        .Do<AddPostIdToActivePhotoHuntIfNeededCommand>()
        .Do<UpdateActivePhotoHuntLocation>()
        .Do<SaveGameStateCommand>()
        .Do<SendAnalyticsForPixwellEntryCommand>()
        .Do<SetPhoneLoadOverlayVisibleCommand>(false)
        .Do<RewardStencilIfNeededCommand<PhotoFeedContext>>();

    // When a post brought a stencil, the feed opens after the reward form is done.
    OnChild<StencilRewardContext, StencilRewardDoneEvent>()
        .GotoState<PhotoFeedContext>();

    // A failed post keeps everything of it, and the retry brings it back to be sent again.
    On<PhoneConnectionFailedEvent>()
        .Do<SetPhoneLoadOverlayVisibleCommand>(false)
        .Do<SetPhoneLoadBackgroundVisibleCommand>(false)
        .Do<AbortIfWasPostingCommand>(CommandCondition::IsFalse)
        .GotoState<PhoneConnectionFailedContext>();

    // `IsFalse` aborts the chain when no post was being sent, so a retry of anything else does not
    // open the photo-info page.
    On<RetryPhoneConnectionInputEvent>()
        .Do<AbortIfWasPostingCommand>(CommandCondition::IsFalse)
        .GotoState<PhotoInfoContext>();
}

}  // namespace wf
// clang-format on
