/*
 * Binds in the root context, where the phone's states can inject them, the portal-backed feed
 * service under its interface, the like count and three signals.
 */
#include "phone/photos/photo_feed_bindings.h"

#include "framework/core/context.h"
#include "gamedata/records/like_status.h"
#include "phone/photos/like_signals.h"
#include "phone/photos/online_photo_feed_service.h"

namespace wf {

void BindPhotoFeeds(Context& root) {
    root.Bind<IPhotoFeedService, OnlinePhotoFeedService>();
    root.Bind<LikeStatus>();
    root.Bind<LikePhotoSuccessfulEvent>();
    root.Bind<LikePhotoFailedEvent>();
    root.Bind<PhotoResponseUpdatedSignal>();
}

}  // namespace wf
