#pragma once

#include <memory>

#include "framework/core/signal.h"
#include "phone/photos/photo_post.h"

namespace wf {

// The feed state's own: each tab asks for its first page, and the loads say how they ended.
class DownloadPhotoFeedEvent : public Signal<> {};
class DownloadPersonalPhotoFeedEvent : public Signal<> {};
class DownloadLikedPhotoFeedEvent : public Signal<> {};
class DownloadHospitalPhotoFeedEvent : public Signal<> {};
/// The World, favourites or hospital feed arrived, or was kept from earlier in the visit.
class DownloadingPhotoFeedDoneEvent : public Signal<> {};
class DownloadingPersonalPhotoFeedDoneEvent : public Signal<> {};
class PhoneLoadFeedFailedEvent : public Signal<> {};

// From the feed's page and its posts.
class PostPhotoButtonClickedEvent : public Signal<> {};
class FavoritePhotoButtonClickedEvent : public Signal<std::shared_ptr<PhotoPostModel>> {};
/// An emoticon under a post was tapped.
class PhoneCommentTabClickEvent : public Signal<std::shared_ptr<PhotoPostModel>, PhotoResponse> {};
/// A post was shared, and the sharing was not cancelled.
class PhotoSharedSignal : public Signal<> {};

}  // namespace wf
