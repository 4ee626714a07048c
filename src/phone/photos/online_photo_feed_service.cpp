/*
 * Fetches and changes photos over HTTP, running each operation as a coroutine. Where a public
 * method has a check on login, post or token, failing it fires the callback with false at once;
 * otherwise the method starts a routine. The routine builds its request, sends it with
 * authorisation, reads the JSON answer where one is needed and fires its callback once on
 * whichever path it ends. Feeds are judged by their body, changes to a response by their status.
 * The methods here store nothing between calls, so several may run side by side and finish in any
 * order.
 */
#include "phone/photos/online_photo_feed_service.h"

#include "engine/net/json.h"
#include "framework/core/coroutine_helper.h"
#include "gamedata/session/login_model.h"
#include "online/backend/backend_info.h"
#include "online/backend/backend_request.h"
#include "phone/photos/photo_wire.h"

namespace wf {
namespace {

using Service = OnlinePhotoFeedService;

constexpr std::pair<const char*, const char*> kJsonContent{"Content-Type", "application/json"};

HttpRequest Request(HttpMethod method, std::string url, bool json = false, std::string body = "") {
    HttpRequest request{.Method = method, .Url = std::move(url), .Body = std::move(body)};
    if (json) request.Headers.emplace_back(kJsonContent.first, kJsonContent.second);
    // Every request of this service passes through here, so the one timeout holds for feeds and
    // uploads alike.
    request.TimeoutSeconds = Service::TIMEOUT;
    return request;
}

/// Whether an answer came, not an HTML page. A transport failure goes to the error block; a page does not.
bool Answered(const BackendRequest& request, std::string_view context) {
    if (request.Response().IsNetworkError()) request.LogError(context);
    return request.IsAnswered();
}

/// Also refuses an error status: an answer of 401 or 500 did not store the response.
bool Accepted(const BackendRequest& request, std::string_view context) {
    if (!Answered(request, context)) return false;
    const int status = request.Response().Status;
    // A 204 passes; a 302 or 404 that did bring an answer is logged here, since Answered logs
    // transport failures only.
    if (status >= 200 && status < 300) return true;
    request.LogError(context);
    return false;
}

template <class T>
std::optional<T> ReadAnswer(const BackendRequest& request) {
    // Empty when the body does not read as T, which callers treat as they treat no answer at all.
    return Json::ReadIgnoringCase<T>(request.Response().Body);
}

// Like the routines below, takes its arguments by value, so that the coroutine's frame holds them
// after the method that started it has returned.
Routine PostPhotoOverTime(std::shared_ptr<PhotoPostModel> post, Callback<bool, int> onDone) {
    // The picture is encoded into the body before the send, so later changes to the post do not
    // reach the portal.
    const std::string body = Json::Write(SharedPhotoPostModel::ForPost(*post, Service::JPG_ENCODING_QUALITY));
    BackendRequest request(
        Request(HttpMethod::Post, BackendInfo::GameServerPostPhotoCall(BackendInfo::DEFAULT_FEED_ID), true, body));
    co_await request.SendAuthorized();
    const std::optional<PostSuccessData> answer =
        Answered(request, "PostPhotoOverTime failed") ? ReadAnswer<PostSuccessData>(request) : std::nullopt;
    if (!answer) co_return onDone.Fire(false, 0);
    // The portal's own verdict is passed on: a readable answer may still say no.
    onDone.Fire(answer->success, answer->newPicID);
}

/// Status is not read: a feed answer stands on its body. One post is made per frame, so that decoding the pictures
/// is spread out; a null element is left out, a picture that is not Base64 fails the whole load.
Routine LoadPhotosOverTime(std::string url, Callback<bool, PhotoPosts> onDone) {
    BackendRequest request(Request(HttpMethod::Get, std::move(url)));
    co_await request.SendAuthorized();
    using Answer = std::vector<std::optional<SharedPhotoPostAnswer>>;
    const std::optional<Answer> answer =
        Answered(request, "LoadPhotosOverTime failed") ? ReadAnswer<Answer>(request) : std::nullopt;
    if (!answer) co_return onDone.Fire(false, {});
    PhotoPosts posts;
    for (const std::optional<SharedPhotoPostAnswer>& element : *answer) {
        // For the elements A, null, B the loop makes two posts over two frames. If B cannot be
        // converted, A is thrown away too and the caller gets false with an empty list.
        if (!element) continue;
        std::shared_ptr<PhotoPostModel> post = ToPhotoPost(element->Post);
        if (!post) co_return onDone.Fire(false, {});
        posts.push_back(std::move(post));
        co_await NextFrame();
    }
    onDone.Fire(true, std::move(posts));
}

Routine LoadFeaturedOverTime(Callback<bool, std::vector<FeaturePhotoModel>> onDone) {
    // Asks from 0 for FEED_SIZE entries each time; the range given to LoadFeaturedFeed is not
    // passed on.
    BackendRequest request(
        Request(HttpMethod::Get, BackendInfo::GameServerFeaturedImagesFeedCall(0, IPhotoFeedService::FEED_SIZE)));
    co_await request.SendAuthorized();
    using Answer = std::vector<std::optional<FeatureFeedResponse>>;
    const std::optional<Answer> answer =
        Answered(request, "LoadPhotosOverTime failed") ? ReadAnswer<Answer>(request) : std::nullopt;
    if (!answer) co_return onDone.Fire(false, {});
    std::vector<FeaturePhotoModel> photos;
    for (const std::optional<FeatureFeedResponse>& element : *answer) {
        if (!element) continue;
        std::optional<FeaturePhotoModel> photo = ToFeaturePhoto(*element);
        // All or nothing, as for the feeds: one entry that cannot be converted fails the load.
        if (!photo) co_return onDone.Fire(false, {});
        photos.push_back(std::move(*photo));
        co_await NextFrame();
    }
    onDone.Fire(true, std::move(photos));
}

Routine LoadSingleImageProcess(int picID, int feedID, Callback<bool, std::shared_ptr<PhotoPostModel>> onDone) {
    BackendRequest request(Request(HttpMethod::Get, BackendInfo::GameServerSingleImageCall(feedID, picID), true));
    co_await request.SendAuthorized();
    const std::optional<SharedPhotoPostAnswer> answer =
        Answered(request, "LoadSingleImageProcess failed") ? ReadAnswer<SharedPhotoPostAnswer>(request) : std::nullopt;
    std::shared_ptr<PhotoPostModel> post = answer ? ToPhotoPost(answer->Post) : nullptr;
    // Read before the move: the order in which arguments are evaluated is not fixed, so testing
    // post inside the call could find it already emptied.
    const bool success = post != nullptr;
    onDone.Fire(success, std::move(post));
}

Routine LikePhotoOverTime(int picID, Callback<bool> onDone) {
    BackendRequest request(
        Request(HttpMethod::Post, BackendInfo::GameServerSingleLikeCall(BackendInfo::DEFAULT_FEED_ID, picID), true));
    co_await request.SendAuthorized();
    // Coming through is not enough: the answer must also say true, and it is asked only once it is
    // known to be one.
    onDone.Fire(Answered(request, "LikePhotoOverTime failed") && request.SaysTrue());
}

Routine AddOrUpdateResponeProcess(int picID, int emoticonId, Callback<bool> onDone) {
    const PhotoResponseRequest body{.feedId = BackendInfo::DEFAULT_FEED_ID, .picId = picID, .emoticonId = emoticonId};
    BackendRequest request(
        Request(HttpMethod::Post, BackendInfo::GameServerAddOrUpdateImageResponseCall(), true, Json::Write(body)));
    co_await request.SendAuthorized();
    // The body is not read; the status alone tells whether the portal took the change.
    onDone.Fire(Accepted(request, "AddOrUpdateResponeProcess failed"));
}

Routine DeleteResponseProcess(int picID, Callback<bool> onDone) {
    BackendRequest request(
        Request(HttpMethod::Delete, BackendInfo::GameServerDeleteImageCall(BackendInfo::DEFAULT_FEED_ID, picID), true));
    co_await request.SendAuthorized();
    onDone.Fire(Accepted(request, "DeleteResponseProcess failed"));
}

/// A picture that does not decode is a failure, so that the stored one is kept.
Routine LoadBillboardsOverTime(Callback<bool, std::shared_ptr<Texture>> onDone) {
    BackendRequest request(Request(HttpMethod::Get, BackendInfo::GameServerBillboardCall(0, 1, true)));
    co_await request.SendAuthorized();
    using Answer = std::vector<std::optional<BillboardResponse>>;
    const std::optional<Answer> answer =
        Answered(request, "LoadBillboardsOverTime failed") ? ReadAnswer<Answer>(request) : std::nullopt;
    // The order matters: front may be asked only of a list that is not empty. No answer, an empty
    // list and a null first element all end alike.
    if (!answer || answer->empty() || !answer->front()) co_return onDone.Fire(false, nullptr);
    std::optional<std::shared_ptr<Texture>> picture = DecodePhoto(answer->front()->image, true);
    if (!picture) co_return onDone.Fire(false, nullptr);
    onDone.Fire(true, std::move(*picture));
}

}  // namespace

void OnlinePhotoFeedService::Post(const LoginModel& loginModel, std::shared_ptr<PhotoPostModel> postBeingMade,
                                  Callback<bool, int> onDone) {
    // Refusals fire inside the call, before the method returns, while other results come from the
    // coroutine. A null post has to stop here, as the routine dereferences it unchecked.
    if (!loginModel.OnlineRegisteredUser() || !postBeingMade) return onDone.Fire(false, 0);
    CoroutineHelper::Start(PostPhotoOverTime(std::move(postBeingMade), std::move(onDone)));
}

void OnlinePhotoFeedService::LoadFeed(const LoginModel& loginModel, int feedID, int startIndex, int count,
                                      Callback<bool, PhotoPosts> onDone) {
    if (!loginModel.OnlineRegisteredUser()) return onDone.Fire(false, {});
    // Only the address differs between this feed, the hospital's and the liked one; the loading
    // routine is shared. The login is checked here and not carried into the coroutine.
    CoroutineHelper::Start(
        LoadPhotosOverTime(BackendInfo::GameServerFeedCall(feedID, startIndex, count), std::move(onDone)));
}

void OnlinePhotoFeedService::LoadHospitalFeed(const LoginModel& loginModel, int feedID, int startIndex, int count,
                                              Callback<bool, PhotoPosts> onDone) {
    if (!loginModel.OnlineRegisteredUser()) return onDone.Fire(false, {});
    CoroutineHelper::Start(
        LoadPhotosOverTime(BackendInfo::GameServerHospitalFeedCall(feedID, startIndex, count), std::move(onDone)));
}

void OnlinePhotoFeedService::LoadFeaturedFeed(const LoginModel& loginModel, int, int,
                                              Callback<bool, std::vector<FeaturePhotoModel>> onDone) {
    if (!loginModel.OnlineRegisteredUser()) return onDone.Fire(false, {});
    CoroutineHelper::Start(LoadFeaturedOverTime(std::move(onDone)));
}

void OnlinePhotoFeedService::LoadLikedImageFeed(const LoginModel& loginModel, int feedID, int startIndex, int count,
                                                Callback<bool, PhotoPosts> onDone) {
    if (!loginModel.OnlineRegisteredUser()) return onDone.Fire(false, {});
    CoroutineHelper::Start(
        LoadPhotosOverTime(BackendInfo::GameServerLikedImagesFeedCall(feedID, startIndex, count), std::move(onDone)));
}

void OnlinePhotoFeedService::LoadSingleImage(const LoginModel&, int picID, int feedID,
                                             Callback<bool, std::shared_ptr<PhotoPostModel>> onDone) {
    // The login is not looked at here, so the request goes out and its answer decides.
    CoroutineHelper::Start(LoadSingleImageProcess(picID, feedID, std::move(onDone)));
}

void OnlinePhotoFeedService::Like(const LoginModel& loginModel, int picID, Callback<bool> onDone) {
    // Tests RegisteredUser, where posting and the feeds test OnlineRegisteredUser; the two are
    // separate checks.
    if (!loginModel.RegisteredUser()) return onDone.Fire(false);
    CoroutineHelper::Start(LikePhotoOverTime(picID, std::move(onDone)));
}

void OnlinePhotoFeedService::AddOrUpdateResponse(std::shared_ptr<PhotoPostModel> photo, int emoticonId,
                                                 Callback<bool> onDone) {
    if (!photo) return onDone.Fire(false);
    // Only the id is handed on, so the coroutine neither keeps the post alive nor sees later
    // changes to it.
    CoroutineHelper::Start(AddOrUpdateResponeProcess(photo->Id, emoticonId, std::move(onDone)));
}

void OnlinePhotoFeedService::DeleteResponse(std::shared_ptr<PhotoPostModel> photo, Callback<bool> onDone) {
    if (!photo) return onDone.Fire(false);
    CoroutineHelper::Start(DeleteResponseProcess(photo->Id, std::move(onDone)));
}

void OnlinePhotoFeedService::LoadBillboards(const LoginModel&, Callback<bool, std::shared_ptr<Texture>> onDone) {
    // Without any token, as for a guest, nothing could be sent: the scene that waits for this need not.
    if (!BackendInfo::AppToken()) return onDone.Fire(false, nullptr);
    CoroutineHelper::Start(LoadBillboardsOverTime(std::move(onDone)));
}

}  // namespace wf
