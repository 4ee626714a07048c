/*
 * Fills one feed post from a shared post model and turns taps on it into callbacks. Awake hooks up
 * the buttons before there is a model, so the handlers test for one at the moment of the tap.
 * Initialize then stores the model and the three callbacks and fills in the widgets. A favourite
 * or an emoticon tap hands the model to its callback, while sharing goes through the platform's
 * share sheet and reports back once that has closed. Scene handles may be unset, and each is
 * tested before use.
 */
#include "phone/feed/photo_post_view.h"

#include "engine/animation/tween.h"
#include "engine/core/global.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/helpers/device_helper.h"
#include "framework/helpers/ui_helper.h"
#include "framework/ui/animated_button.h"
#include "gamedata/localization/localization_model.h"
#include "phone/feed/photo_comments.h"

namespace wf {

namespace {

constexpr int kShareJpegQuality = 90;
constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.3f;

}  // namespace

WF_COMPONENT(PhotoPost);

// The model, the callbacks and the three flags are not listed here, since Initialize and the taps
// set them while the program runs.
void PhotoPost::Describe(Fields& f) {
    f("postRect", postRect);
    f("card", card);
    f("photoImage", photoImage);
    f("descriptionContainer", descriptionContainer);
    f("descriptionText", descriptionText);
    f("nicknameText", nicknameText);
    f("defaultNameKey", defaultNameKey);
    f("playerTitleText", playerTitleText);
    f("photoHuntIcon", photoHuntIcon);
    f("missingPicture", missingPicture);
    f("favoriteButton", favoriteButton);
    f("favoriteOn", favoriteOn);
    f("favoriteCounter", favoriteCounter);
    f("favoriteCountText", favoriteCountText);
    f("commentsContainer", commentsContainer);
    f("responseFeedback", responseFeedback);
    f("shareButton", shareButton);
}

void PhotoPost::Awake() {
    if (favoriteButton) favoriteButton->Clicked.AddListener(this, &PhotoPost::FavoriteTapped);
    if (shareButton) shareButton->ClickSignal.AddListener(this, &PhotoPost::ShareTapped);
    // A tablet offers no sharing; a desktop counts as a phone and shares into its data folder.
    if (shareButton) shareButton->Object().SetActive(DeviceHelper::GetDeviceType() == DeviceType::Phone);
    if (commentsContainer)
        commentsContainer->ResponseClickedSignal.AddListener(this, [this](const PhotoResponse& response) {
            // The callback is read at tap time, so this listener can be added before Initialize
            // has stored one.
            if (model && onResponseTapped) onResponseTapped(model, response);
        });
}

void PhotoPost::OnDestroy() {
    if (favoriteButton) favoriteButton->Clicked.RemoveListeners(this);
    if (shareButton) shareButton->ClickSignal.RemoveListeners(this);
    if (commentsContainer) commentsContainer->ResponseClickedSignal.RemoveListeners(this);
    // The favourite punch runs on the button's object, so it is stopped under that same target.
    if (favoriteButton) Tween::KillAll(&favoriteButton->Object());
}

void PhotoPost::Initialize(std::shared_ptr<PhotoPostModel> post, bool inPersonalFeed, OnFavorite favoriteTapped,
                           OnResponse responseTapped, OnShared shared, const LocalizationModel* localization) {
    model = std::move(post);
    onFavoriteTapped = std::move(favoriteTapped);
    onResponseTapped = std::move(responseTapped);
    onShared = std::move(shared);
    // A null post leaves the widgets as they were. The stored model is null too, so later taps
    // report nothing.
    if (!model) return;
    isFavorite = model->IsLiked;

    if (favoriteCountText) favoriteCountText->SetText(std::to_string(model->LikeCount));
    if (favoriteCounter) favoriteCounter->SetActive(inPersonalFeed);
    if (favoriteButton) favoriteButton->SetInteractable(!inPersonalFeed);

    const std::string nickname = model->Nickname.value_or("");
    if (nicknameText) {
        // A missing nickname and an empty one are treated alike: both show the localized default
        // name, or nothing when no localization was passed.
        nicknameText->SetText(!nickname.empty() ? nickname
                              : localization    ? localization->GetText(defaultNameKey)
                                                : std::string());
    }

    const std::string caption = model->Text.value_or("");
    hasInfo = !caption.empty();
    if (descriptionContainer) descriptionContainer->SetActive(hasInfo);
    if (descriptionText) descriptionText->SetText(caption);
    // The height changes only when the need for a caption differs from what the post is already
    // sized for, so filling the same view again does not add up. Two captioned posts in a row add
    // 150 once; an uncaptioned one after them takes the 150 off again.
    if (postRect && hasInfo != sizedForCaption) {
        const Vec2 size = postRect->SizeDelta();
        postRect->SetSizeDelta({size.x, size.y + (hasInfo ? kCaptionHeight : -kCaptionHeight)});
        sizedForCaption = hasInfo;
    }

    if (photoImage) ImageHelper::SetSprite(*photoImage, model->PhotoTexture);
    // A picture that could not be read arrives as a single pixel.
    const bool pictureMissing = !model->PhotoTexture || model->PhotoTexture->Size().x <= 1;
    if (missingPicture) missingPicture->SetActive(pictureMissing);
    if (photoHuntIcon) photoHuntIcon->SetActive(model->PhotoHuntId != PhotoPostModel::kNoPhotoHunt);
    // In the profile the mark means that somebody liked the photo: 0 likes leave it off, 3 turn it
    // on. Elsewhere it means that this player did.
    if (favoriteOn) favoriteOn->SetActive(inPersonalFeed ? model->LikeCount != 0 : isFavorite);

    if (commentsContainer) commentsContainer->UpdateContainer(model->Responses, model->OwnResponseEmoticonId);
}

void PhotoPost::SetOnScreen(bool onScreen) {
    if (card && card->IsActiveSelf() != onScreen) card->SetActive(onScreen);
}

bool PhotoPost::IsOnScreen() const {
    // A post without a card cannot be hidden, so it counts as on screen.
    return !card || card->IsActiveSelf();
}

void PhotoPost::SetPlayerTitle(const std::string& title) {
    if (playerTitleText) playerTitleText->SetText(title);
}

void PhotoPost::UpdateResponses(const LocalizationModel& localization) {
    if (!model || !commentsContainer) return;
    commentsContainer->UpdateContainer(model->Responses, model->OwnResponseEmoticonId);
    const int own = model->OwnResponseEmoticonId;
    // Only emoticons 0 to 4 have a name to show; any other value, such as a negative one, ends
    // here with the container already refreshed.
    if (own < 0 || own > 4 || !responseFeedback) return;
    const Ptr<PhotoCommentsItem> item = commentsContainer->ItemFor(own);
    if (!item) return;
    responseFeedback->Show(localization.GetText("phone-emoticon-" + std::to_string(own)), item->Object().Position().x);
}

void PhotoPost::FavoriteTapped() {
    if (favoriteButton) {
        SceneObject& button = favoriteButton->Object();
        // A quick second tap may land in the middle of a punch. Stopping it and restoring scale 1
        // keeps the button from growing or shrinking for good.
        Tween::KillAll(&button);
        button.SetLocalScale(Vec3(1.f));
        Tween::PunchScale(&button, Vec3(kPunch), kPunchSeconds, 10, 1);
    }
    // The punch plays on every tap, but only the first one on a post not yet liked goes on. The
    // flag is set before the callback, so further taps report nothing.
    if (isFavorite || !model) return;
    isFavorite = true;
    if (favoriteOn) favoriteOn->SetActive(true);
    if (onFavoriteTapped) onFavoriteTapped(model);
}

void PhotoPost::ShareTapped() {
    if (!model || !model->PhotoTexture) return;
    const std::shared_ptr<IShareSheet> sheet = Global<PhoneServices>().ShareSheet;
    if (!sheet) return;
    sheet->Show({.JpegBytes = model->PhotoTexture->GetPicture().EncodeJpeg(kShareJpegQuality)},
                {this, &PhotoPost::OnShareClosed});
}

void PhotoPost::OnShareClosed(ShareResult result) {
    // Every result other than a cancel counts as shared.
    if (result != ShareResult::Cancelled && onShared) onShared();
}

}  // namespace wf
