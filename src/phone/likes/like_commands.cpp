/*
 * Records favourites and emoticon responses in the visit's feeds, in the saved game state and
 * through the feed service. The saved list of likes per photo is shared: favouriting an own post
 * may add an entry, and the comparison with the login record reads and updates it. That comparison
 * leaves its sum in the like status, which the indicator command only passes on to the phone, so a
 * changed sum shows once the indicator command runs again. Commands that find no login, post or
 * game state give up early.
 */
#include "phone/likes/like_commands.h"

#include <algorithm>

#include "gamedata/records/like_status.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/user_files.h"
#include "gamedata/session/login_model.h"
#include "phone/frame/phone_ui.h"
#include "phone/photos/photo_feed_service.h"

namespace wf {
namespace {

/// The longest name, extension included, that the favourite files had after the user name.
constexpr size_t kFavoriteNameLength = 6;

// Null entries in the list are skipped. The result is borrowed from the list's shared pointer.
Ptr<PhotoPostModel> FindPost(const PhotoPosts& posts, int id) {
    const auto found = std::ranges::find_if(posts, [id](const auto& each) { return each && each->Id == id; });
    return found == posts.end() ? nullptr : found->get();
}

// The result points into the vector itself, so it must not be used after a response is added to or
// removed from the post.
Ptr<PhotoResponse> FindResponse(PhotoPostModel& post, int emoticonId) {
    const auto found = std::ranges::find(post.Responses, emoticonId, &PhotoResponse::EmoticonId);
    return found == post.Responses.end() ? nullptr : &*found;
}

PersonalPhotoModel* FindPersonalLikes(std::vector<PersonalPhotoModel>& likes, int id) {
    const auto found = std::ranges::find(likes, id, &PersonalPhotoModel::Id);
    return found == likes.end() ? nullptr : &*found;
}

}  // namespace

void LikePhonePostCommand::ExecuteOverTime() {
    const std::shared_ptr<PhotoPostModel> liked = *post;
    const Ptr<LoginModel> login = loginModelRef->Get();
    // Without a post or a login nothing is sent, but the command is still released and the failure
    // still announced, so listeners get an outcome here too.
    if (!liked || !login) {
        Release();
        return likePhotoFailedEvent->Dispatch();
    }
    // The command may serve another tap before this answer comes, so the answer carries its own post.
    photoFeedService->Like(*login, liked->Id, {this, [this, liked](bool success) {
                                                   Release();
                                                   if (success) return likePhotoSuccessfulEvent->Dispatch(liked);
                                                   likePhotoFailedEvent->Dispatch();
                                               }});
}

void FavoritePhotoInLocalFeedsCommand::Execute() {
    const std::shared_ptr<PhotoPostModel> liked = *post;
    if (!liked) return;
    // The feeds are searched by id because the post handed in may be a different object from the
    // one a feed holds.
    if (const auto inFeed = FindPost(phoneStatus->Feed, liked->Id)) inFeed->IsLiked = true;
    phoneStatus->LikedFeed.insert(phoneStatus->LikedFeed.begin(), liked);
    const auto own = FindPost(phoneStatus->PersonalFeed, liked->Id);
    if (!own) return;
    own->IsLiked = true;
    const std::shared_ptr<GameStateModel> gameState = gameStateRef->Shared();
    // The entry starts at 1 to stand for the player's own favourite. If the login record later
    // reports 3 for this post, only 2 count as new. An entry that exists already keeps its count.
    if (gameState && !FindPersonalLikes(gameState->PersonalPhotoLikes, liked->Id))
        gameState->PersonalPhotoLikes.push_back({.Id = liked->Id, .LikeCount = 1});
}

void SetLikeStatusCommand::Execute() {
    const Ptr<LoginModel> login = loginModelRef->Get();
    const std::shared_ptr<GameStateModel> gameState = gameStateRef->Shared();
    // Zeroed before the checks, so that a missing login or game state leaves no old sum behind.
    likeStatus->NewLikes = 0;
    if (!login || !gameState) return;
    int sum = 0;
    // For a post last seen with 4 and now at 7, plus an unseen post with 2, the sum is 3 + 2 = 5.
    // The stored counts become 7 and 2, so a second run on the same login record adds nothing. A
    // count that has fallen lowers the sum.
    for (const PostLike& like : login->PostLike) {
        if (PersonalPhotoModel* seen = FindPersonalLikes(gameState->PersonalPhotoLikes, like.picID)) {
            sum += like.count - seen->LikeCount;
            seen->LikeCount = like.count;
        } else {
            sum += like.count;
            gameState->PersonalPhotoLikes.push_back({.Id = like.picID, .LikeCount = like.count});
        }
    }
    likeStatus->NewLikes = sum;
}

void ResetLikeStatusCommand::Execute() {
    likeStatus->NewLikes = 0;
}

void SetLikeAmountIndicatorCommand::Execute() {
    if (const auto phone = phoneUIRef->Live()) phone->SetNewLikeAmount(likeStatus->NewLikes);
}

void RemoveLocalFavoritesCommand::Execute() {
    const std::shared_ptr<GameStateModel> gameState = gameStateRef->Shared();
    const Ptr<LoginModel> login = loginModelRef->Get();
    if (!gameState || !login || gameState->LocalFavoritesDeleted) return;
    // The user name and the one character after it.
    const size_t prefix = login->Username.size() + 1;
    for (const Path& file : UserFiles::ListTextures(login->Username, false)) {
        const std::string name = file.filename().string();
        // The subtraction is unsigned: a name shorter than the prefix wraps to a huge value and
        // its file is kept. With the user name "anna" the prefix is 5, so a 10-character file name
        // leaves 5 and is removed, while a 14-character one leaves 9 and stays.
        if (name.size() - prefix <= kFavoriteNameLength && file.string().find("_polaroid") == std::string::npos)
            UserFiles::Remove(file);
    }
    // Set after the loop, and also when there was nothing to remove, so later runs on this game
    // state return before listing files.
    gameState->LocalFavoritesDeleted = true;
}

ResponseClick ApplyResponseClick(PhotoPostModel& post, int clickedEmoticonId) {
    const int own = post.OwnResponseEmoticonId;
    const bool hadOwn = own != PhotoPostModel::kNoResponse;
    // The old response is taken back first, whichever way the tap goes. With own response 2 at 5
    // and a tap on 3 at 1, response 2 drops to 4, response 3 rises to 2 and the result is Changed.
    // A tap on 2 instead stops after the drop and gives Withdrawn.
    if (hadOwn) {
        if (const auto previous = FindResponse(post, own)) previous->Amount = std::max(0, previous->Amount - 1);
    }
    if (own == clickedEmoticonId) {
        post.OwnResponseEmoticonId = PhotoPostModel::kNoResponse;
        return ResponseClick::Withdrawn;
    }
    Ptr<PhotoResponse> response = FindResponse(post, clickedEmoticonId);
    // An emoticon nobody has used yet gets its own entry, which the increment below counts up.
    // Adding it may move the vector's elements, so pointers found earlier are no longer valid from
    // here on.
    if (!response) response = &post.Responses.emplace_back(PhotoResponse{.EmoticonId = clickedEmoticonId});
    ++response->Amount;
    post.OwnResponseEmoticonId = clickedEmoticonId;
    return hadOwn ? ResponseClick::Changed : ResponseClick::Given;
}

void ProcessResponseClickedCommand::Execute() {
    const std::shared_ptr<PhotoPostModel> photo = *post;
    if (!photo) return;
    // The post is changed before the signal and the request, so listeners see the new counts
    // without waiting, and the request below reads the new own response from the post.
    const ResponseClick click = ApplyResponseClick(*photo, clicked->EmoticonId);
    photoResponseUpdatedSignal->Dispatch(photo);
    // The game state of this moment: the count goes to the save that was played when the response was given.
    const std::shared_ptr<GameStateModel> gameState = gameStateRef->Shared();
    const Callback<bool> onDone{this, [gameState, click](bool success) {
                                    if (success && click == ResponseClick::Given && gameState)
                                        ++gameState->PixwellReactsGiven;
                                }};
    if (click == ResponseClick::Withdrawn) return photoFeedService->DeleteResponse(photo, onDone);
    photoFeedService->AddOrUpdateResponse(photo, photo->OwnResponseEmoticonId, onDone);
}

}  // namespace wf
