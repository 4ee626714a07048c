/*
 * Follows a new favourite from the portal to the player's phone. The player registers in the game,
 * direct HTTP requests then post a photo in her name and favourite it as a second user, and a
 * restart lets the game find the change. LogIn and Register both go through Send and return a
 * complete Authorization value for later requests. The order is fixed: the login needs the account
 * made in the game, and the favourite needs the picture id from the post's reply.
 */
#include <gmock/gmock.h>

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/net/crypto.h"
#include "engine/render/picture.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"
#include "framework/core/context.h"
#include "gamedata/records/like_status.h"
#include "gamedata/save/game_state_model.h"
#include "play/playthrough.h"
#include "portal/settings.h"
#include "progression/inventory/device_button.h"
#include "support/portal/test_portal.h"

namespace wf {
namespace {

using namespace std::chrono_literals;

/// Ada, registered in the game, posts a photo from elsewhere, and another player favourites it while she is away.
class NewFavouritesTest : public testing::Test {
protected:
    // The game's stepped clock falls behind the real one on a loaded machine; with the portal well behind, an upload
    // never looks newer than the save it carries, and the next start asks nothing.
    NewFavouritesTest() { backend.AdvanceClock(-20min); }

    // Dereferences game unchecked, so a test has to emplace it before anything else can fail.
    void TearDown() override { game->Player().Quit(); }

    // Talks to the portal as a client apart from the game. When no answer comes back, the result
    // is status 0 with an empty body, which a check on the status reports.
    portal::Reply Send(const std::string& method, const std::string& path, const std::string& authorization,
                       const std::string& body, const std::string& type = "application/json") {
        httplib::Client client(backend.Url());
        // The paths already contain their query, such as "?feed=1&picID=12", and must go out as
        // written.
        client.set_url_encode(false);
        httplib::Headers headers;
        if (!authorization.empty()) headers.emplace("Authorization", authorization);
        const auto result = method == "POST" ? client.Post(path, headers, body, type) : client.Get(path, headers);
        return result ? portal::Reply{result->status, result->body} : portal::Reply{0, ""};
    }
    static std::string Bearer(const nlohmann::json& token) {
        return token.at("token_type").get<std::string>() + " " + token.at("access_token").get<std::string>();
    }
    // The name and password are joined into the form unescaped, so they must not contain
    // characters with a meaning there, such as & or +.
    std::string LogIn(const std::string& name, const std::string& password) {
        const std::string form = "client_id=bcmobileuser&client_secret=" + portal::Settings().ClientSecret +
                                 "&grant_type=password&scope=brindlecoveapi&username=" + name + "&password=" + password;
        return Bearer(
            nlohmann::json::parse(Send("POST", "/connect/token", "", form, "application/x-www-form-urlencoded").Body));
    }
    // The reply to createuser already contains a token, so no login has to follow. If the token is
    // missing, at() throws and the test fails.
    std::string Register(const std::string& name) {
        const nlohmann::json registration{{"userID", name},
                                          {"email", name + "@example.org"},
                                          {"password", "sun flower+1"},
                                          {"authorizationCode", portal::Settings().RegistrationCode},
                                          {"passwordRecoveryQuestion", "First pet?"},
                                          {"passwordRecoveryAnswer", "biscuit"},
                                          {"defaultFeed", "1"}};
        return Bearer(
            nlohmann::json::parse(Send("POST", "/api/user/createuser", "", registration.dump()).Body).at("token"));
    }

    static Context& Root() { return *Context::Roots().at(0); }
    static int NewLikes() { return Root().Resolve<LikeStatus>()->NewLikes; }
    // Inactive objects are searched as well, so a button is found even while its panel is hidden.
    // The first smartphone button decides; with none in the scene the result is false.
    static bool PhoneAppMarked() {
        for (const SceneObject* root : SceneGraph::Get().Roots()) {
            for (const DeviceSubButtonUI* button :
                 root->GetComponentsInChildren<DeviceSubButtonUI>(Inactive::Include)) {
                if (button->AppButton == InventoryItem::Smartphone) return button->NewIndicatorVisible();
            }
        }
        return false;
    }

    // Members are destroyed in reverse order: first the game, then the portal it talks to, then
    // the folder that holds the files of both.
    TemporaryFolder folder;
    TestPortal backend{folder.Path() / "portal"};
    std::optional<Playthrough> game;
};

TEST_F(NewFavouritesTest, AFavouriteWhileAwayLightsThePhoneUntilTheProfileIsSeen) {
    game.emplace(GameOptions{.DataFolder = folder.Path() / "phone", .PortalUrl = backend.Url(), .DeviceName = "phone"});
    game->StartFrom("phone");
    game->Play(
        "include steps/pause.steps \n tap PauseUI/Account \n include steps/register-ada.steps \n until state Idle");
    EXPECT_EQ(NewLikes(), 0);

    const std::string ada = LogIn("ada", "sunflower1");
    const nlohmann::json post{{"Name", "rooftops"},
                              {"Image", Base64::Encode(Picture(512, 512, kWhitePixel).EncodeJpeg(75))}};
    const portal::Reply posted = Send("POST", "/api/feeds?feed=1", ada, post.dump());
    ASSERT_EQ(posted.Status, 200) << posted.Body;
    // The id is known from this reply alone, and the favourite below is addressed with it.
    const int id = nlohmann::json::parse(posted.Body).at("newPicID");
    // Register supplies the header of a second player, so the favourite does not come from the
    // photo's owner.
    ASSERT_EQ(Send("POST", "/api/feeds/likeimage?feed=1&picID=" + std::to_string(id), Register("ines"), "").Body,
              "true");

    // NewLikes was 0 before the favourite; the start that follows compares the portal's count with
    // the saved one and finds a growth of 1.
    game->Player().Restart();
    game->Play("until state Idle \n wait 1");
    EXPECT_EQ(NewLikes(), 1);
    game->Play("tap Backpack \n until state Inventory \n wait 1 \n tap DeviceButtonUI \n wait 1");
    EXPECT_TRUE(PhoneAppMarked());
    game->Play("tap \"Photos\" \n until state Phone \n wait 2 \n tap Menu \n wait 1 \n expect object Likes");
    // The player's own photos show the favourite, and the badge goes.
    game->Play("tap Profile \n wait 2 \n expect text \"rooftops\"");
    // Opening the profile clears the count, and the menu's Likes object must then be gone too.
    EXPECT_EQ(NewLikes(), 0);
    game->Play(
        "tap Back \n wait 1 \n tap Menu \n wait 1 \n expect no-object Likes \n tap Menu \n wait 1 \n key back \n until "
        "state Idle \n wait 1");

    // Seen once, counted once: the next start finds nothing new.
    game->Player().Restart();
    game->Play("until state Idle \n wait 1");
    EXPECT_EQ(NewLikes(), 0);
}

}  // namespace
}  // namespace wf
