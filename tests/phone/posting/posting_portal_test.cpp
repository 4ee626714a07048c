/*
 * Plays photo posting from end to end, with scripted taps in a running game and a portal that
 * keeps its files in a temporary folder. A test opens the phone up to the photo feed, hands a
 * ready-made photo to the page after the shutter, and taps Post. Test and game share the post
 * object, so the test can read what the game filled in. The outcome is then checked in the game
 * state, the phone's feed, the portal's picture files or the save on disk.
 */
#include <chrono>

#include "engine/core/files.h"
#include "engine/render/texture.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/session/login_model.h"
#include "gamedata/xml/serialize_helper.h"
#include "phone/frame/phone_status.h"
#include "phone/posting/photo_info_context.h"
#include "play/playthrough.h"
#include "play/temporary_folder.h"
#include "portal/pictures.h"
#include "support/portal/test_portal.h"

namespace wf {
namespace {

using namespace std::chrono_literals;

constexpr Pixel kGrey{90, 90, 90, 255};

Context& Root() {
    return *Context::Roots().at(0);
}

// The cast is unchecked: it holds only while the context's current state is itself a Context, as
// the phone is under the root.
Context& StateOf(Context& context) {
    return static_cast<Context&>(*context.State());
}

/// A registered player with a nickname posts from the real phone to the real portal. The photo stands in for the
/// camera's: the page after the shutter is entered with it.
class PostingPortalTest : public testing::Test {
protected:
    PostingPortalTest() {
        backend.AdvanceClock(-20min);
        game.StartFrom("phone");
    }

    // Runs before the members are destroyed, so the portal is still there while the game quits.
    void TearDown() override { game.Player().Quit(); }

    void OpenPhone() {
        game.Play(R"(include steps/pause.steps
            tap PauseUI/Account
            include steps/register-ada.steps
            until state Idle
            wait 2)");
        Root().Resolve<Ref<GameStateModel>>()->Get()->NicknameSet = 1;
        game.Play("tap Backpack \n until state Inventory \n wait 1 \n tap DeviceButtonUI \n wait 1 \n tap \"Photos\"");
        game.Play("until state PhotoFeed \n wait 1");
    }

    /// The page after the shutter, with a new grey photo.
    std::shared_ptr<PhotoPostModel> TakePhoto() {
        auto post = std::make_shared<PhotoPostModel>();
        post->PhotoTexture = std::make_shared<Texture>(Picture(512, 512, kGrey));
        // Set before the state change, because the page is entered with this post.
        Status().PostBeingMade = post;
        Phone().SetContextState<PhotoInfoContext>();
        game.Play("until state PhotoInfo \n wait 1");
        return post;
    }

    // Looked up afresh on each call, as the root's state changes; it gives the phone only while
    // the phone is open.
    static Context& Phone() { return StateOf(Root()); }
    static PhoneStatus& Status() { return *Phone().Resolve<PhoneStatus>(); }
    static GameStateModel& GameState() { return *Root().Resolve<Ref<GameStateModel>>()->Get(); }

    /// The picture that the portal keeps for a post.
    Picture Stored(int postId) const {
        // A missing file or one that cannot be decoded gives an empty picture, so the caller's
        // size check fails instead of the read.
        const auto bytes = portal::Pictures(portalFolder.Path() / "pictures").Read(portal::PostPicture(postId));
        return bytes ? Picture::Decode(*bytes).value_or(Picture()) : Picture();
    }

    // The order matters: the portal needs the folder, and the game needs the portal's address.
    // Destruction runs the other way round, game first and folder last.
    TemporaryFolder portalFolder;
    TestPortal backend{portalFolder.Path()};
    Playthrough game{{.PortalUrl = backend.Url()}};
};

TEST_F(PostingPortalTest, AStampedCaptionedPhotoReachesThePortalHeadsTheFeedAndEarnsAStencilOnceAnHour) {
    OpenPhone();
    const size_t stencilsBefore = GameState().UnlockedStencils.size();
    const auto post = TakePhoto();
    game.Play(R"(tap StickerButton
        wait 1
        tap Cactus
        wait 0.5
        tap Place
        wait 0.5
        tap Caption
        type "Hello from the park"
        key back
        shot posting-info.png
        tap Post
        wait 0.3
        shot posting-sending.png
        until state StencilReward
        wait 1.5
        shot posting-reward.png
        expect text "A new stencil for you")");
    ASSERT_GT(post->Id, 0);
    EXPECT_EQ(post->Nickname, Root().Resolve<Ref<LoginModel>>()->Get()->Profile.Nickname);
    const Picture stored = Stored(post->Id);
    ASSERT_EQ(stored.Width(), 512);
    ASSERT_EQ(stored.Height(), 512);
    // The sticker went out with the photo: the middle is no longer the grey of the shot.
    const Pixel middle = stored.At(256, 256);
    // Red and green differences are added up, so the sticker must shift them by more than 40
    // together; the corner below may only drift by the few steps that JPEG compression costs.
    EXPECT_GT(std::abs(middle.G - kGrey.G) + std::abs(middle.R - kGrey.R), 40);
    const Pixel corner = stored.At(10, 10);
    EXPECT_LT(std::abs(corner.G - kGrey.G), 6);
    EXPECT_EQ(Status().Feed.front(), post);
    EXPECT_EQ(GameState().PixwellPostsMade, 1);
    ASSERT_EQ(GameState().UnlockedStencils.size(), stencilsBefore + 1);

    // Within the hour, a second post earns nothing.
    game.Play("tap 0.5 0.5 \n until state PhotoFeed \n wait 1");
    const auto second = TakePhoto();
    game.Play("tap Post \n until state PhotoFeed \n wait 1 \n expect no-text \"A new stencil\"");
    EXPECT_GT(second->Id, post->Id);
    EXPECT_EQ(Status().Feed.front(), second);
    EXPECT_EQ(GameState().UnlockedStencils.size(), stencilsBefore + 1);
    EXPECT_EQ(GameState().PixwellPostsMade, 2);
}

// A post that earns nothing is on the disk too, once the feed shows it: a game killed then has not lost it.
TEST_F(PostingPortalTest, APostIsSavedAsSoonAsItIsInTheFeed) {
    OpenPhone();
    TakePhoto();
    // The first post earns a stencil, so that the second, within the hour, earns none and must be
    // saved without a reward's help.
    game.Play("tap Post \n until state StencilReward \n wait 1.5 \n tap 0.5 0.5 \n until state PhotoFeed \n wait 1");
    TakePhoto();
    game.Play("tap Post \n until state PhotoFeed \n wait 1");
    const auto saved = Files::Read(game.DataFolder() / "GameSaves/ada_GameSave.xml");
    ASSERT_TRUE(saved);
    const auto onDisk = SerializeHelper::DeserializeString<GameStateModel>(*saved);
    ASSERT_TRUE(onDisk);
    // Had only the rewarded post been saved, this would be 1.
    EXPECT_EQ(onDisk->PixwellPostsMade, 2);
}

TEST_F(PostingPortalTest, WithThePortalDownTheRetryKeepsThePictureAndTheCaption) {
    OpenPhone();
    const auto post = TakePhoto();
    game.Play("tap Caption \n type \"Rain on the roofs\" \n key back");
    // Stopped only after the caption is typed, so the sending itself is what fails.
    backend.Stop();
    game.Play(R"(tap Post
        until state PhoneConnectionFailed
        wait 1
        expect text "No connection"
        shot posting-failed.png)");
    EXPECT_EQ(GameState().PixwellPostsMade, 0);
    backend.Start();
    // Retry does not send: it leads back to the photo page, and Post has to be tapped again.
    game.Play("tap Retry \n until state PhotoInfo \n wait 1 \n expect text \"Rain on the roofs\" \n tap Post");
    game.Play("until state StencilReward");
    EXPECT_GT(post->Id, 0);
    EXPECT_EQ(post->Text, "Rain on the roofs");
    EXPECT_EQ(Stored(post->Id).Width(), 512);
}

}  // namespace
}  // namespace wf
