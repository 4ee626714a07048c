#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "phone/photos/photo_post.h"

// What the photo feeds exchange with the portal. The fields are named as the JSON names them, and answers are read
// without regard to the letter case of those names.
namespace wf {

class Fields;
class Texture;

/// A post on the wire, in feed answers and in the post request. A missing "PhotoHuntId" or "OwnResponseEmoticonId"
/// reads 0, as the portal's older answers expect.
struct SharedPhotoPostModel {
    int PicID = 0;
    std::optional<std::string> Name;
    std::optional<std::string> Type;
    std::optional<std::string> Image;  ///< The picture file, in Base64.
    std::optional<std::string> Location;
    std::optional<std::string> Illness;
    bool IsLiked = false;
    int LikeCount = 0;
    std::optional<std::vector<PhotoResponse>> Responses;
    int PhotoHuntId = 0;
    std::optional<std::string> Nickname;
    int playerTitle = 0;
    /// Read from answers, never written into a post request.
    int OwnResponseEmoticonId = 0;

    /// The request that posts the photo: its picture as JPEG, and a blank for an empty caption.
    static SharedPhotoPostModel ForPost(const PhotoPostModel& post, int jpegQuality);

    /// The twelve keys of a post request, in their order.
    void Describe(Fields& f);
};

/// One post of an answer, with what only answers carry.
struct SharedPhotoPostAnswer {
    SharedPhotoPostModel Post;

    void Describe(Fields& f);
};

struct PostSuccessData {
    bool success = false;
    int newPicID = 0;

    void Describe(Fields& f);
};

struct FeatureFeedResponse {
    int feedID = 0;
    int picID = 0;
    std::optional<std::string> type;
    std::optional<std::string> image;
    std::optional<std::string> Nickname;
    int playerTitle = 0;
    std::optional<std::string> Name;

    void Describe(Fields& f);
};

struct BillboardResponse {
    int id = 0;
    std::optional<std::string> date;
    int period = 0;
    std::optional<std::string> type;
    std::optional<std::string> image;

    void Describe(Fields& f);
};

/// The body that gives, or changes, the player's response to a post.
struct PhotoResponseRequest {
    int feedId = 0;
    int picId = 0;
    int emoticonId = 0;

    void Describe(Fields& f);
};

/// Twice the side of what the portal keeps. A page of larger pictures, which a few bytes can claim, would hold
/// hundreds of megabytes.
inline constexpr int kLargestPhotoSide = 1024;

/// The picture of a Base64 file, or none for text that is not Base64. Bytes that are no picture, or one with a side
/// longer than `kLargestPhotoSide`, give a 1 by 1 texture unless `strict`, when they give none too.
std::optional<std::shared_ptr<Texture>> DecodePhoto(const std::optional<std::string>& base64, bool strict);

/// A post as the game holds it; none when its picture is not Base64.
std::shared_ptr<PhotoPostModel> ToPhotoPost(const SharedPhotoPostModel& shared);
std::optional<FeaturePhotoModel> ToFeaturePhoto(const FeatureFeedResponse& response);

}  // namespace wf
