/*
 * Binds on one context the frame list, tapped status, panel reference and events that the frames,
 * commands and panel share by injection.
 */
#include "phone/frames/photo_frames_bindings.h"

#include "framework/core/context.h"
#include "phone/frames/photo_frame.h"
#include "phone/frames/photo_frame_info_ui.h"

namespace wf {

void BindPhotoFrames(Context& root) {
    root.Bind<Refs<IFavoritePhotoFrame>>();
    root.Bind<TappedPhotoFrameStatus>();
    root.Bind<Ref<IPhotoFrameInfoUI>>();
    root.Bind<PhotoFrameTappedEvent>();
    root.Bind<ClosePhotoFrameInfoTappedEvent>();
}

}  // namespace wf
