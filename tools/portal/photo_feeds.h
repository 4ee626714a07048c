#pragma once

#include <nlohmann/json_fwd.hpp>

#include "portal/pictures.h"
#include "portal/tokens.h"

namespace wf::portal {

class Rows;

/// The photo app: posts and their pictures, the feeds, favourites ("likes"), emoticon responses, the featured photos
/// and the billboard. Every address needs a token, and every change is made in the name of its holder alone.
class PhotoFeeds {
public:
    /// The side of a posted picture, which is square.
    static constexpr int kPictureSide = 512;
    static constexpr std::size_t kMaxPictureBytes = 512 << 10;
    /// The most posts that one page of a feed holds.
    static constexpr std::int64_t kMaxPage = 50;
    static constexpr int kEmoticons = 5;

    PhotoFeeds(Database& database, const Settings& settings, const Tokens& tokens, const Pictures& pictures,
               Router& router);

private:
    Reply Post(const Request& request);
    Reply WorldOrOwnFeed(const Request& request) const;
    Reply HospitalFeed(const Request& request) const;
    Reply LikedFeed(const Request& request) const;
    Reply FeaturedPhotos(const Request& request) const;
    Reply SinglePost(const Request& request) const;
    Reply Like(const Request& request);
    Reply SetResponse(const Request& request);
    Reply DeleteResponse(const Request& request);
    Reply Billboards(const Request& request) const;
    Reply LikesOnOwnPosts(const Request& request) const;

    /// The wire records of the posts that the rows name, which hold the columns of a post as its viewer sees it. A
    /// post whose picture is lost is left out.
    nlohmann::ordered_json PostRecords(Rows rows) const;
    nlohmann::ordered_json Responses(std::int64_t postId) const;
    /// Throws a 404 Refusal unless the post exists.
    void RequirePost(std::int64_t postId) const;

    Database& database;
    const Settings& settings;
    const Tokens& tokens;
    const Pictures& pictures;
};

}  // namespace wf::portal
