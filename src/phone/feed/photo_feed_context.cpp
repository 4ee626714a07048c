#include "phone/feed/photo_feed_context.h"

#include "phone/frame/phone_commands.h"
#include "phone/photohunts/photo_hunt_context.h"

// clang-format off
namespace wf {

void PhotoFeedContext::SetBindings() {
    Context::SetBindings();

    On<EnterContextSignal>()
        .Do<SetNewPhotoHuntIndicatorVisibleCommand>()
        .Do<SetSetHospitalButtonVisibleCommand>(false)
        .Do<SetPhoneStatusCurrentFeedCommand>(FeedType::World)
        .Do<ShowNavigationButtonsCommand>(true, false, true)
        .Do<SetPhoneTitleCommand>("phone-title-feed");

    On<LeaveContextSignal>()
        .Do<SetPhoneLoadFeedRetryButtonVisibleCommand>(false)
        .Do<SetPhoneStatusCurrentFeedCommand>(FeedType::None);
}

}  // namespace wf
// clang-format on
