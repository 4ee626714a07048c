/*
 * Plays the photo-info page in the running phone, from caption and sticker through sending to the
 * reward or the retry. OpenWithPhoto brings the phone to the page with a plain grey photo, steps
 * are played as scripts, and the tests then look at the post, the phone status and the saved game.
 * The feed service is replaced by one that holds a post until the test fires `answer`, which lets
 * a test look at the page while sending is under way. The post is shared between test, page and
 * service, so changes made by the page show directly in `post`.
 */
#include "engine/platform/device.h"
#include "engine/platform/share_sheet.h"
#include "engine/render/texture.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/records/photo_models.h"
#include "gamedata/save/game_state_model.h"
#include "phone/feed/photo_feed_context.h"
#include "phone/frame/phone_status.h"
#include "phone/photos/photo_feed_service.h"
#include "phone/pixwell/phone_context.h"
#include "phone/posting/photo_info_context.h"
#include "phone/posting/photo_info_ui.h"
#include "phone/posting/share_commands.h"
#include "phone/stickers/sticker_stamp.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

// The photo is filled with this one colour, so a pixel that differs from it has been covered by a
// sticker.
constexpr Pixel kGrey{90, 90, 90, 255};

/// Keeps each post until the test answers it.
class HeldPhotoFeedService : public IPhotoFeedService {
public:
    std::shared_ptr<PhotoPostModel> sent;
    std::optional<std::string> sentText;
    Callback<bool, int> answer;
    int posts = 0;

    void Post(const LoginModel&, std::shared_ptr<PhotoPostModel> post, Callback<bool, int> onDone) override {
        ++posts;
        sent = std::move(post);
        // Copies the caption at the moment of sending, because the post itself is shared and may
        // change later. It is read through `sent`, as `post` has just been moved from.
        sentText = sent->Text;
        answer = std::move(onDone);
    }
    void LoadFeed(const LoginModel&, int, int, int, Callback<bool, PhotoPosts> onDone) override {
        // The feeds fail at once, so the lists in the phone status hold nothing but what posting
        // puts there.
        onDone.Fire(false, {});
    }
    void LoadHospitalFeed(const LoginModel&, int, int, int, Callback<bool, PhotoPosts> onDone) override {
        onDone.Fire(false, {});
    }
    void LoadFeaturedFeed(const LoginModel&, int, int, Callback<bool, std::vector<FeaturePhotoModel>> onDone) override {
        onDone.Fire(false, {});
    }
    void LoadLikedImageFeed(const LoginModel&, int, int, int, Callback<bool, PhotoPosts> onDone) override {
        onDone.Fire(false, {});
    }
    void LoadSingleImage(const LoginModel&, int, int, Callback<bool, std::shared_ptr<PhotoPostModel>>) override {}
    void Like(const LoginModel&, int, Callback<bool> onDone) override { onDone.Fire(false); }
    void AddOrUpdateResponse(std::shared_ptr<PhotoPostModel>, int, Callback<bool> onDone) override {
        onDone.Fire(false);
    }
    void DeleteResponse(std::shared_ptr<PhotoPostModel>, Callback<bool> onDone) override { onDone.Fire(false); }
    void LoadBillboards(const LoginModel&, Callback<bool, std::shared_ptr<Texture>> onDone) override {
        onDone.Fire(false, nullptr);
    }
};

/// A share of the feed, as the feed answers it once the sheet has closed.
class SharedEvent : public Signal<> {};
class ShareState : public Context {
    void SetBindings() override {
        Context::SetBindings();
        Bind<SharedEvent>();
        On<SharedEvent>().Do<ShowSharedPictureNoticeCommand>();
    }
};

/// The photo-info page in the real phone, with a grey 512 × 512 photo just taken.
class PhotoInfoTest : public StreetTest {
public:
    using StreetTest::StreetTest;

    void OpenWithPhoto(std::string caption = "Hello", int photoHuntId = PhotoPostModel::kNoPhotoHunt,
                       std::shared_ptr<PhotoHuntModel> hunt = nullptr) {
        // The order matters from here on. The feed service is bound and the hunt stored before the
        // phone context starts, so that its pages find them, and the post is placed in the status
        // before the page that shows it is opened.
        Play("include steps/first-start.steps \n until state Idle");
        Root().Bind<IPhotoFeedService>(feed);
        GameState().NicknameSet = 1;
        if (hunt) GameState().PhotoHunts.push_back(hunt);
        Root().SetContextState<PhoneContext>();
        Play("until state PhotoFeed \n wait 1");
        post = std::make_shared<PhotoPostModel>();
        post->PhotoTexture = std::make_shared<Texture>(Picture(512, 512, kGrey));
        post->Text = std::move(caption);
        post->PhotoHuntId = photoHuntId;
        Status().PostBeingMade = post;
        Phone().SetContextState<PhotoInfoContext>();
        Play("until state PhotoInfo \n wait 1");
    }

    // Needs the phone to be open: the cast to a reference throws if the root's state is not a
    // context.
    static Context& Phone() { return dynamic_cast<Context&>(*Root().State()); }
    static PhoneStatus& Status() { return *Phone().Resolve<PhoneStatus>(); }
    static Pixel Centre(const PhotoPostModel& made) { return made.PhotoTexture->GetPicture().At(256, 255); }

    std::shared_ptr<HeldPhotoFeedService> feed = std::make_shared<HeldPhotoFeedService>();
    std::shared_ptr<PhotoPostModel> post;
};

TEST_F(PhotoInfoTest, ACaptionAndAStickerGoOutWithThePostWhichHeadsTheFeedsAndEarnsAStencil) {
    OpenWithPhoto();
    Play("expect text \"Hello\" \n expect text \"Caption\" \n expect no-object PhotoHunt");
    // Two backspaces turn "Hello" into "Hel", and the typed "p, city" makes it "Help, city".
    Play("tap Caption \n key backspace \n key backspace \n type \"p, city\" \n key back");
    EXPECT_EQ(post->Text, "Help, city");

    Play("tap StickerButton \n wait 1 \n expect text \"Pick a sticker\" \n tap Cactus \n wait 0.5");
    // The drag runs from 0.5, 0.6 to 0.6, 0.7, a tenth of the screen to the right and a tenth
    // along its height.
    Play(
        "expect no-text \"Pick a sticker\" \n expect object StickerTool \n drag 0.5 0.6 0.6 0.7 0.5 \n tap Place \n "
        "wait 0.5");
    Play("expect no-object StickerTool");
    const std::shared_ptr<Texture> stamped = post->PhotoTexture;
    // Dragged by a tenth of the screen each way: 108 and 192 canvas units, on a photo 720 units wide.
    const Picture& picture = stamped->GetPicture();
    // On a 512-pixel picture 108 units are 108 × 512 / 720, about 77 pixels, so the column is 256
    // + 77 = 333. In the same way 192 units are about 137 pixels; row 511 - 120 = 391 lies 136
    // from the centre row 255.
    EXPECT_NE(picture.At(333, 511 - 120), kGrey) << "the sticker went where it was dragged";
    EXPECT_EQ(picture.At(256, 255), kGrey);
    EXPECT_EQ(stamped->Width(), 512);
    EXPECT_EQ(stamped->GetPicture().At(2, 2), kGrey);

    Play("tap Post \n wait 0.6");
    ASSERT_EQ(feed->posts, 1);
    EXPECT_EQ(feed->sent, post);
    EXPECT_EQ(feed->sentText, "Help, city");
    EXPECT_EQ(post->PhotoHuntId, PhotoPostModel::kNoPhotoHunt);
    EXPECT_FALSE(post->UseForPhotoHunt);
    // About 0.6 seconds of the overlay have passed. After another 0.1 the page must still say
    // "Sending", although the answer is already there.
    feed->answer.Fire(true, 42);
    // The overlay stays for a second in all.
    Play("wait 0.1 \n expect state PhotoInfo \n expect text \"Sending\" \n until state StencilReward");
    EXPECT_EQ(post->Id, 42);
    ASSERT_FALSE(Status().Feed.empty());
    // The lists hold the very post that was sent, now with its id, not a copy loaded from the
    // service.
    EXPECT_EQ(Status().Feed.front(), post);
    EXPECT_EQ(Status().PersonalFeed.front(), post);
    EXPECT_EQ(GameState().PixwellPostsMade, 1);
    EXPECT_EQ(GameState().UnlockedStencils.size(), 1u);
    Play("wait 1.5 \n tap 0.5 0.5 \n until state PhotoFeed \n wait 0.5");

    // A second post within the hour heads the feeds too, and earns nothing.
    const auto first = post;
    // A new object is needed because the first post is in the feeds by now. It may share the
    // finished texture.
    post = std::make_shared<PhotoPostModel>(PhotoPostModel{.PhotoTexture = first->PhotoTexture, .Text = "Again"});
    Status().PostBeingMade = post;
    Phone().SetContextState<PhotoInfoContext>();
    Play("until state PhotoInfo \n wait 1 \n tap Post \n wait 0.6");
    feed->answer.Fire(true, 43);
    Play("until state PhotoFeed \n wait 0.5 \n expect no-text \"A new stencil\"");
    EXPECT_EQ(GameState().UnlockedStencils.size(), 1u);
    EXPECT_EQ(GameState().PixwellPostsMade, 2);
    ASSERT_EQ(Status().Feed.size(), 2u);
    EXPECT_EQ(Status().Feed[0], post);
    EXPECT_EQ(Status().Feed[1], first);
}

TEST_F(PhotoInfoTest, AFailedPostKeepsItsPictureAndCaptionForTheRetryAndEarnsNothing) {
    OpenWithPhoto("Rainy day");
    Play("tap Post \n wait 0.6");
    ASSERT_EQ(feed->posts, 1);
    // Fired at the same moment as in the successful case, but a failure cuts the overlay short.
    feed->answer.Fire(false, 0);
    // Without waiting for the second to pass.
    Play("wait 0.1 \n expect state PhoneConnectionFailed \n expect text \"No connection\"");
    EXPECT_EQ(GameState().PixwellPostsMade, 0);
    EXPECT_TRUE(Status().Feed.empty());

    Play("tap Retry \n until state PhotoInfo \n wait 0.5 \n expect text \"Rainy day\" \n tap Post \n wait 0.6");
    EXPECT_EQ(feed->posts, 2);
    // The retry sends the same object again, so picture and caption have survived the trip through
    // the error page.
    EXPECT_EQ(feed->sent, post);
    EXPECT_EQ(feed->sentText, "Rainy day");
}

TEST_F(PhotoInfoTest, LeavingWithTheStickerToolOpenTakesItsButtonsAlong) {
    OpenWithPhoto();
    Play("tap StickerButton \n wait 1 \n tap Cactus \n wait 0.5 \n expect object Place \n tap Cancel");
    Play("until state PhotoFeed \n wait 0.5 \n expect no-object Place \n expect no-object Delete");
    // The sticker was never placed, so leaving must not stamp it onto the photo.
    EXPECT_EQ(Centre(*post), kGrey);
    // The interface keeps its touches again: a tap on the menu reaches it.
    Play("tap Menu \n wait 0.5 \n tap Menu");

    // A page left before its caption arrives is not written to afterwards.
    Phone().SetContextState<PhotoInfoContext>();
    // Leaves the page after a fraction of a second, before the caption is filled in. The longer
    // wait afterwards gives a late write the time to show itself.
    Play("wait 0.02");
    Phone().SetContextState<PhotoFeedContext>();
    Play("wait 0.5 \n expect state PhotoFeed");
}

TEST_F(PhotoInfoTest, TheHuntToggleSendsTheHuntOfThePhotoOrNone) {
    // A hunt of any subject runs today and waits for its photo: the toggle is offered, and on for a photo of it.
    auto hunt = std::make_shared<PhotoHuntModel>();
    // The hunt and the photo share the id 7, so the toggle starts ticked and the script posts
    // without tapping it.
    hunt->Id = 7;
    hunt->Date = std::chrono::floor<std::chrono::days>(Clock::LocalNow());
    hunt->Duration = 2;
    OpenWithPhoto("", 7, hunt);
    Play("expect object PhotoHunt \n tap Post \n wait 0.6");
    EXPECT_TRUE(post->UseForPhotoHunt);
    EXPECT_EQ(post->PhotoHuntId, 7);
    feed->answer.Fire(true, 42);
    Play("until state StencilReward");
    // A successful post writes its new id into the hunt as well, which then no longer waits for a
    // photo.
    EXPECT_EQ(hunt->PostedPhotoId, 42);
}

TEST_F(PhotoInfoTest, ATickedToggleWithoutAHuntIdSendsNoughtAndAnUntickedOneNoHunt) {
    OpenWithPhoto("");
    // No hunt runs, so the toggle is hidden and has to be shown by hand. The interface is looked
    // up again after the retry, because `page` belongs to the visit that has ended by then.
    auto& page = *dynamic_cast<Context&>(*Phone().State()).Resolve<Ref<IPhotoInfoUI>>()->Live();
    page.SetPhotoHuntToggleVisible(true);
    Play("tap PhotoHunt \n wait 0.5 \n tap Post \n wait 0.6");
    EXPECT_TRUE(post->UseForPhotoHunt);
    // Ticking changes the id from "no hunt" to 0, as the photo brings no hunt of its own.
    EXPECT_EQ(post->PhotoHuntId, 0);
    feed->answer.Fire(false, 0);
    Play("until state PhoneConnectionFailed \n wait 0.5 \n tap Retry \n until state PhotoInfo \n wait 1");
    // No hunt runs, so the page comes back with the toggle off although the photo now has the hunt id 0.
    dynamic_cast<Context&>(*Phone().State()).Resolve<Ref<IPhotoInfoUI>>()->Live()->SetPhotoHuntToggleVisible(true);
    Play("tap Post \n wait 0.6");
    EXPECT_FALSE(post->UseForPhotoHunt);
    // The unticked toggle overrides the 0 left over from the first attempt.
    EXPECT_EQ(post->PhotoHuntId, PhotoPostModel::kNoPhotoHunt);
}

TEST_F(PhotoInfoTest, APhotoSharedOnAComputerSaysWhereItWasSaved) {
    OpenWithPhoto();
    Play("tap Cancel \n until state PhotoFeed \n wait 0.5");
    // Stands beside the phone's own states, so the share can be announced without going through a
    // feed entry.
    const auto sharing = Phone().InstantiateContext<ShareState>();
    sharing->Resolve<SharedEvent>()->Dispatch();
    // Nothing has been shared yet, so there is no picture to report and no notice appears.
    Play("wait 0.5 \n expect no-text \"Your photo is saved\"");

    bool shared = false;
    // The sheet answers inside the call, which is why `shared` can be checked right after it and
    // the callback needs no owner.
    Global<PhoneServices>().ShareSheet->Show({.JpegBytes = Picture(8, 8, kGrey).EncodeJpeg(75)},
                                             Callback<ShareResult>::Unowned([&](ShareResult) { shared = true; }));
    ASSERT_TRUE(shared);
    sharing->Resolve<SharedEvent>()->Dispatch();
    Play("wait 0.5 \n expect text \"Your photo is saved in\" \n expect text \"picture-1.jpg\"");
    // The notice also puts the full path on the clipboard, so it can be pasted elsewhere.
    EXPECT_EQ(Device::Clipboard(), ShowSharedPictureNoticeCommand::LatestSharedPicture()->string());
}

TEST_F(PhotoInfoTest, TwoFingersShrinkTheStickerNoFurtherThanAQuarterAndOneStillMovesItAfterwards) {
    OpenWithPhoto();
    // The pinch and the twist come first, so the drag that follows proves that one finger works
    // again after two.
    Play("tap StickerButton \n wait 1 \n tap Cactus \n wait 0.5 \n pinch -0.8 \n twist 30 \n wait 0.2");
    // Left by a tenth of the screen: 108 canvas units, about 77 picture pixels.
    Play("drag 0.5 0.55 0.4 0.55 0.5 \n tap Place \n wait 0.5");
    const Picture& picture = post->PhotoTexture->GetPicture();
    // A quarter of the sticker's size is about 60 picture pixels across.
    EXPECT_NE(picture.At(179, 255), kGrey);
    // The sticker's centre is at 256 - 77 = 179. At about 60 pixels across it reaches some 30 to
    // either side, a little more when turned, so 45 is clear of it. At full size, about 240
    // across, it would cover both points.
    EXPECT_EQ(picture.At(179 + 45, 255), kGrey);
    EXPECT_EQ(picture.At(179 - 45, 255), kGrey);
    EXPECT_EQ(picture.At(256, 255), kGrey);
}

}  // namespace
}  // namespace wf
