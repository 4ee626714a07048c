/*
 * Answers photo calls from timers and random numbers instead of requests. The delayed feeds share
 * one coroutine that reports success with an empty list, posting and liking use a delayed
 * callback, and the rest fire before they return, apart from the single image. Each delay is drawn
 * separately, so answers may come in another order than the calls.
 */
#include "phone/photos/local_photo_feed_service.h"

#include "engine/core/random.h"
#include "framework/core/coroutine_helper.h"

namespace wf {
namespace {

float RandomDelay() {
    return Random::Range(LocalPhotoFeedService::kMinDelay, LocalPhotoFeedService::kMaxDelay);
}

// The callback is taken by value, so the coroutine's frame owns it through the wait after the
// caller has returned.
Routine AnswerEmptyFeed(float delay, Callback<bool, PhotoPosts> onDone) {
    co_await WaitForSeconds(delay);
    onDone.Fire(true, {});
}

void StartEmptyFeed(Callback<bool, PhotoPosts> onDone) {
    CoroutineHelper::Start(AnswerEmptyFeed(RandomDelay(), std::move(onDone)));
}

}  // namespace

void LocalPhotoFeedService::Post(const LoginModel&, std::shared_ptr<PhotoPostModel>, Callback<bool, int> onDone) {
    // Drawn now, like the delay, so that the answer does not depend on when it arrives.
    const int picID = Random::Range(0, 1000);
    CoroutineHelper::Delay(RandomDelay(), Callback<>::Unowned([onDone, picID]() mutable { onDone.Fire(true, picID); }));
}

void LocalPhotoFeedService::LoadFeed(const LoginModel&, int, int, int, Callback<bool, PhotoPosts> onDone) {
    StartEmptyFeed(std::move(onDone));
}

void LocalPhotoFeedService::LoadHospitalFeed(const LoginModel&, int, int, int, Callback<bool, PhotoPosts> onDone) {
    StartEmptyFeed(std::move(onDone));
}

void LocalPhotoFeedService::LoadFeaturedFeed(const LoginModel&, int, int,
                                             Callback<bool, std::vector<FeaturePhotoModel>> onDone) {
    // Fires before the call returns, so whatever the callback touches must be ready beforehand.
    onDone.Fire(true, {});
}

void LocalPhotoFeedService::LoadLikedImageFeed(const LoginModel&, int, int, int, Callback<bool, PhotoPosts> onDone) {
    StartEmptyFeed(std::move(onDone));
}

// The callback is dropped unfired: a caller that waits for it to go on stays waiting.
void LocalPhotoFeedService::LoadSingleImage(const LoginModel&, int, int,
                                            Callback<bool, std::shared_ptr<PhotoPostModel>>) {}

void LocalPhotoFeedService::Like(const LoginModel&, int, Callback<bool> onDone) {
    CoroutineHelper::Delay(RandomDelay(), Callback<>::Unowned([onDone]() mutable { onDone.Fire(true); }));
}

void LocalPhotoFeedService::AddOrUpdateResponse(std::shared_ptr<PhotoPostModel>, int, Callback<bool> onDone) {
    onDone.Fire(true);
}

void LocalPhotoFeedService::DeleteResponse(std::shared_ptr<PhotoPostModel>, Callback<bool> onDone) {
    onDone.Fire(true);
}

void LocalPhotoFeedService::LoadBillboards(const LoginModel&, Callback<bool, std::shared_ptr<Texture>> onDone) {
    onDone.Fire(false, nullptr);
}

}  // namespace wf
