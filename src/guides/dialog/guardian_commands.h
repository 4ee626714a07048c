#pragma once

#include "framework/core/command.h"
#include "framework/helpers/label.h"
#include "guides/dialog/guardian.h"
#include "world/areas/area_statuses.h"
#include "world/areas/current_area_commands.h"

namespace wf {

class ICamera;
class IDialogGreetingUI;
struct DialogLibraryModel;
struct DialogStatus;
struct GameStateModel;

using UpdateGuardianOfCurrentAreaRefCommand = UpdateRefOfCurrentAreaCommand<IGuardian>;

/// For commands about the guardian of the current area. They do nothing in an area without one.
class CurrentGuardianCommand : public Command {
    Inject<Ref<IGuardian>> guardianRef{this, "guardianRef", Label::OfCurrentArea};

    void Execute() final;
    virtual void ExecuteFor(IGuardian& guardian) = 0;
};

/// Shows the guardian, or hides it with its delay.
class SetCurrentAreaGuardianVisibleCommand : public CommandWith<bool> {
    Inject<Ref<IGuardian>> guardianRef{this, "guardianRef", Label::OfCurrentArea};

    void Execute(bool visible) override;
};

/// Frames the guardian from its dialog camera position; the camera dispatches `CameraLookAtCompletedEvent`.
class LookAtGuardianCommand : public CurrentGuardianCommand {
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};

    void ExecuteFor(IGuardian& guardian) override;
};

class PlayGuardianIdleVariationCommand : public CurrentGuardianCommand {
    void ExecuteFor(IGuardian& guardian) override;
};

/// The talk clip of the sentence on screen, or the guardian's default one.
class PlayGuardianTalkAnimationCommand : public CurrentGuardianCommand {
    Inject<DialogStatus> dialogStatus{this, "dialogStatus"};
    Inject<Ref<DialogLibraryModel>> dialogLibraryRef{this, "dialogLibraryRef"};

    void ExecuteFor(IGuardian& guardian) override;
};

class AbortIfGuardianInCurrentAreaCommand : public Command {
    Inject<Ref<IGuardian>> guardianRef{this, "guardianRef", Label::OfCurrentArea};

    void Execute() override;
};

class AbortIfNoGuardianInCurrentAreaCommand : public Command {
    Inject<Ref<IGuardian>> guardianRef{this, "guardianRef", Label::OfCurrentArea};

    void Execute() override;
};

/// For the guardian that a signal carries.
class AbortIfGuardianIsNotInCurrentAreaCommand : public Command {
    Inject<Ref<IGuardian>> guardianRef{this, "guardianRef", Label::OfCurrentArea};
    InjectParameter<Handle<IGuardian>> guardian{this, "guardian"};

    void Execute() override;
};

/// Also ends the chain in an area without a guardian.
class AbortIfGuardianIsOutOfViewCommand : public Command {
    Inject<Ref<IGuardian>> guardianRef{this, "guardianRef", Label::OfCurrentArea};

    void Execute() override;
};

class AbortIfAutoTalkToGuardianCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

/// Clears the flag whatever it was, so that an area talks by itself at most once for each load of its scene.
class AbortIfNotAutoTalkToGuardianCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

/// A hall's guardian talks by itself every time; elsewhere only until the first dialog of the game was held.
class AbortIfAutoTalkGuardianIsInHallAndHasSpokenCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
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
