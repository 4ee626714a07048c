#pragma once

#include "framework/core/command.h"
#include "framework/helpers/command_condition.h"
#include "framework/helpers/label.h"
#include "guides/dialog/dialog_status.h"

namespace wf {

class IGuardian;
class RequestBlockSwitchEvent;
struct DialogLibraryModel;
struct GameStateModel;

/// Where a teleporting dialog sends the player.
inline constexpr std::string_view kElevatorBlock = "Central";

/// Takes the key that the guardian chooses now, and from the global entries the state that follows its dialog.
class SetDialogStatusToGuardianDialogCommand : public Command {
    Inject<Ref<IGuardian>> guardianRef{this, "guardianRef", Label::OfCurrentArea};
    Inject<DialogStatus> dialogStatus{this, "dialogStatus"};

    void Execute() override;
};

/// `IsTrue` ends the chain for a dialog that teleports, `IsFalse` for one that does not.
class AbortIfDialogHasElevatorTeleportCommand : public CommandWith<CommandCondition> {
    Inject<Ref<DialogLibraryModel>> dialogLibraryRef{this, "dialogLibraryRef"};
    Inject<DialogStatus> dialogStatus{this, "dialogStatus"};

    void Execute(CommandCondition condition) override;
};

/// Goes on only for the wished state, and then consumes the wish.
class AbortIfWantedContextIsNotCommand : public CommandWith<AvailableContextAfterDialog> {
    Inject<DialogStatus> dialogStatus{this, "dialogStatus"};

    void Execute(AvailableContextAfterDialog wanted) override;
};

/// The new block's own start area receives the player, not the area of the old one.
class RequestTeleportToElevatorCommand : public Command {
    Inject<RequestBlockSwitchEvent> requestBlockSwitchEvent{this, "requestBlockSwitchEvent"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

/// Goes on only while the camera still turns to the guardian, before its box shows its first sentence.
class AbortIfDialogStartedCommand : public Command {
    Inject<DialogStatus> dialogStatus{this, "dialogStatus"};

    void Execute() override;
};

class RecordGuardianAnalyticCommand : public Command {
    Inject<DialogStatus> dialogStatus{this, "dialogStatus"};

    void Execute() override;
};

}  // namespace wf
