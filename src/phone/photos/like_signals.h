#pragma once

#include <memory>

#include "framework/core/signal.h"
#include "phone/photos/photo_post.h"

namespace wf {

/// The portal took the favourite of this post.
class LikePhotoSuccessfulEvent : public Signal<std::shared_ptr<PhotoPostModel>> {};
/// Nothing answers it: the post keeps its mark until its view is made again.
class LikePhotoFailedEvent : public Signal<> {};
/// The player's response to this very post changed, before the portal has answered.
class PhotoResponseUpdatedSignal : public Signal<std::shared_ptr<PhotoPostModel>> {};

}  // namespace wf
