#pragma once

#include "engine/core/callback.h"
#include "framework/core/command.h"
#include "framework/core/inject.h"
#include "framework/core/ref.h"
#include "phone/frame/phone_signals.h"
#include "phone/frame/phone_status.h"

namespace wf {

class IPhotoFeedService;
class IPhotoFeedUI;
struct LoginModel;

/// Where a feed's posts are kept for the visit. `All` and `None` keep none.
PhotoPosts* FeedListOf(PhoneStatus& status, FeedType feed);

/// Asks the service for a page of the feed: World and the profile through `LoadFeed` (feeds 1 and -1), the others
/// through their own requests.
void RequestFeedPage(IPhotoFeedService& service, const LoginModel& login, FeedType feed, int offset, int count,
                     Callback<bool, PhotoPosts> onDone);

/// The first page of one feed, once a visit: a feed that arrived earlier is shown again without asking. A failure
/// aborts and leaves the feed to be asked for again. The request keeps this command, and so the visit's status, alive.
class LoadFeedFirstPageCommand : public Command {
public:
    explicit LoadFeedFirstPageCommand(FeedType feed) : feed(feed) {}

private:
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};
    Inject<IPhotoFeedService> photoFeedService{this, "photoFeedService"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void ExecuteOverTime() override;
    void OnPage(bool success, PhotoPosts posts);

    FeedType feed;
};

class LoadPhotoFeedCommand : public LoadFeedFirstPageCommand {
public:
    LoadPhotoFeedCommand() : LoadFeedFirstPageCommand(FeedType::World) {}
};

class LoadPersonalPhotoFeedCommand : public LoadFeedFirstPageCommand {
public:
    LoadPersonalPhotoFeedCommand() : LoadFeedFirstPageCommand(FeedType::Personal) {}
};

class LoadLikedPhotoFeedCommand : public LoadFeedFirstPageCommand {
public:
    LoadLikedPhotoFeedCommand() : LoadFeedFirstPageCommand(FeedType::Liked) {}
};

class LoadHospitalFeedCommand : public LoadFeedFirstPageCommand {
public:
    LoadHospitalFeedCommand() : LoadFeedFirstPageCommand(FeedType::Hospital) {}
};

/// Builds the list of the World, favourites or hospital feed, whichever is current; nothing for another.
class ConstructStandardPhotoFeedCommand : public Command {
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};
    Inject<Ref<IPhotoFeedUI>> photoFeedUIRef{this, "photoFeedUIRef"};

    void Execute() override;
};

class ConstructProfilePhotoFeedCommand : public Command {
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};
    Inject<Ref<IPhotoFeedUI>> photoFeedUIRef{this, "photoFeedUIRef"};

    void Execute() override;
};

class ClearFeedCommand : public Command {
    Inject<Ref<IPhotoFeedUI>> photoFeedUIRef{this, "photoFeedUIRef"};

    void Execute() override;
};

/// Opens the current tab again, whichever of the four it is, so that its retry button never does nothing.
class RetryLoadingCurrentFeedCommand : public Command {
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};
    Inject<PhoneFeedTabClickEvent> feedTabEvent{this, "feedTabEvent"};
    Inject<PhoneProfileTabClickEvent> profileTabEvent{this, "profileTabEvent"};
    Inject<PhoneFavoritesTabClickEvent> favoritesTabEvent{this, "favoritesTabEvent"};
    Inject<PhoneHospitalTabClickEvent> hospitalTabEvent{this, "hospitalTabEvent"};

    void Execute() override;
};

/// Aborts while the feed's first page is being asked for; with `All`, once any first page has arrived.
class AbortIfFeedIsLoadingCommand : public CommandWith<FeedType> {
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};

    void Execute(FeedType feed) override;
};

class AbortIfNotInFeedCommand : public CommandWith<FeedType> {
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};

    void Execute(FeedType feed) override;
};

/// Aborts without a login, a profile or a hospital in it.
class AbortIfHospitalNotSetCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute() override;
};

class AbortIfHospitalSetCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute() override;
};

/// Whether the player's profile names a hospital.
bool HasHospital(const LoginModel* login);

}  // namespace wf
