#include "progression/missions/mission.h"
#include "gamedata/save/game_state_model.h"
#include "online/sync/sync_game_save_context.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

constexpr std::string_view kWalls = R"(
    <Use template='Graffiti/Wall' id='lanternwall' area='start' pageKey='lantern' position='0 2 6'/>
    <Use template='Graffiti/Wall' id='doorwall' area='start' pageKey='door' position='6 2 6'/>)";

/// A street with a wall for each of two pages, both collected, and so a paint mission for the first.
class MissionTest : public StreetTest {
public:
    void OfferAPaintMission() {
        BuildStreet("", kWalls);
        Play("until state Idle");
        for (const char* page : {"lantern", "door"}) GameState().Journal.GetPage(page)->IsCollected = true;
        Play("include steps/pause.steps \n include steps/unpause.steps");
    }

    static MissionModel& PaintRecord() {
        for (const auto& record : GameState().Missions) {
            if (record->MissionType == static_cast<int>(MissionType::PAINT)) return *record;
        }
        throw std::runtime_error("no paint mission");
    }
    static IMissions& Missions() { return *Root().Resolve<Ref<IMissions>>()->Live(); }
};

TEST_F(MissionTest, APaintMissionOutlivesARestartWithoutItsWall) {
    OfferAPaintMission();
    EXPECT_EQ(PaintRecord().MissionId, "lantern");
    EXPECT_EQ(Missions().GetMission("PAINT_lantern")->GetLocalizedButtonLabel(true), "Collect 40 XP");
    EXPECT_EQ(Missions().GetMission("PAINT_lantern")->GetLocalizedMissionTitle(), "Paint a page's wall");
    GameState().WallsPaintedIds.push_back("lanternwall");
    Play("include steps/pause.steps \n include steps/unpause.steps");
    ASSERT_TRUE(PaintRecord().RewardAvailable);

    // The next start loads a street without the page's wall: the record and its reward stay.
    // A restart forgets the street, so it is built again after it.
    Player().Restart();
    BuildStreet();
    Play("until state Idle \n include steps/pause.steps \n include steps/unpause.steps");
    EXPECT_EQ(PaintRecord().MissionId, "lantern");
    EXPECT_TRUE(PaintRecord().IsActive);
    EXPECT_TRUE(PaintRecord().RewardAvailable);

    // Once the wall is there again, the mission asks it.
    Player().Restart();
    BuildStreet("", kWalls);
    Play("until state Idle");
    EXPECT_TRUE(Missions().GetMission("PAINT_lantern")->AllSubMissionsCompleted());
}

TEST_F(MissionTest, ASecondLoadGivesDynamicMissionsTheTargetsOfTheNewSave) {
    OfferAPaintMission();
    // What another device saved: the mission is about the other page.
    PaintRecord().MissionId = "door";
    Play("include steps/pause.steps \n include steps/unpause.steps");

    Root().SetContextState<SyncGameSaveContext>();
    Play("until state LoadScene \n until state Idle");
    EXPECT_EQ(PaintRecord().MissionId, "door");
    ASSERT_NE(Missions().GetMission("PAINT_door"), nullptr);
    EXPECT_FALSE(Missions().GetMission("PAINT_door")->AllSubMissionsCompleted());
    GameState().WallsPaintedIds.push_back("doorwall");
    EXPECT_TRUE(Missions().GetMission("PAINT_door")->AllSubMissionsCompleted());
}

TEST_F(MissionTest, AMissionTriggerOfTheStreetSetsItsActorsOff) {
    BuildStreet(
        "", R"(<Object name='Claimed'><MissionTriggerView missionId='VISIT_park' triggerKey='park claimed'/></Object>
        <Object name='Gift'><ObjectId id='gift'/>
          <UnlockItemActor key='park claimed' actOnlyOnce='true' itemToUnlock='Messaging'/></Object>)");
    Play("until state Idle");
    ASSERT_FALSE(GameState().Inventory.HasItem(InventoryItem::Messaging));
    for (IMissionTrigger& trigger : *Root().Resolve<Refs<IMissionTrigger>>()) {
        if (trigger.MissionIdentifier() == "VISIT_park") trigger.Dispatch();
    }
    EXPECT_TRUE(GameState().Inventory.HasItem(InventoryItem::Messaging));
}

}  // namespace
}  // namespace wf
