#include "phone/feed/photo_feed_context.h"

#include "analytics/analytics_commands.h"
#include "framework/ui/ui_commands.h"
#include "online/profile/profile_contexts.h"
#include "phone/feed/photo_feed_commands.h"
#include "phone/feed/photo_feed_ui.h"
#include "phone/frame/phone_commands.h"
#include "phone/frame/phone_signals.h"
#include "phone/likes/like_commands.h"
#include "phone/photohunts/photo_hunt_context.h"
#include "phone/photos/like_signals.h"
#include "phone/posting/posting_commands.h"
#include "phone/posting/share_commands.h"

// clang-format off
namespace wf {

void PhotoFeedContext::SetBindings() {
    Context::SetBindings();
    Bind<Ref<IPhotoFeedUI>>();
    Bind<DownloadPersonalPhotoFeedEvent>();
    Bind<DownloadLikedPhotoFeedEvent>();
    Bind<DownloadHospitalPhotoFeedEvent>();
    Bind<PhoneLoadFeedFailedEvent>();
    Bind<FavoritePhotoButtonClickedEvent>();
    Bind<PhoneCommentTabClickEvent>();
    Bind<PhotoSharedSignal>();

    On<EnterContextSignal>()
        .Do<SetSetHospitalButtonVisibleCommand>(false)
        .Do<SetNewPhotoHuntIndicatorVisibleCommand>()
        .Do<InstantiateViewToPhoneContentCommand>("Views/UI/Phone/PhotoFeedUI")
        .Dispatch<PhoneFeedTabClickEvent>();

    // A first page may still be on its way: what its load took from the frame is given back, so that a form that
    // replaces the feed can always be closed. The offer to choose a hospital lies on the frame, not in the feed, so
    // it goes too rather than cover the hunts or the camera.
    On<LeaveContextSignal>()
        .Do<SetSetHospitalButtonVisibleCommand>(false)
        .Do<SetPhoneLoadBackgroundVisibleCommand>(false)
        .Do<SetPhoneButtonsInteractableCommand>(true)
        .Do<SetPhoneLoadFeedRetryButtonVisibleCommand>(false)
        .Do<SetPhoneStatusCurrentFeedCommand>(FeedType::None)
        .Do<DestroyUIViewRefCommand<IPhotoFeedUI>>(UIDestroyMode::Instant);

    BindTabs();
    BindLoads();

    On<RetryLoadFeedButtonClickEvent>()
        .Do<RetryLoadingCurrentFeedCommand>();

    On<PhotoSharedSignal>()
        .Do<RecordAnalyticsCommand>("Pixwell:Share")
        .Do<IncreasePixwellSharesMadeInGameStateCommand>()
        .Do<ShowSharedPictureNoticeCommand>();

    BindResponses();
}

// A favourite and an emoticon are shown on the post at once; the portal's answer comes later.
void PhotoFeedContext::BindResponses() {
    On<FavoritePhotoButtonClickedEvent>()
        .Do<LikePhonePostCommand>();

    On<LikePhotoSuccessfulEvent>()
        .Do<RecordAnalyticsCommand>("Pixwell:Favorite")
        .Do<FavoritePhotoInLocalFeedsCommand>();

    On<PhoneCommentTabClickEvent>()
        .Do<ProcessResponseClickedCommand>();
}

// Every tab first takes away what the tab before left: its list, its retry and the offer to choose a hospital.
void PhotoFeedContext::BindTabs() {
    On<PhoneFeedTabClickEvent>()
        .Do<ClearFeedCommand>()
        .Do<SetSetHospitalButtonVisibleCommand>(false)
        .Do<SetPhoneLoadFeedRetryButtonVisibleCommand>(false)
        .Do<SetPhoneLoadBackgroundVisibleCommand>(true)
        .Do<SetPhoneButtonsInteractableCommand>(false)
        .Do<SetPhoneStatusCurrentFeedCommand>(FeedType::World)
        .Do<AbortIfFeedIsLoadingCommand>(FeedType::World)
        .Do<ShowNavigationButtonsCommand>(true, false, true)
        .Do<SetPhoneTitleCommand>("phone-title-feed")
        .Dispatch<DownloadPhotoFeedEvent>();

    On<PhoneProfileTabClickEvent>()
        .Do<ClearFeedCommand>()
        .Do<SetSetHospitalButtonVisibleCommand>(false)
        .Do<SetPhoneLoadFeedRetryButtonVisibleCommand>(false)
        .Do<SetPhoneLoadBackgroundVisibleCommand>(true)
        .Do<SetPhoneButtonsInteractableCommand>(false)
        .Do<SetPhoneStatusCurrentFeedCommand>(FeedType::Personal)
        .Do<ResetLikeStatusCommand>()
        .Do<AbortIfFeedIsLoadingCommand>(FeedType::Personal)
        .Do<ShowNavigationButtonsCommand>(false, true, false)
        .Do<SetPhoneTitleCommand>("phone-title-profile")
        .Dispatch<DownloadPersonalPhotoFeedEvent>();

    On<PhoneFavoritesTabClickEvent>()
        .Do<ClearFeedCommand>()
        .Do<SetSetHospitalButtonVisibleCommand>(false)
        .Do<SetPhoneLoadFeedRetryButtonVisibleCommand>(false)
        .Do<SetPhoneLoadBackgroundVisibleCommand>(false)
        .Do<SetPhoneStatusCurrentFeedCommand>(FeedType::Liked)
        .Do<ShowNavigationButtonsCommand>(false, true, false)
        .Do<SetPhoneTitleCommand>("phone-title-favorites")
        .Dispatch<DownloadLikedPhotoFeedEvent>();

    On<PhoneHospitalTabClickEvent>()
        .Do<ClearFeedCommand>()
        .Do<SetSetHospitalButtonVisibleCommand>(false)
        .Do<SetPhoneLoadFeedRetryButtonVisibleCommand>(false)
        .Do<AbortIfHospitalNotSetCommand>()
        .Do<SetPhoneLoadBackgroundVisibleCommand>(true)
        .Do<SetPhoneButtonsInteractableCommand>(false)
        .Do<SetPhoneStatusCurrentFeedCommand>(FeedType::Hospital)
        .Do<ShowNavigationButtonsCommand>(false, true, false)
        .Do<SetPhoneTitleCommand>("phone-title-hospital-feed")
        .Dispatch<DownloadHospitalPhotoFeedEvent>();

    // The hospital is in the World feed's menu alone; its navigation again closes the menu over the offer.
    On<PhoneHospitalTabClickEvent>()
        .Do<AbortIfHospitalSetCommand>()
        .Do<AbortIfNotInFeedCommand>(FeedType::World)
        .Do<ShowNavigationButtonsCommand>(true, false, true);

    On<PhoneHospitalTabClickEvent>()
        .Do<AbortIfHospitalSetCommand>()
        .Do<SetSetHospitalButtonVisibleCommand>(true);

    On<PhoneSetHospitalClickEvent>()
        .Do<SetSetHospitalButtonVisibleCommand>(false)
        .GotoState<HospitalContext>();

    OnChild<HospitalContext, LeaveContextSignal>()
        .Dispatch<PhoneHospitalTabClickEvent>();
}

// Each first page loads beside whatever else runs; the list shown is that of the tab current when it arrives.
void PhotoFeedContext::BindLoads() {
    On<DownloadPhotoFeedEvent>()
        .Do<LoadPhotoFeedCommand>()
        .Dispatch<DownloadingPhotoFeedDoneEvent>()
        .OnAbort<DispatchSignalCommand<PhoneLoadFeedFailedEvent>>();

    On<DownloadPersonalPhotoFeedEvent>()
        .Do<LoadPersonalPhotoFeedCommand>()
        .Dispatch<DownloadingPersonalPhotoFeedDoneEvent>()
        .OnAbort<DispatchSignalCommand<PhoneLoadFeedFailedEvent>>();

    On<DownloadLikedPhotoFeedEvent>()
        .Do<LoadLikedPhotoFeedCommand>()
        .Dispatch<DownloadingPhotoFeedDoneEvent>()
        .OnAbort<DispatchSignalCommand<PhoneLoadFeedFailedEvent>>();

    On<DownloadHospitalPhotoFeedEvent>()
        .Do<LoadHospitalFeedCommand>()
        .Dispatch<DownloadingPhotoFeedDoneEvent>()
        .OnAbort<DispatchSignalCommand<PhoneLoadFeedFailedEvent>>();

    On<DownloadingPhotoFeedDoneEvent>()
        .Do<SetPhoneLoadBackgroundVisibleCommand>(false)
        .Do<SetPhoneButtonsInteractableCommand>(true)
        .Do<ConstructStandardPhotoFeedCommand>();

    On<DownloadingPersonalPhotoFeedDoneEvent>()
        .Do<AbortIfNotInFeedCommand>(FeedType::Personal)
        .Do<SetPhoneLoadBackgroundVisibleCommand>(false)
        .Do<SetPhoneButtonsInteractableCommand>(true)
        .Do<ConstructProfilePhotoFeedCommand>();

    On<PhoneLoadFeedFailedEvent>()
        .Do<SetPhoneLoadBackgroundVisibleCommand>(false)
        .Do<SetPhoneButtonsInteractableCommand>(true)
        .Do<SetPhoneLoadFeedRetryButtonVisibleCommand>(true);
}

}  // namespace wf
// clang-format on
