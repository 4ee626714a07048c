#pragma once

#include <memory>

#include "framework/core/command.h"
#include "phone/frame/phone_status.h"
#include "phone/photos/like_signals.h"

// Favourites, the count of new ones, and the emoticon responses. Requests that cannot be called off keep the post
// they were made for, and their commands, alive until they answer.
namespace wf {

class IPhoneUI;
class IPhotoFeedService;
struct GameStateModel;
struct LikeStatus;
struct LoginModel;

/// Sends the favourite and waits for the answer. Nothing is undone on a failure.
class LikePhonePostCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<IPhotoFeedService> photoFeedService{this, "photoFeedService"};
    Inject<LikePhotoSuccessfulEvent> likePhotoSuccessfulEvent{this, "likePhotoSuccessfulEvent"};
    Inject<LikePhotoFailedEvent> likePhotoFailedEvent{this, "likePhotoFailedEvent"};
    InjectParameter<std::shared_ptr<PhotoPostModel>> post{this, "post"};

    void ExecuteOverTime() override;
};

/// Marks the favourite in the visit's lists. A post of the player's own is counted once in the saved favourites,
/// however often it is favourited.
class FavoritePhotoInLocalFeedsCommand : public Command {
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    InjectParameter<std::shared_ptr<PhotoPostModel>> post{this, "post"};

    void Execute() override;
};

/// Compares the favourites of the player's posts at login with those last seen, and keeps the new counts.
class SetLikeStatusCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<LikeStatus> likeStatus{this, "likeStatus"};

    void Execute() override;
};

class ResetLikeStatusCommand : public Command {
    Inject<LikeStatus> likeStatus{this, "likeStatus"};

    void Execute() override;
};

/// The phone's badge of new favourites.
class SetLikeAmountIndicatorCommand : public Command {
    Inject<Ref<IPhoneUI>> phoneUIRef{this, "phoneUIRef"};
    Inject<LikeStatus> likeStatus{this, "likeStatus"};

    void Execute() override;
};

/// Once per game state: deletes the favourite pictures that older versions kept as files. Paint and polaroids stay.
class RemoveLocalFavoritesCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// Gives, changes or withdraws the player's response to the post, shows it at once, and counts a response given where
/// there was none once the portal has taken it. A failure undoes nothing.
class ProcessResponseClickedCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<IPhotoFeedService> photoFeedService{this, "photoFeedService"};
    Inject<PhotoResponseUpdatedSignal> photoResponseUpdatedSignal{this, "photoResponseUpdatedSignal"};
    InjectParameter<std::shared_ptr<PhotoPostModel>> post{this, "post"};
    InjectParameter<PhotoResponse> clicked{this, "clicked"};

    void Execute() override;
};

enum class ResponseClick { Given, Changed, Withdrawn };

/// The emoticon responses of a post after a tap on one of them: a tap on the player's own withdraws it, any other
/// gives it or moves it there. No count falls below zero.
ResponseClick ApplyResponseClick(PhotoPostModel& post, int clickedEmoticonId);

}  // namespace wf
