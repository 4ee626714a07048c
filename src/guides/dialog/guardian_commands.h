#pragma once

#include "framework/core/command.h"
#include "framework/helpers/label.h"

namespace wf {

class IDialogGreetingUI;
class IGuardian;
struct DialogLibraryModel;
struct GameStateModel;

/// For commands about the guardian of the current area. They do nothing in an area without one.
class CurrentGuardianCommand : public Command {
    Inject<Ref<IGuardian>> guardianRef{this, "guardianRef", Label::OfCurrentArea};

    void Execute() final;
    virtual void ExecuteFor(IGuardian& guardian) = 0;
};

class UpdateGameStateModelGuardianLogsCommand : public CurrentGuardianCommand {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void ExecuteFor(IGuardian& guardian) override;
};

class InstantiateDialogGreetingUICommand : public CurrentGuardianCommand {
    Inject<IContext> context{this, "context"};

    void ExecuteFor(IGuardian& guardian) override;
};

/// Only a dialog that has a greeting and was never completed is announced.
class ShowDialogGreetingUIIfAvailableCommand : public CurrentGuardianCommand {
    Inject<Ref<DialogLibraryModel>> dialogLibraryRef{this, "dialogLibraryRef"};
    Inject<Ref<IDialogGreetingUI>> dialogGreetingUIRef{this, "dialogGreetingUIRef"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void ExecuteFor(IGuardian& guardian) override;
};

class HideDialogGreetingUICommand : public Command {
    Inject<Ref<IDialogGreetingUI>> dialogGreetingUIRef{this, "dialogGreetingUIRef"};

    void Execute() override;
};

}  // namespace wf
