/*
 * Carries out the steps of a dialog as small commands that share one `DialogStatus`: its key
 * selects the dialog and its index selects the sentence. A reset has to come before the key is
 * set, because it clears the key. The steps that log, trigger and report a completed dialog read
 * the key, so they have to run before the next reset.
 */
#include "guides/dialog/dialog_commands.h"

#include "analytics/analytics_service_sender.h"
#include "engine/core/resources.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/save/game_state_model.h"
#include "guides/dialog/dialog_status.h"
#include "guides/dialog/dialog_ui.h"
#include "world/actors/dialog_trigger.h"
#include "world/areas/area_statuses.h"

namespace wf {

void ResetDialogStatusCommand::Execute() {
    dialogStatus->DialogKey.clear();
    // `ShowNextSentence` increments before it reads, so -1 makes sentence 0 the first one shown.
    dialogStatus->CurrentSentence = -1;
}

void SetDialogStatusToAreaSystemDialogCommand::Execute() {
    // The current area must be set by now, since it is read without a test.
    dialogStatus->DialogKey = blockStatus->CurrentArea->SystemDialogKey();
}

void SetDialogStatusOptionAnsweredCommand::Execute() {
    dialogStatus->OptionAnswer = parameters->Answer;
}

void UpdateGameStateModelDialogLogsCommand::Execute() {
    gameStateModelRef->Get()->CountCompletedDialog(dialogStatus->DialogKey);
}

void DispatchDialogTriggerCommand::Execute() {
    DispatchDialogTriggers(*dialogTriggerRefs, dialogStatus->DialogKey);
}

void RecordDialogCompletedAnalyticCommand::Execute() {
    AnalyticsServiceSender::SendDialogCompletedEvent(dialogStatus->DialogKey);
}

void AbortIfSkipDialogIsDisabledCommand::Execute() {
    if (Preferences::GetInt(kSkipDialogsKey) == 0) Abort();
}

void AbortIfAreaSystemDialogCommand::Execute(CommandCondition condition) {
    // What is tested is whether the area has a system dialog key; the condition decides which of
    // the two answers ends the chain.
    if (MatchesPresence(condition, !blockStatus->CurrentArea->SystemDialogKey().empty())) Abort();
}

void InstantiateDialogUICommand::Execute(const std::string& name) {
    InstantiateViewToCanvasLayer(*context, *canvasUIRef->Live(), "Views/UI/Dialog/" + name, CanvasLayer::UI);
}

void ShowNextSentence(IDialogUI& dialogUI, DialogStatus& status, const DialogLibraryModel& library) {
    const std::string& key = status.DialogKey;
    const int index = ++status.CurrentSentence;
    // The index counts from 0, so a dialog of 3 sentences runs through 0, 1 and 2, and only at 2
    // does 3 == 2 + 1 mark the last line.
    dialogUI.SetDialogText(library.GetSentenceText(key, index).value_or(""), library.GetSentenceCount(key) == index + 1,
                           library.IsQuestion(key));

    const std::string icon = library.GetSentenceIcon(key, index).value_or("");
    // Without this, the picture of the previous sentence would stay beside a sentence that has
    // none.
    if (icon.empty()) return dialogUI.HideDialogIcon();
    const std::string background = library.GetSentenceIconBackground(key, index).value_or("");
    dialogUI.ShowDialogIcon(Resources::Load<Sprite>("Dialogs/Icons/" + icon),
                            Resources::Load<Sprite>("Dialogs/Icons/Backgrounds/" + background));
}

}  // namespace wf
