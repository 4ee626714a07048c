#pragma once

#include "framework/core/context.h"
#include "phone/feed/photo_feed_signals.h"

namespace wf {

/// One feed of posts at a time in the phone: the World feed, the profile, the favourites or the hospital's. What
/// arrives is kept for the rest of the visit, so a tab seen before shows again without asking.
class PhotoFeedContext : public Context {
    void SetBindings() override;
    void BindTabs();
    void BindLoads();
    void BindResponses();
};

}  // namespace wf
