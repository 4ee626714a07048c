/*
 * Checks the map that walks the binding tables of contexts and prints which commands answer a
 * signal and where it is dispatched. A small house serves as the model: the house is the root, the
 * door its state, and the porch a context that the door adds beside its state. The map is built
 * over a root that is initialised but not entered, and it attaches the contexts it finds for as
 * long as it lives. One test compares the printed commands with those that a real dispatch
 * executes, and the last walks the game's own contexts.
 */
#include "wiring/wiring.h"

#include "framework/core/context_logger.h"
#include "support/engine_test.h"
#include "support/game/game_test.h"

namespace wf {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

WF_ENUM(Loudness, Soft, Loud);

class KnockEvent : public Signal<int> {};
class OpenEvent : public Signal<> {};
class AnsweredEvent : public Signal<> {};

class NoteCommand : public CommandWith<std::string, int> {};
class LoudnessCommand : public CommandWith<Loudness> {};
class StopCommand : public Command {
    // Ends its chain early, so the commands bound after it don't run.
    void Execute() override { Abort(); }
};
class TidyCommand : public Command {};
/// Takes the knock's payload, which is no place that dispatches it.
class CountKnocksCommand : public Command {
    // Injects the payload and not the signal, so the map must not list this command as a dispatch
    // site.
    InjectParameter<int> knocks{this, "knocks"};
};
class AnswerCommand : public Command {
    // This field is what makes the map name the command under "dispatched from".
    Inject<AnsweredEvent> answeredEvent{this, "answeredEvent"};

    void Execute() override { answeredEvent->Dispatch(); }
};

class KnockerView : public View {
    Inject<KnockEvent> knockEvent{this, "knockEvent"};
};
WF_COMPONENT(KnockerView);

class PorchContext : public Context {};

// clang-format off
class DoorContext : public Context {
    void SetBindings() override {
        Context::SetBindings();

        // The door answers a knock with two chains, one in sequence and one in parallel, which the
        // map prints under separate headings.
        On<KnockEvent>()
            .Do<NoteCommand>("door", 1)
            .Do<CountKnocksCommand>();

        On<KnockEvent>()
            .Do<LoudnessCommand>(Loudness::Loud)
            .ExecuteParallel();

        On<OpenEvent>()
            .Do<AnswerCommand>()
            .AddContext<PorchContext>();
    }
};

class HouseContext : public Context {
    void SetBindings() override {
        Context::SetBindings();
        Bind<KnockEvent>();
        Bind<AnsweredEvent>();

        On<KnockEvent>()
            .Do<NoteCommand>("house", 0);

        // A chain that the house keeps for its child. It is printed after the door's own chains,
        // under "HouseContext, for DoorContext".
        OnChild<DoorContext, KnockEvent>()
            .Do<StopCommand>()
            .Do<NoteCommand>("never", 2)
            .OnAbort<TidyCommand>();

        // This binding is how the map finds the door as a state; the door's `AddContext` leads it
        // on to the porch.
        On<OpenEvent>()
            .GotoState<DoorContext>();

        On<AnsweredEvent>()
            .Do<NoteCommand>("answered", 3);
    }
};
// clang-format on

/// The lines of one signal's part of a description.
std::string Section(const std::string& text, const std::string& signal) {
    // The signal has to fill a line by itself, so an indented mention or a longer name that
    // contains it doesn't match. A signal without a part gives an empty string.
    const size_t begin = text.find("\n" + signal + "\n");
    if (begin == std::string::npos) return {};
    const size_t end = text.find("\n\n", begin + 1);
    // Keeps the newline of the last line and drops the blank one: in "\nA\n b\n\nC" begin is 0 and
    // end is 5, so the five characters from 1 on are "A\n b\n".
    return text.substr(begin + 1, end == std::string::npos ? std::string::npos : end - begin);
}

class WiringTest : public EngineTest {
protected:
    // `root` is made by its member initialiser, which runs before this body. The destructor passes
    // the same false as here, for a root that was not entered.
    WiringTest() { root->Initialize(false); }
    ~WiringTest() override { root->Remove(false); }

    std::shared_ptr<HouseContext> root = std::make_shared<HouseContext>();
};

TEST_F(WiringTest, FindsEveryContextThatTheTablesMakeWhereTheyMakeIt) {
    const WiringMap wiring(*root);

    EXPECT_EQ(wiring.List(),
              "HouseContext\n"
              "  DoorContext\n"
              "    PorchContext (beside the state)\n");
    // The suffix "Context" may be left out of a name, and an unknown name gives null.
    EXPECT_EQ(wiring.Find("Door"), wiring.Find("DoorContext"));
    EXPECT_EQ(wiring.Find("Door")->Name, "DoorContext");
    EXPECT_EQ(wiring.Find("Window"), nullptr);
}

TEST_F(WiringTest, PrintsTheChainsOfASignalAndWhereItIsDispatchedFrom) {
    const WiringMap wiring(*root);
    const std::string text = wiring.Describe(*wiring.Find("Door"));

    EXPECT_THAT(text, testing::StartsWith("DoorContext, a state of HouseContext\n"));
    EXPECT_EQ(Section(text, "KnockEvent"),
              "KnockEvent\n"
              "  HouseContext\n"
              "    NoteCommand(\"house\", 0)\n"
              "  DoorContext\n"
              "    NoteCommand(\"door\", 1)\n"
              "    CountKnocksCommand\n"
              "  DoorContext, all at once\n"
              "    LoudnessCommand(Loud)\n"
              "  HouseContext, for DoorContext\n"
              "    StopCommand\n"
              "    NoteCommand(\"never\", 2)\n"
              "    on abort: TidyCommand\n"
              "  dispatched from\n"
              "    view KnockerView, field knockEvent\n");
    EXPECT_EQ(Section(text, "OpenEvent"),
              "OpenEvent\n"
              "  HouseContext\n"
              "    GotoStateCommand<DoorContext>\n"
              "  DoorContext\n"
              "    AnswerCommand\n"
              "    AddContextCommand<PorchContext>\n"
              "  dispatched from no table or view\n");
    EXPECT_THAT(Section(text, "AnsweredEvent"), IsEmpty()) << "only the house answers it";
}

// What is printed for a signal is what a dispatch to the entered state runs, step by step and in that order.
TEST_F(WiringTest, PrintsWhatADispatchRuns) {
    std::vector<std::string> printed;
    {
        // The block ends the map's life, and with it the attached contexts, before the door is
        // entered for real below.
        const WiringMap wiring(*root);
        std::istringstream lines(Section(wiring.Describe(*wiring.Find("Door")), "KnockEvent"));
        for (std::string line; std::getline(lines, line);) {
            // Four spaces mark a command; signals have no indent and headings have two. The lines
            // for aborts and views have four as well and are left out by their wording.
            if (line.starts_with("    ") && !line.starts_with("    on abort: ") && !line.starts_with("    view ")) {
                // Cuts off the arguments: in "    NoteCommand("house", 0)" the parenthesis is at
                // 15, and 15 - 4 = 11 is the length of the name. Without a parenthesis the count
                // is huge and `substr` stops at the end of the line.
                printed.push_back(line.substr(4, line.find('(') - 4));
            }
        }
        EXPECT_THAT(root->Children(), testing::SizeIs(1)) << "the map attaches what it walks";
    }
    EXPECT_THAT(root->Children(), IsEmpty()) << "and removes it again";

    root->SetContextState<DoorContext>();
    std::vector<std::string> executed;
    // Set after the door has been entered, so that only the dispatch is noted. The monitor refers
    // to a local list and has to be taken off before that list goes.
    Internal::ContextLogger::SetMonitor([&](const Internal::ContextLog& log) {
        if (log.What == Internal::ContextLog::CommandExecuteLog) executed.push_back(log.Subject);
    });
    root->Resolve<KnockEvent>()->Dispatch(3);
    Internal::ContextLogger::SetMonitor(nullptr);

    // The chain for the child stops at its first step, so its second is printed but never runs.
    ASSERT_EQ(printed.back(), "NoteCommand");
    printed.pop_back();
    // Both hold NoteCommand twice, for the house and the door, then CountKnocksCommand,
    // LoudnessCommand and StopCommand.
    EXPECT_EQ(executed, printed);
}

TEST_F(WiringTest, ADispatchSiteIsACommandThatInjectsTheSignal) {
    const WiringMap wiring(*root);
    const std::string house = wiring.Describe(*wiring.Find("House"));

    EXPECT_EQ(Section(house, "AnsweredEvent"),
              "AnsweredEvent\n"
              "  HouseContext\n"
              "    NoteCommand(\"answered\", 3)\n"
              "  dispatched from\n"
              "    DoorContext on OpenEvent: AnswerCommand\n");
    EXPECT_THAT(Section(house, "KnockEvent"), Not(HasSubstr("CountKnocksCommand"))) << "it reads the payload";
}

using WiringOfTheGame = GameTest;

// Every context that the game's tables make can be attached without being entered, and leaves nothing behind.
TEST_F(WiringOfTheGame, WalksEveryContextFromTheRoot) {
    Play("wait 0.1");
    // Counted with the game already running, so that the contexts of the second tree stand out
    // against it.
    const int contexts = Context::LiveCount();
    {
        const auto roots = NewContextRoots();
        ASSERT_THAT(roots, testing::SizeIs(1));
        roots.front()->Initialize(false);
        {
            // The map has to go before its root is removed, and the roots before the contexts are
            // counted again.
            const WiringMap wiring(*roots.front());
            const WiringMap::Place* graffiti = wiring.Find("Graffiti");
            ASSERT_NE(graffiti, nullptr);
            EXPECT_EQ(graffiti->Parent, 0);
            EXPECT_GT(wiring.Places().size(), 10U);
            for (const WiringMap::Place& place : wiring.Places()) {
                EXPECT_THAT(wiring.Describe(place), HasSubstr("\n  dispatched from")) << place.Name;
            }
        }
        roots.front()->Remove(false);
    }
    EXPECT_EQ(Context::LiveCount(), contexts);
    // The running game has to carry on after the second tree is gone.
    Play("wait 1");
}

}  // namespace
}  // namespace wf
