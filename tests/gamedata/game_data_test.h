#pragma once

#include <functional>

#include "framework/core/context.h"
#include "gamedata/gamedata_bindings.h"
#include "gamedata/localization/language_status.h"
#include "gamedata/session/login_model.h"
#include "support/engine_test.h"

namespace wf {

/// A root context with the game's data bound and the guest logged in, which runs one command at a time.
class GameDataTest : public EngineTest {
public:
    GameDataTest() {
        root->Initialize(false);
        Holder<LoginModel>().Set(
            std::make_shared<LoginModel>(LoginModel{.Status = LoginStatus::GUEST, .Username = "_guest_"}));
        root->Resolve<LanguageStatus>()->SetCurrentLanguage("English");
    }

    /// Gives whether the chain went on within the dispatch; `ChainWentOn` also tells of later.
    template <class T>
    bool Run() {
        chain = root->InstantiateContext<Chain<T>>();
        return ChainWentOn();
    }
    bool ChainWentOn() const { return chain->Resolve<WentOnEvent>()->DispatchCount() > 0; }

    template <class T>
    Ref<T>& Holder() {
        return *root->Resolve<Ref<T>>();
    }

    const std::shared_ptr<Context> root = std::make_shared<Root>();

private:
    class WentOnEvent : public Signal<> {};

    class Root : public Context {
        void SetBindings() override {
            Context::SetBindings();
            BindGameData(*this);
        }
    };

    template <class T>
    class Chain : public Context {
        void SetBindings() override {
            Context::SetBindings();
            Bind<WentOnEvent>();
            On<EnterContextSignal>().template Do<T>().template Dispatch<WentOnEvent>();
        }
    };

    std::shared_ptr<Context> chain;
};

/// The signals that a `DeclaredChainState` answers.
template <class... Signals>
struct Answers {};

/// A state of the root that binds `Bound...` and answers each of the `Answered` signals with the chain that the test
/// writes into `declare` (a signal that neither this state nor the root binds is bound here by the answer), so that a
/// chain's commands can be tried with the payloads and bind-time values they take.
template <class Answered, class... Bound>
class DeclaredChainState;

template <class... Answered, class... Bound>
class DeclaredChainState<Answers<Answered...>, Bound...> : public Context {
public:
    static inline std::function<void(ICommandBinder)> declare;

private:
    void SetBindings() override {
        Context::SetBindings();
        (Bind<Bound>(), ...);
        (declare(On<Answered>()), ...);
    }
};

}  // namespace wf
