/*
 * Tests the player's records: journal pages, inventory, moods, photo hunts and shared walls. Most
 * tests build a model directly, change it and query it, without loading or saving a game. The
 * journal tests fill theirs from a small library of one-letter pages, and the hunt test steps the
 * shared Clock.
 */
#include "engine/core/global.h"
#include "gamedata/records/page_meta_model.h"
#include "gamedata/save/game_state_model.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;

using RecordsTest = EngineTest;

/// One page for each letter, in the park of the first phase.
std::vector<PageMetaModel> Library(std::string_view keys) {
    std::vector<PageMetaModel> library;
    for (const char key : keys) library.push_back({.PageKey = {key}, .PhaseKey = "normal", .BlockKey = "park"});
    return library;
}

TEST_F(RecordsTest, PopulatingTheJournalKeepsAnswersAndFollowsTheLibrary) {
    JournalModel journal;
    journal.Populate(Library("abc"));
    // The answer is given between the two calls, so the second Populate has an existing page to
    // carry over.
    journal.GetPage("c")->Answer = "mine";
    journal.Populate(Library("dcad"));

    std::string order;
    for (const auto& page : journal.Pages) order += page->PageKey + std::to_string(page->PageNumber);
    // Page b is gone because the new library lacks it. The d stands twice in "dcad" and its last
    // place counts, while numbers are positions in the library, so c, a and d get 2, 3 and 4.
    EXPECT_EQ(order, "c2a3d4");
    EXPECT_EQ(journal.GetPage("c")->Answer, "mine");
    EXPECT_EQ(journal.PageWrittenCount(), 1);
}

TEST_F(RecordsTest, TheWalkToACollectedPageEndsAfterOneLap) {
    struct Case {
        const char* name;
        std::string_view collected;  ///< One letter for each page: 'x' collected.
        int from;                    ///< An index into the list; negative or past the end is no page.
        int next, previous;          ///< Indices of the pages walked to; -1 for none.
    };
    const Case cases[] = {
        {"nothing collected", "....", 2, -1, -1},
        {"nothing collected, from no page", "....", -5, -1, -1},
        {"an empty journal", "", 0, -1, -1},
        {"the only collected page", ".x..", 1, 1, 1},
        {"one, from another page", ".x..", 3, 1, 1},
        {"the last wraps to the first", ".x.x", 3, 1, 1},
        {"from no page", ".x.x", -1, 1, 3},
        {"from a stale index past the end", ".x.x", 9, 1, 3},
        {"a stale index with nothing collected", "....", 9, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JournalModel journal;
        // Cuts the library to the length of the pattern, so the empty pattern gives a journal
        // without pages.
        journal.Populate(Library(std::string("abcd").substr(0, c.collected.size())));
        for (std::size_t index = 0; index < c.collected.size(); ++index) {
            journal.Pages[index]->IsCollected = c.collected[index] == 'x';
        }
        // The walk returns a page, and GetPageIndex turns it back into an index, with -1 when
        // there was none. From index 3 in ".x.x" the next page wraps round to 1; from 9 the walk
        // starts afresh, as it does from -1.
        EXPECT_EQ(journal.GetPageIndex(journal.GetNextFoundPage(c.from)), c.next);
        EXPECT_EQ(journal.GetPageIndex(journal.GetPreviousFoundPage(c.from)), c.previous);
    }
}

TEST_F(RecordsTest, TheJournalCountsCollectedPages) {
    JournalModel journal;
    journal.Populate(Library("abcd"));
    // With nothing collected, "no page" counts as both ends of the list.
    EXPECT_TRUE(journal.IsTopMostFoundPage(-1));
    EXPECT_TRUE(journal.IsBottomMostFoundPage(-1));

    journal.Pages[1]->IsCollected = journal.Pages[3]->IsCollected = true;
    EXPECT_TRUE(journal.IsTopMostFoundPage(1));
    EXPECT_EQ(journal.GetLastFoundPageIndex(), 3);
    // The library's keys are "normal" and "park", so this also shows that case is ignored when
    // they are compared.
    EXPECT_EQ(journal.GetFoundPageCountInBlock("Normal", "Park"), 2);
    EXPECT_FALSE(journal.AreAllPagesInPhaseCollected("Normal"));
    // A block without pages has none left to find and counts as complete.
    EXPECT_TRUE(journal.AreAllPagesInBlockFound("Normal", "Hall"));
}

TEST_F(RecordsTest, AnItemIsAnnouncedAndMarkedNewOnlyOnce) {
    using enum InventoryItem;
    std::vector<InventoryItem> announced;
    // The listener must be added before the first unlock, or the map would be missing from the
    // list.
    Global<InventoryEvents>().ItemUnlocked.AddListener(this, [&](InventoryItem item) { announced.push_back(item); });
    InventoryModel inventory;
    inventory.UnlockItem(Map);
    inventory.RemoveItemFromNewItems(Map);
    EXPECT_FALSE(inventory.HasDevice());
    // The map is unlocked already, so it is neither announced a second time nor put back among the
    // new items. Messaging is announced but gets no mark as new.
    inventory.UnlockAllItems();

    EXPECT_THAT(announced, ElementsAre(Map, Journal, Smartphone, Missions, Messaging));
    EXPECT_THAT(inventory.NewItems, ElementsAre(Journal, Smartphone, Missions));
}

TEST_F(RecordsTest, AMoodChangeIsPositiveForAnImprovement) {
    using enum CheckInType;
    const auto change = [](CheckInType typeBefore, int before, CheckInType typeAfter, int after) {
        return PlayerMoodModel{{{.Moment = CheckInMoment::BEFORE_EXERCISE, .Type = typeBefore, .Mood = before},
                                {.Moment = CheckInMoment::AFTER_EXERCISE, .Type = typeAfter, .Mood = after}}}
            .GetLastExerciseMoodChange();
    };
    // For an unpleasant mood a drop is the improvement, 8 - 3 = 5; for a pleasant one it is the
    // rise, 6 - 2 = 4. Two different moods cannot be compared and give 0.
    EXPECT_EQ(change(ANXIOUS, 8, ANXIOUS, 3), 5);
    EXPECT_EQ(change(HOPEFUL, 2, HOPEFUL, 6), 4);
    EXPECT_EQ(change(SAD, 8, ANGRY, 3), 0);
}

TEST_F(RecordsTest, AHuntRunsByCalendarDaysButStartsAtItsHour) {
    const auto march = [](int day, int hour) { return CivilTime{2024, 3, day, hour}.ToDateTime().value(); };
    const PhotoHuntModel hunt{.Date = march(1, 9), .Duration = 7, .PostedPhotoId = 4};
    Clock::SetUtcOffset({});
    Clock::StepFrom(march(1, 8));
    // An hour before the start the hunt is active by its date, but the posted photo does not
    // complete it yet.
    EXPECT_TRUE(hunt.IsActive() && !hunt.IsCompleted());
    // March 8 is 7 days after the start and still belongs to the hunt, up to its last hour.
    // Midnight brings the eighth day and ends it, even though fewer than 8 times 24 hours have
    // passed since 9 o'clock.
    Clock::StepFrom(march(8, 23));
    EXPECT_TRUE(hunt.IsActive() && hunt.IsCompleted());
    Clock::StepFrom(march(9, 0));
    EXPECT_TRUE(hunt.IsInPast());
}

TEST_F(RecordsTest, ASharedWallKeepsItsLockWhenItsSessionChanges) {
    SharedWallModel walls;
    walls.SetWallLockTime("wall", true, 5);
    // The wall has no session yet, so the time given above does not stick.
    EXPECT_EQ(walls.GetWallLockTime("wall"), SharedWallModel::kNoLockTime);

    walls.SetSessionId("wall", "AAAA");
    walls.SetWallLockTime("wall", false, 5);
    walls.SetWallLock("wall", true);
    walls.SetSessionId("wall", "BBBB");
    EXPECT_TRUE(walls.GetWallLock("wall"));
    EXPECT_EQ(walls.GetWallLockTime("wall"), 5);
    EXPECT_EQ(walls.GetSessionId("wall"), "BBBB");
}

}  // namespace
}  // namespace wf
