#pragma once

#include <memory>
#include <vector>

#include "engine/core/enum.h"
#include "phone/photos/photo_post.h"

namespace wf {

/// The phone's feed tabs. `All` is only the back-key guard's argument.
WF_ENUM(FeedType, None = 0, Personal = 1, World = 2, Liked = 3, All = 4, Hospital = 5);

/// What one visit of the phone knows: every visit binds a fresh one, and every state, view and command below the
/// phone shares it.
struct PhoneStatus {
    using FeedType = wf::FeedType;

    FeedType CurrentFeed = FeedType::None;
    /// The post being composed; a post is being made exactly when it is set.
    std::shared_ptr<PhotoPostModel> PostBeingMade;
    PhotoPosts Feed;
    PhotoPosts PersonalFeed;
    PhotoPosts HospitalFeed;
    PhotoPosts LikedFeed;
    /// Feeds whose first page is being asked for, and those whose first page arrived in this visit.
    std::vector<FeedType> LoadingFeeds;
    std::vector<FeedType> LoadedFeeds;
};

}  // namespace wf
