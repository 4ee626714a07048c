#pragma once

#include "framework/core/context.h"
#include "framework/core/signal.h"

namespace wf {

class PostPhotoButtonClickedEvent : public Signal<> {};
class DownloadPhotoFeedEvent : public Signal<> {};
class DownloadingPhotoFeedDoneEvent : public Signal<> {};
class DownloadingPersonalPhotoFeedDoneEvent : public Signal<> {};

/// One feed of posts at a time in the phone: the World feed, the profile, the favourites or the hospital's.
class PhotoFeedContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
