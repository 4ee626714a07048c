/*
 * Handles the guardian's side of a dialog: showing and framing it, playing its clips, deciding
 * whether it may talk unasked, and running its greeting bubble. `CurrentGuardianCommand` looks up
 * the guardian of the current area and calls `ExecuteFor` only if there is one, so its subclasses
 * need no test. The guards look it up themselves, because a missing guardian decides their
 * outcome. The bubble has to be instantiated before it can be shown or hidden.
 */
#include "guides/dialog/guardian_commands.h"

#include "framework/ui/ui_commands.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/save/game_state_model.h"
#include "guides/dialog/dialog_status.h"
#include "guides/dialog/dialog_ui.h"
#include "guides/dialog/guardian.h"
#include "world/areas/area.h"
#include "world/camera/camera_view.h"

namespace wf {
namespace {

/// The height of a guardian that the dialog camera frames.
constexpr float GUARDIAN_HEIGHT = 1.4f;
/// The first dialog of the game, after which only a hall's guardian talks unasked.
constexpr std::string_view kFirstDialogKey = "h01";

}  // namespace

void CurrentGuardianCommand::Execute() {
    if (const auto guardian = guardianRef->Live()) ExecuteFor(*guardian);
}

void SetCurrentAreaGuardianVisibleCommand::Execute(bool visible) {
    const auto guardian = guardianRef->Live();
    if (!guardian) return;
    visible ? guardian->Show() : guardian->Hide(false);
}

void LookAtGuardianCommand::ExecuteFor(IGuardian& guardian) {
    // Unlike the guardian, the camera is not tested, so it has to be live by now.
    cameraRef->Live()->LookAt(guardian.GetDialogCameraPosition(), guardian.GetLookAtLocation(), GUARDIAN_HEIGHT);
}

void PlayGuardianIdleVariationCommand::ExecuteFor(IGuardian& guardian) {
    guardian.PlaySecondaryIdleAnimation();
}

void PlayGuardianTalkAnimationCommand::ExecuteFor(IGuardian& guardian) {
    // Has to run after the sentence is shown, since that step moves the index; straight after a
    // reset the index is still -1.
    const std::string animation = dialogLibraryRef->Get()
                                      ->GetSentenceAnimation(dialogStatus->DialogKey, dialogStatus->CurrentSentence)
                                      .value_or("");
    // A sentence without a clip of its own, whether missing or empty, gets the default one.
    animation.empty() ? guardian.PlayDefaultTalkAnimation() : guardian.PlayTalkAnimation(animation);
}

void AbortIfGuardianInCurrentAreaCommand::Execute() {
    if (guardianRef->Live()) Abort();
}

void AbortIfNoGuardianInCurrentAreaCommand::Execute() {
    if (!guardianRef->Live()) Abort();
}

void AbortIfGuardianIsNotInCurrentAreaCommand::Execute() {
    const auto current = guardianRef->Live();
    // Compares the objects themselves and not their ids. An area without a guardian also ends the
    // chain.
    if (!current || current.Get() != (*guardian).Get()) Abort();
}

void AbortIfGuardianIsOutOfViewCommand::Execute() {
    const auto guardian = guardianRef->Live();
    if (!guardian || !guardian->IsInView()) Abort();
}

void AbortIfAutoTalkToGuardianCommand::Execute() {
    // Only reads the flag, so it can be asked repeatedly without using up the area's turn to talk.
    if (blockStatus->CurrentArea && blockStatus->CurrentArea->AutoTalkToGuardian()) Abort();
}

void AbortIfNotAutoTalkToGuardianCommand::Execute() {
    IArea* area = blockStatus->CurrentArea;
    // Read before it is cleared, since the test below needs the old value. With the flag set, a
    // first run goes on and a second one aborts.
    const bool autoTalk = area && area->AutoTalkToGuardian();
    if (area) area->SetAutoTalkToGuardian(false);
    if (!autoTalk) Abort();
}

void AbortIfAutoTalkGuardianIsInHallAndHasSpokenCommand::Execute() {
    const IArea* area = blockStatus->CurrentArea;
    // Matches the lower-case text anywhere in the name, so "townhall" would count and "Hall" would
    // not.
    if (area && area->Name().find("hall") != std::string::npos) return;
    // Also reached without a current area. A count of 0 lets the guardian talk, and a count of 1
    // ends the chain.
    if (gameStateModelRef->Get()->DialogCompletedCount(kFirstDialogKey) > 0) Abort();
}

void UpdateGameStateModelGuardianLogsCommand::ExecuteFor(IGuardian& guardian) {
    gameStateModelRef->Get()->CountCompletedGuardianDialog(guardian.Id());
}

void InstantiateDialogGreetingUICommand::ExecuteFor(IGuardian& guardian) {
    const auto view = InstantiateUIView(*context, "Views/UI/Dialog/DialogGreetingUI");
    // The bubble is only placed here and stays hidden until a greeting is shown. Its template has
    // to carry an `IDialogGreetingUI`, because the component is used at once.
    if (view) view->GetComponent<IDialogGreetingUI>()->SetLocation(guardian.GetPromptLocation());
}

void ShowDialogGreetingUIIfAvailableCommand::ExecuteFor(IGuardian& guardian) {
    const auto bubble = dialogGreetingUIRef->Live();
    if (!bubble) return;
    // The guardian chooses afresh on each call, so it is asked once and the key is kept; the
    // greeting and the count then belong to the same dialog.
    const std::string key = guardian.DialogKey().value_or("");
    std::string greeting = dialogLibraryRef->Get()->GetGreeting(key).value_or("");
    // If the test fails, the bubble is left as it was; hiding it is the work of
    // `HideDialogGreetingUICommand`.
    if (!greeting.empty() && gameStateModelRef->Get()->DialogCompletedCount(key) == 0)
        bubble->Show(std::move(greeting));
}

void HideDialogGreetingUICommand::Execute() {
    if (const auto bubble = dialogGreetingUIRef->Live()) bubble->Popout();
}

}  // namespace wf
