/*
 * Sets up the phone's photo hunt tab and runs its commands. Entering builds the view, marks hunts
 * as seen and requests the pictures of posted photos; leaving destroys the view and lets the
 * pictures go. The loading and clean-up commands share one status object, whose closed flag tells
 * late answers that the tab is gone. Redeeming a reward marks the hunt and sends out its
 * experience points.
 */
#include "phone/photohunts/photo_hunt_context.h"

#include "framework/ui/ui_commands.h"
#include "gamedata/records/photo_models.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/session/login_model.h"
#include "gamedata/signals/xp_signals.h"
#include "online/backend/backend_info.h"
#include "phone/frame/phone_commands.h"
#include "phone/frame/phone_ui.h"
#include "phone/photohunts/photo_hunt_ui.h"
#include "phone/photos/online_photo_feed_service.h"
#include "phone/photos/photo_feed_service.h"

// clang-format off
namespace wf {

void PhotoHuntContext::SetBindings() {
    Context::SetBindings();
    // A service of the tab's own, as the feed's: the posted photos are asked for again on every visit.
    Bind<IPhotoFeedService, OnlinePhotoFeedService>();
    Bind<Ref<IPhotoHuntUI>>();
    // One status object, made anew with these bindings, so its closed flag does not carry over to
    // the next set.
    Bind<PhotoHuntStatus>(std::make_shared<PhotoHuntStatus>());
    Bind<PhotoHuntRewardClickedSignal>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToPhoneContentCommand>("Views/UI/Phone/PhotoHuntUI")
        .Do<MarkPhotoHuntsAsSeenCommand>()
        .Do<LoadSubmittedPhotoHuntPhotosCommand>()
        .Do<SetPhoneTitleCommand>("phone-title-photo-hunt");

    On<PhotoHuntRewardClickedSignal>()
        .Do<RedeemPhotoHuntRewardCommand>();

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IPhotoHuntUI>>(UIDestroyMode::Popout)
        .Do<CleanUpPhotoHuntTexturesCommand>();
}
// clang-format on

void MarkPhotoHuntsAsSeenCommand::Execute() {
    const auto gameState = gameStateRef->Get();
    if (!gameState) return;
    for (const auto& hunt : gameState->PhotoHunts) {
        // Hunts still to come are left unmarked, so they can count as unseen once they start.
        if (hunt && !hunt->IsInFuture()) hunt->Seen = true;
    }
}

void LoadSubmittedPhotoHuntPhotosCommand::Execute() {
    const auto gameState = gameStateRef->Get();
    const auto login = loginRef->Get();
    if (!gameState || !login) return;
    // The callback keeps this command, and so the status it holds, alive for an answer that comes after the tab
    // closed; such an answer lets its picture go at once.
    for (const auto& hunt : gameState->PhotoHunts) {
        // Only hunts with a posted photo cause a request, one for each. The pictures are added as
        // the answers arrive, so their order may differ from that of the hunts.
        if (!hunt || hunt->PostedPhotoId == PhotoHuntModel::kNone) continue;
        feedService->LoadSingleImage(*login, hunt->PostedPhotoId, BackendInfo::DEFAULT_FEED_ID,
                                     {this, [this](bool success, std::shared_ptr<PhotoPostModel> post) {
                                          if (!success || !post) return;
                                          if (status->Closed) {
                                              post->PhotoTexture.reset();
                                              return;
                                          }
                                          status->PhotoPostModels.push_back(std::move(post));
                                      }});
    }
}

void CleanUpPhotoHuntTexturesCommand::Execute() {
    // Set before the list is emptied, and it stays set: an answer arriving later finds it and
    // drops its picture instead of adding to a list that nobody will clear again.
    status->Closed = true;
    for (const auto& post : status->PhotoPostModels) {
        // The texture is released explicitly, because another holder of the post could otherwise
        // keep it in memory after the list is cleared.
        if (post) post->PhotoTexture.reset();
    }
    status->PhotoPostModels.clear();
}

void RedeemPhotoHuntRewardCommand::Execute() {
    const auto& redeemed = *hunt;
    if (!redeemed || redeemed->IsRewardRedeemed) return;
    // Marked before the event goes out, so a second request, even one made while the event is
    // being handled, returns above and the points are given once.
    redeemed->IsRewardRedeemed = true;
    increaseXPEvent->Dispatch(redeemed->ExperiencePointsReward, XPModel::Reason::photohuntreward);
}

void SetNewPhotoHuntIndicatorVisibleCommand::Execute() {
    const auto gameState = gameStateRef->Get();
    // Without a game state the indicator is switched off rather than left as it was.
    if (const auto phone = phoneUIRef->Live())
        phone->SetNewPhotoHuntIndicatorVisible(gameState && PhotoHuntsHaveNews(gameState->PhotoHunts));
}

}  // namespace wf
