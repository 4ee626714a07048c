/*
 * Checks how a find-item mission turns its part conditions and the inventory into counts, progress
 * and texts. The constructor fills the libraries with the dialogs, the places of two parts and the
 * words for those places; Key then builds a mission with as many conditions as asked and looks it
 * up. The first test keeps one mission and changes the inventory under it, so the answers have to
 * follow what is held at the time of asking.
 */
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/libraries/quest_meta_library.h"
#include "guides/quests/quest_missions.h"
#include "progression/mission_fixture.h"

namespace wf {
namespace {

/// The key mission: five parts to gather, its words from the quest dialogs, and where the next part lies.
class QuestMissionTest : public MissionFixture {
public:
    QuestMissionTest() {
        auto dialogs = std::make_shared<QuestLibraryModel>();
        // In the gather sentence {0} and {2} both take the total and {1} the number held. The hint
        // takes the block and phase as {0} and the area's name as {1}.
        for (const auto& [key, text] :
             {std::pair{"quest-finditem-title", "The key"}, std::pair{"quest-finditem-0", "Gather {0} parts ({1}/{2})"},
              std::pair{"quest-finditem-hint", "In {0}, near {1}"}}) {
            DialogSentence sentence;
            sentence.Text.AddTranslation("English", text);
            dialogs->DialogModels.push_back({.DialogKey = key, .Sentences = {sentence}});
        }
        Holder<QuestLibraryModel>().Set(dialogs);
        auto places = std::make_shared<QuestMetaLibraryModel>();
        // With parts 1 and 2 held the first missing one is part 3, so the hint must come from the
        // second entry and not simply from the first in the list.
        places->QuestItemMetaDatas = {
            {.BlockType = ConditionBlockType::Park,
             .PhaseType = ConditionPhaseType::Discovery,
             .ItemType = QuestItem::Community_Key_Part_1,
             .AreaNameKey = "area-willow-walk"},
            {.BlockType = ConditionBlockType::Downtown,
             .PhaseType = ConditionPhaseType::Discovery,
             .ItemType = QuestItem::Community_Key_Part_3,
             .AreaNameKey = "area-tower-street"},
        };
        Holder<QuestMetaLibraryModel>().Set(places);
        Texts({{"mission-place", "{0} {1}"},
               {"mission-place-discovery", "at dawn"},
               {"mission-place-downtown", "Downtown"},
               {"area-tower-street", "Tower Street"}});
    }

    // Item i is Community_Key_Part_i, and 0 parts gives an empty condition container. The
    // conditions are referred to by path, such as #Parts/P1, so the names written into the two
    // strings have to agree.
    FindQuestItemMission& Key(int parts, bool showHint = true) {
        std::string conditions, objects;
        for (int i = 1; i <= parts; ++i) {
            conditions += " #Parts/P" + std::to_string(i);
            objects += "<Object name='P" + std::to_string(i) + "'><QuestItemCondition item='Community_Key_Part_" +
                       std::to_string(i) + "'/></Object>";
        }
        Catalogue(
            "<Object name='Key'><FindQuestItemMission missionType='FINDITEM' missionId='community-key' "
            "xpReward='100' showHint='" +
            std::string(showHint ? "true" : "false") +
            "' gatheredQuestItemCondition='#Parts'/><Object name='Parts'><ConditionContainer conditions='" +
            conditions + "'/>" + objects + "</Object></Object>");
        // The key joins the missionType and missionId of the markup with an underscore. The cast
        // to a reference throws if the mission is of another class.
        return dynamic_cast<FindQuestItemMission&>(Mission("FINDITEM_community-key"));
    }
};

TEST_F(QuestMissionTest, CountsThePartsHeldAndPointsToTheFirstMissingOne) {
    FindQuestItemMission& key = Key(5);
    for (QuestItem part : {QuestItem::Community_Key_Part_1, QuestItem::Community_Key_Part_2})
        GameState().Inventory.AddQuestItem(part);
    EXPECT_FALSE(key.AllSubMissionsCompleted());
    EXPECT_EQ(key.Current(), 2);
    EXPECT_EQ(key.Count(), 5);
    EXPECT_FLOAT_EQ(key.Progress(), 0.4f);
    EXPECT_EQ(key.GetLocalizedMissionTitle(), "The key");
    EXPECT_EQ(key.GetLocalizedSubMissionDescription(0), "Gather 5 parts (2/5)");
    // The place reads as words of a sentence, not two names run together.
    EXPECT_EQ(key.GetLocalizedHint(), "In Downtown at dawn, near Tower Street");

    for (QuestItem part :
         {QuestItem::Community_Key_Part_3, QuestItem::Community_Key_Part_4, QuestItem::Community_Key_Part_5})
        GameState().Inventory.AddQuestItem(part);
    EXPECT_TRUE(key.AllSubMissionsCompleted());
    EXPECT_EQ(key.GetLocalizedHint(), "") << "nothing left to look for";
}

TEST_F(QuestMissionTest, WithoutPartsOrHintsItStaysQuiet) {
    FindQuestItemMission& empty = Key(0);
    EXPECT_TRUE(empty.AllSubMissionsCompleted());
    EXPECT_FLOAT_EQ(empty.Progress(), 0) << "no parts gives no progress, not a division by zero";
    EXPECT_EQ(empty.GetLocalizedSubMissionDescription(0), "Gather 0 parts (0/0)");
    // The first catalogue goes before Key loads another, since both define a mission with the same
    // type and id.
    catalogue->Destroy();
    catalogue = nullptr;
    // No part is held here, so there is something to look for, and it is showHint='false' that has
    // to keep the hint empty.
    EXPECT_EQ(Key(5, false).GetLocalizedHint(), "");
}

}  // namespace
}  // namespace wf
