/*
 * Plays the account forms through scripted steps in the running game and then checks the models,
 * the screen and the requests that reached a test portal. The fixture starts the portal first,
 * hands its address to the game and begins as a guest. Tests register as Ada, make the portal fail
 * or stall where needed, and compare request counts from before and after a step to show that
 * nothing more was sent.
 */
#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/render/picture.h"
#include "framework/core/context.h"
#include "framework/core/context_commands.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/user_files.h"
#include "gamedata/session/login_model.h"
#include "gamedata/session/session_info.h"
#include "online/user/user_commands.h"
#include "play/playthrough.h"
#include "support/portal/test_portal.h"

namespace wf {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kProfilePost = "POST /api/user/userprofile";

// Matches on the name alone, and serves the unlocked stickers as well as the stencils, as both
// lists hold the same type.
auto HasShape(const std::string& name) {
    return Contains(Field(&UnlockableStencilModel::StencilName, name));
}

/// The account forms in the whole game, against a portal that can be made to fail. It starts as a guest, at a wall.
class AccountJourneyTest : public testing::Test {
protected:
    AccountJourneyTest() {
        // The game's stepped clock drifts from the real one. This way the cloud never seems to have the newer game.
        backend.AdvanceClock(-20min);
        game.StartFrom("every-tool");
    }

    void TearDown() override { game.Player().Quit(); }

    void Play(const std::string& script) { game.Play(script); }

    // Resolves the model anew at each call, so it also works after a restart; a reference kept
    // from before one should not be used.
    template <class T>
    T& Current() {
        return *Context::Roots().front()->Resolve<Ref<T>>()->Get();
    }

    void OpenAsAda(const std::string& button) {
        Play("include steps/become-ada.steps \n include steps/pause-on-profile.steps \n tap PauseUI/" + button);
    }

    // Stays in force until the faults are cleared, so where it stands relative to registering
    // decides which requests it hits.
    void Refuse(const std::string& matching) {
        backend.Inject({.Matching = matching, .Reply = portal::Reply{500, ""}});
    }

    // Ends with the pause menu still open; callers go on from there with unpause.steps or another
    // button of PauseUI.
    void EnterBrandCode() {
        Play(R"(
            include steps/pause.steps
            tap PauseUI/BrandCode
            tap brandcode-inputfield
            type "Tumblequay"
            key enter
            tap BrandContentPopupUI/Ok)");
    }

    /// The share of the screen that differs clearly from an earlier picture of it.
    float ChangeSince(const Picture& earlier) {
        // The same wait as before the first picture, so that both show the street equally settled.
        Play("until state Idle \n wait 6");
        const Picture now = game.Player().Screenshot();
        int changed = 0;
        for (size_t i = 0; i < now.Pixels().size(); ++i) {
            const Pixel a = now.Pixels()[i], b = earlier.Pixels()[i];
            // Adds one for a pixel whose three channel differences sum to more than 120: 50 + 40 +
            // 30 does not count, 50 + 40 + 31 does. Both pictures must have the same size, as one
            // index serves both.
            changed += std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) > 120;
        }
        return static_cast<float>(changed) / now.Pixels().size();
    }

    // The order matters: the portal needs its folder and the game needs the portal's address. They
    // are destroyed in reverse, the game first.
    TemporaryFolder portalFolder;
    TestPortal backend{portalFolder.Path()};
    Playthrough game{{.PortalUrl = backend.Url()}};
};

TEST_F(AccountJourneyTest, AGuestWhoHasPaintedRegistersAndKeepsEverything) {
    Play("until state Idle \n wait 6");
    const Picture bare = game.Player().Screenshot();
    Play("include steps/start-painting.steps \n tap BrushesButton \n tap Brush2 \n wait 0.5");
    // Nine strokes, from y = 0.30 to 0.62 in steps of 0.04.
    for (float y = 0.3f; y < 0.65f; y += 0.04f) game.Player().Drag({0.2f, y}, {0.8f, y}, 0.05f);
    Play("tap GraffitiToolUI/CloseButton");
    const float paint = ChangeSince(bare);
    // Without enough paint, the comparisons with half of it below would prove nothing.
    ASSERT_GT(paint, 0.03f);
    const Picture painted = game.Player().Screenshot();
    EnterBrandCode();

    Play("include steps/unpause.steps \n include steps/become-ada.steps");
    // A wall that had lost its paint would differ by about the whole amount. With 0.10 painted,
    // less than 0.05 may change.
    EXPECT_LT(ChangeSince(painted), paint / 2);
    // The guest's pictures have gone over to Ada, with no copy left under the guest's name.
    EXPECT_THAT(UserFiles::ListTextures(SessionInfo::GUEST_USERNAME, false), IsEmpty());

    game.Player().Restart();
    EXPECT_LT(ChangeSince(painted), paint / 2);
    EXPECT_EQ(Current<LoginModel>().Username, "ada");
    EXPECT_THAT(Current<GameStateModel>().UnlockedStickers, HasShape("TumblequayBoat"));
}

TEST_F(AccountJourneyTest, ContentCanTellARegisteredPlayerFromAGuest) {
    // Builds an object from XML for each of the four settings and returns their answers in that
    // order. Each gets a resource name of its own, and its object is destroyed before the next is
    // made.
    const auto conditions = [&] {
        std::vector<bool> holds;
        for (const char* setting : {"IsTrue", "IsFalse", "IsAvailable", "IsUnavailable"}) {
            Resources::Provide(
                std::string(setting) + ".xml",
                fmt::format("<Object><RegisteredUserCondition userIsRegistered='{}'/></Object>", setting));
            const auto view = InstantiateViewPrefab(*Context::Roots().front(), setting);
            holds.push_back(view->GetGameObject().GetComponent<RegisteredUserCondition>()->Check());
            view->GetGameObject().Destroy();
        }
        return holds;
    };
    Play("until state Idle");
    // A guest meets IsFalse only and Ada IsTrue only; the last two settings hold for neither.
    EXPECT_THAT(conditions(), ElementsAre(false, true, false, false));
    Play("include steps/become-ada.steps");
    EXPECT_THAT(conditions(), ElementsAre(true, false, false, false));
}

TEST_F(AccountJourneyTest, ABrandCodeAndAWithdrawnConsentSurviveTheSyncRightAfterThem) {
    Play("include steps/become-ada.steps");
    EnterBrandCode();
    Play("tap PauseUI/Statistics \n tap PauseUI/Sync \n until state SyncGameSave \n until state Idle");

    const GameStateModel& gameState = Current<GameStateModel>();
    // Typed with a capital, the code is stored in lower case.
    EXPECT_THAT(gameState.BrandCodes, ElementsAre("tumblequay"));
    EXPECT_THAT(gameState.UnlockedStickers, HasShape("TumblequayFish"));
    EXPECT_THAT(gameState.UnlockedStencils, HasShape("TumblequayAnchor"));
    EXPECT_FALSE(gameState.SubmitUsageStats);
    EXPECT_FALSE(SessionInfo::SubmitUsageStats());
}

TEST_F(AccountJourneyTest, ANicknameThatThePortalRefusesStaysOnTheDeviceAndTheFormCanBeLeft) {
    OpenAsAda("Nickname");
    // Set after Ada has registered, so that it is the nickname's post that fails and not one made
    // on the way there.
    Refuse(kProfilePost);
    Play(R"(
        tap nickname-input
        type "Juniper"
        key enter
        until text "We couldn't save that."
        wait 1
        key back
        until state Pause)");
    // The save keeps the name, while the account's profile stays as the portal last knew it.
    EXPECT_EQ(Current<GameStateModel>().Nickname, "Juniper");
    EXPECT_EQ(Current<LoginModel>().Profile.Nickname, "");
}

TEST_F(AccountJourneyTest, ABusyFormSendsOnceAndAnAnswerAfterItsClosingIsSkipped) {
    OpenAsAda("StudyCode");
    const size_t posts = backend.Requests(kProfilePost).size();
    // Holds the answer back long enough for a second Enter and for Cancel to fall within the wait.
    backend.Inject({.Matching = "/studycode", .Delay = 60s});
    Play(R"(
        tap register-studycode
        type "BLOOM24"
        key enter
        until object Submit/Spinner
        key enter
        wait 0.6
        tap Cancel
        until state Pause)");
    backend.ClearFaults();
    // The form is gone by now, so an answer must neither open another state nor post the profile.
    Play("wait 1 \n expect state Pause");
    EXPECT_THAT(backend.Requests("/studycode"), SizeIs(1));
    EXPECT_THAT(backend.Requests(kProfilePost), SizeIs(posts));
}

TEST_F(AccountJourneyTest, TheEntryForLoadingIsNoHospital) {
    // Set before the form opens, so the list of hospitals fails to load and the dropdown has just
    // its loading entry to pick.
    Refuse("/api/hospital");
    OpenAsAda("Hospital");
    const size_t posts = backend.Requests(kProfilePost).size();
    Play(R"(
        tap FilterDropdown
        tap "Fetching the list"
        key enter
        wait 1
        expect state Hospital)");
    EXPECT_THAT(backend.Requests(kProfilePost), SizeIs(posts));
}

}  // namespace
}  // namespace wf
