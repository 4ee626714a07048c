#include "guides/dialog/guardian_commands.h"

#include "framework/ui/ui_commands.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/save/game_state_model.h"
#include "guides/dialog/dialog_ui.h"
#include "guides/dialog/guardian.h"

namespace wf {

void CurrentGuardianCommand::Execute() {
    if (const auto guardian = guardianRef->Live()) ExecuteFor(*guardian);
}

void UpdateGameStateModelGuardianLogsCommand::ExecuteFor(IGuardian& guardian) {
    gameStateModelRef->Get()->CountCompletedGuardianDialog(guardian.Id());
}

void InstantiateDialogGreetingUICommand::ExecuteFor(IGuardian& guardian) {
    const auto view = InstantiateUIView(*context, "Views/UI/Dialog/DialogGreetingUI");
    if (view) view->GetComponent<IDialogGreetingUI>()->SetLocation(guardian.GetPromptLocation());
}

void ShowDialogGreetingUIIfAvailableCommand::ExecuteFor(IGuardian& guardian) {
    const auto bubble = dialogGreetingUIRef->Live();
    if (!bubble) return;
    const std::string key = guardian.DialogKey().value_or("");
    std::string greeting = dialogLibraryRef->Get()->GetGreeting(key).value_or("");
    if (!greeting.empty() && gameStateModelRef->Get()->DialogCompletedCount(key) == 0)
        bubble->Show(std::move(greeting));
}

void HideDialogGreetingUICommand::Execute() {
    if (const auto bubble = dialogGreetingUIRef->Live()) bubble->Popout();
}

}  // namespace wf
