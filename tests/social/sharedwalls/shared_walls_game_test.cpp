#include <algorithm>
#include "engine/core/resources.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"

#include "engine/core/files.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "guides/dialog/guardian.h"
#include "social/prompt/graffiti_prompt_ui.h"
#include "social/sharedwalls/local_shared_wall_service.h"
#include "social/sharedwalls/shared_wall_signals.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

constexpr const char* kWall = "44fdae01-0595-df1c-b7a7-3fd1bb653641";

/// The device's own sessions, but the portal goes away just as a picture is stored.
class StoreFails : public LocalSharedWallService {
public:
    void Store(const std::string&, std::shared_ptr<Texture>, Callback<int64_t> onDone) override {
        ++stores;
        onDone.Fire(400);
    }

    int stores = 0;
};

/// The device's own sessions, but the count of painters is slow to come.
class SlowCount : public LocalSharedWallService {
public:
    void GetUserCount(const std::string&, Callback<int64_t, int> onDone) override { held.push_back(std::move(onDone)); }

    std::vector<Callback<int64_t, int>> held;
};

/// The hall, with its first wall in a session of the guest's own.
class SharedWallGameTest : public StreetTest {
public:
    SharedWallGameTest() {
        StartFrom("in-the-hall");
        Play("until state Idle \n wait 1");
        service = &dynamic_cast<StoreFails&>(Root().Bind<ISharedWallService, StoreFails>());
        GameState().SharedWallModel.SetSessionId(kWall, "ABCD");
        service->LocalSharedWallService::Store("ABCD", std::make_shared<Texture>(Picture(64, 64, kBlackPixel)), {});
    }

    StoreFails* service = nullptr;
};

TEST_F(SharedWallGameTest, AStoreThatFailsAsTheModeClosesTellsSoKeepsTheLockAndLeadsBackToTheStreet) {
    Play("drag 0.9 0.6 0.5 0.6 1 \n wait 2 \n tap GalleryWall1/Surface \n until state GraffitiPrompt \n wait 1");
    Play("tap \"Paint here\" \n until state Graffiti \n wait 3 \n drag 0.3 0.5 0.7 0.5 1 \n wait 1 \n key back");
    Play("until state Idle \n until text \"didn't answer just now\" \n wait 2");
    EXPECT_EQ(service->stores, 1);
    EXPECT_EQ(GameState().SharedWallModel.LockedSessionId.value_or(""), "ABCD")
        << "the next load stores it and lets go";
    Play("tap SharedWallErrorUIView/Ok \n wait 1 \n expect no-object SharedWallErrorUIView \n expect state Idle");

    // The blue line is in the device's file, for the store that the next load tries again; the session's older
    // picture, which the lock poll reads meanwhile, has not taken its place.
    Play("wait 6");
    const std::optional<std::string> bytes =
        Files::Read(DataFolder() / "Textures" / fmt::format("_guest__{}-HighRes.png", kWall));
    ASSERT_TRUE(bytes) << "the paint file is gone";
    const std::optional<Picture> paint = Picture::Decode(*bytes);
    ASSERT_TRUE(paint);
    const auto blue =
        std::ranges::count_if(paint->Pixels(), [](Pixel pixel) { return pixel.B == 255 && pixel.R == 0; });
    EXPECT_GT(blue, paint->Width() * paint->Height() / 200);
}

TEST_F(SharedWallGameTest, ACountThatComesBackAfterThePlayerHasGoneOpensNoPrompt) {
    auto& slow = dynamic_cast<SlowCount&>(Root().Bind<ISharedWallService, SlowCount>());
    Play("drag 0.9 0.6 0.5 0.6 1 \n wait 2 \n tap GalleryWall1/Surface \n until state GraffitiPrompt \n wait 1");
    ASSERT_EQ(slow.held.size(), 1u);
    Play("expect no-object GraffitiPromptUI \n key back \n until state Idle \n wait 1");
    slow.held.front().Fire(200, 3);
    Play("wait 1 \n expect no-object GraffitiPromptUI \n expect state Idle");

    // The next tap, answered at once, opens it with the count.
    Root().Bind<ISharedWallService, LocalSharedWallService>();
    Play("tap GalleryWall1/Surface \n until object GraffitiPromptUI \n wait 1 \n expect text \"ABCD\"");
}

TEST_F(SharedWallGameTest, ACountThatFailsShowsNoNumberRatherThanAnOldOne) {
    GameState().SharedWallModel.SetWallUserCount(kWall, 3);
    auto& slow = dynamic_cast<SlowCount&>(Root().Bind<ISharedWallService, SlowCount>());
    Play("drag 0.9 0.6 0.5 0.6 1 \n wait 2 \n tap GalleryWall1/Surface \n wait 0.5");
    ASSERT_EQ(slow.held.size(), 1u);
    slow.held.back().Fire(500, 0);
    Play("until object GraffitiPromptUI \n wait 1 \n expect text \"ABCD\" \n expect no-object GraffitiPromptUI/Users");
    Play("key back \n until state Idle \n wait 1 \n tap GalleryWall1/Surface \n wait 0.5");
    ASSERT_EQ(slow.held.size(), 2u);
    slow.held.back().Fire(200, 2);
    Play("until object GraffitiPromptUI/Users \n wait 1 \n expect text \"2\"");
}

TEST_F(SharedWallGameTest, ATapOnAGuardianClosesThePromptAndStartsNoDialog) {
    Play("tap GalleryWall1/Surface \n until state GraffitiPrompt \n wait 1");
    Root().Resolve<GuardianTappedEvent>()->Dispatch(Handle<IGuardian>());
    Play("expect state Idle \n wait 1 \n expect no-object GraffitiPromptUI \n expect state Idle");
}

TEST_F(SharedWallGameTest, TheBackKeyClosesTheShareSheetBeforeThePrompt) {
    Play("drag 0.9 0.6 0.5 0.6 1 \n wait 2 \n tap GalleryWall1/Surface \n until state GraffitiPrompt \n wait 1");
    Play(
        "tap GraffitiPromptUI/Share \n until object GraffitiPromptSharedWallShareUIView \n wait 1 \n key back \n wait "
        "1");
    Play("expect no-object GraffitiPromptSharedWallShareUIView \n expect state GraffitiPrompt \n key back \n wait 1");
    Play("expect state Idle \n expect no-object GraffitiPromptUI");
}

TEST_F(SharedWallGameTest, TheSessionOptionsOpenBesideTheStripAndOnTheScreenWhereverTheWallIsTapped) {
    // The wall stands at the left of the screen at first, and spans it once the player has walked up to it.
    for (const char* walk : {"", "drag 0.9 0.6 0.5 0.6 1 \n wait 2", "drag 0.9 0.6 0.4 0.6 1 \n wait 2",
                             "drag 0.7 0.6 0.5 0.6 1 \n wait 2", "drag 0.8 0.6 0.5 0.6 1 \n wait 2"}) {
        SCOPED_TRACE(walk);
        Play(fmt::format("{} \n tap GalleryWall1/Surface \n until state GraffitiPrompt \n wait 1", walk));
        const auto prompt = dynamic_cast<GraffitiPromptUIView*>(
            &*static_cast<Context&>(*Root().State()).Resolve<Ref<IGraffitiPromptUI>>()->Live());
        ASSERT_TRUE(prompt);
        prompt->ShowNewOptions();
        Play("wait 1");
        const Rect strip = RectTransform::Of(*prompt->Object().Find("Shared"))->ScreenRect();
        const Rect options = RectTransform::Of(*prompt->Object().Find("Shared/SessionOptions"))->ScreenRect();
        EXPECT_GE(options.Min().x, 0);
        EXPECT_LE(options.Max().x, static_cast<float>(Screen::Width()));
        EXPECT_NEAR(options.Max().y, strip.Max().y, 2) << "level with the strip's top";
        // Beside it, never over it: where its side lacks the room, the strip moves over and stays on the screen.
        const float over = std::min(options.Max().x - strip.Min().x, strip.Max().x - options.Min().x);
        EXPECT_LE(over, 0);
        EXPECT_GE(strip.Min().x, 0);
        EXPECT_LE(strip.Max().x, static_cast<float>(Screen::Width()));
        Play("key back \n until state Idle \n wait 1");
    }
}

// The notice's way to the hall from a viewpoint that moves on by itself: the move that comes due while the loading
// screen rises would take the place of the load.
TEST_F(StreetTest, TheNoticeLeadsToTheHallFromAStreetThatMovesOnByItself) {
    Resources::Provide("Scenes/Visual Normal.xml", "<Scene/>");
    Resources::Provide("Scenes/Logic Central Normal.xml", R"(<Scene><Object>
        <BlockView startArea='#Start'/><AreaGroupView/>
        <Use template='World/Viewpoint' name='Start' id='start' at='1 5 -17' delay='1.5' next='Next' nextAt='4 5 -17'/>
        <Use template='World/Area' name='Next' id='next' from='4' to='5'/></Object></Scene>)");
    Play("until state Idle");
    Root().Resolve<SharedWallUnlockedEvent>()->Dispatch({kWall});
    Play(
        "until object SharedWallNotificationUI \n tap \"Go to the hall\" \n until state LoadScene \n until state Idle");
    Play("wait 3 \n expect state Idle \n expect object GalleryWall1");
    EXPECT_NE(GameState().CurrentAreaId, "next");
}

}  // namespace
}  // namespace wf
