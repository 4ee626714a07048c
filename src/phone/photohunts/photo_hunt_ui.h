#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/signal.h"
#include "framework/ui/base_container_view.h"
#include "framework/ui/ui_view.h"
#include "phone/photos/photo_post.h"

namespace wf {

class AnimatedButton;
class Image;
class RawImage;
class Text;
class VerticalLayout;
class LocalizationModel;
struct GameStateModel;
struct PhotoHuntModel;

/// What one visit of the hunt tab has loaded: the posts made for hunts, in arrival order. Bound as a shared object,
/// so that the tab's items, which may outlast the state by a frame, keep it.
struct PhotoHuntStatus : std::enable_shared_from_this<PhotoHuntStatus> {
    PhotoPosts PhotoPostModels;
    /// Set when the tab closes, so that a picture that arrives later is let go at once.
    bool Closed = false;

    std::shared_ptr<PhotoPostModel> FindPostByPhotoHunt(const PhotoHuntModel& hunt) const;
};

class PhotoHuntRewardClickedSignal : public Signal<std::shared_ptr<PhotoHuntModel>> {};

/// The hunt tab's page: the hunts that have begun, latest first, or a few words when there are none.
class IPhotoHuntUI : public virtual IUIView {
protected:
    ~IPhotoHuntUI() = default;
};

struct PhotoHuntUIContainerData {
    std::shared_ptr<PhotoHuntModel> PhotoHunt;
    std::shared_ptr<const PhotoHuntStatus> Status;

    bool operator==(const PhotoHuntUIContainerData& other) const { return PhotoHunt == other.PhotoHunt; }
};

/// One hunt: a running one large, with its photo once posted and its reward; one that is over as a row with its
/// photo and a check mark.
class PhotoHuntUIContainerItem : public BaseContainerItem<PhotoHuntUIContainerData> {
public:
    Event<std::shared_ptr<PhotoHuntModel>> RewardButtonClickedSignal;

    void Describe(Fields& f) override;
    void UpdateView(const PhotoHuntUIContainerData& data) override;

private:
    void Awake() override;
    void Update() override;
    void OnRewardClicked();

    Handle<SceneObject> activePart;
    Handle<Text> activeTitleText;
    Handle<Text> activeDateText;
    Handle<SceneObject> activePhotoFrame;
    Handle<RawImage> activePhotoImage;
    Handle<SceneObject> crosshairImage;
    Handle<SceneObject> checkMarkImage;
    Handle<SceneObject> loadingIcon;
    Handle<SceneObject> headerPart;
    Handle<Image> headerImage;
    Handle<Text> titleText;
    Handle<Text> dateText;
    Handle<Text> descriptionText;
    Handle<SceneObject> photoObject;
    Handle<SceneObject> checkBoxObject;
    Handle<RawImage> photoImage;
    Handle<SceneObject> rewardPart;
    Handle<Text> rewardText;
    Handle<AnimatedButton> rewardButton;
    Handle<VerticalLayout> layout;
    bool posted = false;
    bool hasPhoto = false;
};

class PhotoHuntUIContainer : public BaseContainerView<PhotoHuntUIContainerItem, PhotoHuntUIContainerData> {
public:
    using Data = PhotoHuntUIContainerData;

    Event<std::shared_ptr<PhotoHuntModel>> RewardClickedSignal;

protected:
    void OnItemViewAdded(PhotoHuntUIContainerItem& item) override;
};

class PhotoHuntUI : public View, public IPhotoHuntUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    void PopoutAndDestroy() override;

private:
    Inject<Ref<IPhotoHuntUI>> photoHuntUIRef{this, "photoHuntUIRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<PhotoHuntStatus> status{this, "status"};
    Inject<PhotoHuntRewardClickedSignal> rewardClickedSignal{this, "rewardClickedSignal"};
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};

    Handle<PhotoHuntUIContainer> list;
    Handle<SceneObject> emptyText;
};

/// The hunts that have begun, latest start first; equal starts keep their stored order.
std::vector<std::shared_ptr<PhotoHuntModel>> PhotoHuntsToList(
    const std::vector<std::shared_ptr<PhotoHuntModel>>& hunts);
/// "d MMMM yyyy - d MMMM yyyy", with the month names of the current language.
std::string PhotoHuntDateText(const PhotoHuntModel& hunt, std::string_view monthNames, std::string_view pattern,
                              std::string_view firstDay);

}  // namespace wf
