/*
 * Plays quest items in a small street: tapping them, reading their dialogs, what lands in the
 * inventory, when they show, how a key part spins, and the conditions that count items.
 * QuestItemTest builds the street, waits for Idle and records dialog triggers from a listener on
 * the root context. The tests act through scripts given to Play, through signals on the root or by
 * changing the inventory directly. Items are shown or hidden when the exploring state is entered,
 * so a test that changes the inventory has to walk on and wait for Idle before it looks at them.
 */
#include "engine/core/resources.h"
#include "engine/platform/preferences.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "guides/dialog/dialog_commands.h"
#include "guides/quests/quest_item.h"
#include "guides/quests/quest_item_condition.h"
#include "guides/quests/quest_item_view.h"
#include "guides/quests/quest_pickup_animation.h"
#include "progression/missions/mission.h"
#include "support/game/street_test.h"
#include "world/actors/trigger_signals.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A key part of the test's own lies in the second area, with a trigger on its dialog; two parts without a visual lie
/// in the first, one of them counting on a mission, and an actor gives posters.
class QuestItemTest : public StreetTest, public Owner {
public:
    QuestItemTest() {
        // The one Picture object is tap target, spinning key and trail at once. Its resting height
        // of 1 and its particle lifetime of 0.8 are the values that the spin test compares with.
        Resources::Provide("Quests/Visuals/TestPart.xml", R"(<Object name='TestPart'>
            <QuestItemVisualKey visibility='#Picture' key='#Picture' trailRenderer='#Picture'/>
            <Object name='Picture' position='0 1 0'><SphereCollider radius='1'/><Quad size='1.5'/>
                <RendererVisibility/><ParticleSystem lifetime='0.8'/></Object></Object>)");
        // The part with a dialog belongs to 'next', so a test has to call WalkOn before it can be
        // tapped. Later differs from it in having a condition: its visual waits until a poster is
        // held.
        BuildStreet("", R"(
            <Object name='Part' position='4.5 0 -2'>
                <QuestItemView ParentAreaViewReference='next' visualPrefab='Quests/Visuals/TestPart'
                               questKey='community-key-part-3' questItemType='Community_Key_Part_3'
                               additionalItemGiven='Community_Key_Part_2'/></Object>
            <Object name='Lost' position='0.5 0 -2'>
                <QuestItemView ParentAreaViewReference='start' questItemType='Community_Key_Part_5'/></Object>
            <Object name='Triggers'><DialogTriggerView dialogKey='community-key-part-3' triggerKey='found'/></Object>
            <Object name='Counted' position='0.5 0 -2'>
                <QuestItemKeyView ParentAreaViewReference='start' questItemType='Community_Key_Part_1' questKey='one-more'
                                  lastItemKey='the-last' missionIdentifier='FINDITEM_key'/></Object>
            <Object name='Later' position='0.5 0 -2'>
                <QuestItemView ParentAreaViewReference='start' visualPrefab='Quests/Visuals/TestPart'
                               questItemType='Community_Key_Part_4' spawnVisualCondition='#Later/NeedsPoster'/>
                <Object name='NeedsPoster'><QuestItemCondition item='Community_Poster'/></Object></Object>
            <Object name='Giver'><ObjectId id='giver'/><GiveQuestItemActor key='poster' itemToGive='Community_Poster'/></Object>)");
        // The items without a visual are logged as errors while the street starts, so the
        // allowance has to stand before the wait for Idle.
        Play("allow-error \"shows nothing\" \n until state Idle");
        Root().Resolve<TriggerDialogEvent>()->AddListener(this, [this](std::string key) { triggers.push_back(key); });
    }

    // Returns the registered item of a kind. The kind must be one that the street holds, because
    // the result of the search is dereferenced as it is, and the cast throws for an item that is
    // not a QuestItemView.
    static QuestItemView& Item(QuestItem type) {
        const Ptr<IQuestItem> item = Root().Resolve<Refs<IQuestItem>>()->Find(
            [type](const IQuestItem& each) { return each.QuestItemType() == type; });
        return dynamic_cast<QuestItemView&>(*item);
    }
    static QuestItemView& Part() { return Item(QuestItem::Community_Key_Part_3); }

    std::vector<std::string> triggers;
};

TEST_F(QuestItemTest, AnItemClosedEarlyGivesNothingAndReadToTheEndGoesIntoTheBackpack) {
    // Without a visual an item is logged and left out, and the others go on.
    EXPECT_EQ(Root().Resolve<Refs<IQuestItem>>()->Count(), 4);
    EXPECT_TRUE(Part().IsActive());
    WalkOn();
    // First round: the dialog is left with the back key before it has been read. The item has to
    // stay active, as the second round taps the same picture again.
    Play(R"(until state Idle
            tap Part/TestPart/Picture
            until state QuestDialog
            wait 1
            key back
            until state Idle)");
    EXPECT_THAT(GameState().Inventory.QuestItems, IsEmpty());
    EXPECT_TRUE(Part().IsActive());

    // Second round: two steps to the next sentence bring the dialog to its end, and only then are
    // the items handed over.
    Play(R"(wait 1
            tap Part/TestPart/Picture
            until state QuestDialog
            expect text "thumbprint"
            include steps/next-sentence.steps
            include steps/next-sentence.steps
            until state Idle)");
    // The item first, then what it brings along; a quest dialog is not counted as a dialog.
    EXPECT_THAT(GameState().Inventory.QuestItems,
                ElementsAre(QuestItem::Community_Key_Part_3, QuestItem::Community_Key_Part_2));
    // The street ties this trigger to the part's dialog key. A single entry for two openings of
    // the dialog shows that the cancelled round fired nothing.
    EXPECT_THAT(triggers, ElementsAre("found"));
    EXPECT_THAT(GameState().DialogLogs, IsEmpty());
    EXPECT_FALSE(Part().IsActive());
    Play("expect no-object TestPart");
}

TEST_F(QuestItemTest, TheDebugSwitchGivesTheItemAsTheDialogOpens) {
    // Set before the tap, so that it is in force when the dialog opens. The script below steps
    // through no sentence and still expects the state to return to Idle with the item given.
    Preferences::SetInt(kSkipDialogsKey, 1);
    WalkOn();
    Play("until state Idle \n tap Part/TestPart/Picture \n until state QuestDialog \n until state Idle");
    EXPECT_EQ(GameState().Inventory.HasQuestItemAmount(QuestItem::Community_Key_Part_3), 1);
}

TEST_F(QuestItemTest, AnItemHeldBackByItsConditionAppearsWhenExploringResumesOnceItHolds) {
    EXPECT_FALSE(Item(QuestItem::Community_Key_Part_4).IsActive());
    GameState().Inventory.AddQuestItem(QuestItem::Community_Poster);
    EXPECT_FALSE(Item(QuestItem::Community_Key_Part_4).IsActive()) << "not before the state is entered";
    // Walking leaves the exploring state, and the wait for Idle ends once it has been entered
    // again, which is when the condition is looked at anew.
    WalkOn();
    Play("until state Idle");
    EXPECT_TRUE(Item(QuestItem::Community_Key_Part_4).IsActive());
}

// The tap event is dispatched directly instead of through a touch on the picture, so neither the
// collider nor the camera can be what stops it. The item's area is left to decide.
TEST_F(QuestItemTest, AnItemOfAnotherAreaCannotBeTapped) {
    // From the first area the part stands in view, but belongs to the next one.
    Root().Resolve<QuestItemTappedEvent>()->Dispatch(Handle<IQuestItem>(&Part()));
    // The second gives a dialog time to open, so that the state is not checked before a wrong
    // reaction could show.
    Play("wait 1 \n expect state Idle");
}

TEST_F(QuestItemTest, AHeldKindStaysHiddenWhenExploringResumes) {
    GameState().Inventory.AddQuestItem(QuestItem::Community_Key_Part_3);
    WalkOn();
    Play("until state Idle \n wait 1");
    EXPECT_FALSE(Part().IsActive());
    // A hidden item also gives no place to look at, so callers of GetLookAtLocation have to be
    // ready for null.
    EXPECT_EQ(Part().GetLookAtLocation(), nullptr);
}

// Seconds from the first call: at 0.3 the key has risen from 1 to 1.5, at 1.3 the second call
// comes, at 2.5 the trail is still shortened, and at 3.0 everything is at rest. Had the second
// call started the spin again, it would be only 1.7 seconds in at the end and still under way.
TEST_F(QuestItemTest, AKeyPartSpinsOnceAtATimeAndSettlesWithItsWholeTrail) {
    SceneObject& picture = *Part().Object().Find("TestPart/Picture");
    const Vec3 rest = picture.LocalPosition();
    const ParticleSystem& trail = *picture.GetComponent<ParticleSystem>();
    Part().GrabAttention();
    Play("wait 0.3");
    EXPECT_NEAR(picture.LocalPosition().y, 1.5f, 0.01f);
    Play("wait 1");
    Part().GrabAttention();  // still turning: ignored
    Play("wait 1.2");
    EXPECT_LT(trail.Lifetime().y, 0.8f);
    Play("wait 0.5");
    EXPECT_EQ(picture.LocalPosition(), rest);
    // Both numbers of the lifetime have to return to 0.8. Otherwise each spin would leave the
    // trail shorter than it found it.
    EXPECT_EQ(trail.Lifetime(), Vec2(0.8f));
    EXPECT_FALSE(
        dynamic_cast<QuestItemVisualKey&>(*picture.Parent()->GetComponent<QuestItemVisual>()).IsGrabbingAttention());
}

TEST_F(QuestItemTest, ACountOfItemsIsAtLeastOrExactlyTheAmount) {
    Resources::Provide("Needs.xml", R"(<Object><QuestItemCondition item='Community_Poster' amountNeeded='2'/>
        <Object name='Exact'><QuestItemCondition item='Community_Poster' amountNeeded='2' exactAmount='true'/></Object>
        </Object>)");
    SceneObject& needs = InstantiateViewPrefab(Root(), "Needs")->Object();
    // This condition leaves exactAmount out and so shows the default, which is at least the
    // amount; the one on the child asks for the exact amount.
    QuestItemCondition& atLeast = *needs.GetComponent<QuestItemCondition>();
    QuestItemCondition& exact = *needs.Find("Exact")->GetComponent<QuestItemCondition>();
    for (const auto& [held, holdsAtLeast, holdsExactly] :
         {std::tuple{1, false, false}, {2, true, true}, {3, true, false}}) {
        // The list is replaced rather than added to, so each row starts with just the posters it
        // names: 1 meets neither condition, 2 meets both, and 3 meets only the one without
        // exactAmount.
        GameState().Inventory.QuestItems.assign(held, QuestItem::Community_Poster);
        EXPECT_EQ(atLeast.Check(), holdsAtLeast) << held;
        EXPECT_EQ(exact.Check(), holdsExactly) << held;
    }
    // SetName names the object after the kind and the amount needed, not after the three posters
    // held at this point.
    exact.SetName();
    EXPECT_EQ(exact.Object().Name(), "Needs item : Community_Poster (2)");
}

TEST_F(QuestItemTest, EveryCopyGivenCounts) {
    // The key is that of the Giver in the street. The same trigger twice must leave two entries:
    // the actor is not used up, and the inventory keeps duplicates.
    for (int round = 0; round < 2; ++round) Root().Resolve<TriggerEvent>()->Dispatch("poster");
    EXPECT_EQ(GameState().Inventory.HasQuestItemAmount(QuestItem::Community_Poster), 2);
}

/// A find-item mission of five parts, of which the test says how many are found.
class FindingMission : public View, public IMission {
public:
    void LoadMissionIdentifier(const std::string&) override {}
    void ResetDynamicMissionIdentifier() override {}
    bool IsAvailable() override { return true; }
    bool IsValid() const override { return true; }
    bool IsMainQuest() const override { return false; }
    MissionRepeatType Repeat() const override { return MissionRepeatType::NEVER; }
    MissionType Type() const override { return type; }
    const std::string& Id() const override { return id; }
    int XPReward() const override { return 0; }
    std::shared_ptr<Sprite> TargetImage() const override { return nullptr; }
    Color TargetImageColor() const override { return Color::White; }
    std::shared_ptr<Sprite> StickerReward() const override { return nullptr; }
    bool IsSeen() const override { return true; }
    void SetIsSeen(bool) override {}
    std::string GetLocalizedMissionTitle() const override { return ""; }
    std::string GetLocalizedSubMissionDescription(int) const override { return ""; }
    std::string GetLocalizedButtonLabel(bool) const override { return ""; }
    std::string GetLocalizedHint() const override { return ""; }
    int SubMissionCount() const override { return 5; }
    // Parts count as found from the front: with found at 3, indexes 0 to 2 are completed while 3
    // and 4 are open.
    bool SubMissionCompleted(int index) override { return index < found; }
    // The 5 has to stay equal to SubMissionCount, or the mission could be complete with parts
    // still open.
    bool AllSubMissionsCompleted() override { return found == 5; }

    MissionType type = MissionType::FINDITEM;
    const std::string id = "key";
    int found = 0;
};

// Answers only the lookup by a single identifier string, the form in which the part's
// missionIdentifier is written; the lookups by type find nothing.
class FindingMissions : public View, public IMissions {
public:
    std::vector<Handle<IMission>> GetMissionsOfType(MissionType) const override { return {}; }
    Ptr<IMission> GetMission(MissionType, const std::string&) const override { return nullptr; }
    /// Whatever is asked, so that the part has to look at the kind itself.
    Ptr<IMission> GetMission(const std::string&) const override { return mission; }
    void ResetAllDynamicIdentifiers() override {}

    FindingMission* mission = nullptr;
};

TEST_F(QuestItemTest, AKeyPartSaysItsLastWordsOnlyAsTheOnePartStillMissing) {
    auto& missions = Root().InstantiateView<FindingMissions>();
    missions.mission = &Root().InstantiateView<FindingMission>();
    Root().Resolve<Ref<IMissions>>()->Set(&missions);
    const Ptr<IQuestItem> counted = Root().Resolve<Refs<IQuestItem>>()->Find(
        [](const IQuestItem& item) { return item.QuestItemType() == QuestItem::Community_Key_Part_1; });
    // Of five parts, 3 found leaves two missing, so the ordinary key is used, and 4 found leaves
    // one, so the last words are due. The third row has the same 4 found, but its mission is not
    // of the find-item type and must not bring them.
    for (const auto& [type, found, key] : {std::tuple{MissionType::FINDITEM, 3, "one-more"},
                                           {MissionType::FINDITEM, 4, "the-last"},
                                           {MissionType::FIND, 4, "one-more"}}) {
        missions.mission->type = type;
        missions.mission->found = found;
        EXPECT_EQ(counted->QuestItemKey(), key) << found;
    }
}

}  // namespace
}  // namespace wf
