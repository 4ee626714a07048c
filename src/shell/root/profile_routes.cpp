/*
 * Swaps the pause menu for one of three forms and returns to it when the form is finished or
 * cancelled. Each form is a state of the root in place of PauseContext, so the pause menu's own
 * routes do not apply while it is open.
 */
#include "gamedata/libraries/library_commands.h"
#include "journal/journal_commands.h"
#include "online/profile/profile_contexts.h"
#include "online/profile/profile_signals.h"
#include "shell/root/game_context.h"
#include "shell/screens/pause/pause_context.h"

// From the pause menu to the forms that take its place, and back.
// clang-format off
namespace wf {

void RouteProfile(Context& root) {
    root.OnChild<PauseContext, ChangeNicknameClickedEvent>()
        .GotoState<NicknameContext>();

    root.OnChild<NicknameContext, UpdateNicknameProcessFinishedEvent>()
        .GotoState<PauseContext>();

    root.OnChild<NicknameContext, CancelNicknameEvent>()
        .GotoState<PauseContext>();

    root.OnChild<PauseContext, ChangeStudyCodeClickedEvent>()
        .GotoState<StudyCodeContext>();

    // A study may come with prompts of its own.
    root.OnChild<StudyCodeContext, UpdateStudyCodeProcessFinishedEvent>()
        .Do<SetSessionInfoNewPromptsFromGameStateCommand>()
        .Do<LoadQuestionMetaLibraryCommand>()
        .GotoState<PauseContext>();

    // Cancelling skips the reload of the prompts that a finished change makes, since the study
    // code has not been changed. The prompts already loaded stay in use.
    root.OnChild<StudyCodeContext, CancelStudyCodeTapEvent>()
        .GotoState<PauseContext>();

    root.OnChild<PauseContext, ChangeDOBClickedEvent>()
        .GotoState<UpdateProfileContext>();

    root.OnChild<UpdateProfileContext, UpdateInfoProcessFinishedEvent>()
        .GotoState<PauseContext>();

    root.OnChild<UpdateProfileContext, CancelUpdateProfileEvent>()
        .GotoState<PauseContext>();
}

}  // namespace wf
