/*
 * Walks through the screens around the street, such as logos, title, credits, pause and cloud
 * settings. Most checks are steps of the scripts, which wait for a state, an object or a text, and
 * the rest read the game state afterwards. Tests that need a street build it before they play and
 * pass the attributes that give it a title screen or credits.
 */
#include "framework/ui/canvas_ui.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/session/login_model.h"
#include "support/game/street_test.h"
#include "tutorial/tutorial.h"

namespace wf {
namespace {

TEST_F(GameTest, AFirstStartLeavesASaveAndResumesWhereItStopped) {
    Play("include steps/first-start.steps \n drag 0.7 0.5 0.5 0.5 0.5 \n wait 3");
    // Both values are copied, because the restart replaces the state they come from. The position
    // must be above zero, or a game that simply began at the start of the area would pass as
    // resumed.
    const float position = StreetTest::GameState().PositionInArea;
    const std::string area = StreetTest::GameState().CurrentAreaId;
    EXPECT_GT(position, 0);

    Player().Restart();
    Play("until state Idle");
    EXPECT_EQ(StreetTest::GameState().CurrentAreaId, area);
    EXPECT_NEAR(StreetTest::GameState().PositionInArea, position, 0.001f);
    EXPECT_TRUE(exists(DataFolder() / "GameSaves/_guest__GameSave.xml"));
    EXPECT_TRUE(exists(DataFolder() / "GameSaves/_guest__GameSaveMeta.xml"));
}

/// The Dutch edition, which shows two logos before the login.
class DutchStreetTest : public StreetTest {
public:
    DutchStreetTest() : StreetTest(GameOptions{.Locale = "nl_NL"}) {}
};

TEST_F(DutchStreetTest, BrokenPiecesAreReportedAndLeftOut) {
    BuildStreet();
    // These views lack the parts that the game looks for in them, and the allowed errors are its
    // reports of that. The other logo, the loading and the pause menu must work all the same.
    Resources::Provide("Views/UI/Preroll/Studio.xml", "<Rect/>");
    Resources::Provide("Views/UI/SceneLoadUI.xml", "<Rect/>");
    Resources::Provide(
        "Lesson.xml",
        "<Rect><UITutorialObjectView order='1' completedCondition='#.'/><DialogKeyCondition dialogKey='h01'/></Rect>");
    Player().AllowError("not a view");
    Player().AllowError("has no logo view");
    Player().AllowError("has no steps");
    Play("until object GameLogo \n until state LoadScene");
    InstantiateViewToCanvasLayer(Root(), *Root().Resolve<Ref<ICanvasUI>>()->Live(), "Lesson", CanvasLayer::Window);
    Play("until state Idle \n wait 2 \n expect no-text \"Een ogenblik\" \n include steps/pause.steps");
    EXPECT_FALSE(Root().Resolve<UITutorialStatus>()->IsActive());
}

TEST_F(StreetTest, TheSaveKeepsTheAreaBeforeTheTitle) {
    BuildStreet("hasTitleScreen='true'");
    WalkOn();
    Play("until state TitleScreen \n tap Agree \n tap Accept \n tap TitleScreenUI/Continue \n until state Idle");
    EXPECT_EQ(GameState().CurrentAreaId, "start");
}

TEST_F(StreetTest, ANewBlockPaysOnce) {
    BuildStreet();
    // Pausing and resuming must not pay again, so the total still equals one block's worth.
    Play("include steps/pause.steps \n include steps/unpause.steps");
    EXPECT_EQ(GameState().XP.CurrentXP, XPModel::XP_FOR_NEW_BLOCK);
}

TEST_F(StreetTest, CreditsThatAreSkippedBeforeTheyAppearStillEnd) {
    BuildStreet("hasCredits='true'");
    WalkOn();
    // Two taps in quick succession skip the credits, here before anything of them has appeared.
    Play("until state Credits \n tap 0.5 0.5 \n tap 0.5 0.5 \n wait 1 \n expect state Idle");
}

TEST_F(StreetTest, CreditsRollToTheirEndPastSlowTaps) {
    BuildStreet("hasCredits='true'");
    WalkOn();
    // With 1.5 seconds between them the same two taps must not add up to a skip, so the last text
    // is reached.
    Play(R"(until state Credits
            tap 0.5 0.5
            wait 1.5
            tap 0.5 0.5
            until text "The city is brighter"
            until state Idle)");
}

TEST_F(StreetTest, APartnersEditionShowsItsLogos) {
    // A restart forgets the street, so each start builds it again.
    const auto start = [&] {
        Player().Restart();
        BuildStreet("hasTitleScreen='true'");
    };
    BuildStreet("hasTitleScreen='true'");
    Play("until state Idle");
    GameState().BrandCodes = {"orrinvale"};
    start();
    // The codes of a loaded game take effect before the login from the next start on.
    Play("until state Idle");
    start();
    Play("until object OrrinvaleLogo");
    WalkOn();
    // The partner's code reaches beyond the start: the title screen carries an extra logo too.
    Play("until state TitleScreen \n expect object SubLogo");
}

TEST_F(StreetTest, AnOfflineUserIsWarnedBeforeLoggingOut) {
    BuildStreet();
    Play("until state Idle");
    LoginModel& login = *Root().Resolve<Ref<LoginModel>>()->Get();
    login.Status = LoginStatus::USER_OFFLINE;
    login.Username = "robin";
    // Cleared first, so that finding it set at the end is the work of the steps below.
    GameState().CloudSyncReminder = false;

    // Choosing to stay keeps the login, while the tap on the cloud saves has turned syncing off.
    Play(R"(include steps/pause.steps
            until text "robin"
            expect no-text "Profile"
            tap "Sync now"
            tap "OK"
            tap "Cloud saves"
            tap "Log out"
            tap "Stay logged in"
            until no-text "Log out now?"
            expect object Cloud/Off)");
    EXPECT_FALSE(GameState().CloudSyncEnabled);
    EXPECT_TRUE(GameState().CloudSyncReminder);
}

}  // namespace
}  // namespace wf
