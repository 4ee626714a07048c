/*
 * Plays through the journal as a player would and checks what its three page views show, what the
 * game state holds and what reaches the save file. Page turns go through shared state: a test sets
 * the current page index and dispatches an event, and the views then show that page and its
 * neighbours. Other tests follow typed answers to the disk, polaroids to their walls and back, and
 * textures until they are released. The fixtures enter the journal in SetUp, and a test that
 * leaves it must open it again before it asks for a view.
 */
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "engine/platform/input.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/game_state_service.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/save/user_files.h"
#include "journal/book/journal_blank_page_visual_ui.h"
#include "journal/book/journal_book_signals.h"
#include "journal/book/journal_book_ui.h"
#include "journal/book/journal_page_ui_view.h"
#include "journal/book/journal_page_visual_ui.h"
#include "journal/polaroids/polaroid_camera_view.h"
#include "journal/writing/word_count.h"
#include "shell/screens/journal/journal_context.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

using testing::HasSubstr;
using enum JournalPageMode;

// Special pages have negative indices and come before the question pages, which count from 0. The
// wisdoms lie between the path and the help, at -3.
constexpr int kToc = -5, kPath = -4, kHelp = -2, kBlank = -1;

/// The morning with three pages in the journal, the first three of the library, opened on the contents.
class JournalTest : public StreetTest {
public:
    void SetUp() override {
        StartFrom("morning-pages");
        Play("until state Idle \n wait 1");
        Open();
    }

    void Open() {
        // Set before the state is entered, so that the book opens on the contents wherever it was
        // left.
        GameState().Journal.CurrentPageIndex = kToc;
        Root().SetContextState<JournalContext>();
        Play("until state Journal \n wait 1");
    }
    // The cast is unchecked: this holds only while the journal is the current state, not after a
    // script has gone back to Idle.
    static Context& Journal() { return static_cast<Context&>(*Root().State()); }
    static JournalPageUIView& View(PageLabel label) {
        return dynamic_cast<JournalPageUIView&>(*Journal().Resolve<Ref<IJournalPageUIView>>(label)->Live());
    }
    /// What a view shows: its mode, with the key of a question page.
    static std::string Shown(PageLabel label) {
        const JournalPageUIView& view = View(label);
        const std::string mode = ToText(view.CurrentMode());
        // The key is asked for only in Page mode, which gives "Page lantern" for a question page
        // and "TOC" for the contents.
        return view.CurrentMode() == Page ? mode + " " + view.PageVisual()->PageKey() : mode;
    }
    static void Turn(int page) {
        GameState().Journal.CurrentPageIndex = page;
        // The event carries no page, so the index must be in the game state before it is
        // dispatched.
        Journal().Resolve<JournalPageChangedEvent>()->Dispatch();
    }
    bool Saved(std::string_view text) {
        // Waits for a save already under way, so that the file isn't read too early. It doesn't
        // save newer changes itself: words just typed are still expected to be absent after it.
        Root().Resolve<IGameStateService>()->FinishBackgroundSave();
        // The search runs over the raw XML, so callers must pass escaped text, such as &lt; for an
        // opening angle bracket. A missing file counts as empty.
        return Files::Read(UserFiles::Absolute("GameSaves/_guest__GameSave.xml")).value_or("").find(text) !=
               std::string::npos;
    }
};

TEST_F(JournalTest, EachViewShowsItsNeighbourInReadingOrder) {
    struct Case {
        int page;
        const char* front;
        const char* active;
        const char* back;
    };
    // Each row moves one place along the same order, so a page is seen in the back view, then the
    // active one, then the front one. With page 0 active, the blank page at -1 is in front and
    // page 1 behind; both ends of the book show None.
    const Case cases[] = {
        {kToc, "None", "TOC", "Path"},
        {kPath, "TOC", "Path", "Wisdoms"},
        {kHelp, "Wisdoms", "Help", "BlankPage"},
        {kBlank, "Help", "BlankPage", "Page lantern"},
        {0, "BlankPage", "Page lantern", "Page door"},
        {1, "Page lantern", "Page door", "Page teacup"},
        {2, "Page door", "Page teacup", "None"},
    };
    for (const Case& each : cases) {
        Turn(each.page);
        EXPECT_EQ(Shown(PageLabel::Front), each.front) << each.page;
        EXPECT_EQ(Shown(PageLabel::Active), each.active) << each.page;
        EXPECT_EQ(Shown(PageLabel::Back), each.back) << each.page;
    }
    // The blank page can be written on from the front and the current view, never from behind.
    Turn(kHelp);
    // With the help active, the blank page is its next neighbour and so sits in the back view.
    EXPECT_FALSE(View(PageLabel::Back).BlankPageVisual()->IsInteractable());
    Turn(kBlank);
    EXPECT_TRUE(View(PageLabel::Active).BlankPageVisual()->IsInteractable());

    // An index that a shrunk library left behind: the current view says so and stays, the others wait for nothing.
    Player().AllowError("Couldn't find crazy page with index 500");
    // The three pages end at index 2, so 500 finds nothing. The active view falls back to the
    // blank page and has no neighbours.
    Turn(500);
    EXPECT_EQ(Shown(PageLabel::Front), "None");
    EXPECT_EQ(Shown(PageLabel::Active), "BlankPage");
    EXPECT_EQ(Shown(PageLabel::Back), "None");
}

TEST_F(JournalTest, EvenAHiddenBlankPageCountsAsOpened) {
    ASSERT_FALSE(GameState().OpenedBlankPageJournal);
    // Turning to the help is enough, because the blank page is then set up in the back view.
    Turn(kHelp);
    EXPECT_TRUE(GameState().OpenedBlankPageJournal);
    EXPECT_TRUE(Saved("<OpenedBlankPageJournal>true</OpenedBlankPageJournal>"));
}

TEST_F(JournalTest, TheContentsLeadToAPageWhoseWordsAreKeptAsTheyAreTyped) {
    Play(R"(tap "home"
            until text "Where do you feel at home?"
            tap ActivePage/Standard/Answer/Field
            type " And <i>cocoa</i> & rain.")");
    const PageModel& door = *GameState().Journal.GetPage("door");
    EXPECT_THAT(door.Answer.value_or(""), HasSubstr(" And <i>cocoa</i> & rain."));
    // Comparing lengths shows that the typed text was added whole and nothing was lost, wherever
    // the caret stood: 25 characters before and 25 typed make 50.
    EXPECT_EQ(door.Answer->size(), std::string("My grandmother's kitchen. And <i>cocoa</i> & rain.").size());
    EXPECT_TRUE(door.IsAnswerUpdated);
    // Words are not counted while typing goes on, only once the keyboard is put away.
    EXPECT_EQ(GameState().WordsWritten, 0);

    // A game that is killed loses no more than the last 30 s.
    EXPECT_FALSE(Saved("&lt;i&gt;cocoa"));
    // Just past the 30 s after which the words must be on the disk.
    Play("wait 31");
    EXPECT_TRUE(Saved(" And &lt;i&gt;cocoa&lt;/i&gt; &amp; rain."));

    // Leaving the game puts the keyboard away, which counts the words, and the words on the disk at once.
    Play("focus lost \n focus gained");
    EXPECT_FALSE(Keyboard::IsShown());
    // Only the growth counts: the words of the old answer are taken off those of the new one.
    EXPECT_EQ(GameState().WordsWritten, CountWords(*door.Answer) - CountWords("My grandmother's kitchen."));
    EXPECT_TRUE(Saved(" And &lt;i&gt;cocoa&lt;/i&gt; &amp; rain."));
    Play("key back \n until state Idle");
}

TEST_F(JournalTest, BackAndCloseTakeOneLayerAtATime) {
    Play("tap Header/Menu \n wait 1");
    ASSERT_TRUE(View(PageLabel::Active).IsTOCMenuOpen());
    Play("key back \n wait 1");
    EXPECT_FALSE(View(PageLabel::Active).IsTOCMenuOpen());
    EXPECT_EQ(Root().State()->Name(), "JournalContext");

    // A tap on close ends the edit on its way, so the words are counted and kept as the journal closes.
    Play(R"(tap "hello, you"
            tap ActivePage/Standard/Answer/Field
            type " Tea first."
            tap Header/Close
            until state Idle)");
    // Typed into the answer wherever the tap left the caret.
    const std::string answer = GameState().Journal.GetPage("lantern")->Answer.value_or("");
    EXPECT_EQ(GameState().WordsWritten, CountWords(answer) - CountWords("Ada, and I like quiet mornings."));
    // Had nothing been typed, both sides above would be 0 and agree, so the count must also be
    // positive.
    EXPECT_GT(GameState().WordsWritten, 0);
    EXPECT_TRUE(Saved(answer));
}

TEST_F(JournalTest, TheProgressPopupOpensLateOnlyIfThereIsStillSomethingToShow) {
    GameState().NewPlayerTitles = {5, 9};
    Journal().Resolve<MyProgressPathPageEvent>()->Dispatch();
    EXPECT_EQ(Shown(PageLabel::Active), "Path");
    Play("wait 0.7");
    // The popup takes the front view, which would otherwise show the contents, the page before the
    // path.
    EXPECT_EQ(Shown(PageLabel::Front), "Path");
    // Showing the titles uses them up, so they don't come a second time.
    EXPECT_TRUE(GameState().NewPlayerTitles.empty());
    // The back key closes that category's popup before the journal.
    Play("expect text \"Next title\" \n key back \n wait 1 \n expect no-text \"Next title\"");

    // Left during the wait, or with the titles already shown elsewhere: nothing happens, and nothing fails.
    GameState().NewPlayerTitles = {5};
    Journal().Resolve<MyProgressPathPageEvent>()->Dispatch();
    Play("key back \n until state Idle \n wait 1");
    // The title was never shown, so it stays in the list for a later visit.
    EXPECT_EQ(GameState().NewPlayerTitles.size(), 1u);

    Open();
    Journal().Resolve<MyProgressPathPageEvent>()->Dispatch();
    // Cleared after the event but before the delay is over, so the popup has to look at the list
    // again when it is about to open.
    GameState().NewPlayerTitles.clear();
    Play("wait 1");
    EXPECT_EQ(Shown(PageLabel::Front), "TOC");
}

TEST_F(JournalTest, APolaroidLeadsToItsPagesWallAndTheSaveKeepsIt) {
    Turn(2);
    // Put somewhere else first, so that finding Central afterwards proves the polaroid made the
    // change.
    GameState().CurrentBlock = "Park";
    Play("tap ActivePage/Standard/Top/Polaroid \n until state LoadScene \n until state Idle");
    EXPECT_EQ(GameState().CurrentBlock, "Central");
    EXPECT_EQ(GameState().CurrentPhase, "Normal");
    EXPECT_TRUE(Saved("<CurrentBlock>Central</CurrentBlock>"));
}

TEST_F(JournalTest, ThePaintOfAWallShowsInItsPagesPolaroid) {
    Play(R"(tap "small comforts"
            until text "What makes a day a little better?"
            tap ActivePage/Standard/Top/Polaroid
            until state LoadScene
            until state Idle
            wait 2
            tap LaundryWall
            tap Paint
            until state Graffiti
            wait 2
            drag 0.3 0.55 0.7 0.55 0.5
            drag 0.3 0.5 0.7 0.5 0.5
            tap GraffitiToolUI/CloseButton
            until state Idle
            wait 2)");
    EXPECT_EQ(GameState().CurrentAreaId, "ac0731ca-d497-e624-b151-760046ca746e");
    Open();
    Turn(2);
    const auto& visual = *View(PageLabel::Active).PageVisual();
    // The polaroid loads in the background. The limit of 600 steps of 0.02 s, about 12 s, lets a
    // load that never ends fail the check below instead of hanging the test.
    for (int frame = 0; frame < 600 && visual.IsLoadingPolaroid(); ++frame) Play("wait 0.02");
    const Picture& polaroid = visual.Object()
                                  .Find("Top/Polaroid/Frame/Picture")
                                  ->GetComponent<Image>()
                                  ->GetSprite()
                                  ->GetTexture()
                                  ->GetPicture();
    // Only pixels of exactly this value count, so those blended at the edge of a stroke are left
    // out.
    const auto painted = std::ranges::count(polaroid.Pixels(), Pixel{0, 0, 255, 255});
    // The strokes must cover more than half a percent: in a picture of 512 × 340 that is over 870
    // of 174080 pixels.
    EXPECT_GT(painted, polaroid.Pixels().size() / 200) << "of " << polaroid.Pixels().size();
}

TEST_F(JournalTest, TheBlankPageKeepsItsWordsOverARestart) {
    Play(R"(tap Header/Menu
            tap "Free page"
            until text "A page of your own"
            tap ActivePage/Blank/Answer/Field
            type "Things that helped: tea, the bench, a song.")");
    // Closed while the keyboard is up, as a window is.
    Player().Restart();
    Play("until state Idle \n wait 1");
    EXPECT_EQ(GameState().Journal.BlankPageAnswer, "Things that helped: tea, the bench, a song.");
    // Open would go to the contents, so the steps are repeated here with the blank page.
    GameState().Journal.CurrentPageIndex = kBlank;
    Root().SetContextState<JournalContext>();
    Play(R"(until state Journal
            until text "Things that helped: tea, the bench, a song.")");
}

TEST_F(JournalTest, ThePolaroidsOfTheShownPagesGoWithTheJournal) {
    // The journal is left first, so that the count taken below holds none of its textures.
    Play("key back \n until state Idle \n wait 2");
    for (const char* key : {"lantern", "door", "teacup"}) {
        // Each of the three pages gets a stored picture, so that every view has one to load.
        PersistentTextureHelper::StoreTexture2D(Picture(512, 340, {200, 40, 40, 255}),
                                                PolaroidCameraView::IdentifierOf("_guest_", key));
    }
    const int before = Texture::LiveCount();
    Open();
    // The middle page, with lantern in front and teacup behind, brings all three stored pictures
    // into view at once.
    Turn(1);
    for (const PageLabel label : {PageLabel::Front, PageLabel::Active, PageLabel::Back}) {
        for (int frame = 0; frame < 600 && View(label).PageVisual()->IsLoadingPolaroid(); ++frame) Play("wait 0.02");
    }
    // At least three, as the journal may bring textures besides the polaroids. After closing, the
    // count must match exactly.
    EXPECT_GE(Texture::LiveCount(), before + 3);
    Play("key back \n until state Idle \n wait 2");
    EXPECT_EQ(Texture::LiveCount(), before);
}

TEST_F(JournalTest, AClaimedStencilIsHandedOutOverTheJournal) {
    // Nothing in play shows the claim button, so the test presses it for the page.
    Turn(0);
    Journal().Resolve<ClaimStencilClickedEvent>()->Dispatch();
    Play("until state StencilReward \n wait 2 \n tap 0.5 0.5 \n wait 2");
    EXPECT_EQ(Root().State()->Name(), "JournalContext");
    // Exactly one entry: the claim must neither be lost nor add the stencil twice.
    EXPECT_EQ(
        std::ranges::count(GameState().UnlockedStencils, std::string("lantern"), &UnlockableStencilModel::StencilName),
        1);
}

/// Three phases visited, so that the contents run on below the book.
class LongJournalTest : public JournalTest {
public:
    // Replaces the base SetUp without calling it, since this fixture starts from another save.
    void SetUp() override {
        StartFrom("dawn-boathouse");
        Play("until state Idle \n wait 1");
        Open();
    }
    static ScrollView& Scroll() {
        return *Journal()
                    .Resolve<Ref<IJournalWindowUI>>()
                    ->Live()
                    ->GetGameObject()
                    .Find("Scroll")
                    ->GetComponent<ScrollView>();
    }
};

TEST_F(LongJournalTest, TheWheelAndTheKeyboardScrollTheContents) {
    Play("wait 5");
    ASSERT_EQ(Scroll().Offset().y, 0);
    // The pointer is placed over the middle of the contents before the wheel turns.
    Input::PostTouchMove(Input::kMouseTouchId, Screen::Size() * 0.5f);
    Input::PostWheel(-3);
    Play("wait 1");
    // A negative turn of the wheel moves down the page, which makes the offset grow.
    EXPECT_GT(Scroll().Offset().y, 100);

    // Going to the contents scrolls them back to their top; the arrows scroll them at once.
    Play(R"(tap Header/Menu
            tap "Pages"
            wait 1)");
    EXPECT_EQ(Scroll().Offset().y, 0);
    Play("key down \n key down \n wait 0.5");
    // Each press moves 240, so two presses down give 480 and one press up returns to 240.
    EXPECT_NEAR(Scroll().Offset().y, 480, 1);
    Play("key up \n wait 0.5");
    EXPECT_NEAR(Scroll().Offset().y, 240, 1);
    Play("key back \n until state Idle");
}

}  // namespace
}  // namespace wf
