/*
 * Opens the journal on its path page in a running street and checks the bars, the titles granted
 * and the popup with a category's counters. Each test changes the game state first and then calls
 * Open, which enters JournalContext and waits for it to settle. The static helpers look up the
 * page, the path and the popups afresh on each call, so they follow what is on screen now. Input
 * comes either from played scripts or from direct calls to the widgets.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/canvas_ui.h"
#include "gamedata/save/game_state_model.h"
#include "journal/book/journal_book_signals.h"
#include "journal/book/journal_book_ui.h"
#include "journal/book/journal_page_ui_view.h"
#include "journal/path/journal_path_category_popup_ui.h"
#include "journal/path/journal_path_visual_ui.h"
#include "shell/screens/journal/journal_context.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

// The value of CurrentPageIndex that opens the journal on the path page.
constexpr int kPath = -4;

/// The morning with three pages in the journal, opened on the path page.
class JournalPathTest : public StreetTest {
public:
    void SetUp() override {
        StartFrom("morning-pages");
        Play("until state Idle \n wait 1");
    }

    void Open() {
        // The index has to be set before the state is entered, so that the journal opens on this
        // page.
        GameState().Journal.CurrentPageIndex = kPath;
        Root().SetContextState<JournalContext>();
        Play("until state Journal \n wait 1");
    }
    // The cast is unchecked, so this may be called only while a Context is the root's current
    // state, which holds after Open.
    static Context& Journal() { return static_cast<Context&>(*Root().State()); }
    static JournalPageUIView& View(PageLabel label = PageLabel::Active) {
        // A view of another type would make this cast throw std::bad_cast rather than give a bad
        // reference.
        return dynamic_cast<JournalPageUIView&>(*Journal().Resolve<Ref<IJournalPageUIView>>(label)->Live());
    }
    static JournalPathVisualUI& Path(PageLabel label = PageLabel::Active) {
        return *View(label).Object().GetComponentInChildren<JournalPathVisualUI>();
    }
    // The pointers are good only as long as the popups are, so the tests ask again after opening
    // or closing one.
    static std::vector<JournalPathCategoryPopupUI*> Popups() {
        const auto layer = Root().Resolve<Ref<ICanvasUI>>()->Live()->GetLayer(CanvasLayer::Window);
        return layer->GetComponentsInChildren<JournalPathCategoryPopupUI>();
    }
};

TEST_F(JournalPathTest, ANewGameShowsEveryPathAtItsFirstTitleAndGrantsIt) {
    // Replaces the contents and keeps the object, so whoever already refers to this model sees the
    // new game.
    GameState() = GameStateModel{};
    Open();
    const std::vector<int> firstTitles{46, 43, 44, 45};
    // The vectors are compared item by item, so the order of the grants matters as well.
    EXPECT_EQ(GameState().UnlockedPlayerTitles, firstTitles);
    EXPECT_EQ(GameState().NewPlayerTitles, firstTitles);
    for (const PathCategory category :
         {PathCategory::Drawing, PathCategory::Writing, PathCategory::Selfcare, PathCategory::Connecting}) {
        const JournalPathBarUI& bar = *Path().BarOf(category);
        EXPECT_EQ(bar.CurrentLevel(), 0) << ToText(category);
        EXPECT_EQ(bar.Object().GetComponentInChildren<Slider>()->Value(), 0) << ToText(category);
    }
    Play(R"(expect text "Wall Dreamer" 
            expect text "Anonymous")");
    // Laid out again, nothing is granted twice.
    GameState().NewPlayerTitles.clear();
    // With the new titles emptied just before, a second grant would show up in either list.
    Journal().Resolve<JournalPageChangedEvent>()->Dispatch();
    EXPECT_EQ(GameState().UnlockedPlayerTitles, firstTitles);
    EXPECT_TRUE(GameState().NewPlayerTitles.empty());
}

TEST_F(JournalPathTest, ACounterNeverShowsMoreThanItsTargetAndAFinishedPathIsFull) {
    GameStateModel& state = GameState();
    // The numbers are chosen to reach or pass the targets: the 120 words, for one, must later read
    // "50/50" and not "120/50".
    for (int wall = 0; wall < 60; ++wall) state.WallsPaintedIds.push_back("wall" + std::to_string(wall));
    for (int each = 0; each < 30; ++each) {
        // Only how many there are counts.
        state.UnlockedStencils.emplace_back();
        state.UnlockedStickers.emplace_back();
    }
    state.UnlockedColorPacks.resize(40);
    state.WordsWritten = 120;
    Open();

    // Drawing is at its last tier: a full bar, the same title next, every counter at its last target and ticked.
    EXPECT_FLOAT_EQ(Path().BarOf(PathCategory::Drawing)->Object().GetComponentInChildren<Slider>()->Value(), 4);
    Path().OnClickButton(PathCategory::Drawing);
    Play("wait 1");
    ASSERT_EQ(Popups().size(), 1u);
    const auto& drawing = Popups()[0]->Items();
    // Stops the test here if the count differs, since the loop below indexes an array of four.
    ASSERT_EQ(drawing.size(), 4u);
    const char* lastTargets[] = {"50/50", "30/30", "30/30", "100/100"};
    for (size_t i = 0; i < drawing.size(); ++i) {
        EXPECT_EQ(drawing[i]->TargetText(), lastTargets[i]);
        EXPECT_TRUE(drawing[i]->TargetReached());
    }
    Play(R"(expect text "City Painter"
            tap CategoryPopup/Close
            wait 1)");
    EXPECT_TRUE(Popups().empty());

    // Writing: the words are past their next target, the pages are not.
    Path().OnClickButton(PathCategory::Writing);
    Play("wait 1");
    // The list from Popups is gone after this statement, but the popup it pointed to stays on its
    // layer and keeps its items.
    const auto& writing = Popups().at(0)->Items();
    // The three pages are those the morning starts with.
    EXPECT_EQ(writing[0]->TargetText(), "3/10");
    EXPECT_FALSE(writing[0]->TargetReached());
    EXPECT_EQ(writing[1]->TargetText(), "50/50");
    EXPECT_TRUE(writing[1]->TargetReached());
}

TEST_F(JournalPathTest, OnePopupAtATimeWithOneDescriptionShownAndBackClosesItFirst) {
    Open();
    Play("tap ActivePage/Path/Bars/Writing/Info \n wait 1");
    // The Writing popup is still open, so this request must be ignored. That is why the text of
    // Selfcare is expected to be absent below and appears only once the first popup has been
    // closed.
    Path().OnClickButton(PathCategory::Selfcare);
    Play("wait 1");
    ASSERT_EQ(Popups().size(), 1u);
    Play(R"(expect text "Pages written"
            expect no-text "Minutes in the city")");

    const auto items = Popups()[0]->Items();
    Play("tap CategoryPopup/Items/Item/Line/Info \n wait 0.5");
    EXPECT_TRUE(items[0]->InfoShown());
    // The scripted path reaches the first item, so the second is clicked through its own signal.
    // Its description replaces the first one, and another click hides it again.
    items[1]->Object().GetComponentInChildren<AnimatedButton>()->ClickSignal.Invoke();
    EXPECT_FALSE(items[0]->InfoShown());
    EXPECT_TRUE(items[1]->InfoShown());
    items[1]->Object().GetComponentInChildren<AnimatedButton>()->ClickSignal.Invoke();
    EXPECT_FALSE(items[1]->InfoShown());

    // The back key takes the popup, and only then the journal.
    Play("key back \n wait 1");
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(Root().State()->Name(), "JournalContext");
    Path().OnClickButton(PathCategory::Selfcare);
    Play("wait 1 \n expect text \"Minutes in the city\"");
    // The first press closes the popup and the second leaves the journal.
    Play("key back \n wait 1 \n key back \n until state Idle");
}

TEST_F(JournalPathTest, AnOpenPageOutlivesALoadThatReplacesTheGameState) {
    Open();
    auto loaded = std::make_shared<GameStateModel>();
    // The loaded state points at the path page too, so a new layout still has that page to show.
    loaded->Journal.CurrentPageIndex = kPath;
    // Swaps the model under the open page. The page goes on showing the old state, hence "3/10"
    // next, and takes up the new one with the page change below, hence "0/10" at the end.
    Root().Resolve<Ref<GameStateModel>>()->Set(loaded);
    Play("tap ActivePage/Path/Bars/Writing/Info \n wait 1 \n expect text \"3/10\"");
    Journal().Resolve<JournalPageChangedEvent>()->Dispatch();
    Path().OnClickButton(PathCategory::Writing);
    Play("tap CategoryPopup/Close \n wait 1");
    Path().OnClickButton(PathCategory::Writing);
    Play("wait 1 \n expect text \"0/10\"");
}

}  // namespace
}  // namespace wf
