/*
 * Carries one photo post from an empty model to the feeds, and grants a stencil now and then for
 * sharing. The commands pass the post on through `PostBeingMade`: one puts a new model there, the
 * upload fills in its id and author, and the later ones read it. The upload has to finish before
 * the analytics command runs, or the entry would not carry the portal's id. The reward stands
 * apart from the post and works on the game state and the reward status.
 */
#include "phone/posting/posting_commands.h"

#include <cmath>

#include "analytics/analytics_sender.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "framework/helpers/find.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/records/reward_status.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/session/login_model.h"
#include "phone/frame/phone_status.h"
#include "phone/photos/photo_feed_service.h"

namespace wf {

void ResetPhotoPostCommand::Execute() {
    phoneStatus->PostBeingMade = std::make_shared<PhotoPostModel>();
}

void UploadPhonePostCommand::ExecuteOverTime() {
    // A copy, not a reference: should `PostBeingMade` be replaced while the upload runs, the
    // answer still fills in the post that was sent.
    const std::shared_ptr<PhotoPostModel> post = phoneStatus->PostBeingMade;
    const std::shared_ptr<LoginModel> login = loginModelRef->Shared();
    if (!post || !login) return Abort();
    // The answer may come after the phone has closed: the post and the login it names are kept until then.
    photoFeedService->Post(*login, post, {this, [this, post, login](bool success, int pictureId) {
                                              if (!success) return Abort();
                                              // Filled in before `Release`, so that what follows
                                              // in the chain finds the id and the author already
                                              // there.
                                              post->Id = pictureId;
                                              post->Nickname = login->Profile.Nickname;
                                              post->PlayerTitle = login->Profile.PlayerTitle;
                                              Release();
                                          }});
}

void AddPhonePostToFeedCommand::Execute() {
    const std::shared_ptr<PhotoPostModel>& post = phoneStatus->PostBeingMade;
    if (!post) return Log::Warning("There is no post to put into the feeds.");
    // Meant to run once per post: nothing looks for the post in the feeds first, so a second run
    // would list it twice.
    phoneStatus->Feed.insert(phoneStatus->Feed.begin(), post);
    phoneStatus->PersonalFeed.insert(phoneStatus->PersonalFeed.begin(), post);
}

void AbortIfWasPostingCommand::Execute(CommandCondition condition) {
    const bool posting = phoneStatus->PostBeingMade != nullptr;
    if ((posting && condition == CommandCondition::IsTrue) || (!posting && condition == CommandCondition::IsFalse))
        Abort();
}

void IncreasePixwellPostsMadeInGameStateCommand::Execute() {
    ++gameStateRef->Get()->PixwellPostsMade;
}

void IncreasePixwellSharesMadeInGameStateCommand::Execute() {
    ++gameStateRef->Get()->PixwellShares;
}

void SendAnalyticsForPixwellEntryCommand::Execute() {
    const std::shared_ptr<PhotoPostModel>& post = phoneStatus->PostBeingMade;
    if (!post) return;
    AnalyticsSender::AnalyticsEntry entry(*loginModelRef->Get(), "user", "artwork", TimestampHelper::GetTimeStamp());
    StartRoutine(AnalyticsSender::Send(entry.Add("artwork", std::to_string(post->Id))));
}

namespace ShareReward {

bool Grant(GameStateModel& gameState, RewardStatus& rewardStatus) {
    const auto now = static_cast<int>(DateTimeHelper::ToUnixTime(Clock::UtcNow()));
    // The wait is strict: after a reward at 1000, a share at 4600 still gets nothing and one at
    // 4601 can.
    if (now - gameState.lastShareStencilRewardTime <= MIN_SECONDS_BETWEEN_REWARDS) return false;
    for (const std::string& path : Resources::List<Sprite>(kFolder)) {
        // Without a slash `rfind` gives npos, and adding one wraps to 0, which keeps the whole
        // path as the name.
        const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
        if (FindBy(gameState.UnlockedStencils, &UnlockableStencilModel::StencilName, name)) continue;
        // The stencil is only announced here. `UnlockedStencils` stays as it is, so until the name
        // is added there the same stencil is the first one lacking next time too.
        rewardStatus.Stencil = Resources::Load<Sprite>(path);
        rewardStatus.RewardType = RewardType::STENCIL;
        rewardStatus.IsLevelUp = false;
        gameState.lastShareStencilRewardTime = now;
        return true;
    }
    return false;
}

}  // namespace ShareReward
}  // namespace wf
