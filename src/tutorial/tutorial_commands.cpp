/*
 * Moves the shared `UITutorialStatus` through a tutorial: one command makes a tutorial current at
 * step 0, another advances the index and dispatches either the update or the finished signal, and
 * a third empties the status. Others read that status to fill the overlay, switch buttons, count
 * dialogs and record analytics. Those that read `Step()` need a current step, so they belong
 * before the index passes the end or the status is reset.
 */
#include "tutorial/tutorial_commands.h"

#include "analytics/analytics_service_sender.h"
#include "engine/core/log.h"
#include "framework/helpers/condition.h"
#include "framework/ui/animated_button.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/save/game_state_model.h"
#include "world/actors/dialog_trigger.h"
#include "world/audio/audio_view.h"

namespace wf {
namespace {

// `UITutorialObjectView` gives its object's name as the tutorial's name, so this has to match the
// object's name exactly, case included.
constexpr std::string_view kCollectStencilTutorial = "CollectStencil";

bool CanStart(const IUITutorialObject& tutorial) {
    if (!tutorial.IsAvailable() || tutorial.IsCompleted()) return false;
    // Without steps there is no step 0 to show. This is checked last, so only a tutorial that is
    // otherwise ready to start gets reported.
    if (tutorial.GetSteps().empty()) Log::Error("The tutorial '{}' has no steps and is skipped.", tutorial.GetName());
    return !tutorial.GetSteps().empty();
}

}  // namespace

void ActivateNextUITutorialCommand::Execute() {
    std::vector<IUITutorialObject*> tutorials;
    for (IUITutorialObject& tutorial : *uiTutorialObjectRefs) tutorials.push_back(&tutorial);
    // Stable, so tutorials of equal order keep the order in which the refs list them.
    std::ranges::stable_sort(tutorials, {}, &IUITutorialObject::GetOrder);

    const auto next = std::ranges::find_if(tutorials, [](const auto* tutorial) { return CanStart(*tutorial); });
    if (next == tutorials.end()) return;
    // Both fields are set before the signal goes out, so that whatever answers it finds the first
    // step.
    uiTutorialStatus->CurrentTutorial = *next;
    uiTutorialStatus->CurrentStep = 0;
    startUITutorialEvent->Dispatch();
}

void CheckUITutorialStepConditionsCommand::Execute() {
    const auto& conditions = uiTutorialStatus->Step()->Conditions;
    // A step without conditions does not end here; it waits for a press or a tag instead.
    if (!conditions.empty() && ConditionHelper::AllHold(conditions)) finishedUITutorialStepEvent->Dispatch(true);
}

void GoToNextUITutorialStepCommand::Execute() {
    UITutorialStatus& status = *uiTutorialStatus;
    // With two steps, index 0 becomes 1 and an update goes out; the next call makes it 2, `Step()`
    // is null and the tutorial finishes.
    ++status.CurrentStep;
    if (status.Step()) return updateUITutorialEvent->Dispatch();

    // The index now lies past the end, so the last step is taken from the list itself. The tag is
    // set only around the dispatch; after the reset, `OnValidation` answers for the shown step
    // again.
    status.FinishingTag = status.CurrentTutorial->GetSteps().back().CustomValidateTag;
    finishedUITutorialEvent->Dispatch(status.CurrentTutorial->GetName());
    status.FinishingTag.reset();
}

void SetUITutorialFromStatusCommand::Execute() {
    const TutorialStep& step = *uiTutorialStatus->Step();
    uiTutorialRef->Live()->SetStep(step);
    // Only sentence 0 is shown, and a key without one leaves the bubble's text empty.
    uiTutorialRef->Live()->SetText(dialogLibraryRef->Get()->GetSentenceText(step.DialogKey(), 0).value_or(""));
}

void SetUITutorialButtonsDisabledCommand::Execute(bool disabled) {
    for (AnimatedButton* button : uiTutorialStatus->Step()->DisabledButtons) {
        if (button) button->SetInteractable(!disabled);
    }
}

void ShowUITutorialCommand::Execute() {
    uiTutorialRef->Live()->Show();
}

void HideUITutorialCommand::Execute() {
    uiTutorialRef->Live()->Hide();
}

void RewardPlayerIfNeededCommand::Execute() {
    if (!*reward) return;
    AudioView::Instance()->PlayTutorialStepCompletedSound();
    uiTutorialRef->Live()->ShowEmoji();
}

void ResetUITutorialStatusCommand::Execute() {
    uiTutorialStatus->CurrentStep = 0;
    uiTutorialStatus->CurrentTutorial = nullptr;
}

void AbortIfUITutorialStatusIsActiveCommand::Execute() {
    if (uiTutorialStatus->IsActive()) Abort();
}

void AbortIfUITutorialStatusIsEmptyCommand::Execute() {
    if (!uiTutorialStatus->IsActive()) Abort();
}

void UpdateGameStateModelDialogFromTutorialStatusCommand::Execute() {
    gameStateModelRef->Get()->CountCompletedDialog(uiTutorialStatus->Step()->DialogKey());
}

void DispatchTutorialDialogTriggerCommand::Execute() {
    if (!uiTutorialStatus->IsActive()) return;
    // Taken from the list and not from `Step()`, so this still works when the index has passed the
    // last step.
    DispatchDialogTriggers(*dialogTriggerRefs, uiTutorialStatus->CurrentTutorial->GetSteps().back().DialogKey());
}

void RecordTutorialStepAnalyticsCommand::Execute() {
    AnalyticsServiceSender::SendTutorialStep(uiTutorialStatus->CurrentTutorial->GetName(),
                                             uiTutorialStatus->Step()->DialogKey());
}

void AbortIfNotFoundFirstPage::Execute() {
    if (*name != kCollectStencilTutorial) Abort();
}

}  // namespace wf
