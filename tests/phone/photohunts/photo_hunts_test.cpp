/*
 * Checks photo hunts from the dates in the model, through download, reminders, spots in the city
 * and the photo being posted, to the reward and the phone tab. The fixture binds fakes for the
 * messaging, notification and feed services, so a test decides when an answer arrives and reads
 * what was asked for. Commands are run one by one and share state through the saved hunt list,
 * PhotoHuntLocationStatus, PhotoHuntStatus and PhoneStatus. Their order matters: spots must be
 * found before the active one is enabled, and the location status must be updated before the
 * photo, the toggle and the camera mark can follow it.
 */
#include <limits>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamedata/game_data_test.h"
#include "gamedata/localization/localization_commands.h"
#include "gamedata/records/like_status.h"
#include "gamedata/records/photo_models.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/signals/xp_signals.h"
#include "phone/frame/phone_status.h"
#include "phone/photohunts/photo_hunt_commands.h"
#include "phone/photohunts/photo_hunt_context.h"
#include "phone/photohunts/photo_hunt_location.h"
#include "phone/photohunts/photo_hunt_nearby_indicator.h"
#include "phone/photohunts/photo_hunt_ui.h"
#include "phone/photos/photo_feed_service.h"
#include "progression/inventory/device_commands.h"
#include "social/notifications/notification_service.h"
#include "world/camera/camera_view.h"

namespace wf {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A moment in 2026. The fixture sets the UTC offset to zero, so these local dates and the clock
// agree.
DateTime At(int month, int day, int hour = 0) {
    return DateTime(local_days(year(2026) / month / day)) + hours(hour);
}

// Builds a hunt with a reward of 100 and no descriptions. Without a location it accepts a photo of
// any subject, and a posted id other than kNone means a photo has been handed in.
std::shared_ptr<PhotoHuntModel> Hunt(int id, DateTime start, int duration, int location = PhotoHuntModel::kNone,
                                     int posted = PhotoHuntModel::kNone) {
    auto hunt = std::make_shared<PhotoHuntModel>();
    hunt->Id = id;
    hunt->Date = start;
    hunt->Duration = duration;
    hunt->LocationId = location;
    hunt->PostedPhotoId = posted;
    hunt->ExperiencePointsReward = 100;
    return hunt;
}

class FakeMessagingService : public IOnlineMessagingService {
public:
    // Holds the callback instead of firing it, so a test can act between request and answer. A
    // second request replaces the first callback.
    void GetPhotoHunts(Callback<bool, PhotoHuntList> onDone) override { pending = std::move(onDone); }

    // Empty until a download has asked, which lets a test assert that the request was made.
    std::optional<Callback<bool, PhotoHuntList>> pending;
};

class FakeNotifications : public INotificationService {
public:
    void StartService() override {}
    void ScheduleNotification(DateTime date, const std::string& title, const std::string&,
                              NotificationScheduleType type) override {
        // Checked here because the recorded pair does not keep the type.
        EXPECT_EQ(type, NotificationScheduleType::Photohunt);
        // The title is stored as received. The download test loads no texts and expects the bare
        // key here.
        planned.emplace_back(date, title);
    }
    void ClearNotifications() override {}

    std::vector<std::pair<DateTime, std::string>> planned;
};

/// Answers only when told to, as the portal may answer after the tab has closed.
class FakeFeedService : public IPhotoFeedService {
public:
    void Post(const LoginModel&, std::shared_ptr<PhotoPostModel>, Callback<bool, int>) override {}
    void LoadFeed(const LoginModel&, int, int, int, Callback<bool, PhotoPosts>) override {}
    void LoadHospitalFeed(const LoginModel&, int, int, int, Callback<bool, PhotoPosts>) override {}
    void LoadFeaturedFeed(const LoginModel&, int, int, Callback<bool, std::vector<FeaturePhotoModel>>) override {}
    void LoadLikedImageFeed(const LoginModel&, int, int, int, Callback<bool, PhotoPosts>) override {}
    // The one feed call the hunts tests answer. The id is kept beside the callback so that Answer
    // can return a post that matches it.
    void LoadSingleImage(const LoginModel&, int picID, int,
                         Callback<bool, std::shared_ptr<PhotoPostModel>> onDone) override {
        asked.emplace_back(picID, std::move(onDone));
    }
    void Like(const LoginModel&, int, Callback<bool>) override {}
    void AddOrUpdateResponse(std::shared_ptr<PhotoPostModel>, int, Callback<bool>) override {}
    void DeleteResponse(std::shared_ptr<PhotoPostModel>, Callback<bool>) override {}
    void LoadBillboards(const LoginModel&, Callback<bool, std::shared_ptr<Texture>>) override {}

    // Fires the callback at this position in the order of asking, with a post that carries the
    // requested id and a new texture. The local post is released on return, so the texture lives
    // on just where the receiver kept the post, which is what the LiveCount checks rely on.
    void Answer(size_t index) {
        auto post = std::make_shared<PhotoPostModel>();
        post->Id = asked[index].first;
        post->PhotoTexture = std::make_shared<Texture>(Picture(4, 4));
        asked[index].second.Fire(true, post);
    }

    std::vector<std::pair<int, Callback<bool, std::shared_ptr<PhotoPostModel>>>> asked;
};

// Carries the hunt to redeem. It stands for the signal that a state would bind to
// RedeemPhotoHuntRewardCommand.
class Redeem : public Signal<std::shared_ptr<PhotoHuntModel>> {};

/// The parts of the take-photo and photo-info views that the hunts drive.
class IHuntPagesUI : public virtual IView {
public:
    virtual void SetPhotoHuntIndicatorVisible(bool visible) = 0;
    virtual void SetPhotoHuntIndicatorPosition(Vec3 position) = 0;
    virtual void SetPhotoHuntToggleVisible(bool visible) = 0;
};

// Records the last value of each call instead of drawing anything.
class HuntPagesUI : public View, public IHuntPagesUI {
public:
    void SetPhotoHuntIndicatorVisible(bool visible) override { indicator = visible; }
    void SetPhotoHuntIndicatorPosition(Vec3 value) override { position = value; }
    void SetPhotoHuntToggleVisible(bool visible) override { toggle = visible; }

    // Empty means that no command has set the value. Comparing with false therefore also proves
    // that the call was made, since an empty optional does not equal false.
    std::optional<bool> indicator, toggle;
    std::optional<Vec3> position;
};

class PhotoHuntTest : public GameDataTest {
public:
    // Sets the world the tests start from: 10 March 2026 at 08:00, a phone in the inventory, no
    // hunts, and a main camera at x 0. The fakes are member initializers, so they exist before
    // they are bound here. Hunts from 9 March are therefore running and those from April are still
    // to come.
    PhotoHuntTest() {
        Clock::SetUtcOffset(seconds(0));
        Clock::StepFrom(At(3, 10, 8));
        root->Bind<IOnlineMessagingService>(messaging);
        root->Bind<INotificationService>(notifications);
        root->Bind<IPhotoFeedService>(feed);
        root->Bind<Refs<PhotoHuntLocation>>();
        root->Bind<Ref<IPhotoHuntNearbyIndicatorUI>>();
        root->Bind<Ref<ICamera>>();
        root->Bind<PhoneStatus>();
        root->Bind<PhotoHuntLocationStatus>();
        root->Bind<PhotoHuntStatus>(std::make_shared<PhotoHuntStatus>());
        root->Bind<IncreaseXPEvent>();
        // A new game state for each test, so that hunts and inventory do not leak from one to the
        // next.
        Holder<GameStateModel>().Set(std::make_shared<GameStateModel>());
        gameState().Inventory.UnlockItem(InventoryItem::Smartphone);
        indicator = &SceneObject::Create("Indicator").AddComponent<PhotoHuntNearbyIndicatorUIView>();
        Holder<IPhotoHuntNearbyIndicatorUI>().Set(indicator);
        SceneObject& eye = SceneObject::Create("Eye");
        // The tag marks this object as the main camera; the range tests move it to bring a spot
        // near or far.
        eye.SetTag("MainCamera");
        eye.AddComponent<Camera>();
        eye.SetPosition({0, 5, -17});
        camera = &eye;
    }

    GameStateModel& gameState() { return *Holder<GameStateModel>().Get(); }
    // Returned by reference, so assigning to hunts() replaces the saved list. The elements are
    // shared pointers: a test that keeps one sees the changes the commands make to it.
    std::vector<std::shared_ptr<PhotoHuntModel>>& hunts() { return gameState().PhotoHunts; }

    /// A spot on the pavement at x, as the city places them.
    PhotoHuntLocation& Spot(int id, float x) {
        // The counter gives each template its own path, so two spots in one test do not share a
        // template.
        const std::string path = "Spot" + std::to_string(spots++);
        Resources::Provide(path + ".xml",
                           "<Object name=\"Spot\"><PhotoHuntLocation id=\"" + std::to_string(id) + "\"/></Object>");
        SceneObject& object = *Instantiate(path);
        // Height and depth are fixed and x alone varies. The camera starts 2.5 higher and 14.4
        // away in depth, so even a spot at the same x is some distance off.
        object.SetPosition({x, 2.5f, -2.6f});
        return *object.GetComponent<PhotoHuntLocation>();
    }

    /// What the tab's page needs besides the hunts: its holder, its signal and the texts.
    void LoadTexts() {
        // Call this before the page is added to the root, as the page needs the holder, the signal
        // and the texts from then on.
        root->Bind<Ref<IPhotoHuntUI>>();
        root->Bind<PhotoHuntRewardClickedSignal>();
        // The language is set first, then the texts are loaded.
        Run<SetLanguageStatusCommand>();
        Run<LoadLocalizationCommand>();
    }

    std::shared_ptr<FakeMessagingService> messaging = std::make_shared<FakeMessagingService>();
    std::shared_ptr<FakeNotifications> notifications = std::make_shared<FakeNotifications>();
    std::shared_ptr<FakeFeedService> feed = std::make_shared<FakeFeedService>();
    // Raw pointers to objects that the scene owns, unlike the shared fakes above.
    PhotoHuntNearbyIndicatorUIView* indicator = nullptr;
    SceneObject* camera = nullptr;
    int spots = 0;
};

TEST_F(PhotoHuntTest, AHuntCountsByTheCalendarAndBeginsByTheClock) {
    // Starting today at a later hour: active by date, still to come by time, and so not completed even when posted.
    const auto later = Hunt(1, At(3, 10, 18), 3, PhotoHuntModel::kNone, 42);
    EXPECT_TRUE(later->IsActive());
    EXPECT_TRUE(later->IsInFuture());
    EXPECT_FALSE(later->IsCompleted());

    // Seven days from the 1st at 09:00 run from the 1st to the 8th.
    const auto week = Hunt(2, At(3, 1, 9), 7);
    const std::pair<DateTime, bool> days[] = {
        {At(2, 28, 23), false}, {At(3, 1, 0), true}, {At(3, 8, 23), true}, {At(3, 9, 0), false}};
    for (const auto& [now, active] : days) {
        Clock::StepFrom(now);
        EXPECT_EQ(week->IsActive(), active) << now.time_since_epoch().count();
    }
    // Relies on the last case of the loop, which left the clock at the start of 9 March.
    EXPECT_TRUE(week->IsInPast());
}

TEST_F(PhotoHuntTest, RemindersComeAtTheStartHalfwayAndOnTheLastDay) {
    const auto planned = [](const PhotoHuntModel& hunt, DateTime now) {
        std::vector<std::pair<DateTime, std::string>> out;
        for (const auto& each : PhotoHuntNotificationsOf(hunt, now)) out.emplace_back(each.Date, each.TitleKey);
        return out;
    };
    // Half of seven days is 84 hours, so the middle reminder falls on 4 March at 21:00. The final
    // one falls on 7 March at 21:00, twelve hours before the full seven days are up.
    const auto week = Hunt(1, At(3, 1, 9), 7);
    EXPECT_THAT(planned(*week, At(2, 20)), ElementsAre(std::pair(At(3, 1, 9), "photohunt-notification-title"),
                                                       std::pair(At(3, 4, 21), "photohunt-notification-title-halfway"),
                                                       std::pair(At(3, 7, 21), "photohunt-notification-title-final")));
    // Three days get the start reminder alone.
    EXPECT_THAT(planned(*Hunt(2, At(3, 1, 9), 3), At(2, 20)),
                ElementsAre(std::pair(At(3, 1, 9), "photohunt-notification-title")));
    // Begun already: only what is still ahead.
    EXPECT_THAT(planned(*week, At(3, 5)), ElementsAre(std::pair(At(3, 7, 21), "photohunt-notification-title-final")));
}

TEST_F(PhotoHuntTest, ADownloadAddsNewHuntsDropsUnlistedOnesAndKeepsWhatTheDeviceMarked) {
    const auto posted = Hunt(1, At(3, 8), 7, PhotoHuntModel::kNone, 55);
    posted->Seen = true;
    // Hunts 2 and 3 will be missing from the listing below and must go, while hunt 1 is listed
    // again.
    hunts() = {posted, Hunt(2, At(1, 1), 3), Hunt(3, At(1, 10), 3)};

    // The command returns before the answer is there, so what follows it in a chain cannot count
    // on the new hunts.
    ASSERT_TRUE(Run<DownloadPhotoHuntCommand>()) << "the chain goes on at once";
    ASSERT_TRUE(messaging->pending);
    // A failure erases nothing.
    messaging->pending->Fire(false, PhotoHuntList());
    EXPECT_THAT(hunts(), SizeIs(3));
    EXPECT_THAT(notifications->planned, IsEmpty());

    Run<DownloadPhotoHuntCommand>();
    // The same id with another date and length, to show that the saved hunt wins over the listed
    // copy.
    const auto again = Hunt(1, At(2, 1), 1);
    const auto coming = Hunt(4, At(3, 20, 9), 2);
    messaging->pending->Fire(true, PhotoHuntList{again, coming});
    // Shared pointers compare by address, so this also proves that hunt 1 is still the very same
    // object.
    ASSERT_THAT(hunts(), ElementsAre(posted, coming));
    EXPECT_EQ(posted->PostedPhotoId, 55);
    EXPECT_TRUE(posted->Seen);
    EXPECT_EQ(posted->Date, At(3, 8));
    // The listed hunt that is over plans nothing; the one to come its start.
    EXPECT_THAT(notifications->planned,
                ElementsAre(std::pair(At(3, 20, 9), std::string("photohunt-notification-title"))));
}

// The answer may come after the scene has loaded and set its spots.
TEST_F(PhotoHuntTest, AHuntThatArrivesAfterTheSceneLoadedEnablesItsSpot) {
    PhotoHuntLocation& spot = Spot(1, 3);
    // The spots must be known before the answer arrives, because its handler has to find the one
    // to enable.
    Run<FindAllPhotoHuntLocationsCommand>();
    Run<UpdateActivePhotoHuntLocation>();
    EXPECT_FALSE(spot.LocationEnabled);
    Run<DownloadPhotoHuntCommand>();
    // No command is run after this, so handling the answer must itself refresh the spots.
    messaging->pending->Fire(true, PhotoHuntList{Hunt(9, At(3, 9), 5, 1)});
    EXPECT_TRUE(spot.LocationEnabled);
}

TEST_F(PhotoHuntTest, ThePhotoAndThePostBelongToTheHuntThatCountsNow) {
    PhotoHuntLocation& spot = Spot(1, 3);
    // Same place as the first spot but another id, so being enabled can depend on the id alone.
    PhotoHuntLocation& other = Spot(2, 3);
    const auto ended = Hunt(10, At(1, 1), 5, 1);
    const auto running = Hunt(11, At(3, 9), 5, 1);
    // Both hunts ask for spot 1 and the ended one comes first. A search by location alone would
    // pick hunt 10; the checks below want 11.
    hunts() = {ended, running};
    Run<FindAllPhotoHuntLocationsCommand>();
    Run<UpdateActivePhotoHuntLocation>();
    EXPECT_TRUE(spot.LocationEnabled);
    EXPECT_FALSE(other.LocationEnabled);

    // The camera is at x 0 and the spot at x 3, well within range.
    Run<UpdatePhotoHuntNearbyIndicatorCommand>();
    EXPECT_TRUE(indicator->IsVisible());

    PhoneStatus& phone = *root->Resolve<PhoneStatus>();
    phone.PostBeingMade = std::make_shared<PhotoPostModel>();
    // Fills ActiveLocation, which the photo command and the toggle read next.
    Run<UpdatePhotoHuntLocationStatusCommand>();
    const PhotoHuntLocationStatus& status = *root->Resolve<PhotoHuntLocationStatus>();
    EXPECT_EQ(status.ActiveLocation.Get(), &spot);
    // Out of any camera's sight, the photo is no hunt's.
    Run<AddPhotoHuntInfoToPhotoCommand>();
    EXPECT_EQ(phone.PostBeingMade->PhotoHuntId, PhotoPostModel::kNoPhotoHunt);
    EXPECT_FALSE(PhotoHuntToggleVisible(hunts(), status));
    // Nothing is rendered here, so the call that reports the spot in a camera's view is made by
    // hand.
    spot.OnBecameVisible();
    Run<AddPhotoHuntInfoToPhotoCommand>();
    EXPECT_EQ(phone.PostBeingMade->PhotoHuntId, 11);
    EXPECT_TRUE(PhotoHuntToggleVisible(hunts(), status));

    // The post needs its id and the player's choice to use it before the hunt can take the id
    // over.
    phone.PostBeingMade->Id = 900;
    phone.PostBeingMade->UseForPhotoHunt = true;
    Run<AddPostIdToActivePhotoHuntIfNeededCommand>();
    EXPECT_EQ(running->PostedPhotoId, 900);
    EXPECT_EQ(ended->PostedPhotoId, PhotoHuntModel::kNone);

    // Posted: the spot is off, the indicator goes and the toggle is not offered again.
    Run<UpdateActivePhotoHuntLocation>();
    EXPECT_FALSE(spot.LocationEnabled);
    Run<UpdatePhotoHuntNearbyIndicatorCommand>();
    EXPECT_FALSE(indicator->IsVisible());
    EXPECT_FALSE(PhotoHuntToggleVisible(hunts(), status));
}

TEST_F(PhotoHuntTest, TheCameraAndThePhotoInfoPageFollowTheActiveLocation) {
    // The holder must be bound before the view can be set in it.
    root->Bind<Ref<IHuntPagesUI>>();
    HuntPagesUI& pages = SceneObject::Create("Pages").AddComponent<HuntPagesUI>();
    Holder<IHuntPagesUI>().Set(&pages);
    hunts() = {Hunt(1, At(3, 9), 5, 1)};

    // No spot enabled: no mark, no place, and no toggle for a hunt that asks for a spot.
    Run<UpdatePhotoHuntLocationStatusCommand>();
    Run<SetPhotoHuntIndicatorVisibleCommandOf<IHuntPagesUI>>();
    Run<UpdatePhotoHuntIndicatorCommandOf<IHuntPagesUI>>();
    Run<SetPhotoHuntToggleVisibleCommandOf<IHuntPagesUI>>();
    EXPECT_EQ(pages.indicator, false);
    // Still empty: without an active location the command leaves the position alone instead of
    // sending a zero one.
    EXPECT_FALSE(pages.position);
    EXPECT_EQ(pages.toggle, false);

    PhotoHuntLocation& spot = Spot(1, 10);
    Run<FindAllPhotoHuntLocationsCommand>();
    Run<UpdateActivePhotoHuntLocation>();
    // The page commands take the location from this status, so enabling the spot is not enough by
    // itself.
    Run<UpdatePhotoHuntLocationStatusCommand>();
    Run<SetPhotoHuntIndicatorVisibleCommandOf<IHuntPagesUI>>();
    Run<UpdatePhotoHuntIndicatorCommandOf<IHuntPagesUI>>();
    EXPECT_EQ(pages.indicator, true);
    EXPECT_EQ(pages.position, spot.Position());
    spot.OnBecameVisible();
    Run<SetPhotoHuntToggleVisibleCommandOf<IHuntPagesUI>>();
    EXPECT_EQ(pages.toggle, true);

    // A hunt of any subject offers the toggle wherever the photo was taken.
    hunts() = {Hunt(2, At(3, 9), 5)};
    spot.OnBecameInvisible();
    Run<SetPhotoHuntToggleVisibleCommandOf<IHuntPagesUI>>();
    EXPECT_EQ(pages.toggle, true);
}

TEST_F(PhotoHuntTest, TheNearbyIndicatorNeedsThePhoneAndTheSpotInRange) {
    PhotoHuntLocation& spot = Spot(1, 40);
    hunts() = {Hunt(1, At(3, 9), 5, 1)};
    Run<FindAllPhotoHuntLocationsCommand>();
    Run<UpdateActivePhotoHuntLocation>();

    // The spot is at x 40. From x 27 it is about 19.6 units away in a straight line and from x 26
    // about 20.2, so the edge of the range lies between the two. At x 60 the camera is past the
    // spot on the other side.
    const std::pair<float, bool> places[] = {{40, true}, {27, true}, {26, false}, {60, false}};
    for (const auto& [x, near] : places) {
        camera->SetPosition({x, 5, -17});
        Run<UpdatePhotoHuntNearbyIndicatorCommand>();
        EXPECT_EQ(indicator->IsVisible(), near) << x;
        EXPECT_EQ(spot.IsInRange(), near) << x;
    }
    camera->SetPosition({40, 5, -17});
    // Back in range but with an empty inventory, so the missing phone is what hides the indicator.
    gameState().Inventory = {};
    Run<UpdatePhotoHuntNearbyIndicatorCommand>();
    EXPECT_FALSE(indicator->IsVisible());
    Run<HidePhotoHuntNearbyIndicatorCommand>();
    EXPECT_FALSE(indicator->IsVisible());
}

TEST_F(PhotoHuntTest, TheMarksCountRunningHuntsOnly) {
    struct Case {
        std::shared_ptr<PhotoHuntModel> hunt;
        bool seen, redeemed, news;
    };
    // A running hunt is news while unseen, or while its photo is in and the reward still waits,
    // even if seen. Cases 5 and 6 would qualify on those grounds but have ended or not yet begun.
    const Case cases[] = {
        {Hunt(1, At(3, 9), 5), false, false, true},        {Hunt(2, At(3, 9), 5), true, false, false},
        {Hunt(3, At(3, 9), 5, -1, 7), true, false, true},  {Hunt(4, At(3, 9), 5, -1, 7), true, true, false},
        {Hunt(5, At(1, 1), 5, -1, 7), true, false, false}, {Hunt(6, At(4, 1), 5), false, false, false},
    };
    for (const Case& each : cases) {
        each.hunt->Seen = each.seen;
        each.hunt->IsRewardRedeemed = each.redeemed;
        hunts() = {each.hunt};
        EXPECT_EQ(PhotoHuntsHaveNews(hunts()), each.news) << each.hunt->Id;
        // The phone itself may count as a new item after the fixture unlocked it. Taking it off
        // that list leaves the hunts as the source of the news.
        gameState().Inventory.RemoveItemFromNewItems(InventoryItem::Smartphone);
        EXPECT_EQ(HasPhoneNews(gameState(), {}), each.news) << each.hunt->Id;
    }
}

TEST_F(PhotoHuntTest, OpeningTheTabMarksBegunHuntsSeenAndARewardIsGrantedOnce) {
    const auto running = Hunt(1, At(3, 9), 5, -1, 7);
    const auto coming = Hunt(2, At(4, 1), 5);
    hunts() = {running, coming};
    // Hunt 2 stays unseen so that it can still be news once it begins in April.
    Run<MarkPhotoHuntsAsSeenCommand>();
    EXPECT_TRUE(running->Seen);
    EXPECT_FALSE(coming->Seen);
    EXPECT_TRUE(PhotoHuntsHaveNews(hunts())) << "the reward still waits";

    using RedeemState = DeclaredChainState<Answers<Redeem>>;
    // The declaration has to be in place before the state is set, as the state binds its commands
    // from it.
    RedeemState::declare = [](ICommandBinder response) { response.Do<RedeemPhotoHuntRewardCommand>(); };
    root->SetContextState<RedeemState>();
    const auto xp = root->Resolve<IncreaseXPEvent>();
    int granted = 0;
    // Adds up the amounts, so a second grant would show as 200.
    xp->AddListener(this, [&](int amount, XPModel::Reason reason) {
        EXPECT_EQ(reason, XPModel::Reason::photohuntreward);
        granted += amount;
    });
    // The signal belongs to the state's own context, so it is resolved there and not from the
    // root.
    const auto redeem = static_cast<Context&>(*root->State()).Resolve<Redeem>();
    redeem->Dispatch(running);
    // The same hunt again: IsRewardRedeemed is set by the first dispatch and must stop this one.
    redeem->Dispatch(running);
    EXPECT_EQ(granted, 100);
    EXPECT_TRUE(running->IsRewardRedeemed);
    EXPECT_FALSE(PhotoHuntsHaveNews(hunts()));
}

TEST_F(PhotoHuntTest, PhotosThatArriveAfterTheTabClosedAreLetGo) {
    // Hunt 2 has no photo, so two of the three hunts lead to a request, in list order.
    hunts() = {Hunt(1, At(3, 9), 5, -1, 70), Hunt(2, At(3, 1), 3), Hunt(3, At(2, 1), 3, -1, 30)};
    Run<LoadSubmittedPhotoHuntPhotosCommand>();
    ASSERT_THAT(feed->asked, SizeIs(2));
    EXPECT_EQ(feed->asked[0].first, 70);
    EXPECT_EQ(feed->asked[1].first, 30);

    PhotoHuntStatus& status = *root->Resolve<PhotoHuntStatus>();
    feed->Answer(0);
    ASSERT_THAT(status.PhotoPostModels, SizeIs(1));
    // The post is matched by its id, 70, against the hunt's PostedPhotoId.
    EXPECT_EQ(status.FindPostByPhotoHunt(*hunts()[0]), status.PhotoPostModels[0]);
    EXPECT_FALSE(status.FindPostByPhotoHunt(*hunts()[1]));
    // Taken with the first photo loaded, so the cleanup must bring the count down by exactly one.
    const int before = Texture::LiveCount();

    Run<CleanUpPhotoHuntTexturesCommand>();
    EXPECT_EQ(Texture::LiveCount(), before - 1);
    // The late answer brings a new texture. The list stays empty and the count unchanged, so
    // nothing may hold on to the post.
    feed->Answer(1);
    EXPECT_THAT(status.PhotoPostModels, IsEmpty());
    EXPECT_EQ(Texture::LiveCount(), before - 1);
}

TEST_F(PhotoHuntTest, TheTabListsBegunHuntsLatestFirstWithTheirDays) {
    const auto a = Hunt(1, At(3, 1, 9), 7);
    const auto b = Hunt(2, At(3, 5), 2);
    const auto c = Hunt(3, At(3, 1, 9), 1);
    const auto future = Hunt(4, At(5, 1), 1);
    // Hunt b starts on the 5th and leads. Hunts a and c start at the same moment, and a comes out
    // first. The May hunt is left out.
    EXPECT_THAT(PhotoHuntsToList({a, future, b, c}), ElementsAre(b, a, c));
    EXPECT_THAT(PhotoHuntsToList({future}), IsEmpty());
    // A damaged save's hunt that no calendar could end is neither listed nor running.
    const auto endless = Hunt(5, At(3, 1), std::numeric_limits<int>::max());
    EXPECT_FALSE(endless->IsActive());
    EXPECT_THAT(PhotoHuntsToList({endless, b}), ElementsAre(b));

    // The month names are one string split at spaces, and March is the third word. The pattern
    // takes day, month and year. The last argument replaces the number for the first of a month,
    // so 1 becomes 1er while 8 stays as it is.
    EXPECT_EQ(PhotoHuntDateText(*a, "January February March", "{0} {1} {2}", "1"), "1 March 2026 - 8 March 2026");
    EXPECT_EQ(PhotoHuntDateText(*a, "Januar Februar März", "{0}. {1} {2}", "1"), "1. März 2026 - 8. März 2026");
    EXPECT_EQ(PhotoHuntDateText(*a, "janvier février mars", "{0} {1} {2}", "1er"), "1er mars 2026 - 8 mars 2026");
}

TEST_F(PhotoHuntTest, EachItemShowsTheHuntAsItStands) {
    LoadTexts();
    const auto running = Hunt(1, At(3, 9), 5, 1);
    // The other two hunts have no descriptions at all, which the last item below depends on.
    running->Descriptions.emplace().English = {.Title = "The sign", .Description = "Find it."};
    const auto posted = Hunt(2, At(3, 8), 5, -1, 44);
    const auto over = Hunt(3, At(1, 1), 5);
    hunts() = {over, running, posted};

    const Ptr<SceneObject> page = Instantiate("Views/UI/Phone/PhotoHuntUI");
    ASSERT_TRUE(page);
    // The hunts are in place before the view is added, so the list is filled when this returns.
    root->AddView(page->GetComponent<PhotoHuntUI>().Get(), true);
    const Ptr<PhotoHuntUIContainer> list = page->GetComponentInChildren<PhotoHuntUIContainer>();
    ASSERT_TRUE(list);
    ASSERT_THAT(list->ItemViews(), SizeIs(3));
    const auto item = [&](int index) -> SceneObject& { return list->ItemViews()[index]->Object(); };
    // A part that is missing or sits under an inactive parent counts as not shown.
    const auto shown = [&](int index, std::string_view path) {
        const Ptr<SceneObject> part = item(index).Find(path);
        return part && part->IsActiveInHierarchy();
    };
    // Unlike shown, this needs the part and its Text to exist.
    const auto words = [&](int index, std::string_view path) {
        return item(index).Find(path)->GetComponent<Text>()->GetText();
    };

    // Latest first: the running hunt without a photo has its reward shown but nothing to collect yet.
    EXPECT_EQ(list->ItemViews()[0]->Data().PhotoHunt, running);
    EXPECT_TRUE(shown(0, "Active"));
    EXPECT_FALSE(shown(0, "Header"));
    EXPECT_TRUE(shown(0, "Active/Top/Crosshair"));
    EXPECT_FALSE(shown(0, "Active/Photo"));
    EXPECT_TRUE(shown(0, "Reward"));
    EXPECT_FALSE(shown(0, "Reward/Collect"));
    EXPECT_EQ(words(0, "Active/Title"), "The sign");
    EXPECT_EQ(words(0, "Reward/Amount/Label"), "100 XP");
    // The end is the start plus the duration: 9 March plus five days.
    EXPECT_EQ(words(0, "Active/Date/Label"), "9 March 2026 - 14 March 2026");

    // Item 1 is the hunt from 8 March with photo 44, so its reward can be collected.
    EXPECT_TRUE(shown(1, "Reward/Collect"));
    EXPECT_TRUE(shown(1, "Active/Photo/Check"));
    EXPECT_FALSE(shown(1, "Active/Top/Crosshair"));

    // Over, without a photo and without any words from the portal: greyed, and blank rather than broken.
    EXPECT_TRUE(shown(2, "Header"));
    EXPECT_FALSE(shown(2, "Done"));
    EXPECT_FALSE(shown(2, "Reward"));
    EXPECT_EQ(words(2, "Header/Words/Title"), "");
    EXPECT_EQ(words(2, "Description"), "");
    const Color grey = item(2).Find("Header/Flag")->GetComponent<Image>()->GetColor();
    // Equal channels mean grey, whatever the brightness.
    EXPECT_FLOAT_EQ(grey.r, grey.g);
    EXPECT_FLOAT_EQ(grey.g, grey.b);
    EXPECT_FLOAT_EQ(item(2).Find("Header/Words/Title")->GetComponent<Text>()->GetColor().a, 0.5f);
    EXPECT_FALSE(page->Find("Empty")->IsActiveSelf());

    // The photo, once loaded, takes the place of the spinner.
    auto post = std::make_shared<PhotoPostModel>();
    // Matches the PostedPhotoId of the second item's hunt.
    post->Id = 44;
    post->PhotoTexture = std::make_shared<Texture>(Picture(4, 4));
    // Put straight into the shared status, as a finished feed request would do; the step after it
    // gives the item a frame to notice.
    root->Resolve<PhotoHuntStatus>()->PhotoPostModels.push_back(post);
    Step();
    EXPECT_TRUE(shown(1, "Active/Photo/Picture"));
    EXPECT_FALSE(shown(1, "Active/Photo/Spinner"));
    EXPECT_EQ(item(1).Find("Active/Photo/Picture")->GetComponent<RawImage>()->GetTexture(), post->PhotoTexture);
}

TEST_F(PhotoHuntTest, WithoutABegunHuntThePageSaysSo) {
    LoadTexts();
    // The list is not empty, but its one hunt starts on 1 April, so the page must judge by what it
    // can list and not by what is saved.
    hunts() = {Hunt(1, At(4, 1), 5)};
    const Ptr<SceneObject> page = Instantiate("Views/UI/Phone/PhotoHuntUI");
    ASSERT_TRUE(page);
    root->AddView(page->GetComponent<PhotoHuntUI>().Get(), true);
    EXPECT_TRUE(page->Find("Empty")->IsActiveSelf());
    EXPECT_THAT(page->GetComponentInChildren<PhotoHuntUIContainer>()->ItemViews(), IsEmpty());
}

}  // namespace
}  // namespace wf
