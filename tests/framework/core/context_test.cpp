/*
 * Checks how contexts bind signals to chains of commands, inject values, change states and own
 * views. A test declares the wiring of Root, First and Second, calls Start, and then dispatches
 * signals or changes states. Commands, listeners and views write words to one global note, and the
 * order of those words is what gets compared. LiveCount and similar counters show whether removed
 * contexts, routines and listeners have really gone. Notes pile up until they are taken, so
 * earlier words have to be taken before the next comparison.
 */
#include "framework/core/context.h"

#include "engine/core/global.h"
#include "engine/scene/scene_graph.h"
#include "framework/core/context_logger.h"
#include "framework/core/mediator.h"
#include "framework/helpers/label.h"
#include "framework/helpers/wait_commands.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Notes {
    std::string text;
};
void Note(std::string_view word) {
    auto& text = Global<Notes>().text;
    text.append(text.empty() ? "" : " ").append(word);
}
std::string TakeNotes() {
    // Empties the note as it returns it, so words are not compared twice.
    return std::exchange(Global<Notes>().text, {});
}

class PingEvent : public Signal<> {};
class DoneEvent : public Signal<> {};
class NamedEvent : public Signal<std::string, int> {};

struct Purse {
    int Coins = 0;
};

class NoteCommand : public CommandWith<std::string> {
    void Execute(const std::string& word) override { Note(word); }
    // The prefix tells a reverted command from an executed one: "b" becomes "unb".
    void Revert(const std::string& word) override { Note("un" + word); }
};
class StopCommand : public Command {
    void Execute() override { Abort(); }
};
class NoteAbortCommand : public Command {
    void Execute() override { Note("aborted"); }
};
class NoteFinishCommand : public Command {
    void Execute() override { Note("finished"); }
};
class NoteNameCommand : public Command {
    InjectParameter<std::string> name{this, "name"};

    void Execute() override { Note(*name); }
};
class NoteCoinsCommand : public Command {
    Inject<Purse> purse{this, "purse"};

    void Execute() override { Note(ToText(purse->Coins)); }
};

/// Each test gives the contexts their wiring.
template <int Number>
class Wired : public Context {
public:
    // Nested in the template, this is a type of its own for each Number, so Global keeps separate
    // wiring for Root, First and Second. The default declares nothing, which lets a test use a
    // context without wiring it.
    struct Wiring {
        std::function<void(Context&)> declare = [](Context&) {};
    };
    static void Declare(std::function<void(Context&)> declare) { Global<Wiring>().declare = std::move(declare); }

private:
    void SetBindings() override {
        Context::SetBindings();
        Global<Wiring>().declare(*this);
    }
};
using Root = Wired<0>;
using First = Wired<1>;
using Second = Wired<2>;

class IPanel : public virtual IView {
public:
    virtual std::string Text() const = 0;
};

class PanelView : public View, public IPanel {
public:
    // Uses the injected members, so they have to be resolved before this runs. It runs again when
    // the view passes to another context, and therefore registers everything anew.
    void Initialize() override {
        Note("initialize");
        panelRef->Set(this);
        Join(panels, this);
        Listen(*pingEvent, this, [] { Note("heard"); });
    }
    void Dispose() override { Note("dispose"); }
    std::string Text() const override { return "written"; }

private:
    Inject<IContext> context{this, "context"};
    Inject<Ref<IPanel>> panelRef{this, "panelRef"};
    Inject<Refs<IPanel>> panels{this, "panels"};
    Inject<PingEvent> pingEvent{this, "pingEvent"};
};

void BindPanel(Context& context) {
    context.Bind<Ref<IPanel>>();
    context.Bind<Refs<IPanel>>();
    context.Bind<PingEvent>();
}

class ContextTest : public EngineTest {
public:
    void Start(std::function<void(Context&)> declare) {
        // The wiring has to be stored before the context is initialised, because SetBindings reads
        // it.
        Root::Declare(std::move(declare));
        root = std::make_shared<Root>();
        root->Initialize(true);
    }
    std::string Ping() {
        // Returns what was noted by the time Dispatch came back. Commands behind a wait show up
        // only in a later TakeNotes.
        root->Resolve<PingEvent>()->Dispatch();
        return TakeNotes();
    }
    // Needs a state to be set, and gives the direct state of the root, not a state nested deeper.
    Context& State() { return static_cast<Context&>(*root->State()); }

    std::shared_ptr<Context> root;
};

TEST_F(ContextTest, ListenersRunFirstThenTheRootThenTheStateThenOnChild) {
    First::Declare([](Context& c) { c.On<PingEvent>().Do<NoteCommand>("state"); });
    Start([](Context& c) {
        c.OnChild<First, PingEvent>().Do<NoteCommand>("onChild");
        c.On<PingEvent>().Do<NoteCommand>("root1");
        c.On<PingEvent>().Do<NoteCommand>("root2");
    });
    root->Resolve<PingEvent>()->AddListener(this, [] { Note("listener"); });
    root->SetContextState<First>();
    // The order does not follow the declarations: onChild was declared first and runs last. Only
    // the two root responses keep their order of declaration.
    EXPECT_EQ(Ping(), "listener root1 root2 state onChild");
    root->SetContextState<Second>();
    // The responses of First, and those the root tied to First, fall silent with that state.
    EXPECT_EQ(Ping(), "listener root1 root2");
}

TEST_F(ContextTest, ChainsHoldAbortAndRunInParallel) {
    // The return type is spelled out because a deduced one would be a copy, not a reference to the
    // chain.
    const auto wait = [](ICommandBinder& chain) -> ICommandBinder& { return chain.Do<WaitForSecondsCommand>(1.f); };
    const struct {
        std::function<void(ICommandBinder&)> chain;
        const char* atOnce;
        const char* later;
    } cases[] = {
        {[&](auto& c) { wait(c.template Do<NoteCommand>("a")).template Do<NoteCommand>("b"); }, "a next", "b finished"},
        {[](ICommandBinder& c) { c.Do<NoteCommand>("a").Do<StopCommand>().Do<NoteCommand>("b"); }, "a aborted next",
         ""},
        {[](ICommandBinder& c) { c.Do<NoteCommand>("a").Do<NoteCommand>("b").Do<StopCommand>().RevertOnAbort(); },
         "a b aborted unb una next", ""},
        {[&](ICommandBinder& c) { wait(c).Do<NoteCommand>("b").ExecuteParallel(); }, "b next", "finished"},
        {[](ICommandBinder& c) {
             // An abort also keeps later parallel commands from starting, so "b" is neither run
             // nor reverted.
             c.Do<NoteCommand>("a").Do<StopCommand>().Do<NoteCommand>("b").ExecuteParallel().RevertOnAbort();
         },
         "a aborted una next", ""},
        {[](ICommandBinder&) {}, "next", ""},
    };
    for (const auto& test : cases) {
        Start([&](Context& c) {
            test.chain(c.On<PingEvent>().OnAbort<NoteAbortCommand>().OnFinish<NoteFinishCommand>());
            c.On<PingEvent>().Do<NoteCommand>("next");
        });
        EXPECT_EQ(Ping(), test.atOnce);
        StepSeconds(1);
        EXPECT_EQ(TakeNotes(), test.later);
    }
}

TEST_F(ContextTest, ASecondDispatchRestartsAWaitingChainWithTheSameCommands) {
    Start([](Context& c) {
        c.On<NamedEvent>().Do<NoteNameCommand>().Do<WaitForSecondsCommand>(1.f).Do<NoteNameCommand>();
    });
    NamedEvent& named = *root->Resolve<NamedEvent>();
    named.Dispatch("a", 1);
    StepSeconds(0.5);
    // The first wait ends after 1 second and the second after 1.5. The next step reaches 1.1 and
    // so passes only the first of them.
    named.Dispatch("b", 2);
    EXPECT_EQ(TakeNotes(), "a b");
    // The wait of the first run moves the chain on with the payload of the second; the wait of the second then finds
    // its command released already.
    StepSeconds(0.6);
    EXPECT_EQ(TakeNotes(), "b");
    StepSeconds(1);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(ContextTest, OnChildHearsASignalThatNobodyBoundAndActsOnTheParent) {
    First::Declare([](Context& c) {
        c.On<EnterContextSignal>().Do<NoteCommand>("enter").Dispatch<DoneEvent>().Do<NoteCommand>("after");
        c.On<LeaveContextSignal>().Do<NoteCommand>("leave");
    });
    Start([](Context& c) {
        c.On<EnterContextSignal>().GotoState<First>();
        c.OnChild<First, LeaveContextSignal>().Do<NoteCommand>("left");
        c.OnChild<First, DoneEvent>().GotoState<Second>();
    });
    // First enters and dispatches DoneEvent, whereupon the root moves on to Second, so First
    // leaves in the middle of its own chain. The chain still goes on to "after".
    EXPECT_EQ(TakeNotes(), "enter leave left after");
    EXPECT_EQ(root->State()->Name(), "Wired<2>");
    // The root and Second; First is released once its chain has ended.
    EXPECT_EQ(Context::LiveCount(), 2);
}

TEST_F(ContextTest, InjectsByTypeLabelAndPayloadAndReportsWhatIsMissing) {
    class InspectCommand : public Command {
        // The binding of First, with 2 coins, hides the root's 1.
        Inject<Purse> nearest{this, "nearest"};
        Inject<Purse> selected{this, "selected", Label::Selected};
        // Nothing is bound under this label. The unlabeled Purse does not take its place, and an
        // error is logged instead.
        Inject<Purse> unlabeled{this, "unlabeled", Label::OfCurrentArea};
        // A missing optional value is not reported.
        Inject<Notes> optional{this, "optional", Optional};
        InjectParameter<std::string> name{this, "name"};
        // The payload holds a string and an int, so no float can be found.
        InjectParameter<float> missing{this, "missing"};

        void Execute() override { Note(fmt::format("{} {} {}", nearest->Coins, selected->Coins, *name)); }
    };
    First::Declare([](Context& c) {
        c.Bind<Purse>().Coins = 2;
        c.On<NamedEvent>().Do<InspectCommand>();
    });
    Start([](Context& c) {
        c.Bind<Purse>().Coins = 1;
        c.BindLabeled<Purse>("Selected").Coins = 3;
    });
    root->SetContextState<First>();
    State().Resolve<NamedEvent>()->Dispatch("Ada", 7);
    // The command runs in spite of the two failed injections, which it does not touch.
    EXPECT_EQ(TakeNotes(), "2 3 Ada");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("with label 'OfCurrentArea'"),
                                          HasSubstr("Can't inject 'missing' of type 'float'")));
}

TEST_F(ContextTest, TwoPayloadsOfOneTypeAreWarnedOfAndTheLaterWins) {
    class PairEvent : public Signal<int, int> {};
    class NotePairCommand : public Command {
        InjectParameter<int> first{this, "first"};
        InjectParameter<int> second{this, "second"};

        void Execute() override { Note(fmt::format("{} {}", *first, *second)); }
    };
    Start([](Context& c) { c.On<PairEvent>().Do<NotePairCommand>(); });
    // The warning comes with the wiring, before anything is dispatched.
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("more than one parameter of the same type")));
    root->Resolve<PairEvent>()->Dispatch(3, 7);
    // Parameters are matched by type and not by name or position, so both members receive the 7.
    EXPECT_EQ(TakeNotes(), "7 7");
}

TEST_F(ContextTest, ARemovedStateStillAnswersAndItsWaitingChainGoesOn) {
    First::Declare([](Context& c) {
        c.On<EnterContextSignal>().Do<WaitForSecondsCommand>(1.f).Do<NoteCoinsCommand>();
        // The context is removed by the first command, but the rest of this chain and the response
        // below still run.
        c.On<PingEvent>().Remove().Do<NoteCommand>("removed");
        c.On<PingEvent>().Do<NoteCoinsCommand>();
    });
    Start([](Context& c) {
        c.Bind<PingEvent>();
        c.Bind<Purse>().Coins = 5;
    });
    root->InstantiateContext<First>();
    // NoteCoinsCommand still finds the root's Purse from the removed context.
    EXPECT_EQ(Ping(), "removed 5");
    EXPECT_EQ(Ping(), "");
    // The waiting entry chain keeps the removed context alive until its last command has run.
    EXPECT_EQ(Context::LiveCount(), 2);
    StepSeconds(1);
    EXPECT_EQ(TakeNotes(), "5");
    EXPECT_EQ(Context::LiveCount(), 1);
}

// An entry response that leaves at once, as a guardian who talks by himself does, keeps the later ones from starting
// hints and polls in a state that is gone; the unguarded one still runs.
TEST_F(ContextTest, AnEntryThatLeavesStopsTheGuardedEntriesAfterIt) {
    First::Declare([](Context& c) {
        c.On<EnterContextSignal>().Do<NoteCommand>("talks").Remove();
        c.On<EnterContextSignal>().Do<AbortIfContextIsRemovedCommand>().Do<NoteCommand>("hint");
        c.On<EnterContextSignal>().Do<NoteCommand>("save");
    });
    Start([](Context&) {});
    // The context removes itself while it is being entered, so it is already gone from the
    // children when this call returns.
    root->InstantiateContext<First>();
    EXPECT_EQ(TakeNotes(), "talks save");
    EXPECT_THAT(root->Children(), ElementsAre());
}

TEST_F(ContextTest, AStateThatAnEarlierResponseLeftStillAnswersThatDispatch) {
    First::Declare([](Context& c) { c.On<PingEvent>().Do<NoteCoinsCommand>(); });
    Start([](Context& c) {
        c.Bind<PingEvent>();
        c.Bind<Purse>().Coins = 4;
        c.On<PingEvent>().GotoState<Second>();
    });
    root->SetContextState<First>();
    // The root responds first and replaces First by Second. First belonged to this dispatch when
    // it began, so it still answers, but no longer takes part in the next one.
    EXPECT_EQ(Ping(), "4");
    EXPECT_EQ(Ping(), "");
}

TEST_F(ContextTest, AChildsLeaveChainMayRemoveItsParent) {
    First::Declare([](Context& c) { c.OnChild<Second, LeaveContextSignal>().Remove(); });
    Start([](Context&) {});
    // Removing Second makes First remove itself while its child is still leaving. Only the root
    // may be left afterwards.
    root->InstantiateContext<First>()->InstantiateContext<Second>()->Remove(true);
    EXPECT_THAT(root->Children(), ElementsAre());
    EXPECT_EQ(Context::LiveCount(), 1);
}

TEST_F(ContextTest, AViewIsHandedUpInitialisedAgainAndReadableAfterItsEnd) {
    First::Declare([](Context& c) { c.On<EnterContextSignal>().InstantiateView<PanelView>(); });
    Start(BindPanel);
    root->SetContextState<First>();
    root->SetContextState<Second>();
    // On leaving First the view goes up to the root, where it is disposed and initialised again. A
    // single "heard" shows that the listener of its first life is gone.
    EXPECT_EQ(Ping(), "initialize dispose initialize heard");
    EXPECT_EQ(root->Views().size(), 1u);
    EXPECT_EQ(root->Resolve<Refs<IPanel>>()->Count(), 1);

    const auto panelRef = root->Resolve<Ref<IPanel>>();
    panelRef->Get()->Destroy();
    // Both the reference and the collection let go of the view at once, before the next Step.
    EXPECT_FALSE(panelRef->Live());
    EXPECT_EQ(root->Resolve<Refs<IPanel>>()->Count(), 0);
    Step();
    EXPECT_EQ(Ping(), "dispose");
    // The reference still keeps the object itself, so its members can be read after the view has
    // ended.
    EXPECT_EQ(panelRef->Get()->Text(), "written");
}

TEST_F(ContextTest, AThousandStateChangesLeaveNothingBehind) {
    First::Declare([](Context& c) {
        // First binds a reference of its own, which hides the one of the root from its views and
        // commands.
        c.Bind<Ref<IPanel>>();
        c.On<EnterContextSignal>().InstantiateView<PanelView>().Do<WaitForSecondsCommand>(0.1f);
        // The second command finds the view destroyed already and has to cope with that.
        c.On<LeaveContextSignal>().Do<DestroyViewRefCommand<IPanel>>().Do<DestroyViewRefCommand<IPanel>>();
    });
    Start(BindPanel);
    for (int i = 0; i < 1000; ++i) {
        root->SetContextState<First>();
        Step();
    }
    // Ten times as long as the wait in the entry chain, so the chains of left states have ended
    // before anything is counted.
    StepSeconds(1);
    // The root and the current First.
    EXPECT_EQ(Context::LiveCount(), 2);
    EXPECT_EQ(Routines::Count(), 0u);
    EXPECT_EQ(root->Resolve<PingEvent>()->ListenerCount(), 1u);
    // The view of the state that is still entered.
    EXPECT_EQ(SceneGraph::Get().Roots().size(), 1u);
}

TEST_F(ContextTest, SwitchingKeepsTheChildrenAndTheMediators) {
    class PanelMediator : public MediatorOf<IPanel> {
        Inject<Purse> purse{this, "purse"};

        // Joined without a space, text and coins form one word, which tells from which state the
        // Purse was injected.
        void Initialize() override { Note(view->Text() + ToText(purse->Coins)); }
        void Dispose() override {}
        void OnRemove() override { Note("gone"); }
    };
    First::Declare([](Context& c) { c.Bind<Purse>().Coins = 1; });
    Second::Declare([](Context& c) { c.Bind<Purse>().Coins = 2; });
    Wired<3>::Declare([](Context& c) { c.On<PingEvent>().Do<NoteCoinsCommand>(); });
    Start([](Context& c) {
        BindPanel(c);
        c.BindMediator<PanelMediator, PanelView>();
    });
    root->SetContextState<First>();
    // Wired<3> becomes the state of First, not of the root, and has no Purse of its own.
    State().SetContextState<Wired<3>>();
    PanelView& view = State().InstantiateView<PanelView>();
    // The view initialises before its mediator, and Wired<3> reads the Purse of First.
    EXPECT_EQ(Ping(), "initialize written1 heard 1");

    root->SwitchContextState<Second>();
    // The nested state and the view now hang under Second and find its 2 coins. Only the end is
    // compared, because the switch may note other words before it.
    EXPECT_THAT(Ping(), testing::EndsWith("initialize written2 heard 2"));
    // The reference is still valid here, since the switch kept the same view object.
    view.Destroy();
    // The mediator is removed before the view is disposed.
    EXPECT_EQ(TakeNotes(), "gone dispose");
}

TEST_F(ContextTest, AMonitorSeesWhatRuns) {
    Start([](Context& c) { c.On<PingEvent>().Do<StopCommand>(); });
    // Set after Start, so the entries made while the root starts are not noted.
    Internal::ContextLogger::SetMonitor([](const Internal::ContextLog& log) { Note(log.ToString() + ";"); });
    // The dispatch is logged without a context, the commands with the one that runs them.
    // Responses and commands are counted from 0.
    EXPECT_EQ(Ping(),
              "dispatches PingEvent; Wired<0>: executes StopCommand (response 0, command 0); "
              "Wired<0>: is aborted by StopCommand (response 0, command 0);");
}

}  // namespace
}  // namespace wf
