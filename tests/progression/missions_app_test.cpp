/*
 * Plays the missions app through scripted taps on a running street, from the backpack to the
 * device menu, the locked-app popups and the list of mission cards. Tests begin in the Idle state
 * that SetUp reaches, call OpenApps, and then mix script steps with direct looks at the views and
 * the saved records. The missions screen is resolved from the current state's context, so
 * RefreshBadge and CountTitled are for use while the Missions state is current. The last test
 * needs no street and checks the sort value alone.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/core/ref.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/signals/xp_signals.h"
#include "progression/inventory/device_button.h"
#include "progression/inventory/inventory_signals.h"
#include "progression/missions_app/missions_screen.h"
#include "shell/idle/idle_context.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

using enum InventoryItem;

/// The street with the journal and the missions app in the backpack, and a mission not yet seen.
class MissionsAppTest : public StreetTest {
public:
    void SetUp() override {
        StartFrom("mission-news");
        Play("until state Idle \n wait 1");
    }

    static Ptr<IDeviceButtonUI> Device() { return Root().Resolve<Ref<IDeviceButtonUI>>()->Live(); }
    // The buttons are reached through the concrete view, not the interface. The reference cast
    // throws std::bad_cast if the device button is of another class.
    static std::vector<Handle<DeviceSubButtonUI>> Apps() { return dynamic_cast<DeviceButtonUIView&>(*Device()).Apps(); }

    // Starts from the street and ends with the menu open, still in the Inventory state. The device
    // button is a toggle, so a second tap on it closes the menu again.
    void OpenApps() { Play("tap Backpack \n until state Inventory \n wait 0.5 \n tap DeviceButtonUI \n wait 0.5"); }

    static AnimatedPanel& RefreshBadge() {
        auto& state = static_cast<Context&>(*Root().State());
        SceneObject& screen = state.Resolve<Ref<IMissionsUI>>()->Live()->GetGameObject();
        return *screen.Find("Card/Refresh/Badge")->GetComponent<AnimatedPanel>();
    }

    /// The shown items of the list with that title.
    static int CountTitled(const std::string& title) {
        int count = 0;
        auto& state = static_cast<Context&>(*Root().State());
        for (Text* text : state.Resolve<Ref<IMissionsUI>>()->Live()->GetGameObject().GetComponentsInChildren<Text>()) {
            // A card waiting behind the refresh button has a record but must not count, so the
            // text's whole chain of parents has to be active.
            if (text->GetText() == title && text->Object().IsActiveInHierarchy()) ++count;
        }
        return count;
    }

    // Null when Missions holds no such record, which is also the case once a claim has moved it to
    // CompletedMissions.
    static std::shared_ptr<MissionModel> Record(const std::string& identifier) {
        for (const auto& record : GameState().Missions) {
            if (record->Identifier() == identifier) return record;
        }
        return nullptr;
    }
};

TEST_F(MissionsAppTest, TheMenuListsTheAppsInOrderWithWhatIsOpenAndWhatIsNew) {
    OpenApps();
    ASSERT_TRUE(Device());
    EXPECT_TRUE(Device()->SubMenuVisible());
    std::vector<InventoryItem> order;
    for (const auto& app : Apps()) order.push_back(app->AppButton);
    EXPECT_EQ(order, (std::vector<InventoryItem>{Messaging, Missions, Smartphone}));
    for (const auto& app : Apps()) {
        EXPECT_EQ(app->Available(), app->AppButton == Missions) << ToText(app->AppButton);
        EXPECT_EQ(app->NewIndicatorVisible(), app->AppButton == Missions) << ToText(app->AppButton);
    }
    // The device button carries the indicator as well, so that something new inside the menu shows
    // on the button that opens it.
    EXPECT_TRUE(dynamic_cast<AbstractGeneralButtonUIView&>(*Device()).NewIndicatorVisible());
    Play("tap DeviceButtonUI \n wait 0.5");
    EXPECT_FALSE(Device()->SubMenuVisible());
}

TEST_F(MissionsAppTest, ALockedAppSaysWhy) {
    struct Case {
        InventoryItem app;
        bool owned;
        const char* reason;
    };
    const Case cases[] = {{Messaging, false, "Messages come later"}, {Smartphone, false, "Your photo app opens"}};
    for (const Case& c : cases) {
        if (c.owned) GameState().Inventory.UnlockItem(c.app);
        OpenApps();
        std::vector<InventoryItem> tapped;
        // Declared after tapped and therefore destroyed before it, since the listener writes to
        // that vector by reference.
        Owner listening;
        Root().Resolve<DeviceAppButtonClickedEvent>()->AddListener(&listening,
                                                                   [&](InventoryItem app) { tapped.push_back(app); });
        // Apps returns a new vector on each call. Keeping one copy makes the iterator from find
        // and the end it is compared with belong to the same vector.
        const auto apps = Apps();
        const auto app = std::ranges::find(apps, c.app, [](const auto& each) { return each->AppButton; });
        ASSERT_NE(app, apps.end());
        EXPECT_FALSE((*app)->Available());
        // The words lie under the padlock's button, which takes the tap.
        Play(c.app == Messaging ? "tap \"Messages\"" : "tap \"Photos\"");
        Play("until object AppLockedPopupUI \n wait 0.5 \n expect state Inventory \n expect text \"" +
             std::string(c.reason) + "\"");
        // A locked app still announces its tap, exactly once, besides opening the popup.
        EXPECT_EQ(tapped, std::vector<InventoryItem>{c.app});
        // The back key closes the popup alone, and then the backpack.
        Play("key back \n wait 1 \n expect no-object AppLockedPopupUI \n expect state Inventory");
        Play("key back \n until state Idle \n wait 1");
        // The popup takes every touch but its OK; should the backpack close all the same, the popup goes with it.
        OpenApps();
        Play(c.app == Messaging ? "tap \"Messages\"" : "tap \"Photos\"");
        Play("until object AppLockedPopupUI \n wait 0.5");
        Root().SetContextState<IdleContext>();
        Play("until state Idle \n wait 1 \n expect no-object AppLockedPopupUI");
    }
}

TEST_F(MissionsAppTest, AnOwnedPhoneWithoutAConnectionSaysSoAndStaysClosed) {
    // Owning the phone lifts the lock, so the same tap on "Photos" now leads to the connection
    // popup instead of AppLockedPopupUI. Its Ok closes the popup and leaves the backpack open.
    GameState().Inventory.UnlockItem(InventoryItem::Smartphone);
    OpenApps();
    Play("tap \"Photos\" \n until object NoConnectionPopupUI \n wait 0.5 \n expect state Inventory");
    Play("tap NoConnectionPopupUI/Card/Ok \n wait 1 \n expect no-object NoConnectionPopupUI \n expect state Inventory");
}

TEST_F(MissionsAppTest, AClaimGivesTheRewardAndTheNextMissionWaitsBehindTheRefreshButton) {
    // The visit is saved before the app opens, so the park's card already offers its "Collect 40
    // XP" button.
    GameState().VisitedBlocks.push_back("park");
    ASSERT_TRUE(Record("VISIT_park")) << "the street offers the park's walk";
    int xp = 0;
    Owner listening;
    Root().Resolve<IncreaseXPEvent>()->AddListener(&listening, [&](int amount, XPReason) { xp += amount; });
    OpenApps();
    // The claim leaves the Missions state for StencilReward, and a tap in the middle of the screen
    // ends that and returns to the list. By then the next walk has been added to the records, but
    // its card is held back until the refresh button is tapped.
    Play(R"(tap "Missions"
            until state Missions
            wait 1
            expect text "Go for a walk"
            expect no-text "Show new missions"
            tap "Collect 40 XP"
            until state StencilReward
            wait 3
            tap 0.5 0.5
            until no-object StencilRewardUI
            wait 1
            expect state Missions
            expect no-text "Go for a walk"
            expect text "Show new missions")");
    EXPECT_TRUE(RefreshBadge().CurrentlyPoppedIn());
    EXPECT_EQ(xp, 40);
    EXPECT_FALSE(Record("VISIT_park"));
    const auto next = Record("VISIT_commercial");
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->IsSeen) << "listed, if hidden";
    // The new mission sorts among the others; the button and its badge go once nothing waits.
    Play("tap \"Show new missions\" \n wait 1 \n expect no-text \"Show new missions\"");
    EXPECT_FALSE(RefreshBadge().CurrentlyPoppedIn());
    // Both walks have the same title. The claimed card was gone before the refresh, so the one
    // counted here is the commercial walk's.
    EXPECT_EQ(CountTitled("Go for a walk"), 1);
}

TEST_F(MissionsAppTest, TheListScrollsWithTheWheelAFingerAndTheMouse) {
    OpenApps();
    Play("tap \"Missions\" \n until state Missions \n wait 1");
    auto& state = static_cast<Context&>(*Root().State());
    ScrollView& scroll =
        *state.Resolve<Ref<IMissionsUI>>()->Live()->GetGameObject().GetComponentInChildren<ScrollView>();
    EXPECT_EQ(scroll.Offset().y, 0);
    // The pointer is put over the list before the wheel turns. Each later check compares with the
    // offset reached before it, so every kind of input has to add more than 100 of its own.
    Input::PostTouchMove(Input::kMouseTouchId, Sight::FindObject("MissionsUI/Card/List").Point.value());
    Input::PostWheel(-2);
    Play("wait 1");
    const float wheeled = scroll.Offset().y;
    EXPECT_GT(wheeled, 100);
    Play("drag 0.5 0.4 0.5 0.7 0.4 \n wait 1");
    const float dragged = scroll.Offset().y;
    EXPECT_GT(dragged, wheeled + 100);
    // The mouse's button held down drags as a finger does.
    const Vec2 from = Sight::FindObject("MissionsUI/Card/List").Point.value();
    Input::PostTouchDown(Input::kMouseTouchId, from);
    // Ten moves of 30 add up to 300, the very point where the button is released, so the release
    // adds no jump. The short waits let the game run between the moves, so that it sees a drag and
    // not a single leap.
    for (int step = 1; step <= 10; ++step) {
        Play("wait 0.03");
        Input::PostTouchMove(Input::kMouseTouchId, from + Vec2{0, 30.f * step});
    }
    Input::PostTouchUp(Input::kMouseTouchId, from + Vec2{0, 300});
    Play("wait 1");
    EXPECT_GT(scroll.Offset().y, dragged + 100);
}

// A card whose mission is neither new nor done, and has no type badge, starts with its picture or title.
TEST_F(MissionsAppTest, ACardWithoutStatusOrBadgeLeavesNoBandAboveItsTitle) {
    const auto topRowOf = [](const std::string& title) -> SceneObject* {
        auto& state = static_cast<Context&>(*Root().State());
        for (Text* text : state.Resolve<Ref<IMissionsUI>>()->Live()->GetGameObject().GetComponentsInChildren<Text>()) {
            // The row named Top is a sibling of the title inside the card, so it is looked up from
            // the title's parent. Null means that no card has this title.
            if (text->GetText() == title) return text->Object().Parent()->Find("Top");
        }
        return nullptr;
    };
    // The flag sets nothing; it only says what to expect. The first pass meets the mission as new,
    // and showing the list marks it as seen, so the second pass finds the row switched off. The
    // passes cannot change places.
    for (const bool seen : {false, true}) {
        OpenApps();
        Play("tap \"Missions\" \n until state Missions \n wait 1");
        SceneObject* top = topRowOf("Paint a page's wall");
        ASSERT_TRUE(top);
        EXPECT_EQ(top->IsActiveSelf(), !seen) << "only the new label would stand in it";
        Play("key back \n until state Idle \n wait 1");
    }
}

TEST(MissionSortValue, AMainQuestThenANewMissionThenOneWhoseLastStepIsDone) {
    struct Case {
        bool main, seen, lastDone;
        int value;
    };
    // A main quest adds 100, an unseen mission 50 and a finished last step 10, so all three give
    // 160. Each weight is larger than the lower ones together (50 over 10, 100 over 60), so a
    // lesser reason can never outrank a greater one.
    const Case cases[] = {{false, true, false, 0},
                          {false, false, false, 50},
                          {false, true, true, 10},
                          {true, true, false, 100},
                          {true, false, true, 160}};
    for (const Case& c : cases)
        EXPECT_EQ(MissionSortValue(c.main, c.seen, c.lastDone), c.value) << c.main << c.seen << c.lastDone;
}

}  // namespace
}  // namespace wf
