/*
 * Runs the commands that pick up, collect and hide pages, and checks what they do to the journal,
 * the XP and the pages themselves. A test fills the library and the journal from short strings,
 * places CountingPage components in the scene and names one of them in the shared
 * PagePickupStatus, from which the commands take their page. Results are then read from the page's
 * counters, the flags in the journal, the recorded grants and the log. The journal must be filled
 * before a page is looked up in it.
 */
#include "journal/pages/page_commands.h"

#include "engine/scene/scene_object.h"
#include "framework/core/view.h"
#include "gamedata/game_data_test.h"
#include "gamedata/libraries/page_libraries.h"
#include "gamedata/save/game_state_model.h"
#include "journal/journal_bindings.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// Counts what the road asks of a page in the world.
class CountingPage : public View, public IPage {
public:
    Ptr<IArea> ParentArea() const override { return nullptr; }
    const std::string& PageKey() const override { return key; }
    void Hide() override { ++hidden; }
    void Pickup() override { ++pickedUp; }
    void Collect() override {}
    void Return() override {}
    void HidePickupEffectUIButtons() override {}

    std::string key;
    int hidden = 0;
    int pickedUp = 0;
};

class PageCommandsTest : public GameDataTest {
public:
    PageCommandsTest() {
        BindJournal(*root);
        root->Bind<IncreaseXPEvent>();
        root->Resolve<IncreaseXPEvent>()->AddListener(
            this, [this](int amount, XPReason reason) { grants.emplace_back(amount, reason); });
        Holder<GameStateModel>().Set(std::make_shared<GameStateModel>());
        Holder<PageMetaLibraryModel>().Set(std::make_shared<PageMetaLibraryModel>());
    }

    /// Pages of the journal as "key phase block"; a leading "+" marks one that is collected.
    void GiveJournal(std::initializer_list<std::string_view> pages) {
        // Takes each string apart at its first two spaces. "+b normal central" loses its plus, the
        // spaces are then found at 1 and 8, and the parts are "b", "normal" and "central".
        std::vector<PageMetaModel> library;
        for (std::string_view page : pages) {
            const bool collected = page.starts_with('+');
            if (collected) page.remove_prefix(1);
            const auto first = page.find(' ');
            const auto second = page.find(' ', first + 1);
            library.push_back({.PageKey = std::string(page.substr(0, first)),
                               .PhaseKey = std::string(page.substr(first + 1, second - first - 1)),
                               .BlockKey = std::string(page.substr(second + 1))});
            // The flag cannot be set yet, because the journal gets its pages only after this loop.
            // The keys also stay from one call to the next, so a test that calls this twice clears
            // them in between.
            if (collected) collectedKeys.emplace_back(library.back().PageKey);
        }
        // Populate has to read the library before the next line moves it away.
        Journal().Populate(library);
        Holder<PageMetaLibraryModel>().Get()->PageMetaModels = std::move(library);
        for (const auto& key : collectedKeys) Journal().GetPage(key)->IsCollected = true;
    }

    CountingPage& PlacePage(std::string key) {
        auto& page = SceneObject::Create(key).AddComponent<CountingPage>();
        // The key is moved only after Create has used it to name the object.
        page.key = std::move(key);
        return page;
    }
    void Pick(CountingPage& page) { root->Resolve<PagePickupStatus>()->Page = &page; }

    JournalModel& Journal() { return Holder<GameStateModel>().Get()->Journal; }

    std::vector<std::pair<int, XPReason>> grants;
    std::vector<std::string> collectedKeys;
};

// One collected page gives one grant, with the amount summed and the reason naming the largest
// group completed. From the rows, a page is worth 20, its block adds 50 (70), its phase 100 more
// (170) and the whole journal another 200 (370).
TEST_F(PageCommandsTest, CollectingGrantsMoreForEachGroupThePageCompletes) {
    struct Case {
        std::initializer_list<std::string_view> journal;
        int amount;
        XPReason reason;
    };
    const Case cases[] = {
        {{"a normal central", "b normal central", "c normal park"}, 20, XPReason::pagefound},
        {{"a normal central", "+b normal central", "c normal park"}, 70, XPReason::allpagesblock},
        {{"a normal central", "+b normal central", "+c normal park", "d storm park"}, 170, XPReason::allpagesphase},
        {{"a normal central", "+b normal central", "+c normal park", "+d storm park"}, 370, XPReason::allpages},
    };
    for (const Case& each : cases) {
        // All rows run in the same fixture, so what the last row left behind must go first.
        grants.clear();
        collectedKeys.clear();
        GiveJournal(each.journal);
        Pick(PlacePage("a"));
        EXPECT_TRUE(Run<CollectPageCommand>());
        EXPECT_THAT(grants, ElementsAre(Pair(each.amount, each.reason)));
        EXPECT_TRUE(Journal().GetPage("a")->IsCollected);
    }
}

TEST_F(PageCommandsTest, APageTheJournalLacksIsShownButNeverCollected) {
    GiveJournal({"a normal central"});
    CountingPage& stray = PlacePage("stray");
    Pick(stray);

    EXPECT_TRUE(Run<PickupPageCommand>());
    EXPECT_EQ(stray.pickedUp, 1);
    EXPECT_TRUE(Run<CollectPageCommand>());
    EXPECT_THAT(grants, IsEmpty());
    // One warning comes from each of the two commands, although both return true.
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("page-key 'stray' cannot be found"),
                                                        HasSubstr("page-key 'stray' cannot be found")));
}

TEST_F(PageCommandsTest, PickingUpMarksFoundButNotCollected) {
    GiveJournal({"a normal central"});
    CountingPage& page = PlacePage("a");
    Pick(page);

    Run<PickupPageCommand>();
    EXPECT_TRUE(Journal().GetPage("a")->IsFound);
    EXPECT_FALSE(Journal().GetPage("a")->IsCollected);
}

// Two pages share the key "a", and both must go. Page b is found but not collected and c is
// neither, so both stay.
TEST_F(PageCommandsTest, OnlyCollectedPagesAreHiddenWhateverTheirFoundFlag) {
    GiveJournal({"+a normal central", "b normal central", "c normal central"});
    Journal().GetPage("b")->IsFound = true;
    CountingPage& a = PlacePage("a");
    CountingPage& alsoA = PlacePage("a");
    CountingPage& b = PlacePage("b");
    CountingPage& c = PlacePage("c");
    // The command works on the pages in this collection, and PlacePage does not add them to it.
    for (CountingPage* page : {&a, &alsoA, &b, &c}) root->Resolve<Refs<IPage>>()->Add(page);

    Run<HideFoundPagesCommand>();
    EXPECT_EQ(a.hidden, 1);
    EXPECT_EQ(alsoA.hidden, 1);
    EXPECT_EQ(b.hidden + c.hidden, 0);
}

}  // namespace
}  // namespace wf
