#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/share_sheet.h"
#include "engine/scene/component.h"
#include "phone/photos/photo_post.h"

namespace wf {

class AnimatedButton;
class Button;
class Image;
class LocalizationModel;
class PhotoCommentsContainer;
class PhotoFeedResponseFeedbackUI;
class RectTransform;
class SceneObject;
class Text;

/// One post in the feed: the picture, who took it and their title, the caption, the photo-hunt mark, the favourite
/// button, the emoticons and the share button. What other players wrote is shown as it stands, never read for tags.
class PhotoPost : public Component {
public:
    using OnFavorite = std::function<void(std::shared_ptr<PhotoPostModel>)>;
    using OnResponse = std::function<void(std::shared_ptr<PhotoPostModel>, PhotoResponse)>;
    using OnShared = std::function<void()>;

    /// How much taller a post with a caption is.
    static constexpr float kCaptionHeight = 150;

    void Describe(Fields& f) override;

    /// In the profile the favourites are counted and cannot be given.
    void Initialize(std::shared_ptr<PhotoPostModel> model, bool inPersonalFeed, OnFavorite onFavoriteTapped,
                    OnResponse onResponseTapped, OnShared onShared, const LocalizationModel* localization);
    void SetPlayerTitle(const std::string& title);
    /// Shows the post's responses again, and the name of the player's own above its emoticon.
    void UpdateResponses(const LocalizationModel& localization);

    /// A post far from the screen draws nothing, and keeps its place in the list.
    void SetOnScreen(bool onScreen);
    bool IsOnScreen() const;

    const std::shared_ptr<PhotoPostModel>& Model() const { return model; }
    bool IsFavorite() const { return isFavorite; }
    bool HasInfo() const { return hasInfo; }

private:
    void Awake() override;
    void OnDestroy() override;

    void FavoriteTapped();
    void ShareTapped();
    void OnShareClosed(ShareResult result);

    Handle<RectTransform> postRect;
    Handle<SceneObject> card;
    Handle<Image> photoImage;
    Handle<SceneObject> descriptionContainer;
    Handle<Text> descriptionText;
    Handle<Text> nicknameText;
    std::string defaultNameKey = "phone-default-name";
    Handle<Text> playerTitleText;
    Handle<SceneObject> photoHuntIcon;
    /// Stands in for a picture that came in but could not be read.
    Handle<SceneObject> missingPicture;
    Handle<Button> favoriteButton;
    Handle<SceneObject> favoriteOn;
    Handle<SceneObject> favoriteCounter;
    Handle<Text> favoriteCountText;
    Handle<PhotoCommentsContainer> commentsContainer;
    Handle<PhotoFeedResponseFeedbackUI> responseFeedback;
    Handle<AnimatedButton> shareButton;

    std::shared_ptr<PhotoPostModel> model;
    bool isFavorite = false;
    bool hasInfo = false;
    bool sizedForCaption = false;
    OnFavorite onFavoriteTapped;
    OnResponse onResponseTapped;
    OnShared onShared;
};

}  // namespace wf
