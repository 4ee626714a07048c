/*
 * Loads first pages of feeds into the phone's status, hands kept posts to the feed page, and stops
 * command chains that do not fit the current feed or hospital. A load enters its feed in
 * LoadingFeeds; OnPage takes it out again and, on success, stores the posts and marks the feed in
 * LoadedFeeds. The construct commands read the stored list rather than receive posts, so they work
 * the same for a fresh and a kept feed.
 */
#include "phone/feed/photo_feed_commands.h"

#include <algorithm>

#include "gamedata/session/login_model.h"
#include "phone/feed/photo_feed_ui.h"
#include "phone/photos/photo_feed_service.h"

namespace wf {

namespace {

constexpr int kWorldFeed = 1;
constexpr int kPersonalFeed = -1;

bool Holds(const std::vector<FeedType>& feeds, FeedType feed) {
    return std::ranges::find(feeds, feed) != feeds.end();
}

// If the page is gone when the posts are ready, nothing is drawn; the posts stay in the status.
void Construct(Ref<IPhotoFeedUI>& ref, const PhotoPosts& posts) {
    if (const auto feed = ref.Live()) feed->ConstructFeed(posts);
}

}  // namespace

PhotoPosts* FeedListOf(PhoneStatus& status, FeedType feed) {
    switch (feed) {
        case FeedType::World: return &status.Feed;
        case FeedType::Personal: return &status.PersonalFeed;
        case FeedType::Liked: return &status.LikedFeed;
        case FeedType::Hospital: return &status.HospitalFeed;
        default: return nullptr;
    }
}

void RequestFeedPage(IPhotoFeedService& service, const LoginModel& login, FeedType feed, int offset, int count,
                     Callback<bool, PhotoPosts> onDone) {
    // Liked and Hospital send 1 just as World does; the service method called is what tells them
    // apart. All and None fall through to the World feed.
    switch (feed) {
        case FeedType::Personal: return service.LoadFeed(login, kPersonalFeed, offset, count, std::move(onDone));
        case FeedType::Liked: return service.LoadLikedImageFeed(login, kWorldFeed, offset, count, std::move(onDone));
        case FeedType::Hospital: return service.LoadHospitalFeed(login, kWorldFeed, offset, count, std::move(onDone));
        default: return service.LoadFeed(login, kWorldFeed, offset, count, std::move(onDone));
    }
}

void LoadFeedFirstPageCommand::ExecuteOverTime() {
    // A kept feed ends like a successful load, so the chain goes on to show it.
    if (Holds(phoneStatus->LoadedFeeds, feed)) return Release();
    // Entered before the request, so that OnPage finds the entry even if the answer comes at once.
    phoneStatus->LoadingFeeds.push_back(feed);
    RequestFeedPage(*photoFeedService, *loginModelRef->Get(), feed, 0, IPhotoFeedService::FEED_SIZE,
                    {this, &LoadFeedFirstPageCommand::OnPage});
}

// The feed must be one that FeedListOf has a list for, since the result is used without a check.
// The four derived commands keep to this.
void LoadFeedFirstPageCommand::OnPage(bool success, PhotoPosts posts) {
    PhoneStatus& status = *phoneStatus;
    // Removes one entry, not all equal ones: if Liked is asked for twice before an answer, the
    // first answer leaves one Liked entry for the second. This happens before the success check,
    // so a failed feed does not stay marked as loading.
    if (const auto loading = std::ranges::find(status.LoadingFeeds, feed); loading != status.LoadingFeeds.end())
        status.LoadingFeeds.erase(loading);
    if (!success) return Abort();
    *FeedListOf(status, feed) = std::move(posts);
    // A second answer for the same feed replaces the posts but does not list the feed twice.
    if (!Holds(status.LoadedFeeds, feed)) status.LoadedFeeds.push_back(feed);
    Release();
}

// Goes by the current feed, not the one that just arrived. If World arrives while the profile is
// open, nothing is drawn, and World waits in the status.
void ConstructStandardPhotoFeedCommand::Execute() {
    if (PhotoPosts* posts = FeedListOf(*phoneStatus, phoneStatus->CurrentFeed);
        posts && phoneStatus->CurrentFeed != FeedType::Personal)
        Construct(*photoFeedUIRef, *posts);
}

void ConstructProfilePhotoFeedCommand::Execute() {
    Construct(*photoFeedUIRef, phoneStatus->PersonalFeed);
}

void ClearFeedCommand::Execute() {
    if (const auto feed = photoFeedUIRef->Live()) feed->ClearFeed();
}

// Sends the tab's own event instead of loading directly, so the whole chain runs again, from
// clearing the page to the request.
void RetryLoadingCurrentFeedCommand::Execute() {
    switch (phoneStatus->CurrentFeed) {
        case FeedType::World: return feedTabEvent->Dispatch();
        case FeedType::Personal: return profileTabEvent->Dispatch();
        case FeedType::Liked: return favoritesTabEvent->Dispatch();
        case FeedType::Hospital: return hospitalTabEvent->Dispatch();
        default: return;
    }
}

// With World loaded and Liked loading, Liked aborts, World passes, and All aborts because
// LoadedFeeds is not empty.
void AbortIfFeedIsLoadingCommand::Execute(FeedType feed) {
    const bool blocked =
        feed == FeedType::All ? !phoneStatus->LoadedFeeds.empty() : Holds(phoneStatus->LoadingFeeds, feed);
    if (blocked) Abort();
}

void AbortIfNotInFeedCommand::Execute(FeedType feed) {
    if (phoneStatus->CurrentFeed != feed) Abort();
}

// A missing login, an unset id and an empty id all count as no hospital.
bool HasHospital(const LoginModel* login) {
    return login && login->Profile.HospitalID && !login->Profile.HospitalID->empty();
}

void AbortIfHospitalNotSetCommand::Execute() {
    if (!HasHospital(loginModelRef->Get().Get())) Abort();
}

// The exact opposite of the command above, so for the same login one of the two passes and the
// other aborts. Without a login this one passes.
void AbortIfHospitalSetCommand::Execute() {
    if (HasHospital(loginModelRef->Get().Get())) Abort();
}

}  // namespace wf
