/*
 * Converts between the game's posts and what the portal exchanges. For an upload, `ForPost` packs
 * a game post into the wire form; for answers, the `Describe` methods name the keys, `DecodePhoto`
 * turns the Base64 text into a texture, and `ToPhotoPost` or `ToFeaturePhoto` builds the game's
 * object around it. Text that is not Base64 yields no object, while bytes that are no usable
 * picture still yield one with a placeholder texture.
 */
#include "phone/photos/photo_wire.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/utf8.h"
#include "engine/net/crypto.h"
#include "engine/render/texture.h"

namespace wf {

SharedPhotoPostModel SharedPhotoPostModel::ForPost(const PhotoPostModel& post, int jpegQuality) {
    SharedPhotoPostModel shared;
    // A missing or empty caption travels as one blank, which `ToPhotoPost` trims back to an empty
    // text.
    shared.Name = post.Text && !post.Text->empty() ? *post.Text : " ";
    shared.Type = ".jpg";
    shared.Image = Base64::Encode(post.PhotoTexture ? post.PhotoTexture->GetPicture().EncodeJpeg(jpegQuality) : "");
    // The post's own `Location` and `Illness` are not sent; these fixed texts go out in their
    // place.
    shared.Location = "ams";
    shared.Illness = "none";
    shared.PhotoHuntId = post.PhotoHuntId;
    return shared;
}

void SharedPhotoPostModel::Describe(Fields& f) {
    f("PicID", PicID);
    f("Name", Name);
    f("Type", Type);
    f("Image", Image);
    f("Location", Location);
    f("Illness", Illness);
    f("IsLiked", IsLiked);
    f("LikeCount", LikeCount);
    f("Responses", Responses);
    f("PhotoHuntId", PhotoHuntId);
    f("Nickname", Nickname);
    f("playerTitle", playerTitle);
}

void SharedPhotoPostAnswer::Describe(Fields& f) {
    // Both calls write to the same `Fields`, so the extra key lies beside the post's keys and not
    // in a nested object.
    Post.Describe(f);
    f("OwnResponseEmoticonId", Post.OwnResponseEmoticonId);
}

void PostSuccessData::Describe(Fields& f) {
    f("success", success);
    f("newPicID", newPicID);
}

void FeatureFeedResponse::Describe(Fields& f) {
    f("feedID", feedID);
    f("picID", picID);
    f("type", type);
    f("image", image);
    f("Nickname", Nickname);
    f("playerTitle", playerTitle);
    f("Name", Name);
}

void BillboardResponse::Describe(Fields& f) {
    f("id", id);
    f("date", date);
    f("period", period);
    f("type", type);
    f("image", image);
}

void PhotoResponseRequest::Describe(Fields& f) {
    f("feedId", feedId);
    f("picId", picId);
    f("emoticonId", emoticonId);
}

std::optional<std::shared_ptr<Texture>> DecodePhoto(const std::optional<std::string>& base64, bool strict) {
    std::optional<std::string> bytes = Base64::Decode(base64.value_or(""));
    if (!bytes) return std::nullopt;
    std::optional<Picture> picture = Picture::Decode(*bytes);
    // The limit is inclusive: 1024 by 768 is kept, while 1025 by 10 is dropped and then handled
    // like bytes that are no picture.
    if (picture && std::max(picture->Width(), picture->Height()) > kLargestPhotoSide) picture.reset();
    if (!picture && strict) return std::nullopt;
    if (!picture) return std::make_shared<Texture>(Picture(1, 1));
    // A page of photos would otherwise hold each one twice, here and on the device.
    return std::make_shared<Texture>(std::move(*picture), std::move(*bytes));
}

std::shared_ptr<PhotoPostModel> ToPhotoPost(const SharedPhotoPostModel& shared) {
    std::optional<std::shared_ptr<Texture>> texture = DecodePhoto(shared.Image, false);
    if (!texture) return nullptr;
    auto post = std::make_shared<PhotoPostModel>();
    post->Id = shared.PicID;
    post->PhotoTexture = std::move(*texture);
    // The text is set even when the answer has no name, so a converted post has an empty caption
    // rather than none.
    post->Text = std::string(Utf8::Trim(shared.Name.value_or("")));
    post->Nickname = shared.Nickname;
    post->PlayerTitle = shared.playerTitle;
    post->IsLiked = shared.IsLiked;
    post->LikeCount = shared.LikeCount;
    post->Responses = shared.Responses.value_or(std::vector<PhotoResponse>());
    post->OwnResponseEmoticonId = shared.OwnResponseEmoticonId;
    post->PhotoHuntId = shared.PhotoHuntId;
    return post;
}

std::optional<FeaturePhotoModel> ToFeaturePhoto(const FeatureFeedResponse& response) {
    std::optional<std::shared_ptr<Texture>> texture = DecodePhoto(response.image, false);
    if (!texture) return std::nullopt;
    // Missing texts become empty ones, as the model has no optional fields. The name is not
    // trimmed here, unlike in `ToPhotoPost`.
    return FeaturePhotoModel{.PhotoTexture = std::move(*texture),
                             .Nickname = response.Nickname.value_or(""),
                             .Text = response.Name.value_or("")};
}

}  // namespace wf
