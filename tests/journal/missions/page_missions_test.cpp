/*
 * Checks how each kind of journal mission picks its goal, counts progress and words its texts. The
 * constructor supplies the texts and a catalogue with one definition per kind; Journal then fills
 * the game state and the page library, and OfType hands out the mission under test. A mission
 * loaded without an identifier picks its goal from the current game state, so pages, words and
 * open places have to be set before LoadMissionIdentifier. Progress and descriptions follow the
 * live state afterwards, which is why the tests change it between expectations without loading
 * again.
 */
#include "gamedata/libraries/page_libraries.h"
#include "progression/mission_fixture.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Page {
    const char *Key, *Block, *Phase;
    bool Collected = false;
};

/// One definition of each journal kind, over a journal of the test's pages.
class PageMissionsTest : public MissionFixture {
public:
    PageMissionsTest() {
        // Blocks, phases and the phase mission's id are looked up as text keys too: park,
        // disruption and outro become the names shown in hints and descriptions.
        Texts({{"mission-write-0", "Write {0} words"},
               {"mission-find-0", "Find \"{0}\""},
               {"mission-find-hint-cold", "Look in {0}, {1}"},
               {"mission-find-hint-warm", "Around {0}"},
               {"mission-phase-0", "Keep {0} pages"},
               {"mission-phase-1", "Reach {0}"},
               {"mission-phase-hint-final", "Nearly home"},
               {"mission-reflect-0", "Read \"{0}\" again"},
               {"mission-paint-far", "Paint \"{2}\" in {0}, {1}"},
               {"mission-paint-close", "Paint \"{3}\" at {0}"},
               {"outro", "The new morning"},
               {"park", "The park"},
               {"disruption", "The Storm"}});
        // A value such as '#Words' points to the child object of that name, so a mission and its
        // condition must agree on it. Words, Page, Answer and Wall carry no settings, because
        // their goal depends on what the mission settles on; Pages and Morning are fixed here.
        Catalogue(R"(
            <Object name='Write'><WriteMission missionType='WRITE' missionRepeatType='DAILY' xpReward='30'
                MinimumRequiredWords='50' MaximumRequiredWords='200' wordsWrittenCondition='#Words'/>
              <Object name='Words'><TotalWordsWrittenCondition/></Object></Object>
            <Object name='Find'><FindMission missionType='FIND' xpReward='30' pageKeyCondition='#Page'/>
              <Object name='Page'><PageKeyCondition/></Object></Object>
            <Object name='Reflect'><ReflectMission missionType='REFLECT' xpReward='30' updatedAnswerCondition='#Answer'/>
              <Object name='Answer'><UpdatedAnswerCondition/></Object></Object>
            <Object name='Phase'><PhaseMission missionType='PHASE' missionId='outro' xpReward='50'
                pageAmountCondition='#Pages' visitedCondition='#Morning'/>
              <Object name='Pages'><PageAmountCondition requiredPagesAmount='10'/></Object>
              <Object name='Morning'><VisitedCondition phaseType='Normal'/></Object></Object>
            <Object name='Paint'><PaintWallMission missionType='PAINT' xpReward='40' paintWallCondition='#Wall'/>
              <Object name='Wall'><PaintWallCondition/></Object></Object>)");
    }

    // Each page goes into two stores: the journal, which holds its progress, and the meta library,
    // which holds its title. Numbers count from 1 in the order given. Pages are appended but the
    // library is replaced, so call this once per test.
    void Journal(std::initializer_list<Page> pages) {
        auto library = std::make_shared<PageMetaLibraryModel>();
        int number = 0;
        for (const Page& page : pages) {
            GameState().Journal.Pages.push_back(std::make_shared<PageModel>(PageModel{.PageKey = page.Key,
                                                                                      .IsCollected = page.Collected,
                                                                                      .PageNumber = ++number,
                                                                                      .BlockKey = page.Block,
                                                                                      .PhaseKey = page.Phase}));
            PageMetaModel meta{.PageKey = page.Key, .PhaseKey = page.Phase, .BlockKey = page.Block};
            meta.Title.AddTranslation("English", std::string("The ") + page.Key);
            library->PageMetaModels.push_back(std::move(meta));
        }
        Holder<PageMetaLibraryModel>().Set(library);
    }

    // The reference leads to the live mission, which keeps its goal from one load to the next.
    IMission& OfType(MissionType type) { return *Missions().GetMissionsOfType(type).at(0); }
};

TEST_F(PageMissionsTest, AWriteMissionAsksAsManyWordsAgainAsAPageGetsWithinItsBounds) {
    IMission& write = OfType(MissionType::WRITE);
    write.LoadMissionIdentifier("");
    EXPECT_EQ(write.Id(), "") << "no page collected, no goal";

    Journal({{"a", "park", "normal", true}, {"b", "park", "normal", true}, {"c", "park", "normal", true}});
    GameState().WordsWritten = 120;
    write.LoadMissionIdentifier("");
    // The identifier holds the words at the start and at the goal. 120 words over 3 pages make 40
    // a page, raised to the minimum of 50, so the goal is 120 + 50 = 170.
    EXPECT_EQ(write.Id(), "120-170");
    GameState().WordsWritten = 169;
    EXPECT_FALSE(write.AllSubMissionsCompleted());
    GameState().WordsWritten = 150;
    // Progress is the words written since the start, held between 0 and the amount asked: 150 -
    // 120 = 30, while 100 would give -20 and 400 would give 280.
    EXPECT_EQ(write.GetLocalizedSubMissionDescription(0), "Write 50 words (30/50)");
    GameState().WordsWritten = 100;
    EXPECT_EQ(write.GetLocalizedSubMissionDescription(0), "Write 50 words (0/50)") << "fewer words than at the start";
    GameState().WordsWritten = 400;
    EXPECT_EQ(write.GetLocalizedSubMissionDescription(0), "Write 50 words (50/50)");
    EXPECT_TRUE(write.AllSubMissionsCompleted());

    // A saved goal comes back as it was; anything but two numbers changes nothing.
    for (const char* broken : {"ten-twenty", "1-2-3", "12", "-"}) {
        // The mission still holds 120-170, so a broken identifier must neither clear that goal nor
        // make it pick a new one.
        write.LoadMissionIdentifier(broken);
        EXPECT_EQ(write.Id(), "120-170") << broken;
    }
    write.LoadMissionIdentifier("7-9");
    // A loaded goal is not fitted to the bounds again: 9 - 7 = 2 stays, though the minimum is 50.
    // The 400 words in the game state are far past it, so the count is capped at 2.
    EXPECT_EQ(write.GetLocalizedSubMissionDescription(0), "Write 2 words (2/2)");
}

TEST_F(PageMissionsTest, AFindMissionChoosesAPageThatCanBeReachedAndTellsWhereItIs) {
    // The first page is already collected and the second lies in a block that is not opened, which
    // leaves far as the sole candidate. The expected identifier therefore does not depend on how
    // the mission picks among several.
    Journal(
        {{"kept", "park", "disruption", true}, {"locked", "downtown", "disruption"}, {"far", "park", "disruption"}});
    IMission& find = OfType(MissionType::FIND);
    find.LoadMissionIdentifier("");
    EXPECT_EQ(find.Id(), "") << "nothing open yet";

    GameState().AccessibleBlocks = {"park"};
    GameState().VisitedPhases = {"disruption"};
    find.LoadMissionIdentifier("");
    ASSERT_EQ(find.Id(), "far");
    EXPECT_EQ(find.GetLocalizedSubMissionDescription(0), "Find \"The far\"");
    GameState().CurrentBlock = "Central";
    EXPECT_EQ(find.GetLocalizedHint(), "Look in The park, The Storm");
    // The page's own keys are park and disruption in small letters, so getting the nearby hint
    // also shows that the current place is matched without regard to case.
    GameState().CurrentBlock = "Park";
    GameState().CurrentPhase = "Disruption";
    EXPECT_THAT(find.GetLocalizedHint(), testing::StartsWith("Around "));
    TakeLog(LogLevel::Warning);
}

TEST_F(PageMissionsTest, TextsCountAndNameTheirPages) {
    Journal({{"a", "park", "disruption", true}, {"b", "park", "disruption", true}});
    for (int i = 0; i < 10; ++i) {
        // These ten bring the collected pages to 12, which the phase mission shows as 10, capped
        // at its required amount. Their answers are marked as updated, so the reflect mission can
        // choose only between a and b.
        GameState().Journal.Pages.push_back(std::make_shared<PageModel>(
            PageModel{.PageKey = "more" + std::to_string(i), .IsCollected = true, .IsAnswerUpdated = true}));
    }
    IMission& phase = OfType(MissionType::PHASE);
    EXPECT_EQ(phase.GetLocalizedSubMissionDescription(0), "Keep 10 pages (10/10)");
    EXPECT_EQ(phase.GetLocalizedSubMissionDescription(1), "Reach The new morning");
    // The two conditions are numbered 0 and 1; an index past them gives an empty text instead of
    // an error.
    EXPECT_EQ(phase.GetLocalizedSubMissionDescription(2), "");
    EXPECT_EQ(phase.GetLocalizedHint(), "Nearly home");

    IMission& reflect = OfType(MissionType::REFLECT);
    reflect.LoadMissionIdentifier("");
    // Both a and b qualify, and the first in the journal is taken. The #1 in its text is the page
    // number.
    ASSERT_EQ(reflect.Id(), "a");
    EXPECT_EQ(reflect.GetLocalizedSubMissionDescription(0), "Read \"The a\" again (#1)");
    EXPECT_FALSE(reflect.AllSubMissionsCompleted());
    GameState().Journal.Pages[0]->IsAnswerUpdated = true;
    EXPECT_TRUE(reflect.AllSubMissionsCompleted());

    IMission& paint = OfType(MissionType::PAINT);
    paint.LoadMissionIdentifier("b");
    // The sentence takes the title with a small first letter, so the library's The b reads the b.
    EXPECT_EQ(paint.GetLocalizedSubMissionDescription(0), "Paint \"the b\" in The park, The Storm");

    // A page that has left the journal leaves its missions without words, not broken.
    GameState().Journal.Pages.clear();
    EXPECT_EQ(reflect.GetLocalizedSubMissionDescription(0), "");
    EXPECT_EQ(paint.GetLocalizedSubMissionDescription(0), "");
    // The phase mission counts pages without being tied to one, so its text stays and the count
    // falls to 0.
    EXPECT_EQ(phase.GetLocalizedSubMissionDescription(0), "Keep 10 pages (0/10)");
}

}  // namespace
}  // namespace wf
