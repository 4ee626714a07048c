/*
 * Wires the write session together: each signal starts a chain of commands, and a chain stops at
 * the first command that aborts it. Entering opens the window and the autosave, edits and elapsed
 * time run the gate that offers the finish button, and finish or cancel closes the window. The
 * window then dispatches its finished or canceled signal, whose chains keep the page or send it
 * back. Chains on the same signal abort separately, which is how a choice between two outcomes is
 * written here.
 */
#include "journal/writing/write_session_context.h"

#include "analytics/analytic_sessions.h"
#include "framework/helpers/wait_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/session/application_commands.h"
#include "gamedata/session/application_signals.h"
#include "journal/journal_reward_commands.h"
#include "journal/liveliness_commands.h"
#include "journal/pages/page_commands.h"
#include "journal/writing/write_session_commands.h"
#include "journal/writing/write_session_save_view.h"
#include "journal/writing/write_session_signals.h"
#include "progression/rewards/reward_commands.h"
#include "progression/rewards/stencil_reward_context.h"
#include "progression/rewards/stencil_reward_signals.h"
#include "world/audio/audio_commands.h"
#include "world/camera/camera_commands.h"

// clang-format off
namespace wf {
namespace {

// Start and stop must use the same name, so both take it from here.
constexpr const char* kAnalyticSession = "WritingMode";

/// Keeps what the player has written so far in the page and the save, before the game may be ended.
ICommandBinder KeepWords(ICommandBinder chain) {
    // The test for text comes first, so that an empty window neither replaces the page's answer
    // nor causes a save.
    return chain
        .Do<AbortIfNoTextWrittenCommand>()
        .Do<SetPageTextToWriteSessionTextCommand>()
        .Do<SaveGameStateCommand>();
}

}  // namespace

void WriteSessionContext::SetBindings() {
    Context::SetBindings();
    Bind<WriteSessionOverlayPopInDoneEvent>();
    Bind<FinishWriteSessionInputEvent>();
    Bind<CancelWriteSessionInputEvent>();
    Bind<WriteSessionFinishedEvent>();
    Bind<WriteSessionCanceledEvent>();
    Bind<WriteSessionWantsSaveEvent>();
    Bind<Ref<IWriteSessionSave>>();
    Bind<WriteSessionTextEditedEvent>();
    Bind<WriteSessionCheckIfAnswerButtonShouldBeVisibleEvent>();

    BindEntry();
    BindGate();
    BindFinishing();
    BindCancelling();
    BindKeepingWords();
}

// The window has to exist before the commands that read it, so it is created ahead of
// `SetFinishButtonVisibleCommand`.
void WriteSessionContext::BindEntry() {
    On<EnterContextSignal>()
        .Do<SetMusicVolumeCommand>(0.1f, false)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/WriteSessionUI", CanvasLayer::Window)
        .InstantiateView<WriteSessionSaveView>()
        .Do<SetFinishButtonVisibleCommand>(false)
        .Do<StartAnalyticSessionCommand>(kAnalyticSession);

    // Edits alone would not be enough to open the gate. A player who writes 30 characters in 10 s
    // and then stops makes no further edit, so the gate is checked once more when the minimal time
    // has passed. This also serves a restored draft that is not edited at all.
    On<EnterContextSignal>()
        .Do<WaitForMinimalSessionTimeCommand>()
        .Dispatch<WriteSessionCheckIfAnswerButtonShouldBeVisibleEvent>();

    // Undoes what entering set up: the music volume, the analytic session and the autosave view,
    // which is found through the reference it stored itself in.
    On<LeaveContextSignal>()
        .Do<SetMusicVolumeCommand>(1.f, false)
        .Do<StopAnalyticSessionCommand>(kAnalyticSession)
        .Do<DestroyViewRefCommand<IWriteSessionSave>>();

    // Runs on in the idle state.
    On<LeaveContextSignal>()
        .Do<AbortIfNoTextWrittenCommand>()
        .Do<WaitForSecondsCommand>(1.f)
        .Do<EnableWindowsCommand>()
        .Do<UpdateCitySoundCommand>()
        .Do<PlayPhaseProgressionVolumeOfPageCommand>();

    // The finish and cancel chains turn the camera on again.
    On<WriteSessionOverlayPopInDoneEvent>()
        .Do<TurnOffCameraCommand>();
}

void WriteSessionContext::BindGate() {
    On<WriteSessionTextEditedEvent>()
        .Dispatch<WriteSessionCheckIfAnswerButtonShouldBeVisibleEvent>();

    // All three tests must pass before finish is shown. With the window's defaults, 20 code units
    // after 12 s stop at the time test, and 19 after 25 s stop at the length test.
    On<WriteSessionCheckIfAnswerButtonShouldBeVisibleEvent>()
        .Do<AbortIfWriteSessionFinishButtonIsVisibleCommand>()
        .Do<AbortIfWriteSessionTextLengthIsLowerThenMinimalCommand>()
        .Do<AbortIfWriteSessionTimeIsLowerThenMinimalCommand>()
        .Do<SetFinishButtonVisibleCommand>(true);

    // Only an empty text takes finish away again. An answer cut from 25 characters to 5 keeps the
    // button, because the chain above stops at the visible button and this one at the remaining
    // text.
    On<WriteSessionCheckIfAnswerButtonShouldBeVisibleEvent>()
        .Do<AbortIfTextWrittenCommand>()
        .Do<SetFinishButtonVisibleCommand>(false);
}

// Finishing runs in three stages: the tap opens the reward as a child context, the end of the
// reward closes the window, and the closed window dispatches `WriteSessionFinishedEvent`. The
// answer is put into the page first in that last stage, since the analytics at its end read it
// from there.
void WriteSessionContext::BindFinishing() {
    // The window stays underneath the page's stencil reward.
    On<FinishWriteSessionInputEvent>()
        .Do<CloseKeyboardCommand>()
        .Do<WaitForSecondsCommand>(0.5f)
        .Do<SetPickedUpPageStencilToRewardStatusCommand>()
        .AddContext<StencilRewardContext>();

    OnChild<StencilRewardContext, StencilRewardDoneEvent>()
        .Do<ResetRewardStatusCommand>()
        .Do<WaitForSecondsCommand>(0.5f)
        .Do<FinishWriteSessionCommand>()
        .Do<TurnOnCameraCommand>();

    // Collecting grants the page's experience, on which the root saves the answer with it.
    On<WriteSessionFinishedEvent>()
        .Do<SetPageTextToWriteSessionTextCommand>()
        .Do<RecordJournalTextLengthAnalyticCommand>()
        .Do<PageHidePickupEffectUIButtonsCommand>()
        .Do<CollectPageCommand>()
        .Do<CollectVisualPageCommand>()
        .Do<SendAnalyticsForJournalEntryCommand>();
}

// Back and the close button meet in `CancelWriteSessionInputEvent`. Back is ignored while the
// window reports its close button as not visible, as it does once finish has been accepted or the
// window is closing.
void WriteSessionContext::BindCancelling() {
    On<ApplicationBackEvent>()
        .Do<AbortIfWriteSessionCloseButtonIsNotVisibleCommand>()
        .Dispatch<CancelWriteSessionInputEvent>();

    On<CancelWriteSessionInputEvent>()
        .Do<CancelWriteSessionCommand>()
        .Do<TurnOnCameraCommand>();

    // This chain and the next test opposite conditions, so only one of them gets past its test: an
    // empty text returns the page here, while a single blank goes on below.
    On<WriteSessionCanceledEvent>()
        .Do<PageHidePickupEffectUIButtonsCommand>()
        .Do<AbortIfTextWrittenCommand>()
        .Do<ReturnVisualPageCommand>();

    // Any text at all, even blanks, keeps the page, without its stencil.
    On<WriteSessionCanceledEvent>()
        .Do<PageHidePickupEffectUIButtonsCommand>()
        .Do<AbortIfNoTextWrittenCommand>()
        .Do<SetPageTextToWriteSessionTextCommand>()
        .Do<CollectPageCommand>()
        .Do<CollectVisualPageCommand>();
}

// The timed save does not test for text, so an answer that the player has cleared replaces the
// earlier one in the page. The chains for leaving the game go through `KeepWords`, which does
// test, and which saves with `SaveGameStateCommand` instead of the background variant.
void WriteSessionContext::BindKeepingWords() {
    // Every 30 s of game time; the file is written off the frame's path.
    On<WriteSessionWantsSaveEvent>()
        .Do<SetPageTextToWriteSessionTextCommand>()
        .Do<SaveGameStateInBackgroundCommand>();

    // The system may end a game that is away at any moment, so the words are stored before it goes.
    KeepWords(On<ApplicationFocusEvent>()
        .Do<AbortIfApplicationFocusCommand>());

    KeepWords(On<ApplicationPauseEvent>());

    KeepWords(On<ApplicationQuitEvent>());
}

}  // namespace wf
// clang-format on
