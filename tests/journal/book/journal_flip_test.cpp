/*
 * Runs journal commands inside a chain on the root context and checks what they leave in the
 * journal model, in a fake window and in signal counts. A test names a command through `Declare`,
 * which makes it the middle link of the chain, then starts the chain with `Passes` or by
 * dispatching a drag or answer event. `Passed` is the link after the command, so its count shows
 * whether the command let the chain go on.
 */
#include "journal/book/journal_flip_commands.h"
#include "journal/book/journal_page_commands.h"

#include "engine/scene/scene_object.h"
#include "gamedata/game_data_test.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

class Passed : public Signal<> {};
class Go : public Signal<> {};

/// A state of the root that answers `Go`, a drag step and an answer with the chain that a test declares, then `Passed`.
using ChainState =
    DeclaredChainState<Answers<Go, FlipJournalInputUpdateEvent, JournalPageAnswerChangedEvent>, Passed,
                       JournalPageChangedEvent, FlipJournalPageLeftInputEvent, FlipJournalPageRightInputEvent,
                       FlipJournalInputUpdateEvent, JournalPageAnswerChangedEvent>;

/// A window that starts a turn only when told to, and keeps the turn's end for the test to call.
class FakeWindow : public View, public IJournalWindowUI {
public:
    float Flip() const override { return flip; }
    void SetFlip(float value) override { flip = value; }
    void ResetFlipFactor() override { flip = 0; }
    bool FlipToNextPage(bool, Callback<> onDone) override {
        // A refused turn drops `onDone` without storing it, so a caller that still waited for the
        // callback after `false` would wait forever.
        if (!acceptsTurn) return false;
        turnDone = std::move(onDone);
        return true;
    }
    // Counts the call and leaves `flip` alone, so a flip of 0 seen by a test cannot come from
    // here.
    void ResetFlipOverTime() override { ++returns; }
    void ShowButtons(bool) override {}
    void HideButtons() override {}
    void ScrollToTop() override {}
    // Index 2 is page c, the last collected page that the fixture sets up.
    int LastFoundPageIndex() const override { return 2; }
    void SetLastFoundPageIndex(int) override {}
    void PopoutAndDestroy() override {}

    bool acceptsTurn = false;
    float flip = 0;
    int returns = 0;
    Callback<> turnDone;
};

class JournalFlipTest : public GameDataTest {
public:
    JournalFlipTest() {
        root->Bind<Go>();
        root->Bind<Ref<IJournalWindowUI>>();
        // The model must be in its holder before the loop below, since `Journal()` dereferences
        // the held pointer.
        Holder<GameStateModel>().Set(std::make_shared<GameStateModel>());
        window = &SceneObject::Create("Window").AddComponent<FakeWindow>();
        Holder<IJournalWindowUI>().Set(window.Get());
        // Pages a, b and c, of which a and c are collected.
        for (const char* key : {"a", "b", "c"}) {
            Journal().Pages.push_back(std::make_shared<PageModel>(PageModel{.PageKey = key}));
        }
        Journal().Pages[0]->IsCollected = true;
        Journal().Pages[2]->IsCollected = true;
    }

    JournalModel& Journal() { return Holder<GameStateModel>().Get()->Journal; }

    // Stores the chain in the static `declare` before the state is set, so that the new state
    // finds this command and not the one of an earlier call. The arguments are captured by value
    // because the stored lambda outlives the parameters.
    template <class T, class... Args>
    Context& Declare(Args... arguments) {
        ChainState::declare = [=](ICommandBinder response) {
            response.template Do<T>(arguments...).template Dispatch<Passed>();
        };
        root->SetContextState<ChainState>();
        return static_cast<Context&>(*root->State());
    }
    // Compares two counts instead of expecting 1, so it can be called repeatedly on one state.
    // False means that the chain had not reached `Passed` by the time the dispatch returned.
    bool Passes(Context& state) const {
        const int before = state.Resolve<Passed>()->DispatchCount();
        root->Resolve<Go>()->Dispatch();
        return state.Resolve<Passed>()->DispatchCount() > before;
    }

    Handle<FakeWindow> window;
};

TEST_F(JournalFlipTest, AVisualTurnHoldsItsChainOnlyWhileItRuns) {
    Context& state = Declare<VisualFlipJournalPageCommand>(true);
    // Dropped: the chain goes on at once, rather than waiting for an end that never comes.
    EXPECT_TRUE(Passes(state));

    window->acceptsTurn = true;
    // The accepted turn leaves `Passed` at 1 from the first run; firing the stored callback lets
    // the waiting chain finish and brings it to 2.
    EXPECT_FALSE(Passes(state));
    window->turnDone.Fire();
    EXPECT_EQ(state.Resolve<Passed>()->DispatchCount(), 2);
}

// Negative indexes are the special pages, with -5 the lowest, and 0 to 2 are pages a to c. Page b
// at 1 is not collected, so a step on from 0 lands on 2 and a step back from 2 lands on 0.
// Starting on 1 works both ways, and a step on from 2 gives 3, one past the list.
TEST_F(JournalFlipTest, SteppingWalksTheCollectedPagesAfterTheSpecialOnes) {
    struct Case {
        bool forward;
        int from;
        int to;
    };
    const Case cases[] = {
        {true, -5, -4},  {true, -2, -1},  {true, -1, 0},  {true, 0, 2},  {true, 2, 3},  {true, 1, 2},
        {false, -5, -5}, {false, -4, -5}, {false, 0, -1}, {false, 2, 0}, {false, 1, 0},
    };
    for (const Case& each : cases) {
        Context& state = Declare<TraverseJournalPageCommand>(each.forward);
        Journal().CurrentPageIndex = each.from;
        // Taken before the step so that the check below counts this step alone: one event for a
        // move, none for the case that stays at -5.
        const int changes = state.Resolve<JournalPageChangedEvent>()->DispatchCount();
        Passes(state);
        EXPECT_EQ(Journal().CurrentPageIndex, each.to) << each.forward << " from " << each.from;
        EXPECT_EQ(state.Resolve<JournalPageChangedEvent>()->DispatchCount() - changes, each.from == each.to ? 0 : 1);
    }

    // With nothing collected, the blank page leads to the first page of the list.
    for (const auto& page : Journal().Pages) page->IsCollected = false;
    Context& state = Declare<TraverseJournalPageCommand>(true);
    Journal().CurrentPageIndex = -1;
    Passes(state);
    EXPECT_EQ(Journal().CurrentPageIndex, 0);
}

TEST_F(JournalFlipTest, ADragEndsInATurnPastTheThresholdOrAReturnToRest) {
    Context& state = Declare<DispatchSwitchPageInputEventBasedOnFlipFactorCommand>(0.3f);
    const auto right = state.Resolve<FlipJournalPageRightInputEvent>();
    const auto left = state.Resolve<FlipJournalPageLeftInputEvent>();
    // Against the threshold 0.3, 0.5 asks for the page to the right, -0.4 for the one to the left,
    // and 0.1 falls short and returns to rest. Each value takes a path of its own, hence the three
    // counts of 1.
    for (const float flip : {0.5f, -0.4f, 0.1f}) {
        window->flip = flip;
        Passes(state);
        EXPECT_EQ(window->flip, 0);
    }
    EXPECT_EQ(right->DispatchCount(), 1);
    EXPECT_EQ(left->DispatchCount(), 1);
    EXPECT_EQ(window->returns, 1);
}

TEST_F(JournalFlipTest, ADragStaysAtRestAtEitherEndOfTheJournal) {
    Context& state = Declare<FlipJournalPageBasedOnInputCommand>();
    // Puts the flip back to 0.2 before each step so that steps do not add up: 0.2 + 0.3 gives 0.5
    // and 0.2 - 0.3 gives -0.1. The event starts the chain by itself, without `Go`.
    const auto drag = [&](int page, float step) {
        Journal().CurrentPageIndex = page;
        window->flip = 0.2f;
        state.Resolve<FlipJournalInputUpdateEvent>()->Dispatch(step);
        return window->flip;
    };
    EXPECT_FLOAT_EQ(drag(0, 0.3f), 0.5f);
    EXPECT_FLOAT_EQ(drag(0, -0.3f), -0.1f);
    // Nothing before the contents, nothing after the last collected page (index 2 here).
    EXPECT_EQ(drag(-5, -0.3f), 0);
    EXPECT_EQ(drag(1, 0.3f), 0);
}

TEST_F(JournalFlipTest, AnAnswerGoesToTheCurrentPageOnlyAndMarksItUpdated) {
    Context& state = Declare<SetGameStatePageAnswerCommand>();
    const auto type = [&](int page, const std::string& text) {
        Journal().CurrentPageIndex = page;
        state.Resolve<JournalPageAnswerChangedEvent>()->Dispatch(text);
    };
    // The stored answer already equals the typed one, so the flag has to come from the typing and
    // not from a difference in text.
    Journal().Pages[2]->Answer = "same";
    type(2, "same");
    EXPECT_TRUE(Journal().Pages[2]->IsAnswerUpdated);
    type(-1, "blank");
    EXPECT_EQ(Journal().BlankPageAnswer, std::nullopt);
    EXPECT_EQ(Journal().Pages[2]->Answer, "same");
}

TEST_F(JournalFlipTest, SomethingNewIsANewTitlePictureOrTheJournalAmongTheNewItems) {
    GameStateModel& gameState = *Holder<GameStateModel>().Get();
    // With nothing new, `IsTrue` lets the chain go on and `IsFalse` stops it; in the loop below,
    // news turns both results round.
    EXPECT_TRUE(Passes(Declare<AbortIfNewPageExistsCommand>(CommandCondition::IsTrue)));
    EXPECT_FALSE(Passes(Declare<AbortIfNewPageExistsCommand>(CommandCondition::IsFalse)));
    for (const auto& news : std::vector<std::function<void()>>{
             [&] { gameState.NewPlayerTitles = {3}; }, [&] { gameState.NewProfilePictures = {1}; },
             [&] { gameState.Inventory.UnlockItem(InventoryItem::Journal); }}) {
        // Resets the held model in place, which keeps the reference valid and leaves one kind of
        // news at a time.
        gameState = {};
        news();
        EXPECT_FALSE(Passes(Declare<AbortIfNewPageExistsCommand>(CommandCondition::IsTrue)));
        EXPECT_TRUE(Passes(Declare<AbortIfNewPageExistsCommand>(CommandCondition::IsFalse)));
        EXPECT_TRUE(Passes(Declare<AbortIfNewPageExistsCommand>(CommandCondition::IsAvailable)));
    }
}

TEST_F(JournalFlipTest, OnlyACollectedCurrentPageHasItsStencilMarked) {
    Context& state = Declare<UpdatePageModelStencilUnlockedCommand>();
    // Page 1 is not collected, 2 is, and -3 has no entry in `Pages`, so the command has to cope
    // with an index below the list.
    for (const int page : {1, 2, -3}) {
        Journal().CurrentPageIndex = page;
        Passes(state);
    }
    EXPECT_FALSE(Journal().Pages[1]->IsStencilCollected);
    EXPECT_TRUE(Journal().Pages[2]->IsStencilCollected);
}

}  // namespace
}  // namespace wf
