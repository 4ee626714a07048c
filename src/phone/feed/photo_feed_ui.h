#pragma once

#include "framework/ui/ui_view.h"
#include "phone/photos/photo_post.h"

namespace wf {

/// The feed's page in the phone: its posts, appearing one by one, and "load more" under them.
class IPhotoFeedUI : public virtual IUIView {
public:
    /// Replaces the list with these posts and says so when there are none.
    virtual void ConstructFeed(const PhotoPosts& feed) = 0;
    /// An empty list, with no message and no "load more".
    virtual void ClearFeed() = 0;

protected:
    ~IPhotoFeedUI() = default;
};

}  // namespace wf
