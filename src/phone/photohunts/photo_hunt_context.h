#pragma once

#include <memory>

#include "framework/core/command.h"
#include "framework/core/context.h"
#include "framework/core/inject.h"
#include "framework/core/ref.h"

namespace wf {

class IncreaseXPEvent;
class IPhoneUI;
class IPhotoFeedService;
struct GameStateModel;
struct LoginModel;
struct PhotoHuntModel;
struct PhotoHuntStatus;

/// The phone's hunt tab: the hunts listed, their posted photos loaded afresh on each visit, and their rewards.
class PhotoHuntContext : public Context {
    void SetBindings() override;
};

/// Every hunt that has begun counts as seen.
class MarkPhotoHuntsAsSeenCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// Asks for the photo of each hunt that has one. Answers that come once the tab has closed let their picture go.
class LoadSubmittedPhotoHuntPhotosCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<LoginModel>> loginRef{this, "loginRef"};
    Inject<IPhotoFeedService> feedService{this, "feedService"};
    Inject<PhotoHuntStatus> status{this, "status"};

    void Execute() override;
};

/// Lets the loaded pictures go as the tab closes.
class CleanUpPhotoHuntTexturesCommand : public Command {
    Inject<PhotoHuntStatus> status{this, "status"};

    void Execute() override;
};

/// Grants the hunt's XP, once.
class RedeemPhotoHuntRewardCommand : public Command {
    InjectParameter<std::shared_ptr<PhotoHuntModel>> hunt{this, "hunt"};
    Inject<IncreaseXPEvent> increaseXPEvent{this, "increaseXPEvent"};

    void Execute() override;
};

/// The tab's mark: an active hunt unseen, or an active hunt posted with its reward waiting.
class SetNewPhotoHuntIndicatorVisibleCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<IPhoneUI>> phoneUIRef{this, "phoneUIRef"};

    void Execute() override;
};

}  // namespace wf
