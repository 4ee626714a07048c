/*
 * Shows the current feed as copies of a hidden template post and adds further pages on request.
 * ConstructFeed and OnMorePosts both go through AppendPosts, which queues a batch for one routine
 * that creates the posts at intervals. DestroyPosts stops that routine and empties the queue
 * before a new list begins. The number of views in posts also serves as the offset of the next
 * page. Taps on a post leave as signals, and changed responses come back through
 * OnResponseUpdated.
 */
#include "phone/feed/photo_feed_ui_view.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/helpers/ui_helper.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/session/login_model.h"
#include "phone/feed/photo_feed_commands.h"
#include "phone/feed/photo_post_view.h"
#include "phone/photos/photo_feed_service.h"
#include "progression/titles/player_title.h"

namespace wf {

WF_COMPONENT(PhotoFeedUIView);

void PhotoFeedUIView::Describe(Fields& f) {
    f("postTemplate", postTemplate);
    f("generalEmptyMessage", generalEmptyMessage);
    f("personalEmptyMessage", personalEmptyMessage);
    f("likedEmptyMessage", likedEmptyMessage);
    f("postPhotoButton", postPhotoButton);
    f("loadMoreObject", loadMoreObject);
    f("loadMoreButton", loadMoreButton);
    f("loadingMoreObject", loadingMoreObject);
    f("viewport", viewport);
}

void PhotoFeedUIView::Initialize() {
    photoFeedUIRef->Set(this);
    SetPostButtonEnabled(false);
    if (loadMoreObject) loadMoreObject->SetActive(false);
    if (loadingMoreObject) loadingMoreObject->SetActive(false);
    // The template stays in the scene only to be copied, and is never shown itself.
    if (postTemplate) postTemplate->Object().SetActive(false);

    // Posting is off until a load ends. Failure turns it on as well, or a player whose feed cannot
    // load could not post.
    const auto enablePosting = [this] { SetPostButtonEnabled(true); };
    Listen(*downloadingPhotoFeedDoneEvent, this, enablePosting);
    Listen(*downloadingPersonalPhotoFeedDoneEvent, this, enablePosting);
    Listen(*phoneLoadFeedFailedEvent, this, enablePosting);
    Listen(*photoResponseUpdatedSignal, this, &PhotoFeedUIView::OnResponseUpdated);
    if (postPhotoButton)
        Listen(postPhotoButton->ClickSignal, this, [this] { postPhotoButtonClickedEvent->Dispatch(); });
    if (loadMoreButton) Listen(loadMoreButton->ClickSignal, this, &PhotoFeedUIView::LoadMore);
}

void PhotoFeedUIView::Dispose() {
    // The routine works on this view's members, so it has to stop before the view goes.
    appending.Stop();
    pending.clear();
    // Another page may have registered itself meanwhile; its entry must not be wiped.
    if (photoFeedUIRef->Get() == this) photoFeedUIRef->Set(nullptr);
}

void PhotoFeedUIView::PopoutAndDestroy() {
    // Stopped before the object is destroyed, so that no further copies are added to a page on its
    // way out.
    appending.Stop();
    pending.clear();
    ViewHelper::RemoveViewComponent(*this);
    Object().Destroy();
}

// Hides the empty messages too, since a page still waiting for its posts must not claim to have
// none.
void PhotoFeedUIView::ClearFeed() {
    for (const Handle<SceneObject>* object :
         {&loadMoreObject, &loadingMoreObject, &generalEmptyMessage, &personalEmptyMessage, &likedEmptyMessage})
        if (*object) (*object)->SetActive(false);
    if (postTemplate) postTemplate->Object().SetActive(false);
    DestroyPosts();
}

// Forty posts with their pictures would each be drawn every frame; only those on screen or about to be are.
void PhotoFeedUIView::LateUpdate() {
    if (!viewport || posts.empty()) return;
    const Rect visible = UIHelper::GetScreenSpaceRect(RectTransform::Of(*viewport));
    // A quarter of the viewport's height is added above and below, so a post is switched on
    // shortly before it scrolls into view. With the viewport at y 100 and 800 high, the margin is
    // 200, and a post counts as on screen if it starts below 1100 and ends above -100.
    const float margin = visible.height / 4;
    for (const Handle<PhotoPost>& post : posts) {
        if (!post) continue;
        const Rect area = UIHelper::GetScreenSpaceRect(RectTransform::Of(post->Object()));
        post->SetOnScreen(area.y < visible.y + visible.height + margin && area.y + area.height > visible.y - margin);
    }
}

void PhotoFeedUIView::ConstructFeed(const PhotoPosts& feed) {
    DestroyPosts();
    // AppendPosts takes its own copy of the list, so the one kept in the status stays whole while
    // the routine works. The post models are shared between both.
    AppendPosts(feed);
    // The message follows the current feed, as the posts do not say where they came from. World
    // and Hospital both use the general one.
    const FeedType current = phoneStatus->CurrentFeed;
    const bool empty = feed.empty();
    if (personalEmptyMessage) personalEmptyMessage->SetActive(empty && current == FeedType::Personal);
    if (likedEmptyMessage) likedEmptyMessage->SetActive(empty && current == FeedType::Liked);
    if (generalEmptyMessage)
        generalEmptyMessage->SetActive(empty && current != FeedType::Personal && current != FeedType::Liked);
}

// A new list stops the appending of the one before, so that two lists never mix on screen.
void PhotoFeedUIView::DestroyPosts() {
    appending.Stop();
    pending.clear();
    for (const Handle<PhotoPost>& post : posts)
        if (post) post->Object().Destroy();
    posts.clear();
}

void PhotoFeedUIView::AppendPosts(PhotoPosts batch) {
    pending.push_back(std::move(batch));
    // A running routine picks up the new batch when it is done with the present one. Starting a
    // second would mix the posts of two pages.
    if (!appending.IsRunning()) appending = StartRoutine(AppendRoutine());
}

// Creates one post, waits, and goes on until the queue is empty. DestroyPosts can stop it during a
// wait, and the posts made so far are then already in the list to be destroyed.
Routine PhotoFeedUIView::AppendRoutine() {
    while (!pending.empty()) {
        if (postTemplate) postTemplate->Object().SetActive(false);
        if (loadingMoreObject) loadingMoreObject->SetActive(false);
        // Taken out of the queue as a whole, because the queue can change during the waits below.
        const PhotoPosts batch = pending.front();
        pending.pop_front();
        const bool inPersonalFeed = phoneStatus->CurrentFeed == FeedType::Personal;
        const LocalizationModel* localization = localizationRef->Get().Get();
        for (const std::shared_ptr<PhotoPostModel>& model : batch) {
            // Missing models are passed over without a wait and do not count towards the next
            // page's offset.
            if (!model || !postTemplate) continue;
            SceneObject& copy = postTemplate->Object().Copy(postTemplate->Object().Parent());
            PhotoPost& post = *copy.GetComponent<PhotoPost>();
            post.Initialize(
                model, inPersonalFeed,
                [this](std::shared_ptr<PhotoPostModel> tapped) { favoritePhotoButtonClickedEvent->Dispatch(tapped); },
                [this](std::shared_ptr<PhotoPostModel> tapped, PhotoResponse response) {
                    phoneCommentTabClickEvent->Dispatch(tapped, response);
                },
                [this] { photoSharedSignal->Dispatch(); }, localization);
            // A value that is no title, or a missing localization, gives an empty title rather
            // than a raw key.
            post.SetPlayerTitle(!PlayerTitleHelper::IsTitle(model->PlayerTitle) || !localization
                                    ? std::string()
                                    : localization->GetText(PlayerTitleHelper::FormatKey(model->PlayerTitle)));
            // Switched on only once it is filled, so the template's placeholder content does not
            // appear.
            copy.SetActive(true);
            posts.emplace_back(&post);
            co_await WaitForSeconds(kPostInterval);
        }
        // Offered only after the last queued batch, and not if that batch was empty, which marks
        // the end of the feed. Moving it last keeps it below the posts just added.
        if (pending.empty() && loadMoreObject) {
            loadMoreObject->SetActive(!batch.empty());
            loadMoreObject->SetAsLastSibling();
        }
    }
}

void PhotoFeedUIView::LoadMore() {
    // Hidden at once, so that a second tap cannot ask for the same page again.
    if (loadMoreObject) loadMoreObject->SetActive(false);
    if (loadingMoreObject) {
        loadingMoreObject->SetAsLastSibling();
        loadingMoreObject->SetActive(true);
    }
    // Remembered for the answer, as the player may have changed tabs by then.
    const FeedType feed = phoneStatus->CurrentFeed;
    const Ptr<LoginModel> login = loginModelRef->Get();
    if (!login) return;
    // With 40 posts in the list the next page starts at offset 40. The button appears only after
    // the queue has run empty, so no post still waiting to be created is left out of the count.
    RequestFeedPage(
        *photoFeedService, *login, feed, static_cast<int>(posts.size()), IPhotoFeedService::FEED_SIZE,
        {this, [this, feed](bool success, PhotoPosts page) { OnMorePosts(feed, success, std::move(page)); }});
}

// The page belongs to the feed it was asked for. A failure brings an empty page, which ends the list like one.
void PhotoFeedUIView::OnMorePosts(FeedType feed, bool, PhotoPosts page) {
    // A feed without a list of its own is kept under World, matching RequestFeedPage, which asks
    // for World in that case.
    const FeedType kept =
        feed == FeedType::Personal || feed == FeedType::Liked || feed == FeedType::Hospital ? feed : FeedType::World;
    // Stored even if the player has left the tab, so the page is there on return; only the drawing
    // is skipped.
    if (PhotoPosts* list = FeedListOf(*phoneStatus, kept)) list->insert(list->end(), page.begin(), page.end());
    if (phoneStatus->CurrentFeed != feed) return;
    // An empty page is queued as well: the routine then hides the loading sign and leaves "load
    // more" off.
    AppendPosts(std::move(page));
}

void PhotoFeedUIView::OnResponseUpdated(const std::shared_ptr<PhotoPostModel>& post) {
    const Ptr<LocalizationModel> localization = localizationRef->Get();
    if (!localization) return;
    // Compares pointers, not contents: the views share their models with the kept lists, so the
    // changed post is the same object.
    for (const Handle<PhotoPost>& view : posts)
        if (view && view->Model() == post) view->UpdateResponses(*localization);
}

void PhotoFeedUIView::SetPostButtonEnabled(bool enabled) {
    if (postPhotoButton) postPhotoButton->SetInteractable(enabled);
}

}  // namespace wf
