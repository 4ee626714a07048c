/*
 * Drives the phone's photo feed in the running game with scripted taps, while HeldFeeds keeps the
 * page requests, so a test chooses when a page arrives and whether it succeeds. A typical test
 * opens the phone, answers the first request, waits while the posts are laid out, and then
 * compares the scene with the PhoneStatus behind it. Requests are answered oldest first, and the
 * answered list records them as text, which shows what was asked and in which order. SetUp binds
 * the held service before the phone opens; the rest of the game still talks to a test portal.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/context.h"
#include "framework/ui/animated_button.h"
#include "gamedata/records/inventory_model.h"
#include "gamedata/session/login_model.h"
#include "phone/feed/photo_comments.h"
#include "phone/feed/photo_feed_context.h"
#include "phone/feed/photo_feed_ui_view.h"
#include "phone/feed/photo_post_view.h"
#include "phone/frame/phone_status.h"
#include "phone/frame/phone_ui.h"
#include "phone/photos/like_signals.h"
#include "phone/photos/photo_feed_service.h"
#include "phone/pixwell/phone_context.h"
#include "support/game/street_test.h"
#include "support/portal/test_portal.h"

namespace wf {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A feed service that keeps each request until the test answers it.
class HeldFeeds : public IPhotoFeedService {
public:
    // Serves the three paged loads, which kind tells apart. Answer joins the fields into a line
    // such as "hospital 1 0 10": kind, feed id, start index and count.
    struct Request {
        std::string kind;
        int feedID = 0;
        int startIndex = 0;
        int count = 0;
        Callback<bool, PhotoPosts> onDone;
    };

    // Outside the paged loads, requests are answered inside the call itself: the upload, the
    // featured feed and the billboards fail, while likes and responses succeed. LoadSingleImage is
    // the exception and drops its callback.
    void Post(const LoginModel&, std::shared_ptr<PhotoPostModel>, Callback<bool, int> onDone) override {
        onDone.Fire(false, 0);
    }
    void LoadFeed(const LoginModel&, int feedID, int startIndex, int count,
                  Callback<bool, PhotoPosts> onDone) override {
        requests.push_back({"feed", feedID, startIndex, count, std::move(onDone)});
    }
    void LoadHospitalFeed(const LoginModel&, int feedID, int startIndex, int count,
                          Callback<bool, PhotoPosts> onDone) override {
        requests.push_back({"hospital", feedID, startIndex, count, std::move(onDone)});
    }
    void LoadFeaturedFeed(const LoginModel&, int, int, Callback<bool, std::vector<FeaturePhotoModel>> onDone) override {
        onDone.Fire(false, {});
    }
    void LoadLikedImageFeed(const LoginModel&, int feedID, int startIndex, int count,
                            Callback<bool, PhotoPosts> onDone) override {
        requests.push_back({"liked", feedID, startIndex, count, std::move(onDone)});
    }
    void LoadSingleImage(const LoginModel&, int, int, Callback<bool, std::shared_ptr<PhotoPostModel>>) override {}
    // The immediate success lets a test check the effects of a favourite right after the press,
    // with no wait.
    void Like(const LoginModel&, int, Callback<bool> onDone) override { onDone.Fire(true); }
    void AddOrUpdateResponse(std::shared_ptr<PhotoPostModel>, int, Callback<bool> onDone) override {
        onDone.Fire(true);
    }
    void DeleteResponse(std::shared_ptr<PhotoPostModel>, Callback<bool> onDone) override { onDone.Fire(true); }
    void LoadBillboards(const LoginModel&, Callback<bool, std::shared_ptr<Texture>> onDone) override {
        onDone.Fire(false, nullptr);
    }

    /// Answers the oldest request still open.
    void Answer(bool success, PhotoPosts posts = {}) {
        // A failed ASSERT leaves this function alone; the calling test goes on to its next line.
        ASSERT_FALSE(requests.empty());
        // Moved out and erased before the callback fires, because the callback may ask for another
        // page. A push_back at that moment could reallocate the vector and leave a reference into
        // it dangling.
        Request request = std::move(requests.front());
        requests.erase(requests.begin());
        answered.push_back(request.kind + " " + std::to_string(request.feedID) + " " +
                           std::to_string(request.startIndex) + " " + std::to_string(request.count));
        request.onDone.Fire(success, std::move(posts));
    }

    std::vector<Request> requests;
    std::vector<std::string> answered;
};

// An empty caption leaves Text at its default. The picture is a real 64 by 64 one, because a post
// with a 1 by 1 picture is shown as having its photo missing.
std::shared_ptr<PhotoPostModel> MakePost(int id, std::string nickname = "Mika", std::string caption = "") {
    auto post = std::make_shared<PhotoPostModel>();
    post->Id = id;
    post->Nickname = std::move(nickname);
    if (!caption.empty()) post->Text = std::move(caption);
    post->PhotoTexture = std::make_shared<Texture>(Picture(64, 64, Pixel{200, 120, 90, 255}));
    return post;
}

// Ids count up from first: MakePosts(11, 4) gives 11 to 14 and so continues a page of ten that
// began at 1.
PhotoPosts MakePosts(int first, int count) {
    PhotoPosts posts;
    for (int i = 0; i < count; ++i) posts.push_back(MakePost(first + i));
    return posts;
}

/// The portal, made before the game that talks to it.
struct WithPortal {
    // Declared before backend, which is built from this folder's path and destroyed ahead of it.
    TemporaryFolder portalFolder;
    TestPortal backend{portalFolder.Path()};
};

/// A registered player with a nickname and the phone in the backpack, in front of a portal; the feeds come from the
/// test.
class PhotoFeedTest : private WithPortal, public StreetTest {
public:
    // Base classes are built in the order they are listed, so WithPortal's backend is already
    // running when its address goes into the game's options. Swapping the bases would read backend
    // before it exists.
    explicit PhotoFeedTest(int width = 0, int height = 0)
        : StreetTest(GameOptions{.PortalUrl = backend.Url(), .Width = width, .Height = height}) {
        // Keeps the portal twenty minutes behind the game's clock, so that an upload does not look
        // newer than the save it carries.
        backend.AdvanceClock(-20min);
        StartFrom("mission-news");
    }

    void SetUp() override {
        Play("until state Idle \n wait 1 \n include steps/become-ada.steps \n wait 1");
        // Bound after the script that signs the player in, and before OpenPhone builds the phone
        // that asks for the service.
        Root().Bind<IPhotoFeedService>(feeds);
        GameState().Inventory.UnlockItem(InventoryItem::Smartphone);
        // Without a nickname the phone opens on the nickname form and not on the feed; one test
        // below sets this back to 0 for that purpose.
        GameState().NicknameSet = 1;
        GameState().Nickname = "ada";
    }

    // Waits for the named state, so a test that expects the phone to open elsewhere passes that
    // name. On return the first World request is waiting in feeds->requests, even when the
    // nickname form has taken the feed's place.
    void OpenPhone(const std::string& state = "PhotoFeed") {
        Play(
            "tap Backpack \n until state Inventory \n wait 0.5 \n tap DeviceButtonUI \n wait 0.5 \n tap \"Photos\" \n"
            "until state " +
            state + " \n wait 0.5");
    }

    // Contexts nest here: the phone is the root's state, and the feed is the phone's state. The
    // static casts check nothing, so call these helpers while the phone is open, and Feed while it
    // shows the feed.
    static Context& Phone() { return static_cast<Context&>(*Root().State()); }
    static PhoneStatus& Status() { return *Phone().Resolve<PhoneStatus>(); }
    static PhotoFeedUIView& Feed() {
        auto& feedState = static_cast<Context&>(*Phone().State());
        return dynamic_cast<PhotoFeedUIView&>(*feedState.Resolve<Ref<IPhotoFeedUI>>()->Live());
    }
    static std::vector<Handle<PhotoPost>> Posts() { return Feed().Posts(); }
    // The path starts at the feed's own object and must exist, as the result of Find is
    // dereferenced unchecked. Inactive objects are found too, which is how Shown can report false
    // for them.
    static SceneObject& InFeed(std::string_view path) { return *Feed().Object().Find(path); }
    static bool Shown(std::string_view path) { return InFeed(path).IsActiveInHierarchy(); }
    // Invokes the signal itself, with no pointer involved, so a LoadMore button scrolled out of
    // view can be pressed as well.
    static void Press(std::string_view path) { InFeed(path).GetComponent<AnimatedButton>()->ClickSignal.Invoke(); }

    std::shared_ptr<HeldFeeds> feeds = std::make_shared<HeldFeeds>();
    Owner listener;
};

TEST_F(PhotoFeedTest, TheWorldFeedArrivesOnePostAtATimeAndLoadsMoreFromWhereItEnds) {
    OpenPhone();
    ASSERT_THAT(feeds->requests, SizeIs(1));
    feeds->Answer(true, MakePosts(1, 10));
    EXPECT_THAT(feeds->answered, ElementsAre("feed 1 0 10"));
    // Ten posts have arrived, but they enter the list one by one. After a quarter of a second two
    // to four are there, and LoadMore stays hidden until the last one is in.
    Play("wait 0.25");
    EXPECT_GE(Posts().size(), 2u);
    EXPECT_LE(Posts().size(), 4u);
    EXPECT_FALSE(Shown("List/Items/LoadMore"));
    Play("wait 1.2");
    ASSERT_THAT(Posts(), SizeIs(10));
    EXPECT_TRUE(Shown("List/Items/LoadMore"));
    // The view shares its model with PhoneStatus, so a change made to the post there concerns the
    // object on screen.
    EXPECT_EQ(Posts()[3]->Model(), Status().Feed[3]);

    Press("List/Items/LoadMore");
    EXPECT_TRUE(Shown("List/Items/LoadingMore"));
    EXPECT_FALSE(Shown("List/Items/LoadMore"));
    feeds->Answer(true, MakePosts(11, 4));
    Play("wait 0.6");
    // The second request starts at index 10, the number of posts already loaded, and again asks
    // for ten.
    EXPECT_THAT(feeds->answered, ElementsAre("feed 1 0 10", "feed 1 10 10"));
    EXPECT_THAT(Posts(), SizeIs(14));
    EXPECT_THAT(Status().Feed, SizeIs(14));
    EXPECT_TRUE(Shown("List/Items/LoadMore")) << "a short page may not be the last";
    EXPECT_TRUE(Posts().front()->IsOnScreen());
    EXPECT_FALSE(Posts().back()->IsOnScreen()) << "a post far below is not drawn";

    Press("List/Items/LoadMore");
    // A success with no posts ends the list, unlike the page above that brought four of the ten
    // asked for.
    feeds->Answer(true, {});
    Play("wait 0.3");
    EXPECT_FALSE(Shown("List/Items/LoadMore")) << "an empty page ends the list";
    EXPECT_FALSE(Shown("List/Items/LoadingMore"));
}

TEST_F(PhotoFeedTest, EachTabAsksOnceAVisitAndSaysWhenItIsEmpty) {
    OpenPhone();
    feeds->Answer(true, MakePosts(1, 3));
    Play("wait 0.5 \n tap PhoneUI/Menu \n wait 0.5 \n tap Profile \n wait 0.6");
    ASSERT_THAT(feeds->requests, SizeIs(1));
    feeds->Answer(true, {});
    Play("wait 0.3 \n expect text \"My photos\"");
    // The tabs have separate notices for an empty list, so showing the personal one must not bring
    // up the general one.
    EXPECT_TRUE(Shown("List/Items/EmptyPersonal"));
    EXPECT_FALSE(Shown("List/Items/EmptyGeneral"));
    EXPECT_THAT(Posts(), IsEmpty());

    Play("tap PhoneUI/Back \n until state PhotoFeed \n wait 0.6");
    EXPECT_THAT(Posts(), SizeIs(3)) << "the World feed is shown again from what arrived";
    // The World feed has already loaded during this visit. Going back to it draws the three stored
    // posts and sends no request.
    EXPECT_THAT(feeds->requests, IsEmpty());

    Play("tap PhoneUI/Menu \n wait 0.5 \n tap Favorites \n wait 0.6");
    feeds->Answer(true, {});
    Play("wait 0.3 \n expect text \"Favourites\"");
    EXPECT_TRUE(Shown("List/Items/EmptyLiked"));
    // The player's own photos come through the same call as the World feed, with feed id -1 in
    // place of 1; the favourites have a call of their own.
    EXPECT_THAT(feeds->answered, ElementsAre("feed 1 0 10", "feed -1 0 10", "liked 1 0 10"));
}

TEST_F(PhotoFeedTest, WithoutAHospitalTheHospitalTabOffersToChooseOne) {
    OpenPhone();
    feeds->Answer(true, MakePosts(1, 2));
    Play("wait 0.5 \n tap PhoneUI/Menu \n wait 0.5 \n tap Hospital \n wait 0.6");
    // The profile holds no hospital id, so there is nothing to ask for. The list is emptied, yet
    // CurrentFeed stays on World.
    EXPECT_THAT(feeds->requests, IsEmpty());
    EXPECT_THAT(Posts(), IsEmpty());
    EXPECT_EQ(Status().CurrentFeed, FeedType::World);
    // Cancelling the form leads back to the phone, with the offer still in place because nothing
    // was chosen.
    Play(
        "expect object PhoneUI/SetHospital \n tap SetHospital \n until state Hospital \n wait 0.5 \n"
        "tap HospitalUI/Cancel \n wait 1 \n expect state PhotoFeed \n expect no-object HospitalUI \n"
        "expect object PhoneUI/SetHospital");
    // The back key closes the form over the phone, not the phone.
    Play(
        "tap SetHospital \n until state Hospital \n wait 0.5 \n key back \n wait 1 \n expect state PhotoFeed \n"
        "expect no-object HospitalUI \n expect object PhoneUI/SetHospital");
    EXPECT_THAT(feeds->requests, IsEmpty());

    // The id is written straight into the login model, without the form. The next tap on the tab
    // reads it, so the same visit now loads the hospital feed.
    Root().Resolve<Ref<LoginModel>>()->Get()->Profile.HospitalID = "7";
    Play("tap PhoneUI/Menu \n wait 0.5 \n tap Hospital \n wait 0.6 \n expect no-object PhoneUI/SetHospital");
    feeds->Answer(true, MakePosts(20, 1));
    Play("wait 0.3 \n expect text \"My hospital\"");
    // The hospital's id 7 does not appear among the request's numbers, where the feed id stays 1.
    EXPECT_THAT(feeds->answered.back(), "hospital 1 0 10");
    EXPECT_THAT(Posts(), SizeIs(1));
}

TEST_F(PhotoFeedTest, TheOfferToChooseAHospitalStaysOnTheHospitalTab) {
    OpenPhone();
    feeds->Answer(true, MakePosts(1, 2));
    // The offer is attached to the phone's frame and not to the feed, so it does not vanish with
    // the feed by itself. Two ways off the tab are tried: the menu entry for the hunts and the
    // button that opens the camera.
    Play(
        "wait 0.5 \n tap PhoneUI/Menu \n wait 0.5 \n tap Hospital \n wait 0.6 \n expect object PhoneUI/SetHospital \n"
        "tap PhoneUI/Menu \n wait 0.5 \n tap PhotoHunts \n until state PhotoHunt \n wait 0.5 \n"
        "expect no-object PhoneUI/SetHospital \n tap PhoneUI/Back \n until state PhotoFeed \n wait 0.6 \n"
        "tap PhoneUI/Menu \n wait 0.5 \n tap Hospital \n wait 0.6 \n tap PostPhoto \n"
        "until state TakePhoto \n wait 0.5 \n expect no-object PhoneUI/SetHospital");
}

TEST_F(PhotoFeedTest, ATitleBesideTheBackButtonIsNotShrunkForTheMenuThatIsNotThere) {
    OpenPhone();
    feeds->Answer(true, MakePosts(1, 1));
    Play("wait 0.5 \n tap PhoneUI/Menu \n wait 0.5 \n tap Profile \n wait 0.6");
    feeds->Answer(true, {});
    Play("wait 0.3");
    IPhoneUI& frame = *Phone().Resolve<Ref<IPhoneUI>>()->Live();
    // Set by hand to a longer title on the profile tab, where the frame shows a back button in
    // place of the menu.
    frame.SetTitle("Cazas de fotos");
    Play("wait 0.1");
    Text* title = nullptr;
    // Found by its words, which no other text in the frame is expected to show.
    for (Text* text : frame.GetGameObject().GetComponentsInChildren<Text>())
        if (text->GetText() == "Cazas de fotos") title = text;
    ASSERT_TRUE(title);
    // The layout reports the size actually used. When it equals the text's own font size, nothing
    // was shrunk to fit.
    EXPECT_FLOAT_EQ(title->GetLayout().FontSize(), title->FontSize());
}

TEST_F(PhotoFeedTest, AFailedFirstPageOffersARetryThatAsksAgain) {
    OpenPhone();
    feeds->Answer(false);
    Play("wait 0.5 \n expect text \"Try again\" \n tap Retry \n wait 0.3");
    ASSERT_THAT(feeds->requests, SizeIs(1));
    feeds->Answer(true, MakePosts(1, 1));
    Play("wait 0.5 \n expect no-text \"Try again\"");
    EXPECT_THAT(Posts(), SizeIs(1));
    // World was requested twice but is listed once, from the answer that succeeded.
    EXPECT_THAT(Status().LoadedFeeds, ElementsAre(FeedType::World));

    Play("tap PhoneUI/Menu \n wait 0.5 \n tap Favorites \n wait 0.6");
    feeds->Answer(false);
    Play("wait 0.5 \n tap Retry \n wait 0.6");
    ASSERT_THAT(feeds->requests, SizeIs(1)) << "the favourites are asked for again";
    feeds->Answer(true, MakePosts(7, 2));
    Play("wait 0.5 \n expect no-text \"Try again\" \n expect text \"Favourites\"");
    EXPECT_THAT(Posts(), SizeIs(2));
    // A retry repeats the failed request unchanged, from index 0. The last two entries show that
    // it asks for the tab on screen and does not fall back to the World feed.
    EXPECT_THAT(feeds->answered, ElementsAre("feed 1 0 10", "feed 1 0 10", "liked 1 0 10", "liked 1 0 10"));
}

TEST_F(PhotoFeedTest, APageThatArrivesLateFindsItsPlaceOrNoneSafely) {
    OpenPhone();
    feeds->Answer(true, MakePosts(1, 10));
    Play("wait 1.2");
    // Leaves the World feed's second page open while the favourites ask for their first. Answer
    // takes the oldest request, so the World page arrives while the other tab is showing.
    Press("List/Items/LoadMore");
    Play("tap PhoneUI/Menu \n wait 0.5 \n tap Favorites \n wait 0.6");
    feeds->Answer(true, MakePosts(11, 2));  // the World feed's second page
    feeds->Answer(true, MakePosts(30, 1));
    Play("wait 0.5");
    EXPECT_THAT(Posts(), SizeIs(1)) << "the favourites stay apart from the World feed's page";
    // The ten posts from before and the two late ones: the page is stored for the World feed
    // although its tab is not on screen.
    EXPECT_THAT(Status().Feed, SizeIs(12));
    EXPECT_THAT(Status().LikedFeed, SizeIs(1));

    Play("tap PhoneUI/Back \n until state PhotoFeed \n wait 1.5");
    EXPECT_THAT(Posts(), SizeIs(12));
    Press("List/Items/LoadMore");
    Play("tap PhoneUI/Close \n until state Idle \n wait 0.5");
    PhotoPosts lateMore = MakePosts(40, 3);
    // Taken before the page is moved into Answer. The weak pointer does not keep the picture
    // alive, so once the callback is over expired() is true unless some model or view has held on
    // to the post.
    const std::weak_ptr<Texture> lateMorePicture = lateMore[0]->PhotoTexture;
    feeds->Answer(true, std::move(lateMore));
    Play("wait 0.5");
    EXPECT_TRUE(lateMorePicture.expired());

    // A first page that comes after the phone has closed is kept by nobody. While it loads, the back key closes.
    OpenPhone();
    Play("key back \n until state Idle \n wait 0.5");
    PhotoPosts lateFirst = MakePosts(50, 2);
    const std::weak_ptr<Texture> lateFirstPicture = lateFirst[0]->PhotoTexture;
    feeds->Answer(true, std::move(lateFirst));
    Play("wait 0.5");
    EXPECT_TRUE(lateFirstPicture.expired());

    // And so does the close button, for a player without a back key.
    OpenPhone();
    Play("tap PhoneUI/Close \n until state Idle \n wait 0.5");
    feeds->Answer(true, MakePosts(60, 1));
    // With the phone gone the late answer has nothing to fill; the game must simply stay in Idle.
    Play("wait 0.5 \n expect state Idle");
}

// The feed folds away with the phone after the back key, its posts still on screen: a heart pressed on the way out is
// taken by nothing.
TEST_F(PhotoFeedTest, APostPressedWhileThePhoneFoldsAwayIsLeftAlone) {
    OpenPhone();
    feeds->Answer(true, MakePosts(1, 1));
    Play("wait 1");
    // A handle and not a reference, because the button is destroyed along with the phone. It tests
    // false from then on, which the ASSERT below relies on.
    const Handle<Button> heart(Posts()[0]->Object().Find("Card/Footer/Favorite")->GetComponent<Button>());
    // This short wait falls inside the closing animation: the state is already Idle, while the
    // feed's objects still exist.
    Play("key back \n wait 0.08 \n expect state Idle");
    ASSERT_TRUE(heart) << "the feed is still folding away";
    EXPECT_FALSE(heart->TakesPresses());
    // Delivers the press directly to the button, although it says it takes none. The phone must
    // still finish folding away, so that PostPhoto is gone a second later.
    heart->OnPointerClick({});
    Play("wait 1 \n expect no-object PostPhoto");
}

TEST_F(PhotoFeedTest, ANicknameFormThatReplacesTheLoadingFeedLeavesThePhoneClosable) {
    GameState().NicknameSet = 0;
    OpenPhone("Nickname");
    // The World request went out before the form replaced the feed and is still open here. The
    // frame's close button has to work all the same, and the late answer must not disturb the
    // form.
    SceneObject& phone = Phone().Resolve<Ref<IPhoneUI>>()->Live()->GetGameObject();
    EXPECT_TRUE(phone.Find("Body/Close")->GetComponent<Button>()->IsInteractable());
    feeds->Answer(true, MakePosts(1, 1));
    // The key first closes the form, which leaves the feed; then the phone.
    Play("wait 0.5 \n key back \n until state PhotoFeed \n wait 0.5 \n key back \n until state Idle \n wait 0.5");
}

TEST_F(PhotoFeedTest, APostShowsWhatOthersWroteAsItStands) {
    OpenPhone();
    // An empty nickname is shown as "A fellow painter", and an empty caption hides the caption
    // object.
    auto plain = MakePost(1, "", "");
    // Tags typed by a player must appear as plain characters. With rich text on, the label would
    // apply them, and the name or caption would look different from what was written.
    auto written = MakePost(2, "<b>Bo</b>", "Rain on the <color=red>roofs</color>");
    written->PhotoTexture = std::make_shared<Texture>(Picture(1, 1));  // as the wire gives a picture it cannot read
    written->PhotoHuntId = 4;
    written->PlayerTitle = 2;
    feeds->Answer(true, {plain, written});
    Play("wait 0.5");
    ASSERT_THAT(Posts(), SizeIs(2));
    SceneObject& first = Posts()[0]->Object();
    SceneObject& second = Posts()[1]->Object();
    const auto text = [](SceneObject& post, std::string_view path) -> Text& {
        return *post.Find(path)->GetComponent<Text>();
    };
    EXPECT_EQ(text(first, "Card/Header/Who/Name").GetText(), "A fellow painter");
    EXPECT_EQ(text(second, "Card/Header/Who/Name").GetText(), "<b>Bo</b>");
    EXPECT_EQ(text(second, "Card/Caption/Words").GetText(), "Rain on the <color=red>roofs</color>");
    EXPECT_FALSE(text(second, "Card/Header/Who/Name").IsRichText());
    EXPECT_FALSE(text(second, "Card/Caption/Words").IsRichText());
    EXPECT_FALSE(first.Find("Card/Caption")->IsActiveInHierarchy());
    EXPECT_FALSE(first.Find("Card/Header/Hunt")->IsActiveInHierarchy());
    EXPECT_TRUE(second.Find("Card/Header/Hunt")->IsActiveInHierarchy());
    EXPECT_FALSE(first.Find("Card/Photo/Missing")->IsActiveInHierarchy());
    EXPECT_TRUE(second.Find("Card/Photo/Missing")->IsActiveInHierarchy()) << "not a blank square";
    EXPECT_EQ(text(first, "Card/Header/Who/Title").GetText(), "");
    EXPECT_NE(text(second, "Card/Header/Who/Title").GetText(), "");
    // The caption alone accounts for the difference in height. The hunt mark, the player's title
    // and the notice for a missing photo take no extra room.
    EXPECT_FLOAT_EQ(RectTransform::Of(second)->SizeDelta().y - RectTransform::Of(first)->SizeDelta().y,
                    PhotoPost::kCaptionHeight);
}

TEST_F(PhotoFeedTest, AFavouriteIsGivenOnceAndTheProfileOnlyCountsThem) {
    OpenPhone();
    std::vector<int> favourited;
    auto& state = static_cast<Context&>(*Phone().State());
    state.Resolve<FavoritePhotoButtonClickedEvent>()->AddListener(
        &listener, [&](std::shared_ptr<PhotoPostModel> post) { favourited.push_back(post->Id); });
    feeds->Answer(true, MakePosts(1, 1));
    Play("wait 0.3");
    SceneObject& post = Posts()[0]->Object();
    Button& heart = *post.Find("Card/Footer/Favorite")->GetComponent<Button>();
    heart.Clicked.Invoke();
    // The heart is already on after the first press, so this one must not raise the event again.
    heart.Clicked.Invoke();
    EXPECT_THAT(favourited, ElementsAre(1));
    // Like answers true inside the call, so the post is in LikedFeed without any waiting.
    ASSERT_THAT(Status().LikedFeed, SizeIs(1)) << "the portal took it";
    EXPECT_EQ(Status().LikedFeed.front()->Id, 1);
    EXPECT_TRUE(post.Find("Card/Footer/Favorite/Face/On")->IsActiveInHierarchy());
    EXPECT_FALSE(post.Find("Card/Footer/Count")->IsActiveInHierarchy());

    Play("tap PhoneUI/Menu \n wait 0.5 \n tap Profile \n wait 0.6");
    // On the player's own photos the heart is a counter: three favourites light it and show the
    // number, none leaves it dark, and it cannot be pressed.
    auto mine = MakePost(9, "ada");
    mine->LikeCount = 3;
    auto unloved = MakePost(10, "ada");
    feeds->Answer(true, {mine, unloved});
    Play("wait 0.5");
    ASSERT_THAT(Posts(), SizeIs(2));
    SceneObject& loved = Posts()[0]->Object();
    EXPECT_TRUE(loved.Find("Card/Footer/Count")->IsActiveInHierarchy());
    EXPECT_EQ(loved.Find("Card/Footer/Count/Label")->GetComponent<Text>()->GetText(), "3");
    EXPECT_TRUE(loved.Find("Card/Footer/Favorite/Face/On")->IsActiveInHierarchy());
    EXPECT_FALSE(Posts()[1]->Object().Find("Card/Footer/Favorite/Face/On")->IsActiveInHierarchy());
    EXPECT_FALSE(loved.Find("Card/Footer/Favorite")->GetComponent<Button>()->IsInteractable());
}

TEST_F(PhotoFeedTest, TheEmoticonStripCountsInPilesAndNamesThePlayersOwn) {
    OpenPhone();
    std::vector<std::pair<int, int>> tapped;
    auto& state = static_cast<Context&>(*Phone().State());
    state.Resolve<PhoneCommentTabClickEvent>()->AddListener(
        &listener, [&](std::shared_ptr<PhotoPostModel> post, PhotoResponse response) {
            tapped.emplace_back(post->Id, response.EmoticonId);
        });
    auto post = MakePost(5);
    // The entries are out of order and leave out faces 0 and 4. The strip still shows five items,
    // sorted by id from 0 to 4.
    post->Responses = {{.EmoticonId = 3, .Amount = 10}, {.EmoticonId = 1, .Amount = 3}, {.EmoticonId = 2, .Amount = 8}};
    feeds->Answer(true, {post, MakePost(6)});
    Play("wait 0.5");
    auto& strip = *Posts()[0]->Object().Find("Card/Footer")->GetComponent<PhotoCommentsContainer>();
    auto& bare = *Posts()[1]->Object().Find("Card/Footer")->GetComponent<PhotoCommentsContainer>();
    ASSERT_THAT(strip.ItemViews(), SizeIs(5));
    for (int id = 0; id < 5; ++id) EXPECT_EQ(strip.ItemViews()[id]->Data().Response.EmoticonId, id);
    // Below ten a pile shows one face for each response, so an amount of 3 gives three faces.
    EXPECT_EQ(strip.ItemFor(1)->FacesShown(), 3);
    EXPECT_EQ(strip.ItemFor(3)->FacesShown(), 1) << "from ten on, one face and the number";
    // 10 + 3 + 8; the faces without an entry add nothing.
    EXPECT_EQ(Posts()[0]->Object().Find("Card/Footer/Total/Label")->GetComponent<Text>()->GetText(), "21");
    EXPECT_TRUE(Posts()[0]->Object().Find("Card/Footer/Total")->IsActiveInHierarchy());
    EXPECT_FALSE(Posts()[1]->Object().Find("Card/Footer/Total")->IsActiveInHierarchy());
    EXPECT_THAT(bare.ItemViews(), SizeIs(5));

    // Counts from a portal that says anything: unknown faces, repeats and counts below none are left out, and the
    // sum stays within what can be said.
    auto strange = MakePost(7);
    // Added as plain ints, two such amounts would overflow, which is undefined for signed numbers.
    // The label has to stop at the largest int.
    const int most = std::numeric_limits<int>::max();
    strange->Responses = {{.EmoticonId = 0, .Amount = most},
                          {.EmoticonId = 1, .Amount = most},
                          {.EmoticonId = 9, .Amount = 5},
                          {.EmoticonId = 2, .Amount = -4},
                          {.EmoticonId = 0, .Amount = 7}};
    auto& strangeStrip = *Posts()[1]->Object().Find("Card/Footer")->GetComponent<PhotoCommentsContainer>();
    strangeStrip.UpdateContainer(strange->Responses, -1);
    EXPECT_EQ(Posts()[1]->Object().Find("Card/Footer/Total/Label")->GetComponent<Text>()->GetText(),
              std::to_string(most));
    // Empties the second post's strip again, so the odd counts play no part in what follows; -1
    // stands for no response of the player's own.
    strangeStrip.UpdateContainer({}, -1);

    // Open the strip and tap a face; the answer comes from whoever gives the response.
    strip.Object().Find("Toggle")->GetComponent<AnimatedButton>()->InstantClickSignal.Invoke();
    Play("wait 0.4");
    EXPECT_TRUE(strip.IsOpen());
    EXPECT_FALSE(Posts()[0]->Object().Find("Card/Footer/Total")->IsActiveInHierarchy())
        << "an open strip shows no total";
    strip.ItemFor(2)->Object().GetComponent<AnimatedButton>()->InstantClickSignal.Invoke();
    EXPECT_THAT(tapped, ElementsAre(std::pair{5, 2}));
    EXPECT_EQ(post->OwnResponseEmoticonId, 2);
    // The total of nine is still below ten, so the pile does not yet fold into one face with a
    // number.
    EXPECT_EQ(strip.ItemFor(2)->FacesShown(), 9) << "eight others and the player's own";
    EXPECT_TRUE(strip.ItemFor(2)->IsSelected());
    EXPECT_FALSE(strip.ItemFor(1)->IsSelected());
    // The post had no response from the player before, and the service reports success at once, so
    // the reaction is already counted.
    EXPECT_EQ(GameState().PixwellReactsGiven, 1);
    Play("wait 0.8");
    SceneObject& feedback = *Posts()[0]->Object().Find("Card/Feedback");
    EXPECT_TRUE(feedback.IsActiveInHierarchy());
    EXPECT_EQ(feedback.Find("Label")->GetComponent<Text>()->GetText(), "Hug");
    // The feedback label stands above the tapped face; half a unit of tolerance allows for
    // rounding in the layout.
    EXPECT_NEAR(feedback.Position().x, strip.ItemFor(2)->Object().Position().x, 0.5f);
    // The label goes away by itself, with no further tap.
    Play("wait 3");
    EXPECT_FALSE(feedback.IsActiveInHierarchy());
}

}  // namespace
}  // namespace wf
