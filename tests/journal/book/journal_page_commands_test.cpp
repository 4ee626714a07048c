/*
 * Checks that a typed answer is written to the journal page that is open at that moment. The
 * fixture fills a model with three pages, the test makes the command a link of the root state's
 * chain, and dispatching the answer event on that state runs it. The results are then read
 * straight from the model.
 */
#include "journal/book/journal_page_commands.h"

#include "engine/scene/scene_object.h"
#include "gamedata/game_data_test.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

class Passed : public Signal<> {};
class Go : public Signal<> {};

/// A state of the root that answers `Go` and an answer with the chain that a test declares, then `Passed`.
using ChainState =
    DeclaredChainState<Answers<Go, JournalPageAnswerChangedEvent>, Passed, JournalPageAnswerChangedEvent>;

class JournalPageCommandsTest : public GameDataTest {
public:
    JournalPageCommandsTest() {
        root->Bind<Go>();
        Holder<GameStateModel>().Set(std::make_shared<GameStateModel>());
        // Pages a, b and c, of which a and c are collected.
        for (const char* key : {"a", "b", "c"}) {
            Journal().Pages.push_back(std::make_shared<PageModel>(PageModel{.PageKey = key}));
        }
        Journal().Pages[0]->IsCollected = true;
        Journal().Pages[2]->IsCollected = true;
    }

    JournalModel& Journal() { return Holder<GameStateModel>().Get()->Journal; }

    template <class T, class... Args>
    Context& Declare(Args... arguments) {
        // Set before the state so that the new state picks up this chain. The capture is by value
        // because the static `declare` keeps the lambda after the call returns.
        ChainState::declare = [=](ICommandBinder response) {
            response.template Do<T>(arguments...).template Dispatch<Passed>();
        };
        root->SetContextState<ChainState>();
        return static_cast<Context&>(*root->State());
    }
    bool Passes(Context& state) const {
        const int before = state.Resolve<Passed>()->DispatchCount();
        root->Resolve<Go>()->Dispatch();
        return state.Resolve<Passed>()->DispatchCount() > before;
    }
};

TEST_F(JournalPageCommandsTest, AnAnswerGoesToTheCurrentPageOnlyAndMarksItUpdated) {
    Context& state = Declare<SetGameStatePageAnswerCommand>();
    const auto type = [&](int page, const std::string& text) {
        Journal().CurrentPageIndex = page;
        state.Resolve<JournalPageAnswerChangedEvent>()->Dispatch(text);
    };
    // Typing the text that is already stored still has to set the flag. At index -1 the text
    // reaches neither page c nor `BlankPageAnswer`, which stays empty.
    Journal().Pages[2]->Answer = "same";
    type(2, "same");
    EXPECT_TRUE(Journal().Pages[2]->IsAnswerUpdated);
    type(-1, "blank");
    EXPECT_EQ(Journal().BlankPageAnswer, std::nullopt);
    EXPECT_EQ(Journal().Pages[2]->Answer, "same");
}

}  // namespace
}  // namespace wf
