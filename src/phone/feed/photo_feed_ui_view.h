#pragma once

#include <deque>
#include <vector>

#include "engine/core/routine.h"
#include "framework/core/inject.h"
#include "framework/core/ref.h"
#include "framework/core/view.h"
#include "phone/feed/photo_feed_signals.h"
#include "phone/feed/photo_feed_ui.h"
#include "phone/frame/phone_status.h"
#include "phone/photos/like_signals.h"

namespace wf {

class AnimatedButton;
class IPhotoFeedService;
class LocalizationModel;
class PhotoPost;
class RectTransform;
class SceneObject;
struct LoginModel;

/// The feed's page: the posts one after another, 0.1 s apart, then "load more", which asks for the next ten of the
/// feed on screen. A page that arrives after the page is gone is dropped; one for a feed that is no longer shown is
/// kept in its own list and left off the screen.
class PhotoFeedUIView : public View, public IPhotoFeedUI {
public:
    static constexpr float kPostInterval = 0.1f;

    void Describe(Fields& f) override;

    void Initialize() override;
    void ConstructFeed(const PhotoPosts& feed) override;
    void ClearFeed() override;
    void PopoutAndDestroy() override;

    /// The post views on screen, in order.
    std::vector<Handle<PhotoPost>> Posts() const { return posts; }

private:
    void Dispose() override;
    void LateUpdate() override;

    void AppendPosts(PhotoPosts batch);
    Routine AppendRoutine();
    void DestroyPosts();
    void LoadMore();
    void OnMorePosts(FeedType feed, bool success, PhotoPosts page);
    void OnResponseUpdated(const std::shared_ptr<PhotoPostModel>& post);
    void SetPostButtonEnabled(bool enabled);

    Inject<Ref<IPhotoFeedUI>> photoFeedUIRef{this, "photoFeedUIRef"};
    Inject<PostPhotoButtonClickedEvent> postPhotoButtonClickedEvent{this, "postPhotoButtonClickedEvent"};
    Inject<FavoritePhotoButtonClickedEvent> favoritePhotoButtonClickedEvent{this, "favoritePhotoButtonClickedEvent"};
    Inject<PhoneCommentTabClickEvent> phoneCommentTabClickEvent{this, "phoneCommentTabClickEvent"};
    Inject<PhotoResponseUpdatedSignal> photoResponseUpdatedSignal{this, "photoResponseUpdatedSignal"};
    Inject<PhotoSharedSignal> photoSharedSignal{this, "photoSharedSignal"};
    Inject<DownloadingPhotoFeedDoneEvent> downloadingPhotoFeedDoneEvent{this, "downloadingPhotoFeedDoneEvent"};
    Inject<DownloadingPersonalPhotoFeedDoneEvent> downloadingPersonalPhotoFeedDoneEvent{
        this, "downloadingPersonalPhotoFeedDoneEvent"};
    Inject<PhoneLoadFeedFailedEvent> phoneLoadFeedFailedEvent{this, "phoneLoadFeedFailedEvent"};
    Inject<Ref<LocalizationModel>> localizationRef{this, "localizationRef"};
    Inject<IPhotoFeedService> photoFeedService{this, "photoFeedService"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};

    Handle<PhotoPost> postTemplate;
    Handle<SceneObject> generalEmptyMessage;
    Handle<SceneObject> personalEmptyMessage;
    Handle<SceneObject> likedEmptyMessage;
    Handle<AnimatedButton> postPhotoButton;
    Handle<SceneObject> loadMoreObject;
    Handle<AnimatedButton> loadMoreButton;
    Handle<SceneObject> loadingMoreObject;
    /// The list's visible area; posts well outside it are not drawn.
    Handle<SceneObject> viewport;

    std::vector<Handle<PhotoPost>> posts;
    /// Batches waiting to be appended, in order; the routine drains them.
    std::deque<PhotoPosts> pending;
    RoutineHandle appending;
};

}  // namespace wf
