#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/session/login_model.h"
#include "phone/frame/phone_status.h"
#include "phone/posting/photo_info_context.h"
#include "play/playthrough.h"
#include "play/temporary_folder.h"
#include "support/portal/test_portal.h"

namespace wf {
namespace {

using namespace std::chrono_literals;

/// What a portal that answers badly may send in place of its answer.
struct BadAnswer {
    const char* Name;
    portal::Reply Reply;
};

std::vector<BadAnswer> BadAnswers() {
    const std::string deep = std::string(300000, '[') + std::string(300000, ']');
    return {
        {"garbage", {200, "\x89PNG}{ not at all what was asked for \xff\xfe"}},
        {"a sign-in page", {200, "<!DOCTYPE html><html><body>Please sign in</body></html>"}},
        {"an error page", {502, "<!DOCTYPE html><title>Bad gateway</title>"}},
        {"a huge body", {200, "[" + std::string(48 << 20, ' ')}},
        {"deep nesting", {200, deep}},
        {"deep nesting in a post", {200, R"([{"PicID":1,"Nickname":)" + deep + "}]"}},
        {"wrong types",
         {200, R"({"PicID":"seven","Image":12,"success":"yes","newPicID":[1],"result":{},"IsLiked":"no"})"}},
        {"posts of wrong types", {200, R"([{"PicID":"seven","Image":12,"Responses":{"a":1},"LikeCount":1e300}])"}},
        {"numbers too large", {200, R"([{"PicID":1e30,"LikeCount":99999999999999999999,"playerTitle":-1e40}])"}},
        {"an empty body", {200, ""}},
        {"nothing at all", {204, ""}},
    };
}

Context& Root() {
    return *Context::Roots().at(0);
}

/// One request of the phone to the portal: how the player comes to it, asks it and asks it again.
struct Door {
    const char* Name;
    /// Of the requests, "METHOD /path".
    const char* Matching;
    /// Played while the portal answers well.
    const char* Before;
    const char* Ask;
    /// What the player is told when the answer is of no use.
    const char* Word;
    const char* AskAgain;
    /// From the good answer back to the feed.
    const char* After = "";
};

constexpr const char* kOpenPhone = R"(tap Backpack
    until state Inventory
    wait 1
    tap DeviceButtonUI
    wait 1
    tap "Photos"
    until state PhotoFeed
    wait 2)";
constexpr const char* kFeedWord = "The photos could not be reached just now.";
constexpr const char* kRetryFeed = "tap Retry \n wait 2";

const Door kDoors[] = {
    {"the world feed", "GET /api/feeds/multipleimages", "", kOpenPhone, kFeedWord, kRetryFeed},
    {"the player's own photos", "GET /api/feeds/multipleimages", kOpenPhone,
     "tap PhoneUI/Menu \n wait 0.5 \n tap Profile \n wait 2", kFeedWord, kRetryFeed},
    {"the favourites", "GET /api/feeds/likedimages", kOpenPhone,
     "tap PhoneUI/Menu \n wait 0.5 \n tap Favorites \n wait 2", kFeedWord, kRetryFeed},
    {"the hospital's photos", "GET /api/feeds/hospitalimages", kOpenPhone,
     "tap PhoneUI/Menu \n wait 0.5 \n tap Hospital \n wait 2", kFeedWord, kRetryFeed},
    {"a post", "POST /api/feeds", kOpenPhone, "tap Post \n wait 2", "Your photo could not be sent just now.",
     "tap Retry \n until state PhotoInfo \n wait 1 \n tap Post \n wait 2",
     "until state StencilReward \n wait 1.5 \n tap Close \n until state PhotoFeed \n wait 1"},
};

/// A registered player with a nickname and the phone, in front of a portal with other players' posts, in a hospital.
class HostilePortalTest : public testing::TestWithParam<Door> {
protected:
    HostilePortalTest() {
        backend.AdvanceClock(-20min);
        game.StartFrom("phone");
        game.Play("include steps/become-ada.steps \n wait 2");
        GameState().NicknameSet = 1;
        GameState().Nickname = "Ada";
        Root().Resolve<Ref<LoginModel>>()->Get()->Profile.HospitalID = "1";
    }

    void TearDown() override { game.Player().Quit(); }

    static GameStateModel& GameState() { return *Root().Resolve<Ref<GameStateModel>>()->Get(); }
    static Context& Phone() { return static_cast<Context&>(*Root().State()); }
    static PhoneStatus& Status() { return *Phone().Resolve<PhoneStatus>(); }

    /// The page after the shutter, with a new photo.
    static void TakePhoto() {
        auto post = std::make_shared<PhotoPostModel>();
        post->PhotoTexture = std::make_shared<Texture>(Picture(512, 512, Pixel{90, 90, 90, 255}));
        Status().PostBeingMade = post;
        Phone().SetContextState<PhotoInfoContext>();
    }

    void Answer(const std::string& matching, portal::Reply reply) {
        backend.ClearFaults();
        backend.Inject({.Matching = matching, .Reply = std::move(reply)});
    }

    TemporaryFolder portalFolder;
    TestPortal backend{portalFolder.Path(), kPortalSeed};
    Playthrough game{{.PortalUrl = backend.Url()}};
};

TEST_P(HostilePortalTest, EveryBadAnswerIsToldPlainlyAndTheNextGoodOneIsShown) {
    const Door& door = GetParam();
    game.Play(door.Before);
    if (std::string_view(door.Matching) == "POST /api/feeds") {
        TakePhoto();
        game.Play("until state PhotoInfo \n wait 1");
    }
    const std::optional<std::string> saved = GameState().Nickname;
    bool first = true;
    for (const BadAnswer& bad : BadAnswers()) {
        Answer(door.Matching, bad.Reply);
        const size_t asked = backend.Requests(door.Matching).size();
        try {
            game.Play(first ? door.Ask : door.AskAgain);
            first = false;
            EXPECT_GT(backend.Requests(door.Matching).size(), asked) << door.Name << ", " << bad.Name;
            game.Play(fmt::format("until text \"{}\"", door.Word));
        } catch (const std::exception& error) {
            FAIL() << door.Name << ", answered with " << bad.Name << ": " << error.what();
        }
    }
    EXPECT_EQ(GameState().Nickname, saved);

    backend.ClearFaults();
    game.Play(door.AskAgain);
    game.Play(fmt::format("wait 2 \n expect no-text \"{}\"", door.Word));
    game.Play(door.After);
    game.Play("tap PhoneUI/Close \n until state Idle");
}

// A portal that trickles or holds its answer is given up on after the request's time. Meanwhile the phone's buttons
// rest, but the back key closes it.
TEST_F(HostilePortalTest, ASlowFeedCanBeLeftAndEndsInTheWordAfterItsTime) {
    backend.Inject({.Matching = "GET /api/feeds/multipleimages", .Delay = 45s});
    game.Play(kOpenPhone);
    game.Play("key back \n until state Idle \n wait 1");
    game.Play(kOpenPhone);
    game.Play(fmt::format("until text \"{}\"", kFeedWord));
    backend.ClearFaults();
    game.Play(
        fmt::format("{} \n expect no-text \"{}\" \n tap PhoneUI/Close \n until state Idle", kRetryFeed, kFeedWord));
}

INSTANTIATE_TEST_SUITE_P(EachDoor, HostilePortalTest, testing::ValuesIn(kDoors),
                         [](const testing::TestParamInfo<Door>& door) { return std::to_string(door.index); });

/// The requests that the game makes on the player's behalf: the photo hunts and the favourites of their posts as they
/// log in, the billboard in the street, a favourite from the feed. Each answered badly, the player is told nothing but
/// plays on, and what the save held stays.
class QuietDoorsTest : public testing::TestWithParam<int> {
protected:
    void TearDown() override { game.Player().Quit(); }

    TemporaryFolder portalFolder;
    TestPortal backend{portalFolder.Path(), kPortalSeed};
    Playthrough game{{.PortalUrl = backend.Url()}};
};

TEST_P(QuietDoorsTest, ABadAnswerLeavesTheGameAsItWas) {
    const BadAnswer bad = BadAnswers().at(static_cast<size_t>(GetParam()));
    SCOPED_TRACE(bad.Name);
    for (const char* door : {"GET /api/messaging/photohunts", "GET /api/billboard/images", "POST /api/feeds/likeimage",
                             "GET /api/feeds/featuredimages"}) {
        backend.Inject({.Matching = door, .Reply = bad.Reply});
    }
    game.StartFrom("phone");
    game.Play("include steps/become-ada.steps \n wait 2");
    GameStateModel& state = *Root().Resolve<Ref<GameStateModel>>()->Get();
    state.NicknameSet = 1;
    const int xp = state.XP.CurrentXP;
    EXPECT_FALSE(backend.Requests("GET /api/messaging/photohunts").empty());
    EXPECT_TRUE(state.PhotoHunts.empty());

    game.Play(kOpenPhone);
    game.Play("tap Favorite \n wait 2");
    EXPECT_FALSE(backend.Requests("POST /api/feeds/likeimage").empty());
    const PhoneStatus& status = *static_cast<Context&>(*Root().State()).Resolve<PhoneStatus>();
    EXPECT_TRUE(status.LikedFeed.empty()) << "a favourite that was not confirmed is not kept";
    game.Play(R"(tap PhoneUI/Menu
        wait 1
        tap PhotoHunts
        until state PhotoHunt
        wait 2
        expect text "No photo hunts just now."
        tap PhoneUI/Close
        until state Idle
        include steps/stride-right.steps
        wait 2)");
    EXPECT_EQ(state.XP.CurrentXP, xp);
    EXPECT_TRUE(state.PersonalPhotoLikes.empty());
}

// What a login fetches after the token, the favourites of the player's posts and the profile, fails the login when it
// cannot be read. The login panel then says so, and the next login goes through.
TEST_P(QuietDoorsTest, AFailedFetchAfterTheLoginIsToldOnTheLoginPanel) {
    const BadAnswer bad = BadAnswers().at(static_cast<size_t>(GetParam()));
    SCOPED_TRACE(bad.Name);
    game.StartFrom("phone");
    constexpr const char* kLogOut = "include steps/pause.steps \n tap PauseUI/Account \n until state Login \n wait 1";
    game.Play(std::string("include steps/become-ada.steps \n wait 1 \n") + kLogOut);
    const auto logIn = [&] {
        game.Play(
            "tap login-username \n key backspace \n key backspace \n key backspace \n"
            "include steps/log-in-ada.steps \n wait 3");
    };
    const auto onTheLoginPanel = [&] {
        try {
            game.Play("expect state Login");
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    for (const char* door : {"GET /api/user/likes", "GET /api/user/userprofile"}) {
        backend.ClearFaults();
        backend.Inject({.Matching = door, .Reply = bad.Reply});
        const size_t asked = backend.Requests(door).size();
        logIn();
        EXPECT_GT(backend.Requests(door).size(), asked) << door;
        // Some answers can be read after all, and the player is in.
        game.Play(onTheLoginPanel() ? "expect text \"We couldn't log you in. Please try again.\"" : kLogOut);
    }
    backend.ClearFaults();
    logIn();
    game.Play("until state Idle \n wait 1 \n expect no-text \"We couldn't log you in\"");
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, QuietDoorsTest, testing::Range(0, static_cast<int>(BadAnswers().size())));

}  // namespace
}  // namespace wf
