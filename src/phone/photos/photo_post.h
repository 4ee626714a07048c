#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wf {

class Fields;
class Texture;

/// How many players answered a post with one of the five emoticons (0 to 4).
struct PhotoResponse {
    int EmoticonId = 0;
    int Amount = 0;

    void Describe(Fields& f);
};

/// A post as the game holds it. The phone's feed lists and the post being made share these objects, so they are
/// always held by `std::shared_ptr`.
struct PhotoPostModel {
    static constexpr int kNoResponse = -1;
    static constexpr int kNoPhotoHunt = -1;

    int Id = 0;  ///< The picture's id on the portal; set from the answer once posted.
    std::shared_ptr<Texture> PhotoTexture;
    std::optional<std::string> Text;  ///< The caption.
    std::optional<std::string> Nickname;
    int PlayerTitle = 0;
    bool IsLiked = false;
    int LikeCount = 0;
    std::optional<std::string> Location;
    std::optional<std::string> Illness;
    bool UseForPhotoHunt = false;  ///< The player ticked the photo-hunt toggle when posting.
    std::vector<PhotoResponse> Responses;
    int OwnResponseEmoticonId = kNoResponse;
    int PhotoHuntId = kNoPhotoHunt;

    bool IsPhotoHuntPhoto() const { return PhotoHuntId != kNoPhotoHunt; }
};

/// A featured photo, as the hall's frames show it.
struct FeaturePhotoModel {
    std::shared_ptr<Texture> PhotoTexture;
    std::string Nickname;
    std::string Text;
};

using PhotoPosts = std::vector<std::shared_ptr<PhotoPostModel>>;

}  // namespace wf
