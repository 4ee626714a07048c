#pragma once

namespace wf {

/// The favourites that the player's own posts received since they were last counted, for the whole run. It may be
/// negative when a count on the portal dropped.
struct LikeStatus {
    int NewLikes = 0;
};

}  // namespace wf
