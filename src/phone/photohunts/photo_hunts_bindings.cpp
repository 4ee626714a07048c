/*
 * Binds the messaging interface to its online implementation, and gives the root context the
 * indicator reference that the HUD view sets on initialising.
 */
#include "phone/photohunts/photo_hunts_bindings.h"

#include "framework/core/context.h"
#include "phone/photohunts/online_messaging_service.h"
#include "phone/photohunts/photo_hunt_location.h"
#include "phone/photohunts/photo_hunt_nearby_indicator.h"

namespace wf {

void BindPhotoHunts(Context& root) {
    root.Bind<IOnlineMessagingService, OnlineMessagingService>();
    root.Bind<Refs<PhotoHuntLocation>>();
    root.Bind<Ref<IPhotoHuntNearbyIndicatorUI>>();
}

}  // namespace wf
