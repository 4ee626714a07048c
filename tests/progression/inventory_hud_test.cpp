#include <memory>
#include <vector>

#include "engine/core/fields.h"
#include "engine/ui/canvas.h"
#include "framework/core/ref.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/records/like_status.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/signals/journal_signals.h"
#include "gamedata/signals/xp_signals.h"
#include "progression/inventory/device_commands.h"
#include "progression/inventory/inventory_hud_commands.h"
#include "progression/inventory/inventory_signals.h"
#include "progression/inventory/journal_button.h"
#include "progression/inventory/sub_menu.h"
#include "progression/xp/xp_bar.h"
#include "shell/idle/idle_context.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using enum InventoryItem;

std::shared_ptr<MissionModel> Mission(bool seen, bool rewardAvailable) {
    auto mission = std::make_shared<MissionModel>();
    mission->IsActive = true;
    mission->IsSeen = seen;
    mission->RewardAvailable = rewardAvailable;
    return mission;
}

/// The morning street, exploring, with the journal in the backpack.
class InventoryTest : public StreetTest {
public:
    void SetUp() override {
        StartFrom("morning-pages");
        Play("until state Idle \n wait 1");
        GameState().Inventory.UnlockItem(Journal);
        Explore();
    }

    /// Enters the exploring state again, as after any screen.
    void Explore() {
        Root().SetContextState<IdleContext>();
        Play("until state Idle \n wait 0.5");
    }

    /// The street offers missions of its own on every entry: they stay, seen and announced, beside these.
    static void SetMissions(const std::vector<std::shared_ptr<MissionModel>>& missions) {
        std::erase_if(GameState().Missions, [](const auto& each) { return each->MissionId.empty(); });
        for (const auto& each : GameState().Missions) {
            each->IsSeen = each->IsNotifyGiven = true;
            each->RewardAvailable = false;
        }
        GameState().Missions.insert(GameState().Missions.end(), missions.begin(), missions.end());
    }

    static IInventoryButtonUI& Backpack() { return *Root().Resolve<Ref<IInventoryButtonUI>>()->Live(); }
    static SceneObject& BackpackObject() { return dynamic_cast<View&>(Backpack()).Object(); }
    static bool BadgeLit() { return dynamic_cast<AbstractGeneralButtonUIView&>(Backpack()).NewIndicatorVisible(); }
    static float NoteAlpha() { return BackpackObject().Parent()->Find("Note")->GetComponent<CanvasGroup>()->Alpha(); }
    static Ptr<IJournalButtonUI> JournalButton() { return Root().Resolve<Ref<IJournalButtonUI>>()->Live(); }
};

TEST_F(InventoryTest, TheBackpackOpensOnTheJournalButtonAndEachWayOutClosesIt) {
    int barsShown = 0, barsHidden = 0;
    Owner listening;
    Root().Resolve<ShowXPBarEvent>()->AddListener(&listening, [&] { ++barsShown; });
    Root().Resolve<HideXPBarEvent>()->AddListener(&listening, [&] { ++barsHidden; });
    const char* waysOut[] = {"tap Backpack", "key back", "tap 0.5 0.12", "drag 0.2 0.5 0.8 0.5 0.4"};
    for (const char* way : waysOut) {
        Play(R"(tap Backpack
                until state Inventory
                wait 0.5
                expect object Slots/First/JournalButtonUI
                expect object Backpack/Open
                expect no-object Backpack/Face/Icon)");
        EXPECT_TRUE(JournalButton()) << way;
        Play(std::string(way) + R"(
                until state Idle
                wait 0.5
                expect no-object JournalButtonUI
                expect no-object Backpack/Open
                expect object Backpack/Face/Icon)");
        // Gone from the framework at once, though it was still popping out.
        EXPECT_FALSE(JournalButton()) << way;
    }
    EXPECT_EQ(barsShown, 4);
    EXPECT_EQ(barsHidden, 4);
}

TEST_F(InventoryTest, TheInventoryHoldsOnlyWhatIsOwned) {
    GameState().Inventory.Items = {Map};
    Play("tap Backpack \n until state Inventory \n wait 0.5 \n expect no-object JournalButtonUI");
}

TEST_F(InventoryTest, TheJournalButtonOpensTheContents) {
    std::vector<JournalModel::SpecialPage> opened;
    Owner listening;
    Root().Resolve<JournalPageButtonClickedEvent>()->AddListener(
        &listening, [&](JournalModel::SpecialPage page) { opened.push_back(page); });
    GameState().NewPlayerTitles = {12};
    Play("tap Backpack \n until state Inventory \n wait 0.5");
    EXPECT_TRUE(dynamic_cast<AbstractGeneralButtonUIView&>(*JournalButton()).NewIndicatorVisible());
    // The backpack's own badge is for missions alone.
    EXPECT_FALSE(BadgeLit());
    Play("tap JournalButtonUI \n until state Journal");
    EXPECT_THAT(opened, ElementsAre(JournalModel::SpecialPage::toc));

    // Outside the inventory nothing leads on from the button, so it stays to be asked.
    Play("until text \"Contents\" \n wait 1 \n key back \n until state Idle \n wait 0.5");
    auto& idle = static_cast<Context&>(*Root().State());
    const Ptr<View> view = InstantiateUIView(idle, "Views/UI/JournalButtonUI");
    auto& button = dynamic_cast<JournalButtonUIView&>(*view);
    for (const bool lit : {true, false}) {
        button.SetNewIndicatorVisible(lit, true);
        button.OpenJournal();
        Play("wait 0.5");
        EXPECT_FALSE(button.NewIndicatorVisible());
        button.HideSubMenu();
        Play("wait 0.5");
        EXPECT_EQ(button.NewIndicatorVisible(), lit);
        EXPECT_FALSE(button.SubMenuVisible());
    }
    EXPECT_EQ(opened.size(), 3u);
    view->Object().Destroy();
}

TEST_F(InventoryTest, ANoteWaitsTwoSecondsAndShowsOnlyOverAClosedBackpack) {
    Backpack().ShowNotification("First note");
    Backpack().ShowNotification("Second note");
    Play("wait 1.8");
    EXPECT_EQ(NoteAlpha(), 0);
    Play("wait 0.6 \n expect text \"First note\" \n expect no-text \"Second note\"");
    EXPECT_EQ(NoteAlpha(), 1);
    Play("wait 3.5");
    EXPECT_EQ(NoteAlpha(), 0);

    // Opening the backpack sends a note on screen away at once, and lets the next one in.
    Backpack().ShowNotification("Third note");
    Play("wait 2.5 \n tap Backpack \n until state Inventory \n wait 0.35");
    EXPECT_EQ(NoteAlpha(), 0);
    // While the backpack is open a note is turned away, and the one after is taken again.
    Backpack().ShowNotification("Fourth note");
    Play("wait 2.5");
    EXPECT_EQ(NoteAlpha(), 0);
    Play("tap Backpack \n until state Idle");
    Backpack().ShowNotification("Fifth note");
    Play("wait 2.5 \n expect text \"Fifth note\"");
    EXPECT_EQ(NoteAlpha(), 1);
}

// The bar's gain line lies where the note would rise: the note waits for the bar to go, then shows in full.
TEST_F(InventoryTest, ANoteWaitsUntilTheBarWithItsGainLineHasGone) {
    Root().Resolve<XPIncreasedEvent>()->Dispatch(100, "New district");
    Backpack().ShowNotification("A note");
    Play("wait 2.5 \n expect text \"New district +100 XP\" \n expect no-text \"A note\"");
    EXPECT_EQ(NoteAlpha(), 0);
    Play("until no-text \"New district +100 XP\" \n until no-object XPUI/Bar \n wait 0.7");
    EXPECT_EQ(NoteAlpha(), 1);
    Play("expect text \"A note\" \n wait 3.5");
    EXPECT_EQ(NoteAlpha(), 0);
}

TEST_F(InventoryTest, MissionNewsLightsTheBadgeAndEachMissionIsAnnouncedOnce) {
    // Not owned, the missions light nothing.
    SetMissions({Mission(false, false)});
    Explore();
    Play("wait 2.5");
    EXPECT_FALSE(BadgeLit());
    EXPECT_EQ(NoteAlpha(), 0);

    GameState().Inventory.UnlockItem(Missions);
    GameState().Inventory.RemoveItemFromNewItems(Missions);
    SetMissions({Mission(true, false)});
    Explore();
    EXPECT_FALSE(BadgeLit());

    SetMissions({Mission(false, false)});
    Explore();
    Play("wait 2.2 \n expect text \"A new mission is waiting for you\"");
    EXPECT_TRUE(BadgeLit());
    EXPECT_TRUE(GameState().Missions.back()->IsNotifyGiven);
    Play("wait 4");
    Explore();
    Play("wait 2.5 \n expect no-text \"A new mission is waiting for you\"");
    EXPECT_TRUE(BadgeLit());
    // The badge goes out in the opened inventory.
    Play("tap Backpack \n until state Inventory \n wait 0.5");
    EXPECT_FALSE(BadgeLit());
    Play("tap Backpack \n until state Idle");

    // A reward to claim is told before a new mission.
    SetMissions({Mission(false, false), Mission(true, true)});
    Explore();
    Play("wait 2.2 \n expect text \"A mission reward is ready for you\"");
}

TEST_F(InventoryTest, NewsIsComputedFromWhatIsOwned) {
    GameStateModel state;
    EXPECT_FALSE(HasMissionNews(state));
    state.NewProfilePictures = {3};
    // A new picture is the journal's news only once the journal is owned.
    EXPECT_FALSE(HasJournalNews(state));
    state.Inventory.UnlockItem(Journal);
    EXPECT_TRUE(HasJournalNews(state));
    state.Inventory.UnlockItem(Missions);
    EXPECT_TRUE(HasMissionNews(state));
    state.Inventory.RemoveItemFromNewItems(Missions);
    state.Missions = {Mission(true, false), nullptr};
    EXPECT_FALSE(HasMissionNews(state));
    state.Missions.push_back(Mission(true, true));
    EXPECT_TRUE(HasMissionNews(state));
    state.Missions.back()->IsActive = false;
    EXPECT_FALSE(HasMissionNews(state));

    // Favourites of the player's posts light the phone, even when a count dropped, but only once it is owned.
    EXPECT_FALSE(HasPhoneNews(state, {.NewLikes = 2}));
    state.Inventory.UnlockItem(Smartphone);
    EXPECT_TRUE(HasPhoneNews(state, {}));
    state.Inventory.RemoveItemFromNewItems(Smartphone);
    EXPECT_FALSE(HasPhoneNews(state, {}));
    EXPECT_TRUE(HasPhoneNews(state, {.NewLikes = -1}));
}

TEST_F(InventoryTest, SlotsFillInOrderAndAFullPanelTakesNoMore) {
    Play("tap Backpack \n until state Inventory \n wait 0.5");
    IInventoryUI& inventory = *Root().Resolve<Ref<IInventoryUI>>()->Live();
    EXPECT_TRUE(inventory.IsOpen());
    auto& state = static_cast<Context&>(*Root().State());
    std::vector<Ptr<SceneObject>> added;
    for (int i = 0; i < 3; ++i) {
        const Ptr<View> view = InstantiateUIView(state, "Views/UI/JournalButtonUI");
        inventory.AddItem(view->Object());
        added.push_back(&view->Object());
    }
    EXPECT_EQ(added[0]->Parent()->Name(), "Second");
    EXPECT_EQ(added[1]->Parent()->Name(), "Third");
    EXPECT_EQ(added[2]->Parent(), nullptr);
    added[2]->Destroy();
    // All that the slots hold goes when the inventory closes.
    Play("wait 0.5 \n key back \n until state Idle \n wait 0.5 \n expect no-object JournalButtonUI");
}

// Nothing in play fills the sub-menu; its template still works as its own button.
TEST_F(InventoryTest, ASubMenuButtonReportsItsPageAndItsBadgeFollowsOnlyItself) {
    Play("tap Backpack \n until state Inventory \n wait 0.5");
    SceneObject& sub = *dynamic_cast<View&>(*JournalButton()).Object().Find("Apps/SubButton");
    EXPECT_FALSE(sub.IsActiveSelf());
    sub.SetActive(true);
    auto& button = *sub.GetComponent<JournalSubButtonUI>();
    std::vector<JournalModel::SpecialPage> tapped;
    Owner listening;
    Player().AllowError("table-of-contents-path");
    button.Setup(*Root().Resolve<Ref<LocalizationModel>>()->Get(), JournalModel::SpecialPage::path,
                 {&listening, [&](JournalModel::SpecialPage page) { tapped.push_back(page); }});
    sub.GetComponent<AnimatedButton>()->ClickSignal.Invoke();
    EXPECT_THAT(tapped, ElementsAre(JournalModel::SpecialPage::path));
    EXPECT_FALSE(sub.Find("Badge")->IsActiveSelf());
    button.SetNewIndicatorVisible(true);
    EXPECT_TRUE(sub.Find("Badge")->IsActiveSelf());
    // The journal button knows only the sub-buttons that it made, and it made none.
    JournalButton()->SetNewIndicatorPathVisible(false);
    EXPECT_TRUE(sub.Find("Badge")->IsActiveSelf());
}

// The journal's sub-menu grows in and out, with nothing to fade its alpha back: showing it again brings it back.
TEST_F(InventoryTest, ASubMenuThatGrowsIsSeenEachTimeItShows) {
    Play("tap Backpack \n until state Inventory \n wait 0.5");
    SceneObject& apps = *dynamic_cast<View&>(*JournalButton()).Object().Find("Apps");
    SubMenu menu;
    Fields fields = Fields::Of(menu);
    for (const char* name : {"appsPanel", "appsCanvasgroup"}) {
        const Field* field = fields.Find(name);
        Owner* target = std::string_view(name) == "appsPanel" ? static_cast<Owner*>(apps.GetComponent<AnimatedPanel>())
                                                              : static_cast<Owner*>(apps.GetComponent<CanvasGroup>());
        ASSERT_TRUE(field->Type->link(field->Value, target)) << name;
    }
    menu.Awake();
    auto& group = *apps.GetComponent<CanvasGroup>();
    for (int round = 0; round < 2; ++round) {
        menu.Show();
        Play("wait 0.5");
        EXPECT_TRUE(menu.Visible());
        EXPECT_EQ(group.Alpha(), 1) << round;
        EXPECT_TRUE(group.BlocksRaycasts());
        menu.Hide();
        Play("wait 0.5");
        EXPECT_FALSE(group.BlocksRaycasts());
        EXPECT_FALSE(apps.GetComponent<AnimatedPanel>()->CurrentlyPoppedIn());
    }
}

}  // namespace
}  // namespace wf
